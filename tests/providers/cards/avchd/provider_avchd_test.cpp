/*
 * Builds small AVCHD cards in temporary folders, lists them with ProviderAVCHD and compares the
 * rows with what the clips and playlists written there should give. List passes the card's root to
 * GetContent, and the shared helpers read keys, texts and ExtraPath from the returned map. A play
 * item written with 1 begins a shot and one written with 6 continues the shot before it, so the
 * playlists decide how clips are grouped into rows. The last tests need no card: they check the
 * provider's column descriptions and the size, pixels and ownership of its thumbnails.
 */
#include "providers/cards/avchd/provider_avchd.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/provider_content_request.h"
#include "platform/framewick/kpix.h"
#include "platform/lorbase/static_image_factory.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/trace.h"
#include "platform/testing/service_hooks.h"
#include "providers/cards/avchd/avchd_companion_files.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/content_rows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using vyrtest::PlayItemEntry;

using vyrtest::ExtraPathsOf;
using vyrtest::KeysOf;
using vyrtest::TextOf;

// GoogleTest makes a new fixture for each test, so each one starts with its own card. Members are
// constructed in the order declared: the folder has to exist before the card built in it, and the
// Xerces session comes first so that it also ends last, after the provider is gone.
class ProviderAVCHDListingTest : public ::testing::Test {
  protected:
    // Called without arguments it asks for Name and Path and passes a null request, which the
    // provider accepts; the abort tests pass a request of their own.
    Vyr::Provider::ContentMap List(const std::set<std::string>& fields = {"Name", "Path"},
                                   Vyr::ProviderRequest* request = nullptr) const {
        return provider.GetContent(card.Root(), any_value_t(), fields, request);
    }
    std::string In(const std::string& relative) const { return card.BDMV() + "/" + relative; }

    // The entries every ExtraPath ends with on a card made by AVCHDCard.
    std::vector<std::string> CardFiles() const {
        // The order counts: the tests append these entries after the files of the shot and compare
        // whole vectors.
        return {In("MovieObject.bdmv"), In("index.bdmv"), In("BACKUP"),
                In("STREAM"),           In("PLAYLIST"),   In("CLIPINF")};
    }

    vyrtest::XercesSession xerces;
    vyrtest::TempDir dir;
    vyrtest::AVCHDCard card{dir};
    Vyr::ProviderAVCHD provider;
};

TEST_F(ProviderAVCHDListingTest, ItemsAreKeyedByFileNameWithTitleAndFullPath) {
    card.AddClip("00000");
    card.AddClip("00003");
    card.AddPlaylist("00000.MPL", {{"00000", 1}});
    card.AddPlaylist("00003.MPL", {{"00003", 1}});
    // Even an empty field set gives Name and Path, as the checks below show, while ExtraPath is
    // left out of the row until a test asks for it.
    const auto content = List({});
    ASSERT_EQ(KeysOf(content), (std::vector<std::string>{"00000.MTS", "00003.MTS"}));
    const auto& item = content.at("00003.MTS");
    EXPECT_EQ(TextOf(item, "Name"), "00003");
    EXPECT_EQ(TextOf(item, "Path"), In("STREAM/00003.MTS"));
    EXPECT_EQ(item.count("ExtraPath"), 0u);
}

TEST_F(ProviderAVCHDListingTest, AShotHeadNamedTwiceIsListedOnce) {
    card.AddClip("00001");
    card.AddClip("00002");
    card.AddPlaylist("00001.MPL", {{"00001", 1}});
    // The second playlist names 00001 twice more, before and after 00002. With the first playlist
    // that makes three mentions of 00001 as a head, which must still collapse into one row.
    card.AddPlaylist("00002.mpls", {{"00001", 1}, {"00002", 1}, {"00001", 1}});
    EXPECT_EQ(KeysOf(List()), (std::vector<std::string>{"00001.MTS", "00002.MTS"}));
}

