/*
 * Builds commands out of other commands by subscribing to the parts inside the subscription of the
 * whole. Each subscription gets its own inner lifetime that ends with the outer chain, which is
 * how disposal reaches the running parts. Ends of parts are passed on through a weakly held chain,
 * so a late one finds nothing to report to.
 */
#include "framework/nodes/node_commands.h"

#include <memory>

namespace framework {

using engine::Unit;
using engine::detail::ChainPtr;

namespace {

/// A lifetime for the inner subscriptions of one outer subscription, ended with it.
std::shared_ptr<engine::Lifetime> InnerOf(const ChainPtr& chain) {
    auto inner = std::make_shared<engine::Lifetime>();
    chain->OnEnd([inner] { inner->End(); });
    return inner;
}

}  // namespace

Command AllTogether(std::vector<Command> commands) {
    return Command([commands = std::move(commands)](const engine::Observer<Unit>& down, const ChainPtr& chain) {
        if (commands.empty()) return down.completed();
        struct State {
            std::size_t running = 0;
            bool over = false;
        };
        auto state = std::make_shared<State>();
        // Set to the full count before any part starts, so a part that ends while being subscribed
        // cannot complete the whole early: with three parts, the first ending at once leaves 2.
        state->running = commands.size();
        auto inner = InnerOf(chain);
        chain->OnEnd([state] { state->over = true; });
        // Weak because the chain already holds inner through its end callback, and the callbacks
        // subscribed on inner carry this pointer.
        std::weak_ptr<engine::detail::Chain> outer = chain;
        auto ended = [state, outer, done = down.completed] {
            if (state->over || --state->running > 0) return;
            state->over = true;
            if (auto c = outer.lock()) engine::detail::Deliver(*c, done);
        };
        for (const Command& command : commands) {
            // A part may end the whole while it is being started; the rest are then not started.
            if (state->over) break;
            WithEnd(command, ended).Subscribe(*inner, [] {});
        }
    });
}

Command Then(Command first, std::function<Command()> next) {
    return Command(
        [first = std::move(first), next = std::move(next)](engine::Observer<Unit> down, const ChainPtr& chain) {
            auto inner = InnerOf(chain);
            std::weak_ptr<engine::detail::Chain> outer = chain;
            std::weak_ptr<engine::Lifetime> weakInner = inner;
            auto second = [outer, weakInner, next, down] {
                auto c = outer.lock();
                auto in = weakInner.lock();
                // When the whole was cancelled, the end of first must not start the second
                // command, so next is not called.
                if (!c || !in || c->disposed()) return;
                engine::detail::Deliver(*c, [&] {
                    next().Subscribe(
                        *in,
                        [outer, n = down.next] {
                            if (auto c2 = outer.lock()) engine::detail::Deliver(*c2, [&] { n(Unit{}); });
                        },
                        [outer, d = down.completed] {
                            if (auto c2 = outer.lock()) engine::detail::Deliver(*c2, d);
                        });
                });
            };
            WithEnd(first, second).Subscribe(*inner, [] {});
        });
}

Command Deferred(std::function<Command()> make) {
    // The completed command ends on subscription, which is the moment Then calls make.
    return Then(CompletedCommand(), std::move(make));
}

}  // namespace framework
