/*
 * Drives a SourceNode directly, without a provider, to pin down the contract between its server
 * function, its gate and the result map it writes through a raw pointer. The node closes the gate
 * when built, and the gate opens once the listing is over, after which the caller may destroy the
 * map. The tests therefore centre on what happens at construction, on a missing server function,
 * and on an answer that arrives after the end.
 */
#include "providers/projects/livelink/source_node.h"

#include <gtest/gtest.h>

#include <future>

#include <boost/function/function_base.hpp>

#include "platform/testing/service_hooks.h"
#include "tests/support/live_link_fixture.h"

namespace {

using oxucore::utility::Guid;
using Step = tethra::LiveLinkService::Step;

class SourceNodeTest : public vyrtest::LiveLinkTest {
  protected:
    // Runs the two asynchronous steps, create then connect, and blocks on a future after each, so
    // the caller gets a connected server back. Both promises are locals captured by reference,
    // which is why the waits must stay inside this function.
    std::shared_ptr<tethra::Server> ConnectedServer() {
        std::promise<std::shared_ptr<tethra::StravoServer>> created;
        tethra::StravoServer::CreateTethraServer(
            [&](tethra::ConnectionStatus, std::shared_ptr<tethra::StravoServer> server) {
                created.set_value(server);
            },
            0);
        std::promise<std::shared_ptr<tethra::Server>> connected;
        created.get_future().get()->Connect(
            [&](tethra::ConnectionStatus, std::shared_ptr<tethra::Server> server) {
                connected.set_value(server);
            },
            -1);
        return connected.get_future().get();
    }
};

TEST_F(SourceNodeTest, EmptyGetServerFunctionThrows) {
    Vyr::ProviderContentMap result;
    auto node = std::make_shared<Vyr::SourceNode>(
        Vyr::SourceNode::GetServerFunction(), tethra::ProgressCallback(),
        std::make_shared<oxucore::threads::Gate>(true), &result);
    // Open calls the empty boost::function, and its exception reaches the caller.
    EXPECT_THROW(node->Open(oxucore::filesupport::File(u"/p/show.stvproj"), Guid()),
                 boost::bad_function_call);
}

TEST_F(SourceNodeTest, ConstructionClosesTheGate) {
    Vyr::ProviderContentMap result;
    auto gate = std::make_shared<oxucore::threads::Gate>(true);
    Vyr::SourceNode node({}, {}, gate, &result);
    EXPECT_FALSE(gate->IsOpen());
}

TEST_F(SourceNodeTest, RegressionServerAnsweredTwiceDoesNotReachAFinishedListing) {
    auto project = liveLink->AddProject(u"/p/show.stvproj");
    // Gives a wrongly started read twenty rows to write into the map that is already destroyed.
    for (int i = 0; i < 20; ++i) project->AddSource({}, vyrtest::ClipInfo(u"late"));
    std::shared_ptr<tethra::Server> server = ConnectedServer();
    Vyr::SourceNode::ServerCallback answer;
    auto gate = std::make_shared<oxucore::threads::Gate>();
    {
        // The listing ends at the first answer (a failure), and its map goes.
        auto result = std::make_unique<Vyr::ProviderContentMap>();
        auto node = std::make_shared<Vyr::SourceNode>(
            [&](Vyr::SourceNode::ServerCallback callback, const oxucore::filesupport::File&) {
                // Keeps a copy of the callback beyond the call, so that it can be invoked again
                // after the node and the map have left scope.
                answer = callback;
                callback(tethra::kConnectionStatus_Failed, nullptr);
            },
            tethra::ProgressCallback(), gate, result.get());
        node->Open(oxucore::filesupport::File(u"/p/show.stvproj"), Guid());
        EXPECT_TRUE(gate->IsOpen());
        EXPECT_TRUE(result->empty());
    }
    // A second answer, with a server, starts nothing: the read is over.
    answer(tethra::kConnectionStatus_OK, server);
    // Opening the project would be the first request of a read, so a count of zero shows that the
    // late server was ignored.
    EXPECT_EQ(liveLink->RequestCount(Step::kOpenProject), 0u);
    liveLink.reset();
    // Waits for every answer to have run: none may have written a row.
    tethra::ResetLiveLinkService();
}

}  // namespace
