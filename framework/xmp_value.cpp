/*
 * Turns XMP metadata into a map of display texts keyed by property name. Both MakeValue overloads
 * tell an XMPMeta which top-level properties to keep, fill it from a file or a packet, and pass it
 * to _MakeValue. That function walks the requested rows, sending the title to AddTitle and
 * ordinary rows through RowText to a reader suited to the property's shape; the three duration
 * rows share one read at the end. Toolkit calls run inside Absorbed, so a failure in one row does
 * not stop the next. PropertiesRead must name whatever the readers look up, because a property
 * that was not kept reads as missing.
 */
#include "framework/xmp_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include "framework/decimal_text.h"
#include "framework/duration_timecode.h"
#include "platform/oxucore/locale.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/trace.h"
#include "platform/oxumediatypes/pixel_ratio.h"
#include "platform/xmp/xmp_file.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"

namespace Vyr::XMPSupport {

ProviderValue _MakeValue(XMPMeta& meta, const FieldBitSet& fields);

namespace {

constexpr const char kMakeValueFileContext[] =
    "Provider::Value_t Vyr::XMPSupport::MakeValue(const Provider::Path_t &, const "
    "Vyr::XMPSupport::FieldBitSet &)";
constexpr const char kMakeValuePacketContext[] =
    "Provider::Value_t Vyr::XMPSupport::MakeValue(const Vyr::XMPSupport::FieldBitSet &, const "
    "std::string &)";
constexpr const char kTitleContext[] =
    "Provider::Value_t Vyr::XMPSupport::_MakeValue(XMPMeta &, const Vyr::XMPSupport::FieldBitSet "
    "&)";
// The parameters text is pasted straight after "XMPMeta &", so it is either empty or starts with a
// comma: ", std::uint32_t" ends the signature with "XMPMeta &, std::uint32_t)".
#define VYR_READER_CONTEXT(name, parameters)                    \
    "std::string Vyr::XMPSupport::(anonymous namespace)::" name \
    "(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &" parameters ")"
constexpr const char kTextContext[] = VYR_READER_CONTEXT("GetTextProperty", "");
constexpr const char kBooleanContext[] = VYR_READER_CONTEXT("GetBooleanProperty", "");
constexpr const char kTimecodeContext[] = VYR_READER_CONTEXT("GetTimecodeValue", "");
constexpr const char kRationalContext[] = VYR_READER_CONTEXT("GetRationalPropertyAsFloat", "");
constexpr const char kDataRateContext[] = VYR_READER_CONTEXT("GetDataRate", "");
constexpr const char kLocalizedContext[] = VYR_READER_CONTEXT("GetLocalizedTextProperty", "");
constexpr const char kArrayStringContext[] =
    VYR_READER_CONTEXT("GetArrayString", ", std::uint32_t");
constexpr const char kArrayContext[] = VYR_READER_CONTEXT("GetArray", ", const std::string &");
constexpr const char kProjectContext[] = VYR_READER_CONTEXT("GetProjectProperty", "");
constexpr const char kFrameSizeContext[] = VYR_READER_CONTEXT("GetFrameSize", "");
constexpr const char kAspectRatioContext[] =
    VYR_READER_CONTEXT("GetVideoPixelAspectRatioProperty", "");
#undef VYR_READER_CONTEXT
constexpr const char kDurationContext[] =
    "bool Vyr::XMPSupport::(anonymous namespace)::GetDurationComponents(XMPMeta &, std::string "
    "&, std::string &)";

constexpr std::uint32_t kOpenFlags = 0x4A1;

// Runs a read, absorbing toolkit errors silently, logging other standard
// exceptions with the reader's context and absorbing anything else. Answers
// whether the read ran to its end.
template <class Read>
bool Absorbed(const char* context, Read&& read) {
    // The readers' lambdas write to a local captured by reference, so whatever was assigned before
    // an exception is still there when the reader returns it.
    try {
        read();
        // True means only that nothing was thrown; a look-up that found nothing also counts as
        // having run to its end.
        return true;
    } catch (const XMPError&) {
    } catch (const std::exception& e) {
        oxucore::logging::LogException(e, context);
    } catch (...) {
    }
    return false;
}

// Callers run this inside Absorbed, so an exception from the localiser costs at most the text not
// yet appended.
std::string Localized(const char* keyAndDefault) {
    return oxucore::string::UTF16toStdString(
        oxucore::config::Localizer::Get().Localize(std::string_view(keyAndDefault)));
}

std::string ApplicationLanguage() {
    return oxucore::string::UTF16toStdString(oxucore::Locale::ApplicationLanguage());
}

// The row is used as an index without a check, so it must be below kXMPCrossReferenceCount.
const char* Namespace(CrossReferenceEnum row) {
    return kXMPCrossReference[row].schemaNamespace;
}
const char* Property(CrossReferenceEnum row) {
    return kXMPCrossReference[row].property;
}

// The look-up's result is ignored: text starts empty, and an absent property is shown the same way
// as an empty one.
std::string GetTextProperty(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kTextContext,
             [&] { meta.GetProperty(Namespace(row), Property(row), &text, nullptr); });
    return text;
}

std::string GetBooleanProperty(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kBooleanContext, [&] {
        // The raw text goes into a separate local so that it is never shown: only the exact
        // spellings "True" and "False" produce a label, and "true" or "1" gives the empty text.
        std::string value;
        meta.GetProperty(Namespace(row), Property(row), &value, nullptr);
        if (value == "True") {
            text = Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/Yes=Yes");
        } else if (value == "False") {
            text = Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/No=No");
        }
    });
    return text;
}

