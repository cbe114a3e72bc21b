/*
 * Answers which extensions count as importable, from an installed source if there is one and
 * otherwise from the built-in lists. The source lives in a mutex-guarded global, which the getter
 * copies before calling. The project-file test uses neither and looks only at the path text.
 */
#include "platform/lorbase/importable_file_types.h"

#include <mutex>

#include "platform/kel/path_utils.h"

namespace LB {

namespace {

using ExtensionSet = ImportableFileTypeUtils::ExtensionSet;

const ExtensionSet kImages = {u"BMP", u"DNG", u"DPX", u"EXR", u"GIF", u"HEIC", u"JPEG",
                              u"JPG", u"PNG", u"PSD", u"TGA", u"TIF", u"TIFF"};
// Containers that carry sound as well as pictures are importable as both.
const ExtensionSet kAudio = {u"AAC", u"AIF", u"AIFF", u"AVI", u"FLAC", u"M4A", u"MOV",
                             u"MP3", u"MP4", u"MXF",  u"OGG", u"WAV",  u"WMA"};
const ExtensionSet kVideo = {u"3GP", u"AVI",  u"DV",  u"FLV", u"M2TS", u"M4V", u"MKV",  u"MOV",
                             u"MP4", u"MPEG", u"MPG", u"MTS", u"MXF",  u"R3D", u"WEBM", u"WMV"};

ExtensionSet DefaultExtensions(int32_t type) {
    switch (type) {
        case kImportableFileType_Image:
            return kImages;
        case kImportableFileType_Audio:
            return kAudio;
        case kImportableFileType_Video:
            return kVideo;
        // The set merges duplicates, so MOV, listed under both audio and video, appears once.
        case kImportableFileType_Media: {
            ExtensionSet all = kImages;
            all.insert(kAudio.begin(), kAudio.end());
            all.insert(kVideo.begin(), kVideo.end());
            return all;
        }
        default:
            return {};
    }
}

std::mutex gSourceLock;
ImportableFileTypeUtils::Source gSource;

}  // namespace

ExtensionSet ImportableFileTypeUtils::GetImportableFileExtensions(int32_t type) {
    Source source;
    {
        // Only the copy is made under the lock. The source then runs unlocked, so a slow one does
        // not hold up other callers, and one that calls back into this class does not block on a
        // mutex its own thread holds.
        std::lock_guard lock(gSourceLock);
        source = gSource;
    }
    return source ? source(type) : DefaultExtensions(type);
}

bool ImportableFileTypeUtils::IsStravoProject(const UTF16String& path) {
    return Kel::PathUtils::FileHasExtension(path, u".stvproj");
}

void ImportableFileTypeUtils::SetImportableFileExtensionsSource(Source source) {
    std::lock_guard lock(gSourceLock);
    gSource = std::move(source);
}

}  // namespace LB
