#pragma once
// The two panels of the home scenes. The settings panel holds the three mute switches (effects, music,
// vibration) and the links to the publisher's privacy policy, user agreement, sharing and customer
// service; it opens on the click message of the top bar's "button_Setting". The start panel asks for the
// privacy consent at the game's start, until the player has given it. Main thread only; both live with
// their home scene.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace meta {

class SettingPanelScript : public engine::Component {
public:
    /// The top bar's button that opens the panel (by its click message).
    static constexpr const char* kOpenButton = "button_Setting";
    /// Where the key a rewarded share grants comes from.
    static constexpr const char* kShareTag = "Share";

    /// Effects muted, music muted, vibration muted.
    engine::Ref<engine::ui::Toggle> t1;
    engine::Ref<engine::ui::Toggle> t2;
    engine::Ref<engine::ui::Toggle> t3;
    /// Privacy policy, user agreement, share (while "share" is on), customer service (while "kefu" is on).
    engine::Ref<engine::ui::Button> b1;
    engine::Ref<engine::ui::Button> b2;
    engine::Ref<engine::ui::Button> b3;
    engine::Ref<engine::ui::Button> b4;
    /// The panel's close button.
    engine::Ref<engine::ui::Button> btnClose;

    void Open();
    void Close();

    static void Describe(auto& s) {
        s.Field("t1", &SettingPanelScript::t1)
            .Field("t2", &SettingPanelScript::t2)
            .Field("t3", &SettingPanelScript::t3)
            .Field("b1", &SettingPanelScript::b1)
            .Field("b2", &SettingPanelScript::b2)
            .Field("b3", &SettingPanelScript::b3)
            .Field("b4", &SettingPanelScript::b4)
            .Field("btnClose", &SettingPanelScript::btnClose)
            .Action("Open", &SettingPanelScript::Open)
            .Action("Close", &SettingPanelScript::Close);
    }

protected:
    /// Shows the saved settings (writing nothing), then connects the switches and buttons.
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void Share();
    void ShowService();
};

/// The start panel. Its object starts active in its template; on the first frame it goes away at once when
/// the consent was given before, else it stays until `ShowPrivacy` (its agree button) records it.
class StartPanelController : public engine::Component {
public:
    /// The line about customer service, shown only while the "kefu" switch is on.
    engine::Ref<engine::Object> unInstallText;
    engine::Ref<engine::ui::Button> btnPrivacy;
    engine::Ref<engine::ui::Button> btnAgreement;

    /// Records the consent when it is not given yet, then hides the panel.
    void ShowPrivacy();

    static void Describe(auto& s) {
        s.Field("unInstallText", &StartPanelController::unInstallText)
            .Field("btnPrivacy", &StartPanelController::btnPrivacy)
            .Field("btnAgreement", &StartPanelController::btnAgreement)
            .Action("ShowPrivacy", &StartPanelController::ShowPrivacy);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace meta
