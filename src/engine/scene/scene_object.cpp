/*
 * Holds the state of one scene object and walks the hierarchy for component searches. Changes to
 * the active switch and newly added components are handed to the World service, which reconciles
 * them. The walks stop as soon as a visitor returns true, and that result travels back up through
 * the recursion.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Visit = bool (*)(Component&, void*);

bool VisitObject(const SceneObject& object, Visit visit, void* context) {
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return visit(*component, context); });
}

bool VisitTrees(std::span<Transform* const> trees, bool (SceneObject::*counts)() const, Visit visit,
                void* context) {
    // Goes depth first, an object before its children. A tree whose top fails `counts` is left out
    // whole, so asking each object for its own switch is enough; a null `counts` lets everything
    // through.
    return std::ranges::any_of(trees, [&](const Transform* tree) {
        return (!counts || (tree->object->*counts)()) &&
               (VisitObject(*tree->object, visit, context) ||
                VisitTrees(tree->Children(), counts, visit, context));
    });
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    REFLECT(type, name, tag, SetActive);
    type.Property<&SceneObject::GetLayer, &SceneObject::SetLayer>("layer");
    type.Property<&SceneObject::IsActive, &SceneObject::SetActive>("active");
    type.Property<&SceneObject::IsActiveSelf>("activeSelf");
}

void SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    transform->Invalidate();
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has does nothing, so the world reconciles only real changes.
    if (std::exchange(_activeSelf, active) != active) {
        Service<World>().Reconcile(*this);
    }
}

Component& SceneObject::AddComponent(const ComponentType& type,
                                     const std::function<void(Component&)>& prepare) {
    if (!type.create) {
        throw DataError(type.name + " is only a base of other components");
    }
    Component& added = *_components.emplace_back(type.create());
    ++_componentsVersion;
    // The first component added becomes the transform without a check of its type, so a Transform
    // must be added before anything else.
    if (!transform) {
        transform = static_cast<Transform*>(&added);
    }
    // These links are set before `prepare` runs, so it can already use the component's object and
    // transform. Reconcile comes last, so that it sees the prepared values.
    added._type = &type;
    added._classKey = type.classKey;
    added.object = this;
    added.transform = transform;
    if (prepare) {
        prepare(added);
    }
    Service<World>().Reconcile(added);
    return added;
}

const TypeInfo& SceneObject::GetType() const {
    return TypeOf<SceneObject>();
}

std::string SceneObject::Label() const {
    // Joins the names from the root down, as in "House/Door/Handle".
    return transform->Parent() ? transform->Parent()->object->Label() + "/" + name : name;
}

void detail::VisitComponents(const SceneObject* start, Scope scope, Inactive inactive, Visit visit,
                             void* context) {
    // The start object's own switch is never tested: a search from an object that is off still
    // looks at it and at those children that are on themselves.
    const auto counts = inactive == Inactive::Skip ? &SceneObject::IsActiveSelf : nullptr;
    if (scope == Scope::Scene) {
        VisitTrees(Service<World>().roots, counts, visit, context);
    } else if (VisitObject(*start, visit, context)) {
        return;
    } else if (scope == Scope::Children) {
        VisitTrees(start->transform->Children(), counts, visit, context);
    } else if (scope == Scope::Parents && start->transform->Parent()) {
        // Climbs one parent per call and looks at each one's components, whatever their switches
        // say.
        VisitComponents(start->transform->Parent()->object, scope, inactive, visit, context);
    }
}

}  // namespace engine
