/*
 * Builds the save's date-times: the first day of year 1 at offset zero, and the runtime's reading
 * cut to tick precision with its offset in whole minutes.
 */
#include "data/save/save_time.h"

#include "engine/runtime/runtime.h"

namespace data {

using namespace std::chrono;

engine::json::DateTime MinDate() {
    return engine::json::DateTime{time_point_cast<engine::json::Ticks>(sys_days{year{1} / January / 1}), minutes{0}};
}

engine::json::DateTime Now(engine::Runtime& runtime) {
    const engine::LocalTime t = runtime.now();
    return engine::json::DateTime{time_point_cast<engine::json::Ticks>(t.utc), duration_cast<minutes>(t.offset)};
}

}  // namespace data
