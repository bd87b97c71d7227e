/*
 * Provides the "sound" kind on both sides: a data-object entry that names a file, and an asset
 * reader that turns that file into a sound set from a baked folder. When the entry's asset
 * arrives, OnLoadToMemory checks its type and starts the sound service.
 */
#include "app/sound_entry.h"

#include "data/sound/sound_manager.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "framework/assets/asset_kinds.h"
#include "framework/assets/data_object_library.h"

namespace app {

namespace {
constexpr const char* kSoundKind = "sound";
}

void AddressableAsset_SoundManager::OnLoadToMemory(const framework::EventMessage& message) {
    AddressableAsset::OnLoadToMemory(message);
    // The base call has to come first, as it puts the loaded asset into Asset. The ready check
    // keeps a repeated load from setting the service up twice.
    auto sound = Asset.As<data::SoundManager>();
    if (!sound) throw engine::ContentError("'" + name() + "' is not a sound set");
    if (!data::SoundManager::ready(*runtime_)) data::SoundManager::Init(*runtime_, *sound);
}

void AddSoundKind(framework::DataObjectLibrary& library) {
    library.AddKind(kSoundKind, [](framework::EntryReader& r) {
        auto entry = std::make_shared<AddressableAsset_SoundManager>(r.name());
        entry->persistent = r.Bool("persistent", false);
        r.Source("file", kSoundKind);
        return entry;
    });
}

void RegisterSoundKind(engine::Runtime& runtime, std::filesystem::path bakedRoot) {
    framework::RegisterKind<data::SoundManager>(
        runtime, kSoundKind, [root = std::move(bakedRoot)](std::string_view bytes, std::string_view address) {
            engine::Node n = engine::content::ParseYaml(std::string(bytes), std::string(address));
            // A file that is not a map, or whose folder is itself a list or map, fails with the
            // same message as a missing folder.
            const engine::Node* folder = n.IsMap() ? n.Find("folder") : nullptr;
            if (!folder || !folder->IsScalar()) n.Fail("a sound set names its folder (folder: sound)");
            return data::SoundManager::FromFolder(root / folder->text());
        });
}

}  // namespace app
