#pragma once
// A tiny HTTP server on 127.0.0.1 and an ephemeral port, for tests of the HTTP client. It serves
// canned replies by path, one connection at a time:
//   /good         200 with a short body          /missing      404 with a short body
//   /rubbish      bytes that are not HTTP        /big          200 with a 1 MiB body and its length
//   /big-unsized  200 with a 1 MiB body, no length, ended by closing
//   /hang         reads the request and never answers (the connection stays open until the server ends)
// and any path a test adds with Route.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace support {

class LoopbackHttpServer {
public:
    static constexpr const char* kGoodBody = "a small file\n";
    static constexpr std::size_t kBigSize = 1 << 20;

    LoopbackHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
            ::pipe(wake_) != 0) {
            throw std::runtime_error("cannot start the loopback server");
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackHttpServer() {
        const char c = 0;
        (void)!::write(wake_[1], &c, 1);
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// Serves `body` with `status` ("200 OK") at `path` from now on.
    void Route(const std::string& path, const std::string& status, const std::string& body) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, body};
    }

    /// Holds requests for `path` unanswered, as /hang does.
    void Hang(const std::string& path) {
        std::lock_guard lock(mutex_);
        hangs_.insert(path);
    }

    /// Requests served or held so far.
    int requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// Waits until n connections are being held unanswered; false if that does not happen in time.
    bool WaitForHanging(std::size_t n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return held_.size() >= n; });
    }

private:
    void Run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) Serve(fd);
        }
    }

    void Serve(int fd) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) break;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::optional<std::pair<std::string, std::string>> routed;
        bool hang = path == "/hang";
        {
            std::lock_guard lock(mutex_);
            ++requests_;
            if (auto r = routes_.find(path); r != routes_.end()) routed = r->second;
            hang = hang || hangs_.count(path) > 0;
        }
        if (routed) {
            Send(fd, Reply(routed->first, routed->second, true));
            ::close(fd);
            return;
        }
        if (hang) {
            std::lock_guard lock(mutex_);
            held_.push_back(fd);
            changed_.notify_all();
            return;
        }
        if (path == "/good") {
            Send(fd, Reply("200 OK", kGoodBody, true));
        } else if (path == "/rubbish") {
            Send(fd, "this is not what you asked for\r\n\r\n");
        } else if (path == "/big") {
            Send(fd, Reply("200 OK", std::string(kBigSize, 'x'), true));
        } else if (path == "/big-unsized") {
            Send(fd, Reply("200 OK", std::string(kBigSize, 'x'), false));
        } else {
            Send(fd, Reply("404 Not Found", "not here", true));
        }
        ::close(fd);
    }

    static std::string Reply(const std::string& status, const std::string& body, bool withLength) {
        std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: text/plain\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    static void Send(int fd, const std::string& data) {
        // Stops at the first error: a client that gave up closes its end.
        for (std::size_t sent = 0; sent < data.size();) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> held_;
    std::map<std::string, std::pair<std::string, std::string>> routes_;
    std::set<std::string> hangs_;
    int requests_ = 0;
};

}  // namespace support
