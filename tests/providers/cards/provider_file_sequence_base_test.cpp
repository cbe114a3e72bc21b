/*
 * Checks the shared base for folders of numbered frames, mostly through the DPX provider and
 * partly through a small provider with an extension of its own. A folder is claimed when it holds
 * a visible frame, and a listing turns it into one row keyed by the full path of its first frame.
 * That first frame supplies the name, path and metadata, while the files of the whole clip are
 * gathered only when ExtraPath is asked for. The tests follow these steps, then cover aborted
 * requests, the number of file system calls and use from several threads.
 */
#include "providers/cards/provider_file_sequence_base.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/directory_contents.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "tests/support/idle_request.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::Provider;
using vyrtest::TempDir;

// The base's default clip files, with a format of its own (".TST").
class TestSequenceProvider : public Vyr::ProviderFileSequenceBase {
  public:
    std::string GetIdentification() const override { return "test.TestSequenceProvider"; }
    std::string GetUIString() const override { return "Test"; }
    Kpix** GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned, unsigned,
                        Vyr::ProviderRequest*) const override {
        return nullptr;
    }
    bool IsSequenceFile(const UTF16String& name) const override {
        // The extension is given in upper case, but s_0002.tst is expected to match as well, so
        // letter case does not count.
        return HasFrameExtension(name, u".TST");
    }
};

// A missing field becomes a text of its own, so it can be told from an empty value and shows up as
// a plain mismatch.
std::string Text(const Provider::Value_t& row, const std::string& field) {
    const auto it = row.find(field);
    return it == row.end() ? "<absent>" : it->second.get<std::string>();
}

// Keeps the order of the array, which the tests compare. at() throws if the row has no ExtraPath,
// so the field must have been asked for.
std::vector<std::string> Paths(const Provider::Value_t& row) {
    std::vector<std::string> paths;
    for (const any_value_t& value : row.at("ExtraPath").get<array_t>())
        paths.push_back(value.get<std::string>());
    return paths;
}

class FileSequenceBaseTest : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(dpx_, path); }
    // The listed clip's key; "" when nothing is listed.
    std::string FirstClip(const std::string& path) {
        const Provider::ContentMap rows = dpx_.GetContent(path, {}, {"Name"}, nullptr);
        // A sequence folder is one clip, so more than one row is an error. GoogleTest's ASSERT
        // macros need a function returning void, which is why this one goes on after a failure.
        EXPECT_LE(rows.size(), 1u);
        return rows.empty() ? "" : rows.begin()->first;
    }

    // The session comes first so that it is built before the provider and destroyed after it.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
    Vyr::ProviderDPX dpx_;
};

TEST_F(FileSequenceBaseTest, ClaimsFoldersHoldingAVisibleFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // under "clip/"; a name ending in "/" is a folder
        int score;
    };
    // A frame needs a leading character other than a dot, the exact extension in any letter case,
    // and to be a file. So f_0001.dpxx, a bare dpx and a folder named f_0001.dpx do not count,
    // while other files beside a frame do no harm.
    const Case cases[] = {
        {"frames beside other files", {"f_0001.dpx", "f_0002.dpx", "notes.txt", "f.wav"}, 100},
        {"a frame in upper case", {"F_0001.DPX"}, 100},
        {"a frame in mixed case", {"F_0001.Dpx"}, 100},
        {"only hidden frames", {".f_0001.dpx", ".f_0002.dpx", "notes.txt"}, 0},
        {"no frame", {"notes.txt", "f_0001.dpxx", "dpx"}, 0},
        {"a frame extension on a folder", {"f_0001.dpx/"}, 0},
        {"frames of another format", {"f_0001.dng"}, 0},
        {"an empty folder", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Made even when no files follow, so that the last entry tests an empty folder and not a
        // missing one.
        dir.MakeDir("clip");
        // A trailing slash selects a folder instead of a file. back() needs a name that is not
        // empty, which holds for the whole table.
        for (const std::string& file : c.files)
            file.back() == '/' ? dir.MakeDir("clip/" + file) : dir.WriteFile("clip/" + file);
        EXPECT_EQ(vyrtest::Score(dpx_, dir / "clip"), c.score);
    }
}

