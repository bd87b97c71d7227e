/*
 * Turns an address into a shared, reference-counted record and carries it from a worker thread
 * back to the main thread. Acquire finds or creates the record and Start schedules a job that
 * reads and decodes into the inbox. Update, or a blocking Complete, then takes the results and
 * lets Finish build the asset. The inbox, guarded by its mutex, and the atomic progress value are
 * what both sides write; records, table and callbacks stay on the main thread. A record leaves the
 * table once it fails or is freed, though tickets may keep it alive.
 */
#include "engine/assets/loader.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine::assets {
namespace {

std::string ReadFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw IoError(std::generic_category().message(errno));
    std::string bytes;
    char chunk[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    // The error flag has to be read before fclose, after which the stream is no longer valid.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw IoError("read error");
    return bytes;
}

std::string LoadError(std::string_view address, std::string_view file, std::string_view why) {
    return fmt::format("assets: cannot load '{}' from {}: {}", address, file, why);
}

}  // namespace

Loader::Loader(const Catalog& catalog, LoaderOptions options)
    : catalog_(catalog), main_thread_(std::this_thread::get_id()), jobs_(options.workers) {}

// Must run on the main thread: Shutdown's thread check throws, and an exception leaving a
// destructor ends the program.
Loader::~Loader() {
    Shutdown();
}

void Loader::Register(std::type_index type, std::string kind, TypeEntry entry) {
    CheckThread("RegisterType");
    // Catalog entries that no rule matched have an empty kind, so a type with an empty kind would
    // claim them all.
    if (kind.empty()) throw UsageError("assets: an asset type needs a kind");
    if (types_.contains(type)) throw UsageError("assets: " + TypeName(type) + " is registered already");
    for (const auto& [t, e] : types_) {
        if (e->kind == kind) throw UsageError("assets: kind '" + kind + "' is taken by " + e->type_name);
    }
    entry.kind = std::move(kind);
    entry.type_name = TypeName(type);
    // Shared and const, so that a running job can hold the entry and read it without a lock.
    types_.emplace(type, std::make_shared<const TypeEntry>(std::move(entry)));
}

Loader::RecordPtr Loader::Acquire(std::type_index type, std::string_view address) {
    CheckThread("Load");
    if (shut_down_) throw UsageError(fmt::format("assets: Load of '{}' after the loader shut down", address));
    auto t = types_.find(type);
    if (t == types_.end()) throw UsageError("assets: no asset type registered for " + TypeName(type));
    const std::shared_ptr<const TypeEntry>& kind = t->second;

    if (auto it = table_.find(std::string(address)); it != table_.end()) {
        const RecordPtr& have = it->second;
        if (have->type != type) {
            throw UsageError(fmt::format("assets: '{}' is loaded as {}, not as {}", address,
                                         types_.at(have->type)->type_name, kind->type_name));
        }
        // The count may be 0 here, when the asset was released but not yet freed. Raising it to 1
        // is enough to keep it, since Update checks the count again before unloading.
        ++have->refs;
        return have;
    }

    auto record = std::make_shared<detail::Record>(detail::Record{.address = std::string(address), .type = type});
    record->refs = 1;
    record->serial = next_serial_++;
    record->notify = notify_;
    const CatalogEntry* entry = catalog_.Find(address);
    if (!entry) {
        // A load refused here never enters the table, so the next Load of the address looks in the
        // catalog afresh.
        Fail(record, fmt::format("assets: no asset at address '{}'", address));
    } else if (entry->kind != kind->kind) {
        Fail(record, LoadError(address, entry->file.string(),
                               fmt::format("it is a '{}' asset, not a '{}'", entry->kind, kind->kind)));
    } else {
        table_.emplace(record->address, record);
        Start(record, *entry, kind);
    }
    return record;
}

void Loader::Start(const RecordPtr& record, const CatalogEntry& entry, std::shared_ptr<const TypeEntry> type) {
    {
        // Counted before the job is scheduled; otherwise the worker could finish first and Settle
        // could see a count that misses it.
        std::lock_guard lock(inbox_->mutex);
        ++inbox_->inFlight;
    }
    // The job gets copies only: it must not touch the record, which belongs to the main thread.
    jobs_.Schedule([address = record->address, serial = record->serial, file = entry.file.string(),
                    type = std::move(type), progress = record->progress, inbox = inbox_] {
        Result result{address, file, serial, nullptr, {}};
        try {
            // Progress moves in fixed steps: 0.1 before reading, 0.5 once read, 0.9 once decoded,
            // and 1 when Finish succeeds. Relaxed order is enough because no other data depends on
            // the value.
            progress->store(0.1f, std::memory_order_relaxed);
            const std::string bytes = ReadFile(file);
            progress->store(0.5f, std::memory_order_relaxed);
            result.decoded = type->decode(bytes, address);
            progress->store(0.9f, std::memory_order_relaxed);
        } catch (const std::exception& e) {
            result.error = LoadError(address, file, e.what());
        } catch (...) {
            result.error = LoadError(address, file, "unknown failure while decoding");
        }
        {
            std::lock_guard lock(inbox->mutex);
            // The result is stored and the count lowered under one lock, so when Settle sees 0
            // every result is already in the inbox.
            inbox->results.push_back(std::move(result));
            --inbox->inFlight;
        }
        inbox->arrived.notify_all();
    });
}

// Failed and freed records are no longer in the table, so releasing them does nothing. With two
// loads, the first release takes the count from 2 to 1 and the second to 0, which queues the
// record; a third before the next Update throws.
void Loader::Drop(const RecordPtr& record) {
    CheckThread("Release");
    if (!record || !IsCurrent(record)) return;
    if (record->refs <= 0) throw UsageError("assets: '" + record->address + "' released more often than loaded");
    if (--record->refs == 0) released_.push_back(record);
}

