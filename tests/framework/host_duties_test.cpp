// The host's duties before ProviderHost::Initialize (a registered main
// thread, Xerces-C initialised): a host that skips one gets a clear error,
// not a crash on the first listing that needs it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/strings.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

class HostDutiesTest : public vyrtest::PlatformTest {
  protected:
    void TearDown() override {
        // TearDown runs after a failed ASSERT as well, so a started host is not left over for the
        // next test. It is shut down before the base class takes down its part.
        Vyr::ProviderHost::Shutdown();
        PlatformTest::TearDown();
    }

    // A P2 card with one clip, whose claim reads the clip's XML.
    UTF16String MakeCard() {
        // The card is made first, as the clip is then added to it by the same folder name. The
        // clip matters: its XML is what makes the claim need Xerces-C.
        const std::string card = vyrtest::MakeP2Card(dir_, "card");
        vyrtest::P2Clip clip;
        clip.name = "0001AB";
        clip.globalClipID = "060A2B340101010501010D4313000000";
        clip.duration = 30;
        vyrtest::AddP2Clip(dir_, "card", clip);
        return UTF8to16(card);
    }

    vyrtest::TempDir dir_;
};

// The message of the logic_error `call` throws; empty when it throws none.
template <class Call>
std::string LogicError(Call&& call) {
    // Other exception types pass through and fail the test. When nothing is thrown the text is
    // empty, find gives npos, and the caller's EXPECT_NE fails.
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST_F(HostDutiesTest, InitializeWithoutAMainThreadSaysSoAndStartsNothing) {
    oxucore::threads::ResetMainThread();
    EXPECT_NE(LogicError([] { Vyr::ProviderHost::Initialize(); }).find("RegisterMainThread"),
              std::string::npos);
    // The refused start leaves neither providers nor an executor behind, so the host can register
    // its thread and call Initialize again, as happens next.
    EXPECT_TRUE(Vyr::ProviderHost::GetAllProviders().empty());
    EXPECT_FALSE(Vyr::ProviderHost::GetProviderExecutor());

    oxucore::threads::RegisterMainThread();
    Vyr::ProviderHost::Initialize();
    EXPECT_FALSE(Vyr::ProviderHost::GetAllProviders().empty());
}

TEST_F(HostDutiesTest, ACardChoiceWithoutXercesSaysSoInsteadOfCrashing) {
    Vyr::ProviderHost::Initialize();
    const UTF16String card = MakeCard();
    EXPECT_NE(LogicError([&] {
                  Vyr::ProviderHost::GetProviderList(card, any_value_t());
              }).find("XMLPlatformUtils::Initialize"),
              std::string::npos);

    // Stays alive to the end of the body, since the claim below parses XML. The same call that
    // threw before must now succeed on the same host.
    vyrtest::XercesSession xerces;
    const auto claimants = Vyr::ProviderHost::GetProviderList(card, any_value_t());
    // Stops the test on an empty list, on which front() would be undefined.
    ASSERT_FALSE(claimants.empty());
    EXPECT_EQ(UTF16to8(claimants.front()->GetIdentification()), "com.vornic.Stravo.ProviderP2");
}

TEST_F(HostDutiesTest, ACardListingWithoutXercesSaysSoInsteadOfCrashing) {
    Vyr::ProviderHost::Initialize();
    const UTF16String card = MakeCard();
    const Vyr::ProviderWrapper* p2 = nullptr;
    // Takes the wrapper straight from the registry. Choosing it by the card would run the claim,
    // which throws first, and the listing would never be reached.
    for (const auto* wrapper : Vyr::ProviderHost::GetAllProviders())
        if (UTF16to8(wrapper->GetIdentification()) == "com.vornic.Stravo.ProviderP2") p2 = wrapper;
    ASSERT_NE(p2, nullptr);
    EXPECT_NE(LogicError([&] {
                  p2->GetContent(card, any_value_t(), {u"Name"}, nullptr);
              }).find("XMLPlatformUtils::Initialize"),
              std::string::npos);
}

}  // namespace