std::string GetTimecodeValue(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kTimecodeContext, [&] {
        // The property is a structure, and the text shown is its timeValue field. The row's
        // namespace locates the structure, while the field has its own namespace argument.
        meta.GetStructField(Namespace(row), Property(row), XMPNamespaces::kDynamicMedia,
                            "timeValue", &text, nullptr);
    });
    return text;
}

// Single precision as a C cast would give it, without the undefined
// behaviour of a double beyond the float range.
float ToFloat(double value) {
    // The largest float converts to double exactly, so the comparisons are exact: 1e39 becomes
    // infinity. A NaN fails both comparisons and stays a NaN through the cast.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string FixedPoint(double value, int digits) {
    // At most a sign, 309 integer digits and a point come before the decimals, so 4 decimals need
    // 315 characters. The result's error code is not looked at, so digits must stay at 89 or
    // below.
    char buffer[400];  // room for the largest double in fixed notation
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return std::string(buffer, result.ptr);
}

// Turns a fraction into a decimal with four places: "36/10" becomes "3.6000". The raw property is
// read into text first and replaced only at the end, so each early return shows the property as it
// was written.
std::string GetRationalPropertyAsFloat(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kRationalContext, [&] {
        meta.GetProperty(Namespace(row), Property(row), &text, nullptr);
        const auto slash = text.find('/');
        if (slash == std::string::npos) return;
        const float numerator = ToFloat(ReadDecimalDouble(std::string_view(text).substr(0, slash)));
        const float denominator =
            ToFloat(ReadDecimalDouble(std::string_view(text).substr(slash + 1)));
        // Besides avoiding a division by zero, this leaves a zero fraction such as "0/1" in its
        // original form.
        if (numerator == 0 || denominator == 0) return;
        // The division is in single precision, which shows in large values: "1234567/10" gives
        // "123456.7031", not "123456.7000".
        const float quotient = numerator / denominator;
        text = FixedPoint(quotient, 4);
    });
    return text;
}

// Appends the unit to the rational reader's answer, with no space added here: "36/10" reads
// "3.6000MB/sec" with the English default. A value without a slash gets the unit too, and a
// missing one stays empty.
std::string GetDataRate(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text = GetRationalPropertyAsFloat(row, meta);
    Absorbed(kDataRateContext, [&] {
        if (!text.empty())
            text += Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/MBPerSec=MB/sec");
    });
    return text;
}

