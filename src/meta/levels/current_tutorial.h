#pragma once
// Which tutorial is being played, for the screens that make room for it (a list names its first cell so
// that the tutorial's pointer finds it). The tutorials set it when one starts and clear it when it ends;
// none while no tutorial runs. One per runtime. Main thread only.
#include <optional>

#include "data/rules/items.h"
#include "engine/runtime/runtime.h"

namespace meta {

struct CurrentTutorial {
    std::optional<data::TutorialType> type;

    static CurrentTutorial& Of(engine::Runtime& runtime) { return runtime.Slot<CurrentTutorial>(); }
};

}  // namespace meta