TEST_F(ProviderAVCHDListingTest, MissingAndWronglyNamedStreamFilesAreNotListed) {
    card.AddClip("00001");
    // This file does exist, so 0000A can be dropped only for its name, which is not all digits.
    // 00002 is the opposite case: a well-formed name in the playlist with no stream file behind
    // it.
    card.Write("STREAM/0000A.MTS");
    card.AddPlaylist("00001.MPL", {{"00001", 1}, {"00002", 1}, {"0000A", 1}});
    EXPECT_EQ(KeysOf(List()), std::vector<std::string>{"00001.MTS"});
}

// A read playlist joins 00002 to the shot of 00001; an unread one leaves the
// card without playlists, so each stream file is an item of its own.
TEST_F(ProviderAVCHDListingTest, PlaylistsAreFoundWhateverTheCaseOfTheirExtension) {
    struct Case {
        const char* playlist;
        bool read;
    };
    const Case cases[] = {
        {"00001.MPL", true},  {"00001.mpls", true},  {"00001.mpl", true},
        {"00001.MPLS", true}, {".00001.MPL", false}, {"00001.MPL.bak", false},
        {"00001.txt", false}, {"00001.MPLX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playlist);
        // A new card for each case, since a playlist left over from an earlier case would join the
        // clips and hide that the current one was not read.
        vyrtest::TempDir root;
        const vyrtest::AVCHDCard other(root);
        other.AddClip("00001");
        other.AddClip("00002");
        // The bytes are the same in each case and just the file name changes, so one row or two
        // rows tells whether the name was accepted as a playlist's.
        other.AddPlaylist(c.playlist, {{"00001", 1}, {"00002", 6}});
        const auto content = provider.GetContent(other.Root(), any_value_t(), {}, nullptr);
        const std::vector<std::string> expected =
            c.read ? std::vector<std::string>{"00001.MTS"}
                   : std::vector<std::string>{"00001.MTS", "00002.MTS"};
        EXPECT_EQ(KeysOf(content), expected);
    }
}

TEST_F(ProviderAVCHDListingTest, PlaylistFolderAndFilesInAnotherCaseAreFound) {
    card.AddClip("00001");
    card.AddClip("00002");
    // The rename has to come before the write below, which puts the playlist into the renamed
    // folder. The ExtraPath check then expects the folder's name as it stands on disk, not the
    // usual upper-case spelling.
    ASSERT_EQ(std::rename(In("PLAYLIST").c_str(), In("playlist").c_str()), 0);
    card.Write("playlist/00000.mpl", vyrtest::MakeMPLS({{"00001", 1}, {"00002", 6}}));
    const auto content = List({"ExtraPath"});
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{"00001.MTS"});
    const std::vector<std::string> extra = ExtraPathsOf(content.at("00001.MTS"));
    // The shot's second stream file is found through the playlist, and the
    // playlist itself goes with the shot.
    EXPECT_NE(std::find(extra.begin(), extra.end(), In("STREAM/00002.MTS")), extra.end());
    EXPECT_NE(std::find(extra.begin(), extra.end(), In("playlist/00000.mpl")), extra.end());
}

