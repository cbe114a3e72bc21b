/*
 * Forwards the host's media, clip and project item factories to one process-wide ProjectModel.
 * SetProjectModel fills a shared slot, and each factory call reads that slot and passes its
 * arguments on unchanged. The slot has no lock, so the model has to be installed before other
 * threads call a factory.
 */
#include "platform/hulkin/project.h"

#include <utility>

namespace HK {
namespace {

// The factory result of a host without a project model.
constexpr std::int32_t kNoProjectModel = std::int32_t(0x80000001);

// A function-local static is built on first use, so the slot works even when called during another
// file's static initialization.
std::shared_ptr<ProjectModel>& InstalledModel() {
    static std::shared_ptr<ProjectModel> model;
    return model;
}

}  // namespace

// Drops the slot's share of the previous model; a null `model` puts the factories back to their
// no-model results.
void SetProjectModel(std::shared_ptr<ProjectModel> model) {
    InstalledModel() = std::move(model);
}

std::int32_t MediaFactory::CreateFileMedia(const oxucore::classref::InterfaceRef<IMediaInfo>& info,
                                           const QM::BinaryData& settings,
                                           const std::map<UTF16String, UTF16String>& strings,
                                           oxumediatypes::FrameRate defaultVideoRate, bool flag1,
                                           bool flag2, std::int32_t value, std::uint32_t index,
                                           oxucore::classref::InterfaceRef<IMedia>& media) {
    // Refers to the slot itself and takes no share of the model, so the model must stay installed
    // until the call returns.
    const std::shared_ptr<ProjectModel>& model = InstalledModel();
    // `media` is left untouched on this path.
    if (!model) return kNoProjectModel;
    return model->CreateFileMedia(info, settings, strings, defaultVideoRate, flag1, flag2, value,
                                  index, media);
}

oxucore::classref::InterfaceRef<IMasterClip> MasterClipFactory::CreateMasterClip(
    const std::vector<oxucore::classref::InterfaceRef<IMedia>>& media,
    const oxumediatypes::TimeDisplay& timeDisplay) {
    const std::shared_ptr<ProjectModel>& model = InstalledModel();
    return model ? model->CreateMasterClip(media, timeDisplay) : nullptr;
}

oxucore::classref::InterfaceRef<IProjectItem> ProjectItemFactory::CreateClipProjectItem(
    const oxucore::classref::InterfaceRef<IMasterClip>& masterClip, bool flag) {
    const std::shared_ptr<ProjectModel>& model = InstalledModel();
    return model ? model->CreateClipProjectItem(masterClip, flag) : nullptr;
}

oxucore::classref::InterfaceRef<IProjectItem> ProjectItemFactory::CreateBinProjectItem(
    const UTF16String& name) {
    const std::shared_ptr<ProjectModel>& model = InstalledModel();
    return model ? model->CreateBinProjectItem(name) : nullptr;
}

}  // namespace HK
