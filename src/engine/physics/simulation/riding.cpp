#include "engine/physics/simulation/riding.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float rounding = 0.002f;
/// A rider that moves off its support faster than this is jumping.
constexpr float partingSpeed = 0.5f;

Vec2 NextTravel(const Rig& rig) {
    return rig.leaving.linear * Time::step;
}

}  // namespace

void Ride(Rig& rider, const Rig& support, Vec2 point, Vec2 normal) {
    if (!rider.IsDynamic()) {
        return;
    }
    // The contact does all the carrying along its normal. Game code that follows the support as well, in the
    // same step or one late, would lift the rider off it or press it in.
    const float carried =
        std::max(std::abs(Dot(support.lastTravel, normal)), std::abs(Dot(NextTravel(support), normal)));
    const float shifted = Dot(rider.keptShift, normal);
    const bool rests = Dot(rider.Acceleration(), normal) < 0;
    if (carried > 0 && std::abs(shifted) <= carried + rounding && (rests || RidesItself(rider, support))) {
        rider.keptShift -= normal * shifted;
    }

    // A support that slows on its way up or sets off downwards takes its rider along, where it would toss it.
    const Vec2 before = support.arriving.At(point);
    const Vec2 now = support.leaving.At(point);
    if (rests && Dot(now - before, normal) < 0 &&
        Dot(rider.arriving.linear - before, normal) < partingSpeed) {
        rider.leaving.linear -= normal * std::max(0.f, Dot(rider.leaving.linear - now, normal));
    }
}

bool RidesItself(const Rig& rider, const Rig& support) {
    return rider.IsDynamic() && rider.shift != Vec2(0) &&
           std::min(Distance(rider.shift, support.lastTravel), Distance(rider.shift, NextTravel(support))) <
               rounding;
}

}  // namespace engine