// Cards whose playlists are missing, cut short or unreadable while STREAM
// holds clips: listed as empty they would look like blank cards.
TEST_F(ProviderAVCHDListingTest, DamagedPlaylistsListTheStreamFilesNotAnEmptyCard) {
    struct Case {
        const char* name;
        std::string bytes;  // of PLAYLIST/00001.MPL; empty for none
    };
    // The damaged variants are cut from this valid playlist. Its first 45 bytes end just before
    // the item count at offset 46, and replacing the first 8 bytes changes the header's tag and
    // version but leaves the rest intact. The last case is well formed, yet names a clip that has
    // no stream file.
    const std::string good = vyrtest::MakeMPLS({{"00001", 1}, {"00002", 6}});
    const Case cases[] = {
        {"missing_playlists", ""},
        {"playlist_cut_short", good.substr(0, 45)},
        {"playlist_of_another_version", "MPLS0300" + good.substr(8)},
        {"playlist_unreadable_garbage", std::string(64, '\xFF')},
        {"playlist_naming_only_missing_clips", vyrtest::MakeMPLS({{"00007", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vyrtest::TempDir root;
        const vyrtest::AVCHDCard damaged(root);
        damaged.AddClip("00001");
        // Clip 00002 now exists with two extensions, m2ts and MTS. Listing the folder must give it
        // one row, through the MTS file, and must pass over 0000A.MTS and README.TXT.
        damaged.AddClip("00002", "m2ts");
        damaged.Write("STREAM/00002.MTS", "same clip, other extension");
        damaged.Write("STREAM/0000A.MTS");
        damaged.Write("STREAM/README.TXT");
        if (!c.bytes.empty()) damaged.Write("PLAYLIST/00001.MPL", c.bytes);
        // Capturing has to start before the listing, whose trace is checked at the end of the
        // case.
        oxucore::debug::TraceCapture trace;
        const auto content =
            provider.GetContent(damaged.Root(), any_value_t(), {"ExtraPath"}, nullptr);
        ASSERT_EQ(KeysOf(content), (std::vector<std::string>{"00001.MTS", "00002.MTS"}));
        EXPECT_EQ(TextOf(content.at("00002.MTS"), "Path"), damaged.BDMV() + "/STREAM/00002.MTS");
        EXPECT_EQ(TextOf(content.at("00002.MTS"), "Name"), "00002");
        EXPECT_FALSE(ExtraPathsOf(content.at("00001.MTS")).empty());
        // Falling back to the stream files is reported with the card's root, so that a damaged
        // card can be told from one that simply has no playlists to join its clips.
        EXPECT_TRUE(trace.Contains("ProviderAVCHD", damaged.Root()));
    }
}

// Counterpart of the damaged cards: with no clip in STREAM an empty listing is the right answer,
// so nothing may be traced.
TEST_F(ProviderAVCHDListingTest, ACardWithoutClipsListsNothingAndTracesNothing) {
    oxucore::debug::TraceCapture trace;
    card.Write("STREAM/README.TXT");
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(trace.Contains("ProviderAVCHD", ""));
}

// Without a playlist the rows would come from the stream files themselves, so this checks that an
// abort is respected on that path too.
TEST_F(ProviderAVCHDListingTest, AnAbortedListingOfStreamFilesListsNothing) {
    card.AddClip("00001");
    auto request = Vyr::ProviderContentRequest::Create();
    request->Abort();
    EXPECT_TRUE(List({"Name"}, request.Get()).empty());
}

// Opens of playlists; aborts the request at the first one.
class AbortingAtFirstPlaylist : public oxucore::filesupport::ForwardingFileSystem {
  public:
    // The request is borrowed, not owned, and has to outlive this object's use as the file system.
    explicit AbortingAtFirstPlaylist(Vyr::ProviderRequest* request) : request_(request) {}
    // The abort is set before the call is forwarded, so the first playlist still opens normally
    // and the provider has to notice the request's state by itself. Paths outside PLAYLIST are
    // passed on without being counted.
    int OpenForReading(const std::string& path, int& fd) override {
        if (path.find("/PLAYLIST/") != std::string::npos) {
            ++playlistsOpened;
            request_->Abort();
        }
        return ForwardingFileSystem::OpenForReading(path, fd);
    }
    // Atomic so that the count would stay right if playlists were opened from several threads.
    std::atomic<int> playlistsOpened{0};

  private:
    Vyr::ProviderRequest* request_;
};

TEST_F(ProviderAVCHDListingTest, AbortIsSeenBetweenPlaylistsNotOnlyAtTheEnd) {
    card.AddClip("00001");
    // Three playlists make the check meaningful: a provider that looked at the request only after
    // reading them all would open three, not one.
    for (const char* name : {"00001.MPL", "00002.MPL", "00003.MPL"})
        card.AddPlaylist(name, {{"00001", 1}});
    auto request = Vyr::ProviderContentRequest::Create();
    auto backend = std::make_shared<AbortingAtFirstPlaylist>(request.Get());
    // The replacement serves file access beyond this test's own objects, so it is installed after
    // the card is written and taken out again right after the listing, before the checks. The
    // local shared pointer keeps the counter alive past the reset.
    oxucore::filesupport::SetFileSystem(backend);
    const auto content = List({"Name"}, request.Get());
    oxucore::filesupport::ResetFileSystem();
    EXPECT_TRUE(content.empty());
    EXPECT_EQ(backend->playlistsOpened, 1);
}

// The head 00003 gives the row, and 00004 continues its shot, so the companions of both clips and
// the stream file of 00004 go into ExtraPath. STREAM/00003.MTS is not among them, being the row's
// own file. 00009.mpls names just the head, yet it belongs to the shot as well.
TEST_F(ProviderAVCHDListingTest, ASpannedShotIsOneItemWithItsFilesInExtraPath) {
    card.AddClip("00003");
    card.AddClip("00004");
    card.Write("STREAM/00003.xmp");
    card.Write("STREAM/00004.xmp");
    card.AddPlaylist("00003.MPL", {{"00003", 1}, {"00004", 6}});
    card.AddPlaylist("00009.mpls", {{"00003", 1}});
    const auto content = List({"ExtraPath"});
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{"00003.MTS"});
    std::vector<std::string> expected = {In("CLIPINF/00003.CPI"), In("STREAM/00003.xmp"),
                                         In("CLIPINF/00004.CPI"), In("STREAM/00004.xmp"),
                                         In("STREAM/00004.MTS"),  In("PLAYLIST/00009.mpls"),
                                         In("PLAYLIST/00003.MPL")};
    for (const std::string& file : CardFiles()) expected.push_back(file);
    EXPECT_EQ(ExtraPathsOf(content.at("00003.MTS")), expected);
}

TEST_F(ProviderAVCHDListingTest, ExtraPathHoldsNoFIFOAndNothingFromOutsideTheCard) {
    vyrtest::TempDir outside;
    // The target is a real file, so the links to it resolve. They must be dropped for where they
    // lead, not because they are broken.
    const std::string secret = outside.WriteFile("secret.txt");
    card.AddClip("00003");
    card.AddClip("00004");
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a
    // companion that is not a regular file has to be left out.
    ASSERT_EQ(mkfifo(In("STREAM/00003.xmp").c_str(), 0600), 0);
    card.Write("STREAM/00004.xmp");
    // symlink fails when the name is already taken, so the clip's real CPI file is removed before
    // the link replaces it.
    ASSERT_EQ(std::remove(In("CLIPINF/00004.CPI").c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), In("CLIPINF/00004.CPI").c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), In("PLAYLIST/00009.mpls").c_str()), 0);
    // A link to a device stands under the shorter index name while index.bdmv is removed, which
    // leaves no index file that may be listed.
    ASSERT_EQ(symlink("/dev/null", In("index.bdm").c_str()), 0);
    ASSERT_EQ(std::remove(In("index.bdmv").c_str()), 0);
    ASSERT_EQ(std::remove(In("BACKUP").c_str()), 0);
    ASSERT_EQ(symlink(outside.path().c_str(), In("BACKUP").c_str()), 0);
    card.AddPlaylist("00003.MPL", {{"00003", 1}, {"00004", 6}});
    const auto content = List({"ExtraPath"});
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{"00003.MTS"});
    // What remains is the regular content: the FIFO, the linked CPI, the linked playlist, both
    // index names and the linked BACKUP folder are gone, and the order of the other entries is
    // unchanged.
    EXPECT_EQ(ExtraPathsOf(content.at("00003.MTS")),
              (std::vector<std::string>{In("CLIPINF/00003.CPI"), In("STREAM/00004.xmp"),
                                        In("STREAM/00004.MTS"), In("PLAYLIST/00003.MPL"),
                                        In("MovieObject.bdmv"), In("STREAM"), In("PLAYLIST"),
                                        In("CLIPINF")}));
}

