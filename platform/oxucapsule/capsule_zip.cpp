#include "platform/oxucapsule/capsule_zip.h"

#include <zip.h>

#include "platform/oxucapsule/capsule.h"

namespace oxucapsule {

CapsuleZip::CapsuleZip(const UTF16String& path, const std::string& password) {
    int error = 0;
    archive_ = zip_open(oxucore::string::UTF16to8(path).c_str(), ZIP_RDONLY, &error);
    if (archive_ && !password.empty()) zip_set_default_password(archive_, password.c_str());
}

CapsuleZip::~CapsuleZip() {
    if (archive_) zip_discard(archive_);
}

// Reads at most `limit` bytes and fails beyond them, whatever the archive
// declares the size to be.
bool CapsuleZip::ReadEntry(const char* name, size_t limit, std::string& bytes) const {
    bytes.clear();
    if (!archive_) return false;
    const zip_int64_t index = zip_name_locate(archive_, name, 0);
    if (index < 0) return false;
    zip_stat_t stat;
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0) return false;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit) return false;
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file) return false;
    char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) break;
        if (bytes.size() + size_t(got) > limit) {
            ok = false;
            break;
        }
        bytes.append(chunk, size_t(got));
    }
    zip_fclose(file);
    if (!ok) bytes.clear();
    return ok;
}

std::string CapsuleZip::GetZANDRDescriptionJSON() const {
    std::string json;
    ReadEntry(kZANDRDescriptionEntry, kMaxDescriptionBytes, json);
    return json;
}

std::vector<uint8_t> CapsuleZip::GetZANDRThumbnailPNGBytes() const {
    std::string png;
    if (!ReadEntry(kZANDRThumbnailEntry, kMaxThumbnailBytes, png)) return {};
    return std::vector<uint8_t>(png.begin(), png.end());
}

bool WriteCapsuleZip(const std::string& path, const std::string& descriptionJson,
                     const std::vector<uint8_t>& thumbnailPng) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    auto add = [archive](const char* name, const void* data, size_t size) {
        if (size == 0) return true;
        zip_source_t* source = zip_source_buffer(archive, data, size, 0);
        if (!source) return false;
        if (zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return false;
        }
        return true;
    };
    if (!add(kZANDRDescriptionEntry, descriptionJson.data(), descriptionJson.size()) ||
        !add(kZANDRThumbnailEntry, thumbnailPng.data(), thumbnailPng.size())) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

}  // namespace oxucapsule
