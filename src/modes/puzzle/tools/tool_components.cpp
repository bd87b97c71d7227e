/*
 * Registers the puzzle tool classes with the engine's type registry, so that content can create
 * them by name.
 */
#include "modes/puzzle/tools/tool_components.h"

#include "engine/scene/schema.h"
#include "modes/puzzle/tools/cut_item.h"
#include "modes/puzzle/tools/distance_check.h"
#include "modes/puzzle/tools/drag_in_way.h"
#include "modes/puzzle/tools/drag_limited.h"
#include "modes/puzzle/tools/drag_rub.h"
#include "modes/puzzle/tools/drag_to_rotate.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/gravity_induction.h"
#include "modes/puzzle/tools/handled_time_check.h"
#include "modes/puzzle/tools/hold_check.h"
#include "modes/puzzle/tools/item_drag_and_auto_back.h"
#include "modes/puzzle/tools/move_follow_way.h"
#include "modes/puzzle/tools/random_move.h"
#include "modes/puzzle/tools/single_drag_and_auto_back.h"
#include "modes/puzzle/tools/time_counter.h"

namespace modes {

// A tool without an entry here cannot be named in content, even if its class is built in. Each
// class also needs its header included above, because its full definition must be known here.
void RegisterPuzzleToolComponents(engine::TypeRegistry& types) {
    using namespace TovikToolScripts;
    // The strings are the names content files use and are separate from the C++ names: renaming a
    // class leaves content working as long as its string stays the same, while changing a string
    // breaks the content that uses it.
    types.Register<EventTriggerListener>("EventTriggerListener")
        .Register<CutItem>("CutItem")
        .Register<DragInWay>("DragInWay")
        .Register<DragLimited>("DragLimited")
        .Register<DragRub>("DragRub")
        .Register<DragToRotate>("DragToRotate")
        .Register<ItemDragAndAutoBack>("ItemDragAndAutoBack")
        .Register<SingleDragAndAutoBack>("SingleDragAndAutoBack")
        .Register<DistanceCheck>("DistanceCheck")
        .Register<HoldAction>("HoldAction")
        .Register<HoldCheck>("HoldCheck")
        .Register<GravityInduction>("GravityInduction")
        .Register<HandledTimeCheck>("HandledTimeCheck")
        .Register<TimeCounter>("TimeCounter")
        .Register<RandomMove>("RandomMove")
        .Register<MoveFollowWay>("MoveFollowWay");
}

}  // namespace modes
