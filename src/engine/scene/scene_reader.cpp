/*
 * Resolves the textual references in scene data to live objects, components and event calls. A
 * path is looked up first, from the origin object outwards or from the roots; what follows a colon
 * then picks a component or an operation on the object found. References that lead nowhere, or fit
 * two objects equally well, end in a DataError. Bound calls prepare their arguments when they are
 * read and check their target each time they run.
 */
#include "engine/scene/scene_reader.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using Level = std::vector<Transform*>;

/// The object that `path` names when its first name is `start`'s, or null.
Transform* Match(Transform& start, std::string_view path) {
    // For "Door/Handle", `start` must be called "Door", and "Handle" is then looked up below it.
    // Without a slash, substr takes the whole path and the match is `start` itself.
    const size_t slash = path.find('/');
    if (start.object->name != path.substr(0, slash)) {
        return nullptr;
    }
    return slash == path.npos ? &start : start.Find(path.substr(slash + 1));
}

/// The shallowest match in these trees, leaving out one that has been searched already.
Transform* Shallowest(Level level, std::string_view path, const Transform* searched, bool descend = true) {
    // Each pass covers one depth. Two matches at the same depth are an error, while a match
    // further down is never reached once a shallower one is found.
    while (!level.empty()) {
        Transform* found = nullptr;
        Level below;
        for (Transform* candidate : level) {
            if (Transform* match = Match(*candidate, path)) {
                if (found) {
                    throw DataError(fmt::format("\"{}\" could be {} or {}", path, found->object->Label(),
                                                match->object->Label()));
                }
                found = match;
            }
            // The searched tree's top is still compared by name; only its descendants, which an
            // earlier search has covered, are left out.
            if (descend && candidate != searched) {
                below.insert(below.end(), candidate->Children().begin(), candidate->Children().end());
            }
        }
        if (found) {
            return found;
        }
        level = std::move(below);
    }
    return nullptr;
}

const ComponentType& RequireType(std::string_view name) {
    if (const ComponentType* type = ComponentType::Find(name)) {
        return *type;
    }
    throw DataError(fmt::format("there is no component \"{}\"", name));
}

/// The component that "BoxCollider" or "BoxCollider#2" names.
Component& ComponentOn(const SceneObject& object, std::string_view key) {
    const size_t hash = key.find('#');
    const TypeInfo& wanted = RequireType(key.substr(0, hash)).info;
    // Counts from 1, so a key without "#" means the first match. Text that is no number gives 0,
    // which the countdown steps past to -1, so the search ends in the error below.
    int ordinal = hash == key.npos ? 1 : std::atoi(std::string(key.substr(hash + 1)).c_str());
    for (const auto& component : object.Components()) {
        // Classes derived from the wanted one match too, and so take part in the numbering.
        if (component->GetType().IsA(wanted) && --ordinal == 0) {
            return *component;
        }
    }
    throw DataError(fmt::format("{} has no {}", object.Label(), key));
}

Component* FirstInScene(const TypeInfo& type) {
    // Active components win; the second pass, which includes inactive ones, matters only when the
    // first finds nothing.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (Component* component : FindAll<Component>(inactive)) {
            if (component->GetType().IsA(type)) {
                return component;
            }
        }
    }
    return nullptr;
}

void Run(const PreparedCall& call, Trackable& target, void* const* arguments) {
    // A dynamic cast to void* gives the address of the complete object, which is what the type
    // info from GetType describes; the address of the Trackable base may differ.
    call.Run(dynamic_cast<void*>(&target), &target.GetType(), arguments);
}

}  // namespace

