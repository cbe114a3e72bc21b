#pragma once
// What only tests do to the platform's process-wide services: replace a
// service with a scripted or counting one, and put every service back to its
// default. Hosts never call these: they are defined in this folder's library,
// which only tests, benchmarks and fuzz targets link, and the header is not
// installed.
//
// Call them from the test's main thread while no library call or request
// runs (ResetPlatformServices shuts the executors down first, so running
// tasks end before anything else is reset).

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "platform/coreservices/catalog_reader.h"
#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/file_system.h"

// Every process-wide platform service back to its default, in an order that
// lets each one end cleanly: the I/O-bound executor shut down and dropped, the
// live-link service, the directory-change monitor, the UI queue, stations and
// listeners, the main thread, trace levels and the XMP read hook, debug
// settings, translations and application language, the mount table, the
// file-system and catalogue backends, the named-folder registry, dialog host,
// font server, cloud-library catalogue and cache root, associated-files and
// importable-type sources, script definitions, class factories and the host
// project model. A service added to the platform adds its reset here.
void ResetPlatformServices();

namespace oxucore::threads {
// Makes `executor` the process-wide I/O-bound executor and answers the one it
// replaces (null if none was made yet).
boost::shared_ptr<AsyncExecutor> SetIOBoundExecutor(boost::shared_ptr<AsyncExecutor> executor);
// Shuts the current process-wide executor down (both steps) and drops it; the
// next CreateIOBoundExecutor makes a fresh pool.
void ResetIOBoundExecutor();
// No thread is main any more.
void ResetMainThread();
}  // namespace oxucore::threads

namespace oxucore::messaging {
// Drops everything queued and accepts calls again.
void ResetUIQueue();
// Forgets every station and listener.
void ResetStations();
}  // namespace oxucore::messaging

namespace oxucore::debug {
// Where lines go besides any capture: standard error when VYR_TRACE is set in
// the environment, else nowhere; every level back to its default.
void ResetTrace();
}  // namespace oxucore::debug

namespace oxucore::classref {
// Forgets every registered class.
void ResetClassFactories();
}  // namespace oxucore::classref

namespace oxucore::filesupport {
// Installs `backend` (not null) and answers the one it replaces; makes calls
// fail or counts them.
std::shared_ptr<IFileSystem> SetFileSystem(std::shared_ptr<IFileSystem> backend);
void ResetFileSystem();
// The table file GetMountedVolumes and the volume watching read (a fixture);
// ResetMountTablePath puts back /proc/self/mountinfo.
void SetMountTablePath(std::string path);
void ResetMountTablePath();
}  // namespace oxucore::filesupport

namespace CoreServices {
// Installs `backend` to script batches and answers the one it replaces; null
// puts the real one back. Calls already under way finish on the backend they
// started on.
std::shared_ptr<CatalogBackend> SetCatalogBackend(std::shared_ptr<CatalogBackend> backend);
void ResetCatalogBackend();
}  // namespace CoreServices

namespace GlyxWrapper {
void ResetFontServer();
}  // namespace GlyxWrapper

namespace QM {
// Puts a fresh default monitor back; the watches of the one it replaces end.
void ResetDirectoryChangeMonitor();
}  // namespace QM

namespace tethra {
// Drops the current service; the next GetLiveLinkService makes a fresh one.
void ResetLiveLinkService();
}  // namespace tethra

namespace oxuui::dialogs {
void ResetDialogHost();
}  // namespace oxuui::dialogs

namespace QwixManager {
// Empties the catalogue and forgets the cleared libraries.
void ResetCloudLibraries();
}  // namespace QwixManager

namespace NimLibrariesLocal {
void ResetCacheRoot();
}  // namespace NimLibrariesLocal
