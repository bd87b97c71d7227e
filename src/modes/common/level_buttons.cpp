/*
 * Turns button presses into broker messages that share one builder and differ in type and sender
 * name. The next button may first pass through the gift page, whose callback then publishes the
 * same message as the direct path.
 */
#include "modes/common/level_buttons.h"

#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"
#include "rewards/get_game_gift.h"
#include "rewards/reward_pages.h"

namespace modes {

namespace {

void PublishFixed(engine::Runtime& runtime, framework::EventType type, const char* sender) {
    framework::EventMessage m;
    m.type = type;
    m.FGType = framework::FindingType::NormalItem;
    m.senderName = sender;
    runtime.broker().Publish(m);
}

}  // namespace

// When offers are open but no gift page instance exists, control falls through to the direct
// publish, so the level can still be finished.
void PressNext(engine::Runtime& runtime) {
    if (rewards::RewardPages::Of(runtime).OffersOpen())
        if (rewards::GetGameGift* gift = rewards::GetGameGift::Instance(runtime)) {
            // The page lives across scenes, the runtime longer still.
            engine::Runtime* rt = &runtime;
            gift->OpenPage(rewards::GameGiftPageType::End, [rt] { PublishNext(*rt); });
            // The callback publishes later; going on here would send the message twice.
            return;
        }
    PublishNext(runtime);
}

void PublishNext(engine::Runtime& runtime) {
    PublishFixed(runtime, framework::EventType::FGComplete, kNextButtonSender);
}

void PublishLuckyEgg(engine::Runtime& runtime) {
    PublishFixed(runtime, framework::EventType::PointerClick, kLuckyEggSender);
}

}  // namespace modes
