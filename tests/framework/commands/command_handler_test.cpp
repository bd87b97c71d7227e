#include "framework/commands/command_handler.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace framework {
namespace {

using engine::Observer;
using engine::Unit;
using engine::detail::ChainPtr;
using Type = CommandHandler::ExecuteType;

/// Commands that write what happens to them into one line ("+a" started, "-a" ended, "a!" gave a value),
/// and that finish when the test says so.
struct Script {
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> finish, emit;

    std::string Take() {
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        log.clear();
        return out;
    }

    /// sync: completes inside its own start. throws: fails inside its own start.
    Command Make(const std::string& name, bool sync = false, bool throws = false) {
        return Command([this, name, sync, throws](Observer<Unit> down, const ChainPtr& chain) {
            log.push_back("+" + name);
            chain->OnEnd([this, name] { log.push_back("-" + name); });
            if (throws) throw std::runtime_error("broken " + name);
            if (sync) return down.completed();
            std::weak_ptr<engine::detail::Chain> weak = chain;
            finish[name] = [weak, down] {
                if (auto c = weak.lock()) engine::detail::Deliver(*c, down.completed);
            };
            emit[name] = [weak, down] {
                if (auto c = weak.lock()) engine::detail::Deliver(*c, [&] { down.next(Unit{}); });
            };
        });
    }
};

// A tiny script per case: "add a", "cut a", "only a" (NotExecuteWhenActionExist), "free a", "sync a"
// (AddToQueue, completes during its own start), "fail a" (AddToQueue, throws during its own start),
// "done a" (a completes), "suspend", "resume". Everything runs on queue 0; the log after each step is
// collected and joined with " | ".
std::string RunScript(const std::string& steps) {
    Script s;  // outlives the handler, whose end cancels what runs
    CommandHandler handler;
    std::istringstream in(steps);
    std::string op, name, out;
    while (in >> op) {
        if (op != "suspend" && op != "resume") in >> name;
        if (op == "add") handler.ExecuteCommand(s.Make(name), Type::AddToQueue, "", 0);
        if (op == "cut") handler.ExecuteCommand(s.Make(name), Type::CutInQueue, "", 0);
        if (op == "only") handler.ExecuteCommand(s.Make(name), Type::NotExecuteWhenActionExist, "", 0);
        if (op == "free") handler.ExecuteCommand(s.Make(name), Type::FreeAction, "", 0);
        if (op == "sync") handler.ExecuteCommand(s.Make(name, true), Type::AddToQueue, "", 0);
        if (op == "fail") handler.ExecuteCommand(s.Make(name, false, true), Type::AddToQueue, "", 0);
        if (op == "done") s.finish.at(name)();
        if (op == "suspend") handler.Suspend(0);
        if (op == "resume") handler.Resume(0);
        std::string step = s.Take();
        out += (out.empty() ? "" : " | ") + (step.empty() ? "." : step);
    }
    engine::log::TakeErrors();
    return out;
}

struct ScriptCase {
    const char* what;
    const char* steps;
    const char* log;
};

TEST(CommandHandler, QueuesRunCommandsOneAfterAnother) {
    const ScriptCase cases[] = {
        {"the second waits for the first", "add a add b done a done b", "+a | . | -a +b | -b"},
        {"a cut-in runs right after the running one", "add a add b add c add d cut x done a done x",
         "+a | . | . | . | . | -a +x | -x +b"},
        {"a cut-in into an empty queue just runs", "cut x", "+x"},
        {"only-when-idle is dropped on a busy queue", "add a only n done a", "+a | . | -a"},
        {"only-when-idle runs on an empty queue", "only n done n add b", "+n | -n | +b"},
        {"a free action runs beside the running one", "add a free f add b done a", "+a | +f | . | -a +b"},
        {"one that ends during its own start lets the next start in the same call", "add a sync s add b done a",
         "+a | . | . | -a +s -s +b"},
        {"a sync command on an empty queue leaves it empty", "sync s add b", "+s -s | +b"},
        {"a failing command is removed and the next one starts", "add a fail f add b done a",
         "+a | . | . | -a +f -f +b"},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(RunScript(c.steps), c.log) << c.what;
}

TEST(CommandHandler, SuspendCancelsTheRunningOneAndResumeNeverRestartsIt) {
    const ScriptCase cases[] = {
        // The cancelled head's removal starts the next waiting one, which runs on while suspended.
        {"suspend hands over to the next; resume leaves it running", "add a add b add c suspend resume done b done c",
         "+a | . | . | -a +b | . | -b +c | -c"},
        {"while suspended nothing new starts", "add a add b add c suspend done b add d resume",
         "+a | . | . | -a +b | -b | . | +c"},
        {"commands added to a suspended idle queue wait for resume", "suspend add a add b resume done a",
         ". | . | . | +a | -a +b"},
        {"suspending twice cancels once", "add a add b suspend suspend done b", "+a | . | -a +b | . | -b"},
        {"resume on a queue that was never suspended starts nothing twice", "add a resume resume done a",
         "+a | . | . | -a"},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(RunScript(c.steps), c.log) << c.what;
}

TEST(CommandHandler, FailuresAreLogged) {
    engine::log::TakeErrors();
    EXPECT_EQ(RunScript("fail f add b"), "+f -f | +b");
    Script s;  // outlives the handler, whose end cancels what runs
    CommandHandler handler;
    handler.ExecuteCommand(s.Make("f", false, true), Type::AddToQueue, "", 3);
    auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken f"), std::string::npos);
    EXPECT_TRUE(handler.Queue(3)->empty());
}

TEST(CommandHandler, ReplacementsRunInsteadOfTheGivenCommandAndPairUp) {
    Script s;  // outlives the handler, whose end cancels what runs
    CommandHandler handler;
    handler.AddReplacementCommand("NA-door", s.Make("r1"));
    handler.ExecuteCommand(s.Make("own"), Type::AddToQueue, "NA-door", 2);
    EXPECT_EQ(s.Take(), "+r1");
    s.finish.at("r1")();
    EXPECT_EQ(s.Take(), "-r1");

    // A second replacement under the same title runs beside the first, paired one to one: the pair ends
    // once a side has ended with none of its values left unpaired.
    handler.AddReplacementCommand("NA-door", s.Make("r2"));
    handler.ExecuteCommand(s.Make("own"), Type::AddToQueue, "NA-door", 2);
    handler.ExecuteCommand(s.Make("next"), Type::AddToQueue, "", 2);
    EXPECT_EQ(s.Take(), "+r1 +r2");
    s.emit.at("r1")();
    s.emit.at("r1")();
    s.emit.at("r2")();
    s.finish.at("r1")();  // one r1 value still waits for a partner, so the pair goes on
    EXPECT_EQ(s.Take(), "-r1");
    s.emit.at("r2")();  // paired: nothing of r1 is left to pair
    EXPECT_EQ(s.Take(), "-r2 +next");

    handler.DropReplacementCommand("NA-door", Command());
    EXPECT_FALSE(handler.HasReplacement("NA-door"));
    handler.ExecuteCommand(s.Make("own"), Type::FreeAction, "NA-door", 2);
    EXPECT_EQ(s.Take(), "+own");
}

TEST(CommandHandler, ZipPassesPairsAndCancelsTheOtherSide) {
    Script s;  // outlives the handler, whose end cancels what runs
    CommandHandler handler;
    int pairs = 0;
    engine::Lifetime owner;
    ZipCommands(s.Make("a"), s.Make("b"))
        .Subscribe(
            owner, [&] { ++pairs; }, [&] { s.log.push_back("zip done"); });
    s.emit.at("a")();
    s.emit.at("b")();
    s.emit.at("b")();
    EXPECT_EQ(pairs, 1);
    s.emit.at("a")();
    EXPECT_EQ(pairs, 2);
    s.finish.at("a")();  // nothing unpaired on a's side: the pair is over and b is cancelled
    EXPECT_EQ(s.Take(), "+a +b -a -b zip done");
}

TEST(CommandHandler, FreeQueueIsTheFirstIdleOneOrOnePastTheLast) {
    Script s;  // outlives the handler, whose end cancels what runs
    CommandHandler handler;
    EXPECT_EQ(handler.ExecuteCommandInFreeQueue(s.Make("a"), Type::AddToQueue, ""), 0);  // no queue yet
    EXPECT_EQ(handler.ExecuteCommandInFreeQueue(s.Make("b"), Type::AddToQueue, ""), 1);  // 0 is busy
    handler.Suspend(5);
    EXPECT_EQ(handler.ExecuteCommandInFreeQueue(s.Make("c"), Type::AddToQueue, ""), 6);  // 5 is suspended
    s.finish.at("b")();
    EXPECT_EQ(handler.ExecuteCommandInFreeQueue(s.Make("d"), Type::AddToQueue, ""), 1);
    EXPECT_EQ(s.Take(), "+a +b +c -b +d");
}

TEST(CommandHandler, EndingTheRuntimeCancelsRunningCommandsAndStartsNoMore) {
    Script s;
    {
        engine::Runtime runtime(engine::Runtime::Options{});
        auto& handler = CommandHandler::Of(runtime);
        EXPECT_EQ(&handler, &CommandHandler::Of(runtime));
        handler.ExecuteCommand(s.Make("a"), Type::AddToQueue, "", 0);
        handler.ExecuteCommand(s.Make("b"), Type::AddToQueue, "", 0);
    }
    EXPECT_EQ(s.Take(), "+a -a");
}

}  // namespace
}  // namespace framework
