/*
 * The side with authority broadcasts its position every sendInterval seconds, and the other copies
 * glide from where they are to the position last given to Follow. Both use _sinceReport, one as
 * the time since sending, the other as the time since receiving.
 */
#include "engine/net/network_transform.h"

#include "engine/core/clock.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_manager.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/transform.h"

namespace engine {

void NetworkTransform::Describe(Type<NetworkTransform>& type) {
    REFLECT(type, sendInterval);
}

void NetworkTransform::Awake() {
    _identity = GetComponent<NetworkIdentity>();
    _from = _to = transform->Position();
}

void NetworkTransform::LateUpdate() {
    NetworkManager* manager = _identity->Manager();
    if (!manager) {
        return;
    }
    _sinceReport += Time::UnscaledDelta();
    if (!_identity->HasAuthority()) {
        transform->SetPosition(Glide());
    } else if (_sinceReport >= sendInterval) {
        // Also at rest: the report of where it stopped may be the one that gets lost.
        _sinceReport = 0;
        manager->Broadcast(Value::Array{"move", _identity->Id(), ToValue(Vec2(transform->Position()))},
                           Transport::Delivery::Latest);
    }
}

void NetworkTransform::Follow(Vec2 position) {
    // Comes first, as Glide still needs the old _to and _sinceReport. A report after 0.02 of 0.05
    // seconds starts 40% along the old glide, without a jump.
    _from = Glide();
    _to = position;
    _sinceReport = 0;
}

Vec2 NetworkTransform::Glide() const {
    return _sinceReport < sendInterval ? Lerp(_from, _to, _sinceReport / sendInterval) : _to;
}

}  // namespace engine
