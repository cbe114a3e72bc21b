/*
 * Checks which files are listed for copying along with a media file: the file itself, its
 * associated files, the companions a card provider names, the files of its trim interface and an
 * XMP sidecar, in that order. Tests fill the public members of small fakes for providers, media
 * and project items, then compare the whole list, order included. Providers are found through the
 * registry, so a test registers them before it asks. FromPath exercises the list for one path,
 * ProviderAndRoot the search for the provider, its root folder and the item key, and the last
 * tests walk the bins of a project.
 */
#include "framework/file_list_for_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/provider_host.h"
#include "platform/kel/path_utils.h"
#include "platform/lorbase/metadata_manager.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/trace.h"
#include "tests/support/counted.h"
#include "tests/support/fake_provider.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"

namespace {

namespace FileListForCopy = Vyr::FileListForCopy;
using FileList = FileListForCopy::FileList;
using oxucore::classref::InterfaceRef;

UTF16String U(const std::string& text) {
    return oxucore::string::UTF8to16(text);
}

FileList UList(std::initializer_list<std::string> paths) {
    FileList list;
    for (const std::string& path : paths) list.push_back(U(path));
    return list;
}

// CardProvider passes both its own folder and the asked path through this, so two spellings of one
// folder compare equal.
std::string Normalized(const std::string& path) {
    return oxucore::string::UTF16to8(Kel::PathUtils::ToNormalizedPath(U(path)));
}

// A card or sequence provider: claims one folder and lists what the test sets.
class CardProvider : public vyrtest::FakeProvider {
  public:
    CardProvider(std::string folder, int claimScore)
        : FakeProvider("com.vornic.Stravo.FakeCardProvider"), folder_(Normalized(folder)) {
        // score is a member of the base class, so it cannot go in the initializer list.
        score = claimScore;
    }
    int CanProvideFor(const Path_t& path, const any_value_t& state, Vyr::DirectoryContents& c,
                      const boost::function<bool()>& abort) const override {
        // The result of the base call is dropped. The score is given for the folder itself and not
        // for folders below it, so a file deeper in the card reaches this provider only if the
        // search climbs to that folder.
        FakeProvider::CanProvideFor(path, state, c, abort);
        return Normalized(path) == folder_ ? score : 0;
    }