TEST_F(FileSequenceBaseTest, PathsThatAreNoFolderScoreZero) {
    // The frame itself exists and is valid, but only its folder can be claimed.
    const std::string frame = dir_.WriteFile("f_0001.dpx");
    EXPECT_EQ(Score(frame), 0);
    EXPECT_EQ(Score(dir_ / "missing"), 0);
    EXPECT_EQ(Score("relative/path"), 0);
    EXPECT_EQ(Score(""), 0);
}

TEST_F(FileSequenceBaseTest, ClipIsTheFirstFrameInCodeUnitOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string clip;  // "" for none
    };
    // Names are compared one code unit at a time, not as numbers: f_10 comes before f_9 because 1
    // sorts before 9. B comes before a for the same reason.
    const Case cases[] = {
        {"upper case sorts before lower case",
         {"B_0002.dpx", "B_0001.dpx", "a_0001.dpx"},
         "B_0001.dpx"},
        {"numbers compare as text", {"f_9.dpx", "f_10.dpx"}, "f_10.dpx"},
        {"a prefix sorts first", {"f.dpx.dpx", "f.dpx"}, "f.dpx"},
        {"hidden and foreign files are passed over",
         {".a_0000.dpx", "a.txt", "b_0001.DPX"},
         "b_0001.DPX"},
        {"gaps in the numbering", {"r_0007.dpx", "r_0003.dpx", "r_0100.dpx"}, "r_0003.dpx"},
        // U+1F600 is a surrogate pair (D83D ...) in UTF-16, below U+FF21; in
        // UTF-8 its lead byte F0 sorts after U+FF21's EF.
        {"regression: code units, not UTF-8 bytes, decide",
         {"\xEF\xBC\xA1.dpx", "\xF0\x9F\x98\x80.dpx"},
         "\xF0\x9F\x98\x80.dpx"},
        {"no frame", {"a.txt", ".hidden.dpx"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.MakeDir("clip");
        for (const std::string& file : c.files) dir.WriteFile("clip/" + file);
        // The key is the full path, so f_10.dpx is expected as the folder's path followed by
        // clip/f_10.dpx. With no frame there is no row, and FirstClip gives an empty string.
        EXPECT_EQ(FirstClip(dir / "clip"), c.clip.empty() ? "" : dir / ("clip/" + c.clip));
    }
}

TEST_F(FileSequenceBaseTest, FindFirstSequenceFileFillsBothLists) {
    dir_.WriteFile("clip/r_0002.dpx");
    dir_.WriteFile("clip/r_0001.dpx");
    // The old entry must be gone after the call, which shows that the list is replaced and not
    // added to.
    std::vector<UTF16String> paths = {u"stale"};
    std::vector<UTF16String> names;
    // The last argument is an empty boost::function. Calling one throws, so the search has to
    // manage without it.
    dpx_.FindFirstSequenceFile(UTF8to16(dir_ / "clip"), paths, names, {});
    EXPECT_EQ(paths, std::vector<UTF16String>{UTF8to16(dir_ / "clip/r_0001.dpx")});
    // The two lists go together by index: entry 0 of each describes the same file, and there is
    // just one entry although the folder has two frames.
    EXPECT_EQ(names, std::vector<UTF16String>{u"r_0001.dpx"});
}

TEST_F(FileSequenceBaseTest, RowCarriesNameAndPathWhateverIsAsked) {
    const std::string clip = dir_.WriteFile("clip/r_0001.dpx");
    dir_.WriteFile("clip/r_0002.dpx");
    struct Case {
        const char* name;
        std::set<std::string> fields;
        bool extraPath;
    };
    // Name and Path are in the row whatever the set holds, even if it is empty. ExtraPath appears
    // only on request, as it needs the files of the whole clip.
    const Case cases[] = {
        {"Name and Path", {"Name", "Path"}, false},
        {"neither Name nor Path", {"scene"}, false},
        {"nothing", {}, false},
        {"ExtraPath", {"ExtraPath"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Provider::ContentMap rows = dpx_.GetContent(dir_ / "clip", {}, c.fields, nullptr);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows.begin()->first, clip);
        const Provider::Value_t& row = rows.begin()->second;
        EXPECT_EQ(Text(row, "Name"), "r_0001.dpx");
        EXPECT_EQ(Text(row, "Path"), clip);
        EXPECT_EQ(row.count("ExtraPath"), c.extraPath ? 1u : 0u);
    }
}

TEST_F(FileSequenceBaseTest, MetadataComesFromTheFirstFrameOnly) {
    dir_.WriteFile("clip/r_0002.dpx", vyrtest::XMPPacket("", "xmpDM:scene=\"second\""));
    // The shot name is the word Path, which is also a column name. The row must still give the
    // file's real path, and shotName stays out because it was not asked for.
    dir_.WriteFile("clip/r_0001.dpx",
                   vyrtest::XMPPacket("", "xmpDM:scene=\"first\" xmpDM:shotName=\"Path\""));
    const Provider::ContentMap rows =
        dpx_.GetContent(dir_ / "clip", {}, {"scene", "Name", "Path"}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    const Provider::Value_t& row = rows.begin()->second;
    EXPECT_EQ(Text(row, "scene"), "first");
    EXPECT_EQ(Text(row, "Path"), dir_ / "clip/r_0001.dpx");
    EXPECT_EQ(row.count("shotName"), 0u);
}

TEST_F(FileSequenceBaseTest, AbortedListingIsEmpty) {
    dir_.WriteFile("clip/r_0001.dpx");
    const auto aborted = vyrtest::MakeAbortedRequest();
    EXPECT_TRUE(dpx_.GetContent(dir_ / "clip", {}, {"Name"}, aborted.Get()).empty());
    // The same folder with a request that is still running gives its row, so the empty result
    // above comes from the abort.
    const auto running = vyrtest::IdleRequest::Create();
    EXPECT_EQ(dpx_.GetContent(dir_ / "clip", {}, {"Name"}, running.Get()).size(), 1u);
}

TEST_F(FileSequenceBaseTest, DefaultClipFilesAreTheFramesOfTheClipExtension) {
    // Written out of order, in two letter cases and with a sidecar and a sound file beside them.
    // The last two are expected to stay out of the clip's files.
    dir_.WriteFile("clip/s_0002.tst");
    dir_.WriteFile("clip/s_0001.TST");
    dir_.WriteFile("clip/.s_0000.tst");
    dir_.WriteFile("clip/s_0001.tst.xmp");
    dir_.WriteFile("clip/s.wav");
    TestSequenceProvider provider;
    const Provider::ContentMap rows =
        provider.GetContent(dir_ / "clip", {}, {"ExtraPath"}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    // The hidden .s_0000.tst would sort first, as a dot comes before a letter, but it is passed
    // over when the clip is picked.
    EXPECT_EQ(rows.begin()->first, dir_ / "clip/s_0001.TST");
    // Hidden frames are part of the clip; the listing's order is kept.
    EXPECT_EQ(Paths(rows.begin()->second),
              (std::vector<std::string>{dir_ / "clip/.s_0000.tst", dir_ / "clip/s_0001.TST",
                                        dir_ / "clip/s_0002.tst"}));
}

TEST_F(FileSequenceBaseTest, ClipFilesOfAMissingFolderLeaveTheRowAlone) {
    TestSequenceProvider provider;
    Provider::Value_t row = {{"Name", std::string("kept")}};
    // Called directly, since a listing of this folder would find no frame and never get this far.
    // The row must not even gain an empty array.
    provider.GetSequenceFrameFiles(row, dir_ / "gone/s_0001.tst");
    EXPECT_EQ(row.size(), 1u);
    EXPECT_EQ(row.count("ExtraPath"), 0u);
}

TEST_F(FileSequenceBaseTest, ThousandsOfFramesCostNoCallPerFrame) {
    // Every third number missing, frames of two letter cases and foreign
    // files among them.
    int frames = 0;
    for (int i = 0; i < 3000; ++i) {
        // Leaves out 2, 5, 8 and so on, so 2000 of the 3000 numbers become frames. Even numbers
        // get the upper case extension and odd ones the lower case.
        if (i % 3 == 2) continue;
        char name[32];
        std::snprintf(name, sizeof name, i % 2 ? "reel_%05d.dpx" : "reel_%05d.DPX", i);
        dir_.WriteFile(std::string("clip/") + name);
        ++frames;
        // Reached only for numbers that were not skipped: 0, 100 and 300 get a text file, 200 does
        // not. These files are not counted as frames.
        if (i % 100 == 0) dir_.WriteFile("clip/notes_" + std::to_string(i) + ".txt");
    }
    // Created after the files are written, so that only the provider's own calls are counted.
    vyrtest::ScriptedFileSystem counting;
    EXPECT_EQ(Score(dir_ / "clip"), 100);
    const Provider::ContentMap rows = dpx_.GetContent(dir_ / "clip", {}, {"Name"}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->first, dir_ / "clip/reel_00000.DPX");
    // One call per frame would already mean 2000, so a limit of 40 for a claim and a listing
    // leaves room only for work on the folder as a whole.
    EXPECT_LT(counting.CallCount(), 40);

    const Provider::ContentMap all = dpx_.GetContent(dir_ / "clip", {}, {"ExtraPath"}, nullptr);
    EXPECT_EQ(Paths(all.begin()->second).size(), static_cast<size_t>(frames));
    // The count is not reset, so 80 covers the claim and both listings, including the one that
    // returns all 2000 paths.
    EXPECT_LT(counting.CallCount(), 80);
}

TEST_F(FileSequenceBaseTest, Columns) {
    EXPECT_EQ(dpx_.GetFieldList().size(), 79u);
    EXPECT_EQ(dpx_.GetFieldList().count("WhiteBalance"), 1u);
    EXPECT_EQ(dpx_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    // Only the two default columns have labels. The label key for Path is FilePath, so it cannot
    // be formed from the field name.
    EXPECT_EQ(dpx_.GetFieldLabelList(),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path"}}));
    EXPECT_FALSE(dpx_.ShouldCheckFilter());
    EXPECT_TRUE(dpx_.IsSelectable());
}

TEST_F(FileSequenceBaseTest, MaximumThumbnailHeight) {
    struct Case {
        unsigned requested;
        unsigned answer;
    };
    // Up to 16 the height comes back unchanged, 0 included, and above that the answer stays at 16:
    // 15 gives 15 and 40 gives 16.
    const Case cases[] = {
        {0, 0},
        {10, 10},
        {15, 15},
        {16, 16},
        {40, 16},
        // A height beyond the signed range is not taken for a negative one.
        {0x80000000u, 16},
        {0xFFFFFFFFu, 16},
    };
    for (const Case& c : cases) EXPECT_EQ(dpx_.GetMaximumThumbnailHeight(c.requested), c.answer);
}

TEST_F(FileSequenceBaseTest, ConcurrencyOfClaimsAndListings) {
    // Numbers 1000 to 1199 all have four digits, so their order as text is also their order as
    // numbers.
    for (int i = 0; i < 200; ++i) dir_.WriteFile("clip/reel_" + std::to_string(1000 + i) + ".dpx");
    dir_.WriteFile("clip/reel_1000.dpx.xmp");
    const Provider::ContentMap expected =
        dpx_.GetContent(dir_ / "clip", {}, {"Name", "ExtraPath"}, nullptr);
    ASSERT_EQ(expected.size(), 1u);
    // Sized before the threads start and not changed until they end. Each thread writes only the
    // slot of its own index, so no lock is needed.
    std::vector<Provider::ContentMap> listed(4);
    std::vector<int> scores(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < listed.size(); ++t)
        threads.emplace_back([&, t] {
            // The index is captured by value because the loop goes on changing it, while
            // everything else is shared by reference and lives until the joins. All four threads
            // use the same provider object.
            scores[t] = Score(dir_ / "clip");
            listed[t] = dpx_.GetContent(dir_ / "clip", {}, {"Name", "ExtraPath"}, nullptr);
        });
    for (std::thread& thread : threads) thread.join();
    for (size_t t = 0; t < listed.size(); ++t) {
        EXPECT_EQ(scores[t], 100);
        EXPECT_TRUE(listed[t] == expected) << "thread " << t;
    }
}

TEST_F(FileSequenceBaseTest, RegressionAPathWithoutItsNameIsNotReadPastTheNames) {
    // A format that finds its clip its own way but forgets the name.
    class NamelessFirstFrame : public TestSequenceProvider {
      public:
        void FindFirstSequenceFile(const UTF16String& folder, std::vector<UTF16String>& paths,
                                   std::vector<UTF16String>&,
                                   const boost::function<bool()>&) const override {
            // Adds a path but leaves the list of names empty, so the two lists no longer match by
            // index.
            paths.push_back(folder + u"/s_0001.tst");
        }
    };
    // The frame really exists, so the empty listing below is due to the missing name and not to a
    // missing file.
    dir_.WriteFile("clip/s_0001.tst");
    EXPECT_TRUE(NamelessFirstFrame().GetContent(dir_ / "clip", {}, {"Name"}, nullptr).empty());
}

}  // namespace
