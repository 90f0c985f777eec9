/*
 * Turns elapsed time into a place and shows that place. Advance keeps the clock, Seek splits the
 * time into a round and a position within it, and Show either sets an eased value or plays and
 * rewinds the steps, which are TweenStates sought in the same way. Begin must run before a place
 * is shown, because the start value, and a length given as a speed, are read only then. Callbacks
 * may end or extend the tween, so its state is checked again after them.
 */
#include "engine/animation/tween_state.h"

#include <numeric>
#include <utility>

#include "engine/core/guard.h"

namespace engine {
namespace {

// Below 0, so that even a step that starts at 0 becomes unreached and can play again.
constexpr double beforeStart = -1;
/// Frame lengths are floats, whose sum may fall just short of a length that they should fill exactly.
constexpr double slack = 1e-6;

void Call(Handle owner, const std::function<void()>& call) {
    if (call) {
        Guard(owner, call);
    }
}

}  // namespace

double TweenState::TotalLength() const {
    return rounds == Tween::endless ? infinity : length * rounds;
}

Lanes TweenState::WayFrom(const Lanes& start) const {
    Lanes way = to;
    if (!relative) {
        std::ranges::transform(to, start, way.begin(), std::minus());
        if (isAngle) {
            way[0] = DeltaAngle(start[0], to[0]);
        }
    }
    return way;
}

double TweenState::LengthAtSpeed() const {
    const Lanes way = WayFrom(get());
    // A way of 3 and 4 in two lanes is a distance of 5, which a speed of 10 covers in 0.5 seconds.
    const double distance = std::sqrt(std::inner_product(way.begin(), way.end(), way.begin(), 0.0));
    return distance == 0 ? 0 : distance / length;
}

void TweenState::Begin() {
    if (std::exchange(begun, true) || !get) {
        return;
    }
    // This must come before `to` is rewritten below: WayFrom returns `to` itself for a relative
    // tween, and needs it to be still the way, not the end.
    if (bySpeed) {
        length = LengthAtSpeed();
    }
    from = get();
    if (relative || isAngle) {
        std::ranges::transform(from, WayFrom(from), to.begin(), std::plus());
    }
}

void TweenState::Seek(double time, bool withCalls) {
    Begin();
    // With a length of 2 and 3 rounds, time 5 is 1 second into round 2. Time 6 would give round 3,
    // so it is held at round 2 and shown as that round's end.
    const int64_t lastRound = rounds == Tween::endless ? INT64_MAX : rounds - 1;
    const int64_t round =
        time > 0 && length > 0 ? std::min(static_cast<int64_t>(time / length), lastRound) : 0;
    const auto isBackwards = [this] { return loop == Loop::Yoyo && _round % 2 == 1; };

    // A sequence plays each round that it leaves to its end, so that no call is missed.
    while (_round < round && !steps.empty() && !IsOver()) {
        Show(isBackwards() ? 0 : length, withCalls);
        ++_round;
        // A yoyo turns round where it is; other loops go back before the start, silently, so that
        // their steps play afresh.
        if (loop != Loop::Yoyo) {
            Show(beforeStart, false);
        }
    }
    _round = round;
    const double inRound = round == 0 ? time : time - static_cast<double>(round) * length;
    const double position = time >= TotalLength() ? length : inRound;
    Show(isBackwards() ? length - position : position, withCalls);
}

void TweenState::Show(double position, bool withCalls) {
    if (IsOver()) {
        return;
    }
    if (set) {
        ShowValue(position);
        return;
    }
    if (ease != Ease::Linear && position > 0 && position < length) {
        position = length * Clamp01(Eased(ease, static_cast<float>(position / length)));
    }
    if (std::exchange(_position, position) > position) {
        RewindSteps(position);
    } else {
        PlaySteps(position, withCalls);
    }
}

void TweenState::ShowValue(double position) const {
    float share = length > 0 ? Eased(ease, static_cast<float>(position / length)) : position >= 0;
    // The share runs on past 1: with a linear ease, the middle of round 2 gives 2.5.
    if (loop == Loop::Incremental) {
        share += static_cast<float>(_round);
    }
    set(Mix(from, to, share));
}

// Goes from the last step to the first, so that where several change the same thing the earliest
// has the final word. Steps that still lie wholly in the past are left alone.
void TweenState::RewindSteps(double position) {
    for (size_t i = steps.size(); i-- > 0;) {
        Step& step = steps[i];
        const double time = position - step.start;
        if (step.reached && time < step.tween->TotalLength()) {
            step.reached = time >= 0;
            step.passed = false;
            step.tween->Seek(time, false);
        }
    }
}

void TweenState::PlaySteps(double position, bool withCalls) {
    // By index, because a call may add steps.
    for (size_t i = 0; i < steps.size() && steps[i].start <= position && !IsOver(); ++i) {
        // A copy of the pointer, since a call that adds steps may move the vector's contents.
        const std::shared_ptr<TweenState> tween = steps[i].tween;
        if (steps[i].passed || tween->IsOver()) {
            continue;
        }
        const bool passed = position >= steps[i].start + tween->TotalLength();
        steps[i].reached = true;
        steps[i].passed = passed;
        tween->Seek(passed ? tween->TotalLength() : position - steps[i].start, withCalls);
        if (withCalls) {
            Call(tween->owner, tween->onUpdate);
        }
        if (withCalls && passed && !tween->IsOver()) {
            Call(tween->owner, tween->onComplete);
        }
    }
}

void TweenState::Advance(double seconds) {
    clock += seconds;
    if (clock + slack < delay) {
        return;
    }
    Begin();
    const auto isAtEnd = [this] { return clock - delay + slack >= TotalLength(); };
    const bool arrived = isAtEnd();
    // The slack can let the clock in just short of the delay, and a negative time would show the
    // state before the start.
    Seek(arrived ? TotalLength() : std::max(clock - delay, 0.0), true);
    if (!IsOver()) {
        Call(owner, onUpdate);
    }
    // The calls may have moved the end.
    if (arrived && isAtEnd()) {
        Finish();
    }
}

void TweenState::Complete() {
    Begin();
    if (rounds == Tween::endless) {
        // The round under way becomes the last: in round 3, `rounds` becomes 4.
        rounds = static_cast<int>(_round) + 1;
    }
    if (std::isinf(length)) {
        length = 0;
    }
    Seek(TotalLength(), true);
    Finish();
}

void TweenState::Finish() {
    if (!IsOver()) {
        // Set before the call, so that a callback that completes this tween again does not run
        // twice.
        ended = true;
        Call(owner, onComplete);
    }
}

void TweenState::KillOn(Handle changed) {
    ended |= target == changed;
    for (const Step& step : steps) {
        step.tween->KillOn(changed);
    }
}

}  // namespace engine
