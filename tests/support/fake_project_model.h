#pragma once
// A host project model for tests: bins that really hold their children once
// their actions run, clip items over master clips over media, compound
// actions, and an importer whose answers are scripted per source. Install
// it with InstallFakeProjectModel, which also registers the compound-action
// and importer classes; PlatformTest's reset takes it out again.
//
// Used on one thread at a time. Items describe themselves as text for tests
// (Describe) so that a whole imported tree compares as one string.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/hulkin/project.h"
#include "platform/lorbase/importer_factory.h"
#include "platform/oxucore/guid.h"
#include "tests/support/counted.h"

namespace vyrtest {

// What the importer and the model do for one source, found by the source's
// importer settings (the settings' bytes as text).
struct FakeSourceScript {
    std::int32_t infoResult = 0;    // the importer's answer
    bool deliverInfo = true;        // whether a successful answer carries media information
    std::uint32_t mediaCount = 1;   // what the media information describes
    std::int32_t failMediaAt = -1;  // index whose file media fails (-1: none)
};

// The fake actions run through this face.
class FakeRunnable {
  public:
    virtual ~FakeRunnable() = default;
    virtual void Run() = 0;
};

class FakeBinContainer
    : public CountedInterfaces<HK::IProjectItemContainer, HK::IProjectItemContainerActions> {
  public:
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>> GetItems() const override {
        return items;
    }
    oxucore::classref::InterfaceRef<HK::IAction> CreateAddItemAction(
        const oxucore::classref::InterfaceRef<HK::IProjectItem>& item, bool flag) override;

    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>> items;
    std::vector<bool> addFlags;  // the flag of each add action made
};

class FakeBin : public CountedInterfaces<HK::IProjectItem, HK::IExecutor> {
  public:
    explicit FakeBin(UTF16String binName, bool withExecutor, bool withContainer);

    oxucore::classref::InterfaceRef<HK::IProjectItemContainer> GetContainer() const override;
    oxucore::classref::InterfaceRef<HK::IMedia> GetMedia() const override { return nullptr; }
    std::int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override;
    void Execute(const oxucore::classref::InterfaceRef<HK::IAction>& action, bool flag,
                 std::int32_t value) override;

    UTF16String name;
    bool executor;
    oxucore::classref::InterfaceRef<FakeBinContainer> container;
    int executions = 0;
    bool lastFlag = true;
    std::int32_t lastValue = -1;
};

class FakeMedia : public Counted<HK::IMedia> {
  public:
    explicit FakeMedia(std::string mediaName) : name(std::move(mediaName)) {}
    UTF16String GetFilePath() const override { return {}; }
    oxucore::classref::InterfaceRef<LB::IMedia> GetMediaObject() const override { return nullptr; }
    LB::MediaTrimContext GetMediaTrimContext() const override { return {}; }

    std::string name;
};

class FakeMasterClip : public Counted<HK::IMasterClip> {
  public:
    FakeMasterClip(std::vector<oxucore::classref::InterfaceRef<HK::IMedia>> clipMedia,
                   oxumediatypes::TimeDisplayType display)
        : media(std::move(clipMedia)), timeDisplay(display) {}

    std::vector<oxucore::classref::InterfaceRef<HK::IMedia>> media;
    oxumediatypes::TimeDisplayType timeDisplay;
};

class FakeClipItem : public Counted<HK::IProjectItem> {
  public:
    explicit FakeClipItem(oxucore::classref::InterfaceRef<FakeMasterClip> clip)
        : masterClip(std::move(clip)) {}
    oxucore::classref::InterfaceRef<HK::IProjectItemContainer> GetContainer() const override {
        return nullptr;
    }
    oxucore::classref::InterfaceRef<HK::IMedia> GetMedia() const override;

    oxucore::classref::InterfaceRef<FakeMasterClip> masterClip;
};

// One call of the importer's media-information operation.
struct FakeImporterCall {
    UTF16String filePath;
    UTF16String secondText;
    oxumediatypes::FrameRate videoRate = 0;
    oxumediatypes::FrameRate audioRate = 0;
    LB::ImporterDefaultRecord defaults;
    UTF16String pixelAspectRatio;
    std::string settings;
    std::int32_t value1 = -1, value2 = -1, value3 = -1;
    bool flagGiven = false;
};

class FakeProjectModel : public HK::ProjectModel {
  public:
    std::int32_t CreateFileMedia(const oxucore::classref::InterfaceRef<HK::IMediaInfo>& info,
                                 const QM::BinaryData& settings,
                                 const std::map<UTF16String, UTF16String>& strings,
                                 oxumediatypes::FrameRate defaultVideoRate, bool flag1, bool flag2,
                                 std::int32_t value, std::uint32_t index,
                                 oxucore::classref::InterfaceRef<HK::IMedia>& media) override;
    oxucore::classref::InterfaceRef<HK::IMasterClip> CreateMasterClip(
        const std::vector<oxucore::classref::InterfaceRef<HK::IMedia>>& media,
        const oxumediatypes::TimeDisplay& timeDisplay) override;
    oxucore::classref::InterfaceRef<HK::IProjectItem> CreateClipProjectItem(
        const oxucore::classref::InterfaceRef<HK::IMasterClip>& masterClip, bool flag) override;
    oxucore::classref::InterfaceRef<HK::IProjectItem> CreateBinProjectItem(
        const UTF16String& name) override;

    // Scripts by settings text; a source without one gets the defaults.
    std::map<std::string, FakeSourceScript> sources;
    // What new bins offer.
    bool binsExecute = true;
    bool binsHaveContainers = true;
    bool makeBins = true;
    bool makeCompoundActions = true;
    bool compoundActionsOfferAction = true;
    bool registerImporter = true;

    // Record.
    std::vector<FakeImporterCall> importerCalls;
    std::vector<std::uint32_t> mediaIndices;  // CreateFileMedia's index per call
    int binsMade = 0;
    int clipItemsMade = 0;
};

// Installs `model` (a new one when null) as the host's project model and
// registers the compound-action and importer classes it scripts.
std::shared_ptr<FakeProjectModel> InstallFakeProjectModel(
    std::shared_ptr<FakeProjectModel> model = nullptr);

// The settings bytes of a source's script name.
QM::BinaryData SettingsOf(const std::string& text);

// An item as text: a clip as its media names joined by "+", a bin as
// "name[child, child]"; "null" for no item.
std::string Describe(const oxucore::classref::InterfaceRef<HK::IProjectItem>& item);
std::string Describe(const std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& items);

}  // namespace vyrtest
