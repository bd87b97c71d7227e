#pragma once
// The two ways a node puts commands together: several at once, and one after another where the second is
// chosen only when the first has ended. Both are cold: each subscription starts its parts afresh, and
// disposing it cancels whatever part is still running.
#include <functional>
#include <vector>

#include "framework/commands/command_streams.h"

namespace framework {

/// Starts every command at once, in list order; completes when each has ended (completed, failed or been
/// cancelled from elsewhere). With none it completes as soon as it is subscribed. Gives no values.
Command AllTogether(std::vector<Command> commands);

/// Runs `first`; when it has ended, calls `next()` and runs the command it returns, whose values and
/// completion are the result's. `next` runs on the main thread at that moment, not when this is built.
Command Then(Command first, std::function<Command()> next);

/// The command `make()` returns, made when this is subscribed.
Command Deferred(std::function<Command()> make);

}  // namespace framework
