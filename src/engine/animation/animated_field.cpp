/*
 * Finds a field by its path once, then writes animated values straight to its address. Fields of
 * one to four floats are blended lane by lane; others jump between the values of keyframes,
 * remembered as a pointer to the key's choice. Both ways save what the field held before it was
 * driven and write that back when no track drives it. Check has to see a track before it is
 * played, since it also turns sprite names into sprites.
 */
#include "engine/animation/animated_field.h"

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The key may carry a number counted from 1: "Light#2" is the second component that is a Light or
// derived from it. `wanted` drops to 1 at the first match and to 0 at the second. An unknown type,
// or a number below 1, matches nothing and ends in the same error as a missing component.
Component& ComponentOf(SceneObject& object, std::string_view key) {
    const size_t hash = key.find('#');
    int wanted = hash == key.npos ? 1 : Value::Parse(key.substr(hash + 1)).AsInt();
    const ComponentType* type = ComponentType::Find(key.substr(0, hash));
    for (const auto& component : object.Components()) {
        if (type && component->GetType().IsA(type->info) && --wanted == 0) {
            return *component;
        }
    }
    throw DataError(object.Label() + " has no " + std::string(key));
}

size_t WidthOf(const Codec* codec) {
    const Codec* byWidth[] = {&CodecOf<float>(), &CodecOf<Vec2>(), &CodecOf<Vec3>(), &CodecOf<Color>()};
    // The position in the list plus one is the width: float gives 1 and Color gives 4. A codec
    // that is not listed is found at the end, 4, and (4 + 1) % 5 makes it 0.
    return (std::ranges::find(byWidth, codec) - byWidth + 1) % (std::size(byWidth) + 1);
}

}  // namespace

AnimatedField::AnimatedField(Transform& root, const std::string& path) {
    const size_t colon = path.rfind(':');
    // A path that begins with its colon means the root itself.
    const Transform* holder = colon == 0 ? &root : root.Find(path.substr(0, colon));
    if (!holder) {
        throw DataError("there is no such object below " + root.object->Label());
    }
    const std::vector<std::string> names = SplitWords(path.substr(colon + 1), ".");
    if (names.size() == 1 && names[0] == "active") {
        _owner = holder->object->GetHandle();
        _place = Place::Of(*holder->object).Child("active");
        // The property reads as off below a parent that is off; what has to come back is its own switch.
        _place.refresh = [object = holder->object, active = static_cast<bool*>(_place.address)] {
            *active = object->IsActiveSelf();
        };
        return;
    }
    if (names.size() < 2) {
        throw DataError("name position, angle, scale, active or Component.field");
    }
    Component& component = ComponentOf(*holder->object, names[0]);
    _owner = component.GetHandle();
    _place = Place::Of(component);
    // Each further name goes one level deeper, so the address may end at a part of a field.
    for (const std::string& name : std::span(names).subspan(1)) {
        if (_place.codec->Name().ends_with("[]")) {
            throw DataError("an item of a list cannot be animated");
        }
        _place = _place.Child(name);
    }
    _width = WidthOf(_place.codec);
}

void AnimatedField::Check(const Track& track) {
    if (_width > 0) {
        // A track without a lane starts at 0. One lane at index 2 fits a Vec3, as 2 + 1 = 3, but
        // not a Vec2.
        if (track.width == 0 || track.lane.value_or(0) + track.width > _width) {
            throw DataError("the keys do not fit a " + _place.codec->Name());
        }
        return;
    }
    if (track.lane) {
        throw DataError("a " + _place.codec->Name() + " has no such part");
    }
    if (_place.codec == &CodecOf<Sprite>()) {
        for (const Keyframe& key : track.keys) {
            // The key is changed in place and shared by whoever plays the controller; one that
            // already holds a sprite is passed over.
            if (const Value* name = std::get_if<Value>(&key.choice)) {
                key.choice = FromValue<Sprite>(*name);
            }
        }
        return;
    }
    Reader reader;
    // The other kinds are tested by reading the keys into the live field, whose value is saved
    // first and put back after.
    const Value before = _place.Get();
    for (const Keyframe& key : track.keys) {
        const Value* value = std::get_if<Value>(&key.choice);
        _place.codec->Read(_place.address, value ? *value : Value(), reader);
    }
    _place.codec->Read(_place.address, before, reader);
}

