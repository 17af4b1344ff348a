// The stand-in score service as a program for end-to-end runs:
//   score_service [--port N] [--record FILE] [--plain TEXT] [NAME:SCORE ...]
// It prints "port N" once it listens, answers fetches with the rows given (or the plain text) and
// appends "NAME SCORE" to the record file (and standard output) for every accepted submit.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/score_service/score_server.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string recordPath;
  std::vector<ServiceRow> rows;
  std::string plain;
  bool plainGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    bool hasValue = i + 1 < argc;
    if (argument == "--port" && hasValue) {
      port = std::atoi(argv[++i]);
    } else if (argument == "--record" && hasValue) {
      recordPath = argv[++i];
    } else if (argument == "--plain" && hasValue) {
      plain = argv[++i];
      plainGiven = true;
    } else if (size_t colon = argument.rfind(':'); colon != std::string::npos) {
      rows.push_back({argument.substr(0, colon), std::atoi(argument.c_str() + colon + 1)});
    } else {
      std::fprintf(stderr, "usage: %s [--port N] [--record FILE] [--plain TEXT] [NAME:SCORE ...]\n",
                   argv[0]);
      return 2;
    }
  }
  ScoreBoard board(rows);
  if (plainGiven) board.SetPlainReply(plain);
  ScoreServer server(board);
  int bound = server.Listen(port);
  if (bound < 0) {
    std::perror("score_service: listen");
    return 1;
  }
  std::printf("port %d\n", bound);
  std::fflush(stdout);
  server.Serve([&](const ServiceRow& row) {
    std::printf("%s %d\n", row.name.c_str(), row.score);
    std::fflush(stdout);
    if (recordPath.empty()) return;
    if (std::FILE* record = std::fopen(recordPath.c_str(), "a")) {
      std::fprintf(record, "%s %d\n", row.name.c_str(), row.score);
      std::fclose(record);
    }
  });
  return 0;
}
