#pragma once
// The common base of every interactive thing in a puzzle level, and the contract by which an item turns
// its state into one saved record and back.
//
// Lifetime: an item lives with its level template. The level root (puzzle_game_root_script.h) calls
// InitItem on every item once the template is placed (after the items' OnCreate), then RestoreStatus with
// the records saved when the level was last left. StoreStatus is called when the level ends, when a target
// is found, and when the game closes or goes to the background.
//
// Main thread only.
#include <string>

#include "data/rules/saved_records.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace modes {

/// Turns an item's state into one saved record and back.
class IPuzzleStatus {
public:
    virtual ~IPuzzleStatus() = default;
    virtual data::PGStatus StoreStatus() = 0;
    /// Applies a record whose itemName and type match this item.
    virtual void RestoreStatus(const data::PGStatus& status) = 0;
};

class PuzzleGameItemScript : public engine::Component, public IPuzzleStatus {
public:
    /// The kind's number is what the saved record's `type` holds.
    enum class PuzzleItemType : int {
        Null = 0,
        Normal = 1,
        TargetItem = 2,
        Pop = 3,
        Drag = 4,
        Base = 5,
        Click = 6,
        Shake = 7,
        Toggle = 8,
        HoldTouch = 9,
    };

    /// The key item: the only sender whose Unlock call unlocks this item. Empty: the item has no key.
    engine::Ref<PuzzleGameItemScript> unlockItem;
    /// Runs once, when Unlock unlocks the item.
    engine::CallbackList<> unlockAction;
    /// Whether the item takes the player's actions (what that means depends on the kind).
    bool unlocked = false;

    virtual PuzzleItemType PuzzleType() const = 0;
    /// Unlocks the item when it is still locked and `sender` is its key item (an empty sender matches an
    /// empty key); anything else does nothing.
    void Unlock(PuzzleGameItemScript* sender);
    /// Back to the start state of a level visit.
    virtual void InitItem() = 0;
    /// Whether the item can still act.
    virtual bool CanActionable() const = 0;

    static void Describe(auto& s) {
        s.Field("unlockItem", &PuzzleGameItemScript::unlockItem)
            .Field("unlockAction", &PuzzleGameItemScript::unlockAction);
    }

protected:
    /// The record's common part: the object's name, `unlocked` and the kind.
    data::PGStatus BaseStatus(bool actionStatus = false, int status = 0) const;
    /// Shows or hides the item's own object.
    void ShowSelf(bool shown);
    /// No key means unlocked from the start.
    void UnlockedUnlessKeyed() { unlocked = !unlockItem; }

    bool wantsUpdate() const override { return false; }
};

using PuzzleItemType = PuzzleGameItemScript::PuzzleItemType;

}  // namespace modes
