/*
 * Turns a tween's time fraction into eased progress. EaseValue settles both ends first, so the
 * curve helpers run only with t strictly between 0 and 1. The power curves are written in their In
 * form: Out mirrors it as 1 - in(1 - t), and InOut joins two half-size copies. Bounce and elastic
 * go the other way, with Out written and In derived from it. Nothing here keeps state.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr int kFlashes = 6;  // segments: even, so the last one shows the end value

// Four parabolas that meet at height 1 because n is d squared: at t = 1/d the first gives 1 and
// the second gives 0.25 + 0.75. Changing one constant alone opens a jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// At t = 1 the formula gives about 1.0005, so EaseValue has to catch that end itself.
float OutElastic(float t) {
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// With InQuad, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    return std::pow(2.f, 10 * t - 10);
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InElastic(float t) {
    return 1 - OutElastic(1 - t);
}

}  // namespace

// A NaN t fails the t > 0 test and so yields 0.
float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve: a tween must land on its target value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1 - InQuad(1 - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1 - InCubic(1 - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1 - InQuart(1 - t);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            // Written out because InBack is fixed to kBack, while these halves use kBackInOut.
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InOutCirc:
            return InOut(t, [](float u) { return 1 - std::sqrt(1 - u * u); });
        case Ease::Flash:
            // t = 0.2 falls in segment 1 and shows the end; t = 0.4 falls in segment 2 and shows
            // the start.
            return static_cast<int>(t * kFlashes) % 2 == 1 ? 1.f : 0.f;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
