// KWebDownload over the layer's WinINet against loopback servers: replies, growth, faults, time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/web/web_download.h"
#include "platform/testing/wininet_hooks.h"
#include "tests/engine/web/loopback_http_server.h"

namespace {

// Each test starts from a reset transport that reports itself online, with time-outs of 1000 and
// 2000 ms; the fault test's 3500 ms bound leaves room above them.
class WebDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetInternetTransport();
    ForceInternetConnectedState(true);
    SetInternetTimeouts(1000, 2000);
  }
  // Resetting again keeps host routes, the reply cap and the connected state from reaching the
  // next test.
  void TearDown() override { ResetInternetTransport(); }

  static std::string UrlOf(const LoopbackHttpServer& server, const std::string& path = "/scoring/x.php") {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
  }
};

// Spaces in the path are percent-encoded, dot segments are resolved, "../" above the root is
// dropped, and the query and fragment are kept exactly as given.
TEST(InternetCanonicalizeUrl, EncodesTheAddressButKeepsTheQuery) {
  struct Case {
    const char* url;
    const char* canonical;
  } cases[] = {
      {"http://h/a b/c.php", "http://h/a%20b/c.php"},
      {"http://h/a/./b/../c.php?msg=a b#x y", "http://h/a/c.php?msg=a b#x y"},
      {"http://h/../../c", "http://h/c"},
      {"http://h", "http://h"},
  };
  for (const Case& c : cases) {
    char buffer[64] = {};
    // One byte is held back for the terminator; on success room holds the result's length without
    // it, as the last check shows.
    DWORD room = sizeof buffer - 1;
    ASSERT_TRUE(InternetCanonicalizeUrlA(c.url, buffer, &room, ICU_BROWSER_MODE)) << c.url;
    EXPECT_STREQ(buffer, c.canonical);
    EXPECT_EQ(room, std::string(c.canonical).size());
  }
}

TEST(InternetCanonicalizeUrl, FailsWhenTheResultDoesNotFit) {
  char buffer[8];
  DWORD room = sizeof buffer;
  EXPECT_FALSE(InternetCanonicalizeUrlA("http://host/long", buffer, &room, ICU_BROWSER_MODE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

// With the connected state forced off, FetchIfOnline gives nullptr before any connection, so the
// server counts none.
TEST_F(WebDownloadTest, OfflineMachineContactsNoServer) {
  LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, "3 A 1");
  ForceInternetConnectedState(false);
  KWebDownload download;
  EXPECT_EQ(download.FetchIfOnline(UrlOf(server).c_str(), 1), nullptr);
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(WebDownloadTest, ReplyGrowsTheBufferAndStaysTerminated) {
  // 16128 + 256 = 16384. Building a std::string from data stops at the first NUL, so equality also
  // shows a terminator right after the last byte.
  std::string body(16128, 'q');  // 16384 - 256: the first doubling
  body[0] = 'A';
  LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, body);
  KWebDownload download;
  char* data = download.FetchIfOnline(UrlOf(server).c_str(), 1);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(download.GetDataSize(), body.size());
  EXPECT_EQ(std::string(data), body);
  EXPECT_TRUE(download.IsWholeReply());
}

// A 404 body is still returned as data, but not as a whole reply; its size, 8 for "not here",
// replaces the first fetch's size.
TEST_F(WebDownloadTest, SecondFetchReplacesTheFirstAndErrorPagesAreData) {
  LoopbackHttpServer first(LoopbackHttpServer::Behaviour::Reply, "first");
  LoopbackHttpServer second(LoopbackHttpServer::Behaviour::Reply, "not here", 404);
  KWebDownload download;
  ASSERT_NE(download.Fetch(UrlOf(first).c_str(), 1), nullptr);
  char* data = download.Fetch(UrlOf(second).c_str(), 1);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data, "not here");
  EXPECT_EQ(download.GetDataSize(), 8u);
  EXPECT_FALSE(download.IsWholeReply());
}

TEST_F(WebDownloadTest, QueryReachesTheServerUnencoded) {
  LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, "ok");
  KWebDownload download;
  // The characters '@', '!' and '~' in the query are checked against the request line exactly as
  // the server recorded it.
  ASSERT_NE(download.Fetch(UrlOf(server, "/s.php?msg=ZYX@!~").c_str(), 1), nullptr);
  ASSERT_EQ(server.RequestLines().size(), 1u);
  EXPECT_EQ(server.RequestLines()[0], "GET /s.php?msg=ZYX@!~ HTTP/1.1");
}

TEST_F(WebDownloadTest, HostRoutedToLoopback) {
  LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, "routed");
  // The made-up host is sent to the loopback server's port, so no name lookup is needed.
  RouteHostToLoopback("scores.quarvel.test", server.Port());
  KWebDownload download;
  char* data = download.Fetch("http://scores.quarvel.test/scoring/quarvel/qvlscore.php", 1);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data, "routed");
}

TEST_F(WebDownloadTest, FaultsEndWithinTheTimeOuts) {
  using Behaviour = LoopbackHttpServer::Behaviour;
  struct Case {
    Behaviour behaviour;
    bool expectData;
  } cases[] = {{Behaviour::Silent, false}, {Behaviour::CloseAtOnce, false}, {Behaviour::Trickle, true}};
  for (const Case& c : cases) {
    // The server is destroyed at the end of each pass, which waits for its worker; a Silent server
    // lets go within 20 ms of stopping.
    LoopbackHttpServer server(c.behaviour, std::string(100, 'z'));
    auto start = std::chrono::steady_clock::now();
    KWebDownload download;
    char* data = download.Fetch(UrlOf(server).c_str(), 1);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(3500)) << static_cast<int>(c.behaviour);
    EXPECT_EQ(data != nullptr, c.expectData) << static_cast<int>(c.behaviour);
    if (data != nullptr) {
      EXPECT_LT(download.GetDataSize(), 100u);  // cut off by the total time-out
      EXPECT_FALSE(download.IsWholeReply());
    }
  }
}

TEST_F(WebDownloadTest, ReplyBeyondTheCapIsCutToIt) {
  LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, std::string(100000, 'b'));
  // The cap is 4096 bytes against a 100000-byte body. The check on data[GetDataSize()] shows that
  // the cut reply is still NUL-terminated.
  SetInternetReplyCap(4096);
  KWebDownload download;
  char* data = download.Fetch(UrlOf(server).c_str(), 1);
  ASSERT_NE(data, nullptr);
  EXPECT_LE(download.GetDataSize(), 4096u);
  EXPECT_FALSE(download.IsWholeReply());
  EXPECT_EQ(data[download.GetDataSize()], '\0');
}

}  // namespace
