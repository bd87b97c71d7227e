#pragma once
// Numbered queues that run commands one after another. A command (see command_streams.h) starts when it
// is subscribed; the next one in its queue starts when the previous one ends (completes, fails or is
// cancelled) and removes itself. Scripted nodes queue their sequences here, and panels queue hides that
// must wait for (or be dropped behind) whatever their queue is running.
//
// One handler per runtime: `CommandHandler::Of(runtime)`. Queues and replacements live for the run;
// nothing removes a queue. Main thread only. Commands that finish synchronously inside their own start
// remove themselves and start the next one within the same call (each queue's lock is re-entrant).
//
// Differences from a naive queue worth knowing:
//   - Suspend cancels what the queue is running; the cancelled command's removal still starts the next
//     waiting one, which keeps running; later ones wait for Resume.
//   - Resume never starts a command a second time: a head that is already running is left alone.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "framework/commands/command_streams.h"

namespace engine {
class Runtime;
}

namespace framework {

class CommandHandler {
public:
    enum class ExecuteType {
        /// Wait behind everything in the queue.
        AddToQueue = 0,
        /// Run only when the queue is empty; otherwise dropped without running.
        NotExecuteWhenActionExist = 1,
        /// Run right after the running command, ahead of the waiting ones.
        CutInQueue = 2,
        /// Run at once, beside the queue: not tracked, not cancelled by Suspend.
        FreeAction = 3,
    };

    /// One numbered queue. Item 0 of the list is the running command (or the next to run while suspended).
    class CommandQueueProperty {
    public:
        std::size_t size() const { return ActionQueue.size(); }
        bool empty() const { return ActionQueue.empty(); }
        bool suspended() const { return suspend; }

    private:
        friend class CommandHandler;
        struct Entry {
            Command command;
            bool started = false;
        };
        std::vector<std::shared_ptr<Entry>> ActionQueue;
        bool suspend = false;
        /// Subscriptions of the commands this queue started (disposed by Suspend).
        std::vector<engine::Handle> cd;
        std::recursive_mutex lock;
        bool closed = false;  // the handler is ending: nothing starts any more
    };

    CommandHandler() = default;
    CommandHandler(const CommandHandler&) = delete;
    CommandHandler& operator=(const CommandHandler&) = delete;
    /// Cancels every running command without starting the waiting ones.
    ~CommandHandler();

    /// The runtime's handler (made on first use).
    static CommandHandler& Of(engine::Runtime& runtime);

    /// Runs `command` on queue `QueueLine` as `executeType` says. A replacement stored under a non-empty
    /// `CommandTitle` runs instead of the given command.
    void ExecuteCommand(Command command, ExecuteType executeType, const std::string& CommandTitle, int QueueLine);
    /// Runs it on the first queue (lowest number) that is empty and not suspended; when there is none, on
    /// the highest queue number plus one; with no queue at all, on queue 0. Returns the queue used.
    int ExecuteCommandInFreeQueue(Command command, ExecuteType executeType, const std::string& CommandTitle);

    /// Stores a command that runs in place of commands given with this title. When one is stored already,
    /// the stored one becomes both together (ZipCommands).
    void AddReplacementCommand(const std::string& ID, Command command);
    /// Forgets the replacement stored under ID, whatever it is (the command is not compared).
    void DropReplacementCommand(const std::string& ID, const Command& command);
    bool HasReplacement(const std::string& ID) const { return ReplaceCommandDic.count(ID) > 0; }

    /// Cancels what the queue is running and then holds back further starts. Nothing when suspended.
    void Suspend(int QueueLine);
    /// Lets the queue start again: a waiting head starts now; a running one goes on untouched.
    void Resume(int QueueLine);

    /// The queue, or null when it was never named.
    const CommandQueueProperty* Queue(int QueueLine) const;

private:
    using Entry = CommandQueueProperty::Entry;
    using QueuePtr = std::shared_ptr<CommandQueueProperty>;

    CommandQueueProperty& CreateQueue(int i);
    /// Starts item 0 unless the queue is suspended, closed, empty, or already running it.
    void StartHead(CommandQueueProperty& q);
    void Remove(const std::weak_ptr<CommandQueueProperty>& queue, const std::weak_ptr<Entry>& entry);

    std::map<int, QueuePtr> ActionQueueDic;
    std::map<std::string, Command> ReplaceCommandDic;
    /// Owns every subscription this handler makes; ends with it.
    engine::Lifetime lifetime_;
};

}  // namespace framework

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<framework::CommandHandler::ExecuteType> {
    using T = framework::CommandHandler::ExecuteType;
    static constexpr std::pair<T, const char*> values[] = {{T::AddToQueue, "AddToQueue"},
                                                           {T::NotExecuteWhenActionExist, "NotExecuteWhenActionExist"},
                                                           {T::CutInQueue, "CutInQueue"},
                                                           {T::FreeAction, "FreeAction"}};
};
}  // namespace engine
