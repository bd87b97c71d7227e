/*
 * Runs HttpClient against a loopback server that each test starts for itself. Get queues a request
 * with a time-out, a size limit and a callback, and the reply reaches that callback while the test
 * keeps calling Poll, usually until pending() falls to zero. The tests cover the kinds of reply,
 * where callbacks run, time-outs, and the destruction of a client with transfers still open.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/error.h"
#include "support/http_server.h"

namespace engine::net {
namespace {

using namespace std::chrono;

// Polls like a frame loop until every request has been answered; gives up after a generous while so
// that a lost reply fails the test instead of hanging it.
void PollUntilDone(HttpClient& client) {
    const auto giveUp = steady_clock::now() + 20s;
    while (client.pending() > 0 && steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(5ms);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // that their reply arrived before reading it.
    ASSERT_EQ(client.pending(), 0u);
}

TEST(NetHttpClient, ReportsEachKindOfReply) {
    support::LoopbackHttpServer server;
    struct Case {
        std::string url;
        int status;
        std::string body;
        std::string error;  // a part of the error text; empty for success
    };
    const std::string big = std::to_string(support::LoopbackHttpServer::kBigSize / 2);
    // Status and error are separate: a missing page keeps its 404 and its body, an oversized one
    // keeps status 200 but loses its body, and a refused scheme has status 0.
    const Case cases[] = {
        {server.Url("/good"), 200, support::LoopbackHttpServer::kGoodBody, ""},
        {server.Url("/missing"), 404, "not here", "HTTP status 404"},
        {server.Url("/rubbish"), 0, "", server.Url("/rubbish")},
        {server.Url("/big"), 200, "", "larger than " + big + " bytes"},
        {server.Url("/big-unsized"), 200, "", "larger than " + big + " bytes"},
        {"ftp://127.0.0.1/x", 0, "", "only http:// and https://"},
        {"file:///etc/hostname", 0, "", "only http:// and https://"},
        {"127.0.0.1/good", 0, "", "only http:// and https://"},
    };
    HttpClient client;
    std::vector<std::optional<HttpResponse>> replies(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index is captured by value because the loop has moved on by the time the callback
        // runs; the limit is half the big page, so both big replies must overrun it.
        client.Get(cases[i].url, 10, support::LoopbackHttpServer::kBigSize / 2, [&, i](const HttpResponse& r) {
            EXPECT_FALSE(replies[i]) << "answered twice";
            replies[i] = r;
        });
    }
    // Refused URLs count as pending too: their errors arrive through the callback like any other
    // reply, not out of Get.
    EXPECT_EQ(client.pending(), std::size(cases));
    PollUntilDone(client);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(replies[i]);
        EXPECT_EQ(replies[i]->ok(), c.error.empty()) << replies[i]->error;
        // For a success the expected text is empty, which find() locates at 0, so this line passes
        // and the ok() check above decides.
        EXPECT_NE(replies[i]->error.find(c.error), std::string::npos) << replies[i]->error;
        EXPECT_EQ(replies[i]->status, c.status);
        EXPECT_EQ(replies[i]->body, c.body);
    }
}

TEST(NetHttpClient, CallbacksRunOnlyInsidePoll) {
    support::LoopbackHttpServer server;
    HttpClient client;
    const auto mainThread = std::this_thread::get_id();
    int answered = 0;
    bool inPoll = false;
    client.Get(server.Url("/good"), 10, 1000, [&](const HttpResponse& r) {
        EXPECT_TRUE(inPoll);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(r.ok());
        ++answered;
        // A follow-up request from inside a callback.
        if (answered == 1) client.Get(server.Url("/good"), 10, 1000, [&](const HttpResponse&) { ++answered; });
    });
    const auto giveUp = steady_clock::now() + 20s;
    // PollUntilDone cannot be used here, as the flag has to be raised around each Poll. The
    // follow-up request made in the first callback keeps pending() above zero, so the loop runs on
    // until answered reaches 2.
    while (client.pending() > 0 && steady_clock::now() < giveUp) {
        inPoll = true;
        client.Poll();
        inPoll = false;
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(answered, 2);
}

TEST(NetHttpClient, NoAnswerTimesOut) {
    support::LoopbackHttpServer server;
    HttpClient client;
    std::optional<HttpResponse> reply;
    client.Get(server.Url("/hang"), 0.3, 1000, [&](const HttpResponse& r) { reply = r; });
    PollUntilDone(client);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 0);
    EXPECT_NE(reply->error.find("no reply from"), std::string::npos) << reply->error;
    // A time-out of zero is a caller's mistake and is thrown by Get itself, while a time-out that
    // runs out is reported as a reply with status 0.
    EXPECT_THROW(client.Get(server.Url("/good"), 0, 1000, nullptr), UsageError);
}

TEST(NetHttpClient, DestroyingAbortsHangingTransfers) {
    support::LoopbackHttpServer server;
    bool called = false;
    auto client = std::make_unique<HttpClient>();
    for (int i = 0; i < 3; ++i)
        client->Get(server.Url("/hang"), 600, 1000, [&](const HttpResponse&) { called = true; });
    // Waits until the server holds all three requests, so that reset() meets transfers under way
    // and not ones still waiting to start.
    ASSERT_TRUE(server.WaitForHanging(3));
    const auto start = steady_clock::now();
    client.reset();
    // Far below the request's ten-minute time-out: only an abort can end it this soon.
    EXPECT_LT(steady_clock::now() - start, 30s);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::net
