// The library and template providers as the browser meets them: registered at
// start-up, chosen for the root key and for a library row, and listed
// through their wrappers.

#include <gtest/gtest.h>

#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "providers/projects/templates/provider_local_capsules_directory.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"

namespace {

using Vyr::ProviderHost;

class LibraryProvidersRegistryTest : public vyrtest::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        NimLibrariesLocal::SetCacheRoot(cache_.path());
        QwixManager::SetCloudLibraries(
            {{"lib1", "Brand", {{"e1", "Lower Third", cache_ / "lib1/p/Lower.kngraphic"}}}});
        Start();
    }
    static UTF16String Best(const UTF16String& path, const any_value_t& state) {
        const auto claimants = ProviderHost::GetProviderList(path, state);
        return claimants.empty() ? UTF16String() : claimants.front()->GetIdentification();
    }

    vyrtest::TempDir cache_;
};

TEST_F(LibraryProvidersRegistryTest, TheRootListsLibrariesWhoseRowsOpenInTheLibraryProvider) {
    EXPECT_EQ(Best(u"nimlibraries:", {}),
              oxucore::string::UTF8to16(Vyr::ProviderNimLibraries::kIdentification));
    const auto list = ProviderHost::GetProviderList(u"nimlibraries:", {});
    const Vyr::ContentMap libraries =
        list.front()->GetContent(u"nimlibraries:", {}, {u"Name", u"Path"}, nullptr);
    ASSERT_EQ(libraries.size(), 1u);
    const auto& [key, row] = *libraries.begin();
    EXPECT_EQ(key, u"nimlibraries:lib1");
    EXPECT_EQ(row.at(u"Name"), any_value_t(UTF16String(u"Brand")));
    const any_value_t& state = row.at(u"State");

    EXPECT_EQ(Best(key, state),
              oxucore::string::UTF8to16(Vyr::ProviderNimLibrary::kIdentification));
    const auto inside = ProviderHost::GetProviderList(key, state);
    const Vyr::ContentMap elements = inside.front()->GetContent(key, state, {u"Name"}, nullptr);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements.begin()->first,
              oxucore::string::UTF8to16(cache_ / "lib1/p/Lower.kngraphic"));
    EXPECT_EQ(elements.begin()->second.at(u"Name"), any_value_t(UTF16String(u"Lower Third")));
}

TEST_F(LibraryProvidersRegistryTest, TemplatesRootIsClaimedByTheTemplateProvider) {
    EXPECT_EQ(Best(u"localcapsules:", {}),
              oxucore::string::UTF8to16(Vyr::ProviderLocalCapsulesDirectory::kIdentification));
}

}  // namespace
