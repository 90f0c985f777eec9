#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {

/// An object as data describes it, with its templates and overrides worked in (see docs/scenes.md).
/// It points into the documents that it was read from, which must outlive it.
class Blueprint {
public:
    /// Throws DataError, which names `file` and the place in it.
    Blueprint(const Value& node, std::string_view file);
    /// Worked out once a run.
    static const Blueprint& Of(const Template& source);

    /// Makes dormant roots whose references may reach each other. On a DataError nothing is left behind.
    static std::vector<SceneObject*> Build(std::span<const Blueprint> blueprints);

private:
    /// The fields that one file gives a component.
    struct Fields {
        const Value* values;
        std::string_view file;
    };

    struct ComponentPlan {
        std::string_view key;  ///< "BoxCollider", or "BoxCollider#2" for the second of its type.
        const ComponentType* type;
        std::vector<Fields> fields;  ///< The innermost template's first.
    };

    void Apply(const Value& node, std::string_view file, bool isOverride);
    void ApplyMember(const std::string& key, const Value& value, std::string_view file);
    void ApplyComponent(std::string_view key, const Value& values, std::string_view file);
    void Override(std::string_view path, const Value& node, std::string_view file);
    void Create(Transform* parent, std::vector<std::pair<const Blueprint*, SceneObject*>>& made) const;
    void Fill(SceneObject& object, std::span<SceneObject* const> roots) const;

    std::string _name;
    std::optional<std::string> _tag;
    Layer _layer;
    bool _active = true;
    Vec3 _position{0};
    float _angle = 0;
    Vec3 _scale{1};
    std::vector<ComponentPlan> _components;
    std::vector<Blueprint> _children;
};

}  // namespace engine
