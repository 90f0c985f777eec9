#include "game/devices/device_link.h"

#include "engine/render/line_renderer.h"

void DeviceLink::Describe(Type<DeviceLink>& type) {
    REFLECT(type, idleColor, liveColor);
}

void DeviceLink::Start() {
    _device = Ref<ILinkedDevice>::Cast(dynamic_cast<Component*>(GetComponentInParent<ILinkedDevice>()));
    _line = GetComponent<LineRenderer>();
}

void DeviceLink::LateUpdate() {
    _line->points.clear();
    if (const Transform* target = _device->LinkTarget()) {
        _line->points = {transform->Position(), target->Position()};
        _line->SetColor(_device->IsLinkLive() ? liveColor : idleColor);
    }
}
