#include "platform/xmp/start_tag_attributes.h"

#include <algorithm>

namespace XMLMarkup {

bool StartTagAttributes::Read(std::string_view bytes) {
    if (exceeded_) return false;
    if (detected_) return ReadUnits(bytes);
    // The encoding shows in the first four bytes.
    pending_.append(bytes);
    if (pending_.size() < 4) return true;
    encoding_ = XMPEncoding::Detect(pending_);
    detected_ = true;
    const std::string head = std::move(pending_);
    pending_.clear();
    return ReadUnits(head);
}

bool StartTagAttributes::ReadUnits(std::string_view bytes) {
    const std::size_t size = XMPEncoding::UnitSize(encoding_);
    std::size_t at = 0;
    if (!pending_.empty()) {
        at = std::min(size - pending_.size(), bytes.size());
        pending_.append(bytes.substr(0, at));
        if (pending_.size() < size) return true;
        ReadUnit(XMPEncoding::ReadUnit(pending_, 0, encoding_));
        pending_.clear();
    }
    for (; at + size <= bytes.size() && !exceeded_; at += size)
        ReadUnit(size == 1 ? static_cast<unsigned char>(bytes[at])
                           : XMPEncoding::ReadUnit(bytes, at, encoding_));
    if (at < bytes.size() && !exceeded_) pending_.assign(bytes.substr(at));
    return !exceeded_;
}

void StartTagAttributes::Close(std::u32string_view closing) {
    state_ = State::kUntilClose;
    closing_ = closing;
    last_.clear();
}

void StartTagAttributes::ReadUnit(std::uint32_t unit) {
    switch (state_) {
        case State::kText:
            if (unit == '<') state_ = State::kOpened;
            return;
        case State::kOpened:
            if (unit == '!') {
                state_ = State::kBang;
            } else if (unit == '?') {
                Close(U"?>");
            } else if (unit == '/') {
                Close(U">");
            } else {
                state_ = State::kStartTag;
                attributes_ = 0;
            }
            return;
        case State::kBang:
            Close(unit == '-' ? U"-->" : unit == '[' ? U"]]>" : U">");
            return;
        case State::kStartTag:
            if (unit == '>') {
                state_ = State::kText;
            } else if (unit == '"' || unit == '\'') {
                state_ = State::kValue;
                quote_ = unit;
            } else if (unit == '=' && ++attributes_ > maxPerTag_) {
                exceeded_ = true;
            }
            return;
        case State::kValue:
            if (unit == quote_) state_ = State::kStartTag;
            return;
        case State::kUntilClose:
            last_.push_back(unit);
            if (last_.size() > closing_.size()) last_.erase(0, 1);
            if (last_ == closing_) state_ = State::kText;
            return;
    }
}

}  // namespace XMLMarkup
