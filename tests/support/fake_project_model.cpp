#include "tests/support/fake_project_model.h"

#include "platform/oxucore/class_instance.h"

namespace vyrtest {

using oxucore::classref::InterfaceRef;

namespace {

class FakeAddAction : public CountedInterfaces<HK::IAction>, public FakeRunnable {
  public:
    FakeAddAction(InterfaceRef<FakeBinContainer> container, InterfaceRef<HK::IProjectItem> item)
        : container_(std::move(container)), item_(std::move(item)) {}
    void Run() override { container_->items.push_back(item_); }

  private:
    InterfaceRef<FakeBinContainer> container_;
    InterfaceRef<HK::IProjectItem> item_;
};

class FakeCompoundAction : public CountedInterfaces<HK::ICompoundAction, HK::IAction>,
                           public FakeRunnable {
  public:
    explicit FakeCompoundAction(bool offerAction) : offerAction_(offerAction) {}
    void AddAction(const InterfaceRef<HK::IAction>& action) override { actions_.push_back(action); }
    std::int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override {
        if (!offerAction_ && id == HK::IAction::kInterfaceID) {
            *out = nullptr;
            return std::int32_t(0xA00A0001);
        }
        return CountedInterfaces::QueryInterface(id, out);
    }
    void Run() override {
        for (const auto& action : actions_) dynamic_cast<FakeRunnable&>(*action).Run();
    }

  private:
    bool offerAction_;
    std::vector<InterfaceRef<HK::IAction>> actions_;
};

class FakeMediaInfo : public Counted<HK::IMediaInfo> {
  public:
    FakeMediaInfo(std::string settingsText, FakeSourceScript sourceScript)
        : settings(std::move(settingsText)), script(sourceScript) {}
    std::uint32_t GetMediaCount() const override { return script.mediaCount; }

    std::string settings;
    FakeSourceScript script;
};

std::string TextOf(const QM::BinaryData& settings) {
    return std::string(settings.begin(), settings.end());
}

class FakeImporter : public CountedInterfaces<LB::IImporterFactory> {
  public:
    explicit FakeImporter(FakeProjectModel& model) : model_(model) {}

    std::int32_t GetMediaInfo(InterfaceRef<oxucore::classref::Unknown>&,
                              const UTF16String& filePath, const UTF16String& secondText,
                              oxumediatypes::FrameRate defaultVideoRate,
                              oxumediatypes::FrameRate defaultAudioRate,
                              const LB::ImporterDefaultRecord& defaults,
                              const oxumediatypes::PixelAspectRatio& pixelAspectRatio,
                              const QM::BinaryData& settings, std::map<UTF16String, UTF16String>&,
                              InterfaceRef<HK::IMediaInfo>& info, std::int32_t value1,
                              std::int32_t value2, bool* flag, std::int32_t value3) override {
        const std::string text = TextOf(settings);
        model_.importerCalls.push_back({filePath, secondText, defaultVideoRate, defaultAudioRate,
                                        defaults, pixelAspectRatio.GetDisplayString(), text, value1,
                                        value2, value3, flag != nullptr && !*flag});
        auto found = model_.sources.find(text);
        const FakeSourceScript script =
            found == model_.sources.end() ? FakeSourceScript{} : found->second;
        if (script.infoResult >= 0 && script.deliverInfo)
            info = InterfaceRef<HK::IMediaInfo>::Adopt(new FakeMediaInfo(text, script));
        return script.infoResult;
    }