TEST_F(ProviderAVCHDListingTest, WithoutASpannedShotExtraPathHoldsOnlyTheCardFiles) {
    card.AddClip("00007");
    card.AddPlaylist("00009.MPL", {{"00007", 1}});
    // For a shot of one clip the list starts with the playlist that names it. The clip's CPI file
    // is not listed, unlike for a spanned shot.
    std::vector<std::string> expected = {In("PLAYLIST/00009.MPL")};
    for (const std::string& file : CardFiles()) expected.push_back(file);
    EXPECT_EQ(ExtraPathsOf(List({"ExtraPath"}).at("00007.MTS")), expected);
}

TEST_F(ProviderAVCHDListingTest, WithoutTheHeadsStreamFileExtraPathHoldsNoPlaylists) {
    card.AddClip("00007");
    card.AddPlaylist("00009.MPL", {{"00007", 1}, {"00008", 6}});
    Vyr::Provider::Value_t item;
    // Calls the function behind the column directly with 00008, a clip that a playlist names but
    // that has no stream file. The playlist must then be left out too. The result is put into a
    // row so that ExtraPathsOf can read it.
    item["ExtraPath"] = Vyr::AVCHDCompanionFiles(oxucore::string::UTF8to16(card.Root()),
                                                 oxucore::string::UTF8to16(card.BDMV()), u"00008");
    EXPECT_EQ(ExtraPathsOf(item), CardFiles());
}

