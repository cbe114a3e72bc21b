// The provider of providers/README.md's how-to, added the way it says: the
// class gives the base's pure operations, a set row registers it, and a host
// lists its path through the asynchronous request.
#include "tests/providers/example/provider_notes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_set.h"
#include "framework/provider_wrapper.h"
#include "framework/result_codes.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using vyrexample::ProviderNotes;

// Matches the plain function pointer a set row takes; each call makes a new instance that the
// caller owns.
std::unique_ptr<Vyr::Provider> MakeNotes() {
    return std::make_unique<ProviderNotes>();
}

// Starts the host and registers the notes provider anew for each test, so no test relies on
// another's registration.
class ProviderNotesTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Vyr::ProviderHost::Initialize();
        // Its row: class name, construction rank, whether only the full set has it.
        static const Vyr::ProviderSet kNotesSet = {
            {"ProviderNotes", ProviderNotes::kIdentification, 1, false, &MakeNotes}};
        // The set is static, so it is built once and outlives this call, while the registration
        // itself runs again after every Initialize.
        Vyr::RegisterProviderSet(kNotesSet, false);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the host stops while the platform underneath it is still up.
        Vyr::ProviderHost::Shutdown();
        PlatformTest::TearDown();
    }

    vyrtest::TempDir dir_;
};

TEST_F(ProviderNotesTest, ItsIdentificationIsTheClassNameUnderTheMakersPrefix) {
    EXPECT_EQ(ProviderNotes().GetIdentification(), "com.vornic.Stravo.ProviderNotes");
}

TEST_F(ProviderNotesTest, ClaimsAFolderWithNotesAboveTheDirectoryProviderAndNoOther) {
    dir_.WriteFile("with/notes.txt", "one\n");
    dir_.WriteFile("without/other.txt", "one\n");
    const auto with = Vyr::ProviderHost::GetProviderList(UTF8to16(dir_ / "with"), any_value_t());
    // Stops here on an empty list, since front() below would be undefined.
    ASSERT_FALSE(with.empty());
    // Being among the claimants is not enough: the notes provider has to come first.
    EXPECT_EQ(UTF16to8(with.front()->GetIdentification()), ProviderNotes::kIdentification);
    // Other providers may claim this folder, and an empty list passes as well; only the absence of
    // the notes provider counts.
    for (const auto* claimant :
         Vyr::ProviderHost::GetProviderList(UTF8to16(dir_ / "without"), any_value_t()))
        EXPECT_NE(UTF16to8(claimant->GetIdentification()), ProviderNotes::kIdentification);
}

TEST_F(ProviderNotesTest, AHostListsItsLinesThroughTheAsynchronousRequest) {
    // The middle line is empty, so two items are expected, under keys "1" and "3" and not "1" and
    // "2".
    dir_.WriteFile("show/notes.txt", "first take\n\nsecond take\n");
    const UTF16String path = UTF8to16(dir_ / "show");
    const auto claimants = Vyr::ProviderHost::GetProviderList(path, any_value_t());
    ASSERT_FALSE(claimants.empty());
    vyrtest::MessageRecorder recorder(oxucore::utility::ImmutableString("Test.notes"));
    claimants.front()->RequestContent(path, any_value_t(), {u"Name", u"Line"}, recorder.Station(),
                                      nullptr);
    // The answer arrives as a message, so the test has to deliver messages until the recorder
    // holds one. A timeout ends the test before the missing message is read.
    ASSERT_TRUE(oxucore::messaging::DeliverUntil([&] { return recorder.Count() == 1; }, 60000));
    const auto* result = recorder.All<Vyr::GetContentMessage>().at(0);
    EXPECT_EQ(result->result, Vyr::kResultSuccess);
    ASSERT_EQ(result->contents.size(), 2u);
    // at() throws on a missing key, which fails the test instead of adding an empty entry.
    EXPECT_EQ(result->contents.at(u"1").at(u"Name").get<UTF16String>(), u"first take");
    EXPECT_EQ(result->contents.at(u"3").at(u"Name").get<UTF16String>(), u"second take");
    EXPECT_EQ(result->contents.at(u"3").at(u"Line").get<UTF16String>(), u"3");
}

TEST_F(ProviderNotesTest, ItsLabelsAreLocaliserKeysWithTheirEnglishDefault) {
    // rfind from position 0 can match only at the start, so 0 means the label has this prefix.
    for (const auto& [field, label] : ProviderNotes().GetFieldLabelList())
        EXPECT_EQ(label.rfind("$$$/Stravo/Provider/Notes/Column/", 0), 0u) << field;
    // The text after the equals sign in the provider's key is the result here.
    EXPECT_EQ(ProviderNotes().GetUIString(), "Notes");
}

}  // namespace
