/*
 * Starts tweens, changes them through weak handles and advances them at `Stage::Tweens`. The
 * `Tweens` service owns the running states, so dropping a `Tween` handle stops nothing. The
 * operations on a handle go through `State`, which gives null once the tween is over. A sequence
 * is itself a tween, without getter or setter; it takes its steps over from the service and plays
 * them on its own time line.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/scene/stages.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Plays the tweens that are no steps of a sequence, in the order of their making.
class Tweens {
public:
    Tweens() {
        Service<Stages>().On(Stage::Tweens, [this] { Advance(); });
    }

    std::shared_ptr<TweenState> Add(Component* owner, const Trackable* target, float seconds) {
        auto state = _all.emplace_back(std::make_shared<TweenState>());
        state->owner = owner ? owner->GetHandle() : Handle();
        // Without a target the owner stands in, which is how `KillTweens` finds sequences and
        // delayed calls.
        state->target = target ? target->GetHandle() : state->owner;
        state->length = seconds > 0 ? seconds : 0;
        return state;
    }

    /// Those that are made meanwhile are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        // A visit may add tweens and so reallocate the list. Hence the count is taken first, the
        // loop goes by index, and the reference is to the state itself, not to its slot.
        for (size_t i = 0, count = _all.size(); i < count; ++i) {
            if (TweenState& tween = *_all[i]; !tween.isStep && !tween.IsOver()) {
                visit(tween);
            }
        }
    }

private:
    void Advance() {
        ForEach([](TweenState& tween) {
            if (tween.paused) {
                return;
            }
            try {
                tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
            } catch (const std::exception& error) {
                // A failing tween ends alone; the others still advance in this frame.
                tween.ended = true;
                Failures::Report(tween.owner, error);
            }
        });
        // Erasing waits until the loop is done, since it would shift the indices. Steps leave the
        // list too, as their sequence plays them from now on.
        std::erase_if(_all, [](const auto& tween) { return tween->isStep || tween->IsOver(); });
    }

    std::vector<std::shared_ptr<TweenState>> _all;
};

// The field alone settles T, and the value converts to it. Without a state nothing is written, but
// the handle still comes back for chaining.
template <class T>
Tween Set(const Tween& handle, const std::shared_ptr<TweenState>& state, T TweenState::*field,
          std::type_identity_t<T> value) {
    if (state) {
        (*state).*field = std::move(value);
    }
    return handle;
}

// T picks the setter's overload; for Vec2 the getter's Vec3 is first converted to a Vec2. The
// callables hold `target` by reference, so it is also passed on as the tween's target, with which
// the tween ends.
template <class T>
Tween TweenPose(Component* owner, Transform& target, Vec3 (Transform::*get)() const,
                void (Transform::*set)(T), T to, float seconds) {
    return detail::StartTweenOf(
        owner, &target, [&target, get] { return T((target.*get)()); },
        [&target, set](T now) { (target.*set)(now); }, to, seconds);
}

Tween TweenAngle(Component* owner, Transform& target, float (Transform::*get)() const,
                 void (Transform::*set)(float), float degrees, float seconds) {
    const auto state = Service<Tweens>().Add(owner, &target, seconds);
    state->get = [&target, get] { return Lanes{(target.*get)()}; };
    state->set = [&target, set](const Lanes& now) { (target.*set)(now[0]); };
    state->to = {degrees};
    state->isAngle = true;
    return Tween(state);
}

}  // namespace

std::shared_ptr<TweenState> Tween::State() const {
    auto state = _state.lock();
    return state && !state->IsOver() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    return Set(*this, State(), &TweenState::ease, ease);
}

Tween Tween::SetLoops(int rounds, Loop loop) const {
    // -3 becomes endless, 0 becomes 1, and 4 stays 4.
    Set(*this, State(), &TweenState::rounds, rounds < 0 ? endless : std::max(rounds, 1));
    return Set(*this, State(), &TweenState::loop, loop);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(*this, State(), &TweenState::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::BySpeed() const {
    return Set(*this, State(), &TweenState::bySpeed, true);
}

Tween Tween::Relative() const {
    return Set(*this, State(), &TweenState::relative, true);
}

Tween Tween::Unscaled() const {
    return Set(*this, State(), &TweenState::unscaled, true);
}

Tween Tween::OnComplete(std::function<void()> call) const {
    // Replaces any earlier call. For a tween from `DelayedCall`, that is the delayed call itself.
    return Set(*this, State(), &TweenState::onComplete, std::move(call));
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return Set(*this, State(), &TweenState::onUpdate, std::move(call));
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = State();
    return state && !state->paused;
}

void Tween::Pause() const {
    Set(*this, State(), &TweenState::paused, true);
}

void Tween::Resume() const {
    Set(*this, State(), &TweenState::paused, false);
}

void Tween::Kill() const {
    Set(*this, State(), &TweenState::ended, true);
}

void Tween::Complete() const {
    if (const auto state = State()) {
        state->Complete();
    }
}

// `seconds` leaves out the delay, while `clock` includes it: with a delay of 1 and a total length
// of 2, 5 is clamped to 2 and the clock set to 3.
void Tween::GoTo(float seconds) const {
    if (const auto state = State()) {
        state->paused = true;
        state->Begin();
        const double time = std::clamp<double>(seconds, 0, state->TotalLength());
        state->clock = state->delay + time;
        state->Seek(time, false);
    }
}

void Tween::Retarget(Lanes to, float seconds) const {
    if (const auto state = State(); state && state->get) {
        state->to = to;
        state->length = seconds > 0 ? seconds : 0;
        // A delay that is over is not waited for again: with a delay of 1, a clock at 1.7 goes
        // back to 1, and one at 0.4 stays.
        state->clock = std::min(state->clock, state->delay);
        state->relative = false;
        state->begun = false;
    }
}

Sequence::Sequence(Component* owner) : Tween(Service<Tweens>().Add(owner, nullptr, 0)) {
    SetEase(Ease::Linear);
}

// Moves the mark that `Join` starts from to the present end. In a new sequence, an appended step
// of 2 s and a joined one of 3 s both start at 0, and the next appended step starts at 3.
Sequence Sequence::Append(const Tween& step) const {
    if (const auto state = State()) {
        state->lastAppendedAt = state->length;
    }
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    const auto state = State();
    return Place(state ? state->lastAppendedAt : 0, step);
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    return Place(std::max(atSeconds, 0.f), step);
}

Sequence Sequence::Place(double at, const Tween& step) const {
    const auto state = State();
    const auto tween = step.State();
    if (!state || !tween) {
        // A step meant for an ended sequence is killed, or it would play by itself.
        step.Kill();
        return *this;
    }
    if (tween->rounds == endless || tween->isStep || tween == state) {
        throw std::logic_error("a step of a sequence must have an end, and belong to no other sequence");
    }
    // The time line needs each step's length now.
    if (tween->get && std::exchange(tween->bySpeed, false)) {
        tween->length = tween->LengthAtSpeed();
    }
    tween->isStep = true;
    // Placed at 2 with a delay of 0.5 and a length of 1, a step starts at 2.5 and stretches the
    // sequence to at least 3.5. `upper_bound` keeps steps with the same start in the order in
    // which they were added.
    const double start = at + tween->delay;
    state->length = std::max(state->length, start + tween->TotalLength());
    state->steps.insert(std::ranges::upper_bound(state->steps, start, {}, &TweenState::Step::start),
                        {start, tween});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = State()) {
        // The wait counts as appended last: a following `Join` starts together with it, a
        // following `Append` after it.
        state->lastAppendedAt = state->length;
        state->length += std::max(seconds, 0.f);
    }
    return *this;
}

// The call becomes a step of length 0, so it adds no time to the sequence.
Sequence Sequence::AppendCallback(std::function<void()> call) const {
    return Append(DelayedCall(nullptr, 0, std::move(call)));
}

Tween detail::StartTween(Component* owner, const Trackable* target, std::function<Lanes()> get,
                         std::function<void(const Lanes&)> set, Lanes to, float seconds) {
    const auto state = Service<Tweens>().Add(owner, target, seconds);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    return Tween(state);
}

Tween TweenMove(Component* owner, Transform& target, Vec3 to, float seconds) {
    return TweenPose<Vec3>(owner, target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenMove(Component* owner, Transform& target, Vec2 to, float seconds) {
    return TweenPose<Vec2>(owner, target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalMove(Component* owner, Transform& target, Vec3 to, float seconds) {
    return TweenPose<Vec3>(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                           seconds);
}

Tween TweenLocalMove(Component* owner, Transform& target, Vec2 to, float seconds) {
    return TweenPose<Vec2>(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                           seconds);
}

Tween TweenRotate(Component* owner, Transform& target, float degrees, float seconds) {
    return TweenAngle(owner, target, &Transform::Angle, &Transform::SetAngle, degrees, seconds);
}

Tween TweenLocalRotate(Component* owner, Transform& target, float degrees, float seconds) {
    return TweenAngle(owner, target, &Transform::LocalAngle, &Transform::SetLocalAngle, degrees, seconds);
}

Tween TweenScale(Component* owner, Transform& target, Vec3 to, float seconds) {
    return TweenPose<Vec3>(owner, target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenScale(Component* owner, Transform& target, float uniform, float seconds) {
    return TweenScale(owner, target, Vec3(uniform), seconds);
}

// There is no getter or setter, only a length to wait out, so killing the tween drops the call.
Tween DelayedCall(Component* owner, float seconds, std::function<void()> call) {
    return Tween(Service<Tweens>().Add(owner, nullptr, seconds)).OnComplete(std::move(call));
}

void KillTweens(const Component& target) {
    Service<Tweens>().ForEach([&](TweenState& tween) { tween.KillOn(target.GetHandle()); });
}

}  // namespace engine
