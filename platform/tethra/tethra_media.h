#pragma once
// TethraMedia: the live link's media library, which turns items of a project
// read over the live link into items of the host project.
//
// GetProjectItemsFromProject blocks the calling thread while the live link
// answers; any thread. Each item it makes is a LinkedProjectItem, counted
// atomically, without media or container of its own (the peer holds them).

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/hulkin/project.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/quormedia/binary_data.h"
#include "platform/tethra/live_link.h"

namespace TethraMedia {

// A host project item standing for one bin or source of a linked project.
class LinkedProjectItem : public HK::IProjectItem {
  public:
    explicit LinkedProjectItem(tethra::ItemInfo item) : item_(std::move(item)) {}

    void AddRef() override;
    void Release() override;
    int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;
    oxucore::classref::InterfaceRef<HK::IProjectItemContainer> GetContainer() const override;
    oxucore::classref::InterfaceRef<HK::IMedia> GetMedia() const override;

    const tethra::ItemInfo& GetItemInfo() const { return item_; }

  private:
    ~LinkedProjectItem() override = default;

    tethra::ItemInfo item_;
    std::atomic<int> count_{1};
};

// Appends an item for each GUID that names a bin or source of the project
// at `projectPath`, in the order given; GUIDs naming nothing are left out.
// Answers 0, or 1 when the live link serves no such project.
int32_t GetProjectItemsFromProject(
    const UTF16String& projectPath, const std::vector<oxucore::utility::Guid>& guids,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out);

// The importer settings with which the host's importer opens the source
// `sourceID` names as file media: here the GUID's text, as bytes. Pure; any
// thread.
QM::BinaryData SourceIDToPrefs(const oxucore::utility::Guid& sourceID);

}  // namespace TethraMedia
