/*
 * Wraps what the live-link service finds in reference-counted host items, and turns a source's
 * GUID into importer settings. The lookup runs directly on the calling thread, without the answer
 * queue.
 */
#include "platform/tethra/tethra_media.h"

#include "platform/oxucore/unknown.h"
#include "platform/tethra/live_link_service.h"

namespace TethraMedia {

void LinkedProjectItem::AddRef() {
    count_.fetch_add(1, std::memory_order_relaxed);
}

void LinkedProjectItem::Release() {
    // fetch_sub gives the count before the decrement, so 1 means the last reference. The
    // acquire-release order makes other threads' earlier writes visible before the delete.
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

int32_t LinkedProjectItem::QueryInterface(const oxucore::classref::InterfaceID&, void** out) {
    *out = nullptr;
    return oxucore::classref::kNoInterface;
}

oxucore::classref::InterfaceRef<HK::IProjectItemContainer> LinkedProjectItem::GetContainer() const {
    return nullptr;
}

oxucore::classref::InterfaceRef<HK::IMedia> LinkedProjectItem::GetMedia() const {
    return nullptr;
}

int32_t GetProjectItemsFromProject(
    const UTF16String& projectPath, const std::vector<oxucore::utility::Guid>& guids,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) {
    std::vector<tethra::ItemInfo> found;
    const int32_t result = tethra::GetLiveLinkService()->GetProjectItems(projectPath, guids, found);
    // On result 1 `found` is empty and `out` stays as it was. Each new item starts with a count of
    // 1, the reference handed to Adopt.
    for (tethra::ItemInfo& item : found)
        out.push_back(oxucore::classref::InterfaceRef<HK::IProjectItem>::Adopt(
            new LinkedProjectItem(std::move(item))));
    return result;
}

QM::BinaryData SourceIDToPrefs(const oxucore::utility::Guid& sourceID) {
    const std::string text = sourceID.AsUTF8String();
    return QM::BinaryData(text.begin(), text.end());
}

}  // namespace TethraMedia
