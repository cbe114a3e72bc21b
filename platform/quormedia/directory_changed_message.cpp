#include "platform/quormedia/directory_changed_message.h"

namespace QM {

const oxucore::utility::ImmutableString kStation_DirectoryChange =
    "QM.DirectoryChangeMonitor.Station";

}  // namespace QM
