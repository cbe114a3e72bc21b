#pragma once
// The XMP columns a media file fills, as the card providers read them
// (XMPSupport::MakeValue), for tests of the toolkit's file-format handlers.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/xerces_session.h"

namespace vyrtest {

// The requested columns that hold a text other than the empty one (and the
// frame count's separator alone).
std::map<std::string, std::string> FilledColumns(const std::string& path,
                                                 const std::set<std::string>& fields);

// English as the application language and Xerces-C started, as a host has
// them, for the length of a test.
class XMPColumnsTest : public ::testing::Test {
  protected:
    XMPColumnsTest();
    ~XMPColumnsTest() override;

    XercesSession xerces_;
};

}  // namespace vyrtest
