// The stand-in score service: it decodes what the game's message builder sends, refuses damaged
// messages, answers fetches in the transport form the game decodes, and does both over real HTTP.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "game/online/online_scores.h"
#include "game/scores/score_codec.h"
#include "tests/score_service/score_server.h"

namespace {

// The message comes from the game's own builder. A build that fails is recorded as a test failure,
// and the 64-byte buffer must be large enough.
std::string MessageOf(const char* name, int32_t score) {
  char message[64];
  EXPECT_TRUE(BuildScoreMessage(name, score, message, sizeof message));
  return message;
}

// The transport reply is turned back into its plain text with the game's decoder, so tests compare
// readable strings.
std::string DecodedReply(const std::string& reply) {
  char plain[ScoreReplyCapacity];
  size_t length = DecodeScoreReply(reply.data(), reply.size(), plain, sizeof plain);
  return std::string(plain, length);
}

// One HTTP GET to 127.0.0.1:port; the whole response, headers included.
std::string Get(int port, const std::string& target) {
  // A failed connect returns an empty string. Otherwise recv is read until the server closes the
  // connection, which it does after every answer, so the result is the complete response.
  int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(client);
    return "";
  }
  std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  send(client, request.data(), request.size(), 0);
  std::string response;
  char chunk[512];
  for (ssize_t n; (n = recv(client, chunk, sizeof chunk, 0)) > 0;) response.append(chunk, n);
  close(client);
  return response;
}

}  // namespace

TEST(ScoreServiceTest, DecodesTheGamesSubmitMessageAndInsertsTheRow) {
  ScoreBoard board({{"ANNA", 900}, {"BOB", 100}});
  std::optional<ServiceRow> row = board.Submit(MessageOf("CAROLINE", 500));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(*row, (ServiceRow{"CAROLINE", 500}));
  // The inserted 500 must fall between the existing 900 and 100.
  EXPECT_EQ(board.Rows(), (std::vector<ServiceRow>{{"ANNA", 900}, {"CAROLINE", 500}, {"BOB", 100}}));
}

TEST(ScoreServiceTest, RefusesMessagesThatDoNotDecode) {
  ScoreBoard board;
  std::string damaged = MessageOf("ANNA", 900);
  damaged[0] = static_cast<char>(damaged[0] + 1);  // the check character no longer matches
  // Besides the damaged check character, the cases are an empty message, a single character, 500
  // characters and a valid message cut to its first three characters.
  const std::string messages[] = {damaged, "", "x", std::string(500, 'Q'),
                                  MessageOf("NOSCORE", 5).substr(0, 3)};
  for (const std::string& message : messages) EXPECT_FALSE(board.Submit(message)) << message;
  // A refused message must not be recorded as submitted.
  EXPECT_TRUE(board.Submitted().empty());
}

TEST(ScoreServiceTest, AnswersFetchesInTheFormTheGameDecodes) {
  // A twelve-character name and a nine-digit score must survive the round trip. The empty plain
  // reply then replaces the table's reply completely.
  ScoreBoard board({{"ANNA", 900}, {"ABCDEFGHIJKL", 200000000}});
  EXPECT_EQ(DecodedReply(board.FetchReply()), "2 ANNA 900 ABCDEFGHIJKL 200000000");
  board.SetPlainReply("");
  EXPECT_EQ(DecodedReply(board.FetchReply()), "");
}

TEST(ScoreServiceTest, ServesFetchAndSubmitOverHttpOnLoopback) {
  ScoreBoard board({{"ANNA", 900}});
  ScoreServer server(board);
  // Port 0 lets the system choose a free port, and Listen returns it.
  int port = server.Listen(0);
  ASSERT_GT(port, 0);
  std::vector<ServiceRow> heard;
  // heard is written only on the serving thread and is read only after the join below.
  std::thread serving([&] { server.Serve([&](const ServiceRow& row) { heard.push_back(row); }); });

  // The three requests run one after another, and each waits for its full response, so the
  // single-connection server answers them in order.
  std::string fetch = Get(port, ScoreScriptPath);
  std::string submit = Get(port, std::string(ScoreScriptPath) + "?msg=" + MessageOf("ZED", 42));
  std::string other = Get(port, "/elsewhere");
  // Serve sees the stop flag within one 50 ms poll, so the join returns promptly.
  server.Stop();
  serving.join();

  ASSERT_NE(fetch.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(fetch.compare(0, 12, "HTTP/1.0 200"), 0);
  // The body starts after the blank line that ends the headers.
  EXPECT_EQ(DecodedReply(fetch.substr(fetch.find("\r\n\r\n") + 4)), "1 ANNA 900");
  EXPECT_EQ(submit.compare(0, 12, "HTTP/1.0 200"), 0);
  EXPECT_EQ(heard, (std::vector<ServiceRow>{{"ZED", 42}}));
  // A path that is not the score script must get 404.
  EXPECT_EQ(other.compare(0, 12, "HTTP/1.0 404"), 0);
}
