/*
 * Turns JSON nodes into a tree of blueprints, and blueprints into dormant scene objects. A node
 * starts as a copy of its template, and its own keys are then applied on top. Component values are
 * not read at that point: each plan keeps pointers to them, from the innermost template outwards.
 * `Build` first creates all objects with their components and only then fills in the fields, so
 * that references can reach any of them. A `DataError` gathers the place where it arose on its way
 * up.
 */
#include "engine/scene/blueprint.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// `Of` holds an iterator while nested templates are added, and hands out references to the
// entries. A `std::map` keeps both valid.
struct TemplateBlueprints {
    std::map<std::string, std::optional<Blueprint>> byName;  ///< Empty while that template is being read.
};

const std::string& CheckedTag(const Value& tag) {
    const Value::Array& tags = Assets::Json("config/tags.json").AsArray();
    if (std::ranges::find(tags, tag) == tags.end()) {
        throw tag.Unexpected("a tag of config/tags.json");
    }
    return tag.AsString();
}

// This also labels errors, so a name of the wrong type yields the fallback instead of a second
// error.
std::string NameIn(const Value& node) {
    const Value* name = node.Find("name") ? node.Find("name") : node.Find("template");
    return name && name->IsString() ? name->AsString() : "Object";
}

}  // namespace

Blueprint::Blueprint(const Value& node, std::string_view file) {
    try {
        if (const Value* source = node.Find("template")) {
            *this = Of(Template(source->AsString()));
        }
        if (_name.empty()) {
            _name = NameIn(node);
        }
        Apply(node, file, false);
    } catch (const DataError& error) {
        throw error.In(NameIn(node));
    }
}

const Blueprint& Blueprint::Of(const Template& source) {
    auto& blueprints = Service<TemplateBlueprints>().byName;
    const std::string& file = source.File();
    // The empty slot is made before the file is read. If A uses B and B uses A, the second request
    // for A finds the slot still empty and throws, where it would otherwise recurse without end.
    const auto [entry, isNew] = blueprints.try_emplace(source.Name());
    if (!isNew && !entry->second) {
        throw DataError(fmt::format("the template {} contains itself", source.Name()));
    }
    if (isNew) {
        try {
            const Value& node = Assets::Json(file);
            try {
                Blueprint read(node, file);
                // Without this, a nameless template built on another would go by the inner
                // template's name.
                if (!node.Find("name")) {
                    read._name = source.Name();
                }
                entry->second = std::move(read);
            } catch (const DataError& error) {
                throw error.In(file);
            }
        } catch (const DataError&) {
            // A slot left empty would make the next request claim that the template contains
            // itself, hiding the real error.
            blueprints.erase(entry);
            throw;
        }
    }
    return *entry->second;
}

void Blueprint::Apply(const Value& node, std::string_view file, bool isOverride) {
    // The child was already built from its template when it was read, so a change would come too
    // late.
    if (isOverride && node.Find("template")) {
        throw DataError("an override cannot change the template");
    }
    for (const auto& [key, value] : node.AsObject()) {
        try {
            ApplyMember(key, value, file);
        } catch (const DataError& error) {
            // A child's constructor has already put the child's name on the error, which says more
            // than the key.
            throw key == "children" ? error : error.In(key);
        }
    }
}

void Blueprint::ApplyMember(const std::string& key, const Value& value, std::string_view file) {
    // A capital is enough to count as a component, so a misspelt one is reported as such and not
    // as an unknown key.
    if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType::Find(key)) {
        ApplyComponent(key, value, file);
    } else if (key == "name") {
        _name = value.AsString();
    } else if (key == "tag") {
        _tag = CheckedTag(value);
    } else if (key == "layer") {
        _layer = Layer(value.AsString());
    } else if (key == "active") {
        _active = value.AsBool();
    } else if (key == "position") {
        _position = FromValue<Vec3>(value);
    } else if (key == "angle") {
        _angle = value.AsFloat();
    } else if (key == "scale") {
        // A number scales all axes alike: 2 gives (2, 2, 2). Otherwise the value is read over
        // ones, not over the template's scale.
        _scale = Vec3(value.IsNumber() ? value.AsFloat() : 1);
        if (Reader reader; !value.IsNumber()) {
            CodecOf<Vec3>().Read(&_scale, value, reader);
        }
    } else if (key == "children") {
        for (const Value& child : value.AsArray()) {
            _children.emplace_back(child, file);
        }
    } else if (key == "overrides") {
        for (const auto& [path, node] : value.AsObject()) {
            try {
                Override(path, node, file);
            } catch (const DataError& error) {
                throw error.In(path);
            }
        }
    } else if (key != "template" && key != "note") {
        // The constructor has dealt with `template`, and `note` is let through unread.
        throw DataError("an object has no such key");
    }
}

