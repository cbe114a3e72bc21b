// Reply delivery: listing replies turned into ContentObject arrays (which
// rows are kept, what each object says), the sample-media entry of the
// favourites, failures as empty arrays, and replies that are not the
// object's own.

#include <gtest/gtest.h>

#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "platform/kel/directory_registry.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/ui_queue.h"
#include "scripting/content_provider.h"
#include "tests/support/scripting_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxuscripting::NativePromiseRef;
using oxuscripting::ScriptObjectRef;

// Rows from a provider carry narrow strings, while the message rows built by hand in the last test
// use UTF-16 through Str.
any_value_t S(const std::string& text) {
    return any_value_t(text);
}

class ScriptRepliesTest : public vyrtest::ScriptingTest {
  protected:
    // One row as a provider lists it; empty texts leave the field out.
    static Vyr::ProviderValue Row(const std::string& name, const std::string& path,
                                  const std::string& directory = "", const std::string& date = "",
                                  const std::string& bundle = "") {
        // Name and Path are set even when empty. Rows that lack one of them or hold another type
        // are written out by hand in MixedRows.
        Vyr::ProviderValue row{{"Name", S(name)}, {"Path", S(path)}};
        if (!directory.empty()) row["Directory"] = S(directory);
        if (!date.empty()) row["CreationDate"] = S(date);
        if (!bundle.empty()) row["Bundle"] = S(bundle);
        return row;
    }

    // A listing of `path` through `identification`, delivered.
    NativePromiseRef List(const std::u16string& identification, const std::u16string& path) {
        // Needs a started library and `provider` already set. Naming the provider by id keeps
        // scores out of the choice, and running the requests here means that the promise comes
        // back ready to be read.
        const NativePromiseRef promise = CallForPromise(provider, "getProviderDirectoryContents",
                                                        {Str(identification), Str(path)});
        RunRequests();
        return promise;
    }

    // Rows of every kind the delivery keeps or drops, in key order.
    Vyr::ProviderContentMap MixedRows() const {
        // A real folder whose name looks like a media file, listed below with a trailing slash and
        // without a Directory field.
        const std::string folder = tree.MakeDir("folder.mov");
        // Rows 1, 2, 5 and 8 are kept. Row 3 has an extension that is not importable, row 4 has
        // none, row 6 lacks a path and row 7 has a number for its name.
        return {
            {"1", Row("Sub", tree.MakeDir("sub"), "yes", "2024-05-01 10:00", "")},
            {"2", Row("clip.MoV", tree / "clip.MoV", "", "2023-01-02", "b")},
            {"3", Row("notes.txt", tree / "notes.txt")},
            {"4", Row("noext", tree / "noext")},
            {"5", Row("folder.mov", folder + "/")},
            {"6", {{"Name", S("nameless")}}},
            {"7", {{"Name", any_value_t(3.0)}, {"Path", S(tree / "x.mov")}}},
            {"8", Row("a.wav", tree / "a.wav")},
        };
    }

    // MixedRows listed by the first of two registered providers, or by the
    // second one.
    std::vector<ScriptObjectRef> ListMixedRows(bool byFirstProvider) {
        // Both have a score of 0 and differ in their order of registration, which is what decides
        // who counts as the first provider.
        auto first = AddProvider("com.vornic.Stravo.First", 0);
        auto second = AddProvider("com.vornic.Stravo.Second", 0);
        (byFirstProvider ? first : second).provider->content = MixedRows();
        // Registration has to come before this, so that the first of the two is also ahead of the
        // standard providers.
        Start();
        provider = MakeContentProvider();
        return Objects(List(
            byFirstProvider ? u"com.vornic.Stravo.First" : u"com.vornic.Stravo.Second", u"/m"));
    }

    // The media files named in the rows are not created. Just the folders made with MakeDir exist
    // on disk.
    vyrtest::TempDir tree;
    ScriptObjectRef provider;
};

TEST_F(ScriptRepliesTest, FirstProvidersRowsKeepFoldersAndImportableFilesWithTheirFlags) {
    const auto objects = ListMixedRows(true);
    // Four of the eight rows remain. The loop below indexes the table by object, so a longer
    // result must end the test here.
    ASSERT_EQ(objects.size(), 4u);
    // The extension keeps the case of the path, "MoV". The text "b" in Bundle gives true. The path
    // "folder.mov/" has no extension, and isDirectory is false for it although the folder exists,
    // since its row has no Directory field.
    const struct {
        const char* name;
        std::string path;
        const char* extension;
        bool directory, bundle;
        const char* date;
    } expected[] = {
        {"Sub", tree / "sub", "", true, false, "2024-05-01 10:00"},
        {"clip.MoV", tree / "clip.MoV", "MoV", false, true, "2023-01-02"},
        {"folder.mov", tree / "folder.mov/", "", false, false, ""},
        {"a.wav", tree / "a.wav", "wav", false, false, ""},
    };
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->GetScriptClassName(), "ContentObject");
        EXPECT_EQ(Text(objects[i], "displayName"), expected[i].name);
        EXPECT_EQ(Text(objects[i], "sourcePath"), expected[i].path) << i;
        EXPECT_EQ(Text(objects[i], "fileExtension"), expected[i].extension) << i;
        EXPECT_EQ(Flag(objects[i], "isDirectory"), expected[i].directory) << i;
        EXPECT_EQ(Flag(objects[i], "isBundle"), expected[i].bundle) << i;
        EXPECT_EQ(Text(objects[i], "creationDate"), expected[i].date) << i;
        // The object refers to its context weakly, so the handle is locked to compare it with the
        // context of the fixture.
        EXPECT_EQ(objects[i]->GetContextHdl().lock(), context);
    }
}

