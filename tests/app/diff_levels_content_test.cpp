// Every spot-the-difference level in the mode's list keeps the conventions the play screen relies on; a
// level that breaks one is named.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/session_fixture.h"
#include "data/catalogue/catalogue_entries.h"
#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/node.h"
#include "modes/finding/diff_level_check.h"

namespace app {
namespace {

class DiffLevelsContent : public testing::GameRun {
protected:
    /// Reads each title of the list as the game does, builds its picture (no hooks run) and checks it.
    std::vector<std::string> CheckEveryLevel(const std::filesystem::path& contentDir) {
        engine::Runtime& rt = session->runtime();
        std::vector<std::string> faults;
        engine::Node list = engine::content::ReadYamlFile((contentDir / "levels/diff/list.yaml").string(), "list");
        for (const engine::Node& title : list.At("titles").items()) {
            const std::string scene = title.At("levelSceneName").text();
            const engine::Node* dataFile = title.Find("data");
            if (!dataFile) {
                faults.push_back("level " + scene + " names no data file");
                continue;
            }
            // The level name is the scene's name without its first five characters ("Main_").
            const std::string name = scene.substr(5);
            engine::Node node =
                engine::content::ReadYamlFile((contentDir / (dataFile->text() + ".yaml")).string(), name);
            auto level = data::ReadDiffGameLevelInfo(rt, node, name);
            auto picture = session->templates().Instantiate(level->levelTemplate);
            for (auto& fault : modes::CheckDiffLevel(*level, *picture)) faults.push_back(std::move(fault));
        }
        return faults;
    }
};

TEST_F(DiffLevelsContent, EveryShippedLevelKeepsTheConventions) {
    Begin();
    ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
    EXPECT_EQ(CheckEveryLevel(FINDLING_SOURCE_DIR "/content"), std::vector<std::string>{});
}

TEST_F(DiffLevelsContent, ALevelThatBreaksThemIsNamed) {
    auto dir = CopyContent();
    // The kitchen lists a difference its picture does not hold.
    std::ifstream in(dir / "levels/diff/kitchen/level.yaml");
    std::stringstream text;
    text << in.rdbuf() << "  - {name: ghost, itemSprite: objects/teapot}\n";
    Write(dir / "levels/diff/kitchen/level.yaml", text.str());
    SessionOptions o = Options();
    o.paths.content = dir;
    Begin(std::move(o));
    ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
    EXPECT_EQ(CheckEveryLevel(dir),
              std::vector<std::string>{"level '找不同_厨房': the difference 'ghost' is not in the picture"});
}

}  // namespace
}  // namespace app
