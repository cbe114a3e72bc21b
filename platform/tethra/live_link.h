#pragma once
// tethra: the maker's inter-application live link, through which the host
// editor and the compositing application hand out what their projects hold.
//
// A read is a chain of requests: create a server for the application, connect
// it, open a project on the connected server, then fetch containers (the top
// level or a bin) and sources (clips, sequences, compositions) by GUID. Every
// request takes a completion callback whose first argument is a
// ConnectionStatus, and every request is answered exactly once: on one of the
// live link's own threads, never on the thread that asked (unless the live
// link is gone, when the answer is a failure on the asking thread). Callbacks
// of one read may run at the same time on different threads.
//
// Server creation reports success as kConnectionStatus_OK (0); the later
// requests report failure as kConnectionStatus_Failed (1).
//
// Nothing of a peer application runs on this machine: the requests are
// answered from the process-wide LiveLinkService (live_link_service.h),
// which tests fill with projects, bins and sources and may replace or reset.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/oxucore/file_support.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/strings.h"
#include "platform/oxumediatypes/media_time_text.h"

namespace tethra {

class LiveLinkService;

enum ConnectionStatus : int32_t {
    kConnectionStatus_OK = 0,
    kConnectionStatus_Failed = 1,
};

// What a container's child is.
enum ItemKind : uint32_t {
    kItemKind_Source = 0,
    kItemKind_Bin = 1,
    kItemKind_SmartBin = 2,
};

// One child of a container. A kind other than bin or smart bin is a source.
struct ItemInfo {
    UTF16String name;
    oxucore::utility::Guid guid;
    uint32_t kind = kItemKind_Source;
};

// A time in seconds.
using RatioTime = oxumediatypes::RatioTime;

// What the peer tells about one source.
struct SourceInfo {
    UTF16String name;
    RatioTime duration{0};
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    oxumediatypes::FrameRate videoFrameRate = 0;
    oxumediatypes::FrameRate audioFrameRate = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    // Whether the source counts its timecode in drop-frame form.
    bool dropFrameTimecode = false;
    // False for sequences and compositions.
    bool isClip = true;
    // A JSON object in UTF-8, as the host editor writes it; untrusted.
    std::string extras;
};

// The key (a localisation key), the progress (0 to 1) and the texts that
// replace "^0", "^1", ... in the key's text.
using ProgressCallback = std::function<void(const std::string& key, double progress,
                                            const std::vector<UTF16String>& arguments)>;

class Source {
  public:
    Source(SourceInfo info, oxucore::filesupport::File parentProjectFile)
        : info_(std::move(info)), parentProjectFile_(std::move(parentProjectFile)) {}

    const SourceInfo& GetSourceInfo() const { return info_; }
    const oxucore::filesupport::File& GetParentProjectFile() const { return parentProjectFile_; }
    oxumediatypes::FrameRate GetFrameRate() const { return info_.videoFrameRate; }

  private:
    SourceInfo info_;
    oxucore::filesupport::File parentProjectFile_;
};

class Container {
  public:
    Container(UTF16String name, std::vector<ItemInfo> items)
        : name_(std::move(name)), items_(std::move(items)) {}

    // The children in the container's order.
    const std::vector<ItemInfo>& GetContainedItems() const { return items_; }
    const UTF16String& GetName() const { return name_; }

  private:
    UTF16String name_;
    std::vector<ItemInfo> items_;
};

// An open project. Requests may be made from any thread.
class Project {
  public:
    using ContainerCallback = std::function<void(ConnectionStatus, std::shared_ptr<Container>)>;
    using SourceCallback = std::function<void(ConnectionStatus, std::shared_ptr<Source>)>;

    // `application` is the LiveLinkService::Application whose server opened it.
    Project(std::weak_ptr<LiveLinkService> service, int application,
            oxucore::filesupport::File file)
        : service_(std::move(service)), application_(application), file_(std::move(file)) {}

    // The null GUID asks for the top level; a GUID that names no bin is
    // answered with no container.
    void GetContainer(ContainerCallback callback, const oxucore::utility::Guid& guid) const;
    // A GUID that names no source is answered with no source.
    void GetSource(SourceCallback callback, const oxucore::utility::Guid& guid) const;
    const oxucore::filesupport::File& GetFile() const { return file_; }

  private:
    std::weak_ptr<LiveLinkService> service_;
    int application_;
    oxucore::filesupport::File file_;
};

// A connected server. Each connection is a server of its own, so a progress
// callback set on one is never called for another's reads.
class Server : public std::enable_shared_from_this<Server> {
  public:
    using ProjectCallback = std::function<void(ConnectionStatus, std::shared_ptr<Project>)>;

    // Made by the connect request only, and held by shared pointer.
    Server(std::weak_ptr<LiveLinkService> service, int application)
        : service_(std::move(service)), application_(application) {}

    // Replaces the progress callback (an empty function removes it); it is
    // called on live-link threads while projects are opened. Any thread.
    void SetProgressCallback(ProgressCallback callback);
    void OpenProject(ProjectCallback callback, const oxucore::filesupport::File& file);

    // The callback set now (empty when none).
    ProgressCallback CurrentProgressCallback() const;

  private:
    std::weak_ptr<LiveLinkService> service_;
    int application_;
    mutable std::mutex mutex_;
    ProgressCallback progress_;
};

// A created server, not connected yet.
class ServerInfo {
  public:
    virtual ~ServerInfo() = default;
};

class GenericServer : public ServerInfo {
  public:
    using ConnectCallback = std::function<void(ConnectionStatus, std::shared_ptr<Server>)>;

    // Connects, delivering a new connected server. The host passes -1.
    virtual void Connect(ConnectCallback callback, int32_t connectionType);

  protected:
    // Which peer application serves the projects (LiveLinkService::Application).
    GenericServer(std::weak_ptr<LiveLinkService> service, int application)
        : service_(std::move(service)), application_(application) {}

  private:
    std::weak_ptr<LiveLinkService> service_;
    int application_;
};

// The host editor's server.
class StravoServer : public GenericServer {
  public:
    using CreatedCallback = std::function<void(ConnectionStatus, std::shared_ptr<StravoServer>)>;
    // The host passes connection type 0.
    static void CreateTethraServer(CreatedCallback callback, int32_t connectionType);

    explicit StravoServer(std::weak_ptr<LiveLinkService> service);
};

// The compositing application's server.
class KineServer : public GenericServer {
  public:
    using CreatedCallback = std::function<void(ConnectionStatus, std::shared_ptr<KineServer>)>;
    static void CreateTethraServer(CreatedCallback callback, int32_t connectionType);

    explicit KineServer(std::weak_ptr<LiveLinkService> service);
};

}  // namespace tethra
