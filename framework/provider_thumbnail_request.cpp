#include "framework/provider_thumbnail_request.h"

#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"

namespace Vyr {

void ProviderThumbnailRequest::Process() {
    QM::VideoFrameRef frame;
    std::vector<UTF8String> badges;
    int32_t result = kResultSuccess;
    const bool drawn = Guarded("Vyr::ProviderThumbnailRequest::Process", [&] {
        if (!data_) {
            result = kResultFailed;
            return;
        }
        if (GetAbort()) {
            result = kResultAborted;
            return;
        }
        const ProviderThumbnailRequestData& data = *data_;
        const bool drawable = data.width > 0 && data.height > 0 &&
                              data.width <= kMaxThumbnailSide && data.height <= kMaxThumbnailSide;
        if (drawable)
            frame = GetWrapper()->GetThumbnail(data.containerPath, data.itemKey, data.state,
                                               data.width, data.height, this);
        // A frame drawn before the abort was seen stays in the message.
        if (GetAbort())
            result = kResultAborted;
        else if (!frame)
            result = kResultFailed;
    });
    // The badges belong to the item, not to the drawing: a provider that
    // failed to draw still gets them.
    const bool badged = !data_ || Guarded("Vyr::ProviderThumbnailRequest::Process", [&] {
        GetWrapper()->GetThumbnailBadges(data_->containerPath, data_->itemKey, badges);
    });
    if (!badged) badges.clear();
    if (!drawn || !badged) {
        frame = nullptr;
        result = kResultFailed;
    }
    PostResult(GetThumbnailMessage(frame, data_, badges, result));
}

}  // namespace Vyr
