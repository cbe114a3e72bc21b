/*
 * Reads a file's XMP columns through XMPSupport, keeps the texts worth comparing, and fixes the
 * language around each test of the fixture.
 */
#include "tests/support/xmp_columns.h"

#include "framework/xmp_value.h"
#include "platform/oxucore/locale.h"

namespace vyrtest {

std::map<std::string, std::string> FilledColumns(const std::string& path,
                                                 const std::set<std::string>& fields) {
    namespace X = Vyr::XMPSupport;
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : X::MakeValue(path, X::ParseFields(fields)))
        if (value.is<std::string>() && !value.get<std::string>().empty() &&
            value.get<std::string>() != " @ ")
            texts[key] = value.get<std::string>();
    return texts;
}

XMPColumnsTest::XMPColumnsTest() {
    // The xerces_ member is built before this body and destroyed after the destructor's, so
    // Xerces-C outlasts the language setting.
    oxucore::Locale::SetApplicationLanguage(u"en_US");
}

XMPColumnsTest::~XMPColumnsTest() {
    oxucore::Locale::Reset();
}

}  // namespace vyrtest
