/*
 * Builds small menus and checks what their items keep and how they are found, by position or by
 * command id. MenuWith fills a menu and IdsOf reads the ids back in order, so a removal can be
 * compared as a whole list.
 */
#include "platform/oxuui/os_menu.h"

#include <gtest/gtest.h>

namespace {

using oxuui::utility::OS_Menu;
using oxuui::utility::OS_MenuRef;

OS_MenuRef MenuWith(std::initializer_list<unsigned> ids) {
    OS_MenuRef menu(new OS_Menu);
    for (unsigned id : ids) menu->AppendItem(u"item", id);
    return menu;
}

std::vector<unsigned> IdsOf(const OS_Menu& menu) {
    std::vector<unsigned> ids;
    for (std::size_t i = 0; i < menu.GetItemCount(); ++i)
        ids.push_back(menu.GetItemAt(i)->GetCommandID());
    return ids;
}

TEST(OSMenuTest, AppendedItemKeepsLabelIdAndStartsEnabled) {
    OS_MenuRef menu(new OS_Menu);
    auto item = menu->AppendItem(u"Add to Favorites", 31012);
    EXPECT_EQ(item->GetLabel(), u"Add to Favorites");
    EXPECT_EQ(item->GetCommandID(), 31012u);
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_EQ(menu->GetItemAt(0), item);
}

TEST(OSMenuTest, ReleasingTheReturnedItemKeepsItInTheMenu) {
    OS_MenuRef menu(new OS_Menu);
    // The returned reference is dropped at once, so the item survives only if the menu holds one
    // of its own.
    menu->AppendItem(u"x", 7);
    ASSERT_EQ(menu->GetItemCount(), 1u);
    EXPECT_EQ(menu->GetItemAt(0)->GetLabel(), u"x");
}

// One call removes both items with id 2, and an unknown id changes nothing. An index equal to the
// item count throws instead.
TEST(OSMenuTest, RemovesByIdAndByIndex) {
    auto menu = MenuWith({1, 2, 3, 2});
    menu->RemoveItemWithCommandID(2);
    EXPECT_EQ(IdsOf(*menu), (std::vector<unsigned>{1, 3}));
    menu->RemoveItemWithCommandID(99);
    EXPECT_EQ(IdsOf(*menu), (std::vector<unsigned>{1, 3}));
    menu->RemoveItemAt(0);
    EXPECT_EQ(IdsOf(*menu), (std::vector<unsigned>{3}));
    EXPECT_THROW(menu->RemoveItemAt(1), std::out_of_range);
    EXPECT_THROW(menu->GetItemAt(1), std::out_of_range);
}

TEST(OSMenuTest, EnablesOnlyItemsWithTheId) {
    auto menu = MenuWith({1, 2});
    menu->EnableItemWithCommandID(2, false);
    EXPECT_TRUE(menu->GetItemAt(0)->IsEnabled());
    EXPECT_FALSE(menu->GetItemAt(1)->IsEnabled());
    EXPECT_TRUE(menu->HasItemWithCommandID(2));
    EXPECT_FALSE(menu->HasItemWithCommandID(3));
}

}  // namespace
