#pragma once
// The full-screen card through which the desktop host shows what a phone's services would show: a
// stand-in advertisement with its countdown, a policy text, or a note of what would open on a phone.
//
// Layout (names for drivers and tests): HostCard (its own canvas, on top of everything) / dim (takes every
// touch) and panel / title, body, countdown, btnHostClose, btnHostOk. Labels carry a HostLabel with their
// text; a TextSetter, when given, also writes the text wherever the app shows text.
//
// Each card ends once: by its countdown (the card runs onCountdown and closes), by btnHostOk (onOk) or by
// btnHostClose (onClose). The handler runs after the card has begun to be destroyed, on the main thread.
// The countdown runs on real time, so a paused game does not hold it.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace host {

/// The text of a label object.
class HostLabel : public engine::Component {
public:
    std::string text;

protected:
    bool wantsUpdate() const override { return false; }
};

/// Writes a label's text where the app shows text; empty: an engine Text on the label, centred.
using TextSetter = std::function<void(engine::Object& label, const std::string& text)>;

struct CardSpec {
    std::string title;
    std::string body;
    /// Countdown length in seconds; 0: the card waits for a button.
    double seconds = 0;
    /// The countdown label, with "{seconds}" for the whole seconds left.
    std::string countdownFormat = "{seconds}";
    /// The OK button's label; empty: no OK button.
    std::string okText;
    std::string closeText = "×";
    std::function<void()> onCountdown;
    std::function<void()> onOk;
    std::function<void()> onClose;
};

class HostCard : public engine::Component {
public:
    /// Sort order of the card's canvas: above every interface of the game.
    static constexpr int kSortOrder = 30000;

    /// Builds the card under the runtime's root and shows it.
    static HostCard& Show(engine::Runtime& runtime, CardSpec spec, TextSetter setText);

    /// Whole seconds left on the countdown, rounded up (0 without one).
    int secondsLeft() const;
    /// As a press of btnHostClose.
    void Close();

protected:
    void OnUpdate(float dt) override;

private:
    void SetLabel(engine::Object& label, const std::string& text) const;
    void RefreshCountdown();
    void End(const std::function<void()>& handler);

    CardSpec spec_;
    TextSetter set_text_;
    engine::Ref<engine::Object> countdown_;
    double elapsed_ = 0;
    int shown_seconds_ = -1;
    bool ended_ = false;
};

}  // namespace host
