/*
 * Checks that ProviderWrapper turns a provider's UTF-8 byte strings into UTF-16 and back without
 * losing a byte, and that everything else passes through it as it came. The static conversions are
 * tested alone first. After that a fake provider records calls, so a test can compare both what
 * reached the provider and what came back. A wrapper owns the provider given to its constructor,
 * so the tests keep a raw pointer for setting answers and never delete it. The destroyed flags and
 * the count of live pixel handles show the moment at which ownership ends.
 */
#include "framework/provider_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/directory_contents.h"
#include "framework/project_item_provider_interface.h"
#include "platform/framewick/kpix.h"
#include "tests/support/fake_provider.h"
#include "tests/support/recording_directory_change_monitor.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::ProviderWrapper;
using vyrtest::FakeMenuProvider;
using vyrtest::FakeProvider;

using ByteSize = Vyr::Provider::ByteSize_t;

// Bytes that are not valid UTF-8, as Linux file names may hold them.
const std::string kLatin1Name = "caf\xe9.mov";
// 0xFF occurs nowhere in UTF-8, while the 0xE9 above opens a three-byte sequence that the dot
// breaks off, so the two names fail to decode in different ways.
const std::string kLoneByteName = "caf\xff.mov";

// Strings are converted at any depth inside arrays; other types, and text that is already wide,
// come back as they are. The expected value for the undecodable name is taken from UTF8to16
// itself, because this table does not fix how such a byte is represented, only that both paths
// agree.
TEST(ProviderWrapperConversionTest, ValuesToUTF16) {
    struct Case {
        const char* name;
        any_value_t in;
        any_value_t out;
    };
    const Case cases[] = {
        {"TwoByteLetterBecomesOneCodeUnit", std::string("\xc3\xa9"), UTF16String(u"\u00e9")},
        {"EmptyText", std::string(), UTF16String()},
        {"ArrayOfTwoStringsAndAnEmptyValue",
         array_t{std::string("/a"), std::string("/b"), any_value_t()},
         array_t{UTF16String(u"/a"), UTF16String(u"/b"), any_value_t()}},
        {"NestedArrays", array_t{array_t{std::string("x")}, array_t{}},
         array_t{array_t{UTF16String(u"x")}, array_t{}}},
        {"ByteSizeUnchanged", ByteSize(7), ByteSize(7)},
        {"WideTextUnchanged", UTF16String(u"w"), UTF16String(u"w")},
        {"EmptyValueUnchanged", any_value_t(), any_value_t()},
        {"BoolUnchanged", true, true},
        {"InvalidUTF8Survives", kLoneByteName, UTF8to16(kLoneByteName)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const any_value_t converted = ProviderWrapper::ConvertValueToUTF16(c.in);
        EXPECT_EQ(converted, c.out);
        // The held type is compared as well, so a value that compares equal but is held as another
        // type would still fail.
        EXPECT_EQ(converted.type(), c.out.type());
    }
}

// The three rows cover plain text beside a number, a non-ASCII letter in both key and value, and
// an item with no fields, which must stay as a key with an empty map instead of being dropped.
TEST(ProviderWrapperConversionTest, ContentsKeepEveryItemAndField) {
    const Vyr::Provider::ContentMap contents = {
        {"/m/a.mov", {{"Name", std::string("a.mov")}, {"Size", ByteSize(3)}}},
        {"/m/\xc3\xa9.mov", {{"Path", std::string("/m/\xc3\xa9.mov")}}},
        {"/m/empty", {}},
    };
    const Vyr::ContentMap expected = {
        {u"/m/a.mov", {{u"Name", UTF16String(u"a.mov")}, {u"Size", ByteSize(3)}}},
        {u"/m/\u00e9.mov", {{u"Path", UTF16String(u"/m/\u00e9.mov")}}},
        {u"/m/empty", {}},
    };
    EXPECT_EQ(ProviderWrapper::ConvertContentsToUTF16(contents), expected);
}

// The form that gives each row back as it converts it: the same listing, the
// provider's form used up. Keys whose order differs between UTF-8 and UTF-16
// (U+FFFD before U+1F600 in bytes, after it in code units) still all arrive.
TEST(ProviderWrapperConversionTest, ConvertingAListingThatIsHandedOverUsesItUp) {
    // U+1F600 is the pair D83D DE00 in UTF-16, and D83D sorts before FFFD, although the byte F0
    // sorts after EF. A conversion that relied on rows arriving in target order would go wrong on
    // these two keys.
    Vyr::Provider::ContentMap contents = {
        {"/m/a.mov", {{"Name", std::string("a.mov")}, {"Size", ByteSize(3)}}},
        {"/m/\xef\xbf\xbd", {{"Name", std::string("\xef\xbf\xbd")}}},
        {"/m/\xf0\x9f\x98\x80", {{"Name", std::string("\xf0\x9f\x98\x80")}}},
        {"/m/" + kLoneByteName, {{"ExtraPath", array_t{std::string("/m/x.xmp")}}}},
        {"/m/empty", {}},
    };
    // The copying form has to run first, since the call that takes the listing over leaves nothing
    // to convert.
    const Vyr::ContentMap expected = ProviderWrapper::ConvertContentsToUTF16(contents);
    // Without a fixed count, both forms could lose the same row and still agree with each other.
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(ProviderWrapper::ConvertContentsToUTF16(std::move(contents)), expected);
    // The standard leaves a moved-from map unspecified, so being empty is a promise of this
    // function and not of the language.
    EXPECT_TRUE(contents.empty());
}

// Two names that differ only in bytes that are not UTF-8 would merge into one
// key under a lossy conversion (both would become U+FFFD), losing an item.
TEST(ProviderWrapperConversionTest, RegressionInvalidNamesNeverMergeIntoOneKey) {
    // The third name holds a genuine U+FFFD. If bad bytes were replaced by that character, all
    // three keys would become the same and two items would be lost.
    const Vyr::Provider::ContentMap contents = {
        {kLatin1Name, {{"Name", kLatin1Name}}},
        {kLoneByteName, {{"Name", kLoneByteName}}},
        {"caf\xef\xbf\xbd.mov", {{"Name", std::string("replacement")}}},
    };
    const Vyr::ContentMap converted = ProviderWrapper::ConvertContentsToUTF16(contents);
    ASSERT_EQ(converted.size(), 3u);
    for (const auto& [key, fields] : converted) {
        SCOPED_TRACE(UTF16to8(key));
        // Converting a key back must give exactly the bytes of one of the original keys; a size of
        // three alone would not show that.
        EXPECT_TRUE(contents.contains(UTF16to8(key)));
    }
    // The names go back to the provider as the bytes it listed.
    for (const auto& [key, fields] : converted)
        EXPECT_EQ(UTF16to8(fields.at(u"Name").get<UTF16String>()),
                  contents.at(UTF16to8(key)).at("Name").get<std::string>());
}

// Members are initialised in the order they are declared, so provider must stay above wrapper; the
// other way round, the wrapper would be built from a pointer that has no value yet.
struct WrapperFixture : ::testing::Test {
    WrapperFixture() : provider(new FakeProvider), wrapper(provider) {}
    FakeProvider* provider;  // owned by the wrapper
    ProviderWrapper wrapper;
};

TEST_F(WrapperFixture, GetContentConvertsPathFieldsKeysAndValues) {
    provider->content = {{"/m/" + kLoneByteName,
                          {{"Name", kLoneByteName},
                           {"ExtraPath", array_t{std::string("/m/\xc3\xa9.xmp")}},
                           {"Size", ByteSize(9)}}}};
    // 0xFE is not valid UTF-8 either, so the path only arrives as the same byte if the conversion
    // back undoes the one made here.
    const UTF16String path = UTF8to16("/m/\xfe");
    // The state is a narrow string on purpose. ConvertValueToUTF16 would change it, so finding it
    // equal at the provider shows that the state is handed on without conversion.
    const any_value_t state = std::string("row state");
    const Vyr::ContentMap result =
        wrapper.GetContent(path, state, {u"Name", u"\u00e9t\u00e9", u"Size"}, nullptr);

    const auto calls = provider->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/m/\xfe");
    EXPECT_EQ(calls[0].fields, (std::set<std::string>{"Name", "Size", "\xc3\xa9t\xc3\xa9"}));
    EXPECT_EQ(calls[0].request, nullptr);
    EXPECT_EQ(calls[0].state, state);

    const Vyr::ContentMap expected = {{UTF8to16("/m/" + kLoneByteName),
                                       {{u"Name", UTF8to16(kLoneByteName)},
                                        {u"ExtraPath", array_t{UTF16String(u"/m/\u00e9.xmp")}},
                                        {u"Size", ByteSize(9)}}}};
    EXPECT_EQ(result, expected);
}

TEST_F(WrapperFixture, ProviderExceptionsPassUnchanged) {
    // The exception comes from inside the listing; the wrapper must neither swallow it nor turn it
    // into an empty result.
    provider->onGetContent = [](Vyr::ProviderRequest*) { throw std::out_of_range("listing"); };
    EXPECT_THROW(wrapper.GetContent(u"/m", any_value_t(), {}, nullptr), std::out_of_range);
}

TEST_F(WrapperFixture, DescriptionsConvertAndKeepOrder) {
    provider->fields = {"Name", "\xc3\xa9"};
    // Path stands before Name, which is not alphabetical, so a detour through a sorted container
    // would show up in the comparison below.
    provider->defaultFields = {"Path", "Name"};
    provider->labels = {{"Name", "$$$/Stravo/Provider/Fake/Column/Name=Name"}};
    provider->identification = "com.vornic.Stravo.FakeProvider";
    provider->uiString = "F\xc3\xa4ke";
    EXPECT_EQ(wrapper.GetFieldList(), (std::set<UTF16String>{u"Name", u"\u00e9"}));
    EXPECT_EQ(wrapper.GetDefaultFieldList(), (std::vector<UTF16String>{u"Path", u"Name"}));
    EXPECT_EQ(wrapper.GetFieldLabelList(),
              (std::map<UTF16String, UTF16String>{
                  {u"Name", u"$$$/Stravo/Provider/Fake/Column/Name=Name"}}));
    EXPECT_EQ(wrapper.GetIdentification(), u"com.vornic.Stravo.FakeProvider");
    EXPECT_EQ(wrapper.GetUIString(), u"F\u00e4ke");
}

TEST_F(WrapperFixture, ForwardsScoresFlagsAndDefaults) {
    provider->score = 40;
    provider->libraryItems = {{"lib", {{"Name", std::string("L")}}}};
    Vyr::DirectoryContents contents(u"/m");
    // An empty abort function must still be empty when the provider gets it. Wrapping it in
    // another callable would make it look as if the caller could abort, and abortGiven tells the
    // two cases apart.
    EXPECT_EQ(wrapper.CanProvideFor(u"/m/\u00e9", any_value_t(3), contents, {}), 40);
    auto call = provider->Calls().back();
    EXPECT_EQ(call.path, "/m/\xc3\xa9");
    EXPECT_EQ(call.state, any_value_t(3));
    // Comparing addresses proves that the provider works on the caller's contents object and not
    // on a copy.
    EXPECT_EQ(call.contents, &contents);
    EXPECT_FALSE(call.abortGiven);
    EXPECT_EQ(wrapper.CanProvideFor(u"/m", any_value_t(), contents, [] { return false; }), 40);
    EXPECT_TRUE(provider->Calls().back().abortGiven);
    EXPECT_EQ(wrapper.GetProviderLibraryItems(),
              (Vyr::ContentMap{{u"lib", {{u"Name", UTF16String(u"L")}}}}));
    // Nothing above set up the answers from here on, so they are the provider's defaults; the
    // height limit, for instance, gives the 77 passed in straight back.
    EXPECT_TRUE(wrapper.GetHasPossibleDirectoryContent(u"/x", any_value_t()));
    EXPECT_FALSE(wrapper.IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(wrapper.ShouldCheckFilter());
    EXPECT_TRUE(wrapper.IsSelectable());
    EXPECT_FALSE(wrapper.IsProjectBasedProvider());
    EXPECT_FALSE(wrapper.IsRestrictedToMediaOnlyViews());
    EXPECT_FALSE(wrapper.IsCloudStorageProvider());
    EXPECT_FALSE(wrapper.IsUserLoggedIn());
    wrapper.Login();
    EXPECT_EQ(wrapper.GetMaximumThumbnailHeight(77), 77u);
    EXPECT_TRUE(wrapper.PathHasAccessPermission(u"volumes:"));
    EXPECT_FALSE(wrapper.ShouldMonitorPath(u"favorites:"));
    EXPECT_TRUE(wrapper.IsCurrentOrDescendentDirectory(u"/no/a", u"/no/a"));
}

TEST_F(WrapperFixture, MonitoringManagedPathsAndCallbacksPassUnchanged) {
    vyrtest::RecordingDirectoryChangeMonitor recorder;
    wrapper.MonitorPath(u"/m", any_value_t());
    wrapper.StopMonitoringPath(u"/m", any_value_t());
    EXPECT_EQ(recorder.Calls().size(), 2u);

    // Two paths go in and one is taken out, so exactly the other must remain; this needs add,
    // remove and get to reach the same list.
    wrapper.AddProviderManagedPaths({u"/f/b", u"/f/a"});
    wrapper.RemoveProviderManagedPaths({u"/f/b"});
    std::vector<UTF16String> favourites;
    wrapper.GetProviderManagedPaths(favourites);
    EXPECT_EQ(favourites, std::vector<UTF16String>{u"/f/a"});

    double seen = 0;
    // Both callbacks are set on the wrapper but fired from the provider below, which works only if
    // the wrapper hands them on. They refer to locals of this test, so they must not be fired
    // after it ends.
    wrapper.SetGetContentProgressCallback(std::make_shared<Vyr::Provider::ProgressCallback>(
        [&](const UTF16String&, const double& progress) { seen = progress; }));
    UTF16String missing;
    wrapper.SetGetContentUnavailableCallback(std::make_shared<Vyr::Provider::UnavailableCallback>(
        [&](const UTF16String& path) { missing = path; }));
    provider->NotifyGetContentProgress(u"/m", 0.75);
    provider->NotifyGetContentUnavailable(u"/gone");
    // 0.75 has an exact binary form, so comparing for plain equality is sound.
    EXPECT_EQ(seen, 0.75);
    EXPECT_EQ(missing, u"/gone");
}

// The rectangle takes the height third and the width fourth, the reverse of the parameter order.
// Each is cast to int16_t, so sizes must stay at or below 32767.
KpixHandle NewPixels(unsigned width, unsigned height) {
    return kpixNew(KpixRect{0, 0, int16_t(height), int16_t(width)});
}

TEST_F(WrapperFixture, ThumbnailBecomesAFrameAndTheBufferIsFreed) {
    // The count is compared with its starting value and not with zero, so handles that live
    // elsewhere do not disturb the test.
    const size_t live = FW::LiveKpixCount();
    provider->makeThumbnail = NewPixels;
    const QM::VideoFrameRef frame =
        wrapper.GetThumbnail(u"/m", UTF8to16(kLoneByteName), any_value_t(), 32, 18, nullptr);
    ASSERT_TRUE(frame);
    // Width and height differ, 32 and 18, so swapping them anywhere on the way would be noticed.
    EXPECT_EQ(frame->GetWidth(), 32);
    EXPECT_EQ(frame->GetHeight(), 18);
    // The frame is still held here while the handle count is already back, so the frame cannot be
    // keeping the provider's handle alive.
    EXPECT_EQ(FW::LiveKpixCount(), live);
    const auto call = provider->Calls().back();
    EXPECT_EQ(call.operation, "GetThumbnail");
    EXPECT_EQ(call.path, "/m");
    EXPECT_EQ(call.itemKey, kLoneByteName);
    EXPECT_EQ(call.width, 32u);
    EXPECT_EQ(call.height, 18u);
}

TEST_F(WrapperFixture, NoThumbnailGivesANullFrame) {
    const size_t live = FW::LiveKpixCount();
    EXPECT_FALSE(wrapper.GetThumbnail(u"/m", u"a", any_value_t(), 32, 32, nullptr));
    EXPECT_EQ(FW::LiveKpixCount(), live);
}

// A handle whose record lost its buffer still belongs to the caller; leaving
// it undisposed leaks one handle per thumbnail.
TEST_F(WrapperFixture, RegressionHandleWithoutBufferIsStillFreed) {
    const size_t live = FW::LiveKpixCount();
    provider->makeThumbnail = [](unsigned width, unsigned height) {
        KpixHandle pix = NewPixels(width, height);
        *pix = nullptr;  // the record is gone; the handle is not
        // The handle is a pointer to a pointer: it is not null itself, only what it points to is.
        // The wrapper has to look at both levels to give no frame and still dispose of the handle.
        return pix;
    };
    EXPECT_FALSE(wrapper.GetThumbnail(u"/m", u"a", any_value_t(), 8, 8, nullptr));
    EXPECT_EQ(FW::LiveKpixCount(), live);
}

TEST(ProviderWrapperOptionalTest, WithoutTheInterfacesNothingIsCalled) {
    auto* provider = new FakeProvider;
    ProviderWrapper wrapper(provider);
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu(new oxuui::utility::OS_Menu);
    // Starts as true so that the check below can tell an untouched out-argument from one that was
    // reset to false.
    bool enabled = true;
    wrapper.PostProcessContextMenu(menu, {u"/a"}, {any_value_t()});
    EXPECT_FALSE(wrapper.OnMenuItemID(31012, {u"/a"}, {any_value_t()}));
    EXPECT_FALSE(wrapper.OnMenuItemIDStatus(31012, {u"/a"}, {any_value_t()}, enabled));
    EXPECT_TRUE(enabled);
    oxucore::classref::InterfaceRef<HK::IProjectItem> item;
    wrapper.PostProcessProjectItemForMenuItemID(31012, item);
    EXPECT_FALSE(item);
    EXPECT_FALSE(wrapper.HasCustomSidebarUI(u"/a", any_value_t()));
    EXPECT_FALSE(wrapper.HasCustomContentUI(u"/a", any_value_t()));
    EXPECT_FALSE(wrapper.GetCustomSidebarUI(u"/a", any_value_t()));
    EXPECT_FALSE(wrapper.GetCustomContentUI(u"/a", any_value_t()));
    EXPECT_FALSE(wrapper.GetProjectItemProvider());
    EXPECT_TRUE(provider->Calls().empty());
    EXPECT_EQ(menu->GetItemCount(), 0u);
}

TEST(ProviderWrapperOptionalTest, MenuCallsReachTheInterface) {
    auto* provider = new FakeMenuProvider;
    ProviderWrapper wrapper(provider);
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu(new oxuui::utility::OS_Menu);
    wrapper.PostProcessContextMenu(menu, {u"/a"}, {any_value_t()});
    EXPECT_TRUE(wrapper.OnMenuItemID(31012, {u"/b"}, {any_value_t()}));
    bool enabled = true;
    // The return value says whether the command was handled, the reference whether it is enabled,
    // so a handled but disabled command gives true and sets enabled to false.
    provider->enabledAnswer = false;
    EXPECT_TRUE(wrapper.OnMenuItemIDStatus(31001, {u"/c"}, {any_value_t()}, enabled));
    EXPECT_FALSE(enabled);

    // enabledAnswer is still false here, yet enabled must stay true: a command nobody handles
    // leaves the caller's value alone.
    provider->handled = false;
    enabled = true;
    EXPECT_FALSE(wrapper.OnMenuItemIDStatus(31001, {u"/c"}, {any_value_t()}, enabled));
    EXPECT_TRUE(enabled);

    const auto calls = provider->Calls();
    // Four, because the status call that was not handled reached the provider too.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "PostProcessContextMenu");
    EXPECT_EQ(calls[0].path, "/a");
    EXPECT_EQ(calls[1].operation, "OnMenuItemID");
    EXPECT_EQ(calls[1].path, "/b");
    EXPECT_EQ(calls[2].operation, "OnMenuItemIDStatus");
}

// The registry may let go of a wrapper while a menu command it started is
// still running on the provider; the call holds the provider alive.
TEST(ProviderWrapperOptionalTest, ProviderOutlivesItsWrapperDuringAMenuCall) {
    bool destroyed = false;
    auto* provider = new FakeMenuProvider;
    provider->destroyed = &destroyed;
    auto* wrapper = new ProviderWrapper(provider);
    bool aliveAfterRelease = false;
    provider->onMenuCall = [&] {
        // The wrapper goes away inside its own member function. From here on the running call may
        // rely only on a reference to the provider that it took beforehand.
        delete wrapper;
        aliveAfterRelease = !destroyed;
    };
    EXPECT_TRUE(wrapper->OnMenuItemID(31013, {u"/a"}, {any_value_t()}));
    EXPECT_TRUE(aliveAfterRelease);
    // The reference held by the call was the last one, so the provider must be gone once the call
    // has returned.
    EXPECT_TRUE(destroyed);
}

TEST(ProviderWrapperOptionalTest, MenuExceptionsPassAndTheReferenceIsReleased) {
    bool destroyed = false;
    auto* provider = new FakeMenuProvider;
    provider->destroyed = &destroyed;
    provider->onMenuCall = [] { throw std::runtime_error("menu"); };
    {
        // The inner scope ends the wrapper before the flag is read. A reference left behind by the
        // throwing call would keep the provider alive and the flag false.
        ProviderWrapper wrapper(provider);
        EXPECT_THROW(wrapper.OnMenuItemID(31013, {u"/a"}, {any_value_t()}), std::runtime_error);
    }
    EXPECT_TRUE(destroyed);
}

TEST(ProviderWrapperOptionalTest, CustomUIComesFromTheInterface) {
    auto* provider = new vyrtest::FakeCustomUIProvider;
    ProviderWrapper wrapper(provider);
    // The provider has the interface but no UI object yet, so the answer must come from asking it
    // and not from the interface being there.
    EXPECT_FALSE(wrapper.HasCustomSidebarUI(u"/a", any_value_t()));
    provider->ui = new oxuui::UIObject;
    EXPECT_TRUE(wrapper.HasCustomSidebarUI(u"/a", any_value_t()));
    EXPECT_TRUE(wrapper.HasCustomContentUI(u"/a", any_value_t()));
    EXPECT_EQ(wrapper.GetCustomSidebarUI(u"/a", any_value_t()), provider->ui);
    EXPECT_EQ(wrapper.GetCustomContentUI(u"/a", any_value_t()), provider->ui);
}

TEST(ProviderWrapperOptionalTest, ProjectItemProviderSharesOwnership) {
    bool destroyed = false;
    auto* provider = new vyrtest::FakeProjectItemProvider;
    provider->destroyed = &destroyed;
    // The literal is larger than the biggest int and is therefore unsigned; the cast keeps its
    // bits and gives a negative number, which must come through without being altered.
    provider->resultCode = static_cast<int>(0xA00F000C);
    auto wrapper = std::make_unique<ProviderWrapper>(provider);
    boost::shared_ptr<Vyr::ProjectItemProviderInterface> items = wrapper->GetProjectItemProvider();
    ASSERT_TRUE(items);
    // The returned pointer must keep the provider alive by itself, so dropping the wrapper
    // destroys nothing; only the release of items does.
    wrapper.reset();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(items->UnsupportedProjectItemOperation(), static_cast<int>(0xA00F000C));
    EXPECT_TRUE(items->HasProjectItemCapability2());
    items.reset();
    EXPECT_TRUE(destroyed);
}

TEST(ProviderWrapperTest, DeletingTheWrapperDeletesTheProvider) {
    bool destroyed = false;
    auto* provider = new FakeProvider;
    provider->destroyed = &destroyed;
    delete new ProviderWrapper(provider);
    EXPECT_TRUE(destroyed);
}

}  // namespace
