// The files RED and the frame-sequence providers hand out beside a clip
// ("ExtraPath": a RED clip folder's files, every frame of a sequence and its
// companions), and so the copy list, keep to the companion rule: a regular
// file whose location, links followed, stays inside the folder listed. A
// frame made a link out of the folder (to another file, to /etc/passwd), a
// FIFO, a dangling link or a folder under a companion's name adds nothing; a
// link that stays inside is a file like any other. The same holds on a file
// system whose folder reads give no entry types, where every entry is asked.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/provider_host.h"
#include "platform/oxucore/file_system.h"
#include "platform/testing/service_hooks.h"
#include "providers/cards/raw/provider_arriraw.h"
#include "providers/cards/raw/provider_canon_raw.h"
#include "providers/cards/red/provider_red.h"
#include "providers/cards/sequences/provider_cinema_dng.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "tests/support/content_rows.h"
#include "tests/support/copy_list.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

namespace fsys = oxucore::filesupport;
using oxucore::string::UTF8to16;
using vyrtest::TempDir;

// One provider: the folder it lists, the clip's file and the clip's other
// files (each replaced in turn by a hostile entry), all relative to the
// test's directory, and the name of a further file of the clip numbered n.
struct ProviderCase {
    const char* name;
    std::function<Vyr::Provider*()> make;
    std::string folder;
    std::string clip;
    std::vector<std::string> members;
    const char* numbered;
};

const ProviderCase kProviders[] = {
    {"RED",
     [] { return new Vyr::ProviderRED; },
     "red",
     "red/A001.RDC/A001_001.R3D",
     {"red/A001.RDC/A001_002.R3D", "red/A001.RDC/A001.RTN"},
     "red/A001.RDC/A001_%03d.R3D"},
    {"ARRIRAW",
     [] { return new Vyr::ProviderARRIRAW; },
     "seq",
     "seq/C001.0000001.ari",
     {"seq/C001.0000002.ari", "seq/C001.0000001.ari.xmp"},
     "seq/C001.%07d.ari"},
    {"CanonRAW",
     [] { return new Vyr::ProviderCanonRAW; },
     "seq",
     "seq/F0001.RMF",
     {"seq/F0002.RMF", "seq/F0001.WAV", "seq/CLIPINFO.XML"},
     "seq/F%04d.RMF"},
    {"CinemaDNG",
     [] { return new Vyr::ProviderCinemaDNG; },
     "seq",
     "seq/A001_000001.dng",
     {"seq/A001_000002.dng", "seq/A001.WAV"},
     "seq/A001_%06d.dng"},
    {"DPX",
     [] { return new Vyr::ProviderDPX; },
     "seq",
     "seq/reel_0001.dpx",
     {"seq/reel_0002.dpx", "seq/reel_0001.dpx.xmp"},
     "seq/reel_%04d.dpx"},
};

void PrintTo(const ProviderCase& c, std::ostream* out) {
    *out << c.name;
}

// What a clip's file is replaced with, and whether it is still one of the
// clip's files then.
struct HostileEntry {
    const char* name;
    // Replaces the (removed) entry at `path`; `folder` is the listed folder.
    std::function<void(const TempDir& dir, const std::string& folder, const std::string& path)>
        make;
    bool listed;
};

void Link(const std::string& target, const std::string& path) {
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
}

const HostileEntry kEntries[] = {
    {"link out of the folder",
     [](const TempDir& dir, const std::string&, const std::string& path) {
         Link(dir.WriteFile("elsewhere/secret.bin", "secret"), path);
     },
     false},
    {"link to /etc/passwd",
     [](const TempDir&, const std::string&, const std::string& path) { Link("/etc/passwd", path); },
     false},
    {"link that stays inside",
     [](const TempDir& dir, const std::string& folder, const std::string& path) {
         Link(dir.WriteFile(folder + "/kept/media.bin", "media"), path);
     },
     true},
    {"FIFO",
     [](const TempDir&, const std::string&, const std::string& path) {
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
     },
     false},
    {"dangling link",
     [](const TempDir& dir, const std::string&, const std::string& path) {
         Link(dir / "gone.bin", path);
     },
     false},
    {"folder",
     [](const TempDir&, const std::string&, const std::string& path) {
         ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
     },
     false},
};

// Folder reads that give no entry types (as some file systems' do): every
// entry has to be asked where it leads.
class UntypedReads : public fsys::ForwardingFileSystem {
  public:
    int List(const std::string& folder, std::vector<fsys::DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        const int error = ForwardingFileSystem::List(folder, entries, cancel);
        for (fsys::DirectoryEntry& entry : entries) entry.mayBeLink = true;
        return error;
    }
};

// Counts every question asked of the disk.
class CountedCalls : public fsys::ForwardingFileSystem {
  public:
    std::atomic<int> calls{0};
    int Status(const std::string& path, fsys::FileStatus& status) override {
        ++calls;
        return ForwardingFileSystem::Status(path, status);
    }
    int List(const std::string& folder, std::vector<fsys::DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        ++calls;
        return ForwardingFileSystem::List(folder, entries, cancel);
    }
    int OpenForReading(const std::string& path, int& fd) override {
        ++calls;
        return ForwardingFileSystem::OpenForReading(path, fd);
    }
    int CheckReadAccess(const std::string& path) override {
        ++calls;
        return ForwardingFileSystem::CheckReadAccess(path);
    }
    int CheckSearchAccess(const std::string& folder) override {
        ++calls;
        return ForwardingFileSystem::CheckSearchAccess(folder);
    }
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        ++calls;
        return ForwardingFileSystem::ResolveLinks(path, resolved);
    }
    int LinkStatus(const std::string& path, fsys::FileStatus& status, bool& isLink) override {
        ++calls;
        return ForwardingFileSystem::LinkStatus(path, status, isLink);
    }
};

