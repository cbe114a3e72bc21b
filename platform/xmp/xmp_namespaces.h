#pragma once
// Namespace URIs of the standard XMP schema prefixes, as the toolkit
// registers them: the one place that spells them. Code, tests and fixtures
// name them by these constants or look them up by prefix.

#include <string_view>

namespace XMPNamespaces {

inline constexpr const char kRDF[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline constexpr const char kXML[] = "http://www.w3.org/XML/1998/namespace";
inline constexpr const char kMetaWrapper[] = "adobe:ns:meta/";

inline constexpr const char kDC[] = "http://purl.org/dc/elements/1.1/";
inline constexpr const char kXMP[] = "http://ns.adobe.com/xap/1.0/";
inline constexpr const char kDynamicMedia[] = "http://ns.adobe.com/xmp/1.0/DynamicMedia/";
inline constexpr const char kEXIF[] = "http://ns.adobe.com/exif/1.0/";
inline constexpr const char kEXIFAux[] = "http://ns.adobe.com/exif/1.0/aux/";
inline constexpr const char kTIFF[] = "http://ns.adobe.com/tiff/1.0/";
inline constexpr const char kCameraRaw[] = "http://ns.adobe.com/camera-raw-settings/1.0/";
inline constexpr const char kDimensions[] = "http://ns.adobe.com/xap/1.0/sType/Dimensions#";
inline constexpr const char kXMPNote[] = "http://ns.adobe.com/xmp/note/";

struct Prefixed {
    const char* prefix;
    const char* uri;
};

// Every namespace above by its customary prefix.
inline constexpr Prefixed kStandardPrefixes[] = {
    {"rdf", kRDF},       {"xml", kXML},          {"x", kMetaWrapper},
    {"dc", kDC},         {"xmp", kXMP},          {"xmpDM", kDynamicMedia},
    {"exif", kEXIF},     {"aux", kEXIFAux},      {"tiff", kTIFF},
    {"crs", kCameraRaw}, {"stDim", kDimensions}, {"xmpNote", kXMPNote},
};

// The namespace of a customary prefix; null for any other prefix.
constexpr const char* URIOfPrefix(std::string_view prefix) {
    for (const Prefixed& p : kStandardPrefixes)
        if (prefix == p.prefix) return p.uri;
    return nullptr;
}

}  // namespace XMPNamespaces
