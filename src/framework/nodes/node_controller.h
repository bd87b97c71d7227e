#pragma once
// Scripted nodes: puzzle scenes are wired in content from small components, with no level code.
//
// An object with a NodeController is a node. The components beside it are its parts:
//   - set-ups (NodeSetup) listen for messages and ask the node to check its completion;
//   - checks (INodeCompletionCheck) say whether the node counts as complete;
//   - actions (NodeCompleteAction) are what the node does when it is complete.
// A node also names parallel nodes, whose sequences run beside its own actions, and child nodes, which run
// after them (one list for the complete case, one for the incomplete case).
//
// CheckCompletion decides complete or incomplete at once and queues the matching sequence as one command on
// the numbered queue the node names (see commands/command_handler.h). A sequence, when its queue starts it:
//   1. starts together the sequences of the parallel nodes that act in this case (each decided by that
//      node's IsComplete at this moment) and, when complete, this node's own action streams;
//   2. once all of those have ended, starts together the sequences of the child nodes of this case (each
//      decided at that moment);
//   3. once all of those have ended, publishes NodeControllerFinish (passingBool: complete) and completes.
// Parallel and child sequences run inside the command of the node that started them; they are not queued.
// A node keeps no state between evaluations: every CheckCompletion builds a new sequence. A sequence whose
// node is destroyed before it runs, or while it runs, starts no further part and reports nothing.
//
// In content (the parts are in node_parts.h; a check read at start-up goes before the NodeController):
//   - name: OpenDoor
//     EventMessageSetupByName: {targetType: PointerClick, targetName: key}
//     LastEventBoolCheck: {}
//     NodeController: {ExecuteQueueIndex: 1, CompleteChildNodes: [../Leave]}
//     ActivationAction: {StartDelay: 1, ActivateGos: [../door]}
//
// Everything here runs on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/commands/command_handler.h"
#include "framework/init/init_dispatcher.h"
#include "framework/messages/event_message.h"

namespace engine {
class Routine;
}

namespace framework {

class NodeController;

/// What kind of part a node class is, for tools that list them (nothing reads it at run time).
enum class NodeType { Setup = 0, Check = 1, Action = 2 };
struct NodeAttribute {
    NodeType nodeType;
    const char* NodeName;
};

/// A part of a node that says whether the node is complete. Implemented by components on the node's object.
class INodeCompletionCheck {
public:
    virtual ~INodeCompletionCheck() = default;
    /// Called on the main thread whenever the node decides; may throw (logged by whoever decides).
    virtual bool Check() = 0;
};

/// Something a node does when it completes. Subclasses do their work in OnComplete and set FinishActing
/// when it is done (at once, or later from a callback).
class NodeCompleteAction : public engine::Component {
public:
    /// Set in content: seconds of game time between the start of the action and OnComplete.
    float StartDelay = 0;

    /// The action as a cold command: each subscription runs it again, as a routine on the frame loop (it runs
    /// whether or not the object is active):
    ///   clear FinishActing; wait StartDelay (none when 0); OnComplete(); then each frame from that same one,
    ///   read FinishActing, give one value, and complete once it was set.
    /// It also completes when this component is destroyed. An OnComplete that throws is logged as an error
    /// and counts as finished, so that a faulty action never holds up its node's queue.
    Command GetActionStream();

    static void Describe(auto& s) { s.Field("StartDelay", &NodeCompleteAction::StartDelay); }

protected:
    /// Starts the work. Main thread.
    virtual void OnComplete() = 0;
    /// What the work's own subscriptions should be bound to: the run that called OnComplete (valid inside it),
    /// which ends when that run ends (completed, cancelled, or the component destroyed).
    engine::Lifetime& ActingOwner();

    bool wantsUpdate() const override { return false; }

    bool FinishActing = false;

private:
    engine::Routine Acting(std::weak_ptr<engine::Lifetime> run, engine::Observer<engine::Unit> down,
                           std::weak_ptr<engine::detail::Chain> outer);