TEST_F(ProviderAVCHDListingTest, ACardInItsAVCHDFolderIsListed) {
    vyrtest::TempDir root;
    vyrtest::AVCHDCard inner(root, "AVCHD");
    inner.AddClip("00001");
    inner.AddPlaylist("00001.MPL", {{"00001", 1}});
    // The folder above AVCHD is passed in, not the inner card's own root, so the provider has to
    // step down one level to find BDMV.
    const auto content = provider.GetContent(root.path(), any_value_t(), {}, nullptr);
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{"00001.MTS"});
    EXPECT_EQ(TextOf(content.at("00001.MTS"), "Path"), inner.BDMV() + "/STREAM/00001.MTS");
}

TEST_F(ProviderAVCHDListingTest, MetadataColumnsComeFromTheStreamFile) {
    card.Write("STREAM/00001.MTS", vyrtest::XMPPacket("", "tiff:Make=\"Vornic\""));
    card.AddPlaylist("00001.MPL", {{"00001", 1}});
    const auto content = List({"Make", "Model"});
    EXPECT_EQ(TextOf(content.at("00001.MTS"), "Make"), "Vornic");
    EXPECT_EQ(TextOf(content.at("00001.MTS"), "Model"), "");
}

// As cameras write cards: no XMP anywhere, the columns from the card's own
// files. A shot of 900 + 300 frames at 29.97 is listed as one item of 1200.
TEST_F(ProviderAVCHDListingTest, ACardAsTheCameraWroteItFillsTheDefaultColumnsAndTheDuration) {
    // In each string the first byte is the entry's key and the other four are its data. The
    // explicit length of 5 is needed where the data holds zero bytes, since construction from a
    // plain literal would stop at the first one. The last two entries carry the halves "NEX-" and
    // "VG20", which join into Model.
    const std::string mdpm[] = {std::string("\x13\x00\x00\x00\x10", 5),
                                std::string("\x18\x92\x20\x24\x05", 5),
                                std::string("\x19\x17\x08\x00\x00", 5),
                                std::string("\xE0\x01\x08\x00\x00", 5),
                                "\xE4NEX-",
                                std::string("\xE5VG20", 5)};
    std::vector<vyrtest::MDPMEntry> entries;
    // The cast keeps keys such as 0xE0 in range: char may be signed, and a negative value must not
    // reach the unsigned field.
    for (const std::string& e : mdpm) entries.push_back({std::uint8_t(e[0]), e.substr(1)});
    card.Write("STREAM/00001.MTS", vyrtest::MakeAVCHDStream(entries));
    // The second stream file carries no entries, so the shot's date, model and timecode must come
    // from the head's file.
    card.Write("STREAM/00002.MTS", vyrtest::MakeAVCHDStream({}));
    card.Write("CLIPINF/00001.CPI", vyrtest::MakeCLPI(4, 4));
    card.Write("CLIPINF/00002.CPI", vyrtest::MakeCLPI(4, 4));
    // One frame lasts 3003 / 2 = 1501.5 ticks. Multiplying first keeps the end times exact: 900 *
    // 3003 / 2 = 1351350, whereas dividing first would give 900 * 1501 = 1350900. Together the two
    // items hold 1200 frames, which at 30 counted frames a second is 00:00:40:00.
    card.AddPlaylist("00000.MPL",
                     {{"00001", 1, 0, 900 * 3003 / 2}, {"00002", 6, 0, 300 * 3003 / 2}});
    auto fields = provider.GetDefaultFieldList();
    // duration is not one of the default columns, so it has to be requested in addition.
    fields.push_back("duration");
    const auto content = List(std::set<std::string>(fields.begin(), fields.end()));
    ASSERT_EQ(KeysOf(content), std::vector<std::string>{"00001.MTS"});
    const auto& item = content.at("00001.MTS");
    EXPECT_EQ(TextOf(item, "shotDate"), "2024-05-17T08:00:00+09:00");
    EXPECT_EQ(TextOf(item, "Make"), "Sony");
    EXPECT_EQ(TextOf(item, "Model"), "NEX-VG20");
    EXPECT_EQ(TextOf(item, "startTimecode"), "10:00:00:00");
    EXPECT_EQ(TextOf(item, "duration"), "00:00:40:00");
}

