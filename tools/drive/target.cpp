/*
 * Resolves the text by which scripts name objects, components, fields and operations. The
 * constructor only parses and checks the component's type; Get, Set and Call each search the scene
 * anew, pick one component and walk down its fields. No pointer to an object or component is kept
 * between uses, which is what lets a Target survive a change of scene. Only the pointer to the
 * type stays.
 */
#include "drive/target.h"

#include <charconv>

#include <fmt/core.h>

#include "drive/words.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/scenes.h"

namespace drive {

using namespace engine;

namespace {

bool IsNamed(const SceneObject& object, std::string_view path) {
    // A cheap test that spares most objects the building of their full path.
    if (!path.ends_with(object.name)) {
        return false;
    }
    const std::string whole = "/" + object.Label();
    // The slash in front makes only whole names match: "Close" finds "/Panel/Close", but "ose"
    // does not. A path with its own leading slash has to equal the whole path.
    return whole == path || whole.ends_with("/" + std::string(path));
}

std::vector<SceneObject*> ObjectsNamed(std::string_view path) {
    std::vector<SceneObject*> objects;
    for (const Transform* transform : FindAll<Transform>(Inactive::Include)) {
        if (IsNamed(*transform->object, path)) {
            objects.push_back(transform->object);
        }
    }
    // Callers rely on the list never being empty; ObjectNamed takes its front without asking.
    if (objects.empty()) {
        throw DataError(fmt::format("there is no object \"{}\"", path));
    }
    return objects;
}

/// "a[2].b" is "a", "2", "b".
std::vector<std::string> Split(std::string_view path) {
    // Starts with one empty name for the first letters to go into, so the result has at least one
    // entry even for an empty path.
    std::vector<std::string> names(1);
    for (const char letter : path) {
        if (letter == '.' || letter == '[') {
            names.emplace_back();
        } else if (letter != ']') {
            names.back() += letter;
        }
    }
    return names;
}

// Climbs from the component's own object through its parents and returns the first component that
// is a Body or derived from it, so a part of a figure finds the body that carries it.
Component& BodyOf(const Component& component) {
    const ComponentType* body = ComponentType::Find("Body");
    for (const Transform* holder = component.transform; body && holder; holder = holder->Parent()) {
        for (const auto& candidate : holder->object->Components()) {
            if (candidate->GetType().IsA(body->info)) {
                return *candidate;
            }
        }
    }
    throw DataError(fmt::format("{} has no Body, and so no velocity", component.object->Label()));
}

std::vector<SceneObject*> RootObjects() {
    std::vector<SceneObject*> roots;
    for (const Transform* root : SceneRoots()) {
        roots.push_back(root->object);
    }
    return roots;
}

}  // namespace

SceneObject& ObjectNamed(std::string_view path) {
    const std::vector<SceneObject*> objects = ObjectsNamed(path);
    // Prefers the first active match, and falls back to the first of all so that hidden objects
    // can still be named.
    const auto active = std::ranges::find_if(objects, &SceneObject::IsActive);
    return active != objects.end() ? **active : *objects.front();
}

// "Door:Body[1].velocity.x" gives the object "Door", the type Body, the index 1 and the fields
// "velocity" and "x". Without a colon, the whole scene is searched.
Target::Target(std::string text) : _text(std::move(text)) {
    std::string_view path = _text;
    // The last colon divides, so an object's name may contain colons itself.
    if (const size_t colon = path.rfind(':'); colon != path.npos) {
        _object = Unquoted(path.substr(0, colon));
        path.remove_prefix(colon + 1);
    }
    _fields = Split(path);
    const std::string type = _fields.front();
    _fields.erase(_fields.begin());
    _type = ComponentType::Find(type);
    // "Scene" is the one word accepted without a type, and only when no object stands before it.
    // From here on, a null type means the scene.
    if (!_type && (type != "Scene" || _object)) {
        throw DataError(fmt::format("there is no component \"{}\"", type));
    }
    // Split has dropped the brackets, so the text itself must tell whether the next name is an
    // index or a field.
    if (path.substr(type.size()).starts_with('[')) {
        const std::string& number = _fields.front();
        const char* end = number.data() + number.size();
        // The digits must reach the closing bracket: "[]", "[1x]" and "[-1]" are all refused.
        if (number.empty() || std::from_chars(number.data(), end, _index.emplace()).ptr != end) {
            throw DataError(fmt::format("\"{}\" is no index", number));
        }
        _fields.erase(_fields.begin());
    }
}

Value Target::Get() const {
    const auto isOnly = [this](std::string_view field) { return _fields.size() == 1 && _fields[0] == field; };
    if (!_type && isOnly("index")) {
        return Scenes::ActiveIndex();
    }
    if (!_type && isOnly("name")) {
        return Scenes::ActiveName();
    }
    // The count is the number of components found, inactive ones included. Once an object is
    // named, a field of the component called "count" takes precedence; with an index, it is always
    // the field that is read.
    if (_type && !_index && isOnly("count") && !(_object && _type->info.HasField("count"))) {
        return Candidates().size();
    }
    return Navigate(FindComponent(), _fields).Get();
}

void Target::Set(const Value& value) const {
    Component& component = FindComponent();
    const std::vector<SceneObject*> roots = RootObjects();
    SceneReader reader(component.object, roots);
    Navigate(component, _fields).Set(value, reader);
}

Value Target::Call(std::span<const Value> arguments) const {
    if (_fields.empty()) {
        throw DataError("the target names no operation");
    }
    Component& component = FindComponent();
    const std::vector<SceneObject*> roots = RootObjects();
    SceneReader reader(component.object, roots);
    // The last name is the operation, and those before it lead to the value that it is called on.
    // With a single name, that is the component itself.
    return Navigate(component, std::span(_fields).first(_fields.size() - 1))
        .Call(_fields.back(), arguments, reader);
}

std::vector<Component*> Target::Candidates() const {
    if (!_type) {
        throw DataError("the scene offers only \"index\" and \"name\", to be read");
    }
    std::vector<Component*> components;
    if (_object) {
        // Several objects may match the name, and the components of all of them go into one list,
        // so an index counts across them.
        for (const SceneObject* object : ObjectsNamed(*_object)) {
            std::ranges::copy(object->GetComponents<Component>(), std::back_inserter(components));
        }
    } else {
        components = FindAll<Component>(Inactive::Include);
    }
    // Derived types stay in, so a target may name a base type.
    std::erase_if(components, [this](const Component* each) { return !each->GetType().IsA(_type->info); });
    return components;
}

Component& Target::FindComponent() const {
    const std::vector<Component*> components = Candidates();
    // No index counts as 0, so this also catches an empty list. With 2 components, index 2 is
    // refused with "only 2".
    if (_index.value_or(0) >= components.size()) {
        throw DataError(fmt::format("{} has {} {}", _object.value_or("the scene"),
                                    components.empty() ? "no" : fmt::format("only {}", components.size()),
                                    _type->name));
    }
    const auto active =
        std::ranges::find_if(components, [](const Component* each) { return each->object->IsActive(); });
    // An index is taken literally and may pick a component on an inactive object; without one, the
    // first on an active object is preferred.
    return !_index && active != components.end() ? **active : *components[_index.value_or(0)];
}

Place Target::Navigate(Component& component, std::span<const std::string> fields) const {
    // Lets a script ask any component for its velocity. One that has no such field is replaced by
    // the nearest Body, and the name "velocity" is then looked up there.
    const bool borrowsVelocity =
        !fields.empty() && fields[0] == "velocity" && !component.GetType().HasField("velocity");
    Place place = Place::Of(borrowsVelocity ? BodyOf(component) : component);
    for (const std::string& field : fields) {
        place = place.Child(field);
    }
    return place;
}

}  // namespace drive
