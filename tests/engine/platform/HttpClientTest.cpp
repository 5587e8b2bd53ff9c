/*
 * Runs HttpClient against a server on the same machine, which gives whole, failing, cut-off or no
 * answers. Requests are driven by polling IsDone, and Error and Body are read once it reports the
 * end.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

namespace quillon {
namespace {

// Sleeps a millisecond between polls, so a stuck request fails the test after some ten seconds.
bool Ends(HttpRequest& request) {
  for (int i = 0; i < 10'000 && !request.IsDone(); ++i) usleep(1000);
  return request.IsDone();
}

// Takes turns between server and request until the request has arrived; it is returned still
// unanswered.
std::unique_ptr<HttpRequest> Ask(LoopbackServer& server) {
  auto request = HttpClient().Get(server.Url());
  for (int i = 0; i < 1000 && !server.Receive(); ++i) request->IsDone();
  EXPECT_TRUE(server.Request().starts_with("GET /ping "));
  return request;
}

TEST(HttpClient, OnlyAWholeGoodAnswerIsASuccess) {
  const std::pair<const char*, bool> cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npong", true},
      {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", false},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\npong", false},
      {"", false},
  };
  for (const auto& [response, succeeds] : cases) {
    SCOPED_TRACE(response);
    LoopbackServer server;
    const auto request = Ask(server);
    server.Answer(response);
    ASSERT_TRUE(Ends(*request));
    EXPECT_EQ(request->Error().empty(), succeeds);
    if (succeeds) EXPECT_EQ(request->Body(), "pong");
  }
}

// The request is destroyed before the server and still unanswered, so its destructor must not wait
// either.
TEST(HttpClient, AServerThatHangsBlocksNeitherPollingNorGivingUp) {
  LoopbackServer server;
  const auto request = Ask(server);
  for (int frame = 0; frame < 1800; ++frame) ASSERT_FALSE(request->IsDone());
}

TEST(HttpClient, FailsOnAClosedPortAndReadsNoLocalFile) {
  // The temporary server is gone when this statement ends, which leaves its port closed.
  const std::string closedPort = LoopbackServer().Url();
  for (const std::string& url : {closedPort, std::string("file:///etc/passwd"), std::string()}) {
    const auto request = HttpClient().Get(url);
    ASSERT_TRUE(Ends(*request)) << url;
    EXPECT_NE(request->Error(), "") << url;
    EXPECT_EQ(request->Body(), "") << url;
  }
}

}  // namespace
}  // namespace quillon
