#pragma once
// The host project model: a project, its items and the containers (bins)
// among them, the master clips over media, the undoable actions that change
// a project and the factories that make items. Implemented by the host; tests
// supply their own. Used on the caller's thread.
//
// The stand-in host has no project model of its own: until one is installed
// with SetProjectModel, every factory answers failure (null, or a negative
// result code).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hulkin/media.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/unknown.h"
#include "platform/oxumediatypes/time_display.h"

namespace HK {

class IProjectItemContainer;

class IProjectItem : public oxucore::classref::Unknown {
  public:
    // This item's container interface; null when the item is not a bin.
    virtual oxucore::classref::InterfaceRef<IProjectItemContainer> GetContainer() const = 0;
    // The media the item uses; null for items without media.
    virtual oxucore::classref::InterfaceRef<IMedia> GetMedia() const = 0;
};

// The interface through which a bin's children are reached. A bin's
// container also offers IProjectItemContainerActions.
class IProjectItemContainer : public oxucore::classref::Unknown {
  public:
    // The child items, in the container's order.
    virtual std::vector<oxucore::classref::InterfaceRef<IProjectItem>> GetItems() const = 0;
};

class IProject : public oxucore::classref::Unknown {
  public:
    virtual oxucore::classref::InterfaceRef<IProjectItem> GetRootProjectItem() const = 0;
};

// A clip's media with its time display.
class IMasterClip : public oxucore::classref::Unknown {};

// One undoable change of a project; nothing changes until an executor runs it.
class IAction : public oxucore::classref::Unknown {
  public:
    static constexpr oxucore::classref::InterfaceID kInterfaceID =
        oxucore::classref::InterfaceID::FromHex("b50247a54ba25d950f43e9d8ccd8c367");
};

// Actions gathered to run as one; it offers IAction for the whole.
class ICompoundAction : public oxucore::classref::Unknown {
  public:
    static constexpr oxucore::classref::InterfaceID kInterfaceID =
        oxucore::classref::InterfaceID::FromHex("c578d61ccfc733b2798a00328dae69c4");
    virtual void AddAction(const oxucore::classref::InterfaceRef<IAction>& action) = 0;
};

// Runs actions; offered by project items that can change themselves.
class IExecutor : public oxucore::classref::Unknown {
  public:
    static constexpr oxucore::classref::InterfaceID kInterfaceID =
        oxucore::classref::InterfaceID::FromHex("1dbc1722fab89b207efc7d04b637ee78");
    // The flag and the value are the host's own.
    virtual void Execute(const oxucore::classref::InterfaceRef<IAction>& action, bool flag,
                         std::int32_t value) = 0;
};

// Makes the actions that change a container's children.
class IProjectItemContainerActions : public oxucore::classref::Unknown {
  public:
    static constexpr oxucore::classref::InterfaceID kInterfaceID =
        oxucore::classref::InterfaceID::FromHex("bd1830142c2fdc99ba0662d68a5ef373");
    // The action that adds `item` to the container; the flag is the host's own.
    virtual oxucore::classref::InterfaceRef<IAction> CreateAddItemAction(
        const oxucore::classref::InterfaceRef<IProjectItem>& item, bool flag) = 0;
};

// The class of compound actions (oxucore::classref::CreateClassInstanceRef).
inline const oxucore::utility::Guid kCompoundActionClassID{
    std::string_view("1965CE7E-DD3D-954B-E394-4EDF1DB292DB")};

class MasterClipFactory {
  public:
    MasterClipFactory() = delete;
    // A master clip over `media`, or null.
    static oxucore::classref::InterfaceRef<IMasterClip> CreateMasterClip(
        const std::vector<oxucore::classref::InterfaceRef<IMedia>>& media,
        const oxumediatypes::TimeDisplay& timeDisplay);
};

class ProjectItemFactory {
  public:
    ProjectItemFactory() = delete;
    // A clip item over `masterClip`, or null; the flag is the host's own.
    static oxucore::classref::InterfaceRef<IProjectItem> CreateClipProjectItem(
        const oxucore::classref::InterfaceRef<IMasterClip>& masterClip, bool flag);
    // A new empty bin, or null.
    static oxucore::classref::InterfaceRef<IProjectItem> CreateBinProjectItem(
        const UTF16String& name);
};

// The host's project model behind the factories above.
class ProjectModel {
  public:
    virtual ~ProjectModel() = default;
    virtual std::int32_t CreateFileMedia(const oxucore::classref::InterfaceRef<IMediaInfo>& info,
                                         const QM::BinaryData& settings,
                                         const std::map<UTF16String, UTF16String>& strings,
                                         oxumediatypes::FrameRate defaultVideoRate, bool flag1,
                                         bool flag2, std::int32_t value, std::uint32_t index,
                                         oxucore::classref::InterfaceRef<IMedia>& media) = 0;
    virtual oxucore::classref::InterfaceRef<IMasterClip> CreateMasterClip(
        const std::vector<oxucore::classref::InterfaceRef<IMedia>>& media,
        const oxumediatypes::TimeDisplay& timeDisplay) = 0;
    virtual oxucore::classref::InterfaceRef<IProjectItem> CreateClipProjectItem(
        const oxucore::classref::InterfaceRef<IMasterClip>& masterClip, bool flag) = 0;
    virtual oxucore::classref::InterfaceRef<IProjectItem> CreateBinProjectItem(
        const UTF16String& name) = 0;
};

// Installs the model the factories use; null puts the stand-in's "no model"
// back. Not while factories are being called.
void SetProjectModel(std::shared_ptr<ProjectModel> model);

namespace ProjectItemUtils {

// The media of `item`; null for a null item or one without media.
inline oxucore::classref::InterfaceRef<IMedia> GetMedia(
    const oxucore::classref::InterfaceRef<IProjectItem>& item) {
    return item ? item->GetMedia() : nullptr;
}

}  // namespace ProjectItemUtils

}  // namespace HK
