#pragma once
// Date-times as the save keeps them: the device's local time.
#include "engine/json/date_time.h"

namespace engine {
class Runtime;
}

namespace data {

/// 0001-01-01T00:00:00: what a date-time that was never saved reads as.
engine::json::DateTime MinDate();

/// The runtime's calendar reading (never the machine clock, so that runs replay).
engine::json::DateTime Now(engine::Runtime& runtime);

}  // namespace data