TEST_F(ProviderAVCHDListingTest, AnAbortedRequestListsNothing) {
    card.AddClip("00001");
    card.AddPlaylist("00001.MPL", {{"00001", 1}});
    auto request = Vyr::ProviderContentRequest::Create();
    request->Abort();
    EXPECT_TRUE(List({"Name"}, request.Get()).empty());
}

TEST_F(ProviderAVCHDListingTest, AHostilePlaylistListsOnlyWhatItHolds) {
    card.AddClip("00001");
    std::string bytes = vyrtest::MakeMPLS({{"00001", 1}, {"00002", 1}});
    // The two bytes make the count 65535 while the playlist holds two items, so reading has to end
    // with the data and not with the count. The items before that point still count: 00001 is
    // listed, and 00002 drops out for want of a stream file.
    bytes[40 + 6] = char(0xFF);  // item count far beyond the items
    bytes[40 + 7] = char(0xFF);
    card.Write("PLAYLIST/00001.MPL", bytes);
    card.Write("PLAYLIST/00002.MPL", "MPLS0100 truncated");
    EXPECT_EQ(KeysOf(List()), std::vector<std::string>{"00001.MTS"});
}

TEST_F(ProviderAVCHDListingTest, ConcurrencyListingsOfOneCardAgree) {
    for (const char* clip : {"00001", "00002", "00003", "00004"}) card.AddClip(clip);
    // The items group into two shots, 00001 with 00002 and 00003 with 00004, hence the two rows
    // checked below.
    card.AddPlaylist("00001.MPL", {{"00001", 1}, {"00002", 6}, {"00003", 1}, {"00004", 6}});
    const auto expected = List({"ExtraPath", "Make"});
    ASSERT_EQ(expected.size(), 2u);
    // Sized before the threads start and not changed afterwards, so each thread can write through
    // a reference to its own element without a lock. The results are read only after the joins.
    std::vector<Vyr::Provider::ContentMap> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&] { result = List({"ExtraPath", "Make"}); });
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result, expected);
}

