#pragma once
// The host's context menu, as handed to providers to add or remove their
// commands. Menus and their items are reference counted (boost::intrusive_ptr)
// and used on the UI thread only; they take no lock.

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>
#include <cstddef>
#include <vector>

#include "platform/oxucore/strings.h"

namespace oxuui::utility {

class OS_MenuItem : public boost::intrusive_ref_counter<OS_MenuItem> {
  public:
    OS_MenuItem(UTF16String label, unsigned commandID);

    const UTF16String& GetLabel() const { return label_; }
    unsigned GetCommandID() const { return commandID_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

  private:
    UTF16String label_;
    unsigned commandID_;
    bool enabled_ = true;  // new items start enabled
};

using OS_MenuItemRef = boost::intrusive_ptr<OS_MenuItem>;

class OS_Menu : public boost::intrusive_ref_counter<OS_Menu> {
  public:
    std::size_t GetItemCount() const { return items_.size(); }
    // Throws std::out_of_range for an index at or past the count.
    OS_MenuItemRef GetItemAt(std::size_t index) const;
    void RemoveItemAt(std::size_t index);

    // Appends an enabled item and answers it; the menu keeps its own reference.
    OS_MenuItemRef AppendItem(const UTF16String& label, unsigned commandID);

    bool HasItemWithCommandID(unsigned commandID) const;
    // These act on every item with the id; an absent id changes nothing.
    void RemoveItemWithCommandID(unsigned commandID);
    void EnableItemWithCommandID(unsigned commandID, bool enabled);

  private:
    std::vector<OS_MenuItemRef> items_;
};

using OS_MenuRef = boost::intrusive_ptr<OS_Menu>;

}  // namespace oxuui::utility
