/*
 * Turns a controller's JSON into the tables that animators play from, and answers questions about
 * its keys and transitions. `Load` fills plain data structs first, then reads parameters, layers,
 * states and tracks from them, replacing names with indices. Pointers between tracks are set in a
 * last pass, once the vectors have stopped growing. The result is shared as const under its name.
 * Errors pass up through nested `Within` calls, which add the place at each level.
 */
#include "engine/animation/animator_controller.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/reflection/reflect.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Test = Transition::Condition::Test;

// `when` lists conditions between commas, all of which must hold. `exit` is compared with the
// normalized time, not with seconds.
struct TransitionData {
    std::string to;
    std::string when;
    std::optional<float> exit;
    float fade = 0;

    static void Describe(Type<TransitionData>& type) { REFLECT(type, to, when, exit, fade); }
};

struct StateData {
    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::Linear;
    std::string time;
    Value tracks = Value::Object();
    std::vector<TransitionData> transitions;

    static void Describe(Type<StateData>& type) {
        REFLECT(type, length, loop, ease, time, tracks, transitions);
    }
};

struct LayerData {
    std::string name = "Base";
    float weight = 1;
    Value states = Value::Object();
    std::vector<TransitionData> any;

    static void Describe(Type<LayerData>& type) { REFLECT(type, name, weight, states, any); }
};

/// The first layer stands at the top of the file.
struct ControllerData : LayerData {
    Value parameters = Value::Object();
    std::vector<LayerData> layers;

    static void Describe(Type<ControllerData>& type) {
        type.Base<LayerData>();
        REFLECT(type, parameters, layers);
    }
};

struct LoadedControllers {
    std::map<std::string, std::shared_ptr<const AnimatorController>> byName;
};

template <class Read>
void Within(std::string_view place, Read read) {
    try {
        read();
    } catch (const DataError& error) {
        throw error.In(place);
    }
}

// The initial value also settles the kind: `true` becomes a Bool of 1, `2.5` a Float, and the word
// "trigger" a Trigger.
AnimatorParameter ReadParameter(const std::string& name, const Value& value) {
    if (value.IsBool()) {
        return {name, Kind::Bool, static_cast<float>(value.AsBool())};
    }
    if (value.IsNumber()) {
        return {name, Kind::Float, value.AsFloat()};
    }
    if (value != Value("trigger")) {
        throw value.Unexpected("true, false, a number or \"trigger\"").In(name);
    }
    return {name, Kind::Trigger};
}

// A lone name is tested against 0: `grounded` holds for anything but 0, `!grounded` only for 0. A
// comparison needs blanks around its sign and a Float parameter: `speed > 1` gives Above with 1,
// while `speed>1` is looked up as one name. Comparing a parameter of another kind ends in the
// error below.
Transition::Condition ReadCondition(const std::string& text, const AnimatorController& controller) {
    const std::vector<std::string> words = SplitWords(text, " ");
    const bool isNegated = words.size() == 1 && words[0].starts_with('!');
    const bool compares = words.size() == 3 && (words[1] == ">" || words[1] == "<");
    if (compares || words.size() == 1) {
        const size_t index = IndexOfNamed(controller.parameters, words[0].substr(isNegated), "parameter");
        if (compares && controller.parameters[index].kind == Kind::Float) {
            return {index, words[1] == ">" ? Test::Above : Test::Below, Value::Parse(words[2]).AsFloat()};
        }
        if (!compares) {
            return {index, isNegated ? Test::Equals : Test::Differs, 0};
        }
    }
    throw Value(text).Unexpected("\"name\", \"!name\", \"float > 1\" or \"float < 1\"");
}

// The layer's states must already be named and the parameters read, since both are looked up here.
// In `grounded, speed > 1` the second piece keeps its leading blank, which `ReadCondition` drops.
Transition ReadTransition(const TransitionData& data, const AnimatorLayer& layer,
                          const AnimatorController& controller) {
    Transition transition{IndexOfNamed(layer.states, data.to, "state"), {}, data.exit, data.fade};
    for (const std::string& text : SplitWords(data.when, ",")) {
        transition.conditions.push_back(ReadCondition(text, controller));
    }
    if (transition.conditions.empty() && !data.exit) {
        throw DataError("a transition needs \"when\" or \"exit\"");
    }
    return transition;
}

