#include "platform/testing/service_hooks.h"

#include "platform/glyxwrapper/font_server.h"
#include "platform/hulkin/project.h"
#include "platform/kel/directory_registry.h"
#include "platform/lorbase/importable_file_types.h"
#include "platform/lorbase/metadata_manager.h"
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/oxucore/class_instance.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/locale.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuui/dialogs.h"
#include "platform/quormedia/directory_change_monitor.h"
#include "platform/tethra/live_link_service.h"
#include "platform/xmp/xmp_testing.h"

void ResetPlatformServices() {
    // The executor goes first: its shut-down wait may need the UI queue to
    // refuse hand-overs from tasks still running.
    oxucore::threads::ResetIOBoundExecutor();
    // After the executor: no listing waits on the live link any more.
    tethra::ResetLiveLinkService();
    // Before the queue empties: the monitor's watching threads post into it.
    QM::ResetDirectoryChangeMonitor();
    oxucore::messaging::ResetUIQueue();
    oxucore::messaging::ResetStations();
    oxucore::threads::ResetMainThread();
    oxucore::debug::ResetTrace();
    XMPTesting::SetReadHook({});
    oxucore::debug::DebugDatabase::Reset();
    oxucore::config::Localizer::Get().Reset();
    oxucore::Locale::Reset();
    oxucore::filesupport::ResetMountTablePath();
    oxucore::filesupport::ResetFileSystem();
    CoreServices::ResetCatalogBackend();
    Kel::DirectoryRegistry::Reset();
    oxuui::dialogs::ResetDialogHost();
    GlyxWrapper::ResetFontServer();
    QwixManager::ResetCloudLibraries();
    NimLibrariesLocal::ResetCacheRoot();
    LB::MetadataManager::SetAssociatedFilesSource({});
    LB::ImportableFileTypeUtils::SetImportableFileExtensionsSource({});
    oxuscripting::ScriptDefinitions::Get().Reset();
    oxucore::classref::ResetClassFactories();
    HK::SetProjectModel(nullptr);
}
