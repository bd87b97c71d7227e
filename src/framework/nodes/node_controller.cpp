/*
 * Decides whether a node is complete and runs what follows from that as one command. Init gathers
 * the checks and action streams beside the node, then lets the set-ups listen; a message they take
 * leads to CheckCompletion, which queues a sequence. The sequence runs parallel nodes and actions,
 * then child nodes, then publishes the finish message. Its lambdas hold nodes and actions through
 * Ref and test them before use, since components can go while a command waits.
 */
#include "framework/nodes/node_controller.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/entities/scene_object_entity_holder.h"
#include "framework/nodes/node_commands.h"

namespace framework {

using engine::Unit;

// ---- actions

Command NodeCompleteAction::GetActionStream() {
    engine::Ref<NodeCompleteAction> self(this);
    return Command([self](const engine::Observer<Unit>& down, const engine::detail::ChainPtr& chain) {
        NodeCompleteAction* action = self.get();
        // With the component gone there is nothing to do, but completing still lets the sequence
        // that waits for this action move on.
        if (!action) return down.completed();
        auto run = std::make_shared<engine::Lifetime>();
        chain->OnEnd([run] { run->End(); });
        std::weak_ptr<engine::detail::Chain> outer = chain;
        // The run ends with the component: bound to it, undone when the run ends first.
        engine::Handle watch =
            action->lifetime().Bind(std::make_shared<engine::OnDispose>([outer, done = down.completed] {
                if (auto c = outer.lock()) engine::detail::Deliver(*c, done);
            }));
        chain->OnEnd([watch] { watch.Dispose(); });
        if (chain->disposed()) return;
        action->runtime().routines().Start(*run, action->Acting(run, down, outer), engine::LabelOf(*action));
    });
}

engine::Routine NodeCompleteAction::Acting(std::weak_ptr<engine::Lifetime> run, engine::Observer<Unit> down,
                                           std::weak_ptr<engine::detail::Chain> outer) {
    // The flag lives on the component, so a value left by an earlier run would end this one at
    // once.
    FinishActing = false;
    co_await engine::Seconds(StartDelay);
    // Set only around OnComplete. A callback that asks ActingOwner later gets the component's
    // lifetime instead of the run's, so work must be bound inside OnComplete.
    acting_ = run;
    try {
        OnComplete();
    } catch (const std::exception& e) {
        engine::log::Error("{}: the action failed and counts as finished: {}", engine::LabelOf(*this), e.what());
        FinishActing = true;
    }
    acting_.reset();
    for (;;) {
        // Read before the value is given, so a flag set by a receiver of that value counts from
        // the next frame. If OnComplete sets it at once, one value and the completion come in the
        // same frame.
        const bool finished = FinishActing;
        auto c = outer.lock();
        if (!c) co_return;
        engine::detail::Deliver(*c, [&] { down.next(Unit{}); });
        if (finished) {
            engine::detail::Deliver(*c, down.completed);
            co_return;
        }
        // Dropped before waiting; otherwise the routine itself would keep the chain alive and the
        // lock above could not notice that it had gone.
        c.reset();
        co_await engine::NextFrame();
    }
}

engine::Lifetime& NodeCompleteAction::ActingOwner() {
    if (auto run = acting_.lock()) return *run;
    return lifetime();
}

// ---- set-ups

void EventMessageSetup::Init(NodeController& nc) {
    engine::Ref<NodeController> node(nc);
    Receive<EventMessage>()
        .Where([this](const EventMessage& m) { return Takes(m); })
        .Subscribe(*this, [this, node](const EventMessage& m) {
            // Stored before the evaluation, so checks that read lastEvent see the message that
            // triggered them.
            lastEvent_ = m;
            NodeController* n = node.get();
            if (!n) return;
            // One failed evaluation must not stop the listening.
            try {
                n->CheckCompletion();
            } catch (const std::exception& e) {
                engine::log::Error("{}: evaluating the node failed: {}", engine::LabelOf(*this), e.what());
            }
        });
}

// ---- the node

namespace {

// Keeps the order of first appearance, which is the order in which children start: A, empty, B, A
// becomes A, B.
template <class T>
void DropEmptyAndRepeats(std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<T>> kept;
    for (const auto& r : list)
        if (r && std::find(kept.begin(), kept.end(), r) == kept.end()) kept.push_back(r);
    list = std::move(kept);
}

}  // namespace

void NodeController::Init() {
    // Only empty entries go here; a parallel node listed twice stays listed twice and contributes
    // a sequence for each entry that acts.
    std::erase_if(ParallelActingNodes, [](const ParallelNode& p) { return !p.Controller; });
    DropEmptyAndRepeats(CompleteChildNodes);
    DropEmptyAndRepeats(IncompleteChildNodes);

    // Cleared so that another Init does not list the same parts twice. Both lists are filled
    // before any set-up runs, because a set-up may evaluate the node from its Init, and a node
    // without checks counts as complete.
    NodeCompletionChecks.clear();
    CompleteActions.clear();
    for (const auto& c : object().components()) {
        if (auto* check = dynamic_cast<INodeCompletionCheck*>(c.get())) {
            // The check is a raw pointer into the component, so this reference is tested before
            // each call. The failed check is still subject to Invert: if it is the only one, an
            // inverted node reads as complete.
            engine::Ref<engine::Component> alive(c.get());
            // A check whose component has gone cannot pass.
            NodeCompletionChecks.push_back([alive, check] { return alive && check->Check(); });
        }
    }
    for (const auto& c : object().components())
        if (auto* action = dynamic_cast<NodeCompleteAction*>(c.get()))
            CompleteActions.push_back(action->GetActionStream());
    for (const auto& c : object().components()) {
        if (auto* setup = dynamic_cast<NodeSetup*>(c.get())) {
            try {
                setup->Init(*this);
            } catch (const std::exception& e) {
                engine::log::Error("{}: the set-up failed and is skipped: {}", engine::LabelOf(*setup), e.what());
            }
        }
    }
    if (FireOnStart) CheckCompletion();
}

bool NodeController::IsComplete() const {
    // Handled apart because all_of over an empty list is true and any_of is false; without this
    // line the answer would depend on NeedAllComplete.
    if (NodeCompletionChecks.empty()) return !Invert;
    bool result;
    if (NeedAllComplete) {
        result =
            std::all_of(NodeCompletionChecks.begin(), NodeCompletionChecks.end(), [](const auto& c) { return c(); });
    } else {
        // Checks after the first pass are not called. With results false, true, true the third
        // never runs, and Invert turns the outcome into false.
        result =
            std::any_of(NodeCompletionChecks.begin(), NodeCompletionChecks.end(), [](const auto& c) { return c(); });
    }
    return Invert ? !result : result;
}

Command NodeController::GetSequence() const {
    return Sequence(IsComplete());
}

void NodeController::CheckCompletion() {
    CommandHandler::Of(runtime()).ExecuteCommand(GetSequence(), ExecuteType, "NA-" + object().name(),
                                                 ExecuteQueueIndex);
}

std::vector<Command> NodeController::FirstPart(bool complete) const {
    std::vector<Command> out;
    for (const ParallelNode& p : ParallelActingNodes) {
        NodeController* node = p.Controller.get();
        // GetSequence asks the other node's checks now, but that node's own lists are read only
        // when its sequence starts.
        if (node && (complete ? p.ActingOnComplete : p.ActingOnIncomplete)) out.push_back(node->GetSequence());
    }
    if (complete) out.insert(out.end(), CompleteActions.begin(), CompleteActions.end());
    return out;
}

std::vector<Command> NodeController::SecondPart(bool complete) const {
    std::vector<Command> out;
    for (const auto& child : complete ? CompleteChildNodes : IncompleteChildNodes)
        if (NodeController* node = child.get()) out.push_back(node->GetSequence());
    return out;
}

void NodeController::PublishFinish(bool complete) const {
    EventMessage m;
    m.type = EventType::NodeControllerFinish;
    m.senderName = object().name();
    // Without a holder the entity keeps its default value, so receivers must then go by name or
    // sender.
    if (auto* holder = object().Get<SceneObjectEntityHolder>()) m.senderEntity = holder->entity();
    m.sender = AnyObject(object());
    m.passingBool = complete;
    runtime().broker().Publish(m);
}

Command NodeController::Sequence(bool complete) const {
    // The node may be destroyed while its sequence waits in the queue: then there is nothing left to run
    // or to report.
    engine::Ref<NodeController> self(const_cast<NodeController*>(this));
    // The outcome is captured by value: a node queued as complete runs the complete sequence even
    // if its checks would fail by the time the queue reaches it.
    auto firstPart =
        Deferred([self, complete] { return self ? AllTogether(self->FirstPart(complete)) : CompletedCommand(); });
    auto secondPart = [self, complete] { return self ? AllTogether(self->SecondPart(complete)) : CompletedCommand(); };
    return Then(Then(firstPart, secondPart), [self, complete] {
        return Command([self, complete](const engine::Observer<Unit>& down, const engine::detail::ChainPtr&) {
            // A destroyed node publishes nothing, yet the command still gives its value and
            // completes, so whatever waits for it can continue.
            if (self) self->PublishFinish(complete);
            down.next(Unit{});
            down.completed();
        });
    });
}

}  // namespace framework
