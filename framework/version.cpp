// The library's own translation units live beside this one; this file keeps
// the shared library non-empty while its first subsystems are built.
namespace Vyr {
extern "C" const char* VyrLibraryVersion() {
    return "0.1.0";
}
}  // namespace Vyr
