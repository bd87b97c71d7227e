/*
 * Checks the asset Loader with text files as assets: sharing by address, reference counts,
 * failures, callbacks, shutdown and parallel loads. A Load returns a ticket, a worker decodes the
 * bytes, and Update on the test's thread finishes the asset, runs callbacks and frees what was
 * released. Tests therefore see a ticket change only after Update, or at once with LoadNow. Two
 * counters do most of the proving: decodes for files decoded and alive for assets that exist.
 */
#include "engine/assets/loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine::assets {
namespace {

// The fake asset: a text file. Decoding (on a worker) keeps the text; finishing (on the main thread) wraps it
// in a Text that counts itself, so a test sees exactly when the loader frees it.
struct Text {
    Text(std::string b, int& count) : body(std::move(b)), alive(count) { ++alive; }
    ~Text() { --alive; }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    std::string body;
    // Refers to the fixture's counter, so a Text must not outlive the fixture.
    int& alive;
};
// A second registered type, used to ask for an address under the wrong type.
struct Other {
    int unused = 0;
};

class AssetLoader : public ::testing::Test {
protected:
    AssetLoader() {
        // Failed loads are expected here, so logging is silenced, and errors left by earlier tests
        // are dropped so that the counts start at zero.
        log::SetQuiet(true);
        log::TakeErrors();
        catalog.AddRule("", ".txt", "text");
        catalog.AddRule("", ".bin", "other");
    }
    ~AssetLoader() override { log::SetQuiet(false); }

    /// A loader whose text decoder fails on files starting with "broken" and waits on `gate` for files
    /// starting with "wait".
    std::unique_ptr<Loader> MakeLoader(unsigned workers) {
        // The decoders capture the fixture, so each test keeps its loader in a local variable that
        // is destroyed before the fixture's members.
        auto loader = std::make_unique<Loader>(catalog, LoaderOptions{workers});
        loader->RegisterType<Text>(
            "text",
            [this](std::string_view bytes, std::string_view) {
                ++decodes;
                if (bytes.starts_with("broken")) throw ContentError("not a text we know");
                if (bytes.starts_with("wait")) {
                    // Tells the test that a worker has entered the decoder. A promise can be set
                    // only once, so a test may load just one "wait" file.
                    started.set_value();
                    gate.wait();
                }
                // Copies the bytes, since a string_view doesn't own them and the text is needed
                // later on the main thread.
                return std::string(bytes);
            },
            [this](std::string&& body) { return std::make_shared<Text>(std::move(body), alive); });
        loader->RegisterType<Other>("other", [](std::string_view, std::string_view) { return Other{}; });
        return loader;
    }
    void Add(const std::string& address, const std::string& text) {
        catalog.Add(address, dir.Write(address + ".txt", text));
    }
    /// Runs frames until every ticket is done (bounded, so a lost load fails the test instead of hanging).
    static void UpdateUntilDone(Loader& loader, const std::vector<Ticket<Text>>& tickets) {
        for (int frame = 0; frame < 100000; ++frame) {
            // Finishing happens only in Update, so waiting without calling it would never end.
            loader.Update();
            bool all = true;
            for (const auto& t : tickets) all = all && t.done();
            if (all) return;
            std::this_thread::yield();
        }
        FAIL() << "loads never finished";
    }

    testing::TempFolder dir;
    Catalog catalog;
    // A plain int is enough because assets are made and freed on the main thread, while decodes is
    // raised by workers and has to be atomic.
    int alive = 0;
    std::atomic<int> decodes{0};
    std::promise<void> started;
    // Empty until a test assigns it, which must happen before a "wait" file is loaded; waiting on
    // an empty future is undefined.
    std::shared_future<void> gate;
};

TEST_F(AssetLoader, SharesLoadsByAddressAndFreesAfterTheLastReleaseAtTheNextUpdate) {
    Add("a", "apple");
    auto loader = MakeLoader(2);
    Ticket<Text> first = loader->Load<Text>("a");
    Ticket<Text> second = loader->Load<Text>("a");
    // Holds even if a worker has already decoded the file, because the state changes only in
    // Update.
    EXPECT_EQ(first.state(), State::Loading);
    UpdateUntilDone(*loader, {first});
    ASSERT_TRUE(second.loaded());
    EXPECT_EQ(first->body, "apple");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.progress(), 1.f);
    // Two loads of one address cost a single decode and share one object, but each holds its own
    // reference.
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(loader->live(), 1u);

