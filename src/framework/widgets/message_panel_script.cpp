/*
 * Fills the dialog from a context and runs a button's action once the hide it started has
 * completed. ShowMessage goes through SetContext, which resets both buttons and lets SetButton
 * bring back those with a label. Each button's listener lives in its own Lifetime, so one can be
 * replaced without touching the other.
 */
#include "framework/widgets/message_panel_script.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/widgets/instance_slot.h"

namespace framework {

MessagePanelScript* MessagePanelScript::Instance(engine::Runtime& runtime) {
    return InstanceSlot<MessagePanelScript>::Get(runtime);
}

void MessagePanelScript::Init() {
    InstanceSlot<MessagePanelScript>::Set(runtime(), *this);
}

void MessagePanelScript::OnDestroy() {
    InstanceSlot<MessagePanelScript>::Drop(runtime(), *this);
}

void MessagePanelScript::ShowMessage(MsgContext context) {
    SetContext(std::move(context));
    ShowHide(object(), true).Subscribe(*this, [] {});
}

void MessagePanelScript::SetContext(MsgContext context) {
    // Both buttons start hidden, because SetButton only ever switches one on.
    if (auto* b = btnOK.get()) b->object().SetActive(false);
    if (auto* b = btnCancel.get()) b->object().SetActive(false);
    if (auto* t = messageTitle.get()) t->SetText(context.title);
    if (auto* t = messageText.get()) t->SetText(context.message);
    SetButton(btnOK.get(), btnOKName.get(), context.btnOkStr, std::move(context.btnOKAction), okListeners_);
    SetButton(btnCancel.get(), btnCancelName.get(), context.btnCancelStr, std::move(context.btnCancelAcion),
              cancelListeners_);
}

void MessagePanelScript::SetButton(engine::ui::Button* button, engine::text::Text* label,
                                   const std::optional<std::string>& text, std::function<void()> action,
                                   std::unique_ptr<engine::Lifetime>& listeners) {
    // Without a label the button stays hidden as SetContext left it, and its listener is not
    // replaced.
    if (!text || !button) return;
    button->object().SetActive(true);
    if (label) label->SetText(*text);
    // Without this, a press would also run the action of the previous request.
    listeners = std::make_unique<engine::Lifetime>();  // the old one ends: its listeners go
    engine::Ref<MessagePanelScript> self(this);
    button->OnClick(
        [self, action = std::move(action)] {
            MessagePanelScript* s = self.get();
            if (!s) return;
            // The completion holds its own copy of the action, so a ShowMessage during the hide
            // that replaces the listener does not change what this press runs.
            ShowHide(s->object(), false)
                .Subscribe(
                    *s, [] {},
                    [action] {
                        if (action) action();
                    });
        },
        *listeners);
}

}  // namespace framework
