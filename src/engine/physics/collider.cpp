/*
 * Ties a collider to the physics world through a Proxy that lives from OnEnable to OnDisable.
 * Setters mark it through Reshape, and the shape queries refresh the world before they ask its
 * figure. IsTouching asks the recorded contacts instead.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Null for a collider that is switched off or has no shape.
const Proxy* CurrentShape(const Collider& collider) {
    // Has to precede the lookup, or a query just after a move or a new size would answer for the
    // old shape.
    Service<PhysicsWorld>().Refresh();
    const Proxy* proxy = Proxy::Of(collider);
    return proxy && !proxy->figure.IsEmpty() ? proxy : nullptr;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    REFLECT(type, friction, bounciness, density, forceSendLayers, ClosestPoint, OverlapPoint);
    type.Property<&Collider::IsTrigger, &Collider::SetTrigger>("isTrigger");
    type.Property<&Collider::Offset, &Collider::SetOffset>("offset");
    type.Property<&Collider::ExcludeLayers, &Collider::SetExcludeLayers>("excludeLayers");
    type.Property<&Collider::Bounds>("bounds");
}

void Collider::OnEnable() {
    _proxy = std::make_unique<Proxy>(*this);
}

void Collider::OnDisable() {
    Contacts& contacts = Service<PhysicsWorld>().contacts;
    _proxy.reset();
    // The proxy is already gone here, so IsTouching gives false for this collider in any code that
    // the exits call.
    contacts.DeliverExits();
}

Body* Collider::AttachedBody() const {
    for (const Transform* above = transform; above; above = above->Parent()) {
        // A body that is switched off is passed over, and the search goes on to the parents above
        // it.
        if (Body* body = above->GetComponent<Body>(); body && body->IsEnabled()) {
            return body;
        }
    }
    return nullptr;
}

Rect Collider::Bounds() const {
    const Proxy* proxy = CurrentShape(*this);
    return proxy ? proxy->figure.Bounds(proxy->toWorld) : Rect::Around(transform->Position(), Vec2(0));
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    if (OverlapPoint(point)) {
        return point;
    }
    // Reached only for a point outside, or for a collider without a shape. The search runs in the
    // figure's own space, so the point is mapped in and the result mapped back out.
    const Proxy* proxy = CurrentShape(*this);
    return proxy ? proxy->toWorld.Point(proxy->figure.NearestOnSurface(proxy->ToLocal(point)))
                 : Vec2(transform->Position());
}

bool Collider::OverlapPoint(Vec2 point) const {
    const Proxy* proxy = CurrentShape(*this);
    return proxy && proxy->figure.Contains(proxy->ToLocal(point));
}

bool Collider::IsTouching(const Collider& other) const {
    return _proxy && other._proxy && Service<PhysicsWorld>().contacts.AreTouching(*_proxy, *other._proxy);
}

void Collider::Reshape() {
    // Without a proxy there is nothing to mark: OnEnable builds one from the settings of that
    // time.
    if (_proxy) {
        _proxy->MarkReshaped();
    }
}

}  // namespace engine