    loader->Release(first);
    loader->Update();
    EXPECT_TRUE(second.loaded()) << "one reference is left";

    loader->Release(second);
    EXPECT_EQ(second->body, "apple") << "never freed in the frame it was released";
    Ticket<Text> again = loader->Load<Text>("a");  // taken again before the frame ends: kept, not reloaded
    loader->Update();
    EXPECT_TRUE(again.loaded());
    EXPECT_EQ(decodes, 1);

    loader->Release(again);
    loader->Update();
    EXPECT_EQ(again.state(), State::Unloaded);
    EXPECT_EQ(again.get(), nullptr);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(loader->live(), 0u);
    // Harmless only because the asset is gone; the end of this test shows the other case, one
    // release too many while it still waits to be freed.
    loader->Release(again);  // freed already: nothing to do

    Ticket<Text> held = loader->LoadNow<Text>("a");
    ASSERT_TRUE(held.loaded());
    EXPECT_EQ(decodes, 2) << "a freed asset is read again";
    loader->Release(held);
    // This Load takes back the asset released just above and holds its only reference. The first
    // Release gives that up, and the second throws because no Update has freed the asset yet.
    Ticket<Text> twice = loader->Load<Text>("a");
    loader->Release(twice);
    EXPECT_THROW(loader->Release(twice), UsageError);
}

TEST_F(AssetLoader, FailuresNameTheFileLogOnceAndLeaveTheAddressToRetry) {
    catalog.Add("missing", dir.root() / "missing.txt");
    Add("broken", "broken bytes");
    catalog.Add("blob", dir.Write("blob.bin", ""));
    auto loader = MakeLoader(1);
    struct Row {
        const char* address;
        std::string names;
    };
    // Four causes: no file on disk, a decoder that throws, an entry of another kind, and an
    // address the catalog doesn't know. The last has no file, so its error names the address.
    for (const Row& row :
         {Row{"missing", (dir.root() / "missing.txt").string()}, Row{"broken", (dir.root() / "broken.txt").string()},
          Row{"blob", (dir.root() / "blob.bin").string()},  // not a text
          Row{"nowhere", "'nowhere'"}}) {
        SCOPED_TRACE(row.address);
        for (int attempt = 0; attempt < 2; ++attempt) {
            Ticket<Text> t = loader->Load<Text>(row.address);
            UpdateUntilDone(*loader, {t});
            ASSERT_TRUE(t.failed());
            EXPECT_NE(t.error().find(row.names), std::string::npos) << t.error();
            // A failed load leaves nothing behind, so the next attempt starts afresh instead of
            // returning the old failure.
            EXPECT_EQ(loader->live(), 0u);
            loader->Release(t);  // a failed ticket holds no reference; releasing it is harmless
        }
        // Taking the errors also empties the log, so each row counts only its own. Two attempts
        // must give one message.
        const auto errors = log::TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << "logged once while it keeps failing";
        EXPECT_NE(errors[0].find(row.names), std::string::npos);
    }

    // Mended on disk: the next Load succeeds; broken again afterwards, it is reported again.
    Add("broken", "fine now");
    Ticket<Text> t = loader->LoadNow<Text>("broken");
    ASSERT_TRUE(t.loaded());
    EXPECT_EQ(t->body, "fine now");
    // Release and Update free the good copy; otherwise the next load would share it and never read
    // the broken file.
    loader->Release(t);
    loader->Update();
    Add("broken", "broken again");
    EXPECT_TRUE(loader->LoadNow<Text>("broken").failed());
    EXPECT_EQ(log::TakeErrors().size(), 1u);

    EXPECT_THROW(loader->Load<int>("broken"), UsageError) << "unregistered type";
    Ticket<Other> blob = loader->Load<Other>("blob");
    // Here the address is already loading as Other, so the mismatch throws at the call. In the
    // table above nothing held it, and the same mismatch came back as a failed ticket.
    EXPECT_THROW(loader->Load<Text>("blob"), UsageError) << "loaded as another type";
    loader->Release(blob);
}

