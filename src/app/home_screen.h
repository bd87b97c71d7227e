#pragma once
// The stand-in home of the hidden-object mode, until the real home screen is built: the player's keys,
// an "about" dialog, and a key for a reward video.
#include "ads/advertisment_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::text {
class Text;
}

namespace app {

class HomeScreen : public engine::Component {
public:
    /// The reward-video position of the free key.
    static constexpr const char* kFreeKeyPosition = "freekey";
    /// Keys one video gives.
    static constexpr int kKeysPerVideo = 1;
    /// The about dialog's texts.
    static constexpr ads::AdMessage kAboutMessage{data::TextType::CheckTitle_AboutUs,
                                                  data::TextType::CheckMsg_ServiceEmail, data::TextType::CheckOK};

    /// Shows the number of keys held; set in content.
    engine::Ref<engine::text::Text> keyCount;
    /// The reward-video offer: shown only while the offer gate is open; set in content.
    engine::Ref<engine::Object> videoButton;

    /// Opens the dialog about the game (texts from the settings' message table).
    void ShowAbout();
    /// Offers a reward video; its reward grants kKeysPerVideo keys.
    void GetKeyByVideo();

    static void Describe(auto& s) {
        s.Field("keyCount", &HomeScreen::keyCount)
            .Field("videoButton", &HomeScreen::videoButton)
            .Action("ShowAbout", &HomeScreen::ShowAbout)
            .Action("GetKeyByVideo", &HomeScreen::GetKeyByVideo);
    }

protected:
    void OnUpdate(float dt) override;

private:
    /// Follows the offer gate, and reports each time the offer comes into view.
    void UpdateOffer();

    static constexpr float kGateCheckSeconds = 1.0f;
    bool offer_shown_ = false;
    float since_gate_check_ = 0;
};

}  // namespace app
