/*
 * Runs commands in order on numbered queues. ExecuteCommand wraps each queued command so that its
 * end calls Remove, which erases the entry and has StartHead subscribe the next one. StartHead is
 * the one place where queued commands start, so its checks for suspended, closed and already
 * started hold for every path, Resume included. Free actions skip all this and are subscribed
 * directly.
 */
#include "framework/commands/command_handler.h"

#include <algorithm>

#include "engine/runtime/runtime.h"

namespace framework {

CommandHandler::~CommandHandler() {
    // Closing the queues must come before ending the lifetime: cancelled commands call Remove, and
    // StartHead would otherwise start the waiting ones.
    for (auto& [line, q] : ActionQueueDic) q->closed = true;
    lifetime_.End();
}

CommandHandler& CommandHandler::Of(engine::Runtime& runtime) {
    return runtime.Slot<CommandHandler>();
}

const CommandHandler::CommandQueueProperty* CommandHandler::Queue(int QueueLine) const {
    auto it = ActionQueueDic.find(QueueLine);
    return it == ActionQueueDic.end() ? nullptr : it->second.get();
}

CommandHandler::CommandQueueProperty& CommandHandler::CreateQueue(int i) {
    auto& slot = ActionQueueDic[i];
    if (!slot) slot = std::make_shared<CommandQueueProperty>();
    return *slot;
}

void CommandHandler::StartHead(CommandQueueProperty& q) {
    std::lock_guard guard(q.lock);
    if (q.closed || q.suspend || q.ActionQueue.empty()) return;
    // A copy of the pointer, because a command that finishes inside Subscribe erases its own entry
    // from the queue.
    auto head = q.ActionQueue.front();
    if (head->started) return;
    // Set before subscribing, so a nested call made during the start does not start the same
    // command again.
    head->started = true;
    // Drops handles of finished commands, which keeps the list from growing with every start.
    std::erase_if(q.cd, [](const engine::Handle& h) { return !h.alive(); });
    engine::Handle h = head->command.Subscribe(
        lifetime_, [] {}, "command queue");
    q.cd.push_back(h);
}

void CommandHandler::Remove(const std::weak_ptr<CommandQueueProperty>& queue, const std::weak_ptr<Entry>& entry) {
    auto q = queue.lock();
    auto e = entry.lock();
    if (!q || !e) return;
    std::lock_guard guard(q->lock);
    auto it = std::find(q->ActionQueue.begin(), q->ActionQueue.end(), e);
    // An entry that is already gone starts nothing, so a repeated end does no harm.
    if (it == q->ActionQueue.end()) return;
    q->ActionQueue.erase(it);
    StartHead(*q);
}

void CommandHandler::ExecuteCommand(Command command, ExecuteType executeType, const std::string& CommandTitle,
                                    int QueueLine) {
    // Replacement happens when the command is handed in; commands already queued keep what they
    // were given.
    if (auto r = ReplaceCommandDic.find(CommandTitle); r != ReplaceCommandDic.end()) command = r->second;
    CommandQueueProperty& q = CreateQueue(QueueLine);
    if (executeType == ExecuteType::FreeAction) {
        command.Subscribe(
            lifetime_, [] {}, "free command");
        return;
    }
    auto entry = std::make_shared<Entry>();
    // The callback is stored inside the entry's own command, so a strong pointer to the entry
    // would form a cycle and keep it alive.
    entry->command = WithEnd(command, [this, queue = std::weak_ptr<CommandQueueProperty>(ActionQueueDic[QueueLine]),
                                       self = std::weak_ptr<Entry>(entry)] { Remove(queue, self); });
    std::lock_guard guard(q.lock);
    auto& list = q.ActionQueue;
    switch (executeType) {
        case ExecuteType::AddToQueue:
            list.push_back(entry);
            break;
        case ExecuteType::NotExecuteWhenActionExist:
            if (!list.empty()) return;
            list.push_back(entry);
            break;
        case ExecuteType::CutInQueue:
            // With A running and B waiting, cutting in X gives A, X, B. A later cut-in Y lands
            // ahead of X.
            list.insert(list.empty() ? list.end() : list.begin() + 1, entry);
            break;
        case ExecuteType::FreeAction:
            break;
    }
    // A size of one means the new entry is the head; otherwise Remove starts it when its turn
    // comes.
    if (list.size() == 1) StartHead(q);
}

int CommandHandler::ExecuteCommandInFreeQueue(Command command, ExecuteType executeType,
                                              const std::string& CommandTitle) {
    // The map is ordered by number, so the last key is the highest: with queues 0 and 4 both busy
    // the result is 5, and the gap between them is not filled.
    int line = ActionQueueDic.empty() ? 0 : ActionQueueDic.rbegin()->first + 1;
    for (const auto& [i, q] : ActionQueueDic)
        if (q->empty() && !q->suspend) {
            line = i;
            break;
        }
    ExecuteCommand(std::move(command), executeType, CommandTitle, line);
    return line;
}

void CommandHandler::AddReplacementCommand(const std::string& ID, Command command) {
    auto it = ReplaceCommandDic.find(ID);
    if (it == ReplaceCommandDic.end())
        ReplaceCommandDic.emplace(ID, std::move(command));
    else
        it->second = ZipCommands(it->second, std::move(command));
}

void CommandHandler::DropReplacementCommand(const std::string& ID, const Command&) {
    ReplaceCommandDic.erase(ID);
}

void CommandHandler::Suspend(int QueueLine) {
    CommandQueueProperty& q = CreateQueue(QueueLine);
    std::lock_guard guard(q.lock);
    if (q.suspend) return;
    // Cancelled commands remove themselves, which may start the next one: it joins a fresh list and runs on.
    auto running = std::exchange(q.cd, {});
    // Works on the detached list because a command started by a removal adds its handle to q.cd
    // during this loop.
    for (const auto& h : running) h.Dispose();
    // Set after the disposals, since StartHead refuses a suspended queue and the next command
    // could not start.
    q.suspend = true;
}

void CommandHandler::Resume(int QueueLine) {
    CommandQueueProperty& q = CreateQueue(QueueLine);
    std::lock_guard guard(q.lock);
    q.suspend = false;
    StartHead(q);
}

}  // namespace framework