// The empty argument is the generic language, so only the application's specific language is asked
// for. Unlike AddTitle, there is no second read as plain text: a toolkit error leaves the column
// empty.
std::string GetLocalizedTextProperty(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kLocalizedContext, [&] {
        meta.GetLocalizedText(Namespace(row), Property(row), "", ApplicationLanguage(), nullptr,
                              &text, nullptr);
    });
    return text;
}

// Reads a single item; the toolkit counts array items from 1. The range check precedes the cast
// because a larger index would turn negative, and the toolkit takes -1 to mean the last item.
std::string GetArrayString(CrossReferenceEnum row, XMPMeta& meta, std::uint32_t index) {
    std::string text;
    Absorbed(kArrayStringContext, [&] {
        // Indexes beyond the toolkit's signed range name no item.
        if (index > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return;
        meta.GetArrayItem(Namespace(row), Property(row), static_cast<std::int32_t>(index), &text,
                          nullptr);
    });
    return text;
}

std::string GetArray(CrossReferenceEnum row, XMPMeta& meta, const std::string& separator) {
    std::string text;
    Absorbed(kArrayContext, [&] {
        std::string item;
        // The first index without an item ends the loop, so no count is needed. Items "a", "b" and
        // "c" with ";" give "a;b;c"; if a later item throws, those already joined remain.
        for (std::int32_t index = 1;
             meta.GetArrayItem(Namespace(row), Property(row), index, &item, nullptr); ++index) {
            // The test is on the joined text, not the index, so leading empty items add no
            // separator: "" and "b" give "b", while "a" and "" give "a;".
            if (!text.empty()) text += separator;
            text += item;
            // Leaves before the increment could overflow the signed index.
            if (index == std::numeric_limits<std::int32_t>::max()) break;
        }
    });
    return text;
}

// The match is case-sensitive, and any other type is labelled as unknown. GetProjectProperty calls
// this only for a type that is not empty.
std::string ProjectTypeName(const std::string& type) {
    if (type == "movie")
        return Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/movietype=Movie");
    if (type == "still")
        return Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/stilltype=Still");
    if (type == "audio")
        return Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/audiotype=Audio");
    if (type == "custom")
        return Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/customtype=Custom");
    return Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/unknowntype=Unknown");
}

std::string GetProjectProperty(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kProjectContext, [&] {
        using XMPNamespaces::kDynamicMedia;
        std::string type;
        std::string path;
        // Both fields are read before any text is built, so an exception in either read leaves the
        // column empty rather than half filled.
        meta.GetStructField(Namespace(row), Property(row), kDynamicMedia, "type", &type, nullptr);
        meta.GetStructField(Namespace(row), Property(row), kDynamicMedia, "path", &path, nullptr);
        if (!path.empty()) {
            text += Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/ProjectPath=Project path: ");
            // The space separates the path from the type label, giving "Project path: a/b Project
            // type: Movie" in English. It stays at the end when there is no type.
            text += path + " ";
        }
        if (!type.empty()) {
            text += Localized("$$$/Stravo/Provider/XMPFilesMetadata/UI/ProjectType=Project type: ");
            text += ProjectTypeName(type);
        }
    });
    return text;
}

std::string GetFrameSize(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kFrameSizeContext, [&] {
        using XMPNamespaces::kDimensions;
        std::string w;
        std::string h;
        std::string unit;
        // All three fields are required, and the first one missing stops the look-ups. With 1920,
        // 1080 and "pixel" the text is "1920 x 1080 pixel"; without a unit it is empty.
        const bool found =
            meta.GetStructField(Namespace(row), Property(row), kDimensions, "w", &w, nullptr) &&
            meta.GetStructField(Namespace(row), Property(row), kDimensions, "h", &h, nullptr) &&
            meta.GetStructField(Namespace(row), Property(row), kDimensions, "unit", &unit, nullptr);
        if (found) text = w + " x " + h + " " + unit;
    });
    return text;
}

