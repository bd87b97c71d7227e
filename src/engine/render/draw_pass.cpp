#include "engine/render/draw_pass.h"

#include "engine/runtime/runtime.h"

namespace engine::render {

std::shared_ptr<DrawPassState> AddDrawPass(Runtime& runtime, Renderer& renderer, Lifetime& owner) {
    auto state = std::make_shared<DrawPassState>();
    runtime.AddPass(
        Runtime::Phase::Draw,
        [&runtime, &renderer, state](const FrameTime& t) {
            auto clear = state->drawer.Draw(runtime.root(), runtime.screen(), state->list, t.frame);
            state->presented = renderer.Present(state->list, clear.value_or(glm::vec4(0, 0, 0, 1)));
        },
        owner);
    return state;
}

}  // namespace engine::render
