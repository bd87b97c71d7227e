#pragma once
// Tweens written in content and played by id:
//
//   TweenPlayer:
//     tweens:
//       - id: show
//         property: scale          # position | worldPosition | anchoredPosition | scale | rotation | color | alpha |
//         fill target: panel            # optional path from this object; this object by default from: 0 # optional; a
//         number or a list to: 1 duration: 0.3 ease: OutBack delay: 0 loops: 1                 # -1 forever loopType:
//         Yoyo relative: false realTime: false autoPlay: true           # played when the component is first enabled
//         onComplete: "Canvas:Hint.Show"
//
// Each tween is made on its first play and kept (it does not die on completing), so it can be played
// again, backwards, or rewound. Kept tweens end with this component, or with their target.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {

enum class TweenProperty { Position, WorldPosition, AnchoredPosition, Scale, Rotation, Color, Alpha, Fill };

template <>
struct EnumNames<TweenProperty> {
    static constexpr std::pair<TweenProperty, const char*> values[] = {
        {TweenProperty::Position, "position"},
        {TweenProperty::WorldPosition, "worldPosition"},
        {TweenProperty::AnchoredPosition, "anchoredPosition"},
        {TweenProperty::Scale, "scale"},
        {TweenProperty::Rotation, "rotation"},
        {TweenProperty::Color, "color"},
        {TweenProperty::Alpha, "alpha"},
        {TweenProperty::Fill, "fill"}};
};

/// A value of 1 to 4 numbers as content gives it; `dims` 0 means not given.
struct TweenValue {
    glm::vec4 v{0};
    int dims = 0;
};

template <>
struct FieldCodec<TweenValue> {
    static void Read(const Node& n, TweenValue& v, LoadContext&);
};

struct AuthoredTween {
    std::string id;
    TweenProperty property = TweenProperty::Position;
    Ref<Object> target;
    TweenValue from, to;
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool realTime = false;
    bool autoPlay = false;
    CallbackList<> onComplete;

    static void Describe(auto& s) {
        s.Field("id", &AuthoredTween::id)
            .Field("property", &AuthoredTween::property)
            .Field("target", &AuthoredTween::target)
            .Field("from", &AuthoredTween::from)
            .Field("to", &AuthoredTween::to)
            .Field("duration", &AuthoredTween::duration)
            .Field("ease", &AuthoredTween::ease)
            .Field("delay", &AuthoredTween::delay)
            .Field("loops", &AuthoredTween::loops)
            .Field("loopType", &AuthoredTween::loopType)
            .Field("relative", &AuthoredTween::relative)
            .Field("realTime", &AuthoredTween::realTime)
            .Field("autoPlay", &AuthoredTween::autoPlay)
            .Field("onComplete", &AuthoredTween::onComplete);
    }
};

class TweenPlayer : public Component {
public:
    std::vector<AuthoredTween> tweens;

    /// Plays forward from where it is, or from the start when it had finished. Unknown ids throw UsageError.
    void Play(const std::string& id);
    /// Plays back towards the start values.
    void PlayBackwards(const std::string& id);
    /// Back to the start values, paused.
    void Rewind(const std::string& id);
    /// The tween of an id (made now if it was not yet).
    Tween Get(const std::string& id);

    static void Describe(auto& s) {
        s.Field("tweens", &TweenPlayer::tweens)
            .Action("Play", &TweenPlayer::Play)
            .Action("PlayBackwards", &TweenPlayer::PlayBackwards)
            .Action("Rewind", &TweenPlayer::Rewind);
    }

protected:
    void OnEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    Tween Make(const AuthoredTween& authored);

    std::map<std::string, Tween> made_;
    bool auto_played_ = false;
};

}  // namespace engine
