/*
 * Converts plain types, enumerations, lists and references to and from Value. A plain type has a
 * ReadPlain overload and a case in WritePlain; Plain<T> joins the two behind the Codec interface,
 * and the PlainCodec specializations hand out its instances. The list and reference codecs keep
 * their shared logic here and reach the concrete type through virtual functions that codecs.h
 * supplies. Parts of a value are mostly reached by address, and such a part passes on the commit
 * and refresh of the whole it lies in.
 */
#include "engine/reflection/codecs.h"

#include <fmt/core.h>

namespace engine::detail {
namespace {

void ReadPlain(bool& target, const Value& value) {
    target = value.AsBool();
}

void ReadPlain(int& target, const Value& value) {
    target = value.AsInt();
}

void ReadPlain(float& target, const Value& value) {
    target = value.AsFloat();
}

void ReadPlain(double& target, const Value& value) {
    target = value.AsNumber();
}

void ReadPlain(std::string& target, const Value& value) {
    target = value.AsString();
}

void ReadPlain(Value& target, const Value& value) {
    target = value;
}

void ReadPlain(int64_t& target, const Value& value) {
    // Doubles hold every whole number up to 2^53 exactly, and beyond that neighbours start to
    // merge. The limit itself is accepted.
    constexpr double largestExact = 1ll << 53;
    const double number = value.AsNumber();
    // 1.5 fails the first test, as its truncation is 1. NaN fails it too, since it is unequal even
    // to itself, and infinity fails the second, so the cast below gets only numbers that fit.
    if (number != std::trunc(number) || std::abs(number) > largestExact) {
        throw value.Unexpected("a whole number");
    }
    target = static_cast<int64_t>(number);
}

void ReadPlain(std::vector<bool>& target, const Value& value) {
    target.clear();
    for (const Value& item : value.AsArray()) {
        target.push_back(item.AsBool());
    }
}

/// The numbers of a list that must hold at least `fewest`, and no more than there are targets.
template <class Number>
void ReadNumbers(std::initializer_list<Number*> targets, size_t fewest, const Value& value,
                 std::string_view wanted) {
    // IsArray comes first so that other kinds of value are reported with `wanted`, which describes
    // the whole form. Too long a list must be refused here, because the loop below advances
    // through the targets without a check of its own.
    if (!value.IsArray() || value.AsArray().size() < fewest || value.AsArray().size() > targets.size()) {
        throw value.Unexpected(wanted);
    }
    auto target = targets.begin();
    for (const Value& item : value.AsArray()) {
        // The overload is picked by the coordinate's type, so a Vec2Int goes through AsInt and a
        // Vec2 through AsFloat. Those overloads must stay declared above this template, or the
        // call does not find them.
        ReadPlain(**target++, item);
    }
}

void ReadPlain(Vec2& v, const Value& value) {
    ReadNumbers({&v.x, &v.y}, 2, value, "[x, y]");
}

void ReadPlain(Vec2Int& v, const Value& value) {
    ReadNumbers({&v.x, &v.y}, 2, value, "[x, y]");
}

void ReadPlain(Vec3& v, const Value& value) {
    // With two numbers z is left as it was: [4, 5] read over (1, 2, 3) gives (4, 5, 3).
    ReadNumbers({&v.x, &v.y, &v.z}, 2, value, "[x, y] or [x, y, z]");
}

void ReadPlain(Rect& r, const Value& value) {
    ReadNumbers({&r.min.x, &r.min.y, &r.max.x, &r.max.y}, 4, value, "[left, bottom, right, top]");
}

void ReadPlain(Color& c, const Value& value) {
    const auto parsed = value.IsString() ? Color::FromHex(value.AsString()) : std::nullopt;
    // The reset matters for a list of three: [1, 0, 0] gets the alpha of a default Color, not the
    // one the target had before.
    c = parsed.value_or(Color());
    if (!parsed) {
        // A string that is no hex colour also arrives here, and is refused because it is not a
        // list. The message then names both accepted forms.
        ReadNumbers({&c.r, &c.g, &c.b, &c.a}, 3, value, "a colour, \"#RRGGBB\" or [r, g, b, a]");
    }
}

// The numbers must come in the order in which ReadPlain takes them. Vec3 and Color are written in
// full, even if they were read from a shorter list.
template <class T>
Value WritePlain(const T& source) {
    if constexpr (OneOf<T, Vec2, Vec2Int>) {
        return Value::Array{source.x, source.y};
    } else if constexpr (std::same_as<T, Vec3>) {
        return Value::Array{source.x, source.y, source.z};
    } else if constexpr (std::same_as<T, Color>) {
        return Value::Array{source.r, source.g, source.b, source.a};
    } else if constexpr (std::same_as<T, Rect>) {
        return Value::Array{source.min.x, source.min.y, source.max.x, source.max.y};
    } else if constexpr (std::same_as<T, std::vector<bool>>) {
        return Value::Array(source.begin(), source.end());
    } else {
        return source;
    }
}

template <class T>
class Plain final : public Codec {
public:
    /// `part` is the codec of what lies inside, such as a vector's coordinates.
    explicit Plain(const char* name, const Codec* part = nullptr) : _name(name), _part(part) {}

