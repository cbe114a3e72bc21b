#include "framework/directory_contents.h"

#include <algorithm>

#include "platform/kel/path_utils.h"

namespace Vyr {

namespace fs = oxucore::filesupport;

void NameList::Reserve(const std::vector<fs::DirectoryEntry>& entries) {
    size_t units = 0;
    for (const fs::DirectoryEntry& entry : entries) units += entry.name.size();
    buffer_.reserve(units);
    ends_.reserve(entries.size());
}

void NameList::Append(const std::string& name) {
    oxucore::string::AppendUTF8to16(buffer_, name);
    ends_.push_back(buffer_.size());
}

DirectoryContents::DirectoryContents(const UTF16String& path)
    : pathIsValid(Kel::PathUtils::IsValidPath(path)),
      isDirectory(pathIsValid && Kel::PathUtils::IsDirectoryAsTyped(path)),
      path_(path) {}

bool DirectoryContents::IsListedFile(const fs::DirectoryEntry& entry) {
    // Hidden files are left out, as Kel::PathUtils::FilterHiddenFiles does.
    return entry.type == fs::EntryType::kFile && !entry.name.starts_with('.');
}

bool DirectoryContents::IsListedDirectory(const fs::DirectoryEntry& entry) {
    return entry.type == fs::EntryType::kDirectory;
}

void DirectoryContents::GatherPaths(const boost::function<bool()>& abort) {
    if (gathered_) return;
    // Asked again rather than trusting the flag: the directory may have gone
    // since construction. Read as Kel::Directory reads one level of a
    // folder, but the listing is kept as read: the lists are made from it
    // when asked.
    Listing listing;
    UTF16String folder;
    if (Kel::PathUtils::IsDirectoryAsTyped(path_)) {
        std::string onDisk;
        const auto status = fs::StatusOnDisk(oxucore::string::UTF16to8(path_), &onDisk);
        if (status && status->type == fs::EntryType::kDirectory && !(abort && abort())) {
            const auto backend = fs::FileSystem();
            const std::function<bool()> poll = [&abort] { return abort(); };
            listing = fs::ReadFolder(*backend, onDisk, *status, abort ? poll : nullptr);
            if (onDisk.back() != '/') onDisk.push_back('/');
            folder = oxucore::string::UTF8to16(onDisk);
        }
    }
    // Only now: a listing that threw leaves the object to be listed again.
    folder_ = std::move(folder);
    listing_ = std::move(listing);
    gathered_ = true;
}

UTF16String DirectoryContents::PathOfEntry(const std::string& name) const {
    UTF16String path = folder_;
    oxucore::string::AppendUTF8to16(path, name);
    return path;
}

const std::vector<UTF16String>& DirectoryContents::Files(const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (!filesMade_ && listing_) {
        for (const fs::DirectoryEntry& entry : *listing_)
            if (IsListedFile(entry)) files_.push_back(PathOfEntry(entry.name));
    }
    filesMade_ = true;
    return files_;
}

const std::vector<Kel::Directory>& DirectoryContents::Directories(
    const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (!directoriesMade_ && listing_) {
        for (const fs::DirectoryEntry& entry : *listing_)
            if (IsListedDirectory(entry))
                directories_.push_back(Kel::Directory::ConstructDirectory(PathOfEntry(entry.name)));
    }
    directoriesMade_ = true;
    return directories_;
}

const NameList& DirectoryContents::FileNames(const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (!fileNamesMade_ && listing_) {
        fileNames_.Reserve(*listing_);
        for (const fs::DirectoryEntry& entry : *listing_)
            if (IsListedFile(entry)) fileNames_.Append(entry.name);
    }
    fileNamesMade_ = true;
    return fileNames_;
}

namespace {

void LowerAscii(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
}

}  // namespace

bool DirectoryContents::HoldsEntryNamed(std::u16string_view name,
                                        const boost::function<bool()>& abort) {
    return HoldsEntriesNamed({&name, 1}, abort).front();
}

std::vector<bool> DirectoryContents::HoldsEntriesNamed(std::span<const std::u16string_view> names,
                                                       const boost::function<bool()>& abort) {
    GatherPaths(abort);
    std::vector<bool> held(names.size(), false);
    if (!listing_) return held;
    // The listing is in name (byte) order, as the backend lists: each name is
    // found by halving, however large the folder. A folder's names are
    // unique, so the one entry of a name decides for it.
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = oxucore::string::UTF16to8(names[i]);
        const auto entry = std::lower_bound(
            listing_->begin(), listing_->end(), name,
            [](const fs::DirectoryEntry& listed, const std::string& n) { return listed.name < n; });
        held[i] = entry != listing_->end() && entry->name == name &&
                  (IsListedFile(*entry) || IsListedDirectory(*entry));
    }
    return held;
}