SceneObject& SceneReader::FindObject(std::string_view path) const {
    const auto roots = [this] {
        Level level;
        for (const SceneObject* root : _roots) {
            level.push_back(root->transform);
        }
        return level;
    };
    Transform* from = _origin ? _origin->transform : nullptr;
    Transform* found = nullptr;
    if (path.starts_with('/')) {
        // A leading slash ties the first name to a root, so the search does not descend.
        found = Shallowest(roots(), path.substr(1), nullptr, false);
    } else if (path.starts_with('.')) {
        std::string_view rest = path;
        // Takes one dotted step at a time: "../../Door" moves to the parent, then to the
        // grandparent, and leaves "Door" to be found below it. A path of dots alone names the
        // object reached, and climbing above a root ends in the error below.
        while (from && rest.starts_with('.')) {
            const size_t slash = rest.find('/');
            from = rest.starts_with("..") ? from->Parent() : from;
            rest = slash == rest.npos ? "" : rest.substr(slash + 1);
        }
        found = from && !rest.empty() ? from->Find(rest) : from;
    } else {
        const Transform* searched = nullptr;
        // Searches below the origin first, then tries the origin itself, then does the same from
        // its parent, and so on upwards. `searched` is the branch just left, so no subtree is
        // walked twice. Nearness therefore decides between objects of the same name.
        for (; from && !found; searched = std::exchange(from, from->Parent())) {
            found = Shallowest(Level(from->Children().begin(), from->Children().end()), path, searched);
            // Its own ancestor is nearer than that one's namesakes, so a template can name its root.
            found = found ? found : Match(*from, path);
        }
        // With no origin the loop does not run, and this search over all roots is the only one.
        found = found ? found : Shallowest(roots(), path, searched);
    }
    if (!found) {
        throw DataError(fmt::format("there is no object \"{}\"", path));
    }
    return *found->object;
}

Trackable& SceneReader::Resolve(std::string_view reference, bool (*accepts)(Trackable&),
                                const std::type_info& wanted) {
    const size_t colon = reference.find(':');
    SceneObject& object = FindObject(reference.substr(0, colon));
    if (colon != reference.npos) {
        // A component that is named outright must fit; the object's other components are not tried
        // in its place.
        if (Component& named = ComponentOn(object, reference.substr(colon + 1)); accepts(named)) {
            return named;
        }
        throw DataError(fmt::format("\"{}\" is no {}", reference, TypeName(wanted)));
    }
    // The object itself has first claim, then its components in order, so where several would do,
    // the earliest is taken.
    if (accepts(object)) {
        return object;
    }
    for (const auto& component : object.Components()) {
        if (accepts(*component)) {
            return *component;
        }
    }
    throw DataError(fmt::format("{} has no {}", object.Label(), TypeName(wanted)));
}

Reader::Listener SceneReader::Bind(const Value& entry, std::span<const CodecGetter> argumentTypes) {
    // An entry is either a lone string or an array of the call followed by its arguments. The lone
    // string becomes a span of one, which leaves no arguments.
    const std::span<const Value> parts =
        entry.IsArray() ? std::span<const Value>(entry.AsArray()) : std::span(&entry, 1);
    if (parts.empty()) {
        throw entry.Unexpected("a call");
    }
    const std::string_view text = parts[0].AsString();
    // Splits at the last colon: "House/Door:Animator.Play" gives the object "House/Door", the
    // component "Animator" and the member "Play". "Door:Open" has no dot, so "Open" is called on
    // the object itself.
    const size_t colon = text.rfind(':');
    const std::string_view call = colon == text.npos ? text : text.substr(colon + 1);
    const size_t dot = call.find('.');
    const std::string_view member = dot == call.npos ? call : call.substr(dot + 1);

    if (colon == text.npos) {
        if (dot == call.npos) {
            throw parts[0].Unexpected(
                "\"Object:Operation\", \"Object:Component.Operation\" or \"Component.Operation\"");
        }
        const ComponentType& type = RequireType(call.substr(0, dot));
        // The type must exist now, but its component is looked up only when the event first fires.
        // The lambda is mutable so that it can keep the result, and it searches again whenever the
        // Ref is empty.
        return [&type, prepared = type.info.Prepare(member, parts.subspan(1), *this, argumentTypes),
                target = Ref<Component>()](void* const* arguments) mutable {
            if (!target) {
                target = FirstInScene(type.info);
            }
            if (!target) {
                throw DataError(fmt::format("an event calls {}, but the scene has none", type.name));
            }
            Run(prepared, *target, arguments);
        };
    }

    SceneObject& object = FindObject(text.substr(0, colon));
    Trackable& target =
        dot == call.npos ? static_cast<Trackable&>(object) : ComponentOn(object, call.substr(0, dot));
    // Here the target is fixed at binding. It is held by handle, so once the target is gone the
    // event does nothing, whereas the form without an object throws when it finds no component.
    return [handle = target.GetHandle(),
            prepared = target.GetType().Prepare(member, parts.subspan(1), *this, argumentTypes)](
               void* const* arguments) {
        if (Trackable* alive = handle.Target()) {
            Run(prepared, *alive, arguments);
        }
    };
}

}  // namespace engine
