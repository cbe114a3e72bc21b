#pragma once
// A directory-change monitor for tests: while it lives it is the process-wide
// monitor and records every monitor and stop call, in order, from any thread;
// it watches nothing. On destruction the monitor it replaced is put back.

#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/quormedia/directory_change_monitor.h"

namespace vyrtest {

struct MonitorCall {
    enum class Kind {
        kMonitorDirectory,
        kStopMonitoringDirectory,
        kMonitorVolumeChanges,
        kStopMonitoringVolumeChanges
    };

    static MonitorCall Monitor(UTF16String path, bool recursive = false,
                               bool includeFileChanges = false);
    static MonitorCall Stop(UTF16String path, bool recursive = false);
    static MonitorCall MonitorVolumes();
    static MonitorCall StopVolumes();

    Kind kind = Kind::kMonitorDirectory;
    UTF16String path;  // empty for the volume calls
    bool recursive = false;
    bool includeFileChanges = false;

    bool operator==(const MonitorCall&) const = default;
};

void PrintTo(const MonitorCall& call, std::ostream* os);

class RecordingDirectoryChangeMonitor {
  public:
    RecordingDirectoryChangeMonitor();
    ~RecordingDirectoryChangeMonitor();
    RecordingDirectoryChangeMonitor(const RecordingDirectoryChangeMonitor&) = delete;
    RecordingDirectoryChangeMonitor& operator=(const RecordingDirectoryChangeMonitor&) = delete;

    std::vector<MonitorCall> Calls() const;
    void Clear();

  private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<QM::IDirectoryChangeMonitor> replaced_;
};

}  // namespace vyrtest
