#pragma once
// The game's one message dialog: a title, a message and up to two buttons, filled from a MsgContext and
// shown and hidden through the show/hide component on its object (the first one; see activation_animation.h).
//
//   MessagePanelScript::Instance(runtime)->ShowMessage({.title = "提示", .message = "...", .btnOkStr = "好的",
//                                                       .btnOKAction = [] { ... }});
//
// A button's action runs after the dialog's hide has completed, never before. Nothing blocks a second press
// during the hide: each press starts its own hide and runs the action when that one completes. The dialog
// holds one request at a time: a second ShowMessage replaces the texts and the listener of each button whose
// new label is given (the earlier action for it is lost) and runs the show again; a button whose new label
// is none is hidden. An empty label is not none: the button shows with an empty label.
//
// The dialog usually starts inactive; `Instance` is set by its ordered initialisation (whoever places it
// calls InitDispatcher::PostTree). Actions and show/hide subscriptions are bound to this component and end
// with it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class Runtime;
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine

namespace framework {

struct MsgContext {
    std::string title;
    std::string message;
    /// None hides the button.
    std::optional<std::string> btnOkStr;
    std::optional<std::string> btnCancelStr;
    /// Run after the dialog has closed through OK / Cancel; may be empty.
    std::function<void()> btnOKAction;
    std::function<void()> btnCancelAcion;
};

class MessagePanelScript : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    engine::Ref<engine::text::Text> messageTitle;
    engine::Ref<engine::text::Text> messageText;
    engine::Ref<engine::text::Text> btnOKName;
    engine::Ref<engine::text::Text> btnCancelName;
    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Button> btnCancel;

    /// The runtime's dialog, or null before its initialisation (or after it was destroyed).
    static MessagePanelScript* Instance(engine::Runtime& runtime);

    /// Becomes the runtime's Instance.
    void Init() override;
    /// Fills the dialog, then shows it.
    void ShowMessage(MsgContext context);
    /// Fills the texts and buttons without showing.
    void SetContext(MsgContext context);

    static void Describe(auto& s) {
        s.Field("messageTitle", &MessagePanelScript::messageTitle)
            .Field("messageText", &MessagePanelScript::messageText)
            .Field("btnOKName", &MessagePanelScript::btnOKName)
            .Field("btnCancelName", &MessagePanelScript::btnCancelName)
            .Field("btnOK", &MessagePanelScript::btnOK)
            .Field("btnCancel", &MessagePanelScript::btnCancel);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    /// One button: shown with its label and a fresh listener when the label is given, else hidden.
    void SetButton(engine::ui::Button* button, engine::text::Text* label, const std::optional<std::string>& text,
                   std::function<void()> action, std::unique_ptr<engine::Lifetime>& listeners);

    /// The listeners this script gave each button; ending one removes them.
    std::unique_ptr<engine::Lifetime> okListeners_;
    std::unique_ptr<engine::Lifetime> cancelListeners_;
};

}  // namespace framework
