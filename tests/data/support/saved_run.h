#pragma once
// A runtime with its save store loaded from a file in a fresh folder, over a file system that counts
// file replacements and fails on demand. Restart() ends the runtime and starts the next one on the same
// file, as a new run of the game would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/save/save_handler.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/file_system.h"
#include "support/temp_dir.h"

namespace data::testing {

class FaultyFileSystem final : public engine::storage::FileSystem {
public:
    int replaces = 0;          ///< files renamed into place: one per successful save
    bool failWrites = false;   ///< writes throw IoError
    bool failReads = false;    ///< reads of an existing file throw IoError
    bool failRenames = false;  ///< renames throw IoError

    std::optional<std::string> Read(const std::string& path) override {
        if (failReads && real_->Exists(path)) throw engine::IoError("cannot read " + path + ": permission denied");
        return real_->Read(path);
    }
    bool Exists(const std::string& path) override { return real_->Exists(path); }
    int Create(const std::string& path) override { return real_->Create(path); }
    void Write(int file, std::string_view data) override {
        if (failWrites) throw engine::IoError("cannot write: no space left on device");
        real_->Write(file, data);
    }
    void Sync(int file) override { real_->Sync(file); }
    void Close(int file) override { real_->Close(file); }
    void Rename(const std::string& from, const std::string& to) override {
        if (failRenames) throw engine::IoError("cannot rename " + from + ": read-only file system");
        real_->Rename(from, to);
        ++replaces;
    }
    void Remove(const std::string& path) override { real_->Remove(path); }
    void SyncFolder(const std::string& folder) override { real_->SyncFolder(folder); }

private:
    std::shared_ptr<engine::storage::FileSystem> real_ = engine::storage::RealFileSystem();
};

inline constexpr const char* kProduct = "拾趣寻物";
inline constexpr const char* kDevice = "Pixel 7";
// Few key rounds for the whole-file seal: tests open many files.
inline constexpr int kTestFileRounds = 1000;

class SavedRun {
public:
    SavedRun() { engine::log::SetQuiet(true); }

    std::string path() const { return dir / "save.dat"; }

    SaveOptions Options(const std::string& device = kDevice) const {
        return SaveOptions{path(), kProduct, device, kTestFileRounds, fs};
    }

    /// Ends the current run (if any) and makes the next runtime, silent, without loading the save.
    engine::Runtime& Fresh() {
        rt.reset();
        rt = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
        engine::audio::Audio::Of(*rt).SetDevice(engine::audio::MakeNullDevice());
        return *rt;
    }
    /// The next run with the save loaded.
    engine::Runtime& Restart(const std::string& device = kDevice) {
        Fresh();
        save().Initialize(Options(device));
        return *rt;
    }

    SaveHandler& save() { return SaveHandler::Of(*rt); }
    /// Runs frames of dt real seconds.
    void Step(int frames = 1, float dt = 1.f / 60) {
        for (int i = 0; i < frames; ++i) rt->Step(dt);
    }

    support::TempDir dir;
    std::shared_ptr<FaultyFileSystem> fs = std::make_shared<FaultyFileSystem>();
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace data::testing
