/*
 * Keeps a bounded window of thumbnail requests running over a listing and turns each answer into a
 * PNG file, a warning or an error. ExportThumbnails builds one Exporter per call; its Run loop
 * pumps the UI queue until answers arrive, passes them to Finish, which frees their slots, then
 * has StartMore refill the window. An interrupt stops new requests, but the loop still waits for
 * those in flight to answer.
 */
#include "tools/vyr-browse/thumbnail_export.h"

#include <stdexcept>

#include <boost/make_shared.hpp>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_thumbnail_request.h"
#include "framework/result_codes.h"
#include "tools/vyr-browse/diagnostics.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/frame_png.h"
#include "tools/vyr-browse/message_catcher.h"
#include "tools/vyr-browse/progress_meter.h"
#include "tools/vyr-browse/thumbnail_names.h"
#include "tools/vyr-browse/ui_pump.h"

namespace vyrbrowse {
namespace {

struct Pending {
    UTF16String key;
    UTF16String name;
    oxucore::classref::InterfaceRef<Vyr::ProviderThumbnailRequest> request;
};

// Falls back to the key when the name field is absent or its text is empty, so warnings and file
// names have something to show.
UTF16String ItemName(const UTF16String& key, const Vyr::FieldMap& fields) {
    auto name = fields.find(Vyr::kNameField);
    UTF16String text =
        name == fields.end() ? UTF16String() : FieldValueText(ShowFieldValue(name->second));
    return text.empty() ? key : text;
}

any_value_t ItemState(const Vyr::FieldMap& fields) {
    auto state = fields.find(Vyr::kStateField);
    return state == fields.end() ? any_value_t() : state->second;
}

class Exporter {
  public:
    Exporter(const Vyr::ProviderWrapper& wrapper, const UTF16String& container,
             const Vyr::ContentMap& contents, const std::string& folder)
        : wrapper_(wrapper),
          container_(container),
          next_(contents.begin()),
          end_(contents.end()),
          folder_(folder) {}

    ThumbnailExport Run() {
        StartMore();
        while (!pending_.empty()) {
            PumpUntil([&] { return !catcher_.Messages().empty(); }, [&] { meter_.Tick(); },
                      [&] { AbortAll(); });
            for (const Vyr::GetThumbnailMessage& message : catcher_.Messages()) Finish(message);
            // Left in place, handled messages would make the next PumpUntil return at once without
            // waiting.
            catcher_.Messages().clear();
            StartMore();
        }
        return std::move(result_);
    }

  private:
    // With 20 items the first call starts 8; once 3 have been answered, the next starts 3 more.
    // After an abort it starts none, so pending_ drains and Run ends.
    void StartMore() {
        for (; !result_.aborted && next_ != end_ && pending_.size() < kThumbnailRequestsInFlight;
             ++next_) {
            auto data = boost::make_shared<Vyr::ProviderThumbnailRequestData>();
            data->containerPath = container_;
            data->itemKey = next_->first;
            data->state = ItemState(next_->second);
            data->width = kThumbnailWidth;
            data->height = kThumbnailHeight;
            auto request = wrapper_.RequestThumbnail(data, catcher_.Station());
            // Finish finds the item again by this address, taken from the data pointer in the
            // message.
            pending_[data.get()] =
                Pending{next_->first, ItemName(next_->first, next_->second), request};
        }
    }

    void AbortAll() {
        result_.aborted = true;
        for (auto& [data, pending] : pending_) pending.request->Abort();
    }

    void Finish(const Vyr::GetThumbnailMessage& message) {
        auto found = pending_.find(message.data.get());
        if (found == pending_.end()) return;
        // Moved out before the erase, because the item's key and name are still needed below.
        Pending pending = std::move(found->second);
        pending_.erase(found);
        // An aborted item is not counted as missing, and the flag keeps StartMore from starting
        // others.
        if (message.result == Vyr::kResultAborted) {
            result_.aborted = true;
        } else if (message.result != Vyr::kResultSuccess || !message.frame) {
            ++result_.missing;
            PrintWarning("no thumbnail for " + Printable(pending.name));
        } else {
            Write(*message.frame, pending);
        }
    }

    void Write(const QM::IVideoFrame& frame, const Pending& pending) {
        // Names are taken in the order answers arrive, and stay taken if the write fails: of two
        // items named "a", the second gets a-2.png even when a.png could not be written.
        std::string file = folder_ + "/" + names_.Take(pending.name);
        std::string error;
        if (WriteFramePNG(frame, file, error)) {
            result_.written[pending.key] = file;
        } else {
            ++result_.failed;
            PrintError("cannot write " + file + ": " + error);
        }
    }

    const Vyr::ProviderWrapper& wrapper_;
    const UTF16String container_;
    // Points into the caller's map, which must stay alive and unchanged until Run returns.
    Vyr::ContentMap::const_iterator next_;
    const Vyr::ContentMap::const_iterator end_;
    const std::string folder_;
    MessageCatcher<Vyr::GetThumbnailMessage> catcher_;
    ProgressMeter meter_{"drawing thumbnails"};
    ThumbnailNames names_;
    std::map<const Vyr::ProviderThumbnailRequestData*, Pending> pending_;
    ThumbnailExport result_;
};

}  // namespace

ThumbnailExport ExportThumbnails(const Vyr::ProviderWrapper& wrapper, const UTF16String& container,
                                 const Vyr::ContentMap& contents, const std::string& folder) {
    if (!Vyr::ProviderHost::GetProviderExecutor())
        throw std::runtime_error("the library has no worker to draw thumbnails with");
    return Exporter(wrapper, container, contents, folder).Run();
}

}  // namespace vyrbrowse
