/*
 * Reads one check from a script's words and tests it against the target's present value.
 * `Objection` fetches that value anew at each call and lets `Holds` compare it; a `DataError` from
 * either becomes the finding in the message instead of leaving the function.
 */
#include "drive/condition.h"

#include <fmt/core.h>

namespace drive {

using namespace engine;

namespace {

// In the order of `Operator`, since the index is cast to it and back: "<=" is at 3, as `AtMost`
// is.
const std::initializer_list<std::string_view> signs{"==", "!=", "<", "<=", ">", ">=", "~"};

bool IsNear(const Value& found, const Value& wanted) {
    // The small extra lets in differences that rounding pushes just over the limit, as with 1.05
    // against 1.
    constexpr double tolerance = 0.05 + 1e-9;
    if (!wanted.IsArray()) {
        return std::abs(found.AsNumber() - wanted.AsNumber()) <= tolerance;
    }
    std::span<const Value> items = found.AsArray();
    const bool leavesOutZ = items.size() == 3 && wanted.AsArray().size() == 2;
    // Compares item by item, recursively, and arrays of different length are not near. [1, 2, 9]
    // is near [1, 2], because the third item is dropped.
    return std::ranges::equal(leavesOutZ ? items.first(2) : items, wanted.AsArray(), IsNear);
}

}  // namespace

// Members are initialised in the order of their declaration, which has to stay the order of the
// words.
Condition::Condition(Words& words)
    : _target(words.Word("a target")),
      _operator(static_cast<Operator>(words.OneOf(signs))),
      _wanted(words.Json("a value")) {}

std::optional<std::string> Condition::Objection() const {
    std::string finding;
    try {
        const Value found = _target.Get();
        if (Holds(found)) {
            return std::nullopt;
        }
        finding = "found " + found.Dump();
    } catch (const DataError& error) {
        finding = fmt::format("but {}", error.what());
    }
    return fmt::format("wanted {} {} {}, {}", _target.Text(), signs.begin()[static_cast<int>(_operator)],
                       _wanted.Dump(), finding);
}

bool Condition::Holds(const Value& found) const {
    switch (_operator) {
        case Operator::Equal:
            return found == _wanted;
        case Operator::NotEqual:
            // A value of another kind would differ always, and the check could never fail.
            if (found.GetKind() != _wanted.GetKind() && !found.IsNull() && !_wanted.IsNull()) {
                throw found.Unexpected("a value of that kind");
            }
            return found != _wanted;
        case Operator::Less:
            return found.AsNumber() < _wanted.AsNumber();
        case Operator::AtMost:
            return found.AsNumber() <= _wanted.AsNumber();
        case Operator::Greater:
            return found.AsNumber() > _wanted.AsNumber();
        case Operator::AtLeast:
            return found.AsNumber() >= _wanted.AsNumber();
        case Operator::Near:
            return IsNear(found, _wanted);
    }
    return false;
}

}  // namespace drive