void Blueprint::ApplyComponent(std::string_view key, const Value& values, std::string_view file) {
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type || type == &ComponentTypeOf<Transform>()) {
        throw DataError("there is no such component");
    }
    // The last character that is not a digit must be the `#` at 0: `#10` passes, while `#2x` fails
    // because of its `x` at 2.
    if (const std::string_view ordinal = key.substr(type->name.size());
        !ordinal.empty() &&
        (ordinal == "#" || ordinal == "#1" || ordinal.find_last_not_of("0123456789") != 0)) {
        throw DataError("further components of a type are numbered from #2");
    }
    auto plan = std::ranges::find(_components, key, &ComponentPlan::key);
    // Null takes away a component that a template gave.
    if (values.IsNull()) {
        if (plan == _components.end()) {
            throw DataError("there is no such component to remove");
        }
        _components.erase(plan);
        return;
    }
    // Names are checked on reading, so a wrong one is reported even if the object is never built.
    for (const auto& field : values.AsObject()) {
        if (!type->info.HasField(field.first)) {
            throw DataError(fmt::format("there is no field \"{}\"", field.first));
        }
    }
    if (plan == _components.end()) {
        // A derived type takes over the plan of its base from another file, along with the fields
        // given there: if Boss derives from Enemy, a Boss over a template's Enemy leaves one
        // component, a Boss with Enemy's values. Within one file both stay, as separate
        // components.
        plan = std::ranges::find_if(_components, [&](const ComponentPlan& other) {
            return other.type != type && type->info.IsA(other.type->info) && other.fields.back().file != file;
        });
    }
    if (plan == _components.end()) {
        plan = _components.emplace(plan);
    }
    plan->key = key;
    plan->type = type;
    // Later entries win in `Fill`, so the order matters. Every plan gets at least one entry here,
    // which the call of `back()` above relies on.
    plan->fields.push_back({&values, file});
}

void Blueprint::Override(std::string_view path, const Value& node, std::string_view file) {
    const size_t slash = path.find('/');
    // For `Body/Arm` this finds `Body`, which then looks for `Arm` among its own children. Of
    // several children with one name, the first is taken.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Blueprint::_name);
    if (child == _children.end()) {
        throw DataError(fmt::format("{} has no child \"{}\"", _name, path.substr(0, slash)));
    }
    if (slash != path.npos) {
        child->Override(path.substr(slash + 1), node, file);
    } else if (node.IsNull()) {
        _children.erase(child);
    } else {
        child->Apply(node, file, true);
    }
}

std::vector<SceneObject*> Blueprint::Build(std::span<const Blueprint> blueprints) {
    std::vector<std::pair<const Blueprint*, SceneObject*>> made;
    std::vector<SceneObject*> roots;
    // Roots are worked out from what has been made so far, so this also serves when `Create` fails
    // halfway.
    const auto gatherRoots = [&] {
        roots.clear();
        for (const auto& entry : made) {
            if (!entry.second->transform->Parent()) {
                roots.push_back(entry.second);
            }
        }
    };
    try {
        for (const Blueprint& blueprint : blueprints) {
            blueprint.Create(nullptr, made);
        }
        gatherRoots();
        for (const auto& [blueprint, object] : made) {
            blueprint->Fill(*object, roots);
        }
    } catch (const std::exception&) {
        gatherRoots();
        for (SceneObject* root : roots) {
            Service<World>().Discard(*root);
        }
        throw;
    }
    return roots;
}

void Blueprint::Create(Transform* parent,
                       std::vector<std::pair<const Blueprint*, SceneObject*>>& made) const {
    SceneObject& object = Service<World>().CreateDormant(_name, parent);
    // The object is recorded before anything else is done to it, so that `Build` can find and
    // discard it if a later step throws.
    made.emplace_back(this, &object);
    if (_tag) {
        object.tag = *_tag;
    }
    object.SetLayer(_layer);
    object.SetActive(_active);
    object.transform->SetLocalPosition(_position);
    object.transform->SetLocalAngle(_angle);
    object.transform->SetLocalScale(_scale);
    for (const ComponentPlan& plan : _components) {
        object.AddComponent(*plan.type);
    }
    for (const Blueprint& child : _children) {
        child.Create(object.transform, made);
    }
}

void Blueprint::Fill(SceneObject& object, std::span<SceneObject* const> roots) const {
    SceneReader reader(&object, roots);
    for (size_t i = 0; i < _components.size(); ++i) {
        const ComponentPlan& plan = _components[i];
        // Component 0 is the transform, which no plan can name, so plan i belongs to component i +
        // 1. That holds only while `Create` adds components in the order of the plans. The cast
        // yields the start of the whole object, whatever its type.
        void* component = dynamic_cast<void*>(object.Components()[i + 1].get());
        for (auto given = plan.fields.begin(); given != plan.fields.end(); ++given) {
            for (const auto& [field, value] : given->values->AsObject()) {
                // A replaced value is not read at all: it may name a child that the override has removed.
                const auto replaces = [&field](const Fields& later) {
                    const Value* other = later.values->Find(field);
                    // An object does not replace an earlier value; both are read, in order. With a
                    // speed of 3 in the template and 5 in the override, only the 5 is read.
                    return other && !other->IsObject();
                };
                if (std::any_of(given + 1, plan.fields.end(), replaces)) {
                    continue;
                }
                try {
                    plan.type->info.ReadField(component, field, value, reader);
                } catch (const DataError& error) {
                    throw error.In(plan.key).In(object.Label()).In(given->file);
                }
            }
        }
    }
}

}  // namespace engine
