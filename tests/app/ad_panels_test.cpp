// The advertisement panels in the whole game, with the desktop host's stand-in advertisements: the
// interstitial countdown on an idle screen, and the key offer of a level's top bar taken with a video.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ads/inter_ad_panel_script.h"
#include "app/session_fixture.h"
#include "data/rules/stats_manager.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"

namespace app {
namespace {

class AdPanelsInGame : public testing::GameRun {
protected:
    /// Starts the game on a copy of the content whose shared group also holds `entries` (a list's inside).
    void BeginWithCommon(const std::string& entries) {
        const std::filesystem::path copy = CopyContent();
        const std::filesystem::path file = copy / "assets" / "common.yaml";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string yaml = text.str();
        const std::string list = "assets: [";
        const std::size_t at = yaml.find(list, yaml.find("name: Common"));
        ASSERT_NE(at, std::string::npos);
        yaml.insert(at + list.size(), entries + ", ");
        Write(file, yaml);
        SessionOptions options = Options();
        options.paths.content = copy;
        Begin(options);
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        AgreeToStart();
    }

    std::string TextOf(const std::string& path) {
        engine::Object* o = driver->Find(path);
        return o ? o->Require<engine::text::Text>().text : "<no " + path + ">";
    }
    int Keys() { return data::StatsManager::Of(session->runtime()).GetItemCount(data::ItemType::Key); }
};

TEST_F(AdPanelsInGame, FortyIdleSecondsBringTheCountdownAndThenTheAdvertisement) {
    BeginWithCommon("InterAdPanel");
    engine::log::TakeErrors();
    driver->Wait(39);
    EXPECT_FALSE(driver->Find("InterAdPanel/card"));
    driver->Wait(1.5);
    ASSERT_TRUE(driver->Find("InterAdPanel/card")) << "the countdown shows";
    EXPECT_EQ(TextOf("InterAdPanel/card/window/ribbon/title"), "广告马上开始");
    EXPECT_FALSE(driver->Find("HostCard"));
    driver->Wait(ads::InterAdPanelScript::kCountSeconds + 0.5);
    EXPECT_TRUE(driver->Find("HostCard")) << "the advertisement follows";
    EXPECT_FALSE(driver->Find("InterAdPanel/card"));
    EXPECT_TRUE(ads::InterAdPanelScript::isPlayingAd(session->runtime()));
    driver->Wait(3);
    EXPECT_FALSE(driver->Find("HostCard"));
    EXPECT_FALSE(ads::InterAdPanelScript::isPlayingAd(session->runtime())) << "the host reported it closed";
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(AdPanelsInGame, TheKeyOfferOfALevelsTopBarIsTakenWithAVideo) {
    // The hidden-object bar offers keys 20 seconds after it is made; here it sits over the home.
    BeginWithCommon("ADPopUpPanel, FindingGameTopPanel");
    const int before = Keys();
    driver->Wait(20.8);
    ASSERT_TRUE(driver->Find("ADPopUpPanel/PopUpObject")) << "the offer slides in";
    driver->TapObject("ADPopUpPanel/PopUpObject");
    driver->Wait(0.5);
    ASSERT_TRUE(driver->Find("HostCard")) << "a video plays";
    driver->Wait(3.5);
    ASSERT_TRUE(driver->Find("GetItemPanel")) << "the keys are shown as received";
    EXPECT_EQ(Keys(), before + 2);
}

}  // namespace
}  // namespace app
