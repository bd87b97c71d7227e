#include "engine/render/draw_pass.h"

#include "engine/runtime/runtime.h"

namespace engine::render {

std::shared_ptr<DrawPassState> AddDrawPass(Runtime& runtime, Renderer& renderer, Lifetime& owner,
                                           std::function<bool()> hidden) {
    auto state = std::make_shared<DrawPassState>();
    runtime.AddPass(
        Runtime::Phase::Draw,
        [&runtime, &renderer, state, hidden = std::move(hidden)](const FrameTime& t) {
            if (hidden && hidden()) {
                state->presented = false;
                renderer.Invalidate();
                return;
            }
            auto clear = state->drawer.Draw(runtime.root(), runtime.screen(), state->list, t.frame);
            state->presented = renderer.Present(state->list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        },
        owner);
    return state;
}

}  // namespace engine::render