// Reads "%d/%d" as sscanf would, clamping each number to the int range.
bool ReadIntegerRatio(std::string_view text, std::int32_t& first, std::int32_t& second) {
    // Clamping happens in 64 bits before narrowing, so 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    const DecimalIntegerText a = ReadDecimalInteger(text);
    // The slash must directly follow the first number: "10 /11" is refused. Text after the second
    // number is ignored, so "10/11x" reads as 10 and 11. The outputs are written only on success.
    if (!a.hasDigits || a.end >= text.size() || text[a.end] != '/') return false;
    const DecimalIntegerText b = ReadDecimalInteger(text.substr(a.end + 1));
    if (!b.hasDigits) return false;
    first = clamp(a.value);
    second = clamp(b.value);
    return true;
}

std::string GetVideoPixelAspectRatioProperty(CrossReferenceEnum row, XMPMeta& meta) {
    std::string text;
    Absorbed(kAspectRatioContext, [&] {
        meta.GetProperty(Namespace(row), Property(row), &text, nullptr);
        // Lets "10:11" and "10/11" take the same path. The change is made in the text itself, so a
        // ratio that is then not converted shows the slash: "4:0" comes out as "4/0".
        if (const auto colon = text.find(':'); colon != std::string::npos) text[colon] = '/';
        std::int32_t first = 0;
        std::int32_t second = 0;
        if (ReadIntegerRatio(text, first, second) && second != 0) {
            text = oxucore::string::UTF16toStdString(
                oxumediatypes::PixelAspectRatio(first, second).GetDisplayString());
        }
    });
    return text;
}

// Takes no row because duration, scale and frameCount all come from this one structure. False
// means that a read threw, in which case value may already be filled while scale is not; absent
// fields still give true.
bool GetDurationComponents(XMPMeta& meta, std::string& value, std::string& scale) {
    return Absorbed(kDurationContext, [&] {
        using XMPNamespaces::kDynamicMedia;
        meta.GetStructField(kDynamicMedia, "duration", kDynamicMedia, "value", &value, nullptr);
        meta.GetStructField(kDynamicMedia, "duration", kDynamicMedia, "scale", &scale, nullptr);
    });
}

// Row 0: the title in the application's language; a title that is a plain
// text rather than a language alternative is read as it stands.
void AddTitle(XMPMeta& meta, ProviderValue& value) {
    const char* name = kXMPCrossReference[kName].property;
    bool plain = false;
    Absorbed(kTitleContext, [&] {
        // The inner handler picks out the one error that marks a plain text title. Rethrowing
        // sends the others to Absorbed, and the title then gets no entry, since the map is written
        // only after a successful read.
        try {
            std::string title;
            meta.GetLocalizedText(XMPNamespaces::kDC, "title", "", ApplicationLanguage(), nullptr,
                                  &title, nullptr);
            value[name] = title;
        } catch (const XMPError& e) {
            if (e.GetID() != kXMPErr_BadXPath) throw;
            plain = true;
        }
    });
    if (!plain) return;
    Absorbed(kTitleContext, [&] {
        std::string title;
        meta.GetProperty(XMPNamespaces::kDC, "title", &title, nullptr);
        value[name] = title;
    });
}

// Chooses the reader by the property's form; a row not listed is read as simple text. Rows that
// _MakeValue fills another way must not arrive here, as the default case would look them up as
// ordinary properties.
std::string RowText(CrossReferenceEnum row, XMPMeta& meta) {
    switch (row) {
        case kCreator:
            // Shows the first creator only, whereas kRelation joins the whole array.
            return GetArrayString(row, meta, 1);
        case kDescription:
            return GetLocalizedTextProperty(row, meta);
        case kRelation:
            return GetArray(row, meta, ";");
        case kProjectRef:
            return GetProjectProperty(row, meta);
        case kVideoFrameSize:
            return GetFrameSize(row, meta);
        case kVideoPixelAspectRatio:
            return GetVideoPixelAspectRatioProperty(row, meta);
        case kVideoAlphaUnityIsTransparent:
        case kGood:
        case kLoop:
            return GetBooleanProperty(row, meta);
        case kFileDataRate:
            return GetDataRate(row, meta);
        case kStartTimecode:
        case kAltTimecode:
            return GetTimecodeValue(row, meta);
        case kGPSAltitude:
            return GetRationalPropertyAsFloat(row, meta);
        default:
            return GetTextProperty(row, meta);
    }
}

