/*
 * Turns a live object tree into template data in two passes. `GatherPaths` first maps the label of
 * every object and component to its path within the copy; `Write` then walks the tree again, and
 * `Settable` uses that map to rewrite references. The map must be complete before writing starts,
 * since a reference may point to an object that comes later in the tree.
 */
#include "engine/scene/snapshot.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using Paths = std::map<std::string, std::string>;

/// "BoxCollider", or "BoxCollider#2" for the object's second.
std::string KeyOf(const Component& component) {
    // Counts the components of the same type up to and including this one, so the first gets 1 and
    // a plain name.
    int ordinal = 0;
    for (const auto& sibling : component.object->Components()) {
        ordinal += &sibling->GetComponentType() == &component.GetComponentType();
        if (sibling.get() == &component) {
            break;
        }
    }
    const std::string& name = component.GetComponentType().name;
    return ordinal == 1 ? name : fmt::format("{}#{}", name, ordinal);
}

/// Adds what the tree's objects and components are called from within a copy, by the labels that references
/// write.
void GatherPaths(const SceneObject& object, const std::string& path, Paths& paths) {
    // For a root "Lamp" with a child "Bulb", the child is entered as "/Lamp/Bulb" and its second
    // Light as "/Lamp/Bulb:Light#2". If a label occurs twice, the first path stays.
    paths.emplace(object.Label(), path);
    for (const auto& component : object.Components()) {
        paths.emplace(component->Label(), path + ":" + KeyOf(*component));
    }
    for (const Transform* child : object.transform->Children()) {
        GatherPaths(*child->object, path + "/" + child->object->name, paths);
    }
}

/// The value at a place, as data that can be read back.
Value Settable(const Place& place, const Paths& paths) {
    Value value = place.Get();
    if (dynamic_cast<const detail::RefCodec*>(place.codec)) {
        // A reference that is null or leads out of the tree has no path here and becomes null.
        const auto within = value.IsNull() ? paths.end() : paths.find(value.AsString());
        return within == paths.end() ? Value() : Value(within->second);
    }
    if (dynamic_cast<const detail::ListCodec*>(place.codec)) {
        for (size_t i = 0; i < value.AsArray().size(); ++i) {
            value.AsArray()[i] = Settable(place.Child(std::to_string(i)), paths);
        }
    } else if (const auto* type = dynamic_cast<const TypeInfo*>(place.codec)) {
        // Fields that cannot be set go first, as reading them back would have nowhere to put them.
        // Those left are converted one by one, so references nested in lists and structures are
        // rewritten too.
        std::erase_if(value.AsObject(), [type](const auto& field) { return !type->CanSet(field.first); });
        for (auto& [name, field] : value.AsObject()) {
            field = Settable(place.Child(name), paths);
        }
    }
    return value;
}

Value Write(const SceneObject& object, const Paths& paths) {
    const Transform& pose = *object.transform;
    Value node = Value::Object{{"name", object.name},
                               {"tag", object.tag},
                               {"layer", object.GetLayer().Write()},
                               {"active", object.IsActiveSelf()},
                               {"position", ToValue(pose.LocalPosition())},
                               {"angle", pose.LocalAngle()},
                               {"scale", ToValue(pose.LocalScale())}};
    // The transform is the first component, and the node's position, angle and scale already stand
    // for it.
    for (const auto& component : object.Components().subspan(1)) {
        Value fields = Settable(Place::Of(*component), paths);
        // Every component shows these of its object, which has them already.
        for (const char* name : {"active", "position", "angle", "scale"}) {
            // Compared with what the base type reads from the same component: a component whose
            // own type gives another value under one of these names keeps it.
            if (fields.At(name) == TypeOf<Component>().Child({component.get()}, name).Get()) {
                fields.Erase(name);
            }
        }
        node.Set(KeyOf(*component), std::move(fields));
    }
    Value::Array children;
    for (const Transform* child : pose.Children()) {
        children.push_back(Write(*child->object, paths));
    }
    node.Set("children", std::move(children));
    return node;
}

}  // namespace

Value Snapshot(const SceneObject& object) {
    Paths paths;
    GatherPaths(object, "/" + object.name, paths);
    return Write(object, paths);
}

// The copy is made through data, so what `Settable` leaves out, such as fields without a setter,
// does not reach it.
SceneObject& Clone(const SceneObject& object) {
    return InstantiateData(Snapshot(object), "a copy of " + object.name);
}

}  // namespace engine
