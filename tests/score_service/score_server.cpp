// The stand-in score service's sockets and its request handling.
#include "tests/score_service/score_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/online/online_scores.h"

namespace {

// Reading stops at this size even if the blank line that ends the headers has not arrived.
constexpr size_t RequestLimit = 8192;

// Only 200 counts as OK; every other status is labelled Not Found.
const char* StatusText(int status) { return status == 200 ? "OK" : "Not Found"; }

// Partial sends are continued until all bytes are sent. MSG_NOSIGNAL keeps a peer that has closed
// from raising SIGPIPE, and any error simply ends the send.
void SendAll(int connection, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

ServiceResponse AnswerRequestLine(ScoreBoard& board, const std::string& line) {
  // A client that reaches us as its proxy names the whole address: "GET http://host/path".
  std::string requestLine = line;
  const std::string absolute = "GET http://";
  if (requestLine.compare(0, absolute.size(), absolute) == 0) {
    size_t pathAt = requestLine.find('/', absolute.size());
    // A proxy-form line with no path after the host cannot name the script.
    if (pathAt == std::string::npos) return {404, "", std::nullopt};
    requestLine = "GET " + requestLine.substr(pathAt);
  }
  const std::string prefix = std::string("GET ") + ScoreScriptPath;
  if (requestLine.compare(0, prefix.size(), prefix) != 0) return {404, "", std::nullopt};
  std::string rest = requestLine.substr(prefix.size());
  std::string target = rest.substr(0, rest.find(' '));
  if (target.empty()) return {200, board.FetchReply(), std::nullopt};
  const std::string query = "?msg=";
  if (target.compare(0, query.size(), query) != 0) return {404, "", std::nullopt};
  std::optional<ServiceRow> row = board.Submit(target.substr(query.size()));
  // A refused submit still gets status 200; only the body tells "ok" from "refused".
  return {200, row ? "ok" : "refused", row};
}

ScoreServer::~ScoreServer() {
  if (listener_ >= 0) close(listener_);
}

// The socket binds to loopback only. SO_REUSEADDR lets a new run bind a port that a closed
// connection still holds, and getsockname reads back the port the system chose when port is 0.
int ScoreServer::Listen(int port) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) return -1;
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // After any failure listener_ is reset to -1, so the destructor does not close the socket a
    // second time.
    close(listener_);
    listener_ = -1;
    return -1;
  }
  return ntohs(address.sin_port);
}

// Connections are handled one after another: each is fully answered and closed before the next
// accept. The 50 ms poll limits how long Stop can take to end the loop.
void ScoreServer::Serve(const std::function<void(const ServiceRow&)>& onSubmit) {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 50) <= 0) continue;  // wakes up now and then to see Stop
    int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection, onSubmit);
    close(connection);
  }
}

void ScoreServer::Stop() { stopping_ = true; }

// The request is read until the blank line, the size limit or the peer closing. If the client
// sends nothing for 2 seconds, the method returns with no reply and Serve closes the connection.
void ScoreServer::Answer(int connection, const std::function<void(const ServiceRow&)>& onSubmit) {
  std::string request;
  char chunk[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < RequestLimit) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 2000) <= 0) return;  // a silent client gets nothing
    ssize_t n = recv(connection, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    request.append(chunk, static_cast<size_t>(n));
  }
  // Only the request line is used and the headers are ignored. If there is no CRLF, find returns
  // npos and the whole request is taken as the line.
  std::string requestLine = request.substr(0, request.find("\r\n"));
  ServiceResponse response = AnswerRequestLine(board_, requestLine);
  // The submit callback runs before the reply is sent, so a client that has its response knows the
  // row has already been reported.
  if (onSubmit && response.submitted) onSubmit(*response.submitted);
  SendAll(connection, "HTTP/1.0 " + std::to_string(response.status) + " " +
                          StatusText(response.status) +
                          "\r\nContent-Type: text/plain\r\nContent-Length: " +
                          std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n" +
                          response.body);
}
