#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace engine {

/// What a Tween handle stands for: a changing value, a sequence of steps, or a bare length of time.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
        bool reached = false;
        bool passed = false;
    };

    Handle owner;
    Handle target;
    std::function<Lanes()> get;
    std::function<void(const Lanes&)> set;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Lanes from{};
    Lanes to{};
    double length = 0;  ///< Of one round.
    double delay = 0;
    int rounds = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool bySpeed = false;
    bool relative = false;
    bool isAngle = false;
    bool unscaled = false;

    std::vector<Step> steps;  ///< By their starts.
    double lastAppendedAt = 0;
    bool isStep = false;

    double clock = 0;  ///< Includes the delay.
    bool begun = false;
    bool paused = false;
    bool ended = false;

    bool IsOver() const {
        return ended || (owner.IsSet() && !owner.IsAlive()) || (target.IsSet() && !target.IsAlive());
    }
    /// From the beginning of the first round to the end of the last.
    double TotalLength() const;
    /// Takes the start value, and works out the end and the length that depend on it.
    void Begin();
    /// The seconds that the way takes at the speed given as the length, from the present value.
    double LengthAtSpeed() const;
    /// Shows it as it is that long after its beginning; before it, for a negative time.
    void Seek(double time, bool withCalls);
    /// Moves the clock on, and ends the tween if that takes it to its end.
    void Advance(double seconds);
    void Complete();
    void KillOn(Handle changed);

private:
    void Show(double position, bool withCalls);
    void ShowValue(double position) const;
    void RewindSteps(double position);
    void PlaySteps(double position, bool withCalls);
    Lanes WayFrom(const Lanes& start) const;
    void Finish();

    int64_t _round = 0;
    double _position = -1;
};

}  // namespace engine