class ClipFilesOutsideFolderTest : public vyrtest::RegistryTest,
                                   public ::testing::WithParamInterface<ProviderCase> {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        provider_ = GetParam().make();
        auto wrapper = std::make_unique<Vyr::ProviderWrapper>(provider_);
        wrapper_ = wrapper.get();
        Vyr::ProviderHost::RegisterProvider(std::move(wrapper));
    }

    // A fresh clip in `dir`: the clip's file and every member, plain files.
    static void WriteClip(const TempDir& dir) {
        dir.WriteFile(GetParam().clip, "clip");
        for (const std::string& member : GetParam().members) dir.WriteFile(member, "member");
    }

    std::vector<std::string> ExtraPaths(const TempDir& dir) const {
        return vyrtest::ListedExtraPaths(*provider_, dir / GetParam().folder);
    }

    static std::vector<std::string> CopyList(const TempDir& dir) {
        return vyrtest::CopyListOf(dir / GetParam().clip);
    }

    static bool Holds(const std::vector<std::string>& list, const std::string& path) {
        return std::find(list.begin(), list.end(), path) != list.end();
    }

    // Every member in turn replaced by each hostile entry.
    void CheckEveryEntry() {
        const ProviderCase& c = GetParam();
        {
            TempDir dir;
            WriteClip(dir);
            const std::vector<std::string> listed = ExtraPaths(dir);
            const std::vector<std::string> copied = CopyList(dir);
            for (const std::string& member : c.members) {
                EXPECT_TRUE(Holds(listed, dir / member)) << "plain " << member;
                EXPECT_TRUE(Holds(copied, dir / member)) << "plain " << member;
            }
        }
        for (const HostileEntry& entry : kEntries) {
            for (const std::string& member : c.members) {
                SCOPED_TRACE(std::string(entry.name) + ": " + member);
                TempDir dir;
                WriteClip(dir);
                ASSERT_EQ(unlink((dir / member).c_str()), 0);
                entry.make(dir, c.folder, dir / member);
                const std::vector<std::string> listed = ExtraPaths(dir);
                EXPECT_EQ(Holds(listed, dir / member), entry.listed)
                    << ::testing::PrintToString(listed);
                EXPECT_FALSE(Holds(listed, dir / "elsewhere/secret.bin"));
                EXPECT_FALSE(Holds(listed, "/etc/passwd"));
                EXPECT_EQ(Holds(CopyList(dir), dir / member), entry.listed);
                // The clip's other files are still there.
                for (const std::string& other : c.members) {
                    if (other == member) continue;
                    EXPECT_TRUE(Holds(listed, dir / other)) << other;
                }
            }
        }
    }

    vyrtest::XercesSession xerces_;
    // The registry owns both.
    Vyr::Provider* provider_ = nullptr;
    Vyr::ProviderWrapper* wrapper_ = nullptr;
};

TEST_P(ClipFilesOutsideFolderTest, AClipFileThatIsNoRegularFileInsideTheFolderIsNotListed) {
    CheckEveryEntry();
}

TEST_P(ClipFilesOutsideFolderTest, FolderReadsWithoutEntryTypesAskEveryEntry) {
    fsys::SetFileSystem(std::make_shared<UntypedReads>());
    CheckEveryEntry();
}

// The rule asks nothing of the many ordinary files of a clip: a listing of
// its files costs as many questions to the disk with 10 of them as with 200.
TEST_P(ClipFilesOutsideFolderTest, OrdinaryFilesOfAClipCostNoQuestionOfTheirOwn) {
    const ProviderCase& c = GetParam();
    auto questions = [&](int more) {
        TempDir dir;
        WriteClip(dir);
        std::string last;
        for (int n = 100; n < 100 + more; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, c.numbered, n);
            last = dir.WriteFile(name, "frame");
        }
        const auto counted = std::make_shared<CountedCalls>();
        fsys::SetFileSystem(counted);
        const auto listing = wrapper_->GetContent(UTF8to16(dir / c.folder), {},
                                                  {u"Name", u"Path", u"ExtraPath"}, nullptr);
        const int asked = counted->calls;
        fsys::ResetFileSystem();
        bool listed = false;
        for (const auto& [key, row] : listing)
            if (const auto extra = row.find(u"ExtraPath"); extra != row.end())
                if (const array_t* paths = extra->second.get_if<array_t>())
                    listed =
                        std::count(paths->begin(), paths->end(), any_value_t(UTF8to16(last))) == 1;
        EXPECT_TRUE(listed) << more;
        return asked;
    };
    EXPECT_EQ(questions(10), questions(200));
}

INSTANTIATE_TEST_SUITE_P(Providers, ClipFilesOutsideFolderTest, ::testing::ValuesIn(kProviders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