  private:
    std::string folder_;
};

// The plain-directory provider: claims every folder with 30 and lists its
// files by name, each with its "Path".
class DirectoryProvider : public vyrtest::FakeProvider {
  public:
    DirectoryProvider() : FakeProvider("com.vornic.Stravo.FakeDirectoryProvider") {}
    // Marks this provider as the plain one: a folder it wins brings no companions, but it can
    // still be the answer of ProviderAndRoot.
    bool IsDefaultDirectoryAssetProvider() const override { return true; }
    int CanProvideFor(const Path_t& path, const any_value_t&, Vyr::DirectoryContents&,
                      const boost::function<bool()>&) const override {
        // 30 lies between the scores the tests give a card: it loses to the usual 100 and wins
        // against 20.
        return Kel::PathUtils::IsDirectory(U(path)) ? 30 : 0;
    }
    ContentMap GetContent(const Path_t& path, const any_value_t&, const std::set<std::string>&,
                          Vyr::ProviderRequest*) const override {
        ContentMap listing;
        const oxucore::filesupport::Dir folder(U(path));
        for (auto it = folder.BeginFiles(true, false), end = folder.EndFiles(); it != end; ++it) {
            const std::string name = oxucore::string::UTF16to8(it->GetName());
            // Items are keyed by bare file name, which is why the key found in a plain folder is
            // "clip.mov" and not a path.
            listing[name]["Path"] = oxucore::string::UTF16to8(it->FullPath());
        }
        return listing;
    }
};

class FakeTrim : public LB::IMediaTrim {
  public:
    FileList files;
    // Mutable because GetFileList is const; it keeps the context so that a test can see what was
    // passed in.
    mutable LB::MediaTrimContext seen;
    void GetFileList(const LB::MediaTrimContext& context, FileList& out) const override {
        seen = context;
        // Appends, as the list already holds the candidates of earlier sources.
        out.insert(out.end(), files.begin(), files.end());
    }
};

class FakeMediaObject : public vyrtest::Counted<LB::IMedia> {
  public:
    FakeTrim trim;
    bool offersTrim = true;
    // The pointer leads into this object, so it is valid only while the object lives. With
    // offersTrim false the files in trim can't be reached.
    const LB::IMediaTrim* GetMediaTrim() const override { return offersTrim ? &trim : nullptr; }
};

class FakeMedia : public vyrtest::Counted<HK::IMedia> {
  public:
    explicit FakeMedia(std::string file) : path(U(file)) {}
    UTF16String path;
    // Null unless a test sets it, so most media here have no object to ask for trim files.
    InterfaceRef<LB::IMedia> object;
    UTF16String GetFilePath() const override { return path; }
    InterfaceRef<LB::IMedia> GetMediaObject() const override { return object; }
    // A fixed clip ID, by which a test can tell that this very context reached the trim interface.
    LB::MediaTrimContext GetMediaTrimContext() const override { return {u"clip-7"}; }
};

class FakeBin : public vyrtest::Counted<HK::IProjectItemContainer> {
  public:
    std::vector<InterfaceRef<HK::IProjectItem>> items;
    std::vector<InterfaceRef<HK::IProjectItem>> GetItems() const override { return items; }
};

// One type serves for bins and clips: with bin set it is a folder, with media set a clip, and with
// neither it is an item that adds nothing.
class FakeItem : public vyrtest::Counted<HK::IProjectItem> {
  public:
    InterfaceRef<HK::IProjectItemContainer> bin;
    InterfaceRef<HK::IMedia> media;
    InterfaceRef<HK::IProjectItemContainer> GetContainer() const override { return bin; }
    InterfaceRef<HK::IMedia> GetMedia() const override { return media; }
};

class FakeProject : public vyrtest::Counted<HK::IProject> {
  public:
    InterfaceRef<HK::IProjectItem> root;
    InterfaceRef<HK::IProjectItem> GetRootProjectItem() const override { return root; }
};

// The registry holds only the providers a test registers (it is never
// started, so no standard provider joins them); TearDown empties it.
class FileListForCopyTest : public vyrtest::RegistryTest {
  protected:
    template <class P>
    P* Register(std::unique_ptr<P> provider) {
        // Ownership goes to the wrapper, and release() empties the unique_ptr, so the plain
        // pointer is taken first. It lets a test fill the provider after registering it and is
        // valid only as long as the registry keeps the wrapper.
        P* raw = provider.get();
        Vyr::ProviderHost::RegisterProvider(
            std::make_unique<Vyr::ProviderWrapper>(provider.release()));
        return raw;
    }

    CardProvider* RegisterCard(const std::string& folder, int score = 100) {
        return Register(std::make_unique<CardProvider>(folder, score));
    }

    void SetAssociatedFiles(FileList files) {
        // The list is captured by copy because the source is called after this method has
        // returned. The path is ignored, so every media file gets the same associated files.
        LB::MetadataManager::SetAssociatedFilesSource([files](const UTF16String&, FileList& out) {
            out.insert(out.end(), files.begin(), files.end());
        });
    }

    InterfaceRef<FakeMedia> Media(const std::string& path) {
        return vyrtest::Make<FakeMedia>(path);
    }

    // The old values are markers: a test can tell an out argument that was left alone from one
    // that was set to an empty text.
    struct Found {
        const Vyr::ProviderWrapper* provider = nullptr;
        UTF16String root = u"old root";
        UTF16String key = u"old key";
        UTF16String Identification() const {
            return provider ? provider->GetIdentification() : UTF16String();
        }
    };
    Found ProviderAndRoot(const std::string& path) {
        Found found;
        FileListForCopy::GetProviderAndRootFromPath(U(path), &found.provider, found.root,
                                                    found.key);
        return found;
    }

