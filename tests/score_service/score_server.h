// A small HTTP/1.0 server on 127.0.0.1 for the score script: GET of the script answers the table,
// GET with "?msg=" submits a row. One connection at a time; any other request gets 404.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "tests/score_service/score_board.h"

// The response to one request line ("GET /path?query HTTP/1.1", or with the whole address as a proxy
// sees it): status code, body, and the row a submit put into the table.
struct ServiceResponse {
  int status;
  std::string body;
  std::optional<ServiceRow> submitted;
};
ServiceResponse AnswerRequestLine(ScoreBoard& board, const std::string& requestLine);

class ScoreServer {
 public:
  explicit ScoreServer(ScoreBoard& board) : board_(board) {}
  ~ScoreServer();

  // Listens on 127.0.0.1 at port (0: any free port). Returns the bound port, or -1.
  int Listen(int port);
  // Serves connections until Stop; onSubmit hears each accepted row.
  void Serve(const std::function<void(const ServiceRow&)>& onSubmit = {});
  // Makes Serve return (from another thread).
  void Stop();

 private:
  void Answer(int connection, const std::function<void(const ServiceRow&)>& onSubmit);

  ScoreBoard& board_;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
};
