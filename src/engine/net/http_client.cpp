#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/error.h"

namespace engine::net {
namespace {

struct Job {
    std::uint64_t id = 0;
    std::string url;
    double timeoutSeconds = 0;
    std::size_t maxBytes = 0;
};

struct Done {
    std::uint64_t id = 0;
    HttpResponse response;
};

bool AllowedUrl(std::string_view url) {
    const auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

// Everything the worker thread touches. The main thread only queues jobs, takes finished ones and
// owns the callbacks, so no callback ever crosses to the worker.
struct HttpClient::Worker {
    // One transfer in flight; owned by the worker thread.
    struct Transfer {
        Job job;
        CURL* easy = nullptr;
        std::string body;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
        Worker* worker = nullptr;
    };

    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::vector<Job> queued;
    std::vector<Done> finished;

    // Main thread only.
    std::map<std::uint64_t, Callback> callbacks;
    std::uint64_t nextId = 1;

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->body.size() + n > t->job.maxBytes) {
            t->tooLarge = true;
            return 0;  // makes curl abandon the transfer
        }
        t->body.append(data, n);
        return n;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Non-zero aborts; covers any time curl spends inside one call while we are shutting down.
        return static_cast<Transfer*>(user)->worker->stopping.load() ? 1 : 0;
    }

    void Start(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) {
            Finish(t.job.id, HttpResponse{0, "", "cannot start a transfer"});
            return;
        }
        const long timeoutMs = std::max(1L, static_cast<long>(t.job.timeoutSeconds * 1000.0));
        curl_easy_setopt(t.easy, CURLOPT_URL, t.job.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer that is still looking up its host waits for the lookup to end.
        curl_easy_setopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.job.maxBytes));
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
        curl_easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        curl_multi_add_handle(multi, t.easy);
    }

    HttpResponse Result(Transfer& t, CURLcode code) {
        HttpResponse r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            r.body = std::move(t.body);
            if (r.status < 200 || r.status > 299) r.error = fmt::format("HTTP status {} from {}", r.status, t.job.url);
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = fmt::format("reply from {} is larger than {} bytes", t.job.url, t.job.maxBytes);
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            r.error = fmt::format("no reply from {} within {} s", t.job.url, t.job.timeoutSeconds);
        } else {
            r.error = fmt::format("{}: {}", t.job.url, t.errorText[0] ? t.errorText : curl_easy_strerror(code));
        }
        return r;
    }

    void Finish(std::uint64_t id, HttpResponse r) {
        std::lock_guard lock(mutex);
        finished.push_back({id, std::move(r)});
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> active;
        while (!stopping.load()) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex);
                jobs.swap(queued);
            }
            for (Job& job : jobs) {
                auto t = std::make_unique<Transfer>();
                t->job = std::move(job);
                t->worker = this;
                Start(*t);
                if (t->easy) active.push_back(std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
                const CURLcode code = msg->data.result;
                Finish(t->job.id, Result(*t, code));
                Drop(*t);
                std::erase_if(active, [&](const auto& a) { return a.get() == t; });
            }
            // Sleeps until a socket is ready, a curl timer is due, or Get() / shutdown wakes us.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : active) Drop(*t);
    }

    void Drop(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {
    // Reference-counted inside curl; paired with the cleanup in the destructor.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw IoError("cannot start the HTTP library");
    worker_->multi = curl_multi_init();
    if (!worker_->multi) {
        curl_global_cleanup();
        throw IoError("cannot start the HTTP library");
    }
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

HttpClient::~HttpClient() {
    worker_->stopping = true;
    curl_multi_wakeup(worker_->multi);
    worker_->thread.join();
    curl_multi_cleanup(worker_->multi);
    curl_global_cleanup();
}

void HttpClient::Get(std::string url, double timeoutSeconds, std::size_t maxBytes, Callback callback) {
    if (!(timeoutSeconds > 0)) throw UsageError("HTTP time-out must be positive");
    const std::uint64_t id = worker_->nextId++;
    worker_->callbacks.emplace(id, std::move(callback));
    if (!AllowedUrl(url)) {
        worker_->Finish(id, HttpResponse{0, "", "refused " + url + ": only http:// and https:// URLs are allowed"});
        return;
    }
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queued.push_back({id, std::move(url), timeoutSeconds, maxBytes});
    }
    curl_multi_wakeup(worker_->multi);
}

void HttpClient::Poll() {
    std::vector<Done> done;
    {
        std::lock_guard lock(worker_->mutex);
        done.swap(worker_->finished);
    }
    for (std::size_t i = 0; i < done.size(); ++i) {
        auto it = worker_->callbacks.find(done[i].id);
        if (it == worker_->callbacks.end()) continue;
        Callback callback = std::move(it->second);
        worker_->callbacks.erase(it);
        try {
            if (callback) callback(done[i].response);
        } catch (...) {
            // The rest still belong to the next Poll.
            std::lock_guard lock(worker_->mutex);
            worker_->finished.insert(worker_->finished.begin(),
                                     std::make_move_iterator(done.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                                     std::make_move_iterator(done.end()));
            throw;
        }
    }
}

std::size_t HttpClient::pending() const {
    return worker_->callbacks.size();
}

}  // namespace engine::net
