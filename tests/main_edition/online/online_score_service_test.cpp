// The online road end to end on loopback: the stand-in service's table replaces the local one and is
// saved, a submit arrives decoded, and every faulty server or reply that is no table (stored bodies that
// once passed for one among them) leaves the local table in place (in time, and its file untouched).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/core/platform_ops.h"
#include "game/online/online_scores.h"
#include "game/scores/score_file.h"
#include "game/scores/score_table.h"
#include "main_edition/online/online_score_service.h"
#include "platform/testing/wininet_hooks.h"
#include "tests/engine/web/loopback_http_server.h"
#include "tests/score_service/score_server.h"

// Rows print as "NAME score" in failure messages.
void PrintTo(const ServiceRow& row, std::ostream* out) { *out << row.name << ' ' << row.score; }

namespace {

// Returns the whole file as raw bytes, or an empty string when the file does not exist.
std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Copies every row of the global table, empty rows included, so comparisons cover the full table.
std::vector<ServiceRow> TableRows() {
  std::vector<ServiceRow> rows;
  for (const ScoreEntry& row : ScoreTable) rows.push_back({row.name, row.score});
  return rows;
}

// Overwrites rows from the top and stops at ScoreRowCount. Rows past the given ones keep their
// current values.
void FillTable(const std::vector<ServiceRow>& rows) {
  for (size_t i = 0; i < rows.size() && i < ScoreRowCount; ++i) {
    SetScoreName(ScoreTable[i], rows[i].name.c_str());
    ScoreTable[i].score = rows[i].score;
  }
}

// Seven rows in descending score. SetUp saves these, and every fallback test expects exactly them
// back.
const std::vector<ServiceRow> LocalRows = {{"LOCAL", 70}, {"B", 60}, {"C", 50}, {"D", 40},
                                           {"E", 30},     {"F", 20}, {"G", 10}};

class OnlineScoreServiceTest : public ::testing::Test {
 protected:
  // Order matters: remove the old file, fill in LocalRows, save them, then reset the table.
  // LocalRows can then only come back into the table by being read from the file.
  void SetUp() override {
    ResetInternetTransport();
    ForceInternetConnectedState(true);
    // The faulty-server test allows 3500 ms per fetch, more than these two values added together.
    SetInternetTimeouts(1000, 2000);
    std::remove(DataPath(ScoreFileName));
    FillTable(LocalRows);
    SaveScoreFile();
    ResetScoreTable();
  }
  void TearDown() override {
    std::remove(DataPath(ScoreFileName));
    ResetInternetTransport();
  }
};

class RunningService {
 public:
  explicit RunningService(ScoreBoard& board) : server(board) {
    port = server.Listen(0);
    thread = std::thread([this] { server.Serve(); });
    RouteHostToLoopback(ScoreServiceHost, port);
  }
  // Stop comes before join, so the serving thread finishes and is joined before the server is
  // destroyed.
  ~RunningService() {
    server.Stop();
    thread.join();
  }
  // Declared first, so it is destroyed last, after the thread has been joined.
  ScoreServer server;
  int port = -1;
  std::thread thread;
};

TEST_F(OnlineScoreServiceTest, FetchedTableReplacesTheLocalOneAndIsSaved) {
  ScoreBoard board({{"ANNA", 900}, {"BOB", 800}, {"CY", 700}});
  RunningService service(board);
  // The three remote rows fill the top of the table and the other four slots become "empty" with
  // 0. No local row survives.
  FetchOnlineScores();
  std::vector<ServiceRow> expected = {{"ANNA", 900}, {"BOB", 800}, {"CY", 700}, {"empty", 0},
                                      {"empty", 0},  {"empty", 0}, {"empty", 0}};
  EXPECT_EQ(TableRows(), expected);
  // Resetting and then loading shows that the fetched table was also written to the file.
  ResetScoreTable();
  LoadScoreFile();
  EXPECT_EQ(TableRows(), expected);
}

TEST_F(OnlineScoreServiceTest, SubmitArrivesDecodedAndTheTableIsSaved) {
  ScoreBoard board;
  RunningService service(board);
  FillTable({{"ZOE", 4321}});
  SubmitOnlineScore("ZOE", 4321);
  // Submitted() holds what the server decoded, so the name and score must arrive intact.
  EXPECT_EQ(board.Submitted(), (std::vector<ServiceRow>{{"ZOE", 4321}}));
  ResetScoreTable();
  LoadScoreFile();
  EXPECT_EQ(TableRows()[0], (ServiceRow{"ZOE", 4321}));
}

TEST_F(OnlineScoreServiceTest, AWholeReplyThatIsNoTableLeavesTheScoreFileByteForByte) {
  const std::string savedFile = FileBytes(DataPath(ScoreFileName));
  ASSERT_FALSE(savedFile.empty());
  // Each decodes to a count of zero followed by what is no table.
  const std::string zeroThenBytes = FileBytes(QUARVEL_SCORE_REPLY_SEEDS "/zero_count_then_random_bytes.bin");
  const std::string zeroThenPage = FileBytes(QUARVEL_SCORE_REPLY_SEEDS "/zero_count_then_html_page.bin");
  ASSERT_FALSE(zeroThenBytes.empty() || zeroThenPage.empty());
  // The binary body contains a zero byte, so its length of 13 is given explicitly; built from the
  // literal alone, it would stop at that zero.
  const std::string bodies[] = {"", std::string("\x00\x01\xfe\xff\x80 binary", 13),
                                "<html><body>It works!</body></html>", zeroThenBytes, zeroThenPage};
  for (const std::string& body : bodies) {
    // Every server answers with status 200, so only the body can make the fetch fail.
    LoopbackHttpServer server(LoopbackHttpServer::Behaviour::Reply, body, 200);
    RouteHostToLoopback(ScoreServiceHost, server.Port());
    ResetScoreTable();
    FetchOnlineScores();
    EXPECT_EQ(TableRows(), LocalRows) << body;
    // Byte-for-byte equality shows that a rejected reply does not rewrite the file, even with the
    // same rows.
    EXPECT_EQ(FileBytes(DataPath(ScoreFileName)), savedFile) << body;
  }
}

TEST_F(OnlineScoreServiceTest, FaultyServersFallBackToTheLocalTableWithinTheTimeOuts) {
  using Behaviour = LoopbackHttpServer::Behaviour;
  struct Case {
    const char* what;
    Behaviour behaviour;
    int status;
  } cases[] = {
      {"never answers", Behaviour::Silent, 200}, {"closes at once", Behaviour::CloseAtOnce, 200},
      {"byte by byte", Behaviour::Trickle, 200}, {"error page", Behaviour::Reply, 500},
  };
  ScoreBoard board({{"REMOTE", 1}});
  for (const Case& c : cases) {
    // The body starts with a valid table from the board, so a client that ignored the 500 status
    // or the broken connection could still parse one. The fallback must win anyway.
    LoopbackHttpServer server(c.behaviour, board.FetchReply() + std::string(60, 'x'), c.status);
    RouteHostToLoopback(ScoreServiceHost, server.Port());
    ResetScoreTable();
    auto start = std::chrono::steady_clock::now();
    FetchOnlineScores();
    // Even a server that never answers must give up within 3500 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3500)) << c.what;
    EXPECT_EQ(TableRows(), LocalRows) << c.what;
  }
  ForceInternetConnectedState(false);  // offline: the local file, no request at all
  ResetScoreTable();
  FetchOnlineScores();
  EXPECT_EQ(TableRows(), LocalRows);
}

}  // namespace
