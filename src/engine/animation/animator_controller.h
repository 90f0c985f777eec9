#pragma once

#include <variant>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/lanes.h"
#include "engine/core/value.h"
#include "engine/render/sprite.h"

namespace engine {

struct Keyframe {
    float time = 0;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
    Lanes lanes{};
    /// For a field that cannot be blended. A name becomes its picture once the field is known to take one.
    mutable std::variant<Value, Sprite> choice;
};

/// The course of one field, or of one part of it, through a state.
struct Track {
    size_t field = 0;            ///< Among the controller's.
    std::optional<size_t> lane;  ///< The one part that it drives.
    size_t width = 0;            ///< The numbers in each key; 0 where the keys are no numbers.
    std::vector<Keyframe> keys;
    const Track* nextOfField = nullptr;

    /// The last key at or before that time, or else the first.
    size_t KeyAt(float seconds) const;
    Lanes Sample(float seconds) const;
};

struct Transition {
    struct Condition {
        enum class Test { Differs, Equals, Above, Below };

        size_t parameter;
        Test test;
        float value;
    };

    size_t to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = 0;

    bool IsDue(const std::vector<AnimatorParameter>& parameters, double normalizedTime) const;
};

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loops = false;
    std::optional<size_t> timeParameter;
    std::vector<Track> tracks;
    std::vector<const Track*> byField;    ///< Null, or the first of the field's tracks.
    std::vector<Transition> transitions;  ///< Those from any state come first.
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::vector<AnimatorState> states;
};

/// A controller asset, which all animators that name it share.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::string> fields;  ///< Each as "Object:Component.field" or "Object:active".

    /// Read once a run. Throws DataError.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
};

/// The pieces of the text between separators, without the empty ones.
std::vector<std::string> SplitWords(const std::string& text, const char* separators);

/// The place of the item with that name. Throws DataError, which calls the item a `what`.
template <class Named>
size_t IndexOfNamed(const std::vector<Named>& items, std::string_view name, const char* what) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) {
        throw DataError(std::string("there is no ") + what + " \"" + std::string(name) + '"');
    }
    return found - items.begin();
}

}  // namespace engine
