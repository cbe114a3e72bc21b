/*
 * Looks up folders by fixed names and checks the paths given back, both the built-in ones and
 * those registered over them. The registry and the XDG_DATA_HOME variable are shared by the
 * process, so the fixture resets the one and restores the other after each test.
 */
#include "platform/kel/directory_registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Kel::DirectoryRegistry;
using oxucore::string::UTF16to8;

class DirectoryRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DirectoryRegistry::Reset();
        const char* xdg = std::getenv("XDG_DATA_HOME");
        // Copied into a string, as a later setenv may invalidate the pointer. An empty optional
        // means the variable was unset, which differs from set but empty.
        saved_ = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    }
    void TearDown() override {
        DirectoryRegistry::Reset();
        if (saved_)
            ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    std::optional<std::string> saved_;
};

TEST_F(DirectoryRegistryTest, KnownNamesEndWithOneSeparator) {
    ::setenv("XDG_DATA_HOME", "/data/share", 1);
    EXPECT_EQ(UTF16to8(DirectoryRegistry::FindDirectory("capsules")), "/data/share/vyr/capsules/");
    EXPECT_EQ(UTF16to8(DirectoryRegistry::FindDirectory("tutorialfootage")),
              "/data/share/vyr/tutorialfootage/");
    const std::string templates = UTF16to8(DirectoryRegistry::FindDirectory("document.templates"));
    EXPECT_EQ(templates.substr(templates.size() - 11), "/templates/");
    const std::string application = UTF16to8(DirectoryRegistry::FindDirectory("application"));
    // Cutting "application/" (12 characters) and "templates/" (10) must leave the same parent
    // folder, wherever that is.
    EXPECT_EQ(application.substr(0, application.size() - 12),
              templates.substr(0, templates.size() - 10));
    EXPECT_EQ(application.substr(application.size() - 13), "/application/");
    EXPECT_TRUE(DirectoryRegistry::FindDirectory("no.such.folder").empty());
}

TEST_F(DirectoryRegistryTest, RegisteredFoldersWinUntilReset) {
    DirectoryRegistry::RegisterDirectory("capsules", u"/tmp/templates-under-test");
    // Registered without a final separator, yet found with one.
    EXPECT_EQ(DirectoryRegistry::FindDirectory("capsules"), u"/tmp/templates-under-test/");
    DirectoryRegistry::Reset();
    EXPECT_NE(DirectoryRegistry::FindDirectory("capsules"), u"/tmp/templates-under-test/");
}

}  // namespace
