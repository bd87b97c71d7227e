/*
 * Turns authored YAML into the game's title lists, level data, settings, rank table and sound set.
 * Fields reads one map and refuses unknown keys, and the Read functions build typed objects on top
 * of it. RegisterCatalogueKinds ties those readers to asset kinds, while AddCatalogueKinds ties
 * the same names to data-object entries and adds the level list expansion. Titles live in a
 * per-runtime registry keyed by scene name, which the title readers fill and FindTitleOfScene
 * searches.
 */
#include "data/catalogue/catalogue_entries.h"

#include <map>
#include <set>

#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/schema.h"
#include "framework/assets/asset_kinds.h"
#include "framework/assets/data_object_library.h"

namespace data {
namespace {

using engine::Node;

/// Reads the keys of one authored map; Done() refuses the keys nobody read.
class Fields {
public:
    // Keeps a reference to the node, so the node must outlive this reader.
    explicit Fields(const Node& n) : n_(n) {
        if (!n.IsMap()) n.Fail("expected a map of fields");
    }
    const Node* Get(const std::string& key) {
        // The key is noted even when it is absent or null, so asking for it is what makes it a
        // permitted field. A null value counts as absent, and the callers below then use their
        // fallback.
        read_.insert(key);
        const Node* v = n_.Find(key);
        return v && !v->IsNull() ? v : nullptr;
    }
    std::string Text(const std::string& key, const std::string& fallback = {}) {
        const Node* v = Get(key);
        return v ? v->text() : fallback;
    }
    std::string Required(const std::string& key) {
        const Node* v = Get(key);
        // An empty text is refused just like a missing key, so callers can use the result as a
        // name or path without checking it.
        if (!v || v->text().empty()) n_.Fail("'" + key + "' is needed");
        return v->text();
    }
    bool Bool(const std::string& key, bool fallback = false) {
        const Node* v = Get(key);
        return v ? v->AsBool() : fallback;
    }
    int Int(const std::string& key, int fallback = 0) {
        const Node* v = Get(key);
        return v ? v->AsInt() : fallback;
    }
    float Float(const std::string& key, float fallback = 0) {
        const Node* v = Get(key);
        return v ? v->AsFloat() : fallback;
    }
    /// The items of a list (none when absent).
    std::vector<Node> List(const std::string& key) {
        const Node* v = Get(key);
        if (!v) return {};
        if (!v->IsList()) v->Fail("'" + key + "' is a list");
        return v->items();
    }
    // Returns the position of the text in names, and callers cast that to an enum, so names must
    // follow the enum's order. An absent key gives the fallback, while an unknown text is an
    // error. With "Key", "Timer", "Hammer", the text "Hammer" gives 2. The comparison is exact,
    // including case.
    int Choice(const std::string& key, const std::vector<std::string>& names, int fallback) {
        const Node* v = Get(key);
        if (!v) return fallback;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == v->text()) return static_cast<int>(i);
        v->Fail("'" + key + "' cannot be '" + v->text() + "'");
    }
    // Call this after the last read: a key not asked for by then is reported at its own place in
    // the file, which catches misspelt names.
    void Done() const {
        for (const auto& [key, value] : n_.members())
            if (!read_.count(key)) value.Fail("no field '" + key + "' here");
    }

private:
    // A reference, not a copy: a reader over a list item is valid while that item's list is.
    const Node& n_;
    std::set<std::string> read_;
};

// No key or an empty text means no picture and gives null, whereas a name the sprite source does
// not know is an error at the line that uses it.
engine::render::SpritePtr Sprite(engine::Runtime& runtime, Fields& f, const std::string& key) {
    const Node* v = f.Get(key);
    if (!v || v->text().empty()) return nullptr;
    engine::render::SpritePtr sprite = runtime.Slot<engine::render::SpriteSources>().Find(v->text());
    if (!sprite) v->Fail("no sprite '" + v->text() + "'");
    return sprite;
}

/// A language holder, in either of its authored forms.
LanguageHolder Holder(engine::Runtime& runtime, const Node& n) {
    LanguageHolder h;
    // Reads through the same field codec that the scene schema uses, so a text is written the same
    // way in both.
    engine::LoadContext context(&runtime, runtime.types());
    engine::FieldCodec<LanguageHolder>::Read(n, h, context);
    return h;
}

LanguageHolder OptionalText(engine::Runtime& runtime, Fields& f, const std::string& key) {
    const Node* v = f.Get(key);
    // An absent text gives a default-made holder rather than an error.
    return v ? Holder(runtime, *v) : LanguageHolder{};
}

// ---- titles, shared per runtime by scene name

struct TitleRegistry {
    // The base type is stored so that one map covers the titles of different modes. The
    // transparent std::less<> lets FindTitleOfScene search with a string_view without building a
    // string.
    std::map<std::string, std::shared_ptr<LevelTitleInfo>, std::less<>> byScene;
};

// Reads one title into the registry's object for its scene. An object already there is filled
// again instead of replaced, so pointers held elsewhere go on seeing the current title after the
// list is reloaded.
template <class Title>
std::shared_ptr<Title> ReadTitle(engine::Runtime& runtime, const Node& n, std::set<std::string>& seen) {
    Fields f(n);
    const std::string scene = f.Required("levelSceneName");
    // A repeated scene would give the list the same shared object twice, the second reading
    // overwriting the first. The set covers one list, so reading that list again later is allowed.
    if (!seen.insert(scene).second) n.Fail("the list names the scene '" + scene + "' twice");
    // This creates an empty slot for a new scene. The reference stays valid, as later insertions
    // into a std::map do not move its elements.
    auto& slot = runtime.Slot<TitleRegistry>().byScene[scene];
    auto title = std::dynamic_pointer_cast<Title>(slot);
    // A filled slot whose cast fails belongs to a title class of another mode, and a scene name
    // can serve one mode only.
    if (slot && !title) n.Fail("the scene '" + scene + "' is a level of another mode already");
    if (!title) {
        title = std::make_shared<Title>(runtime);
        title->levelSceneName = scene;
    }
    // From here each authored field is set again, so a key removed from the file falls back to its
    // default on a reload.
    title->levelName = OptionalText(runtime, f, "levelName");
    title->levelThumb = Sprite(runtime, f, "levelThumb");
    title->isHammerLevel = f.Bool("isHammerLevel");
    title->defaultUnlockState = f.Bool("defaultUnlockState");
    f.Get("data");  // the level's data file, read when the level list is expanded
    // For the other title classes "type" is not read, so Done refuses it there. The names stand in
    // LevelType's order: "RewardVideo" gives 2, and a missing type gives 0, Normal.
    if constexpr (std::is_same_v<Title, FindingGameLevelTitleInfo>) {
        title->type = static_cast<FindingGameLevelTitleInfo::LevelType>(
            f.Choice("type", {"Normal", "MustVideo", "RewardVideo"}, 0));
    }
    f.Done();
    // Stored after Done, so a new title that fails to read leaves an empty slot, which a later
    // attempt treats as a new scene.
    slot = title;
    return title;
}

template <class List>
std::shared_ptr<List> ReadTitles(engine::Runtime& runtime, const Node& n) {
    Fields f(n);
    auto list = std::make_shared<List>();
    // Shared by the titles of this one list, to find a scene named twice.
    std::set<std::string> seen;
    for (const Node& t : f.List("titles"))
        list->titles.push_back(ReadTitle<typename decltype(list->titles)::value_type::element_type>(runtime, t, seen));
    f.Done();
    return list;
}

// ---- level data

template <class Level, class ReadItem>
std::shared_ptr<Level> ReadLevel(const Node& n, const std::string& name, ReadItem readItem) {
    Fields f(n);
    auto level = std::make_shared<Level>();
    // The name is not in the file: it is the address the asset was loaded under.
    level->name = name;
    level->levelTemplate = f.Text("levelTemplate");
    std::set<std::string> seen;
    for (const Node& item : f.List("itemInfos")) {
        Fields i(item);
        // The callback reads the keys of its kind of item; the duplicate check and Done stay here,
        // so an item reader need not repeat them. It must return something with a name.
        auto info = readItem(i);
        if (!seen.insert(info.name).second) item.Fail("a second item is named '" + info.name + "'");
        i.Done();
        level->itemInfos.push_back(std::move(info));
    }
    f.Done();
    return level;
}

// ---- asset kinds

template <class T, class Read>
void RegisterYamlKind(engine::Runtime& runtime, const std::string& kind, Read read) {
    // Loading is split in two. The first callback just parses bytes and does not touch the
    // runtime, so it can run away from the main thread. The second builds the object and may use
    // the runtime's sprites and title registry. The address travels with the parsed node because
    // level readers need it as the level's name. The runtime is captured by reference and must
    // outlive the registration.
    framework::RegisterKind<T>(
        runtime, kind,
        [](std::string_view bytes, std::string_view address) {
            return std::pair<std::string, Node>(address,
                                                engine::content::ParseYaml(std::string(bytes), std::string(address)));
        },
        [&runtime, read](std::pair<std::string, Node>&& parsed) { return read(runtime, parsed.second, parsed.first); });
}

struct SoundFolder {
    std::filesystem::path folder;
};

template <class Entry>
framework::DataObjectLibrary::Factory EntryKind(const std::string& assetKind) {
    // The kind is captured by value, as the factory is called long after this function has
    // returned. An entry not marked persistent is treated as not persistent, and its "file" is
    // tied to the asset kind that will parse it.
    return [assetKind](framework::EntryReader& r) {
        auto e = std::make_shared<Entry>(r.name());
        e->persistent = r.Bool("persistent", false);
        r.Source("file", assetKind);
        return e;
    };
}

// The asset kinds' names.
constexpr const char* kFindingTitles = "findingTitles";
// These names are used for the data-object kind and the asset kind alike, and authored files spell
// them out, so changing one here also means changing the content.
constexpr const char* kBSFindingTitles = "bsFindingTitles";
constexpr const char* kPuzzleTitles = "puzzleTitles";
constexpr const char* kDiffTitles = "diffTitles";
constexpr const char* kFindingLevel = "findingLevel";
constexpr const char* kBSFindingLevel = "bsFindingLevel";
constexpr const char* kPuzzleLevel = "puzzleLevel";
constexpr const char* kDiffLevel = "diffLevel";
constexpr const char* kTargetFinding = "targetFindingSetting";
constexpr const char* kFakeRank = "fakeRank";
constexpr const char* kSound = "sound";
constexpr const char* kLevelList = "levelList";

// ---- level lists

struct ModeKinds {
    // The pair of asset kinds that one mode uses for its title list and for a single level.
    const char* titles;
    const char* level;
};

Node Scalar(const std::string& text, const Node& at) {
    // Carries the position of the authored node, so an error in a derived entry points at a line
    // that exists in the file.
    return Node::Scalar(text, at.file(), at.line());
}

/// One derived entry map, placed at the authored line it comes from.
Node Entry(const Node& at, std::initializer_list<std::pair<std::string, Node>> members) {
    Node m = Node::Map(at.file(), at.line());
    for (const auto& [key, value] : members) m.Set(key, value);
    return m;
}

Node NameList(const std::string& name, const Node& at) {
    Node l = Node::List(at.file(), at.line());
    l.Push(Scalar(name, at));
    return l;
}

/// A level list stands for its title list (under its own name) and, for each title that names its data
/// file, the level's data entry (named as the level) and its scene definition (the level's data and the
/// mode's play group).
Node ExpandLevelList(const Node& entry, const std::filesystem::path& contentRoot) {
    Fields f(entry);
    // Asked for without using the value, so that Done accepts the key.
    f.Get("kind");
    const std::string name = f.Required("name");
    static const std::vector<std::string> modes{"finding", "bsFinding", "puzzle", "diff"};
    // In the same order as modes above, since one index is used for both: "puzzle" is 2 and
    // selects kPuzzleTitles and kPuzzleLevel. A new mode must be added at the same place in each.
    static const ModeKinds kinds[] = {{kFindingTitles, kFindingLevel},
                                      {kBSFindingTitles, kBSFindingLevel},
                                      {kPuzzleTitles, kPuzzleLevel},
                                      {kDiffTitles, kDiffLevel}};
    // The -1 comes back when the key is absent; a misspelt mode has already failed inside Choice.
    const int mode = f.Choice("mode", modes, -1);
    if (mode < 0) entry.Fail("a level list names its mode (finding, bsFinding, puzzle or diff)");
    const std::string file = f.Required("file");
    const std::string play = f.Required("play");
    f.Done();

    Node out = Node::List(entry.file(), entry.line());
    out.Push(Entry(
        entry,
        {{"name", Scalar(name, entry)}, {"kind", Scalar(kinds[mode].titles, entry)}, {"file", Scalar(file, entry)}}));
    // The title file is read here just to learn the scenes and data files. Its titles are built
    // later, when the title list entry added above is loaded as an asset.
    const Node list = engine::content::ReadYamlFile((contentRoot / (file + ".yaml")).string(), file + ".yaml");
    const Node* titles = list.IsMap() ? list.Find("titles") : nullptr;
    // A file without titles still gives its title list entry, with no levels.
    if (!titles || titles->IsNull()) return out;
    if (!titles->IsList()) titles->Fail("'titles' is a list");
    for (const Node& title : titles->items()) {
        const Node* scene = title.IsMap() ? title.Find("levelSceneName") : nullptr;
        const Node* data = title.IsMap() ? title.Find("data") : nullptr;
        // A title without a data file is listed but gets no level or scene entry. One without a
        // scene name is passed over here and refused by ReadTitle when the list is loaded.
        if (!scene || !data || data->IsNull()) continue;
        const std::string level = LevelNameOfScene(scene->text());
        if (level.empty()) scene->Fail("a level's scene name is 'Main_' and the level's name");
        // Two entries per level. In finding mode with play "play/find", a title with scene
        // Main_Lake and data levels/lake gives an entry Lake of kind findingLevel with that file,
        // then a scene Main_Lake with assets [Lake] and groups [play/find]. The scene refers to
        // the data by the level's name, so both must use the same value.
        out.Push(Entry(*data, {{"name", Scalar(level, *data)},
                               {"kind", Scalar(kinds[mode].level, *data)},
                               {"file", Scalar(data->text(), *data)}}));
        out.Push(Entry(*scene, {{"name", Scalar(scene->text(), *scene)},
                                {"kind", Scalar("scene", *scene)},
                                {"assets", NameList(level, *data)},
                                {"groups", NameList(play, *scene)}}));
    }
    return out;
}

}  // namespace

