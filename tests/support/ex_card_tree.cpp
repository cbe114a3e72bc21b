/*
 * Builds the index and clip files of an EX card. The Ex functions that return XML only join
 * strings, and the Write functions put files under the card's BPAV folder. A test passes the
 * material elements to WriteExCardIndex, which wraps them with ExMediaProXML. Arguments go into
 * the XML unescaped, so they must not contain markup characters or quotes.
 */
#include "tests/support/ex_card_tree.h"

namespace vyrtest {

// The paths are relative to BPAV, where the index lies, and use the same suffixes as WriteExClip,
// so the two must change together. The component's umid is the clip's with a C appended, which
// keeps the two apart.
std::string ExClipMaterial(const std::string& name, const std::string& umid,
                           const std::string& duration) {
    const std::string clip = "./CLPR/" + name + "/" + name;
    return "<Material uri=\"" + clip + ".SMI\" type=\"PV\" umid=\"" + umid + "\">" +
           "<Component uri=\"" + clip + ".MP4\" type=\"MP4\" dur=\"" + duration + "\" umid=\"" +
           umid + "C\"/>" + "<RelevantInfo uri=\"" + clip + "M01.XML\" type=\"XML\"/>" +
           "<RelevantInfo uri=\"" + clip + "R01.BIM\" type=\"BiM\"/>" + "<RelevantInfo uri=\"" +
           clip + "I01.PPN\" type=\"PPN\"/>" + "</Material>";
}

std::string ExTakeMaterial(const std::string& name, const std::string& umid,
                           const std::vector<std::string>& componentUmids) {
    const std::string take = "./TAKR/" + name + "/" + name;
    std::string material = "<Material uri=\"" + take + ".SMI\" umid=\"" + umid + "\">";
    // Every component has the same placeholder uri, so only its umid tells which clip the take
    // refers to.
    for (const std::string& component : componentUmids)
        material += "<Component uri=\"./CLPR/x/x.SMI\" umid=\"" + component + "\"/>";
    return material + "<RelevantInfo uri=\"" + take + "M01.XML\" type=\"XML\"/></Material>";
}

std::string ExMediaProXML(const std::vector<std::string>& materials) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<MediaProfile xmlns=\"http://xmlns.sony.net/pro/metadata/mediaprofile\">\n"
        "<Properties><System systemKind=\"EX\"/></Properties>\n<Contents>\n";
    for (const std::string& material : materials) xml += material + "\n";
    return xml + "</Contents>\n</MediaProfile>\n";
}

std::string ExTakeSmil(const std::vector<ExTakeRef>& refs) {
    std::string smil =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<smil xmlns=\"urn:schemas-professionalDisc:edl:clipInfo\"><head/><body><par>\n";
    for (const ExTakeRef& ref : refs) {
        smil += "<ref src=\"urn:smpte:umid:" + ref.umid + "\" clipBegin=\"smpte=0\"";
        // A null clipEnd leaves the attribute out altogether, which differs from an empty one.
        if (ref.clipEnd) smil += std::string(" clipEnd=\"") + ref.clipEnd + "\"";
        smil += "/>\n";
    }
    return smil + "</par></body></smil>\n";
}

// Writes the five files that ExClipMaterial names for the same clip, all placeholders but the
// metadata, and answers the path of the M01.XML. It doesn't touch the index, so the clip is listed
// there only if the test also calls WriteExCardIndex.
std::string WriteExClip(const TempDir& dir, const std::string& card, const std::string& name,
                        const std::string& metadata) {
    const std::string clip = card + "/BPAV/CLPR/" + name + "/" + name;
    dir.WriteFile(clip + ".MP4", "media");
    dir.WriteFile(clip + "R01.BIM", "bim");
    dir.WriteFile(clip + "I01.PPN", "ppn");
    dir.WriteFile(clip + ".SMI", "<smil/>");
    return dir.WriteFile(clip + "M01.XML", metadata);
}

std::string WriteExCardIndex(const TempDir& dir, const std::string& card,
                             const std::vector<std::string>& materials) {
    return dir.WriteFile(card + "/BPAV/MEDIAPRO.XML", ExMediaProXML(materials));
}

}  // namespace vyrtest
