/*
 * Keeps the text behind a shared pointer to a const string, so a copy costs a reference count and
 * no text is duplicated. An unset pointer is the null state, which differs from an empty text.
 * Equality, order and hash all respect that difference, so the type can key both ordered and
 * hashed containers.
 */
#pragma once
// oxucore::utility::ImmutableString: a shared, never-changing 8-bit string
// with a null state (used for station names). Copies share the text.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace oxucore::utility {

class ImmutableString {
  public:
    ImmutableString() = default;  // null
    // A null pointer gives the null string, while "" gives an empty one that is not null.
    ImmutableString(const char* s) : text_(s ? std::make_shared<const std::string>(s) : nullptr) {}
    ImmutableString(std::string s) : text_(std::make_shared<const std::string>(std::move(s))) {}

    bool IsNull() const { return text_ == nullptr; }
    bool IsEmpty() const { return !text_ || text_->empty(); }
    // Null reads as an empty string here; otherwise the reference lasts only while some copy still
    // holds the text.
    const std::string& str() const {
        static const std::string kEmpty;
        return text_ ? *text_ : kEmpty;
    }
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(const ImmutableString& a, const ImmutableString& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
        return *a.text_ == *b.text_;
    }
    friend bool operator<(const ImmutableString& a, const ImmutableString& b) {
        // Null sorts before any text, "" included, and two nulls are equivalent.
        return a.IsNull() ? !b.IsNull() : (!b.IsNull() && *a.text_ < *b.text_);
    }

  private:
    std::shared_ptr<const std::string> text_;
};

}  // namespace oxucore::utility

template <>
struct std::hash<oxucore::utility::ImmutableString> {
    size_t operator()(const oxucore::utility::ImmutableString& s) const noexcept {
        return s.IsNull() ? 0 : std::hash<std::string>()(s.str());
    }
};
