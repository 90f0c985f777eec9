#pragma once

#include "drive/target.h"
#include "drive/words.h"

namespace drive {

/// `TARGET OP VALUE`
class Condition {
public:
    explicit Condition(Words& words);

    /// Nothing where it holds; otherwise what was wanted and what was found. A target that is not there, or
    /// cannot be compared, does not hold.
    std::optional<std::string> Objection() const;

private:
    enum class Operator { Equal, NotEqual, Less, AtMost, Greater, AtLeast, Near };

    bool Holds(const engine::Value& found) const;

    Target _target;
    Operator _operator;
    engine::Value _wanted;
};

}  // namespace drive
