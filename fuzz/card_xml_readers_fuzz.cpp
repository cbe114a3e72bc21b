// libFuzzer target: any bytes as each camera card's XML file, read the way
// its provider reads it: the P2 clip XML through the card check (claim) and
// the clip read, the XDCAM HD disc index MEDIAPRO.XML and PROAV index
// INDEX.XML through the companion-file collection, the XDCAM EX card index
// MEDIAPRO.XML and a take list. Nothing may crash, hang or grow without bound.

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "providers/cards/p2/p2_card_check.h"
#include "providers/cards/p2/p2_clip_xml.h"
#include "providers/cards/xdcam/disc_companion_files.h"
#include "providers/cards/xdcam/proav_companion_files.h"
#include "providers/cards/xdcamex/ex_card_index.h"
#include "providers/cards/xdcamex/ex_take_list.h"

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file).put('x');
}

// One tree of each card kind under a temporary folder; each input replaces
// the XML files the readers look at.
struct Cards {
    Cards() {
        xercesc::XMLPlatformUtils::Initialize();
        std::string pattern = (fs::temp_directory_path() / "vyr_card_xml_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        for (const char* folder : {"AUDIO", "CLIP", "ICON", "PROXY", "VIDEO"})
            fs::create_directories(root / "p2" / "CONTENTS" / folder);
        Touch(root / "p2" / "LASTCLIP.TXT");
        Touch(root / "p2" / "CONTENTS" / "VIDEO" / "0001AB.MXF");
        p2Clip = root / "p2" / "CONTENTS" / "CLIP" / "0001AB.XML";
        Touch(root / "disc" / "Clip" / "C0001.MXF");
        Touch(root / "disc" / "Clip" / "C0001M01.XML");
        discIndex = root / "disc" / "MEDIAPRO.XML";
        Touch(root / "proav" / "PROAV" / "CLPR" / "C0001" / "C0001V01.MXF");
        Touch(root / "proav" / "PROAV" / "CLPR" / "C0001" / "C0001M01.XML");
        proavIndex = root / "proav" / "PROAV" / "INDEX.XML";
        Touch(root / "ex" / "BPAV" / "CLPR" / "C0001" / "C0001.MP4");
        exIndex = root / "ex" / "BPAV" / "MEDIAPRO.XML";
        exTake = root / "ex" / "BPAV" / "TAKR" / "T0001" / "T0001.SMI";
        Touch(exTake);
    }
    ~Cards() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
        xercesc::XMLPlatformUtils::Terminate();
    }
    static Cards& Get() {
        static Cards cards;
        return cards;
    }

    fs::path root;
    fs::path p2Clip;
    fs::path discIndex;
    fs::path proavIndex;
    fs::path exIndex;
    fs::path exTake;
};

void Write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

UTF16String Path16(const fs::path& path) {
    return oxucore::string::UTF8to16(path.string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Cards& cards = Cards::Get();
    for (const fs::path* file :
         {&cards.p2Clip, &cards.discIndex, &cards.proavIndex, &cards.exIndex, &cards.exTake})
        Write(*file, data, size);

    const UTF16String p2 = Path16(cards.root / "p2");
    Vyr::DirectoryContents contents(p2);
    bool foreign = false;
    Vyr::P2Utils::CheckP2Card(p2, foreign, contents, [] { return false; });
    Vyr::P2Utils::P2ClipInfo info;
    Vyr::P2Utils::ReadClipXML(Path16(cards.p2Clip), info);

    Vyr::ProviderValue disc;
    {
        Vyr::XDCAMUtils::DiscListingReadings readings;
        Vyr::XDCAMUtils::CollectDiscCompanionFiles(
            disc, (cards.root / "disc").string(),
            (cards.root / "disc" / "Clip" / "C0001M01.XML").string(), readings);
    }
    Vyr::ProviderValue proav;
    {
        Vyr::XDCAMUtils::DiscListingReadings readings;
        Vyr::XDCAMUtils::CollectProavCompanionFiles(
            proav, (cards.root / "proav").string(),
            (cards.root / "proav" / "PROAV" / "CLPR" / "C0001" / "C0001M01.XML").string(),
            readings);
    }

    std::vector<Vyr::XDCAMEXUtils::ExClipRecord> records;
    Vyr::XDCAMEXUtils::ParseMediaPro(Path16(cards.exIndex), records);
    std::vector<UTF16String> identifiers;
    bool complete = false;
    Vyr::XDCAMEXUtils::ParseTakeSmil(Path16(cards.exTake), identifiers, complete);
    // A reader adds at most one entry per element, and an element takes at
    // least four bytes ("<a/>").
    if (records.size() > size / 4 + 1 || identifiers.size() > size / 4 + 1) std::abort();
    return 0;
}