void AnimatedField::Refresh() const {
    if (_place.refresh) {
        _place.refresh();
    }
}

void AnimatedField::Begin() {
    _wasDriven = std::exchange(_driven, {});
    _choice = nullptr;
    if (_width == 0 || !_owner.IsAlive()) {
        return;
    }
    Refresh();
    for (size_t lane = 0; lane < _width; ++lane) {
        // A lane driven in the last pose holds the animator's own output, so its older rest value
        // is kept. The others hold what the game's code wrote.
        if (!_wasDriven[lane]) {
            _rest[lane] = static_cast<const float*>(_place.address)[lane];
        }
    }
    // Starting from rest gives a lane that has just been let go its old value back in this pose.
    _value = _rest;
}

void AnimatedField::Sample(const Track* first, float seconds, Lanes& value) {
    for (const Track* track = first; track; track = track->nextOfField) {
        const Lanes sample = track->Sample(seconds);
        // A single number without a lane is spread over the whole field: 2 on a Vec3 gives 2, 2,
        // 2.
        const bool fillsAll = track->width == 1 && !track->lane;
        for (size_t i = 0; i < (fillsAll ? _width : track->width); ++i) {
            const size_t lane = track->lane.value_or(0) + i;
            value[lane] = sample[fillsAll ? 0 : i];
            _driven[lane] = true;
        }
    }
}

void AnimatedField::Blend(const Track* from, float fromTime, const Track* to, float toTime, float fade,
                          float weight) {
    if (_width == 0) {
        // Values that cannot mix switch halfway through the fade, and a layer counts from half
        // weight on. Otherwise the choice of the layers below stands.
        const Track* track = fade < 0.5f ? from : to;
        if (track && weight >= 0.5f) {
            _choice = &track->keys[track->KeyAt(fade < 0.5f ? fromTime : toTime)].choice;
        }
        return;
    }
    // Both sides start from the result of the layers below, so a lane that only one track drives
    // fades against that. With 0 below and on the leaving side, 8 entering, fade 0.25 and weight
    // 0.5, the mix is 2 and the result 1.
    Lanes leaving = _value;
    Lanes entering = _value;
    Sample(from, fromTime, leaving);
    Sample(to, toTime, entering);
    _value = Mix(_value, Mix(leaving, entering, fade), weight);
}

void AnimatedField::Apply() {
    if (!_owner.IsAlive()) {
        return;
    }
    if (_width > 0) {
        ApplyLanes();
    } else {
        ApplyChoice();
    }
}

void AnimatedField::ApplyLanes() {
    bool changed = false;
    for (size_t lane = 0; lane < _width; ++lane) {
        float& shown = static_cast<float*>(_place.address)[lane];
        changed |= std::exchange(shown, _value[lane]) != _value[lane];
    }
    if (changed && _place.commit) {
        _place.commit();
    }
}

void AnimatedField::ApplyChoice() {
    // Pointers are compared, not values, so the field is written when the key changes and not in
    // the frames between.
    if (_choice == _shownChoice) {
        return;
    }
    // Null before means that the field was in the game's hands, so its value is saved now, before
    // the first key overwrites it. Going from key to key leaves the saved value alone.
    if (!std::exchange(_shownChoice, _choice)) {
        Refresh();
        const bool isSprite = _place.codec == &CodecOf<Sprite>();
        _restChoice = isSprite ? Choice(*static_cast<Sprite*>(_place.address)) : Choice(_place.Get());
    }
    Show(_choice ? *_choice : _restChoice);
}

void AnimatedField::Show(const Choice& choice) const {
    if (const Sprite* sprite = std::get_if<Sprite>(&choice)) {
        *static_cast<Sprite*>(_place.address) = *sprite;
    } else {
        Reader reader;
        _place.codec->Read(_place.address, std::get<Value>(choice), reader);
    }
    if (_place.commit) {
        _place.commit();
    }
}

}  // namespace engine
