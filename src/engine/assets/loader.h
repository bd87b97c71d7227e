#pragma once
// Loads assets by address in the background. Each asset kind is registered by the module that knows it
// (the renderer registers textures, audio its clips, the content layer its templates) with two steps:
//   decode: file bytes → a CPU-side value; runs on a worker thread, so it must be pure (no shared state);
//   finish: that value → the asset; runs on the main thread inside Update (e.g. a GPU upload).
//
// Loads are reference-counted per address: each Load adds a reference and each Release drops one. When the
// count falls to zero the asset is freed at the next Update, never in the frame it was released, so a
// Release followed by a Load in the same frame keeps it. A failed load names its file in the ticket's
// error and in log::Error (once per address while it keeps failing), holds no reference, and leaves the
// address unloaded, so the next Load tries again.
//
// Everything here is for the main thread, except the decode functions.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/catalog.h"
#include "engine/core/error.h"
#include "engine/core/lifetime.h"
#include "engine/jobs/job_queue.h"

namespace engine::assets {

enum class State {
    /// Not loaded: never asked for, freed after its last Release, or dropped by the loader's shutdown.
    Unloaded,
    Loading,
    Loaded,
    Failed,
};

namespace detail {

/// A done callback: run once by the loader, or dropped when its owner's lifetime ends.
class DoneCallback final : public Disposable {
public:
    explicit DoneCallback(std::function<void()> f) : f_(std::move(f)) {}
    void Run() {
        if (auto f = std::exchange(f_, nullptr)) f();
    }
    void Dispose() override { f_ = nullptr; }
    bool disposed() const override { return !f_; }

private:
    std::function<void()> f_;
};

/// What the main thread knows of one load. Shared by the loader's table and the tickets handed out.
struct Record {
    std::string address;
    std::type_index type;
    State state = State::Loading;
    std::string error;
    std::shared_ptr<void> asset;
    int refs = 0;
    std::uint64_t serial = 0;
    std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>(0.f);
    std::vector<std::shared_ptr<DoneCallback>> on_done;
    /// Where to queue a callback registered after the load finished; expires with the loader.
    std::weak_ptr<std::vector<std::shared_ptr<Record>>> notify;
};

}  // namespace detail

/// A view of one load of a T. Copyable; does not hold a reference by itself (Load and Release do).
/// Reads the load's state as it is now; main thread only.
template <class T>
class Ticket {
public:
    Ticket() = default;

    State state() const { return record_ ? record_->state : State::Unloaded; }
    /// Loaded or failed: what routines wait for.
    bool done() const { return state() == State::Loaded || state() == State::Failed; }
    bool loaded() const { return state() == State::Loaded; }
    bool failed() const { return state() == State::Failed; }
    /// 0 when queued, 1 when done (loaded or failed); in between while the file is read and decoded.
    float progress() const {
        if (done()) return 1.f;
        return record_ && state() == State::Loading ? record_->progress->load(std::memory_order_relaxed) : 0.f;
    }
    const std::string& address() const { return record_ ? record_->address : Empty(); }
    /// Why the load failed, naming the file; empty otherwise.
    const std::string& error() const { return record_ ? record_->error : Empty(); }

    /// The asset while loaded, else null. Do not keep the pointer past a Release.
    T* get() const { return loaded() ? static_cast<T*>(record_->asset.get()) : nullptr; }
    T& operator*() const { return *Require(); }
    T* operator->() const { return Require(); }

    /// Calls fn(ticket) once the load is done (loaded or failed), during Loader::Update; if it is done
    /// already, during the next Update. Never runs after `owner` ends, after the returned handle is disposed,
    /// or after the loader is gone; a load given up (released before it finished) never calls it.
    Handle OnDone(Lifetime& owner, std::function<void(const Ticket&)> fn) const {
        if (!record_) throw UsageError("assets: OnDone on an empty ticket");
        std::weak_ptr<detail::Record> weak = record_;
        auto callback = std::make_shared<detail::DoneCallback>([weak, fn = std::move(fn)] {
            if (auto r = weak.lock()) fn(Ticket(std::move(r)));
        });
        Handle handle = owner.Bind(callback);
        record_->on_done.push_back(callback);
        if (done()) {
            if (auto notify = record_->notify.lock()) notify->push_back(record_);
        }
        return handle;
    }

    explicit operator bool() const { return static_cast<bool>(record_); }

private:
    friend class Loader;
    explicit Ticket(std::shared_ptr<detail::Record> r) : record_(std::move(r)) {}
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    T* Require() const {
        if (!loaded()) throw UsageError("assets: '" + address() + "' is not loaded");
        return get();
    }

    std::shared_ptr<detail::Record> record_;
};

struct LoaderOptions {
    /// Threads that read and decode files.
    unsigned workers = 2;
};

class Loader {
public:
    /// `catalog` must outlive the loader. The thread that makes the loader is its main thread.
    explicit Loader(const Catalog& catalog, LoaderOptions options = {});
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    /// Shuts down (see Shutdown).
    ~Loader();

