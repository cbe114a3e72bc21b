#include "platform/oxuui/os_menu.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace oxuui::utility {

OS_MenuItem::OS_MenuItem(UTF16String label, unsigned commandID)
    : label_(std::move(label)), commandID_(commandID) {}

OS_MenuItemRef OS_Menu::GetItemAt(std::size_t index) const {
    return items_.at(index);
}

void OS_Menu::RemoveItemAt(std::size_t index) {
    if (index >= items_.size()) throw std::out_of_range("OS_Menu::RemoveItemAt");
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

OS_MenuItemRef OS_Menu::AppendItem(const UTF16String& label, unsigned commandID) {
    items_.push_back(new OS_MenuItem(label, commandID));
    return items_.back();
}

bool OS_Menu::HasItemWithCommandID(unsigned commandID) const {
    return std::any_of(items_.begin(), items_.end(),
                       [commandID](const auto& item) { return item->GetCommandID() == commandID; });
}

void OS_Menu::RemoveItemWithCommandID(unsigned commandID) {
    std::erase_if(items_,
                  [commandID](const auto& item) { return item->GetCommandID() == commandID; });
}

void OS_Menu::EnableItemWithCommandID(unsigned commandID, bool enabled) {
    for (const auto& item : items_)
        if (item->GetCommandID() == commandID) item->SetEnabled(enabled);
}

}  // namespace oxuui::utility
