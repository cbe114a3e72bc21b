/*
 * Parses the numbers, rates and timecodes that the format handlers find, and builds the XMP nodes
 * they report. Rates stay reduced integer fractions from parsing to output, so they can be
 * compared exactly with the tables here. Text that cannot be parsed gives nothing instead of a
 * guess. The Add functions append to the caller's list without looking for an existing property,
 * so calling one twice gives two nodes.
 */
#include "platform/xmp/handlers/native_properties.h"

#include <charconv>
#include <cstdio>
#include <numeric>

#include "platform/kel/timecode.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

using namespace XMPNamespaces;

XMPNode Simple(const char* ns, const char* name, std::string value) {
    XMPNode node;
    node.ns = ns;
    node.name = name;
    node.value = std::move(value);
    return node;
}

// The struct node has no value of its own; what it holds is in its children, in the order given.
XMPNode Struct(const char* ns, const char* name, std::vector<XMPNode> fields) {
    XMPNode node;
    node.ns = ns;
    node.name = name;
    node.options = kXMP_PropValueIsStruct;
    node.children = std::move(fields);
    return node;
}

// The 1001 family by the decimals cameras write for it.
std::optional<FrameRate> NTSCRate(std::string_view decimal) {
    struct Spelling {
        std::string_view text;
        std::uint32_t numerator;
    };
    // The fractions are already in lowest terms, as comparing them with the results of
    // MakeFrameRate needs.
    static constexpr Spelling kSpellings[] = {
        {"23.98", 24000},  {"23.976", 24000}, {"29.97", 30000},
        {"29.970", 30000}, {"59.94", 60000},  {"59.940", 60000},
    };
    // The whole text has to match, so each longer spelling needs its own row; 23.980 has none and
    // gives nothing.
    for (const Spelling& s : kSpellings)
        if (decimal == s.text) return FrameRate{s.numerator, 1001};
    return std::nullopt;
}

// Adding half the denominator rounds to the nearest count: 30000/1001 gives 30500 / 1001 = 30, and
// 24000/1001 gives 24. The sum is made in 64 bits so that a large numerator cannot wrap. The
// denominator must not be 0.
std::uint64_t TimecodeFramesPerSecond(FrameRate rate) {
    return (std::uint64_t(rate.numerator) + rate.denominator / 2) / rate.denominator;
}

// An exact comparison of reduced fractions: 2997/100 is close to 30000/1001 but does not count as
// a drop-frame rate.
bool CanDropFrames(FrameRate rate) {
    return rate == FrameRate{30000, 1001} || rate == FrameRate{60000, 1001};
}

// The toolkit's names of the timecode formats.
const char* TimeFormat(FrameRate rate, bool dropFrame) {
    struct Format {
        FrameRate rate;
        const char* nonDrop;
        const char* drop;
    };
    static constexpr Format kFormats[] = {
        {{24000, 1001}, "23976Timecode", nullptr},
        {{24, 1}, "24Timecode", nullptr},
        {{25, 1}, "25Timecode", nullptr},
        {{30000, 1001}, "2997NonDropTimecode", "2997DropTimecode"},
        {{30, 1}, "30Timecode", nullptr},
        {{50, 1}, "50Timecode", nullptr},
        {{60000, 1001}, "5994NonDropTimecode", "5994DropTimecode"},
        {{60, 1}, "60Timecode", nullptr},
    };
    // A drop-frame request at a rate with no drop name gets the non-drop one. A rate without a
    // row, such as 15/1, gives null, and AddStartTimecode then leaves timeFormat out.
    for (const Format& f : kFormats)
        if (f.rate == rate) return dropFrame && f.drop ? f.drop : f.nonDrop;
    return nullptr;
}

}  // namespace