    // The media object carries the same path as the one asked for, and the list starts empty, so
    // the result holds only what this call added.
    FileList FromPath(const std::string& path) {
        FileList files;
        FileListForCopy::GetFileListFromPath(U(path), Media(path), files);
        return files;
    }

    vyrtest::TempDir dir_;
};

TEST_F(FileListForCopyTest, LoneFileGivesItselfInItsStandardForm) {
    const std::string clip = dir_.WriteFile("media/clip.mov");
    EXPECT_EQ(FromPath(dir_ / "media//./clip.mov"), UList({clip}));
    // The folder x is never made, so the path must be shortened as text; the file system could not
    // resolve "x/..".
    EXPECT_EQ(FromPath(dir_ / "media/x/../clip.mov"), UList({clip}));
}

TEST_F(FileListForCopyTest, NullMediaOrMissingFileAddsNothing) {
    const std::string clip = dir_.WriteFile("clip.mov");
    // "/kept" does not exist on disk, yet it must stay: the checks apply to new candidates and not
    // to what the caller already had.
    FileList files = UList({"/kept"});
    FileListForCopy::GetFileListFromPath(U(clip), nullptr, files);
    FileListForCopy::GetFileListForMedia(nullptr, files);
    FileListForCopy::GetFileListFromPath(U(dir_ / "missing.mov"), Media(dir_ / "missing.mov"),
                                         files);
    EXPECT_EQ(files, UList({"/kept"}));
}

TEST_F(FileListForCopyTest, AppendsToTheListItIsGiven) {
    const std::string clip = dir_.WriteFile("clip.mov");
    FileList files = UList({"/earlier"});
    FileListForCopy::GetFileListForMedia(Media(clip), files);
    EXPECT_EQ(files, UList({"/earlier", clip}));
}

// Each source gives exactly one file, so a source that is skipped or out of turn shows in the
// comparison. The clip lies in VIDEO while the provider claims only the card folder above it.
TEST_F(FileListForCopyTest, CandidatesComeInTheirOrderFromEverySource) {
    const std::string card = dir_.MakeDir("card");
    const std::string clip = dir_.WriteFile("card/VIDEO/A001.MXF");
    const std::string associated = dir_.WriteFile("card/A001.assoc");
    const std::string companion = dir_.WriteFile("card/AUDIO/A001_1.MXF");
    const std::string trimmed = dir_.WriteFile("card/A001.trim");
    const std::string sidecar = dir_.WriteFile("card/VIDEO/A001.MXF.xmp");
    SetAssociatedFiles(UList({associated}));
    CardProvider* provider = RegisterCard(card);
    provider->content["A001.MXF"]["ExtraPath"] = any_value_t(array_t{companion});
    auto media = Media(clip);
    auto object = vyrtest::Make<FakeMediaObject>();
    // Spelled with "/./" on purpose: the list must hold the standard form, the same text as
    // trimmed.
    object->trim.files = UList({dir_ / "card/./A001.trim"});
    media->object = object;

    FileList files;
    FileListForCopy::GetFileListForMedia(media, files);
    EXPECT_EQ(files, UList({clip, associated, companion, trimmed, sidecar}));
    EXPECT_EQ(object->trim.seen.clipID, u"clip-7");
}

TEST_F(FileListForCopyTest, MediaObjectWithoutTrimInterfaceAddsNothing) {
    const std::string clip = dir_.WriteFile("clip.mov");
    auto media = Media(clip);
    auto object = vyrtest::Make<FakeMediaObject>();
    object->offersTrim = false;
    // The file exists, so only the missing interface keeps it off the list.
    object->trim.files = UList({dir_.WriteFile("other.mov")});
    media->object = object;
    FileList files;
    FileListForCopy::GetFileListForMedia(media, files);
    EXPECT_EQ(files, UList({clip}));
}

// The sidecar's name is the whole file name plus ".xmp": "a.mxf" goes with "a.mxf.xmp", while
// "e.xmp" beside "e.mxf" is not taken. A sidecar of a file that is not MXF stays behind.
TEST_F(FileListForCopyTest, MXFInAnyCaseBringsItsXMPSidecar) {
    struct Case {
        const char* clip;
        const char* sidecar;
        bool follows;
    };
    const Case cases[] = {
        {"a.mxf", "a.mxf.xmp", true},  {"b.MXF", "b.MXF.xmp", true}, {"c.Mxf", "c.Mxf.xmp", true},
        {"d.mov", "d.mov.xmp", false}, {"e.mxf", "e.xmp", false},
    };
    for (const Case& c : cases) {
        // Names the clip in a failure message, as all cases share one expectation.
        SCOPED_TRACE(c.clip);
        const std::string clip = dir_.WriteFile(c.clip);
        const std::string sidecar = dir_.WriteFile(c.sidecar);
        EXPECT_EQ(FromPath(clip), c.follows ? UList({clip, sidecar}) : UList({clip}));
    }
}

TEST_F(FileListForCopyTest, SidecarWithUpperCaseExtensionIsListedAsNamedOnDisk) {
    const std::string clip = dir_.WriteFile("clip.mxf");
    const std::string sidecar = dir_.WriteFile("clip.mxf.XMP");
    // The name that is built from the clip ends in ".xmp", but the listed one must be the name the
    // folder really holds.
    EXPECT_EQ(FromPath(clip), UList({clip, sidecar}));
}

TEST_F(FileListForCopyTest, OnlyExistingRegularFilesStay) {
    const std::string clip = dir_.WriteFile("clip.mov");
    // A named pipe exists but is no regular file, and opening one to read blocks until a writer
    // comes, so it must not reach a copy.
    const std::string fifo = dir_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each entry fails on a ground of its own: a folder, an absent file, a pipe, a relative path,
    // an empty text and a file name with a slash at its end.
    SetAssociatedFiles(UList({dir_.MakeDir("folder"), dir_ / "missing.wav", fifo, "relative.wav",
                              "", dir_ / "clip.mov/"}));
    EXPECT_EQ(FromPath(clip), UList({clip}));
}

TEST_F(FileListForCopyTest, SameFileNamedTwiceIsListedOnce) {
    const std::string clip = dir_.WriteFile("card/clip.mov");
    const std::string audio = dir_.WriteFile("card/audio.wav");
    // A hard link has another name but is the same file, so comparing paths as text would list the
    // audio twice.
    ASSERT_EQ(link(audio.c_str(), (dir_ / "card/hard.wav").c_str()), 0);
    // "AUDIO.WAV" drops out either way: it is the same file where the file system ignores case,
    // and a missing one where it does not. The clip is named again too and must stay first.
    SetAssociatedFiles(UList({audio, dir_ / "card/../card/audio.wav", dir_ / "card/AUDIO.WAV",
                              dir_ / "card/hard.wav", clip}));
    EXPECT_EQ(FromPath(clip), UList({clip, audio}));
}

// These are two files only where the file system tells case apart. Their names differ in case
// alone, so folding case to find duplicates would lose one.
TEST_F(FileListForCopyTest, DedupByTextLosesCaseDistinctFiles_KeepsBoth) {
    const std::string lower = dir_.WriteFile("card/a.wav", "lower");
    const std::string upper = dir_.WriteFile("card/A.wav", "upper");
    const std::string clip = dir_.WriteFile("card/clip.mov");
    SetAssociatedFiles(UList({lower, upper}));
    EXPECT_EQ(FromPath(clip), UList({clip, lower, upper}));
}

TEST_F(FileListForCopyTest, CompanionsOfAnItemKeyedByFileName) {
    const std::string clip = dir_.WriteFile("card/STREAM/00001.MTS");
    const std::string info = dir_.WriteFile("card/CLIPINF/00001.CPI");
    const std::string other = dir_.WriteFile("card/CLIPINF/00002.CPI");
    CardProvider* provider = RegisterCard(dir_ / "card");
    // The key differs from the file name in case and must still match. The empty text and the
    // number 7 in the array are passed over without losing the path before them.
    provider->content["00001.mts"]["ExtraPath"] = any_value_t(array_t{info, std::string(), 7});
    // Belongs to another clip of the same card, so its file must not come along.
    provider->content["00002.MTS"]["ExtraPath"] = any_value_t(array_t{other});
    EXPECT_EQ(FromPath(clip), UList({clip, info}));
    const auto calls = provider->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().operation, "GetContent");
    // The listing is asked for just the fields that matching an item and taking its companions
    // need.
    EXPECT_EQ(calls.back().fields, (std::set<std::string>{"Name", "Path", "ExtraPath"}));
    EXPECT_EQ(calls.back().request, nullptr);
}