size_t DirectoryContents::CountVisibleEntries(const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (!listing_) return 0;
    return size_t(std::count_if(listing_->begin(), listing_->end(), [](const auto& entry) {
        return (IsListedFile(entry) || IsListedDirectory(entry)) && !entry.name.starts_with('.');
    }));
}

bool DirectoryContents::HasFileWithExtension(const UTF16String& extension,
                                             const boost::function<bool()>& abort) {
    std::u16string_view wanted(extension);
    if (!wanted.empty() && wanted.front() == u'.') wanted.remove_prefix(1);
    const bool ascii =
        std::all_of(wanted.begin(), wanted.end(), [](char16_t unit) { return unit < 0x80; });
    if (!ascii) {
        // Rare enough to be answered name by name.
        const NameList& names = FileNames(abort);
        UTF16String name;
        for (size_t i = 0; i < names.size(); ++i) {
            name.assign(names[i]);
            if (Kel::PathUtils::FileHasExtension(name, extension)) return true;
        }
        return false;
    }
    GatherPaths(abort);
    if (!extensionsMade_ && listing_) {
        // A name's extension follows its last dot, unless the name begins
        // with that dot. An ASCII extension asked for matches only an
        // extension of the same ASCII bytes, so the bytes are kept as read.
        // Most names share a few extensions, and names in order often the
        // one before them: only a new one is lowered and looked up.
        std::string extension;
        std::string_view previous;
        for (const fs::DirectoryEntry& entry : *listing_) {
            if (!IsListedFile(entry)) continue;
            const size_t dot = entry.name.rfind('.');
            if (dot == std::string::npos || dot == 0) continue;
            const std::string_view typed = std::string_view(entry.name).substr(dot + 1);
            if (typed == previous) continue;
            previous = typed;
            extension.assign(typed);
            LowerAscii(extension);
            if (!extensions_.contains(extension)) extensions_.insert(extension);
        }
    }
    extensionsMade_ = true;
    std::string asked(wanted.begin(), wanted.end());
    LowerAscii(asked);
    return extensions_.contains(asked);
}

void DirectoryContents::GetFileList(std::vector<UTF16String>& out,
                                    const boost::function<bool()>& abort) {
    const std::vector<UTF16String>& files = Files(abort);
    if (&out != &files) out = files;
}

void DirectoryContents::GetDirectoryList(std::vector<Kel::Directory>& out,
                                         const boost::function<bool()>& abort) {
    const std::vector<Kel::Directory>& directories = Directories(abort);
    if (&out != &directories) out = directories;
}

void DirectoryContents::GetPathList(std::vector<UTF16String>& out,
                                    const boost::function<bool()>& abort) {
    const std::vector<UTF16String>& files = Files(abort);
    const std::vector<Kel::Directory>& directories = Directories(abort);
    out.insert(out.end(), files.begin(), files.end());
    for (const auto& directory : directories) out.push_back(directory.GetPath());
}

}  // namespace Vyr