    std::string Name() const override { return _name; }
    void Read(void* target, const Value& value, Reader&) const override {
        ReadPlain(*static_cast<T*>(target), value);
    }
    Value Write(const void* source, Notation) const override {
        return WritePlain(*static_cast<const T*>(source));
    }

    Place Child(const Place& self, std::string_view name) const override {
        [[maybe_unused]] T& whole = *static_cast<T*>(self.address);
        // The letters are cut to the type's length, so "z" is found for a Vec3 but not for a Vec2.
        // The size test is needed because find also succeeds for "xy" and for an empty name, both
        // at 0.
        if constexpr (OneOf<T, Vec2, Vec3, Vec2Int>) {
            if (const size_t axis = std::string_view("xyz", T::length()).find(name);
                name.size() == 1 && axis != name.npos) {
                return Inside(self, &whole[axis], *_part);
            }
        } else if constexpr (std::same_as<T, Color>) {
            if (const size_t channel = std::string_view("rgba").find(name);
                name.size() == 1 && channel != name.npos) {
                return Inside(self, std::array{&whole.r, &whole.g, &whole.b, &whole.a}[channel], *_part);
            }
        } else if constexpr (std::same_as<T, Rect>) {
            if (name == "min" || name == "max") {
                return Inside(self, name == "min" ? &whole.min : &whole.max, *_part);
            }
        } else if constexpr (std::same_as<T, std::vector<bool>>) {
            if (name == "count") {
                return Place::Count(whole.size());
            }
            const size_t index = ParseIndex(name, whole.size());
            // A vector<bool> packs its items into bits, so no item has an address to point at. The
            // place therefore owns a separate bool, and its commit writes that back to the item.
            // Capturing `self` keeps alive whatever copy the vector itself may lie in.
            const auto copy = std::make_shared<bool>(whole[index]);
            return {copy.get(), _part, copy, [&whole, index, copy, self] { whole[index] = *copy; }};
        }
        return Codec::Child(self, name);
    }

private:
    const char* _name;
    const Codec* _part;
};

}  // namespace

// The static is made on the first call, so a codec can ask for its part's codec without depending
// on the order in which source files are initialized. A part's specialization must stand above its
// first use: float before Vec2, and Vec2 before Rect.
#define CLEARWELL_PLAIN_CODEC(T, ...)             \
    template <>                                   \
    const Codec& PlainCodec<T>() {                \
        static const Plain<T> codec(__VA_ARGS__); \
        return codec;                             \
    }

CLEARWELL_PLAIN_CODEC(bool, "bool")
CLEARWELL_PLAIN_CODEC(int, "int")
CLEARWELL_PLAIN_CODEC(int64_t, "long")
CLEARWELL_PLAIN_CODEC(float, "float")
CLEARWELL_PLAIN_CODEC(double, "double")
CLEARWELL_PLAIN_CODEC(std::string, "string")
CLEARWELL_PLAIN_CODEC(Vec2, "Vector2", &PlainCodec<float>())
CLEARWELL_PLAIN_CODEC(Vec3, "Vector3", &PlainCodec<float>())
CLEARWELL_PLAIN_CODEC(Vec2Int, "Vector2Int", &PlainCodec<int>())
CLEARWELL_PLAIN_CODEC(Color, "Color", &PlainCodec<float>())
CLEARWELL_PLAIN_CODEC(Rect, "Rect", &PlainCodec<Vec2>())
CLEARWELL_PLAIN_CODEC(Value, "Value")
CLEARWELL_PLAIN_CODEC(std::vector<bool>, "bool[]", &PlainCodec<bool>())

int ReadEnum(const Value& value, std::span<const EnumMember> members, bool strict) {
    // Lenient reading takes the number unchecked, even if no member has it. Strict reading goes on
    // to the loop, where a number must equal a member's value. Text must match a name in both
    // cases.
    if (value.IsNumber() && !strict) {
        return value.AsInt();
    }
    for (const EnumMember& member : members) {
        if (value.IsString() ? value.AsString() == member.name : value == member.value) {
            return member.value;
        }
    }
    std::string wanted = "one of";
    for (const EnumMember& member : members) {
        wanted += fmt::format(" \"{}\"", member.name);
    }
    throw value.Unexpected(wanted);
}

Value WriteEnum(int number, std::span<const EnumMember> members, Notation notation) {
    // Where two members share a number, the first one listed gives the name. A number without a
    // member is written as a number even in readable notation.
    const auto member = std::ranges::find(members, number, &EnumMember::value);
    return notation == Notation::Readable && member != members.end() ? Value(member->name) : Value(number);
}

void ListCodec::Read(void* target, const Value& value, Reader& reader) const {
    const Value::Array& items = value.AsArray();
    Reset(target, items.size());
    // Only a list of fixed length can differ here: two items for an array of three give "expected
    // a list of 3, found one of 2". By then Reset has already replaced the old contents.
    if (Size(target) != items.size()) {
        throw DataError(fmt::format("expected a list of {}, found one of {}", Size(target), items.size()));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            _item().Read(Item(target, i), items[i], reader);
        } catch (const DataError& error) {
            throw error.In(fmt::format("[{}]", i));
        }
    }
}

