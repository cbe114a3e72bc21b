#pragma once
// The card folder the card-XML fuzz targets write their input into: one file
// under CONTENTS/CLIP, beside the clip's essence under CONTENTS/VIDEO, so the
// readers' look-ups run where they would on a card. Made with Xerces-C at the
// first use, removed at exit.

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/oxucore/strings.h"

struct CardWorkspace {
    CardWorkspace() {
        xercesc::XMLPlatformUtils::Initialize();
        std::string pattern = (std::filesystem::temp_directory_path() / "vyr_xml_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::filesystem::create_directories(root / "CONTENTS" / "CLIP");
        std::filesystem::create_directories(root / "CONTENTS" / "VIDEO");
        std::ofstream(root / "CONTENTS" / "VIDEO" / "0001AB.MXF").put('\0');
        file = root / "CONTENTS" / "CLIP" / "0001AB.XML";
        path = oxucore::string::UTF8to16(file.string());
    }
    ~CardWorkspace() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        xercesc::XMLPlatformUtils::Terminate();
    }
    static CardWorkspace& Get() {
        static CardWorkspace workspace;
        return workspace;
    }

    std::filesystem::path root;
    std::filesystem::path file;
    UTF16String path;
};
