/*
 * Lists a project file, or one bin inside it, by way of a live-link server, and supplies the
 * columns, thumbnails, monitoring and path parsing that project providers share. GetContent checks
 * the path, has ConnectToServer create a server for the project's kind, and then waits on a gate
 * while a SourceNode fills the map. A reader that completed stays in reader_, guarded by
 * readerLock_, until the next listing or StopMonitoringPath. Progress calls reach the provider
 * through a ProgressRelay, which the destructor disconnects.
 */
#include "providers/projects/livelink/tethra_base.h"

#include <chrono>
#include <initializer_list>
#include <mutex>
#include <sstream>

#include "framework/provider_request.h"
#include "framework/result_codes.h"
#include "framework/theme_thumbnails.h"
#include "framework/valid_absolute_path.h"
#include "framework/xmp_cross_reference.h"
#include "platform/kel/path_utils.h"
#include "platform/lorbase/importable_file_types.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/trace.h"
#include "platform/quormedia/directory_change_monitor.h"
#include "providers/projects/livelink/live_link_rows.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using oxucore::utility::Guid;

constexpr const char* kTraceCategory = "ProjectProvider";
constexpr int kTraceLevel = 6;
constexpr unsigned kDefaultThumbnailSize = 48;

// The columns, in display order, as rows of the XMP cross-reference.
constexpr std::initializer_list<XMPSupport::CrossReferenceEnum> kColumns = {
    XMPSupport::kName,           XMPSupport::kComment,         XMPSupport::kVideoFrameRate,
    XMPSupport::kVideoFrameSize, XMPSupport::kAudioSampleRate, XMPSupport::kDuration,
};

bool IsItemPath(const Provider::Path_t& path) {
    return path.starts_with(LiveLinkUtils::kSourcePathPrefix);
}

// The time is taken before the trace check, so that check does not count. Nanoseconds are divided
// by 1e9 to print seconds: 1500000000 becomes 1.5.
void TraceParsingTime(std::chrono::steady_clock::time_point start) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!oxucore::debug::TraceEnabled(kTraceCategory, kTraceLevel)) return;
    std::ostringstream message;
    message << "Project parsing time: "
            << double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1e9
            << "\n";
    oxucore::debug::Trace(kTraceCategory, kTraceLevel, message.str());
}

// The text between the first '@' and the last '/'; empty when the two are
// missing or in the other order.
std::string ProjectPathText(std::string_view path) {
    const size_t at = path.find('@');
    const size_t slash = path.rfind('/');
    if (at == std::string_view::npos || slash == std::string_view::npos || slash <= at) return {};
    return std::string(path.substr(at + 1, slash - at - 1));
}

// Returns what follows the last '/', or an empty text when there is no slash. Whether it is a GUID
// is for the caller to find out.
std::string GuidText(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view()
                                                       : path.substr(slash + 1));
}

// Shared by both server kinds. On failure `server` and `getServer` stay as they were, which
// GetContent recognises by their being empty. The function stored in `getServer` holds the created
// server, so the server lives as long as any copy of that function; it ignores the file it is
// given.
template <class ServerClass>
void KeepCreatedServer(tethra::ConnectionStatus status, std::shared_ptr<ServerClass> created,
                       std::shared_ptr<tethra::ServerInfo>& server,
                       TethraBase::GetServerFunction& getServer,
                       const std::shared_ptr<oxucore::threads::Gate>& gate) {
    if (status == tethra::kConnectionStatus_OK && created) {
        server = created;
        getServer = [created](TethraBase::ServerCallback callback,
                              const oxucore::filesupport::File&) {
            created->Connect(std::move(callback), -1);
        };
    }
    // Opened on failure too, or the waiting caller would not learn of it, and only after both
    // results are written, because the waiter reads them without a lock.
    gate->Open();
}

}  // namespace

// Stands between the live link and the provider. Progress callbacks share ownership of the relay,
// so it can outlive the provider, and a null `provider` tells a late callback to do nothing.
struct TethraBase::ProgressRelay {
    explicit ProgressRelay(const TethraBase* provider) : provider(provider) {}
    std::mutex mutex;
    const TethraBase* provider;
};

TethraBase::TethraBase() : progressRelay_(std::make_shared<ProgressRelay>(this)) {}

TethraBase::~TethraBase() {
    // Waits for a progress call that is under way, since the callback holds this mutex while it
    // uses the provider. For the same reason the provider must not be destroyed from inside its
    // own progress handling: the mutex is not recursive.
    std::lock_guard lock(progressRelay_->mutex);
    progressRelay_->provider = nullptr;
}