void AddDurationRows(XMPMeta& meta, const FieldBitSet& fields, ProviderValue& value) {
    std::string count;
    std::string scale;
    // One read serves all three rows. When it throws, duration and frameCount get the empty text
    // and scale gets no entry.
    const bool read = GetDurationComponents(meta, count, scale);
    if (fields[kDuration]) {
        value[Property(kDuration)] =
            read ? GetTimecodeFromDuration(ReadDecimalInteger(count).value, scale, false)
                 : std::string();
    }
    if (fields[kScale] && read) value[Property(kScale)] = scale;
    if (fields[kFrameCount]) {
        // Joins the two raw texts without any arithmetic: value "250" and scale "1/25" give "250",
        // the separator, then "1/25".
        value[Property(kFrameCount)] =
            read ? count + std::string(kFrameCountSeparator) + scale : std::string();
    }
}

// The top-level properties that the rows asked for read; a packet's other
// properties are skipped as it is parsed.
XMPMeta::PropertyNames PropertiesRead(const FieldBitSet& fields) {
    XMPMeta::PropertyNames names;
    for (std::size_t i = 0; i < kXMPCrossReferenceCount; ++i) {
        const auto row = static_cast<CrossReferenceEnum>(i);
        if (!fields[row]) continue;
        // Has to follow the cases of _MakeValue and RowText: a row that starts reading a different
        // property needs it named here too, or its column turns up empty.
        switch (row) {
            case kName:
                names.emplace(XMPNamespaces::kDC, "title");
                break;
            case kPath:
            // These two rows read no metadata, so they keep nothing.
            case kExtraPath:
                break;
            case kDuration:
            case kScale:
            case kFrameCount:
                names.emplace(XMPNamespaces::kDynamicMedia, "duration");
                break;
            default:
                names.emplace(Namespace(row), Property(row));
        }
    }
    return names;
}

}  // namespace

ProviderValue _MakeValue(XMPMeta& meta, const FieldBitSet& fields) {
    ProviderValue value;
    for (std::size_t i = 0; i < kXMPCrossReferenceCount; ++i) {
        const auto row = static_cast<CrossReferenceEnum>(i);
        // A row that was not asked for gets no entry at all, which differs from the empty text of
        // a requested row whose property is absent.
        if (!fields[row]) continue;
        switch (row) {
            case kName:
                AddTitle(meta, value);
                break;
            case kPath:
            case kExtraPath:
            case kDuration:
            case kScale:
            case kFrameCount:
                // The path rows get no entry from this function; the duration rows are filled
                // together after the loop.
                break;
            default:
                value[Property(row)] = RowText(row, meta);
        }
    }
    if (fields[kDuration] || fields[kScale] || fields[kFrameCount])
        AddDurationRows(meta, fields, value);
    return value;
}

ProviderValue MakeValue(const ProviderPath& path, const FieldBitSet& fields) {
    XMPMeta meta;
    // Must come before GetXMP, because the filter acts while the metadata is parsed.
    meta.KeepOnly(PropertiesRead(fields));
    XMPFile file;
    bool found = false;
    Absorbed(kMakeValueFileContext, [&] {
        if (!file.OpenFile(path, kXMP_UnknownFile, kOpenFlags)) return;
        // Set before GetXMP so that an exception there still leads to _MakeValue, with whatever
        // meta then holds. If GetXMP returns false the answer is an empty map, as it is when the
        // file does not open.
        found = true;
        found = file.GetXMP(&meta);
        file.CloseFile(0);
    });
    return found ? _MakeValue(meta, fields) : ProviderValue();
}

ProviderValue MakeValue(const FieldBitSet& fields, const std::string& packet) {
    XMPMeta meta;
    meta.KeepOnly(PropertiesRead(fields));
    // Stricter than the file overload: an exception while parsing discards whatever meta took in,
    // and the result is an empty map.
    const bool parsed = Absorbed(kMakeValuePacketContext,
                                 [&] { meta.ParseFromBuffer(packet.data(), packet.size(), 0); });
    return parsed ? _MakeValue(meta, fields) : ProviderValue();
}

}  // namespace Vyr::XMPSupport
