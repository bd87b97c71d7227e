#pragma once
// SEAM (level catalogue): the sound set's asset entry, until data/catalogue brings its own entry of the
// same kind and format. Loading the entry sets up the sound service for the run (the music starts).
//
//   - name: Sound
//     kind: sound
//     file: settings/sound          # a file holding `folder: sound`, below the baked sound root
//     persistent: true
#include <filesystem>

#include "framework/assets/data_object.h"

namespace engine {
class Runtime;
}
namespace framework {
class DataObjectLibrary;
}

namespace app {

class AddressableAsset_SoundManager final : public framework::AddressableAsset {
public:
    using AddressableAsset::AddressableAsset;
    /// Keeps the asset and, the first time, sets up the sound service from it (the save must be loaded).
    void OnLoadToMemory(const framework::EventMessage& message) override;
};

/// The data-object kind "sound".
void AddSoundKind(framework::DataObjectLibrary& library);
/// The asset kind "sound": the file names a folder below `bakedRoot` whose clips make the set.
void RegisterSoundKind(engine::Runtime& runtime, std::filesystem::path bakedRoot);

}  // namespace app