/// Returns how many numbers the value holds.
size_t ReadLanes(const Value& value, Lanes& lanes) {
    if (value.IsNumber()) {
        lanes[0] = value.AsFloat();
        return 1;
    }
    if (value.IsString() && value.AsString().starts_with('#')) {
        lanes = ToLanes(FromValue<Color>(value));
        return lanes.size();
    }
    if (!value.IsArray() || value.AsArray().size() > lanes.size()) {
        return 0;
    }
    std::ranges::transform(value.AsArray(), lanes.begin(), &Value::AsFloat);
    return value.AsArray().size();
}

// Takes a list of keys or one constant. Only an array that begins with an array is a list: `[[0,
// 1], [2, 5]]` gives two keys, while `[1, 2]` is one pair of numbers held from time 0. Either way
// the track gets at least one key, which `ReadState` and `KeyAt` rely on.
void ReadKeys(Track& track, const Value& value, Ease ease) {
    const bool isList = value.IsArray() && !value.AsArray().empty() && value.AsArray()[0].IsArray();
    const Value::Array constant{Value(Value::Array{0, value})};
    for (const Value& entry : isList ? value.AsArray() : constant) {
        const Value::Array& parts = entry.AsArray();
        if (parts.size() != 2 && parts.size() != 3) {
            throw entry.Unexpected("[seconds, value] or [seconds, value, ease]");
        }
        Keyframe key{parts[0].AsFloat(), parts.size() == 3 ? FromValue<Ease>(parts[2]) : ease, {}, parts[1]};
        const size_t width = ReadLanes(parts[1], key.lanes);
        // Strictly rising times keep the divisor in `Sample` above 0, and a common width lets
        // neighbouring keys be mixed lane by lane.
        if (!track.keys.empty() && (key.time <= track.keys.back().time || width != track.width)) {
            throw entry.Unexpected("a later key of the same kind");
        }
        track.width = width;
        track.keys.push_back(std::move(key));
    }
}

// Splits the path into object, field and part, and finds or adds the field in the list that all
// layers share. `Arm:position.x` becomes the field `Arm:Transform.localPosition` with lane 0; a
// path without a colon gets one in front.
Track ReadTrack(const std::string& path, const Value& keys, Ease ease, std::vector<std::string>& fields) {
    Track track;
    const size_t start = path.rfind(':') + 1;
    std::string field = path.substr(start);
    if (field.size() > 2 && field[field.size() - 2] == '.') {
        if (const size_t part = std::string_view("rgbaxyz").find(field.back());
            part != std::string_view::npos) {
            // The letters stand at 0 to 6, so the remainder by 4 takes r, g, b, a to 0..3 and x,
            // y, z to 0..2.
            track.lane = part % Lanes().size();
            field.resize(field.size() - 2);
        }
    }
    if (field == "position" || field == "angle" || field == "scale") {
        field[0] = static_cast<char>(std::toupper(field[0]));
        field.insert(0, "Transform.local");
    }
    field.insert(0, start == 0 ? ":" : path.substr(0, start));
    track.field = std::ranges::find(fields, field) - fields.begin();
    if (track.field == fields.size()) {
        fields.push_back(field);
    }
    ReadKeys(track, keys, ease);
    return track;
}

void ReadState(AnimatorState& state, const Value& value, const AnimatorLayer& layer,
               AnimatorController& controller) {
    const auto data = FromValue<StateData>(value);
    for (const auto& [path, keys] : data.tracks.AsObject()) {
        Within(path, [&] { state.tracks.push_back(ReadTrack(path, keys, data.ease, controller.fields)); });
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
    }
    // A given length wins over the latest key, even where it is shorter.
    state.length = data.length.value_or(state.length);
    state.loops = data.loop && state.length > 0;
    if (!data.time.empty()) {
        state.timeParameter = IndexOfNamed(controller.parameters, data.time, "parameter");
    }
    for (const TransitionData& transition : data.transitions) {
        if (transition.exit > 1 && !state.loops) {
            throw DataError("a state that does not loop never gets past the time 1");
        }
        state.transitions.push_back(ReadTransition(transition, layer, controller));
    }
}

