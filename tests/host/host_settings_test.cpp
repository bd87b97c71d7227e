/*
 * Checks how host settings and host texts are loaded from YAML, both from the shipped content and
 * from small files written into a temporary folder. Settings come from two layers, a built-in file
 * and a player's file laid over it, while texts come from one file with a section per language.
 * Bad input must surface as a ContentError whose message lets a reader find the culprit.
 */
#include "host/host_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/error.h"
#include "host/host_texts.h"
#include "support/temp_dir.h"

namespace host {
namespace {

const std::filesystem::path kContent = std::filesystem::path(FINDLING_SOURCE_DIR) / "content" / "host";

TEST(HostSettings, TheBuiltInFileTurnsOffersOnAndThePlayersCopyOverridesItKeyByKey) {
    support::TempDir dir;
    // No none.yaml exists in the fresh folder, so these are the built-in values alone. A missing
    // player's file is accepted, while a missing built-in file throws, as the last check of the
    // next test shows.
    const HostSettings defaults = LoadHostSettings(kContent / "settings.yaml", dir / "none.yaml");
    EXPECT_EQ(defaults.productName, "拾趣寻物");
    EXPECT_FALSE(defaults.packageName.empty());
    EXPECT_TRUE(defaults.deviceModel.empty());
    EXPECT_TRUE(defaults.adSettingsServer.empty());
    EXPECT_TRUE(defaults.includeAd);
    EXPECT_TRUE(defaults.videosReady);
    for (const char* name : {"incentive_ad_2", "share", "kefu", "showMarket", "mutualpush"})
        EXPECT_TRUE(defaults.switches.at(name)) << name;
    EXPECT_EQ(defaults.remoteStrings.at("jump"), "");

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below reads the file. Only share is given under switches, which shows that maps
    // merge by key: incentive_ad_2 keeps its built-in true.
    std::ofstream(dir / "user.yaml") << "videosReady: false\nswitches: {share: false}\nremoteStrings: {jump: oppo}\n";
    const HostSettings s = LoadHostSettings(kContent / "settings.yaml", dir / "user.yaml");
    EXPECT_FALSE(s.videosReady);
    EXPECT_FALSE(s.switches.at("share"));
    EXPECT_TRUE(s.switches.at("incentive_ad_2"));
    EXPECT_EQ(s.remoteStrings.at("jump"), "oppo");
    EXPECT_EQ(s.productName, defaults.productName);
}

TEST(HostSettings, ABrokenFileIsAnErrorNamingIt) {
    const char* broken[] = {
        "includeAd: [true\n",    // not YAML
        "includeAd: perhaps\n",  // not a bool
        "switches: 3\n",         // not a map
        "switches: {share: sometimes}\n",
        "advertisments: true\n",  // no such setting
        "- a list\n",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        support::TempDir dir;
        std::ofstream(dir / "host_settings.yaml") << text;
        try {
            // The built-in file is good here, so an error can only come from the player's file. An
            // exception of another type isn't caught and fails the test too.
            LoadHostSettings(kContent / "settings.yaml", dir / "host_settings.yaml");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(dir / "host_settings.yaml"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(LoadHostSettings(kContent / "no_such.yaml", kContent / "none.yaml"), engine::ContentError);
}

TEST(HostTexts, EveryLanguageHasEveryTextAndAMissingOneIsAnError) {
    const HostTexts texts = HostTexts::Load(kContent / "texts.yaml");
    for (const char* lang : {"zh", "en", "es"}) EXPECT_TRUE(texts.Has(lang)) << lang;
    EXPECT_EQ(texts.Get("en", "countdown", {{"seconds", "2"}}), "2 s");
    EXPECT_EQ(texts.Get("fr", "ok"), texts.Get("zh", "ok")) << "unknown languages fall back to the first";

    support::TempDir dir;
    // The en section lacks close although zh has it, so falling back to the first language covers
    // unknown languages and not gaps in a known one.
    std::ofstream(dir / "texts.yaml") << "zh: {ok: 好的, close: ×}\nen: {ok: OK}\n";
    try {
        HostTexts::Load(dir / "texts.yaml");
        ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("close"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace host
