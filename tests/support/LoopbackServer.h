#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quillon {

/// A web server for one request, on the test's own thread: a client that blocked would never get its answer.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback address");
    }
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ping";
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    close(listener_);
    if (client_ >= 0) close(client_);
  }

  const std::string& Url() const { return url_; }
  const std::string& Request() const { return request_; }

  /// Takes in what has arrived, waiting a moment at most. True once the whole request is there.
  bool Receive() {
    pollfd waiting{client_ < 0 ? listener_ : client_, POLLIN, 0};
    if (poll(&waiting, 1, 10) == 1) {
      char buffer[1024];
      if (client_ < 0) {
        client_ = accept(listener_, nullptr, nullptr);
      } else if (const ssize_t size = read(client_, buffer, sizeof buffer); size > 0) {
        request_.append(buffer, size);
      }
    }
    return request_.ends_with("\r\n\r\n");
  }

  /// Sends those bytes and hangs up.
  void Answer(const std::string& response) {
    send(client_, response.data(), response.size(), MSG_NOSIGNAL);
    shutdown(client_, SHUT_RDWR);
  }

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
  std::string url_;
  std::string request_;
};

}  // namespace quillon