std::optional<std::uint64_t> ParseDecimal(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit and reports no error, so the end
    // check is what refuses 25p or 29.97. A number too large for 64 bits does set the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<FrameRate> MakeFrameRate(std::uint64_t numerator, std::uint64_t denominator) {
    if (numerator == 0 || denominator == 0) return std::nullopt;
    // Neither side is 0 here, so the divisor is at least 1. Reducing before the range check lets
    // 48000000000/2000000000 pass as 24/1.
    const std::uint64_t divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    if (numerator > UINT32_MAX || denominator > UINT32_MAX) return std::nullopt;
    return FrameRate{std::uint32_t(numerator), std::uint32_t(denominator)};
}

// Takes off one trailing i or p, then reads a fraction, a whole number or a known decimal. For
// 59.94i the table gives 60000/1001, which is above 30, so the denominator doubles and 60000/2002
// reduces to 30000/1001. For 29.97i, 30000 is not above 30 * 1001 = 30030, so the rate stays as it
// is.
std::optional<FrameRate> ParseFrameRate(std::string_view text) {
    bool fields = false;
    if (!text.empty() && (text.back() == 'i' || text.back() == 'p')) {
        fields = text.back() == 'i';
        text.remove_suffix(1);
    }
    std::optional<FrameRate> rate;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto numerator = ParseDecimal(text.substr(0, slash));
        const auto denominator = ParseDecimal(text.substr(slash + 1));
        if (numerator && denominator) rate = MakeFrameRate(*numerator, *denominator);
    } else if (const auto whole = ParseDecimal(text)) {
        rate = MakeFrameRate(*whole, 1);
    } else {
        rate = NTSCRate(text);
    }
    // Interlaced rates above 30 count fields (59.94i, 50i); those below count
    // frames already (29.97i).
    if (rate && fields && rate->numerator > 30ull * rate->denominator)
        return MakeFrameRate(rate->numerator, std::uint64_t(rate->denominator) * 2);
    return rate;
}

std::uint64_t FramesIn(std::uint64_t ticks, std::uint64_t ticksPerSecond, FrameRate rate) {
    if (ticksPerSecond == 0) return 0;
    // A 64-bit count times a 32-bit numerator can need 96 bits, hence the wider type. 90000 ticks
    // at 45000 a second and 30000/1001 give 2700000000 / 45045000, about 59.94, which the added
    // half unit rounds to 60.
    const unsigned __int128 scaled = (unsigned __int128)ticks * rate.numerator;
    const unsigned __int128 unit = (unsigned __int128)ticksPerSecond * rate.denominator;
    return std::uint64_t((scaled + unit / 2) / unit);
}

std::string FrameRateText(FrameRate rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", double(rate.numerator) / rate.denominator);
    // The fixed three decimals put a point after the whole part, so stripping zeros stops there at
    // the latest: 50.000 becomes 50 and not 5.
    std::string decimal = text;
    while (decimal.back() == '0') decimal.pop_back();
    if (decimal.back() == '.') decimal.pop_back();
    return decimal;
}

std::string FrameDurationText(FrameRate rate) {
    return std::to_string(rate.denominator) + "/" + std::to_string(rate.numerator);
}

// Reads four two-digit fields with one separator after each of the first three. The separators do
// not decide drop-frame counting; that comes from the caller.
std::optional<Timecode> ParseTimecode(std::string_view text, bool dropFrame) {
    unsigned fields[4];
    for (int i = 0; i < 4; ++i) {
        // Checked before each field because remove_prefix must not go past the end of the text.
        if (text.size() < 2) return std::nullopt;
        const auto value = ParseDecimal(text.substr(0, 2));
        if (!value) return std::nullopt;
        fields[i] = unsigned(*value);
        text.remove_prefix(2);
        if (i < 3) {
            if (text.empty() || (text.front() != ':' && text.front() != ';')) return std::nullopt;
            text.remove_prefix(1);
        }
    }
    // Anything left after the fourth field refuses the text. The highest frame number depends on
    // the rate, which is not known here.
    if (!text.empty() || fields[1] > 59 || fields[2] > 59) return std::nullopt;
    return Timecode{fields[0], fields[1], fields[2], fields[3], dropFrame};
}

