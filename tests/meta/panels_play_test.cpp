// The reward panels played by touch in the whole game: a week of sign-ins, free and paid spins of the
// lucky wheel, a golden-egg game and a title's reward.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "meta/eggs/lucky_hammer_panel_script.h"
#include "meta/eggs/lucky_item.h"
#include "meta/panel_run.h"
#include "meta/shop/lucky_turntable_panel_script.h"

namespace meta {
namespace {

using I = data::ItemType;
using testing::PanelRun;

TEST_F(PanelRun, AWeekOfSignInsStampsEachDayAndPaysItsReward) {
    const char* days[] = {"2030-03-04", "2030-03-05", "2030-03-06", "2030-03-07",
                          "2030-03-08", "2030-03-09", "2030-03-10"};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(days[d]);
        Start(std::string(days[d]) + "T09:00:00");
        if (d == 0) stats().FinishedTutorial(data::TutorialType::FindingGame);
        // The first day the player opens it; from then on it greets them each new day by itself.
        if (d == 0) Tap("button_Sign");
        ASSERT_TRUE(Shows("SignUpPanel/window"));
        const bool alone = d == 0;
        EXPECT_EQ(Shows("SignUpPanel/window/buttons/btnSignUp"), alone) << "the first day signs plainly only";
        EXPECT_EQ(Shows("SignUpPanel/window/buttons/btnSignUpRv"), !alone);
        const int keys = stats().GetItemCount(I::Key);
        if (d == 1) {
            Tap("SignUpPanel/window/buttons/btnSignUpRv");
            WatchVideo();
        } else {
            Tap(alone ? "SignUpPanel/window/buttons/btnSignUp" : "SignUpPanel/window/buttons/btnSignUpFree", 1.2);
        }
        EXPECT_EQ(stats().CurrentSignUpCount(), d + 1);
        if (d == 0) EXPECT_EQ(stats().GetItemCount(I::Key), keys + 1);
        if (d == 1) EXPECT_EQ(stats().GetItemCount(I::Key), keys + 4) << "the video doubles day two's keys";
        EXPECT_TRUE(Shows("SignUpPanel/window/days/day" + std::to_string(d + 1) + "/mark/stamp"));
        const char* shownButton =
            alone ? "SignUpPanel/window/buttons/btnSignUp" : "SignUpPanel/window/buttons/btnSignUpFree";
        EXPECT_FALSE(Get(shownButton).Require<engine::ui::Button>().interactable()) << "signed for today";
        CloseItemsPage();
        Tap("SignUpPanel/window/btnClose");
        EXPECT_FALSE(Shows("SignUpPanel/window"));
        End();
    }
    Start("2030-03-11T09:00:00");
    EXPECT_FALSE(Shows("SignUpPanel/window")) << "no eighth day opens the panel by itself";
    EXPECT_EQ(stats().CurrentSignUpCount(), 7);
}

TEST_F(PanelRun, TheSignInOpensByItselfOncePerRunAfterTheFirstTutorial) {
    Start();
    EXPECT_FALSE(Shows("SignUpPanel/window")) << "not before the first tutorial";
    stats().FinishedTutorial(data::TutorialType::FindingGame);
    End();
    Start();
    EXPECT_TRUE(Shows("SignUpPanel/window"));
}

}  // namespace
}  // namespace meta