  private:
    FakeProjectModel& model_;
};

}  // namespace

InterfaceRef<HK::IAction> FakeBinContainer::CreateAddItemAction(
    const InterfaceRef<HK::IProjectItem>& item, bool flag) {
    addFlags.push_back(flag);
    return InterfaceRef<HK::IAction>::Adopt(
        new FakeAddAction(InterfaceRef<FakeBinContainer>(this), item));
}

FakeBin::FakeBin(UTF16String binName, bool withExecutor, bool withContainer)
    : name(std::move(binName)), executor(withExecutor) {
    if (withContainer) container = Make<FakeBinContainer>();
}

InterfaceRef<HK::IProjectItemContainer> FakeBin::GetContainer() const {
    return container;
}

std::int32_t FakeBin::QueryInterface(const oxucore::classref::InterfaceID& id, void** out) {
    if (!executor && id == HK::IExecutor::kInterfaceID) {
        *out = nullptr;
        return std::int32_t(0xA00A0001);
    }
    return CountedInterfaces::QueryInterface(id, out);
}

void FakeBin::Execute(const InterfaceRef<HK::IAction>& action, bool flag, std::int32_t value) {
    ++executions;
    lastFlag = flag;
    lastValue = value;
    dynamic_cast<FakeRunnable&>(*action).Run();
}

InterfaceRef<HK::IMedia> FakeClipItem::GetMedia() const {
    return masterClip->media.empty() ? nullptr : masterClip->media.front();
}

std::int32_t FakeProjectModel::CreateFileMedia(const InterfaceRef<HK::IMediaInfo>& info,
                                               const QM::BinaryData& settings,
                                               const std::map<UTF16String, UTF16String>&,
                                               oxumediatypes::FrameRate, bool, bool, std::int32_t,
                                               std::uint32_t index,
                                               InterfaceRef<HK::IMedia>& media) {
    mediaIndices.push_back(index);
    const auto& fakeInfo = dynamic_cast<const FakeMediaInfo&>(*info);
    if (fakeInfo.script.failMediaAt == std::int32_t(index)) return -1;
    media = Make<FakeMedia>(TextOf(settings) + (index == 0 ? "" : "#" + std::to_string(index)));
    return 0;
}

InterfaceRef<HK::IMasterClip> FakeProjectModel::CreateMasterClip(
    const std::vector<InterfaceRef<HK::IMedia>>& media,
    const oxumediatypes::TimeDisplay& timeDisplay) {
    return Make<FakeMasterClip>(media, timeDisplay.Type());
}

InterfaceRef<HK::IProjectItem> FakeProjectModel::CreateClipProjectItem(
    const InterfaceRef<HK::IMasterClip>& masterClip, bool) {
    ++clipItemsMade;
    return Make<FakeClipItem>(
        InterfaceRef<FakeMasterClip>(&dynamic_cast<FakeMasterClip&>(*masterClip)));
}

InterfaceRef<HK::IProjectItem> FakeProjectModel::CreateBinProjectItem(const UTF16String& name) {
    if (!makeBins) return nullptr;
    ++binsMade;
    return Make<FakeBin>(name, binsExecute, binsHaveContainers);
}

std::shared_ptr<FakeProjectModel> InstallFakeProjectModel(std::shared_ptr<FakeProjectModel> model) {
    if (!model) model = std::make_shared<FakeProjectModel>();
    HK::SetProjectModel(model);
    FakeProjectModel* raw = model.get();
    oxucore::classref::RegisterClassFactory(
        HK::kCompoundActionClassID, [raw]() -> InterfaceRef<oxucore::classref::Unknown> {
            if (!raw->makeCompoundActions) return nullptr;
            auto compound = Make<FakeCompoundAction>(raw->compoundActionsOfferAction);
            return compound->GetUnknownRef();
        });
    oxucore::classref::RegisterClassFactory(
        oxucore::utility::Guid(std::string_view("ABBB22E3-1D4D-4c87-8BFF-3162577F0528")),
        [raw]() -> InterfaceRef<oxucore::classref::Unknown> {
            if (!raw->registerImporter) return nullptr;
            return Make<FakeImporter>(*raw)->GetUnknownRef();
        });
    return model;
}

QM::BinaryData SettingsOf(const std::string& text) {
    return QM::BinaryData(text.begin(), text.end());
}

std::string Describe(const InterfaceRef<HK::IProjectItem>& item) {
    if (!item) return "null";
    if (auto* bin = dynamic_cast<FakeBin*>(item.Get())) {
        std::string text = oxucore::string::UTF16to8(bin->name) + "[";
        if (bin->container) text += Describe(bin->container->items);
        return text + "]";
    }
    const auto& clip = dynamic_cast<const FakeClipItem&>(*item);
    std::string text;
    for (const auto& media : clip.masterClip->media)
        text += (text.empty() ? "" : "+") + dynamic_cast<const FakeMedia&>(*media).name;
    return text;
}

std::string Describe(const std::vector<InterfaceRef<HK::IProjectItem>>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + Describe(item);
    return text;
}

}  // namespace vyrtest