TEST_F(AssetLoader, DoneCallbacksRunInUpdateOnceAndNotAfterTheirOwnerEnds) {
    Add("a", "apple");
    catalog.Add("gone", dir.root() / "gone.txt");
    auto loader = MakeLoader(0);  // decodes on the spot, so only Update decides when callbacks run
    Lifetime owner;
    std::vector<std::string> calls;
    Ticket<Text> a = loader->Load<Text>("a");
    a.OnDone(owner, [&](const Ticket<Text>& t) { calls.push_back("a:" + t->body); });
    Ticket<Text> gone = loader->Load<Text>("gone");
    gone.OnDone(owner,
                [&](const Ticket<Text>& t) { calls.push_back(std::string("gone:") + (t.failed() ? "failed" : "?")); });
    {
        Lifetime short_lived;
        // The owner's scope closes before the first Update, so this callback must be dropped
        // although its load succeeds.
        a.OnDone(short_lived, [&](const Ticket<Text>&) { calls.push_back("ended owner"); });
    }
    Handle stopped = a.OnDone(owner, [&](const Ticket<Text>&) { calls.push_back("disposed"); });
    // Disposing the handle cancels one callback while its owner lives on.
    stopped.Dispose();
    EXPECT_TRUE(calls.empty()) << "nothing runs before Update";
    loader->Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:apple", "gone:failed"}));
    loader->Update();
    EXPECT_EQ(calls.size(), 2u) << "each callback runs once";

    // The load is done already, yet the callback waits for Update, so a caller never has its
    // callback run inside OnDone.
    a.OnDone(owner, [&](const Ticket<Text>&) { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);
    loader->Update();
    EXPECT_EQ(calls.back(), "late") << "registered on a done load: runs at the next Update";
    loader->Release(a);
}

// Destroys a loader with one decode in progress and twenty loads waiting, then looks at the
// tickets, which outlive it.
TEST_F(AssetLoader, LoadsInFlightWhenTheLoaderGoesAwayFailWithoutCallbacksOrLeaks) {
    std::promise<void> open;
    // Set before the loader exists, so that the worker finds a valid gate when it decodes the
    // first file.
    gate = open.get_future().share();
    Add("first", "wait for the gate");
    std::vector<Ticket<Text>> tickets;
    Lifetime owner;
    int calls = 0;
    {
        auto loader = MakeLoader(1);
        tickets.push_back(loader->Load<Text>("first"));
        for (int i = 0; i < 20; ++i) {
            Add("t" + std::to_string(i), "text");
            tickets.push_back(loader->Load<Text>("t" + std::to_string(i)));
            tickets.back().OnDone(owner, [&](const Ticket<Text>&) { ++calls; });
        }
        // Without this wait the loader might be destroyed before the worker picked up the first
        // file, and the case of a decode in progress would not be tested.
        started.get_future().wait();  // the only worker is busy; the rest are queued
        // Opened before the loader is destroyed at the end of this block; a worker still held at
        // the gate could never finish.
        open.set_value();
    }
    EXPECT_EQ(calls, 0);
    // No Update ran, so even the text that was decoded never became an asset.
    EXPECT_EQ(alive, 0);
    for (const auto& t : tickets) {
        EXPECT_TRUE(t.failed());
        EXPECT_NE(t.error().find("shut down"), std::string::npos) << t.error();
    }
}

TEST_F(AssetLoader, ManyParallelLoadsEachGetTheirOwnContent) {
    constexpr int kFiles = 300;
    // Each file has its own body, so a result delivered to the wrong ticket shows up as a wrong
    // text.
    for (int i = 0; i < kFiles; ++i) Add("f" + std::to_string(i), "body " + std::to_string(i));
    auto loader = MakeLoader(4);
    std::vector<Ticket<Text>> tickets;
    // The second round asks for the same 300 addresses again: 600 tickets, but only 300 decodes.
    // Ticket i and ticket i + 300 must share one object.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kFiles; ++i) tickets.push_back(loader->Load<Text>("f" + std::to_string(i)));
    }
    UpdateUntilDone(*loader, tickets);
    EXPECT_EQ(decodes, kFiles);
    EXPECT_EQ(alive, kFiles);
    for (int i = 0; i < kFiles; ++i) {
        ASSERT_TRUE(tickets[i].loaded());
        EXPECT_EQ(tickets[i]->body, "body " + std::to_string(i));
        EXPECT_EQ(tickets[i].get(), tickets[i + kFiles].get());
    }
    // Each asset has two references, one from each round, so all 600 tickets have to be released
    // before Update frees anything.
    for (const auto& t : tickets) loader->Release(t);
    loader->Update();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(loader->live(), 0u);
}

}  // namespace
}  // namespace engine::assets
