#pragma once
// Counts the attributes of each start tag of an XML text as the text goes by,
// before a parser reads it. Xerces-C keeps every attribute of the tag it is
// reading (several hundred bytes each) and matches each namespace
// declaration of a tag against all the others, before any handler hears of
// the tag: a tag of very many attributes costs memory and time far beyond its
// size, which only a look ahead of the parser can refuse.
//
// The text is read in code units of the encoding its first bytes show
// (XMPEncoding::Detect): UTF-16 or UTF-32 in either byte order, else bytes,
// which serves UTF-8 and the other encodings that keep ASCII markup in single
// bytes. An '=' outside the quoted values of a start tag counts one
// attribute; comments, CDATA sections, processing instructions, declarations
// and end tags count nothing. Text that is not well-formed is counted as far
// as it goes and left for the parser to refuse.
// The parser reads a text in the encoding its XML declaration names, which
// may keep markup in other bytes than these units (EBCDIC, UTF-7,
// ISO-2022-JP): a text whose declaration names an encoding not counted for
// its first bytes (below), or whose first bytes are EBCDIC's "<?xm", fails
// as a tag past the bound does. One object reads one text; any thread; nothing is
// thrown.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/xmp/xmp_encoding.h"

namespace XMLMarkup {

// The encodings a declaration may name, in any letter case, for a text whose
// first bytes show each encoding; a name ending in '*' stands for every name
// it begins. Each keeps the markup's characters in the units the counter
// reads: in the byte encodings no byte below 0x40 is ever part of another
// character. A text read in bytes that declares UTF-16LE would be read by
// the parser in other units than the counter's.
inline constexpr std::string_view kCountedByteEncodings[] = {
    "UTF-8", "US-ASCII", "ASCII", "ISO-8859-*", "WINDOWS-125*", "SHIFT_JIS", "EUC-JP"};
inline constexpr std::string_view kCountedUTF16LEEncodings[] = {"UTF-16", "UTF-16LE",
                                                                "ISO-10646-UCS-2"};
inline constexpr std::string_view kCountedUTF16BEEncodings[] = {"UTF-16", "UTF-16BE",
                                                                "ISO-10646-UCS-2"};
inline constexpr std::string_view kCountedUTF32LEEncodings[] = {"UTF-32", "UTF-32LE", "UCS-4",
                                                                "UCS-4LE", "ISO-10646-UCS-4"};
inline constexpr std::string_view kCountedUTF32BEEncodings[] = {"UTF-32", "UTF-32BE", "UCS-4",
                                                                "UCS-4BE", "ISO-10646-UCS-4"};

// Whether the parser reads the text in the encoding its declaration names,
// or in one the caller has told it (the declaration is then not looked at).
enum class Declaration { kHonoured, kOverridden };

// The longest XML declaration read for its encoding; a longer one fails.
inline constexpr std::size_t kMaxDeclarationUnits = 256;

class StartTagAttributes {
  public:
    explicit StartTagAttributes(std::size_t maxPerTag,
                                Declaration declaration = Declaration::kHonoured)
        : maxPerTag_(maxPerTag), declarationHonoured_(declaration == Declaration::kHonoured) {}

    // Reads the next bytes of the text (a unit may be split between calls).
    // False once a start tag has had more than maxPerTag attributes, or the
    // text has shown an encoding not counted, for these bytes and every later
    // call.
    bool Read(std::string_view bytes);

  private:
    enum class State { kText, kOpened, kBang, kStartTag, kValue, kUntilClose };

    bool ReadUnits(std::string_view bytes);
    void ReadUnit(std::uint32_t unit);
    void Close(std::u32string_view closing);
    void ReadDeclaration(std::uint32_t unit);

    const std::size_t maxPerTag_;
    const bool declarationHonoured_;
    bool detected_ = false;
    bool exceeded_ = false;
    XMPEncoding::Encoding encoding_ = XMPEncoding::Encoding::kUTF8;
    // The first bytes until they show the encoding; then the bytes of a unit
    // cut between two calls.
    std::string pending_;
    State state_ = State::kText;
    std::uint32_t quote_ = 0;
    std::size_t attributes_ = 0;
    // What ends the markup being skipped ("-->", "]]>", "?>" or ">"), and the
    // last units read in it.
    std::u32string_view closing_;
    std::u32string last_;
    // Whether no markup has been opened before, and the processing
    // instruction that opened the text while it is read.
    bool first_ = true;
    bool inDeclaration_ = false;
    std::string declaration_;
};

// The distinct element and attribute names of one document, counted against
// a bound. Names come again and again: one already met is looked up without
// making a string of it.
class DistinctNames {
  public:
    explicit DistinctNames(std::size_t bound) : bound_(bound) {}
    // False once the document has met more distinct names than the bound.
    bool Add(std::u16string_view name) {
        if (names_.find(name) != names_.end()) return true;
        names_.emplace(name);
        return names_.size() <= bound_;
    }
    void Clear() { names_.clear(); }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };
    std::size_t bound_;
    std::unordered_set<std::u16string, Hash, std::equal_to<>> names_;
};

}  // namespace XMLMarkup