Provider::ContentMap TethraBase::GetContent(const Path_t& path, const any_value_t&,
                                            const std::set<std::string>&,
                                            ProviderRequest* request) const {
    const bool itemPath = IsItemPath(path);
    if (!itemPath && !IsValidAbsolutePath(path)) return {};
    // No bin has the null GUID: a tail that names none would read the top
    // level in its place.
    if (itemPath && ContainerIdFromSourcePath(path).IsNull()) return {};
    UTF16String projectText = UTF8to16(path);
    // Drops the GUID so that the text ends in the project file's name, from which ConnectToServer
    // picks the server kind. Without a slash, rfind gives npos, the minimum is the text's size,
    // and nothing is erased.
    if (itemPath) projectText.erase(std::min(projectText.rfind(u'/'), projectText.size()));

    // One wait object serves both the connection and the read, so aborting the request can end
    // either of them.
    oxucore::threads::PeerWait wait([request] { return IsRequestAborted(request); });
    std::shared_ptr<tethra::ServerInfo> server;
    GetServerFunction getServer;
    ConnectToServer(projectText, server, getServer, wait);
    // Covers a failed creation as well as a wait that was given up. It also ensures that the
    // reader below gets a function it can call, as Open throws on an empty one.
    if (!server || !getServer) return {};

    // Captures the relay and not `this`, because the callback stays installed on the server after
    // GetContent has returned.
    tethra::ProgressCallback progress = [relay = progressRelay_](
                                            const std::string& key, double value,
                                            const std::vector<UTF16String>& arguments) {
        std::lock_guard lock(relay->mutex);
        if (relay->provider) relay->provider->OnServerProgress(key, value, arguments);
    };
    auto gate = std::make_shared<oxucore::threads::Gate>();
    {
        // Lets go of the previous listing's reader before the new read starts. If this was its
        // last owner, its progress callback is removed from its server.
        std::lock_guard lock(readerLock_);
        reader_.reset();
    }
    // Started after the server was created, so the traced time covers opening and reading the
    // project but not the creation of the server.
    const auto start = std::chrono::steady_clock::now();
    ContentMap result;
    auto reader = std::make_shared<SourceNode>(getServer, progress, gate, &result);
    const UTF16String projectPath = itemPath ? ProjectPathFromSourcePath(path) : UTF8to16(path);
    // The null GUID stands for the top level, which is what a plain project file path lists.
    const Guid container = itemPath ? ContainerIdFromSourcePath(path) : Guid();
    reader->Open(oxucore::filesupport::File(projectPath, 0), container);
    const bool answered = wait.PassThrough(*gate);
    TraceParsingTime(start);
    if (!answered) {
        // `result` is a local that dies on return, so the reader has to be cut off from it first.
        // Rows gathered so far are discarded: a read that was given up yields an empty listing,
        // not a partial one.
        reader->Abandon();
        return {};
    }
    {
        std::lock_guard lock(readerLock_);
        // Keeping the reader keeps its server and the installed progress callback alive after the
        // listing. A read that was given up is not kept.
        reader_ = reader;
    }
    // No lock is needed: the gate opens only after the reader has let go of the map.
    return result;
}

std::set<std::string> TethraBase::GetFieldList() const {
    std::set<std::string> fields;
    for (XMPSupport::CrossReferenceEnum column : kColumns)
        fields.insert(XMPSupport::kXMPCrossReference[column].property);
    return fields;
}

// A vector, unlike the set of GetFieldList, so the display order of kColumns survives. Both are
// built from the same list, so a column added there appears in both.
std::vector<std::string> TethraBase::GetDefaultFieldList() const {
    std::vector<std::string> fields;
    for (XMPSupport::CrossReferenceEnum column : kColumns)
        fields.push_back(XMPSupport::kXMPCrossReference[column].property);
    return fields;
}

std::map<std::string, std::string> TethraBase::GetFieldLabelList() const {
    return XMPSupport::FieldLabels(kColumns);
}

bool TethraBase::IsDefaultDirectoryAssetProvider() const {
    return true;
}

unsigned TethraBase::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return requestedHeight;
}