Value ListCodec::Write(const void* source, Notation notation) const {
    Value::Array items(Size(source));
    for (size_t i = 0; i < items.size(); ++i) {
        // Item serves reading as well and so takes a mutable list. The cast is only for the
        // lookup, since the item's Write gets it as const again.
        items[i] = _item().Write(Item(const_cast<void*>(source), i), notation);
    }
    return items;
}

Place ListCodec::Child(const Place& self, std::string_view name) const {
    const size_t count = Size(self.address);
    // For a list of three, "0" to "2" are valid and other names throw. Setting an item of a
    // property's result commits the whole list, as Inside hands on the commit of `self`.
    return name == "count" ? Place::Count(count)
                           : Inside(self, Item(self.address, ParseIndex(name, count)), _item());
}

Value RefCodec::Write(const void* source, Notation) const {
    const Trackable* target = HandleOf(source).Target();
    // Null stands for no target, and reading null makes the reference empty again.
    return target ? Value(target->Label()) : Value();
}

Place RefCodec::Follow(const Place& self) const {
    if (Trackable* target = HandleOf(self.address).Target()) {
        // The new place belongs to the target and carries nothing over from `self`, so changes
        // made through it reach the target and leave the reference alone.
        return Place::Of(*target);
    }
    throw DataError("the reference is empty");
}

}  // namespace engine::detail
