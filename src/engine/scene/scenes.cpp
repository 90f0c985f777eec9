/*
 * Keeps the list of scenes, the active entry and at most one pending load in one shared state, and
 * swaps scenes in the world. `Begin` looks a scene up and parks a pending load; `Advance` takes it
 * out, reads its file and activates it, or puts it back to wait. `Replace` reads and activates in
 * one go, past the waiting stage. Both ways meet in `Activate`, which builds the new objects,
 * unloads the old ones and wakes the new.
 */
#include "engine/scene/scenes.h"

#include "engine/core/assets.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;

    static void Describe(Type<SceneEntry>& type) { REFLECT(type, index, name, file); }
};

// The handle in `load` is shared with the caller of `LoadAsync`, so it can still be read after the
// pending load itself is gone.
struct PendingLoad {
    SceneEntry entry;  ///< The blueprints point at its file name, so a pending load is never moved.
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    std::vector<Blueprint> blueprints;
    bool isUrgent = false;
};

struct SceneState {
    std::vector<SceneEntry> listed = FromValue<std::vector<SceneEntry>>(Assets::Json("scenes/index.json"));
    SceneEntry active;
    std::unique_ptr<PendingLoad> pending;
    Event<> loaded;
};

SceneState& State() {
    return Service<SceneState>();
}

// A scene whose file is missing counts as absent, even if the index lists it.
std::optional<SceneEntry> IfPresent(SceneEntry entry) {
    return Assets::Exists(entry.file) ? std::optional(std::move(entry)) : std::nullopt;
}

std::optional<SceneEntry> Find(int index) {
    const auto found = std::ranges::find(State().listed, index, &SceneEntry::index);
    return found == State().listed.end() ? std::nullopt : IfPresent(*found);
}

// The first listed entry that fits wins, so "3" finds the scene with index 3 unless an earlier
// entry is named "3". An unlisted "cave" becomes scenes/cave.json with index -1.
std::optional<SceneEntry> Find(std::string_view name) {
    const auto found = std::ranges::find_if(State().listed, [name](const SceneEntry& entry) {
        return entry.name == name || std::to_string(entry.index) == name;
    });
    return IfPresent(found != State().listed.end()
                         ? *found
                         : SceneEntry{-1, std::string(name), fmt::format("scenes/{}.json", name)});
}

// The blueprints refer to `file`, so the caller's string must outlive them. A DataError raised
// while the document is taken apart is thrown on with the file's name added.
std::vector<Blueprint> ReadScene(const std::string& file) {
    const Value& document = Assets::Json(file);
    try {
        for (const auto& member : document.AsObject()) {
            if (member.first != "objects" && member.first != "note") {
                throw DataError(fmt::format("a scene has no key \"{}\"", member.first));
            }
        }
        std::vector<Blueprint> blueprints;
        for (const Value& node : document.At("objects").AsArray()) {
            blueprints.emplace_back(node, file);
        }
        return blueprints;
    } catch (const DataError& error) {
        throw error.In(file);
    }
}

void Activate(const SceneEntry& entry, std::span<const Blueprint> blueprints) {
    World& world = Service<World>();
    // The new scene is built whole before the old one goes, so that a fault in its file costs nothing.
    const std::vector<SceneObject*> objects = Blueprint::Build(blueprints);
    // While the old scene ends, its searches must not find the new one.
    std::vector<Transform*> arriving(world.roots.end() - std::ssize(objects), world.roots.end());
    // Relies on `Build` having appended the new roots at the end: of 10 roots with 3 new ones, the
    // last 3 are set aside and 7 remain for `Unload`.
    world.roots.resize(world.roots.size() - objects.size());
    world.Unload(false);
    world.roots.insert(world.roots.end(), arriving.begin(), arriving.end());
    // Set before `Wake`, so that the new scene's `Awake` calls already see its own index and name.
    State().active = entry;
    world.Wake(objects);
    Guard({}, [] { State().loaded.Invoke(); });
}

// A failed load keeps the progress it had reached. All fields are final before the event is
// raised, as its listeners may read them.
void Finish(SceneLoad& load, bool failed) {
    load.failed = failed;
    load.isDone = true;
    load.progress = failed ? load.progress : 1;
    Guard({}, [&] { load.completed.Invoke(); });
}

void DropPending() {
    // Moved out first, so that the listeners of the dropped load no longer see it as pending.
    if (const auto dropped = std::move(State().pending)) {
        Finish(*dropped->load, true);
    }
}

template <class Key>
std::shared_ptr<SceneLoad> Begin(Key key, bool isUrgent) {
    const auto entry = Find(key);
    if (!entry) {
        Log::Error("there is no scene {}", key);
        return nullptr;
    }
    DropPending();
    auto& pending = State().pending = std::make_unique<PendingLoad>();
    pending->entry = *entry;
    pending->isUrgent = isUrgent;
    return pending->load;
}

template <class Key>
void Replace(Key key) {
    const auto entry = Find(key);
    if (!entry) {
        throw DataError(fmt::format("there is no scene {}", key));
    }
    // Read before the pending load is dropped: if the file is faulty, that load stays in place.
    // `entry` must live until the end, because the blueprints point into it.
    const std::vector<Blueprint> blueprints = ReadScene(entry->file);
    DropPending();
    Activate(*entry, blueprints);
}

}  // namespace

int Scenes::ActiveIndex() {
    return State().active.index;
}

const std::string& Scenes::ActiveName() {
    return State().active.name;
}

bool Scenes::Exists(int index) {
    return Find(index).has_value();
}

bool Scenes::Exists(std::string_view name) {
    return Find(name).has_value();
}

bool Scenes::IsLoading() {
    return State().pending != nullptr;
}

bool Scenes::IsUnloading() {
    return Service<World>().IsUnloading();
}

Event<>& Scenes::Loaded() {
    return State().loaded;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    return Begin(index, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return Begin(name, false);
}

bool Scenes::Load(int index) {
    return Begin(index, true) != nullptr;
}

bool Scenes::Load(std::string_view name) {
    return Begin(name, true) != nullptr;
}

void Scenes::LoadNow(int index) {
    Replace(index);
}

void Scenes::LoadNow(std::string_view name) {
    Replace(name);
}

void Scenes::Advance() {
    // The scene that takes over may ask for another load, so this one is taken out while it is worked on.
    auto pending = std::move(State().pending);
    if (!pending) {
        return;
    }
    SceneLoad& load = *pending->load;
    try {
        // `wasReady` is the state before this call. An ordinary load is read in one call, goes
        // back at 0.9 and is activated by a later one; an urgent load passes straight on in the
        // same call. Either waits while `allowActivation` is false.
        const bool wasReady = load.progress >= SceneLoad::ready;
        if (!wasReady) {
            pending->blueprints = ReadScene(pending->entry.file);
            load.progress = SceneLoad::ready;
        }
        if (!load.allowActivation || !(wasReady || pending->isUrgent)) {
            State().pending = std::move(pending);
            return;
        }
        Activate(pending->entry, pending->blueprints);
        Finish(load, false);
    } catch (const std::exception& error) {
        Failures::Report({}, error);
        Finish(load, true);
    }
}

}  // namespace engine