// Loops because the result that arrives may belong to another load. Those are finished on the way
// too, while their callbacks wait for Update.
void Loader::Complete(const RecordPtr& record) {
    while (record->state == State::Loading) {
        {
            std::unique_lock lock(inbox_->mutex);
            inbox_->arrived.wait(lock, [&] { return !inbox_->results.empty(); });
        }
        TakeResults();
    }
}

void Loader::Update() {
    CheckThread("Update");
    if (updating_) throw UsageError("assets: Loader::Update from inside a done callback");
    updating_ = true;
    // Clears the flag on every way out, including the rethrow at the end; otherwise later Updates
    // would be refused.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};

    // Release, Load, Release within one frame queues a record twice. The first pass unloads it and
    // the second finds it no longer Loaded.
    for (const RecordPtr& record : std::exchange(released_, {})) {
        // A load still in flight is given up when its result arrives (see Finish).
        if (record->refs == 0 && record->state == State::Loaded && IsCurrent(record)) Unload(record);
    }
    TakeResults();

    std::exception_ptr first;
    // Both lists are emptied before anything runs, so callbacks may load, release or register
    // more. What they queue is handled in the next Update. A record queued twice has no callbacks
    // left the second time.
    for (const RecordPtr& record : std::exchange(*notify_, {})) {
        for (const auto& callback : std::exchange(record->on_done, {})) {
            try {
                callback->Run();
            } catch (...) {
                // A throwing callback does not stop the others; the first exception is passed on
                // after all have run, and later ones are dropped.
                if (!first) first = std::current_exception();
            }
        }
    }
    if (first) std::rethrow_exception(first);
}

void Loader::Settle() {
    std::unique_lock lock(inbox_->mutex);
    // Jobs dropped from the queue by Shutdown never lower the count, so the shutdown flag must end
    // the wait as well.
    inbox_->arrived.wait(lock, [&] { return inbox_->inFlight <= 0 || shut_down_; });
}

void Loader::TakeResults() {
    std::vector<Result> results;
    {
        std::lock_guard lock(inbox_->mutex);
        results.swap(inbox_->results);
    }
    for (Result& r : results) Finish(std::move(r));
}

void Loader::Finish(Result result) {
    auto it = table_.find(result.address);
    if (it == table_.end() || it->second->serial != result.serial) return;  // given up and loaded anew since
    RecordPtr record = it->second;
    // Everyone released it while it was loading, so the decoded value is discarded without the
    // finish step and no callback runs.
    if (record->refs == 0) {
        Unload(record);
        return;
    }
    if (!result.error.empty()) {
        Fail(record, std::move(result.error));
        return;
    }
    try {
        record->asset = types_.at(record->type)->finish(std::move(result.decoded));
        // A null asset counts as a failure, so a Loaded ticket always has something to point to.
        if (!record->asset) throw ContentError("the asset type made nothing of it");
    } catch (const std::exception& e) {
        Fail(record, LoadError(record->address, result.file, e.what()));
        return;
    }
    record->state = State::Loaded;
    record->progress->store(1.f, std::memory_order_relaxed);
    failing_.erase(record->address);
    Notify(record);
}

void Loader::Fail(const RecordPtr& record, std::string error) {
    record->state = State::Failed;
    record->error = std::move(error);
    record->asset.reset();
    record->refs = 0;
    if (IsCurrent(record)) table_.erase(record->address);
    // The address stays in the set until a load of it succeeds: three failures in a row log once,
    // while a failure after a success logs again.
    if (failing_.insert(record->address).second) log::Error("{}", record->error);
    Notify(record);
}

void Loader::Unload(const RecordPtr& record) {
    record->state = State::Unloaded;
    record->asset.reset();
    record->refs = 0;
    // Disposed rather than run, since a load that was given up never reports as done.
    for (const auto& callback : std::exchange(record->on_done, {})) callback->Dispose();
    if (IsCurrent(record)) table_.erase(record->address);
}

void Loader::Notify(const RecordPtr& record) {
    if (!record->on_done.empty()) notify_->push_back(record);
}

void Loader::Shutdown() {
    if (shut_down_) return;
    CheckThread("Shutdown");
    shut_down_ = true;
    // Workers must stop before the inbox is cleared, as a decode still running pushes its result
    // when it ends.
    jobs_.Shutdown();
    {
        std::lock_guard lock(inbox_->mutex);
        inbox_->results.clear();
    }
    for (const auto& [address, record] : std::exchange(table_, {})) {
        for (const auto& callback : std::exchange(record->on_done, {})) callback->Dispose();
        if (record->state == State::Loading) {
            record->state = State::Failed;
            record->error = fmt::format("assets: the loader shut down before '{}' loaded", address);
        } else {
            record->state = State::Unloaded;
        }
        record->asset.reset();
        record->refs = 0;
    }
    // Failed records have already left the table, so their waiting callbacks can be reached only
    // through this queue.
    for (const RecordPtr& record : std::exchange(*notify_, {})) {
        for (const auto& callback : std::exchange(record->on_done, {})) callback->Dispose();
    }
    released_.clear();
}

void Loader::CheckThread(const char* what) const {
    if (std::this_thread::get_id() != main_thread_) {
        throw UsageError(std::string("assets: Loader::") + what + " from a thread other than the main thread");
    }
}

// Compares the record itself and not just the address, so an old ticket cannot release or erase a
// newer load of the same address.
bool Loader::IsCurrent(const RecordPtr& record) const {
    auto it = table_.find(record->address);
    return it != table_.end() && it->second == record;
}

}  // namespace engine::assets
