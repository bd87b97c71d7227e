// Damaged content files (cut short, overwritten with rubbish) fed to the start: the start stops with an
// error that names the file, and the player's save is left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/session_fixture.h"
#include "data/save/save_handler.h"
#include "engine/core/error.h"

namespace app {
namespace {

using testing::GameRun;

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// CutShort ends inside a line, as a write that never finished leaves it; CutAtMessages ends at the line
// before the first dialog message, so that the file still parses but has lost rows and keys.
enum class Damage { CutShort, CutAtMessages, Rubbish };

struct DamagedFile {
    const char* file;  ///< below the content folder
    Damage damage;
};

class DamagedContent : public GameRun, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedContent, StopsTheStartNamingTheFileAndLeavesTheSave) {
    // A save from an earlier run.
    Begin();
    ASSERT_TRUE(UntilHome());
    data::SaveHandler::Of(session->runtime()).SetSystemData("___PE", 42, true);
    End();
    const auto savePath = data.path() / Session::kSaveFile;
    const std::string saved = ReadBytes(savePath);
    ASSERT_FALSE(saved.empty());

    SessionOptions o = Options();
    o.paths.content = CopyContent();
    const auto file = o.paths.content / GetParam().file;
    std::string text = ReadBytes(file);
    ASSERT_FALSE(text.empty()) << GetParam().file;
    if (GetParam().damage == Damage::CutShort) {
        text = text.substr(0, text.size() / 2);
        text += "  - [\"";
    } else if (GetParam().damage == Damage::CutAtMessages) {
        const std::size_t at = text.find("CheckMsg_");
        ASSERT_NE(at, std::string::npos);
        text = text.substr(0, text.rfind('\n', at) + 1);
    } else {
        text = std::string("\x89\x00\xff{{: ]\t\x01", 10) + text.substr(text.size() / 3);
    }
    Write(file, text);

    std::string error;
    try {
        Begin(o);
        if (UntilFailure()) error = *session->failure();
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    ASSERT_FALSE(error.empty()) << "the damaged " << GetParam().file << " was taken";
    const std::string stem = std::filesystem::path(GetParam().file).stem().string();
    EXPECT_NE(error.find(stem), std::string::npos) << error;
    End();
    EXPECT_EQ(ReadBytes(savePath), saved) << "the save was rewritten";
}

std::string CaseName(const ::testing::TestParamInfo<DamagedFile>& info) {
    constexpr const char* kDamage[] = {"_cut_short", "_cut_at_messages", "_rubbish"};
    std::string name = std::filesystem::path(info.param.file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + kDamage[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedContent,
                         ::testing::Values(DamagedFile{"settings/GameSetting.yaml", Damage::CutShort},
                                           DamagedFile{"settings/GameSetting.yaml", Damage::Rubbish},
                                           DamagedFile{"language/zh.yaml", Damage::Rubbish},
                                           DamagedFile{"language/LanguageConfig.yaml", Damage::Rubbish},
                                           DamagedFile{"language/zh.yaml", Damage::CutAtMessages},
                                           DamagedFile{"language/message_table.yaml", Damage::CutShort},
                                           DamagedFile{"language/message_table.yaml", Damage::CutAtMessages},
                                           DamagedFile{"assets/home.yaml", Damage::Rubbish},
                                           DamagedFile{"scenes/main.yaml", Damage::CutShort},
                                           DamagedFile{"home/root.yaml", Damage::Rubbish}),
                         CaseName);

}  // namespace
}  // namespace app