TEST_F(FileListForCopyTest, CompanionGivenAsOneTextIsTaken) {
    const std::string clip = dir_.WriteFile("card/clip.mxf");
    const std::string xml = dir_.WriteFile("card/clip.xml");
    // The value is a plain text here and not an array holding one.
    RegisterCard(dir_ / "card")->content["clip.mxf"]["ExtraPath"] = xml;
    EXPECT_EQ(FromPath(clip), UList({clip, xml}));
}

TEST_F(FileListForCopyTest, CompanionsLostForItemsKeyedByTitleOrFullPath_FoundThroughPath) {
    const std::string card = dir_.MakeDir("card");
    const std::string clip = dir_.WriteFile("card/CLIPS/A001C001.MXF");
    const std::string xml = dir_.WriteFile("card/CLIPS/A001C001M01.XML");
    const std::string bySpan = dir_.WriteFile("card/CLIPS/A001C001_2.MXF");
    CardProvider* provider = RegisterCard(card + "/CLIPS");
    Vyr::Provider::Value_t& byTitle = provider->content["A001C001"];
    byTitle["Path"] = clip;
    byTitle["ExtraPath"] = any_value_t(array_t{xml});
    Vyr::Provider::Value_t& byFullPath = provider->content[clip + "-span"];
    byFullPath["Path"] = dir_ / "card/CLIPS/./A001C001.MXF";
    byFullPath["ExtraPath"] = any_value_t(array_t{bySpan});
    provider->content["other"]["Path"] = dir_ / "card/CLIPS/B.MXF";
    provider->content["other"]["ExtraPath"] = any_value_t(array_t{dir_.WriteFile("card/B.XML")});
    // In item-key order: the full-path key sorts first.
    EXPECT_EQ(FromPath(clip), UList({clip, bySpan, xml}));
}