void ReadLayer(const LayerData& data, AnimatorController& controller) {
    AnimatorLayer& layer = controller.layers.emplace_back();
    layer.name = data.name;
    layer.weight = Clamp01(data.weight);
    // All states are named before any is read, so that a transition may lead to a later one, and
    // so that the vector does not grow while the loop below refers into it.
    for (const auto& entry : data.states.AsObject()) {
        layer.states.emplace_back().name = entry.first;
    }
    if (layer.states.empty()) {
        throw DataError("a layer needs a state");
    }
    for (AnimatorState& state : layer.states) {
        for (const TransitionData& any : data.any) {
            const Transition transition = ReadTransition(any, layer, controller);
            // A condition that lasts would hold its own state at the start; a trigger may replay it.
            const bool isTriggered = std::ranges::any_of(transition.conditions, [&](const auto& condition) {
                return controller.parameters[condition.parameter].kind == Kind::Trigger;
            });
            if (any.to != state.name || isTriggered) {
                state.transitions.push_back(transition);
            }
        }
        Within(state.name, [&] { ReadState(state, data.states.At(state.name), layer, controller); });
    }
}

void ReadController(const Value& value, AnimatorController& controller) {
    auto data = FromValue<ControllerData>(value);
    for (const auto& [name, initial] : data.parameters.AsObject()) {
        controller.parameters.push_back(ReadParameter(name, initial));
    }
    // Copies just the LayerData part of `data`, which makes the top of the file layer 0.
    data.layers.insert(data.layers.begin(), data);
    for (const LayerData& layer : data.layers) {
        Within(layer.name, [&] { ReadLayer(layer, controller); });
    }
    // Only now is the number of fields final, and the tracks no longer move, so pointers to them
    // stay valid.
    for (AnimatorLayer& layer : controller.layers) {
        for (AnimatorState& state : layer.states) {
            state.byField.resize(controller.fields.size());
            for (Track& track : state.tracks) {
                // Puts the track at the head of its field's chain: if `color.r` was read before
                // `color.a`, `byField` leads to `color.a`, and that one to `color.r`.
                track.nextOfField = std::exchange(state.byField[track.field], &track);
            }
        }
    }
}

}  // namespace

// At the last piece `end` may be npos: `substr` then takes the rest of the text, and the next
// search finds nothing. `,a,,b` split at commas gives `a` and `b`.
std::vector<std::string> SplitWords(const std::string& text, const char* separators) {
    std::vector<std::string> words;
    for (size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

// Searching from the second key on keeps the result at 0 or above. With keys at 0, 1 and 2, time 1
// gives index 1 and time -3 gives 0. There must be at least one key.
size_t Track::KeyAt(float seconds) const {
    return std::ranges::upper_bound(keys.begin() + 1, keys.end(), seconds, {}, &Keyframe::time) -
           keys.begin() - 1;
}

// The last key holds after the end, and the first one before the start, because `Eased` clamps a
// negative share to 0. Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
Lanes Track::Sample(float seconds) const {
    const size_t index = KeyAt(seconds);
    const Keyframe& from = keys[index];
    if (index + 1 == keys.size()) {
        return from.lanes;
    }
    const Keyframe& to = keys[index + 1];
    return Mix(from.lanes, to.lanes, Eased(to.ease, (seconds - from.time) / (to.time - from.time)));
}

bool Transition::IsDue(const std::vector<AnimatorParameter>& parameters, double normalizedTime) const {
    const auto holds = [&](const Condition& condition) {
        const float value = parameters[condition.parameter].value;
        switch (condition.test) {
            case Test::Above:
                return value > condition.value;
            case Test::Below:
                return value < condition.value;
            default:
                // Serves both Equals and Differs: a value of 1 against 0 gives false == false for
                // Differs, which holds, and false == true for Equals, which does not.
                return (value == condition.value) == (condition.test == Test::Equals);
        }
    };
    return (!exitTime || normalizedTime >= *exitTime) && std::ranges::all_of(conditions, holds);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // If reading throws, the entry made here stays null, so the next call tries again.
    auto& shared = Service<LoadedControllers>().byName[name];
    if (!shared) {
        const Value& data = Assets::Json(name + ".json");
        const auto controller = std::make_shared<AnimatorController>();
        Within(name + ".json", [&] { ReadController(data, *controller); });
        shared = controller;
    }
    return shared;
}

}  // namespace engine