std::shared_ptr<FindingGameTitleSetting> ReadFindingGameTitleSetting(engine::Runtime& runtime, const Node& n) {
    return ReadTitles<FindingGameTitleSetting>(runtime, n);
}
std::shared_ptr<BSFindingGameTitleSetting> ReadBSFindingGameTitleSetting(engine::Runtime& runtime, const Node& n) {
    return ReadTitles<BSFindingGameTitleSetting>(runtime, n);
}
std::shared_ptr<PuzzleGameTitleSetting> ReadPuzzleGameTitleSetting(engine::Runtime& runtime, const Node& n) {
    return ReadTitles<PuzzleGameTitleSetting>(runtime, n);
}
std::shared_ptr<DiffGameTitleSetting> ReadDiffGameTitleSetting(engine::Runtime& runtime, const Node& n) {
    return ReadTitles<DiffGameTitleSetting>(runtime, n);
}

std::shared_ptr<FindingGameLevelInfo> ReadFindingGameLevelInfo(engine::Runtime& runtime, const Node& n,
                                                               const std::string& name) {
    // The lambda holds the runtime by reference, which is fine because ReadLevel calls it before
    // returning.
    return ReadLevel<FindingGameLevelInfo>(n, name, [&runtime](Fields& i) {
        FindingItemInfo info;
        info.name = i.Required("name");
        info.itemSprite = Sprite(runtime, i, "itemSprite");
        info.isTutorialItem = i.Bool("isTutorialItem");
        info.isHammerItem = i.Bool("isHammerItem");
        return info;
    });
}