TEST_F(FileListForCopyTest, CompanionClimbingOutOfTheCardFolderIsDropped) {
    const std::string card = dir_.MakeDir("card");
    const std::string clip = dir_.WriteFile("card/CONTENTS/VIDEO/0001AB.MXF");
    const std::string audio = dir_.WriteFile("card/CONTENTS/AUDIO/0001AB00.MXF");
    const std::string secret = dir_.WriteFile("secret.txt");
    // "card2" begins with the text "card", so a bare prefix comparison would take this file as
    // lying inside the card.
    const std::string sibling = dir_.WriteFile("card2/CONTENTS/VIDEO/0001AC.MXF");
    CardProvider* provider = RegisterCard(card);
    // The first path climbs from VIDEO over CONTENTS and card to the folder above, where
    // secret.txt lies. The second climbs one step only and comes down in AUDIO, so it stays; ".."
    // by itself is no reason to drop a path.
    provider->content["0001AB.MXF"]["ExtraPath"] = any_value_t(array_t{
        card + "/CONTENTS/VIDEO/../../../secret.txt",
        card + "/CONTENTS/VIDEO/../AUDIO/0001AB00.MXF",
        card + "/CONTENTS/VIDEO/../../../card2/CONTENTS/VIDEO/0001AC.MXF",
        sibling,
    });
    // The other card's file is outside this card's folder, whichever way it is named.
    const FileList files = FromPath(clip);
    EXPECT_EQ(files, UList({clip, audio}));
    EXPECT_EQ(std::count(files.begin(), files.end(), U(secret)), 0);
}

