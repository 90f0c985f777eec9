/*
 * Rebuilds the line every frame from the device's present target. The points are cleared first, so
 * a null target leaves no line behind.
 */
#include "game/devices/device_link.h"

#include "engine/render/line_renderer.h"
#include "engine/render/water_surface.h"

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
        _line->points = {transform->Position(), EndAt(*target)};
        _line->SetColor(_device->IsLinkLive() ? liveColor : idleColor);
    }
}

Vec3 DeviceLink::EndAt(const Transform& target) {
    // The water is looked up again just when the target changes, not every frame. For a water 4
    // high, the line ends 2 local units above its middle.
    if (!(_target == &target)) {
        _target = &target;
        _water = target.GetComponent<WaterSurface>();
    }
    if (!_water) {
        return target.Position();
    }
    // A water's place is its middle, often deep down.
    return target.TransformPoint(Vec3(0, _water->Size().y / 2, 0));
}
