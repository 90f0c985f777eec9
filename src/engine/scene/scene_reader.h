#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace engine {

/// Reads references and event lists as seen from one object (docs/scenes.md gives their forms).
class SceneReader final : public Reader {
public:
    /// Names are looked for nearest to `origin` first, and nowhere but in `roots`. The origin may be null.
    SceneReader(SceneObject* origin, std::span<SceneObject* const> roots) : _origin(origin), _roots(roots) {}

    Trackable& Resolve(std::string_view reference, bool (*accepts)(Trackable&),
                       const std::type_info& wanted) override;
    Listener Bind(const Value& entry, std::span<const CodecGetter> argumentTypes) override;

    /// Throws DataError where the path names no object, or two that are equally near.
    SceneObject& FindObject(std::string_view path) const;

private:
    SceneObject* _origin;
    std::span<SceneObject* const> _roots;
};

}  // namespace engine
