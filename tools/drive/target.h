#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace drive {

/// The object of that name or path ("Panel/Close"; "/Door" from the top of the scene): the first active one,
/// else the first. Throws DataError where there is none.
engine::SceneObject& ObjectNamed(std::string_view path);

/// A value or an operation in the running scene: `[OBJECT:]Component[[N]].field[.field…]`. It is looked up
/// afresh at every use, so it outlasts a scene change. Everything throws DataError.
class Target {
public:
    explicit Target(std::string text);

    const std::string& Text() const { return _text; }
    engine::Value Get() const;
    void Set(const engine::Value& value) const;
    engine::Value Call(std::span<const engine::Value> arguments) const;

private:
    /// Every component of the type, on the object or in the scene, switched off or not.
    std::vector<engine::Component*> Candidates() const;
    engine::Component& FindComponent() const;
    engine::Place Navigate(engine::Component& component, std::span<const std::string> fields) const;

    std::string _text;
    std::optional<std::string> _object;
    const engine::ComponentType* _type = nullptr;  ///< Null for `Scene`.
    std::optional<size_t> _index;
    std::vector<std::string> _fields;
};

}  // namespace drive