    /// Registers asset type T under `kind` (the kind catalog rules give its files).
    /// decode(std::string_view bytes, std::string_view address) -> D runs on a worker; throw (e.g.
    /// ContentError) to fail the load. finish(D&&) -> std::shared_ptr<T> runs on the main thread.
    /// Each T and each kind can be registered once (UsageError otherwise).
    template <class T, class Decode, class Finish>
    void RegisterType(std::string kind, Decode decode, Finish finish) {
        using D = std::decay_t<std::invoke_result_t<const Decode&, std::string_view, std::string_view>>;
        static_assert(std::is_invocable_r_v<std::shared_ptr<T>, const Finish&, D&&>,
                      "finish takes the decoded value and returns std::shared_ptr<T>");
        TypeEntry entry;
        entry.decode = [decode = std::move(decode)](std::string_view bytes, std::string_view address) {
            return std::shared_ptr<void>(std::make_shared<D>(decode(bytes, address)));
        };
        entry.finish = [finish = std::move(finish)](const std::shared_ptr<void>& decoded) {
            return std::shared_ptr<void>(std::shared_ptr<T>(finish(std::move(*static_cast<D*>(decoded.get())))));
        };
        Register(typeid(T), std::move(kind), std::move(entry));
    }
    /// The same without a main-thread step: decode returns the T itself or a std::shared_ptr<T>.
    template <class T, class Decode>
    void RegisterType(std::string kind, Decode decode) {
        using D = std::decay_t<std::invoke_result_t<const Decode&, std::string_view, std::string_view>>;
        if constexpr (std::is_same_v<D, std::shared_ptr<T>>) {
            RegisterType<T>(std::move(kind), std::move(decode), [](std::shared_ptr<T>&& t) { return std::move(t); });
        } else {
            static_assert(std::is_constructible_v<T, D&&>, "decode returns a T or a std::shared_ptr<T>");
            RegisterType<T>(std::move(kind), std::move(decode),
                            [](D&& d) { return std::make_shared<T>(std::move(d)); });
        }
    }

    /// Starts loading `address` as a T, or shares the load already there; adds a reference either way.
    /// An address missing from the catalog or of another kind gives a failed ticket at once.
    /// Throws UsageError when T is not registered, when the address is already loaded as another type,
    /// or after Shutdown.
    template <class T>
    Ticket<T> Load(std::string_view address) {
        return Ticket<T>(Acquire(typeid(T), address));
    }

    /// Loads `address` before returning, blocking until its worker is done (for tools and tests).
    /// Returns a done ticket (loaded or failed) holding a reference like Load. Its callbacks still wait for
    /// the next Update.
    template <class T>
    Ticket<T> LoadNow(std::string_view address) {
        auto record = Acquire(typeid(T), address);
        Complete(record);
        return Ticket<T>(std::move(record));
    }

    /// Drops the reference one Load added. Releasing a ticket that failed, or one already freed, does nothing;
    /// releasing more often than loading throws UsageError.
    template <class T>
    void Release(const Ticket<T>& ticket) {
        Drop(ticket.record_);
    }

    /// Once per frame on the main thread: frees what was released down to zero references before this call,
    /// finishes decoded assets, then runs the done callbacks (which may Load and Release).
    void Update();

    /// Assets held: loading, loaded, or released and waiting to be freed (for leak checks).
    std::size_t live() const { return table_.size(); }

    /// Waits until every read and decode started so far has finished; their results are taken at the next
    /// Update as usual. A stepped clock calls this before each frame so that a load always finishes in the
    /// frame after it started, whatever the machine's speed, and a run replays exactly.
    void Settle();

    /// Stops the workers promptly: queued reads are dropped, running decodes are waited for. Loads in flight
    /// read Failed ("shut down"), loaded assets are freed (their tickets read Unloaded), no callback runs
    /// again, and Load throws UsageError from then on. Safe to call twice.
    void Shutdown();

private:
    struct TypeEntry {
        std::function<std::shared_ptr<void>(std::string_view, std::string_view)> decode;
        std::function<std::shared_ptr<void>(std::shared_ptr<void>)> finish;
        std::string kind;
        std::string type_name;
    };
    struct Result {
        std::string address;
        std::string file;
        std::uint64_t serial = 0;
        std::shared_ptr<void> decoded;
        std::string error;
    };
    struct Inbox {
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<Result> results;
        int inFlight = 0;
    };
    using RecordPtr = std::shared_ptr<detail::Record>;

    void Register(std::type_index type, std::string kind, TypeEntry entry);
    RecordPtr Acquire(std::type_index type, std::string_view address);
    void Drop(const RecordPtr& record);
    void Complete(const RecordPtr& record);
    void Start(const RecordPtr& record, const CatalogEntry& entry, std::shared_ptr<const TypeEntry> type);
    void Finish(Result result);
    void Fail(const RecordPtr& record, std::string error);
    void Unload(const RecordPtr& record);
    void Notify(const RecordPtr& record);
    void TakeResults();
    void CheckThread(const char* what) const;
    bool IsCurrent(const RecordPtr& record) const;

    const Catalog& catalog_;
    std::thread::id main_thread_;
    std::unordered_map<std::type_index, std::shared_ptr<const TypeEntry>> types_;
    std::unordered_map<std::string, RecordPtr> table_;
    std::vector<RecordPtr> released_;
    std::shared_ptr<std::vector<RecordPtr>> notify_ = std::make_shared<std::vector<RecordPtr>>();
    std::set<std::string, std::less<>> failing_;
    std::uint64_t next_serial_ = 1;
    bool updating_ = false;
    bool shut_down_ = false;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    // Last, so that its workers stop before anything they might touch goes away.
    jobs::JobQueue jobs_;
};

}  // namespace engine::assets
