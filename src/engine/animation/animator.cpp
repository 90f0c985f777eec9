/*
 * Plays a controller's layers of states and poses the reflected fields that their tracks drive.
 * Setters and Play change parameters or playback and then rouse the animator, which puts it on the
 * busy list. At the animation stage the list calls Advance, which moves the layers, takes
 * transitions that are due and poses the fields; its result tells whether to go on. `_layers` and
 * `_fields` run parallel to the controller's own lists, and the cursors point into the controller,
 * which the shared pointer keeps alive.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_field.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/scene/busy_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stages.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;

/// A state, and how far it has been played.
struct Cursor {
    const AnimatorState* state = nullptr;
    double time = 0;  ///< Normalised.

    // A state that takes its time from a parameter does not move by itself; setting that parameter
    // rouses the animator.
    bool IsMoving() const { return !state->timeParameter && (state->loops || time < 1); }

    void Advance(float seconds, const std::vector<AnimatorParameter>& parameters) {
        if (state->timeParameter) {
            time = parameters[*state->timeParameter].value;
        } else {
            // Time counts in lengths of the state: 0.1 s in a state of 0.5 s adds 0.2. A state
            // without length is finished at once, which also avoids dividing by zero.
            time = state->length > 0 ? time + seconds / state->length : 1;
        }
        if (!state->loops) {
            time = std::clamp(time, 0.0, 1.0);
        }
    }

    float Seconds() const {
        // A looping state of 2 s at time 2.25 is 0.25 × 2 = 0.5 s in. One that does not loop skips
        // the floor, which would throw its end, 1, back to the start.
        return state ? static_cast<float>(state->loops ? time - std::floor(time) : time) * state->length : 0;
    }
    const Track* TrackOf(size_t field) const { return state ? state->byField[field] : nullptr; }
};

}  // namespace

// One layer's progress. `fade` is the share of `current`: 0 shows the leaving state alone, 1 the
// current one.
struct Animator::Playback {
    Cursor current;
    float weight = 1;
    Cursor leaving{};  ///< Without a state unless a cross-fade runs.
    float fade = 1;
    float fadeLength = 0;

    // The leaving state has to be chosen before `fade` and `current` are overwritten. If a fade
    // from A to B is cut short by C at 0.3, A goes on leaving; at 0.7, B does.
    void Enter(const AnimatorState& state, double time, float fadeSeconds) {
        // Only two states mix, so a fade that is cut short goes on from the one that shows more.
        leaving = fadeSeconds <= 0 ? Cursor() : fade < 0.5f ? leaving : current;
        fade = fadeSeconds > 0 ? 0 : 1;
        fadeLength = fadeSeconds;
        current = {&state, time};
    }

    /// Returns whether anything will change in the next frame.
    bool Advance(float seconds, const AnimatorLayer& layer, std::vector<AnimatorParameter>& parameters) {
        current.Advance(seconds, parameters);
        if (leaving.state) {
            leaving.Advance(seconds, parameters);
            // The length is above zero here, because Enter keeps a leaving state only for a
            // positive fade.
            fade = Clamp01(fade + seconds / fadeLength);
            leaving = fade < 1 ? leaving : Cursor();
        }
        // The first transition that is due wins, so their order in the controller matters, and a
        // layer takes at most one in a frame.
        for (const Transition& transition : current.state->transitions) {
            if (transition.IsDue(parameters, current.time)) {
                // Only the transition that is taken uses up its triggers. The layers share the
                // parameters and advance in order, so a trigger used by one layer is already gone
                // for those after it.
                for (const auto& condition : transition.conditions) {
                    if (AnimatorParameter& used = parameters[condition.parameter];
                        used.kind == Kind::Trigger) {
                        used.value = 0;
                    }
                }
                Enter(layer.states[transition.to], 0, transition.fade);
                // Advancing by nothing lets a state that is timed by a parameter read it before
                // the first pose, and finishes one without length.
                current.Advance(0, parameters);
                // True even when the new state stands still, since its own transitions have yet to
                // be tested.
                return true;
            }
        }
        return leaving.state || current.IsMoving();
    }
};

/// Advances the animators that are not at rest.
class Animators {
public:
    BusyList<Animator> busy;

    Animators() {
        Service<Stages>().On(Stage::Animation, [this] { busy.Run(&Animator::Advance); });
    }
};

// Defined here because Playback and AnimatedField are incomplete types in the header, and the
// vectors need them whole to be constructed and destroyed.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    REFLECT(type, unscaledTime, SetBool, GetBool, SetFloat, GetFloat, SetTrigger, CurrentState,
            NormalizedTime, LayerWeight, SetLayerWeight);
    type.Member<&Animator::PlayByName>("Play");
    type.Property<&Animator::Controller, &Animator::SetController>("controller");
    type.Property<&Animator::StateNames>("states");
    type.Property<&Animator::ParameterValues>("parameters");
}

// Binds a controller that was set earlier; SetController does it itself once the component is
// awake.
void Animator::Awake() {
    Bind();
}

void Animator::OnEnable() {
    Rouse();
}

void Animator::OnDisable() {
    // Disabling the component alone, with its object still active, keeps the layers where they
    // are.
    for (size_t i = 0; i < _layers.size() && !object->IsActive(); ++i) {
        _layers[i].Enter(_controller->layers[i].states.front(), 0, 0);
    }
}

void Animator::SetController(const std::string& name) {
    // If loading throws, nothing has been changed yet and the old controller stays in use.
    _controller = name.empty() ? nullptr : AnimatorController::Load(name);
    _controllerName = name;
    _parameters.clear();
    _layers.clear();
    _fields.clear();
    if (!_controller) {
        return;
    }
    // A copy, so that animators sharing a controller keep their own values.
    _parameters = _controller->parameters;
    for (const AnimatorLayer& layer : _controller->layers) {
        // The first state is where a layer starts, so a layer must have at least one.
        _layers.push_back({{&layer.states.front()}, layer.weight});
    }
    if (IsAwake()) {
        Bind();
        Rouse();
    }
}

void Animator::Bind() {
    if (!_controller) {
        return;
    }
    // Built aside and moved in at the end, so that a faulty path or track leaves the present
    // fields untouched.
    std::vector<AnimatedField> fields;
    for (const std::string& path : _controller->fields) {
        try {
            AnimatedField& field = fields.emplace_back(*transform, path);
            for (const AnimatorLayer& layer : _controller->layers) {
                for (const AnimatorState& state : layer.states) {
                    // The field just added has the index of its path, which is also its place in
                    // `byField`.
                    for (const Track* track = state.byField[fields.size() - 1]; track;
                         track = track->nextOfField) {
                        field.Check(*track);
                    }
                }
            }
        } catch (const DataError& error) {
            throw error.In(path).In(_controllerName + ".json");
        }
    }
    _fields = std::move(fields);
}

void Animator::Rouse() {
    // A change made while the animator is not running is not lost, since OnEnable rouses it again.
    if (IsRunning()) {
        Service<Animators>().busy.Add(*this);
    }
}

bool Animator::Advance() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    bool isMoving = false;
    for (size_t i = 0; i < _layers.size(); ++i) {
        isMoving |= _layers[i].Advance(seconds, _controller->layers[i], _parameters);
    }
    // Also done in the frame that comes to rest, so that the final values are shown.
    Pose();
    return isMoving;
}

void Animator::Pose() {
    for (size_t i = 0; i < _fields.size(); ++i) {
        AnimatedField& field = _fields[i];
        field.Begin();
        for (const Playback& layer : _layers) {
            const Track* from = layer.leaving.TrackOf(i);
            const Track* to = layer.current.TrackOf(i);
            // Layers without weight or without a track for this field are left out. If that leaves
            // none, Apply gives the field its rest value back.
            if ((from || to) && layer.weight > 0) {
                field.Blend(from, layer.leaving.Seconds(), to, layer.current.Seconds(), layer.fade,
                            layer.weight);
            }
        }
        field.Apply();
    }
}

size_t Animator::ParameterIndex(std::string_view name, Kind kind) const {
    const size_t index = IndexOfNamed(_parameters, name, "parameter");
    if (_parameters[index].kind != kind) {
        throw DataError("the parameter is of another kind").In(name);
    }
    return index;
}

void Animator::SetParameter(std::string_view name, Kind kind, float value) {
    // The value is stored in any case, but only a real change wakes the animator.
    if (_controller && std::exchange(_parameters[ParameterIndex(name, kind)].value, value) != value) {
        Rouse();
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, Kind::Bool, value);
}

bool Animator::GetBool(std::string_view name) const {
    return _parameters[ParameterIndex(name, Kind::Bool)].value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, Kind::Float, value);
}

float Animator::GetFloat(std::string_view name) const {
    return _parameters[ParameterIndex(name, Kind::Float)].value;
}

void Animator::SetTrigger(std::string_view name) {
    SetParameter(name, Kind::Trigger, 1);
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::find(_parameters, name, &AnimatorParameter::name) != _parameters.end();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!_controller) {
        return;
    }
    for (size_t i = 0; i < _layers.size(); ++i) {
        const auto& states = _controller->layers[i].states;
        const auto found = std::ranges::find(states, state, &AnimatorState::name);
        // With anyLayer the first layer that has the state takes it. A given number is checked
        // only once some layer has that name, so an unknown state is reported before a wrong
        // layer.
        if (found != states.end() && (layer == anyLayer || CheckedLayer(layer) == i)) {
            // Giving a time restarts even the current state, and the fade of 0 ends a cross-fade
            // that is running.
            if (normalizedTime || _layers[i].current.state != &*found) {
                _layers[i].Enter(*found, normalizedTime.value_or(0), 0);
                Rouse();
            }
            return;
        }
    }
    throw DataError("there is no state \"" + std::string(state) + "\" to play").In(_controllerName);
}

size_t Animator::CheckedLayer(int layer) const {
    // The cast turns a negative number into a huge one, so a single comparison refuses both ends,
    // anyLayer (-1) included.
    if (static_cast<size_t>(layer) >= _layers.size()) {
        throw DataError("there is no layer " + std::to_string(layer)).In(_controllerName);
    }
    return static_cast<size_t>(layer);
}

std::string_view Animator::CurrentState(int layer) const {
    return _controller ? _layers[CheckedLayer(layer)].current.state->name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    return _controller ? static_cast<float>(_layers[CheckedLayer(layer)].current.time) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    return _controller ? static_cast<int>(IndexOfNamed(_controller->layers, name, "layer")) : 0;
}

float Animator::LayerWeight(int layer) const {
    return _layers[CheckedLayer(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (_controller) {
        _layers[CheckedLayer(layer)].weight = Clamp01(weight);
        // Roused so that an animator at rest poses again with the new weight.
        Rouse();
    }
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const Playback& layer : _layers) {
        names.push_back(layer.current.state->name);
    }
    return names;
}

Value Animator::ParameterValues() const {
    Value values = Value::Object();
    for (const auto& [name, kind, value] : _parameters) {
        // Bools and triggers are shown as true or false, floats as numbers.
        values.Set(name, kind == Kind::Float ? Value(value) : Value(value != 0));
    }
    return values;
}

}  // namespace engine