std::shared_ptr<BSFindingGameLevelInfo> ReadBSFindingGameLevelInfo(engine::Runtime& runtime, const Node& n,
                                                                   const std::string& name) {
    return ReadLevel<BSFindingGameLevelInfo>(n, name, [&runtime](Fields& i) {
        // Braced initialisers are evaluated from left to right, so a missing name is reported
        // before a wrong sprite.
        return BSFindingItemInfo{i.Required("name"), Sprite(runtime, i, "itemSprite")};
    });
}

std::shared_ptr<DiffGameLevelInfo> ReadDiffGameLevelInfo(engine::Runtime& runtime, const Node& n,
                                                         const std::string& name) {
    return ReadLevel<DiffGameLevelInfo>(n, name, [&runtime](Fields& i) {
        return DiffGameItemInfo{i.Required("name"), Sprite(runtime, i, "itemSprite")};
    });
}

std::shared_ptr<PuzzleGameLevelInfo> ReadPuzzleGameLevelInfo(engine::Runtime& runtime, const Node& n,
                                                             const std::string& name) {
    return ReadLevel<PuzzleGameLevelInfo>(n, name, [&runtime](Fields& i) {
        // Puzzle items carry a hint text in place of a sprite; an itemSprite key here is refused
        // by Done.
        return PuzzleItemInfo{i.Required("name"), OptionalText(runtime, i, "hintInfo")};
    });
}