TEST_F(ScriptRepliesTest, OtherProvidersRowsKeepNoDirectoryDateOrBundle) {
    // The rows are the same as in the test before and again four remain. What changes is who lists
    // them, so the directory, date and bundle values are lost because of the provider's place and
    // not because of the data.
    const auto objects = ListMixedRows(false);
    ASSERT_EQ(objects.size(), 4u);
    for (const ScriptObjectRef& object : objects) {
        EXPECT_FALSE(Flag(object, "isDirectory"));
        EXPECT_FALSE(Flag(object, "isBundle"));
        EXPECT_EQ(Text(object, "creationDate"), "");
    }
}

TEST_F(ScriptRepliesTest, SourcePathIsNormalisedAndEverythingFilteredGivesAnEmptyArray) {
    auto first = AddProvider("com.vornic.Stravo.First", 0);
    // "//" collapses and "x/.." cancels out, so "/m//x/../a.mov" is reported as "/m/a.mov".
    first.provider->content = {{"a", Row("a.mov", "/m//x/../a.mov")}};
    auto filtered = AddProvider("com.vornic.Stravo.Filtered", 0);
    // One row has an extension that is not importable and the other has none, so nothing survives
    // although the listing itself succeeds.
    filtered.provider->content = {{"a", Row("a.txt", "/m/a.txt")}, {"b", Row("b", "/m/b")}};
    Start();
    provider = MakeContentProvider();
    const auto objects = Objects(List(u"com.vornic.Stravo.First", u"/m"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(Text(objects[0], "sourcePath"), "/m/a.mov");
    const NativePromiseRef none = List(u"com.vornic.Stravo.Filtered", u"/m");
    EXPECT_TRUE(Objects(none).empty());
    EXPECT_EQ(none->ResolveCount(), 1u);
}

TEST_F(ScriptRepliesTest, AbortedOrFailedListingResolvesWithAnEmptyArray) {
    auto aborted = AddProvider("com.vornic.Stravo.Aborted", 0);
    // The row would be kept in a normal listing, so an empty result shows that aborting discards
    // the rows.
    aborted.provider->content = {{"a", Row("a.mov", "/m/a.mov")}};
    aborted.provider->onGetContent = [](Vyr::ProviderRequest* request) { request->Abort(); };
    auto failing = AddProvider("com.vornic.Stravo.Failing", 0);
    // The exception is thrown while the requests run. List must still return normally, with the
    // promise settled.
    failing.provider->onGetContent = [](Vyr::ProviderRequest*) {
        throw std::runtime_error("listing failed");
    };
    Start();
    provider = MakeContentProvider();
    EXPECT_TRUE(Objects(List(u"com.vornic.Stravo.Aborted", u"/m")).empty());
    EXPECT_TRUE(Objects(List(u"com.vornic.Stravo.Failing", u"/m")).empty());
}

TEST_F(ScriptRepliesTest, FavoritesStartWithSampleMediaThenTheFoldersInKeyOrder) {
    const std::string samples = tree.MakeDir("samples");
    // Registered with a trailing slash, which the reported sourcePath must not have.
    Kel::DirectoryRegistry::RegisterDirectory("tutorialfootage",
                                              oxucore::string::UTF8to16(samples + "/"));
    Start();
    provider = MakeContentProvider();
    // The folder "b" is created and added before "a", so finding "a" first in the result shows the
    // order of the keys and not that of adding.
    const std::string b = tree.MakeDir("b"), a = tree.MakeDir("a");
    Call(provider, "addFavorites",
         {Strings({oxucore::string::UTF8to16(b), oxucore::string::UTF8to16(a)})});
    const NativePromiseRef promise = CallForPromise(provider, "favorites");
    RunRequests();
    const auto objects = Objects(promise);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(Text(objects[0], "displayName"), "Sample Media");
    EXPECT_EQ(Text(objects[0], "sourcePath"), samples);
    // The sample entry is made during delivery and marked as a directory there, unlike the user's
    // folders after it, which come from a provider that is not the first.
    EXPECT_TRUE(Flag(objects[0], "isDirectory"));
    EXPECT_EQ(Text(objects[0], "fileExtension"), "");
    EXPECT_EQ(Text(objects[1], "sourcePath"), a);
    EXPECT_EQ(Text(objects[2], "sourcePath"), b);
    for (size_t i : {1u, 2u})
        EXPECT_FALSE(Flag(objects[i], "isDirectory")) << "not the first provider's rows";
    context->TakeQueuedEvents();
}

// Regression: a favourite added with a trailing separator answered true but
// was never listed.
TEST_F(ScriptRepliesTest, RegressionAFavoriteAddedWithATrailingSeparatorIsListed) {
    Start();
    provider = MakeContentProvider();
    const std::string folder = tree.MakeDir("f1");
    // The slash is appended to the path that MakeDir returns, and the comparisons below expect
    // that path without it.
    EXPECT_EQ(Call(provider, "addFavorites", {Strings({oxucore::string::UTF8to16(folder + "/")})}),
              any_value_t(true));
    const NativePromiseRef promise = CallForPromise(provider, "favorites");
    RunRequests();
    const auto objects = Objects(promise);
    // The second object is read next, so a favourite that is missing from the listing has to stop
    // the test here.
    ASSERT_EQ(objects.size(), 2u) << "Sample Media, then the favourite";
    EXPECT_EQ(Text(objects[1], "sourcePath"), folder);
    EXPECT_EQ(Text(objects[1], "displayName"), "f1");
    context->TakeQueuedEvents();
}

TEST_F(ScriptRepliesTest, EmptyFavoritesGiveSampleMediaAlone) {
    Start();
    provider = MakeContentProvider();
    // No favourite has been added, so the reply succeeds without rows and the sample entry still
    // goes in.
    const NativePromiseRef promise = CallForPromise(provider, "favorites");
    RunRequests();
    EXPECT_EQ(DisplayNames(promise), std::vector<std::string>{"Sample Media"});
}

TEST_F(ScriptRepliesTest, AbortedFavoritesGiveNoSampleMedia) {
    auto claimant = AddProvider("com.vornic.Stravo.Favorites", 0);
    // Claims the root "favorites:", so the request from favorites() goes to this provider and its
    // abort takes effect.
    claimant.provider->scores["favorites:"] = 100;
    claimant.provider->content = {{"a", Row("a", "/m/a")}};
    claimant.provider->onGetContent = [](Vyr::ProviderRequest* request) { request->Abort(); };
    Start();
    provider = MakeContentProvider();
    const NativePromiseRef promise = CallForPromise(provider, "favorites");
    RunRequests();
    // Neither the row nor the sample entry appears. An aborted reply differs from a successful one
    // without rows, which still gives "Sample Media".
    EXPECT_TRUE(Objects(promise).empty());
}

TEST_F(ScriptRepliesTest, VolumeRootsResolveThroughTheStandardProviders) {
    Start();
    provider = MakeContentProvider();
    const NativePromiseRef volumes = CallForPromise(provider, "volumes");
    const NativePromiseRef network = CallForPromise(provider, "networkVolumes");
    RunRequests();
    // The number of volumes depends on the machine, so it is not checked and the inner loop may
    // run zero times. Objects still reads both promises.
    for (const NativePromiseRef& promise : {volumes, network})
        for (const ScriptObjectRef& object : Objects(promise)) {
            EXPECT_FALSE(Text(object, "sourcePath").empty());
            EXPECT_FALSE(Flag(object, "isDirectory")) << "not the first provider's rows";
        }
}

TEST_F(ScriptRepliesTest, RepliesThatAreNotTheObjectsOwnAreIgnored) {
    AddProvider("com.vornic.Stravo.First", 0);
    Start();
    provider = MakeContentProvider();
    // A first listing is needed, because the object has no station to post to before it. Its own
    // request is finished by the time the foreign replies go out.
    List(u"com.vornic.Stravo.First", u"/m");
    const auto station = dynamic_cast<Vyr::Scripting::ContentProvider&>(*provider).GetStationName();
    // The row names an importable file, so the filtering of rows cannot be the reason why it
    // yields nothing.
    const Vyr::ContentMap rows = {{u"a", {{u"Name", Str(u"a.mov")}, {u"Path", Str(u"/m/a.mov")}}}};
    // Four replies follow: a listing reply with a plain content request, one with a null request,
    // a reply for the favourites root with data that the object did not create, and one with null
    // data.
    oxucore::messaging::PostMessageToUIThread(
        station,
        Vyr::GetContentMessage(rows, u"/m", {u"Name"}, nullptr,
                               Vyr::ProviderContentRequest::Create(), 0),
        false);
    oxucore::messaging::PostMessageToUIThread(
        station, Vyr::GetContentMessage(rows, u"/m", {u"Name"}, nullptr, nullptr, 0), false);
    oxucore::messaging::PostMessageToUIThread(
        station,
        Vyr::GetDefaultContentMessage(rows, {u"Name"}, nullptr,
                                      boost::make_shared<Vyr::DefaultContentRequestData>(
                                          u"favorites:", any_value_t(), u"", false),
                                      0),
        false);
    oxucore::messaging::PostMessageToUIThread(
        station, Vyr::GetDefaultContentMessage(rows, {u"Name"}, nullptr, nullptr, 0), false);
    // All four messages were delivered to the registered station, so it is the object that passes
    // over them and not the queue that loses them.
    EXPECT_EQ(oxucore::messaging::DeliverAll(), 4u);
    // The context has no event waiting, so none of the foreign replies set anything going in the
    // script.
    EXPECT_EQ(context->QueuedEventCount(), 0u);
}

}  // namespace