TEST_F(FileListForCopyTest, CompanionLinkLeadingOutOfTheCardCopiesNothingFromOutside) {
    const std::string card = dir_.MakeDir("card");
    const std::string clip = dir_.WriteFile("card/VIDEO/A001.MXF");
    const std::string secret = dir_.WriteFile("elsewhere/secret.txt");
    const std::string kept = dir_.WriteFile("card/AUDIO/A001_1.MXF");
    dir_.WriteFile("card/AUDIO/A001_2.MXF");
    // As text this path lies inside the card; only following the link shows that it leads out.
    ASSERT_EQ(symlink(secret.c_str(), (card + "/VIDEO/A001.XML").c_str()), 0);
    // Here the link is a folder in the middle of the path, and the last part, secret.txt, is an
    // ordinary file. Looking at the last part alone would not notice it.
    ASSERT_EQ(symlink((dir_ / "elsewhere").c_str(), (card + "/PROXY").c_str()), 0);
    // A device that never reaches its end, so copying it would not finish.
    ASSERT_EQ(symlink("/dev/zero", (card + "/VIDEO/A001.BIM").c_str()), 0);
    // The target is relative to VIDEO and so leads to card/AUDIO/A001_2.MXF. The list keeps the
    // link's own path and not the target's.
    ASSERT_EQ(symlink("../AUDIO/A001_2.MXF", (card + "/VIDEO/A001_2.MXF").c_str()), 0);
    ASSERT_EQ(mkfifo((card + "/VIDEO/A001.SMI").c_str(), 0600), 0);
    RegisterCard(card)->content["A001.MXF"]["ExtraPath"] = any_value_t(
        array_t{card + "/VIDEO/A001.XML", card + "/PROXY/secret.txt", card + "/VIDEO/A001.BIM",
                card + "/VIDEO/A001.SMI", kept, card + "/VIDEO/A001_2.MXF"});
    // A link that stays inside the card is followed to a file of the card.
    EXPECT_EQ(FromPath(clip), UList({clip, kept, card + "/VIDEO/A001_2.MXF"}));
}

// No provider takes part here, so the bound is the clip's own folder: the link has the right
// sidecar name but leads above media. The pipe has the right name too and is no regular file.
TEST_F(FileListForCopyTest, SidecarLinkLeadingOutOfTheClipsFolderIsNotCopied) {
    const std::string clip = dir_.WriteFile("media/clip.mxf");
    const std::string secret = dir_.WriteFile("secret.txt");
    ASSERT_EQ(symlink(secret.c_str(), (dir_ / "media/clip.mxf.xmp").c_str()), 0);
    const std::string fifoClip = dir_.WriteFile("media/other.mxf");
    ASSERT_EQ(mkfifo((dir_ / "media/other.mxf.xmp").c_str(), 0600), 0);
    EXPECT_EQ(FromPath(clip), UList({clip}));
    EXPECT_EQ(FromPath(fifoClip), UList({fifoClip}));
}

// For deep.mxf the folder is 4 and the ancestors are 3, 2, 1 and card, so the card is the last one
// asked. For deeper.mxf the folder is 5 and the four ancestors end at 1, one short of the card.
TEST_F(FileListForCopyTest, OnlyTheFilesFolderAndFourAncestorsAreAsked) {
    const std::string card = dir_.MakeDir("card");
    const std::string companion = dir_.WriteFile("card/companion.xml");
    const std::string deep = dir_.WriteFile("card/1/2/3/4/deep.mxf");
    const std::string deeper = dir_.WriteFile("card/1/2/3/4/5/deeper.mxf");
    CardProvider* provider = RegisterCard(card);
    provider->content["deep.mxf"]["ExtraPath"] = any_value_t(array_t{companion});
    provider->content["deeper.mxf"]["ExtraPath"] = any_value_t(array_t{companion});
    EXPECT_EQ(FromPath(deep), UList({deep, companion}));
    EXPECT_EQ(FromPath(deeper), UList({deeper}));
}

