/*
 * Runs the HTTPS client against a local HttpsServer and checks that each request ends in one
 * reply, fetched by polling. get returns an identifier at once, and both success and failure come
 * back later through poll. A held server keeps its answer back until release, which lets a test
 * act while a request is under way. The last test covers the JSON reader on its own.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/net/json.h"
#include "support/https_server.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Returns only the first reply of a poll and drops the rest, so have one request under way at a
// time. The limit of 8 seconds is shorter than the client's usual 10, so a hanging request is
// reported here first.
HttpReply wait_for_reply(Http& http) {
    for (const auto deadline = Clock::now() + 8s; Clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        const std::vector<HttpReply> replies = http.poll();
        if (!replies.empty()) return replies.front();
    }
    ADD_FAILURE() << "no reply";
    return {};
}

// Ends when the server has seen a request, or with a failure if a reply comes first. The assertion
// leaves only this function, not the calling test.
void poll_until_asked(Http& http, const HttpsServer& server) {
    while (server.requests().empty()) {
        ASSERT_TRUE(http.poll().empty());
        std::this_thread::sleep_for(1ms);
    }
}

TEST(Https, ALateReplyArrivesOnceUnderItsRequestsIdentifier) {
    HttpsServer server({.body = "hello", .held = true});
    const auto http = make_https_client({.ca_file = server.ca_file()});
    // Even an address that cannot be parsed gets an identifier and a reply, so callers need no
    // second path for errors.
    const int bad_id = http->get("https://not a host/");
    EXPECT_EQ(wait_for_reply(*http).id, bad_id);

    const int id = http->get("https://" + server.host() + "/a/b.php?x=1&y=2");
    poll_until_asked(*http, server);
    server.release();
    const HttpReply reply = wait_for_reply(*http);

    EXPECT_NE(id, bad_id);
    EXPECT_EQ(reply.id, id);
    EXPECT_TRUE(reply.completed);
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/a/b.php?x=1&y=2"});
    EXPECT_TRUE(http->poll().empty());
}

TEST(Https, OnlyATrustedSuccessfulAndBoundedAnswerCompletes) {
    // The first two cases fix the size limit exactly: 50,000 bytes complete and 50,001 do not.
    const struct {
        const char* what;
        HttpsServer::Answer answer;
        bool completes = false;
        bool trusted = true;
        std::chrono::milliseconds timeout = 10s;
    } cases[] = {
        {.what = "as large as allowed", .answer = {.body = std::string(50'000, 'x')}, .completes = true},
        {.what = "too large", .answer = {.body = std::string(50'001, 'x')}},
        {.what = "an error page", .answer = {.body = "{}", .status = 500}},
        {.what = "too slow", .answer = {.body = "{}", .held = true}, .timeout = 100ms},
        {.what = "an unknown certificate", .answer = {.body = "{}"}, .trusted = false},
        {.what = "another host's certificate", .answer = {.body = "{}", .certified_for = "127.0.0.2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpsServer server(c.answer);
        const auto http = make_https_client(
            {.ca_file = c.trusted ? server.ca_file() : "", .max_body_size = 50'000, .timeout = c.timeout});
        http->get("https://" + server.host() + "/");
        const HttpReply reply = wait_for_reply(*http);
        EXPECT_EQ(reply.completed, c.completes);
        // A failed reply must have an empty body, even where the server did send one, as with
        // status 500.
        EXPECT_EQ(reply.body.size(), c.completes ? c.answer.body.size() : 0);
    }
}

TEST(Https, ADeadServerOrAnotherProtocolFails) {
    const HttpsServer server({});
    // The temporary server is destroyed at the end of this line, so its address is left with
    // nothing answering.
    const std::string dead_host = HttpsServer({}).host();
    const auto http = make_https_client();
    // The file does exist, so the failure shows that the protocol is refused, not that the file is
    // missing.
    for (const std::string& url : {"https://" + dead_host, "file://" + server.ca_file()}) {
        http->get(url);
        const HttpReply reply = wait_for_reply(*http);
        EXPECT_FALSE(reply.completed) << url;
    }
}

TEST(Https, QuittingDoesNotWaitForTheServer) {
    const HttpsServer server({.held = true});
    auto http = make_https_client({.ca_file = server.ca_file()});
    http->get("https://" + server.host() + "/");
    poll_until_asked(*http, server);

    const auto start = Clock::now();
    // Destroys the client while its request is still unanswered.
    http.reset();
    EXPECT_LT(Clock::now() - start, 3s);  // Waiting would take the whole timeout of ten.
}

TEST(Json, GivesTheStringMembersOfAnObjectAndNothingElse) {
    const std::map<std::string, std::string> expected{{"a", "я"}, {"d", ""}};
    // The number and the nested object are left out, and \"x\" is not lifted from inside \"c\". An
    // empty string still counts as a member.
    EXPECT_EQ(json_string_fields(R"({"a": "\u044f", "b": 1, "c": {"x": "y"}, "d": ""})"), expected);

    // Nesting this deep must be turned down without exhausting the stack.
    const std::string deeply_nested = std::string(30'000, '[') + std::string(30'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", R"(["a"])", R"("a")", R"({"a": "b")", "<html>", deeply_nested}) {
        EXPECT_TRUE(json_string_fields(text).empty()) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace tw
