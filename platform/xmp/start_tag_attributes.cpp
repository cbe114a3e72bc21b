/*
 * Scans XML bytes through a small state machine that counts '=' signs per start tag and stops at a
 * bound. Bytes wait until four have arrived and the encoding is detected; they are then cut into
 * code units, and each unit drives one state change. The first markup, if it is an XML
 * declaration, is also collected so that its encoding name can be checked against the list for the
 * detected encoding. Each kind of refusal sets the same flag, which stays set, so an object serves
 * one text, with its pieces passed in order.
 */
#include "platform/xmp/start_tag_attributes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace XMLMarkup {
namespace {

std::span<const std::string_view> CountedEncodings(XMPEncoding::Encoding encoding) {
    using XMPEncoding::Encoding;
    switch (encoding) {
        case Encoding::kUTF16LE:
            return kCountedUTF16LEEncodings;
        case Encoding::kUTF16BE:
            return kCountedUTF16BEEncodings;
        case Encoding::kUTF32LE:
            return kCountedUTF32LEEncodings;
        case Encoding::kUTF32BE:
            return kCountedUTF32BEEncodings;
        case Encoding::kUTF8:
            break;
    }
    // Detection answers kUTF8 for byte-oriented text too, so this list also holds names such as
    // SHIFT_JIS.
    return kCountedByteEncodings;
}

bool IsCounted(std::string_view name, XMPEncoding::Encoding encoding) {
    const auto equal = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // Only the declared name is upper-cased, so the table entries must be in
                   // capitals. The cast matters because toupper is undefined for negative char
                   // values.
                   return std::toupper(static_cast<unsigned char>(x)) == y;
               });
    };
    for (std::string_view counted : CountedEncodings(encoding)) {
        if (counted.back() == '*') {
            counted.remove_suffix(1);
            if (name.size() >= counted.size() && equal(name.substr(0, counted.size()), counted))
                return true;
        } else if (equal(name, counted)) {
            return true;
        }
    }
    return false;
}

// The encoding an XML declaration names ("xml version='1.0' encoding='X'",
// without its "<?" and "?>"); the empty text when it names none.
std::string_view DeclaredEncoding(std::string_view declaration) {
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    std::string_view rest = declaration.substr(at + 8);
    const auto skipSpace = [&] {
        while (!rest.empty() &&
               (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\r' || rest[0] == '\n'))
            rest.remove_prefix(1);
    };
    skipSpace();
    if (rest.empty() || rest[0] != '=') return {};
    rest.remove_prefix(1);
    skipSpace();
    if (rest.empty() || (rest[0] != '"' && rest[0] != '\'')) return {};
    const char quote = rest[0];
    rest.remove_prefix(1);
    // The view points into the caller's declaration text. With encoding='UTF-8' it is UTF-8;
    // without a closing quote it is all that remains.
    return rest.substr(0, rest.find(quote));
}

bool IsXMLDeclaration(std::string_view instruction) {
    // The white space after "xml" tells a declaration from an instruction such as xml-stylesheet.
    return instruction.size() > 3 && instruction.substr(0, 3) == "xml" &&
           (instruction[3] == ' ' || instruction[3] == '\t' || instruction[3] == '\r' ||
            instruction[3] == '\n');
}

}  // namespace

bool StartTagAttributes::Read(std::string_view bytes) {
    if (exceeded_) return false;
    if (detected_) return ReadUnits(bytes);
    // The encoding shows in the first four bytes.
    pending_.append(bytes);
    if (pending_.size() < 4) return true;
    encoding_ = XMPEncoding::Detect(pending_);
    detected_ = true;
    // EBCDIC, which the parser recognises by these bytes alone.
    if (declarationHonoured_ && pending_.compare(0, 4, "\x4C\x6F\xA7\x94") == 0) {
        exceeded_ = true;
        return false;
    }
    // The held bytes are moved out first because ReadUnits uses pending_ for a unit cut between
    // calls.
    const std::string head = std::move(pending_);
    pending_.clear();
    return ReadUnits(head);
}

bool StartTagAttributes::ReadUnits(std::string_view bytes) {
    const std::size_t size = XMPEncoding::UnitSize(encoding_);
    std::size_t at = 0;
    if (!pending_.empty()) {
        // Completes a cut unit. In UTF-16, a five-byte piece leaves one byte in pending_, so one
        // byte is taken here and the loop below starts at offset 1.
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

// The closing text is kept as a view, so callers must pass text that outlives the skip, as string
// literals do.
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
        case State::kOpened: {
            const bool first = std::exchange(first_, false);
            if (unit == '!') {
                state_ = State::kBang;
            } else if (unit == '?') {
                Close(U"?>");
                inDeclaration_ = first && declarationHonoured_;
            } else if (unit == '/') {
                Close(U">");
            } else {
                state_ = State::kStartTag;
                attributes_ = 0;
            }
            return;
        }
        case State::kBang:
            // The unit that chose the ending is already consumed and last_ starts empty, so
            // "<!-->" leaves only "->" in the window and the comment stays open.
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
            // Keeps a sliding window as long as the closing text, so "--->" still ends a comment.
            if (last_.size() > closing_.size()) last_.erase(0, 1);
            if (last_ == closing_) state_ = State::kText;
            if (inDeclaration_) ReadDeclaration(unit);
            return;
    }
}

// The instruction's units go by up to its "?>"; markup is ASCII, so a unit
// outside it only ends up in a name that is not counted.
void StartTagAttributes::ReadDeclaration(std::uint32_t unit) {
    if (state_ == State::kText) {
        inDeclaration_ = false;
        declaration_.pop_back();  // the '?' of "?>"
        if (IsXMLDeclaration(declaration_)) {
            const std::string_view encoding = DeclaredEncoding(declaration_);
            // A declaration without an encoding passes; UTF-16LE text that declares UTF-8 fails.
            if (!encoding.empty() && !IsCounted(encoding, encoding_)) exceeded_ = true;
        }
        declaration_.clear();
        return;
    }
    // An overlong instruction fails only if it is an XML declaration; otherwise collecting stops
    // and the skip to "?>" goes on.
    if (declaration_.size() == kMaxDeclarationUnits) {
        exceeded_ = IsXMLDeclaration(declaration_);
        inDeclaration_ = false;
        declaration_.clear();
        return;
    }
    declaration_.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x7F');
}

}  // namespace XMLMarkup
