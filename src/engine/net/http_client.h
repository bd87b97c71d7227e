#pragma once
// HTTP GET on a worker thread. Nothing here blocks the caller: requests go to the worker, replies
// wait until the owner's next Poll() (once per frame), and destruction cuts transfers short.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

struct HttpResponse {
    /// The HTTP status, or 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Empty on success (a 2xx reply); otherwise what went wrong, for the log. A non-2xx reply
    /// keeps its status and body.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Owned by one thread (the frame loop's), which makes every call; only the transfers run elsewhere.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Aborts the transfers in flight and joins the worker (promptly, whatever the time-outs);
    /// callbacks that have not run by then never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts fetching url. Only http:// and https:// URLs (redirects included) are accepted; anything
    /// else is answered with an error. The whole transfer must end within timeoutSeconds (> 0) and its
    /// body stay within maxBytes, or it is abandoned with an error. callback runs inside a later Poll(),
    /// exactly once, unless the client is destroyed first.
    void Get(std::string url, double timeoutSeconds, std::size_t maxBytes, Callback callback);

    /// Runs the callbacks of finished requests, on the calling thread. Callbacks may call Get() but
    /// must not destroy the client. An exception from a callback leaves Poll; the other replies wait
    /// for the next Poll.
    void Poll();

    /// Requests whose callbacks have not run yet.
    std::size_t pending() const;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine::net
