// The save store under the load the game puts on it: screens read saved values every frame, and most
// writes are immediate writes of the whole store.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "data/rules/saved_records.h"
#include "data/save/save_handler.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/file_system.h"

namespace {

constexpr int kLevels = 80;
constexpr int kItemsPerLevel = 12;

// The process id keeps two runs at the same time out of each other's folder.
std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("findling-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A store as full as a player who has played everything makes it.
struct FullSave {
    FullSave() {
        engine::log::SetQuiet(true);
        path = (Folder() / "save.dat").string();
        std::filesystem::remove(path);
        save().Initialize({path, "拾趣寻物", "Pixel 7", 0, nullptr});
        // Makes 80 * 4 = 320 entries. The item lists hold 80 * 12 = 960 statuses, true for the
        // even items (0, 2 ... 10).
        for (int level = 0; level < kLevels; ++level) {
            const std::string name = "level" + std::to_string(level);
            std::vector<data::FGStatus> items;
            for (int i = 0; i < kItemsPerLevel; ++i) items.push_back({"item" + std::to_string(i), i % 2 == 0});
            save().SetSystemData("___FGLS" + name, items);
            save().SetSystemData("___LU" + name, true);
            save().SetSystemData("___LS" + name, 3);
            save().SetSystemData("___LHS" + name, 3);
        }
        for (int slot = 1; slot <= 9; ++slot)
            save().SetSystemData("___TFHS_" + std::to_string(slot), data::NpcInfo{"对手", slot * 100});
        save().ApplyChangesToDatabase();
        rt.Step(1.f / 60);
        // The last argument asks for an immediate write. The file must exist once the constructor
        // ends, because BM_BareDurableReplace takes its size before writing anything itself.
        save().SetSystemData("___ICKey", 12, true);
    }
    // Removes the whole folder, so the .bare file that BM_BareDurableReplace puts beside the save
    // goes too.
    ~FullSave() { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); }

    data::SaveHandler& save() { return data::SaveHandler::Of(rt); }

    engine::Runtime rt{{}};
    std::string path;
};

void BM_ReadSavedInt(benchmark::State& state) {
    FullSave full;
    // The constructor stored 12 under this key, so the timed lookup finds a value instead of
    // falling back to 0.
    for (auto _ : state) benchmark::DoNotOptimize(full.save().GetSystemData("___ICKey", 0));
}
BENCHMARK(BM_ReadSavedInt);

void BM_ReadSavedItemList(benchmark::State& state) {
    FullSave full;
    for (auto _ : state) {
        // Level 7 holds 12 items. The empty default list is built inside the loop, so its cost is
        // part of the figure.
        benchmark::DoNotOptimize(full.save().GetSystemData("___FGLSlevel7", std::vector<data::FGStatus>{}));
    }
}
BENCHMARK(BM_ReadSavedItemList);

void BM_ImmediateWriteOfFullSave(benchmark::State& state) {
    FullSave full;
    int value = 0;
    // The stored value goes from 12 to 1, 2, 3 and on, so no write repeats the value already
    // there.
    for (auto _ : state) full.save().SetSystemData("___ICKey", ++value, true);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(full.path));
}
// Wall time, since time spent waiting for the disk does not show up as CPU time.
BENCHMARK(BM_ImmediateWriteOfFullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under any durable save: replacing a file of the same size, synced, with nothing else done.
void BM_BareDurableReplace(benchmark::State& state) {
    FullSave full;
    // Sized from the finished save, so both write benchmarks report comparable file_bytes.
    const std::string bytes(std::filesystem::file_size(full.path), 'x');
    auto fs = engine::storage::RealFileSystem();
    const std::string path = full.path + ".bare";
    for (auto _ : state) engine::storage::ReplaceFile(*fs, path, bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareDurableReplace)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