Kpix** TethraBase::GetThumbnail(const Path_t& containerPath, const Path_t&,
                                const any_value_t& state, unsigned width, unsigned height,
                                ProviderRequest*) const {
    // One zero is enough to replace both sizes: a request for 0 by 200 gives 48 by 48.
    if (width == 0 || height == 0) width = height = kDefaultThumbnailSize;
    // The icon kind travels in the item's state; without it, or with a kind not listed below,
    // there is no thumbnail.
    const IconType* kind = state.get_if<IconType>();
    if (!kind) return nullptr;
    const char16_t* image = nullptr;
    switch (*kind) {
        case kIconType_Folder:
            image = u"Folder";
            break;
        case kIconType_Video:
            image = u"VideoColored";
            break;
        case kIconType_Audio:
            image = u"SoundWaveCol";
            break;
        case kIconType_AudioVideo:
            image = u"AudioVideoCol";
            break;
        case kIconType_Sequence: {
            UTF16String projectPath;
            std::vector<Guid> guids;
            const UTF16String container = UTF8to16(containerPath);
            ParseSourcePaths({container}, projectPath, guids);
            // The container is either the project file itself or a bin's item path, so both
            // readings are tested. For "/p/a.stvproj" there is no '@', projectPath stays empty and
            // the first test decides; for a bin's path the second looks at the project file named
            // inside it.
            const bool hostEditor = LB::ImportableFileTypeUtils::IsStravoProject(container) ||
                                    LB::ImportableFileTypeUtils::IsStravoProject(projectPath);
            image = hostEditor ? u"Sequence" : u"KineCompositions";
            break;
        }
        case kIconType_MultiCamSequence:
            image = u"MultiCamSequence";
            break;
        case kIconType_SmartBin:
            image = u"SmartBin";
            break;
        default:
            return nullptr;
    }
    // The renderer takes signed sizes: 3000000000 would not fit and becomes 2147483647.
    const auto clamp = [](unsigned size) { return int(std::min<unsigned>(size, INT32_MAX)); };
    return RenderPNGToThumbnail(image, clamp(width), clamp(height), nullptr);
}

bool TethraBase::ShouldCheckFilter() const {
    return false;
}

bool TethraBase::IsProjectBasedProvider() const {
    return true;
}

bool TethraBase::PathHasAccessPermission(const Path_t&) const {
    return true;
}

bool TethraBase::ShouldMonitorPath(const UTF16String&) const {
    return true;
}

// True only for the monitored directory itself: for "/p/a.knp" that is "/p", and "/p/sub" compares
// unequal. The slash is added on both sides so that "/p" and "/p/" count as the same.
bool TethraBase::IsCurrentOrDescendentDirectory(const UTF16String& path,
                                                const UTF16String& candidate) const {
    return Kel::PathUtils::AddTrailingSlash(MonitoredDirectoryForPath(path)) ==
           Kel::PathUtils::AddTrailingSlash(candidate);
}

void TethraBase::MonitorPath(const UTF16String& path, const any_value_t&) const {
    QM::DirectoryChangeMonitor::MonitorDirectory(MonitoredDirectoryForPath(path), false, false);
}

void TethraBase::StopMonitoringPath(const UTF16String& path, const any_value_t&) const {
    QM::DirectoryChangeMonitor::StopMonitoringDirectory(MonitoredDirectoryForPath(path), false);
    std::shared_ptr<SourceNode> dropped;
    {
        std::lock_guard lock(readerLock_);
        // Swapped out under the lock but released after it, when `dropped` leaves the function. If
        // that destroys the reader, its call into the server runs without readerLock_ held.
        dropped.swap(reader_);
    }
}

int TethraBase::UnsupportedProjectItemOperation() {
    return kResultNotSupported;
}

// A bin's path is no clip whatever its state says. Otherwise only the two sequence kinds are
// excluded, and an item without an icon kind counts as a clip.
bool TethraBase::IsClipItem(const UTF16String& path, const any_value_t& state) {
    if (IsBinSourcePath(UTF16to8(path))) return false;
    const IconType* kind = state.get_if<IconType>();
    if (!kind) return true;
    return *kind != kIconType_Sequence && *kind != kIconType_MultiCamSequence;
}

bool TethraBase::HasProjectItemCapability1() {
    return false;
}

bool TethraBase::HasProjectItemCapability2() {
    return true;
}

bool TethraBase::HasProjectItemCapability3() {
    return false;
}

void TethraBase::ConnectToServer(const UTF16String& projectPath,
                                 std::shared_ptr<tethra::ServerInfo>& server,
                                 GetServerFunction& getServer) {
    // Built without an abort check, for callers that have no request to watch.
    oxucore::threads::PeerWait wait;
    ConnectToServer(projectPath, server, getServer, wait);
}

