/*
 * Sets up the roots of the interface and runs layouts below them. An outermost canvas fills the
 * screen and is handed to the Interface service, while a world canvas is a renderer that lays
 * itself out in LateUpdate and has the service paint it from Draw.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

void ArrangeBelow(SceneObject& object, int axis) {
    // By index, since a layout may give an object the rectangle that it lacks.
    for (size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* rect = ComponentCast<RectTransform>(component)) {
            rect->LocalRect();
        } else if (auto* controller = ComponentCast<ILayoutController>(component);
                   controller && component.IsRunning()) {
            controller->Arrange(axis);
        }
    }
    // Children come after the object's own controllers, so what a parent decides is settled before
    // they arrange their contents.
    for (Transform* child : object.transform->Children()) {
        if (child->object->IsActive()) {
            ArrangeBelow(*child->object, axis);
        }
    }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    REFLECT(type, sortingOrder);
}

void Canvas::Awake() {
    RectTransform& rect = GetRectTransform();
    // A canvas with another above it skips all this and keeps its own rectangle.
    if (!transform->Parent() || !transform->Parent()->GetComponentInParent<Canvas>()) {
        rect._fillsScreen = true;
        rect.Resync();
        Service<Interface>().Add(*this);
    }
}

float Canvas::ScaleFactor() {
    // At least one pixel a side keeps the factor above zero. A screen of 2560 by 1080 gives 1.33
    // and 1, and the smaller is used so that both sides fit.
    const Vec2 room = Vec2(glm::max(App().screenSize, 1)) / referenceSize;
    return std::min(room.x, room.y);
}

void Canvas::LayOut(SceneObject& root) {
    // The whole tree is arranged along x before y, so a height may depend on a width that is
    // already settled.
    ArrangeBelow(root, 0);
    ArrangeBelow(root, 1);
}

void WorldCanvas::Describe(Type<WorldCanvas>& type) {
    type.Base<Renderer>();
}

void WorldCanvas::Awake() {
    Canvas::MarkWorldRoot(RectTransform::Of(*object));
}

Rect WorldCanvas::Bounds() const {
    return transform->Matrix().Bounds(RectTransform::Of(*object).LocalRect());
}

void WorldCanvas::Draw(DrawList& list, const Camera&) {
    Service<Interface>().PaintInWorld(list, *object);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    REFLECT(type, alpha, interactable, blocksPointer, SetShown);
}

// Hiding clears both alpha and blocking, which lets ElementList::Gather skip everything below the
// object.
void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = shown;
    blocksPointer = shown;
}

void ClipMask::Describe(Type<ClipMask>& type) {
    REFLECT(type, padding);
}

}  // namespace engine
