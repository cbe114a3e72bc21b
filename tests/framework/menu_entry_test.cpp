/*
 * Checks that a MenuEntry hands back what it was built with: an id, a display name and four
 * function objects. One test builds an entry from the id alone, one gives each role its own
 * recording lambda, and one copies an entry and then overwrites the source. A role without a
 * function shows as an empty object, not as a null or a default action.
 */
#include "framework/menu_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Vyr::MenuEntry;
using ItemRef = oxucore::classref::InterfaceRef<HK::IProjectItem>;

TEST(MenuEntryTest, EntryFromAnIdAloneHasNoNameAndEmptyHandlers) {
    const MenuEntry entry(31012);
    EXPECT_EQ(entry.GetMenuItemID(), 31012u);
    EXPECT_TRUE(entry.GetDisplayName().empty());
    EXPECT_TRUE(entry.GetPathHandler().empty());
    EXPECT_TRUE(entry.GetProjectItemHandler().empty());
    EXPECT_TRUE(entry.GetAssetSpecifierHandler().empty());
    EXPECT_TRUE(entry.GetEnabledCheck().empty());
    // An empty handler is no silent no-op: calling it throws, so callers have to test empty()
    // first.
    EXPECT_THROW(entry.GetPathHandler()({}), boost::bad_function_call);
    EXPECT_THROW(entry.GetEnabledCheck()({}), boost::bad_function_call);
}

// Each function object records its role, so a getter that hands back the
// wrong field (the check is passed first but stored last) shows.
TEST(MenuEntryTest, EachGetterAnswersTheFunctionOfItsRole) {
    std::string calls;
    const MenuEntry entry(
        7, u"Reveal",
        [&](const std::vector<UTF16String>& paths) {
            calls += "check";
            return paths.size() == 1;
        },
        [&](const std::vector<UTF16String>& paths) {
            calls += "path" + std::to_string(paths.size());
        },
        [&](const std::vector<ItemRef>& items) { calls += "item" + std::to_string(items.size()); },
        [&](const std::vector<LB::AssetSpecifier>& assets) {
            calls += "asset:" + oxucore::string::UTF16to8(assets.at(0).path);
        });

    EXPECT_EQ(entry.GetMenuItemID(), 7u);
    EXPECT_EQ(entry.GetDisplayName(), u"Reveal");
    EXPECT_TRUE(entry.GetEnabledCheck()({u"/a"}));
    EXPECT_FALSE(entry.GetEnabledCheck()({}));
    // Both calls of the check are recorded, with one path and with none; the string is then
    // cleared so that the last comparison sees only the three handlers.
    EXPECT_EQ(calls, "checkcheck");
    calls.clear();
    entry.GetPathHandler()({u"/a", u"/b"});
    entry.GetProjectItemHandler()({ItemRef(), ItemRef(), ItemRef()});
    entry.GetAssetSpecifierHandler()({LB::AssetSpecifier{u"/clip.mxf", u"id"}});
    EXPECT_EQ(calls, "path2item3asset:/clip.mxf");
}

TEST(MenuEntryTest, CopiesKeepTheirOwnNameAndHandlers) {
    auto counter = std::make_shared<int>(0);
    // The lambda holds the counter by shared_ptr, so a copied handler still counts in the same int
    // after the original is overwritten.
    MenuEntry original(3, u"Name", {}, [counter](const std::vector<UTF16String>&) { ++*counter; },
                       {}, {});
    const MenuEntry copy = original;
    original = MenuEntry(4);
    EXPECT_EQ(copy.GetMenuItemID(), 3u);
    EXPECT_EQ(copy.GetDisplayName(), u"Name");
    copy.GetPathHandler()({});
    EXPECT_EQ(*counter, 1);
    EXPECT_TRUE(copy.GetEnabledCheck().empty());
    EXPECT_TRUE(original.GetPathHandler().empty());
}

}  // namespace
