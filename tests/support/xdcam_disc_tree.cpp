/*
 * Builds throwaway disc folders on disk. One Make function lays down a disc's fixed entries, and
 * the matching Add function then puts clips under the same disc name. Names go in relative to the
 * TempDir, and the path that comes back is the one a test hands on to the code it checks. The
 * files hold only stub text.
 */
#include "tests/support/xdcam_disc_tree.h"

#include "tests/support/xmp_packets.h"

namespace vyrtest {

namespace {

// What a recorder writes into a clip's metadata file; the provider reads
// only its name and its XMP sidecar.
const char kNonRealTimeMeta[] = "<?xml version=\"1.0\"?><NonRealTimeMeta/>";

}  // namespace

std::string MakeClassicDisc(const TempDir& dir, const std::string& disc) {
    dir.MakeDir(disc + "/Clip");
    dir.MakeDir(disc + "/Sub");
    dir.MakeDir(disc + "/General");
    dir.WriteFile(disc + "/MEDIAPRO.XML", "<?xml version=\"1.0\"?><MediaProfile/>");
    dir.WriteFile(disc + "/DISCMETA.XML", "<DiscMeta/>");
    dir.WriteFile(disc + "/ALIAS.XML", "<Alias/>");
    return dir / disc;
}

std::string AddClassicClip(const TempDir& dir, const std::string& disc, const std::string& clip,
                           const std::string& creatorTool) {
    const std::string folder = disc + "/Clip/";
    dir.WriteFile(folder + clip + ".MXF", "mxf");
    // Without a tool no sidecar is written at all. Clip C0001 with tool T gives Clip/C0001M01.XMP,
    // whose packet carries xmp:CreatorTool="T". The text goes in unescaped, so it must suit an XML
    // attribute as it stands.
    if (!creatorTool.empty())
        dir.WriteFile(folder + clip + "M01.XMP",
                      XMPPacket("", "xmp:CreatorTool=\"" + creatorTool + "\""));
    return dir.WriteFile(folder + clip + "M01.XML", kNonRealTimeMeta);
}

std::string MakeProavDisc(const TempDir& dir, const std::string& disc) {
    dir.MakeDir(disc + "/PROAV/CLPR");
    dir.WriteFile(disc + "/PROAV/INDEX.XML", "<?xml version=\"1.0\"?><indexFile/>");
    dir.WriteFile(disc + "/PROAV/DISCMETA.XML", "<DiscMeta/>");
    dir.WriteFile(disc + "/PROAV/DISCINFO.XML", "<DiscInfo/>");
    return dir / disc;
}

std::string AddProavClip(const TempDir& dir, const std::string& disc, const std::string& clip,
                         const std::string& mediaSuffix) {
    // Each clip has a folder of its own here: C0001 with the default suffix gives
    // PROAV/CLPR/C0001/C0001V01.MXF.
    const std::string folder = disc + "/PROAV/CLPR/" + clip + "/";
    if (!mediaSuffix.empty()) dir.WriteFile(folder + clip + mediaSuffix, "mxf");
    return dir.WriteFile(folder + clip + "M01.XML", kNonRealTimeMeta);
}

}  // namespace vyrtest