Timecode TimecodeOfFrame(std::uint64_t frame, FrameRate rate, bool dropFrame) {
    // A rate below half a frame a second rounds to 0, and the divisions below need at least 1.
    const std::uint64_t perSecond = std::max<std::uint64_t>(TimecodeFramesPerSecond(rate), 1);
    dropFrame = dropFrame && CanDropFrames(rate);
    // 2 numbers dropped at 29.97, 4 at 59.94.
    if (dropFrame) frame = Kel::DropFrameNumber(frame, perSecond, perSecond / 15);
    // Drop-frame renumbering has to come before this split, which takes perSecond numbers for
    // every second. Frame 90061 at 25/1 is second 3602 and frame 11, so 01:00:02:11. Hours start
    // again at 0 after 23.
    const std::uint64_t seconds = frame / perSecond;
    return Timecode{unsigned(seconds / 3600 % 24), unsigned(seconds / 60 % 60),
                    unsigned(seconds % 60), unsigned(frame % perSecond), dropFrame};
}

void AddText(Properties& properties, const char* ns, const char* name, std::string value) {
    // Dropping empty text here lets the handlers pass on the text of a missing element without a
    // check of their own.
    if (!value.empty()) properties.push_back(Simple(ns, name, std::move(value)));
}

void AddCreator(Properties& properties, std::string creator) {
    if (creator.empty()) return;
    XMPNode array = Simple(kDC, "creator", {});
    // An ordered array carries both flags. Its item has a value but no namespace or name.
    array.options = kXMP_PropValueIsArray | kXMP_PropArrayIsOrdered;
    XMPNode item;
    item.value = std::move(creator);
    array.children.push_back(std::move(item));
    properties.push_back(std::move(array));
}

// Value times scale is the length in seconds: 300 frames at 25/1 are written as 300 and 1/25,
// which is 12 seconds. A count of 0 is still added.
void AddDuration(Properties& properties, std::uint64_t frames, FrameRate rate) {
    properties.push_back(Struct(kDynamicMedia, "duration",
                                {Simple(kDynamicMedia, "value", std::to_string(frames)),
                                 Simple(kDynamicMedia, "scale", FrameDurationText(rate))}));
}

// For lengths not counted in frames: 150000 ticks at a time scale of 30000 are written as 150000
// and 1/30000, which is 5 seconds.
void AddDurationInTicks(Properties& properties, std::uint64_t ticks, std::uint32_t timeScale) {
    properties.push_back(
        Struct(kDynamicMedia, "duration",
               {Simple(kDynamicMedia, "value", std::to_string(ticks)),
                Simple(kDynamicMedia, "scale", "1/" + std::to_string(timeScale))}));
}

// The rate only selects timeFormat; the digits are written as they stand in the timecode. 1, 2, 3
// and 4 give 01:02:03:04, or 01;02;03;04 for drop-frame.
void AddStartTimecode(Properties& properties, const Timecode& timecode, FrameRate rate) {
    const char separator = timecode.dropFrame ? ';' : ':';
    char value[32];
    std::snprintf(value, sizeof value, "%02u%c%02u%c%02u%c%02u", timecode.hours, separator,
                  timecode.minutes, separator, timecode.seconds, separator, timecode.frames);
    std::vector<XMPNode> fields = {Simple(kDynamicMedia, "timeValue", value)};
    if (const char* format = TimeFormat(rate, timecode.dropFrame))
        fields.push_back(Simple(kDynamicMedia, "timeFormat", format));
    properties.push_back(Struct(kDynamicMedia, "startTimecode", std::move(fields)));
}

void AddFrameSize(Properties& properties, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return;
    properties.push_back(Struct(
        kDynamicMedia, "videoFrameSize",
        {Simple(kDimensions, "w", std::to_string(width)),
         Simple(kDimensions, "h", std::to_string(height)), Simple(kDimensions, "unit", "pixel")}));
}

void AddFrameRate(Properties& properties, FrameRate rate) {
    AddText(properties, kDynamicMedia, "videoFrameRate", FrameRateText(rate));
}

}  // namespace XMPHandlers
