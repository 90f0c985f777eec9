#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct AnimatorController;
class AnimatedField;
template <class T>
class BusyList;

struct AnimatorParameter {
    enum class Kind { Bool, Float, Trigger };

    std::string name;
    Kind kind = Kind::Float;
    float value = 0;  ///< 0 or 1 unless it is a float.
};

/// Plays a controller's states on the objects below it (docs/engine/animation.md).
///
/// Naming a parameter, state or layer that the controller lacks throws DataError; without a controller, calls
/// that change something do nothing. When its object is switched off, every layer goes back to its first
/// state, and the parameters stay.
class Animator : public Component {
public:
    static constexpr int anyLayer = -1;

    bool unscaledTime = false;

    Animator();
    ~Animator() override;
    static void Describe(Type<Animator>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The asset's path without its extension, such as "animations/drop".
    const std::string& Controller() const { return _controllerName; }
    void SetController(const std::string& name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }

    /// Enters the state at once. Without a time, a state that is already the current one just goes on.
    void Play(std::string_view state, int layer = anyLayer, std::optional<float> normalizedTime = {});
    /// During a cross-fade, the state being entered. Empty without a controller.
    std::string_view CurrentState(int layer = 0) const;
    /// The share of the current state that has been played; only a looping state counts on past 1.
    float NormalizedTime(int layer = 0) const;

    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Nothing will change until it is told something; it then costs nothing.
    bool IsAtRest() const { return !_isListed; }

private:
    friend class Animators;
    friend BusyList<Animator>;
    struct Playback;

    size_t ParameterIndex(std::string_view name, AnimatorParameter::Kind kind) const;
    void SetParameter(std::string_view name, AnimatorParameter::Kind kind, float value);
    size_t CheckedLayer(int layer) const;
    void PlayByName(std::string_view state) { Play(state); }
    std::vector<std::string> StateNames() const;
    Value ParameterValues() const;
    void Bind();
    void Rouse();
    /// False once it has come to rest.
    bool Advance();
    void Pose();

    std::string _controllerName;
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<AnimatorParameter> _parameters;
    std::vector<Playback> _layers;
    std::vector<AnimatedField> _fields;
    bool _isListed = false;
};

}  // namespace engine
