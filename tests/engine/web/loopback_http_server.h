// A one-thread HTTP server on 127.0.0.1 for transport tests: answers each connection with a given
// behaviour (a reply, silence, a slow trickle, an immediate close) and records the request lines.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Serves one connection at a time on a single worker thread, answering each fully before accepting
// the next, so a Silent or Trickle client holds up any later connection. The port is chosen by the
// system and read back, and tests build their URLs from Port().
class LoopbackHttpServer {
 public:
  // Reply sends head and body; Silent reads the request and then holds the connection open without
  // answering until destruction; Trickle sends the head and then the body one byte every 100 ms;
  // CloseAtOnce closes right after reading the request.
  enum class Behaviour { Reply, Silent, Trickle, CloseAtOnce };

  explicit LoopbackHttpServer(Behaviour behaviour, std::string body = "", int status = 200)
      : behaviour(behaviour), body(std::move(body)), status(status) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // The port stays zero here, so bind takes any free port, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 8);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // The thread starts last, so the listener and port are already set when Serve runs.
    worker = std::thread([this] { Serve(); });
  }

  ~LoopbackHttpServer() {
    // Each loop in Serve, ReadRequest, the Silent wait and the Trickle loop checks stopping within
    // 100 ms, so the join returns; the listener closes only once nothing polls it.
    stopping = true;
    worker.join();
    close(listener);
  }

  int Port() const { return port; }
  int Connections() const { return connections; }
  std::vector<std::string> RequestLines() {
    std::lock_guard<std::mutex> lock(mutex);
    return requestLines;
  }

 private:
  void Serve() {
    while (!stopping) {
      pollfd waiting{listener, POLLIN, 0};
      // The 50 ms time-out bounds how long a stop request goes unnoticed while no client connects.
      if (poll(&waiting, 1, 50) <= 0) continue;
      int client = accept(listener, nullptr, nullptr);
      if (client < 0) continue;
      // Counted before answering, so a refused or silent exchange still counts as one connection.
      ++connections;
      Answer(client);
      close(client);
    }
  }

  void Answer(int client) {
    std::string request = ReadRequest(client);
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Keeps only the request line; with no CRLF, for instance an empty read from a client that
      // closed, the whole text is kept.
      requestLines.push_back(request.substr(0, request.find("\r\n")));
    }
    if (behaviour == Behaviour::CloseAtOnce) return;
    if (behaviour == Behaviour::Silent) {
      while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return;
    }
    // HTTP/1.0 with a Content-Length, and the connection closes after the body; the reason phrase
    // is not meant to be read.
    std::string head = "HTTP/1.0 " + std::to_string(status) + " X\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n";
    Send(client, head);
    if (behaviour == Behaviour::Reply) {
      Send(client, body);
      return;
    }
    for (char c : body) {  // one byte every 100 ms
      // Ends early once the client has gone; MSG_NOSIGNAL keeps a write to a closed socket from
      // raising SIGPIPE in the test process.
      if (stopping || !Send(client, std::string(1, c))) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  std::string ReadRequest(int client) {
    std::string request;
    char chunk[512];
    // Reads only up to the blank line that ends the headers; a recv of zero or less ends the read
    // with what has arrived.
    while (request.find("\r\n\r\n") == std::string::npos && !stopping) {
      pollfd readable{client, POLLIN, 0};
      if (poll(&readable, 1, 50) <= 0) continue;
      ssize_t got = recv(client, chunk, sizeof chunk, 0);
      if (got <= 0) break;
      request.append(chunk, static_cast<size_t>(got));
    }
    return request;
  }

  static bool Send(int client, const std::string& bytes) {
    // A partial send counts as failure.
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  Behaviour behaviour;
  std::string body;
  int status;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  // Atomic because the test thread reads it through Connections while the worker counts.
  std::atomic<int> connections{0};
  std::mutex mutex;
  std::vector<std::string> requestLines;
  std::thread worker;
};
