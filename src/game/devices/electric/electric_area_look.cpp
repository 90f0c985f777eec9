/*
 * Refits the veil and the arrows to the box every frame, so changes to its scale, size or
 * direction show at once.
 */
#include "game/devices/electric/electric_area_look.h"

#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/devices/electric/electric_area.h"

void ElectricAreaLook::Describe(Type<ElectricAreaLook>& type) {
    REFLECT(type, area, box, veil, arrows, driftSpeed);
}

void ElectricAreaLook::LateUpdate() {
    const Vec2 scale = glm::abs(Vec2(box->transform->Scale()));
    // A flat box would mean dividing by zero below.
    if (scale.x == 0 || scale.y == 0) {
        return;
    }
    // Undoing the box's scale keeps the arrows and the border at their own size.
    transform->SetLocalScale(Vec3(1.f / scale, 1));
    const Vec2 size = box->Size() * scale;
    veil->SetSize(size);

    arrows->transform->SetAngle(SignedAngle({0, 1}, Vec2(area->direct)));
    // Arrows at a right angle to the box need its sides swapped: 4 by 6 becomes 6 by 4.
    const bool isCrosswise = std::abs(Dot(arrows->transform->Up(), transform->Up())) < 0.5f;
    arrows->SetSize(isCrosswise ? Vec2(size.y, size.x) : size);
    // Keeps the offset from 0 up to 1, so 0.1 less 0.2 wraps to 0.9.
    arrows->textureOffset.y = glm::fract(arrows->textureOffset.y - driftSpeed * Time::Delta());
}
