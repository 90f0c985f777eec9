#pragma once

#include <string>
#include <variant>

#include "engine/animation/lanes.h"
#include "engine/reflection/codec.h"
#include "engine/render/sprite.h"

namespace engine {

class Transform;
struct Track;

/// A reflected field that an animator drives, found once. Each part of it is left to the game's code while no
/// track drives it, and gets back the value that it had before when the last track lets go.
class AnimatedField {
public:
    /// `path` is "Object/Child:Component.field", as seen from `root`. Throws DataError.
    AnimatedField(Transform& root, const std::string& path);

    /// Throws DataError where the track's keys do not fit the field.
    void Check(const Track& track);

    /// A pose is made by `Begin`, then one `Blend` for each layer from the bottom up, then `Apply`.
    void Begin();
    /// Mixes in a layer that is `fade` of the way from one track to another; either may be null.
    void Blend(const Track* from, float fromTime, const Track* to, float toTime, float fade, float weight);
    void Apply();

private:
    /// Lays the track's value over `value`.
    void Sample(const Track* track, float seconds, Lanes& value);
    void ApplyLanes();
    void ApplyChoice();
    void Refresh() const;

    Handle _owner;
    Place _place;
    size_t _width = 0;  ///< Its number of lanes; 0 for a field that can only jump from value to value.

    Lanes _rest{};
    Lanes _value{};
    std::array<bool, 4> _driven{};
    std::array<bool, 4> _wasDriven{};

    using Choice = std::variant<Value, Sprite>;
    void Show(const Choice& choice) const;

    Choice _restChoice;
    const Choice* _choice = nullptr;
    const Choice* _shownChoice = nullptr;
};

}  // namespace engine