TEST(ProviderAVCHD, DescribesItsColumns) {
    Vyr::ProviderAVCHD provider;
    const auto fields = provider.GetFieldList();
    EXPECT_EQ(fields.size(), 79u);
    EXPECT_TRUE(fields.count("ExtraPath"));
    EXPECT_EQ(
        provider.GetDefaultFieldList(),
        (std::vector<std::string>{"Name", "Path", "shotDate", "Make", "Model", "startTimecode"}));
    const auto labels = provider.GetFieldLabelList();
    // There are far fewer labels than fields. ExtraPath, for one, is a field that can be requested
    // but has no label.
    EXPECT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels.at("shotDate"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotDate=Shot Date");
    EXPECT_EQ(labels.at("Path"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path");
    EXPECT_EQ(labels.count("ExtraPath"), 0u);
    EXPECT_EQ(provider.GetIdentification(), "com.vornic.Stravo.ProviderAVCHD");
    EXPECT_EQ(provider.GetUIString(), "AVCHD");
    EXPECT_FALSE(provider.ShouldCheckFilter());
    EXPECT_TRUE(provider.IsSelectable());
}

TEST(ProviderAVCHD, MaximumThumbnailHeightIsSixteen) {
    Vyr::ProviderAVCHD provider;
    // The answer is the smaller of the requested height and 16: 15 stays 15, and 1000 becomes 16.
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(15), 15u);
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(16), 16u);
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(1000), 16u);
}

// The requested size is unsigned, as GetThumbnail takes it; the expected size is int, as the image
// helpers return it.
struct ThumbnailCase {
    unsigned width, height;
    int expectedWidth, expectedHeight;
};

TEST(ProviderAVCHD, ThumbnailIsTheStillImageAtMostSixteenHigh) {
    Vyr::ProviderAVCHD provider;
    // A size of zero gives the full 16 x 16. A request for 100 x 10 shrinks the width to 10 as
    // well, while 12 x 80 keeps its width and has its height capped at 16.
    for (const ThumbnailCase& c : {ThumbnailCase{0, 0, 16, 16}, ThumbnailCase{100, 10, 10, 10},
                                   ThumbnailCase{12, 80, 12, 16}}) {
        // Counted anew for each case: the call must leave exactly one more live image, which the
        // caller owns and disposes of at the end of the loop body.
        const size_t live = FW::LiveKpixCount();
        KpixHandle pix =
            provider.GetThumbnail("/card", "00001.MTS", any_value_t(), c.width, c.height, nullptr);
        ASSERT_TRUE(pix) << c.width << "x" << c.height;
        EXPECT_EQ(FW::LiveKpixCount(), live + 1);
        EXPECT_EQ(vyrtest::WidthOf(pix), c.expectedWidth);
        EXPECT_EQ(vyrtest::HeightOf(pix), c.expectedHeight);
        // The buffer's rows are the still image's rows in the frame's order.
        const auto frame = LB::StaticImageFactory::LoadImage(
            LB::kVideoClipStillImage, c.expectedWidth, c.expectedHeight,
            oxumediatypes::kPixelFormat_BGRA_4444_8u, oxumediatypes::kPixelAspectRatio_Square, 4);
        // The pixel address is read between lock and unlock, and the image is disposed of after
        // the unlock.
        kpixLockPixels(pix);
        EXPECT_EQ(std::memcmp(kpixGetPixels(pix), frame->GetPixels(),
                              size_t(frame->GetRowBytes()) * c.expectedHeight),
                  0);
        kpixUnlockPixels(pix);
        kpixDispose(pix);
    }
}

TEST(ProviderAVCHD, OutOfRangeThumbnailSizesGiveNoThumbnail) {
    Vyr::ProviderAVCHD provider;
    const size_t live = FW::LiveKpixCount();
    // Neither 0xFFFFFFFF nor 0x80000000 fits a signed 32-bit int, whose largest value is
    // 0x7FFFFFFF. Such sizes are refused instead of being capped as 80 is, and the unchanged count
    // shows that no image is left behind.
    EXPECT_FALSE(provider.GetThumbnail("", "", any_value_t(), 0xFFFFFFFFu, 10, nullptr));
    EXPECT_FALSE(provider.GetThumbnail("", "", any_value_t(), 10, 0x80000000u, nullptr));
    EXPECT_EQ(FW::LiveKpixCount(), live);
}

}  // namespace