    std::weak_ptr<engine::Lifetime> acting_;
};

/// Decides when a node is evaluated. Init is called once, by the node's initialisation.
class NodeSetup : public engine::Component {
public:
    virtual void Init(NodeController& nc) = 0;

protected:
    bool wantsUpdate() const override { return false; }
};

/// A set-up that evaluates its node on messages it takes: from Init on, each EventMessage that passes Takes
/// (on the main thread; the broker brings worker publishes there) becomes lastEvent, then the node checks
/// its completion. It listens as long as this component lives.
class EventMessageSetup : public NodeSetup {
public:
    /// The last message taken; all zero before the first.
    const EventMessage& lastEvent() const { return lastEvent_; }

    void Init(NodeController& nc) override;

protected:
    virtual bool Takes(const EventMessage& message) = 0;

private:
    EventMessage lastEvent_;
};

class NodeController : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    /// A node run beside this one's actions, in the complete case, the incomplete case, or both.
    struct ParallelNode {
        engine::Ref<NodeController> Controller;
        bool ActingOnComplete = true;
        bool ActingOnIncomplete = true;

        static void Describe(auto& s) {
            s.Field("Controller", &ParallelNode::Controller)
                .Field("ActingOnComplete", &ParallelNode::ActingOnComplete)
                .Field("ActingOnIncomplete", &ParallelNode::ActingOnIncomplete);
        }
    };

    /// Set in content.
    int ExecuteQueueIndex = 0;
    CommandHandler::ExecuteType ExecuteType = CommandHandler::ExecuteType::AddToQueue;
    /// Evaluate once at the end of initialisation.
    bool FireOnStart = false;
    std::vector<ParallelNode> ParallelActingNodes;
    std::vector<engine::Ref<NodeController>> CompleteChildNodes;
    std::vector<engine::Ref<NodeController>> IncompleteChildNodes;
    /// Every check must pass (else one suffices).
    bool NeedAllComplete = false;
    /// Negates the outcome.
    bool Invert = false;

    /// Built by Init, in component order.
    std::vector<std::function<bool()>> NodeCompletionChecks;
    std::vector<Command> CompleteActions;

    /// Tidies the node lists (drops empty entries, and repeats of a child node, keeping the first), gathers
    /// the checks and actions of this object in component order, calls Init of each set-up here (one that
    /// throws is logged and the next still runs), then evaluates once when FireOnStart is set.
    void Init() override;

    /// Decides now and queues the matching sequence: ExecuteCommand(sequence, ExecuteType, "NA-" + object
    /// name, ExecuteQueueIndex). A check that throws makes this throw, and nothing is queued.
    void CheckCompletion();

    /// No checks: true (false when Invert). Otherwise the checks in order until the outcome is known (the
    /// first failure with NeedAllComplete, else the first pass), negated by Invert.
    bool IsComplete() const;
    /// The sequence that IsComplete picks now, without queuing it. A cold command (see the top).
    Command GetSequence() const;
    /// The sequences themselves.
    Command OnComplete() const { return Sequence(true); }
    Command OnIncomplete() const { return Sequence(false); }

    static void Describe(auto& s) {
        s.Field("ExecuteQueueIndex", &NodeController::ExecuteQueueIndex)
            .Field("ExecuteType", &NodeController::ExecuteType)
            .Field("FireOnStart", &NodeController::FireOnStart)
            .Field("ParallelActingNodes", &NodeController::ParallelActingNodes)
            .Field("CompleteChildNodes", &NodeController::CompleteChildNodes)
            .Field("IncompleteChildNodes", &NodeController::IncompleteChildNodes)
            .Field("NeedAllComplete", &NodeController::NeedAllComplete)
            .Field("Invert", &NodeController::Invert)
            .Action("CheckCompletion", &NodeController::CheckCompletion);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    Command Sequence(bool complete) const;
    /// The commands of a sequence's first part, decided now.
    std::vector<Command> FirstPart(bool complete) const;
    /// The commands of its second part, decided now.
    std::vector<Command> SecondPart(bool complete) const;
    void PublishFinish(bool complete) const;
};

}  // namespace framework