// The plain provider claims the folder with 30 against the card's 20. The folder is then skipped
// as a whole; the card that came second is not asked in its place.
TEST_F(FileListForCopyTest, FolderWhoseBestClaimantIsThePlainDirectoryProviderIsPassedOver) {
    const std::string clip = dir_.WriteFile("card/clip.mxf");
    const std::string companion = dir_.WriteFile("card/clip.xml");
    Register(std::make_unique<DirectoryProvider>());
    RegisterCard(dir_ / "card", 20)->content["clip.mxf"]["ExtraPath"] =
        any_value_t(array_t{companion});
    EXPECT_EQ(FromPath(clip), UList({clip}));
}

TEST_F(FileListForCopyTest, ThrowingProviderCostsOnlyItsCompanions) {
    const std::string clip = dir_.WriteFile("card/clip.mov");
    const std::string associated = dir_.WriteFile("card/clip.assoc");
    SetAssociatedFiles(UList({associated}));
    // The claim still succeeds and only the listing throws, so the failure comes after the
    // provider has been chosen.
    RegisterCard(dir_ / "card")->onGetContent = [](Vyr::ProviderRequest*) {
        throw std::runtime_error("card unreadable");
    };
    oxucore::debug::TraceCapture trace;
    EXPECT_EQ(FromPath(clip), UList({clip, associated}));
    EXPECT_TRUE(trace.Contains("Exception", "card unreadable"));

    // Cleared so that the last check can only be met by the second call's own trace.
    trace.Clear();
    const Found found = ProviderAndRoot(clip);
    // The root was known before the listing failed and is handed out, while the key could only
    // have come from the listing and keeps its old value.
    EXPECT_EQ(found.root, U(dir_ / "card"));
    EXPECT_EQ(found.key, u"old key");
    EXPECT_TRUE(trace.Contains("Exception", "card unreadable"));
}

TEST_F(FileListForCopyTest, ProviderAndRootOfAFileOnACard) {
    const std::string card = dir_.MakeDir("card");
    const std::string clip = dir_.WriteFile("card/CLIPS/A001.MXF");
    // Claims CLIPS with 30, where the card provider claims nothing. The card one folder up must
    // win all the same, so the search does not stop at the first claim.
    Register(std::make_unique<DirectoryProvider>());
    CardProvider* provider = RegisterCard(card);
    provider->content["first"]["Path"] = dir_ / "card/CLIPS/B.MXF";
    // Both this item and "third" name the clip, and the first in key order is the answer. The
    // doubled slash must not hide the match.
    provider->content["second"]["Path"] = dir_ / "card//CLIPS/A001.MXF";
    provider->content["third"]["Path"] = clip;

    const Found found = ProviderAndRoot(clip);
    EXPECT_EQ(found.Identification(), u"com.vornic.Stravo.FakeCardProvider");
    EXPECT_EQ(found.root, U(card));
    EXPECT_EQ(found.key, u"second");
    // Only the path is needed to find the key, so no companions are asked for, unlike in the file
    // list.
    EXPECT_EQ(provider->Calls().back().fields, std::set<std::string>{"Path"});
}

// No card claims the folder or one above it, so the plain provider is the answer after all, with
// the file's own folder as root.
TEST_F(FileListForCopyTest, ProviderAndRootOfAFileInAPlainFolder) {
    const std::string folder = dir_.MakeDir("media");
    const std::string clip = dir_.WriteFile("media/clip.mov");
    dir_.WriteFile("media/other.mov");
    Register(std::make_unique<DirectoryProvider>());

    const Found found = ProviderAndRoot(clip);
    EXPECT_EQ(found.Identification(), u"com.vornic.Stravo.FakeDirectoryProvider");
    EXPECT_EQ(found.root, U(folder));
    EXPECT_EQ(found.key, u"clip.mov");
}