std::shared_ptr<TargetFindingGameSetting> ReadTargetFindingGameSetting(engine::Runtime& runtime, const Node& n) {
    Fields f(n);
    auto s = std::make_shared<TargetFindingGameSetting>();
    // Numbers missing from the file become 0 here; no range is checked.
    s->GameItemCount = f.Int("GameItemCount");
    s->GridSize = f.Float("GridSize");
    s->Spacing = f.Int("Spacing");
    for (const Node& item : f.List("targetFindingItems")) {
        Fields i(item);
        // The tags start empty and are added below, so an item without "tagss" has none. The key
        // is spelt as in the struct, and authored files must match it.
        TargetFindingGameItemInfo info{i.Required("name"), Sprite(runtime, i, "itemSprite"), {}};
        for (const Node& tag : i.List("tagss")) info.tagss.push_back(Holder(runtime, tag));
        i.Done();
        s->targetFindingItems.push_back(std::move(info));
    }
    f.Done();
    return s;
}

std::shared_ptr<FakeRankInfo> ReadFakeRankInfo(const Node& n) {
    Fields f(n);
    auto r = std::make_shared<FakeRankInfo>();
    for (const Node& npc : f.List("npcInfos")) {
        Fields i(npc);
        // An entry without a value gets 0, and the order of the file is kept.
        r->npcInfos.push_back({i.Required("name"), i.Float("value")});
        i.Done();
    }
    f.Done();
    return r;
}

