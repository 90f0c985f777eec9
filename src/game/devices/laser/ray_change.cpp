/*
 * Takes in the beams that reach a prism during a frame and traces them onward from where they
 * entered. GetRay picks the colour and counts the beam, and Ray appends its path to the shared
 * linePoints. LateUpdate resets the count and blanks the line if no beam came.
 */
#include "game/devices/laser/ray_change.h"

#include "game/devices/laser/ray_tracer.h"

void RayChange::Describe(Type<RayChange>& type) {
    type.Base<RaySource>();
    REFLECT(type, rayChangeType, rayPosition, rayCount, GetRay, UpdateRayChangeType, UpdateRayType);
}

void RayChange::LateUpdate() {
    if (std::exchange(rayCount, 0) == 0) {
        linePoints.clear();
        DrawBeam();
    }
}

void RayChange::GetRay(RayType incoming, Vec2 hitPoint, float distance, Vec2 direction,
                       int reflectionsRemaining) {
    if (reflectionsRemaining < 1) {
        return;
    }
    ++rayCount;
    rayPosition = hitPoint;
    if (rayChangeType == RayType::None) {
        rayType = incoming;
    } else if (IsReal(rayChangeType)) {
        rayType = rayChangeType;
    }
    UpdateRayType();
    Ray(direction, distance, reflectionsRemaining);
}

void RayChange::UpdateRayChangeType() {
    if (rayChangeType == RayType::None || IsReal(rayChangeType)) {
        TintBody(rayChangeType);
    }
}

void RayChange::UpdateRayType() {
    // GetRay comes here for each beam, so without this check the fade would restart every frame.
    if (IsReal(rayType) && std::exchange(_shownType, rayType) != rayType) {
        Shine();
    }
}

void RayChange::Ray(Vec2 direction, float distance, int reflectionsRemaining) {
    // The first beam of a frame drops the old line; a second finds a count of 2 and adds its
    // points.
    if (rayCount <= 1) {
        linePoints.clear();
    }
    if (rayType != RayType::None) {
        RayTracer::Trace({rayType, rayPosition, direction, distance, reflectionsRemaining, rayLayerMask},
                         RayTracer::Source::Changer, linePoints);
        DrawBeam();
    }
}