TEST_F(FileListForCopyTest, ProviderAndRootLeaveTheOutArgumentsWhenNothingIsFound) {
    const std::string clip = dir_.WriteFile("media/clip.mov");
    Found found = ProviderAndRoot(clip);
    EXPECT_EQ(found.provider, nullptr);
    EXPECT_EQ(found.root, u"old root");
    EXPECT_EQ(found.key, u"old key");

    // Now a provider claims the folder but lists no item for the clip: provider and root are set,
    // and the key alone stays as it was.
    RegisterCard(dir_ / "media")->content["unrelated"]["Path"] = dir_ / "media/x.mov";
    found = ProviderAndRoot(clip);
    EXPECT_NE(found.provider, nullptr);
    EXPECT_EQ(found.root, U(dir_ / "media"));
    EXPECT_EQ(found.key, u"old key");
}

InterfaceRef<HK::IProjectItem> MediaItem(const InterfaceRef<HK::IMedia>& media) {
    auto item = vyrtest::Make<FakeItem>();
    item->media = media;
    return item;
}

InterfaceRef<HK::IProjectItem> BinItem(std::vector<InterfaceRef<HK::IProjectItem>> items) {
    auto bin = vyrtest::Make<FakeBin>();
    bin->items = std::move(items);
    auto item = vyrtest::Make<FakeItem>();
    item->bin = bin;
    // Only bin is set, so the item has no media of its own.
    return item;
}

// Bins are entered where they stand, so b comes between a and c. An empty bin, an item without
// media and a null item are passed over. The second a stays: duplicates are dropped within the
// files of one media item, not across the project.
TEST_F(FileListForCopyTest, ProjectWalkVisitsEveryBinInOrder) {
    const std::string a = dir_.WriteFile("a.mov");
    const std::string b = dir_.WriteFile("b.mov");
    const std::string c = dir_.WriteFile("c.mov");
    auto project = vyrtest::Make<FakeProject>();
    project->root = BinItem({
        MediaItem(Media(a)),
        BinItem({MediaItem(Media(b)), BinItem({}), MediaItem(nullptr), nullptr}),
        MediaItem(Media(c)),
        MediaItem(Media(a)),
    });
    FileList files;
    FileListForCopy::GetFileListForMediaInProject(project, files);
    EXPECT_EQ(files, UList({a, b, c, a}));
}

TEST_F(FileListForCopyTest, ProjectWithoutRootOrBinsAddsNothing) {
    FileList files;
    FileListForCopy::GetFileListForMediaInProject(nullptr, files);
    auto project = vyrtest::Make<FakeProject>();
    FileListForCopy::GetFileListForMediaInProject(project, files);
    // The root has media but no bin. Its file exists, yet it is not listed, because the walk
    // starts from what the root's bin holds.
    project->root = MediaItem(Media(dir_.WriteFile("root.mov")));
    FileListForCopy::GetFileListForMediaInProject(project, files);
    EXPECT_TRUE(files.empty());
}

TEST_F(FileListForCopyTest, BinThatHoldsItselfEndsTheWalk) {
    const std::string a = dir_.WriteFile("a.mov");
    auto bin = vyrtest::Make<FakeBin>();
    auto binItem = vyrtest::Make<FakeItem>();
    binItem->bin = bin;
    bin->items = {MediaItem(Media(a)), binItem};
    auto project = vyrtest::Make<FakeProject>();
    // The root's bin lists the root again, so a walk without a bound would never return. The
    // checks leave open how often a is listed and ask only that it comes first.
    project->root = binItem;
    FileList files;
    FileListForCopy::GetFileListForMediaInProject(project, files);
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(files.front(), U(a));
    bin->items.clear();  // breaks the reference cycle
}

}  // namespace