std::vector<PlayerTitle> ReadPlayerTitles(engine::Runtime& runtime, const Node& list) {
    // Takes the list node itself, not a map that holds it, so a caller picks the field out first.
    // The result keeps the authored order.
    if (!list.IsList()) list.Fail("the player titles are a list");
    std::vector<PlayerTitle> out;
    for (const Node& n : list.items()) {
        Fields f(n);
        PlayerTitle t;
        t.titles = OptionalText(runtime, f, "titles");
        t.titleSprite = Sprite(runtime, f, "titleSprite");
        // The names must stay in ItemType's order because the index is cast: "FindHint" gives 3.
        // Without the key the reward is a Key, with a count of 0 unless itemCount says otherwise;
        // "Null" has to be written out.
        t.itemType =
            static_cast<ItemType>(f.Choice("itemType", {"Key", "Timer", "Hammer", "FindHint", "BigBox", "Null"}, 0));
        t.itemCount = f.Int("itemCount");
        f.Done();
        out.push_back(std::move(t));
    }
    return out;
}

std::shared_ptr<LevelTitleInfo> FindTitleOfScene(engine::Runtime& runtime, std::string_view sceneName) {
    // Gives null until the title list naming the scene has been read. It uses find rather than [],
    // so a question about an unknown scene does not add an empty slot.
    auto& byScene = runtime.Slot<TitleRegistry>().byScene;
    auto it = byScene.find(sceneName);
    return it == byScene.end() ? nullptr : it->second;
}

void AddressableAsset_SoundManager::OnLoadToMemory(const framework::EventMessage& message) {
    AddressableAsset::OnLoadToMemory(message);
    // The base call above puts the asset into Asset, so the check has to follow it. A file of
    // another kind gives null and is reported under the entry's name.
    auto sound = Asset.As<SoundManager>();
    if (!sound) throw engine::ContentError("'" + name() + "' is not a sound set");
    // Loaded again after a release: the service set up by the first load carries on.
    if (!SoundManager::ready(*runtime_)) SoundManager::Init(*runtime_, *sound);
}

