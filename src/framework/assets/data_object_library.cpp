/*
 * Turns YAML entries into named data objects in two passes. ReadFolders hands each sorted file to
 * Read, where ReadEntry either runs the kind's factory on an EntryReader or expands the entry and
 * reads the derived ones recursively. The reader notes which keys it is asked for, registers asset
 * files in the catalog and parks listed names in pending_. Link then turns those names into
 * pointers and refuses cyclic groups, so the lists of groups and scenes stay unfilled until it has
 * run.
 */
#include "framework/assets/data_object_library.h"

#include <algorithm>

#include "engine/assets/catalog.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "framework/assets/asset_kinds.h"
#include "framework/scenes/scene_info.h"

namespace framework {

// ---- EntryReader

const engine::Node* EntryReader::Take(const std::string& key) {
    // The key is noted even when its value is null, so a key left blank takes the fallback and
    // still passes the unknown-key check in ReadEntry.
    read_.insert(key);
    const engine::Node* n = node_.Find(key);
    return n && !n->IsNull() ? n : nullptr;
}

bool EntryReader::Bool(const std::string& key, bool fallback) {
    const engine::Node* n = Take(key);
    return n ? n->AsBool() : fallback;
}

int EntryReader::Int(const std::string& key, int fallback) {
    const engine::Node* n = Take(key);
    return n ? n->AsInt() : fallback;
}

std::string EntryReader::Text(const std::string& key, const std::string& fallback) {
    const engine::Node* n = Take(key);
    return n ? n->text() : fallback;
}

int EntryReader::Choice(const std::string& key, const std::vector<std::string>& choices, int fallback) {
    const engine::Node* n = Take(key);
    if (!n) return fallback;
    // The position in choices is the result: for the template kind, "Ui" gives 0 and "Sprite"
    // gives 1. The match is exact, so "sprite" fails.
    auto it = std::find(choices.begin(), choices.end(), n->text());
    if (it == choices.end()) {
        std::string list;
        for (const auto& c : choices) list += (list.empty() ? "" : ", ") + c;
        n->Fail(key + " is one of " + list + ", not '" + n->text() + "'");
    }
    return static_cast<int>(it - choices.begin());
}

void EntryReader::Source(const std::string& key, const std::string& assetKind) {
    // The suffix is appended to the text, so a dot inside the path is kept. This needs
    // contentRoot_ and catalog_, which Read sets, so a factory can call it only while an entry is
    // being read.
    const std::string path = Text(key, name_);
    library_.catalog_->Add(name_, *library_.contentRoot_ / (path + ".yaml"), assetKind);
}

void EntryReader::LinkNames(const std::string& key, std::function<bool(const std::shared_ptr<DataObjectEntity>&)> add) {
    const engine::Node* n = Take(key);
    if (!n) return;
    if (!n->IsList()) n->Fail(key + " is a list of names");
    // The names are stored by value because the file's node is a temporary in ReadFolders and is
    // gone before Link runs.
    library_.pending_.push_back({*n, name_, std::move(add)});
}

// ---- DataObjectLibrary

namespace {

// The object and its catalog entry both take the reader's name, which ties the object to its file;
// the source key only chooses the path.
template <class T>
std::shared_ptr<T> ReadAsset(EntryReader& r, const std::string& assetKind, const std::string& sourceKey) {
    auto a = std::make_shared<T>(r.name());
    a->persistent = r.Bool("persistent", false);
    r.Source(sourceKey, assetKind);
    return a;
}

// Link keeps references to these two vectors until the names are resolved. They live inside the
// shared object, so returning the pointer does not move them, but a factory must not hand back a
// copy of the object instead.
template <class T>
std::shared_ptr<T> ReadGroup(EntryReader& r) {
    auto g = std::make_shared<T>(r.name());
    r.Link("assets", g->childAssets);
    r.Link("groups", g->childGroups);
    return g;
}

}  // namespace

DataObjectLibrary::DataObjectLibrary() {
    AddKind("data", [](EntryReader& r) { return ReadAsset<AddressableAssetT<engine::Node>>(r, kDataKind, "file"); });
    AddKind("template", [](EntryReader& r) {
        auto t = ReadAsset<AddressableAsset_Template>(r, kTemplateKind, "template");
        // Choice returns a position that is cast directly, so the order of these texts must match
        // the values of TemplateRootType.
        t->rootType = static_cast<TemplateRootType>(r.Choice("rootType", {"Ui", "Sprite"}, 0));
        t->sortingOrder = r.Int("sortingOrder", 0);
        t->forceReset = r.Bool("forceReset", false);
        return t;
    });
    AddKind("group", [](EntryReader& r) { return ReadGroup<AddressableAssetGroup>(r); });
    AddKind("scene", [](EntryReader& r) {
        auto s = ReadGroup<SceneInfo>(r);
        r.Link("relatedScenes", s->relatedScenes);
        return s;
    });
}

void DataObjectLibrary::AddKind(std::string kind, Factory make) {
    // Both maps share one set of kind names. ReadEntry looks at expansions first, so a factory
    // under the same name would never be reached.
    if (kinds_.count(kind) || expansions_.count(kind))
        throw engine::UsageError("data objects: the kind '" + kind + "' is known already");
    kinds_.emplace(std::move(kind), std::move(make));
}

void DataObjectLibrary::AddExpansion(std::string kind, Expansion expand) {
    if (kinds_.count(kind) || expansions_.count(kind))
        throw engine::UsageError("data objects: the kind '" + kind + "' is known already");
    expansions_.emplace(std::move(kind), std::move(expand));
}

void DataObjectLibrary::Read(const engine::Node& list, const std::filesystem::path& contentRoot,
                             engine::assets::Catalog& catalog) {
    if (!list.IsList()) list.Fail("a data object file is a list of entries");
    // Borrowed pointers for the entries below: expansions get the content root, and
    // EntryReader::Source uses both.
    contentRoot_ = &contentRoot;
    catalog_ = &catalog;
    for (const engine::Node& entry : list.items()) ReadEntry(entry);
    contentRoot_ = nullptr;
    catalog_ = nullptr;
}

void DataObjectLibrary::ReadEntry(const engine::Node& entry) {
    if (!entry.IsMap()) entry.Fail("a data object is a map with a name and a kind");
    const std::string name = entry.At("name").text();
    if (name.empty()) entry.At("name").Fail("a data object needs a name");
    // Expanded entries have no object in byName_, so their names have to be checked separately.
    if (byName_.count(name) || expanded_.count(name))
        entry.At("name").Fail("a second data object is named '" + name + "'");
    const engine::Node& kindNode = entry.At("kind");
    if (auto expansion = expansions_.find(kindNode.text()); expansion != expansions_.end()) {
        const engine::Node derived = expansion->second(entry, *contentRoot_);
        if (!derived.IsList()) entry.Fail("a " + kindNode.text() + " must stand for a list of entries");
        std::vector<std::string> names;
        for (const engine::Node& d : derived.items()) {
            // Reading comes first because it checks that the derived entry is a map with a
            // non-empty name; the lookup on the next line relies on that. Derived entries also
            // pass the same duplicate check as authored ones.
            ReadEntry(d);
            names.push_back(d.At("name").text());
        }
        expanded_.emplace(name, std::move(names));
        return;
    }
    auto kind = kinds_.find(kindNode.text());
    if (kind == kinds_.end()) kindNode.Fail("no data object kind '" + kindNode.text() + "'");
    EntryReader reader(*this, entry, name);
    std::shared_ptr<DataObjectEntity> object = kind->second(reader);
    // This has to follow the factory, since only its calls fill read_ beyond "name" and "kind". A
    // template entry with the key "sortOrder", for example, fails with "a template has no
    // 'sortOrder'".
    for (const auto& [key, value] : entry.members())
        if (!reader.read_.count(key)) value.Fail("a " + kindNode.text() + " has no '" + key + "'");
    // The map takes a copy of the pointer first, because the move into objects_ leaves the local
    // one empty.
    byName_.emplace(name, object);
    objects_.push_back(std::move(object));
}

namespace {
// A group nested in itself would own itself and list nothing new; refuse it by name.
void CheckNesting(const AddressableAssetGroup& group, std::vector<const AddressableAssetGroup*>& path,
                  const engine::Node& where) {
    // The path holds the groups from the starting one down to the current parent, compared by
    // address. If A lists B and B lists A, the second visit to A finds it there and reports "A ->
    // B -> A".
    if (std::find(path.begin(), path.end(), &group) != path.end()) {
        std::string chain;
        for (const auto* g : path) chain += g->name() + " -> ";
        where.Fail("the group '" + group.name() + "' is nested in itself (" + chain + group.name() + ")");
    }
    path.push_back(&group);
    for (const auto& child : group.childGroups) CheckNesting(*child, path, where);
    // Leaving the path again lets two branches share a group: A listing B and C, which both list
    // D, is no cycle.
    path.pop_back();
}
}  // namespace

void DataObjectLibrary::Link() {
    // Taking the whole list leaves pending_ empty, so a later Link handles only entries read after
    // this one and appends nothing twice.
    std::vector<PendingLink> links = std::exchange(pending_, {});
    for (PendingLink& link : links) {
        for (const engine::Node& n : link.names.items()) {
            auto target = Find(n.text());
            if (!target) n.Fail("'" + link.owner + "' lists '" + n.text() + "', which is no data object");
            // The callback made by EntryReader::Link casts the target to the list's element type
            // and returns false when the cast fails; otherwise it appends the target, keeping the
            // authored order.
            if (!link.add(target))
                n.Fail("'" + link.owner + "' lists '" + n.text() + "', which is of another kind here");
        }
    }
    // Nesting is checked only after every name is linked, since a cycle may close through the last
    // list. Shared pointers in a cycle would keep each other alive for good, hence the clearing
    // before the rethrow.
    try {
        for (const PendingLink& link : links) {
            std::vector<const AddressableAssetGroup*> path;
            if (auto group = FindAs<AddressableAssetGroup>(link.owner)) CheckNesting(*group, path, link.names);
        }
    } catch (const engine::ContentError&) {
        // The library is of no use now; let the groups that own each other go.
        for (const auto& o : objects_)
            if (auto group = std::dynamic_pointer_cast<AddressableAssetGroup>(o)) group->childGroups.clear();
        throw;
    }
}

std::size_t DataObjectLibrary::ReadFolders(const std::filesystem::path& contentRoot,
                                           const std::vector<std::string>& folders, engine::assets::Catalog& catalog) {
    const std::size_t before = objects_.size();
    for (const std::string& folder : folders) {
        const std::filesystem::path dir = contentRoot / folder;
        if (!std::filesystem::is_directory(dir)) throw engine::IoError("data objects: no folder " + dir.string());
        std::vector<std::filesystem::path> files;
        // The extension must be exactly ".yaml". Directory iteration has no fixed order, so the
        // sort below is what makes the reading order repeatable.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".yaml") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string shown = file.lexically_relative(contentRoot).generic_string();
            Read(engine::content::ReadYamlFile(file.string(), shown), contentRoot, catalog);
        }
    }
    // One Link after all folders lets an entry list names from later files and other folders.
    Link();
    // Counts objects, so an expansion adds the number of its derived objects and nothing for
    // itself.
    return objects_.size() - before;
}

std::shared_ptr<DataObjectEntity> DataObjectLibrary::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<DataObjectEntity>> DataObjectLibrary::Resolve(const engine::Node& names) const {
    if (!names.IsList()) names.Fail("a list of data object names");
    std::vector<std::shared_ptr<DataObjectEntity>> out;
    for (const engine::Node& n : names.items()) {
        // An expanded name is replaced by its derived objects on the spot: a name standing for
        // three entries adds three pointers. Repeated names are not merged.
        if (auto e = expanded_.find(n.text()); e != expanded_.end()) {
            for (const std::string& derived : e->second) out.push_back(Find(derived));
            continue;
        }
        auto o = Find(n.text());
        if (!o) n.Fail("no data object '" + n.text() + "'");
        out.push_back(std::move(o));
    }
    return out;
}

}  // namespace framework
