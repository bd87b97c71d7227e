/*
 * Joins two commands by counting the values each side has given and not yet paired. Both inner
 * subscriptions report into one shared state, which outlives the call and is shut down when the
 * outer subscription ends. A value goes out when a side gives one while the other has some
 * waiting, and completion is checked after each pairing and each side's end.
 */
#include "framework/commands/command_streams.h"

#include <array>
#include <memory>

namespace framework {

using engine::Unit;
using engine::detail::ChainPtr;

Command ZipCommands(Command first, Command second) {
    return Command(
        [first = std::move(first), second = std::move(second)](engine::Observer<Unit> down, const ChainPtr& chain) {
            struct Side {
                // At most one side has a count above zero, because a value first uses up one
                // waiting on the other side. If the first gives two values and the second then
                // gives one, the first's count goes 1, 2, 1 and one pair goes out.
                std::size_t unpaired = 0;
                bool ended = false;
            };
            struct State {
                std::array<Side, 2> sides;
                bool over = false;
                engine::Lifetime inner;  // the two inner subscriptions
            };
            auto state = std::make_shared<State>();
            // Held weakly: the chain's end callback holds the state, so a strong pointer in the
            // callbacks kept under the state would form a cycle.
            std::weak_ptr<engine::detail::Chain> outer = chain;
            chain->OnEnd([state] {
                // Set before the inner subscriptions end, since ending them runs their onEnded
                // callbacks, which must then do nothing.
                state->over = true;
                state->inner.End();
            });
            auto finishIfDone = [state, outer, done = down.completed] {
                if (state->over) return;
                for (const Side& s : state->sides)
                    if (s.ended && s.unpaired == 0) {
                        state->over = true;
                        if (auto c = outer.lock()) engine::detail::Deliver(*c, done);
                        return;
                    }
            };
            auto subscribe = [&](const Command& command, std::size_t me) {
                std::size_t other = 1 - me;
                auto onValue = [state, outer, me, other, next = down.next, finishIfDone] {
                    if (state->over) return;
                    Side& mine = state->sides[me];
                    Side& theirs = state->sides[other];
                    if (theirs.unpaired == 0) {
                        ++mine.unpaired;
                        return;
                    }
                    --theirs.unpaired;
                    // The pair goes out before the end check, so the last value precedes
                    // completion.
                    if (auto c = outer.lock()) engine::detail::Deliver(*c, [&] { next(Unit{}); });
                    finishIfDone();
                };
                auto onEnded = [state, me, finishIfDone] {
                    if (state->over) return;
                    state->sides[me].ended = true;
                    finishIfDone();
                };
                WithEnd(command, onEnded).Subscribe(state->inner, onValue);
            };
            subscribe(first, 0);
            // The first command may end while being subscribed, as CompletedCommand does; the
            // second is then never started.
            if (!state->over) subscribe(second, 1);
        });
}

Command CompletedCommand() {
    return Command([](const engine::Observer<Unit>& down, const ChainPtr&) { down.completed(); });
}

}  // namespace framework