void TethraBase::ConnectToServer(const UTF16String& projectPath,
                                 std::shared_ptr<tethra::ServerInfo>& server,
                                 GetServerFunction& getServer, oxucore::threads::PeerWait& wait) {
    // The callback fills these, never the out-parameters: it may come after
    // the wait has given up and the caller's frame is gone.
    struct Created {
        std::shared_ptr<tethra::ServerInfo> server;
        GetServerFunction getServer;
    };
    // Each callback shares ownership of this and of the gate, so an answer after the wait was
    // given up still writes to live memory.
    auto created = std::make_shared<Created>();
    auto gate = std::make_shared<oxucore::threads::Gate>();
    if (LB::ImportableFileTypeUtils::IsStravoProject(projectPath)) {
        tethra::StravoServer::CreateTethraServer(
            [created, gate](tethra::ConnectionStatus status,
                            std::shared_ptr<tethra::StravoServer> made) {
                OnStravoServerCreated(status, std::move(made), created->server, created->getServer,
                                      gate);
            },
            0);
    } else {
        tethra::KineServer::CreateTethraServer(
            [created, gate](tethra::ConnectionStatus status,
                            std::shared_ptr<tethra::KineServer> made) {
                OnKineServerCreated(status, std::move(made), created->server, created->getServer,
                                    gate);
            },
            0);
    }
    // When the wait is given up, the out-parameters keep the values the caller passed in.
    if (!wait.PassThrough(*gate)) return;
    server = created->server;
    getServer = created->getServer;
}

void TethraBase::OnKineServerCreated(tethra::ConnectionStatus status,
                                     std::shared_ptr<tethra::KineServer> created,
                                     std::shared_ptr<tethra::ServerInfo>& server,
                                     GetServerFunction& getServer,
                                     std::shared_ptr<oxucore::threads::Gate> gate) {
    KeepCreatedServer(status, std::move(created), server, getServer, gate);
}

void TethraBase::OnStravoServerCreated(tethra::ConnectionStatus status,
                                       std::shared_ptr<tethra::StravoServer> created,
                                       std::shared_ptr<tethra::ServerInfo>& server,
                                       GetServerFunction& getServer,
                                       std::shared_ptr<oxucore::threads::Gate> gate) {
    KeepCreatedServer(status, std::move(created), server, getServer, gate);
}

// Adds to what the caller passes in: a projectPath already set is kept, and GUIDs are appended.
// The first path that names a project decides it for the whole selection. A path whose tail is no
// GUID, such as a plain "/p/a.knp", adds no item.
void TethraBase::ParseSourcePaths(const std::vector<UTF16String>& paths, UTF16String& projectPath,
                                  std::vector<Guid>& guids) {
    for (const UTF16String& path : paths) {
        const std::string text = UTF16to8(path);
        if (projectPath.empty()) projectPath = UTF8to16(ProjectPathText(text));
        const std::string guid = GuidText(text);
        if (Guid::IsParsableGuidString(guid)) guids.emplace_back(guid);
    }
}

bool TethraBase::IsBinSourcePath(const Path_t& path) {
    const size_t prefix = LiveLinkUtils::kSourcePathPrefix.size();
    if (path.size() < prefix) return false;
    const size_t at = path.find('@');
    const size_t end = at == std::string::npos || at < prefix ? path.size() : at;
    return std::string_view(path).substr(prefix, end - prefix) == LiveLinkUtils::kBinKind;
}

UTF16String TethraBase::ProjectPathFromSourcePath(const Path_t& path) {
    return UTF8to16(ProjectPathText(path));
}

Guid TethraBase::ContainerIdFromSourcePath(const Path_t& path) {
    return Guid(GuidText(path));
}

// An item path is no place on disk, so the directory of the project file named in it is watched
// instead: a bin of "/p/a.knp" and the file itself both lead to "/p". MonitorPath and
// StopMonitoringPath both rely on this to name the same directory.
UTF16String TethraBase::MonitoredDirectoryForPath(const UTF16String& path) const {
    const UTF16String file =
        IsItemPath(UTF16to8(path)) ? ProjectPathFromSourcePath(UTF16to8(path)) : path;
    return Kel::PathUtils::GetFullDirectoryPart(file);
}

void TethraBase::OnServerProgress(const std::string& key, double progress,
                                  const std::vector<UTF16String>& arguments) const {
    UTF16String text = oxucore::config::Localizer::Get().Localize(key);
    // The placeholders are "^0" to "^9", one digit each, so arguments past the tenth are ignored.
    // With the single argument "a.knp", "Reading ^0" becomes "Reading a.knp".
    for (size_t i = 0; i < arguments.size() && i < 10; ++i)
        text = oxucore::string::ReplaceInString(text, u"^" + UTF16String(1, char16_t(u'0' + i)),
                                                arguments[i]);
    NotifyGetContentProgress(text, progress);
}

}  // namespace Vyr
