#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is given by its gently starting form; the other two are mirrored from it.
float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float pull = 1.7f;  // Swings back by a tenth of the way.
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    constexpr float halvings = 10;
    return std::exp2(halvings * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

// A ball's fall and three hops, each half as long as the one before, played backwards.
float Bounce(float t) {
    constexpr float falls = 2.75f;
    float fromPeak = (1 - t) * falls;
    float halfHop = 1;
    while (fromPeak > halfHop && halfHop > 0.125f) {
        fromPeak -= 1.5f * halfHop;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromPeak * fromPeak;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0;
    }
    constexpr float (*families[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