void AddCatalogueKinds(framework::DataObjectLibrary& library) {
    library.AddKind(kFindingTitles, EntryKind<AddressableAsset_FindingGameTitleSetting>(kFindingTitles));
    library.AddKind(kBSFindingTitles, EntryKind<AddressableAsset_BSFindingGameTitleSetting>(kBSFindingTitles));
    library.AddKind(kPuzzleTitles, EntryKind<AddressableAsset_PuzzleGameTitleSetting>(kPuzzleTitles));
    library.AddKind(kDiffTitles, EntryKind<AddressableAsset_DiffGameTitleSetting>(kDiffTitles));
    library.AddKind(kFindingLevel, EntryKind<AddressableAsset_FindingGameLevelInfo>(kFindingLevel));
    library.AddKind(kBSFindingLevel, EntryKind<AddressableAsset_BSFindingGameLevelInfo>(kBSFindingLevel));
    library.AddKind(kPuzzleLevel, EntryKind<AddressableAsset_PuzzleGameLevelInfo>(kPuzzleLevel));
    library.AddKind(kDiffLevel, EntryKind<AddressableAsset_DiffGameLevelInfo>(kDiffLevel));
    library.AddKind(kTargetFinding, EntryKind<AddressableAsset_TargetFindingGameSetting>(kTargetFinding));
    library.AddKind(kFakeRank, EntryKind<framework::AddressableAssetT<FakeRankInfo>>(kFakeRank));
    library.AddKind(kSound, EntryKind<AddressableAsset_SoundManager>(kSound));
    // Not a kind of its own: a level list is replaced by the entries ExpandLevelList derives from
    // it, and those use the kinds added above.
    library.AddExpansion(kLevelList, ExpandLevelList);
}

void RegisterCatalogueKinds(engine::Runtime& runtime, std::filesystem::path soundRoot) {
    // Wraps a reader that needs no name in the three-argument form RegisterYamlKind calls,
    // dropping the address. Level readers are passed directly because they use it.
    auto noName = [](auto read) {
        return [read](engine::Runtime& rt, const Node& n, const std::string&) { return read(rt, n); };
    };
    RegisterYamlKind<FindingGameTitleSetting>(runtime, kFindingTitles, noName(ReadFindingGameTitleSetting));
    RegisterYamlKind<BSFindingGameTitleSetting>(runtime, kBSFindingTitles, noName(ReadBSFindingGameTitleSetting));
    RegisterYamlKind<PuzzleGameTitleSetting>(runtime, kPuzzleTitles, noName(ReadPuzzleGameTitleSetting));
    RegisterYamlKind<DiffGameTitleSetting>(runtime, kDiffTitles, noName(ReadDiffGameTitleSetting));
    RegisterYamlKind<FindingGameLevelInfo>(runtime, kFindingLevel, ReadFindingGameLevelInfo);
    RegisterYamlKind<BSFindingGameLevelInfo>(runtime, kBSFindingLevel, ReadBSFindingGameLevelInfo);
    RegisterYamlKind<PuzzleGameLevelInfo>(runtime, kPuzzleLevel, ReadPuzzleGameLevelInfo);
    RegisterYamlKind<DiffGameLevelInfo>(runtime, kDiffLevel, ReadDiffGameLevelInfo);
    RegisterYamlKind<TargetFindingGameSetting>(runtime, kTargetFinding, noName(ReadTargetFindingGameSetting));
    RegisterYamlKind<FakeRankInfo>(
        runtime, kFakeRank, [](engine::Runtime&, const Node& n, const std::string&) { return ReadFakeRankInfo(n); });
    // The clips are read and decoded on the worker; setting up the service waits for the entry.
    framework::RegisterKind<SoundManager>(
        runtime, kSound, [root = std::move(soundRoot)](std::string_view bytes, std::string_view address) {
            Node n = engine::content::ParseYaml(std::string(bytes), std::string(address));
            Fields f(n);
            // The file gives a folder relative to the sound root: with root "baked" and "folder:
            // sound" the clips come from baked/sound. The key is required, and any other key is
            // refused before a clip is read.
            const std::filesystem::path folder = root / f.Required("folder");
            f.Done();
            return SoundManager::FromFolder(folder);
        });
}

}  // namespace data
