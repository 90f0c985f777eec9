#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/animation/lanes.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Transform;
struct TweenState;

/// How a tween goes on after each round: from its start, back the way it came, or onwards from its end.
enum class Loop { Restart, Yoyo, Incremental };

/// A weak handle to a change over time. On an empty or ended tween every operation does nothing.
///
///     _glide = TweenMove(this, *transform, goal, speed).BySpeed().SetEase(Ease::Linear).OnComplete(arrive);
///
/// A tween plays by itself, in scaled time and with `Ease::OutQuad`, also while its owner is switched off.
/// It takes its start value when it begins, after any delay, and ends silently with its owner or its target.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetLoops(int rounds, Loop loop = Loop::Restart) const;
    Tween SetDelay(float seconds) const;
    /// The number given as its length is a speed, in units a second. At a speed of 0 it never arrives.
    Tween BySpeed() const;
    /// The value given as its end is an offset from its start.
    Tween Relative() const;
    /// It ignores the time scale.
    Tween Unscaled() const;
    Tween OnComplete(std::function<void()> call) const;
    /// Called each frame after the value is set.
    Tween OnUpdate(std::function<void()> call) const;

    /// It has been neither completed nor killed.
    bool IsActive() const;
    /// Active, and not paused.
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it is, without any further call.
    void Kill() const;
    /// Ends it now at its end, making the calls still due. An endless one ends with its present round.
    void Complete() const;
    /// Pauses it and shows it as it is that long after its beginning, without making any call.
    void GoTo(float seconds) const;
    /// Begins afresh from the present value towards another end, which must be of the tween's own type.
    template <Blendable T>
    void ChangeEnd(const T& to, float seconds) const {
        Retarget(ToLanes(to), seconds);
    }

protected:
    /// Null once it has ended.
    std::shared_ptr<TweenState> State() const;

private:
    friend class Sequence;
    void Retarget(Lanes to, float seconds) const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, waits and calls on one time line. Set a tween up before handing it over: the sequence plays it
/// from then on, and it may not be endless.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new sequence, which plays from this frame on.
    explicit Sequence(Component* owner);

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;

private:
    Sequence Place(double at, const Tween& step) const;
};

namespace detail {
Tween StartTween(Component* owner, const Trackable* target, std::function<Lanes()> get,
                 std::function<void(const Lanes&)> set, Lanes to, float seconds);

template <Blendable T, class Get, class Set>
Tween StartTweenOf(Component* owner, const Trackable* target, Get get, Set set, const T& to, float seconds) {
    return StartTween(
        owner, target, [get] { return ToLanes<T>(get()); },
        [set](const Lanes& lanes) { set(FromLanes<T>(lanes)); }, ToLanes(to), seconds);
}
}  // namespace detail

/// Any float, Vec2, Vec3 or Color, through two callables. The owner is also its target.
template <class Get, class Set>
Tween TweenValue(Component* owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
                 float seconds) {
    return detail::StartTweenOf(owner, nullptr, get, set, to, seconds);
}

/// A component's field: `TweenProperty(this, *image, &Image::color, Color::Red(), 0.5f)`.
template <class Target, Blendable T, class Declarer>
Tween TweenProperty(Component* owner, Target& target, T Declarer::*field, std::type_identity_t<T> to,
                    float seconds) {
    T* value = &(target.*field);
    return detail::StartTweenOf(
        owner, &target, [value] { return *value; }, [value](const T& now) { *value = now; }, to, seconds);
}

/// A component's getter and setter: `TweenProperty(this, *leaf, &Leaf::Growth, &Leaf::SetGrowth, 1, 0.5f)`.
template <class Target, class T, class Getter, class Setter>
Tween TweenProperty(Component* owner, Target& target, T (Getter::*get)() const,
                    void (Setter::*set)(std::type_identity_t<T>), std::decay_t<T> to, float seconds) {
    return detail::StartTweenOf(
        owner, &target, [&target, get] { return (target.*get)(); },
        [&target, set](T now) { (target.*set)(now); }, to, seconds);
}

/// The alpha of a component that has a `color` field.
template <class Target>
Tween TweenFade(Component* owner, Target& target, float alpha, float seconds) {
    return detail::StartTweenOf(
        owner, &target, [&target] { return target.color.a; }, [&target](float now) { target.color.a = now; },
        alpha, seconds);
}

/// The forms that take a Vec2 leave z alone.
Tween TweenMove(Component* owner, Transform& target, Vec3 to, float seconds);
Tween TweenMove(Component* owner, Transform& target, Vec2 to, float seconds);
Tween TweenLocalMove(Component* owner, Transform& target, Vec3 to, float seconds);
Tween TweenLocalMove(Component* owner, Transform& target, Vec2 to, float seconds);
/// These two turn the shortest way; a relative one turns by the whole angle.
Tween TweenRotate(Component* owner, Transform& target, float degrees, float seconds);
Tween TweenLocalRotate(Component* owner, Transform& target, float degrees, float seconds);
/// The local scale.
Tween TweenScale(Component* owner, Transform& target, Vec3 to, float seconds);
Tween TweenScale(Component* owner, Transform& target, float uniform, float seconds);

Tween DelayedCall(Component* owner, float seconds, std::function<void()> call);

/// Kills every tween that changes the target; a sequence loses its steps on it, and goes on. The target of a
/// sequence or a delayed call is its owner.
void KillTweens(const Component& target);

}  // namespace engine
