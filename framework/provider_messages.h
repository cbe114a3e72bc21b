#pragma once
// The result messages of the requests and the registry's two notices.
//
// Each is a value: the poster builds it on its own stack and posts it with
// PostMessageToUIThread, which queues a copy for the UI thread, or hands it
// over (moved) so that a large listing is never copied on its way. Copies copy
// the containers and take new references to the counted and shared members;
// the wrapper pointers are borrowed from the registry and stay valid until
// ProviderHost::Shutdown. Every message of one type carries the same id, the
// hash of the type's name text ("N3Vyr17GetContentMessageE" and so on).

#include <set>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "framework/provider_content_request.h"
#include "framework/provider_request_data.h"
#include "framework/provider_types.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/message.h"
#include "platform/oxucore/strings.h"
#include "platform/quormedia/video_frame.h"

namespace Vyr {

class ProviderWrapper;

struct GetContentMessage : oxucore::messaging::MessageImpl<GetContentMessage> {
    GetContentMessage(const ContentMap& contents, const UTF16String& path,
                      const std::set<UTF16String>& fields, const ProviderWrapper* provider,
                      const oxucore::classref::InterfaceRef<ProviderContentRequest>& request,
                      int32_t result)
        : contents(contents),
          path(path),
          fields(fields),
          provider(provider),
          request(request),
          result(result) {}
    // Takes the listing over instead of copying it.
    GetContentMessage(ContentMap&& contents, const UTF16String& path,
                      const std::set<UTF16String>& fields, const ProviderWrapper* provider,
                      const oxucore::classref::InterfaceRef<ProviderContentRequest>& request,
                      int32_t result)
        : contents(std::move(contents)),
          path(path),
          fields(fields),
          provider(provider),
          request(request),
          result(result) {}

    ContentMap contents;
    UTF16String path;
    std::set<UTF16String> fields;
    const ProviderWrapper* provider;
    // Keeps the request alive while the message exists.
    oxucore::classref::InterfaceRef<ProviderContentRequest> request;
    int32_t result;
};

struct GetThumbnailMessage : oxucore::messaging::MessageImpl<GetThumbnailMessage> {
    GetThumbnailMessage(const QM::VideoFrameRef& frame,
                        const boost::shared_ptr<ProviderThumbnailRequestData>& data,
                        const std::vector<UTF8String>& badges, int32_t result)
        : frame(frame), data(data), badges(badges), result(result) {}

    // Null when no frame was drawn.
    QM::VideoFrameRef frame;
    boost::shared_ptr<ProviderThumbnailRequestData> data;
    std::vector<UTF8String> badges;
    int32_t result;
};

struct GetProviderListMessage : oxucore::messaging::MessageImpl<GetProviderListMessage> {
    GetProviderListMessage(const UTF16String& path, const std::vector<ProviderWrapper*>& providers,
                           int32_t result)
        : path(path), providers(providers), result(result) {}

    UTF16String path;
    // Highest score first.
    std::vector<ProviderWrapper*> providers;
    int32_t result;
};

struct HasPossibleDirectoryContentMessage
    : oxucore::messaging::MessageImpl<HasPossibleDirectoryContentMessage> {
    HasPossibleDirectoryContentMessage(
        const UTF16String& path, bool answer,
        const boost::shared_ptr<HasPossibleDirectoryContentRequestData>& data, int32_t result)
        : path(path), answer(answer), data(data), result(result) {}

    UTF16String path;
    bool answer;
    boost::shared_ptr<HasPossibleDirectoryContentRequestData> data;
    int32_t result;
};

struct GetDefaultContentMessage : oxucore::messaging::MessageImpl<GetDefaultContentMessage> {
    GetDefaultContentMessage(const ContentMap& contents, const std::set<UTF16String>& fields,
                             const ProviderWrapper* provider,
                             const boost::shared_ptr<DefaultContentRequestData>& data,
                             int32_t result)
        : contents(contents), fields(fields), provider(provider), data(data), result(result) {}
    // Takes the listing over instead of copying it.
    GetDefaultContentMessage(ContentMap&& contents, const std::set<UTF16String>& fields,
                             const ProviderWrapper* provider,
                             const boost::shared_ptr<DefaultContentRequestData>& data,
                             int32_t result)
        : contents(std::move(contents)),
          fields(fields),
          provider(provider),
          data(data),
          result(result) {}

    ContentMap contents;
    std::set<UTF16String> fields;
    // Null when no provider was chosen.
    const ProviderWrapper* provider;
    boost::shared_ptr<DefaultContentRequestData> data;
    int32_t result;
};

struct FavoritesChanged : oxucore::messaging::MessageImpl<FavoritesChanged> {};

struct RequestForceUpdateMessage : oxucore::messaging::MessageImpl<RequestForceUpdateMessage> {};

}  // namespace Vyr
