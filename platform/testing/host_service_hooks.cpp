// The test hooks of the services past oxucore, beside nothing a host links:
// each puts its service back through the service's own setter or reaches its
// state through the service's internal header.

#include <memory>
#include <mutex>
#include <utility>

#include "platform/coreservices/catalog_reader_state.h"
#include "platform/glyxwrapper/font_server.h"
#include "platform/nimlibraries/cloud_library_catalogue_state.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuui/dialogs.h"
#include "platform/quormedia/directory_change_monitor_state.h"
#include "platform/testing/service_hooks.h"
#include "platform/tethra/live_link_service.h"

namespace CoreServices {

std::shared_ptr<CatalogBackend> SetCatalogBackend(std::shared_ptr<CatalogBackend> backend) {
    std::lock_guard lock(internal::gBackendMutex);
    return std::exchange(internal::gBackend, std::move(backend));
}

void ResetCatalogBackend() {
    SetCatalogBackend(nullptr);
}

}  // namespace CoreServices

namespace GlyxWrapper {

void ResetFontServer() {
    SetFontServer(nullptr);
}

}  // namespace GlyxWrapper

namespace QM {

void ResetDirectoryChangeMonitor() {
    // The replaced default (with its watches and threads) ends outside the lock.
    std::shared_ptr<IDirectoryChangeMonitor> fresh = internal::MakeDefaultMonitor();
    SetDirectoryChangeMonitor(std::move(fresh));
}

}  // namespace QM

namespace tethra {

void ResetLiveLinkService() {
    // Released outside the lock: the service joins its threads.
    std::shared_ptr<LiveLinkService> old = SetLiveLinkService(nullptr);
}

}  // namespace tethra

namespace oxuscripting {

void ScriptDefinitions::Reset() {
    std::lock_guard lock(mutex_);
    definitions_.clear();
    components_.clear();
    for (auto* initiator : initiators_) initiator->MarkUndone();
}

}  // namespace oxuscripting

namespace oxuui::dialogs {

void ResetDialogHost() {
    SetDialogHost(nullptr);
}

}  // namespace oxuui::dialogs

namespace QwixManager {

void ResetCloudLibraries() {
    auto& catalogue = internal::State();
    std::lock_guard lock(catalogue.mutex);
    catalogue.libraries.clear();
    catalogue.cleared.clear();
}

}  // namespace QwixManager

namespace NimLibrariesLocal {

void ResetCacheRoot() {
    SetCacheRoot({});
}

}  // namespace NimLibrariesLocal
