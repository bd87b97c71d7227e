#pragma once
// The authored data objects (asset entries, groups, scene definitions) read from YAML under content/, and
// the registry of them by name. A file is a list of entries; each names its kind, and its name is its
// address:
//
//   - name: Main_Tutorial_FindingGame     # unique among all data objects; at most 126 bytes
//     kind: template                      # data | template | group | scene | a kind another floor adds
//     template: tutorials/finding_game    # the template (content path without .yaml); default: the name
//     rootType: Ui                        # Ui (under UiRoot, the default) | Sprite (under GameRoot)
//     sortingOrder: 20                    # instantiate order, lower first; default 0
//     forceReset: true                    # a fresh instance each time its scene is instantiated
//     persistent: false                   # load at start and never release
//   - name: levels/forest_01
//     kind: data                          # a YAML data asset, seen as an engine::Node
//     file: levels/forest_01              # default: the name
//   - name: Common
//     kind: group
//     assets: [Main_Tutorial_FindingGame] # entries, by name
//     groups: [Shared]                    # nested groups, by name
//   - name: Scene_Home
//     kind: scene                         # a group with...
//     assets: [...]
//     groups: [Common]
//     relatedScenes: [Scene_Level]        # scenes loaded ahead while this one is current
//
// A kind may also be an expansion: its entry stands for several entries worked out from it (a level list
// gives its title list, and each level's data entry and scene definition). The derived entries are read in
// its place, and naming the entry in Resolve (the settings' Assets) gives all of them, in order.
//
// Reading registers each entry's asset in the catalog at the entry's name, with the asset kind of its
// data-object kind. Names listed by groups and scenes are resolved once every file is read. Any mistake
// (unknown kind or key, a name used twice, a listed name that is missing or of the wrong kind) is a
// ContentError naming the file and line.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "framework/assets/data_object.h"

namespace engine::assets {
class Catalog;
}

namespace framework {

class DataObjectLibrary;

/// What a kind's factory sees of one entry. Every key it does not read is refused afterwards.
class EntryReader {
public:
    const std::string& name() const { return name_; }
    const engine::Node& node() const { return node_; }

    bool Bool(const std::string& key, bool fallback);
    int Int(const std::string& key, int fallback);
    std::string Text(const std::string& key, const std::string& fallback);
    /// One of `choices` (by its text); its index, or `fallback` when the key is absent.
    int Choice(const std::string& key, const std::vector<std::string>& choices, int fallback);
    /// The entry's asset file: the content path under `key` (default: the entry's name) plus ".yaml",
    /// registered in the catalog at the entry's name as an asset of `assetKind`.
    void Source(const std::string& key, const std::string& assetKind);
    /// The data objects named under `key` (a list), appended to `into` once every file is read; each must be
    /// a T.
    template <class T>
    void Link(const std::string& key, std::vector<std::shared_ptr<T>>& into) {
        LinkNames(key, [&into](const std::shared_ptr<DataObjectEntity>& o) {
            auto t = std::dynamic_pointer_cast<T>(o);
            if (!t) return false;
            into.push_back(std::move(t));
            return true;
        });
    }

private:
    friend DataObjectLibrary;
    EntryReader(DataObjectLibrary& library, const engine::Node& node, std::string name)
        : library_(library), node_(node), name_(std::move(name)) {}
    const engine::Node* Take(const std::string& key);
    void LinkNames(const std::string& key, std::function<bool(const std::shared_ptr<DataObjectEntity>&)> add);

    DataObjectLibrary& library_;
    const engine::Node& node_;
    std::string name_;
    std::set<std::string> read_{"name", "kind"};
};

class DataObjectLibrary {
public:
    /// Makes the object of one entry; reads its keys through the reader. Returns a fresh object named
    /// reader.name().
    using Factory = std::function<std::shared_ptr<DataObjectEntity>(EntryReader& reader)>;

    /// Knows the kinds data, template, group and scene.
    DataObjectLibrary();

    /// Adds a data-object kind (e.g. an entry whose asset is a level's data). One factory per kind.
    void AddKind(std::string kind, Factory make);

    /// Works out the entries one entry stands for: a list of entry maps, read in its place. It gets the
    /// entry and the content root; a mistake is a ContentError naming the authored line.
    using Expansion = std::function<engine::Node(const engine::Node& entry, const std::filesystem::path& contentRoot)>;
    /// Adds a kind whose entries expand into others (a kind name is either a factory or an expansion).
    void AddExpansion(std::string kind, Expansion expand);

    /// Reads every .yaml file below each of `folders` (relative to contentRoot, sorted by path), then links
    /// the listed names. Asset files are found under contentRoot and registered in `catalog`. Returns how
    /// many objects were read.
    std::size_t ReadFolders(const std::filesystem::path& contentRoot, const std::vector<std::string>& folders,
                            engine::assets::Catalog& catalog);

    /// Reads one list of entries without linking (for files read one by one, and tests); Link() afterwards.
    void Read(const engine::Node& list, const std::filesystem::path& contentRoot, engine::assets::Catalog& catalog);
    /// Resolves the names listed by every entry read since the last Link.
    void Link();

    /// The object of that name, or null.
    std::shared_ptr<DataObjectEntity> Find(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> FindAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }
    /// Every object, in reading order.
    const std::vector<std::shared_ptr<DataObjectEntity>>& all() const { return objects_; }

    /// The objects named by a list node (the settings asset's Assets), in order; an expanded entry's name
    /// gives every entry derived from it. An unknown name is a ContentError naming its line.
    std::vector<std::shared_ptr<DataObjectEntity>> Resolve(const engine::Node& names) const;

private:
    friend EntryReader;
    void ReadEntry(const engine::Node& entry);

    struct PendingLink {
        engine::Node names;
        std::string owner;
        std::function<bool(const std::shared_ptr<DataObjectEntity>&)> add;
    };

    std::map<std::string, Factory, std::less<>> kinds_;
    std::map<std::string, Expansion, std::less<>> expansions_;
    /// Expanded entry name -> the names derived from it, in reading order.
    std::map<std::string, std::vector<std::string>, std::less<>> expanded_;
    std::map<std::string, std::shared_ptr<DataObjectEntity>, std::less<>> byName_;
    std::vector<std::shared_ptr<DataObjectEntity>> objects_;
    std::vector<PendingLink> pending_;
    // Set while Read runs, for EntryReader::Source.
    const std::filesystem::path* contentRoot_ = nullptr;
    engine::assets::Catalog* catalog_ = nullptr;
};

}  // namespace framework
