/*
 * Reads JSON text into a tree of `Value`, writes it back, and checks the kind on typed access. In
 * parsing, `Builder` keeps the unfinished containers on a stack; each finished value goes into the
 * innermost one, or becomes the root. In writing, `Write` and `WriteContainer` call each other
 * down the tree. Failures leave as `DataError`, to which callers can add places from the inside
 * out: `In("speed")` and then `In("hero")` give "hero: speed: ...".
 */
#include "engine/core/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Builds values straight from the parser's events, which keeps key order without a search for every key.
class Builder {
public:
    Value root;

    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_unsigned(uint64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Value::Object{}); }
    bool start_array(size_t) { return Open(Value::Array{}); }
    bool end_array() { return Close(); }

    // Appends the member with a null value, which the next `Add` to this object fills in. That is
    // why `Add` writes to the last member.
    bool key(std::string& name) {
        _open.back().AsObject().emplace_back(std::move(name), Value());
        return true;
    }

    // Looks for repeated keys once per object, by sorting views of them so that equal ones become
    // neighbours. The views point into the object on the stack, so they must not be used after
    // `Close` has moved it.
    bool end_object() {
        _keys.clear();
        for (const auto& member : _open.back().AsObject()) {
            _keys.push_back(member.first);
        }
        std::ranges::sort(_keys);
        if (const auto twice = std::ranges::adjacent_find(_keys); twice != _keys.end()) {
            throw DataError(fmt::format("the key \"{}\" appears twice in one object", *twice));
        }
        return Close();
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) {
        const std::string_view message = error.what();
        // The library puts its own identifier in brackets before the message; only what follows "]
        // " is kept.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    static constexpr size_t deepestNesting = 100;

    bool Add(Value value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // A hundred containers may be open at once, and the next one throws. This bounds the
        // recursion of `Write` over a parsed value.
        if (_open.size() == deepestNesting) {
            throw DataError("nested too deeply");
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Must leave the stack before `Add`, which would otherwise put the container into itself
        // and not into its parent.
        Value closed = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Value> _open;
    std::vector<std::string_view> _keys;
};

std::string Quoted(const std::string& text) {
    // With the default error handler, `dump` would throw for bytes that are not UTF-8.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

constexpr int oneLine = -1;

void Write(std::string& out, const Value& value, int depth);

// `depth` is the level of the brackets, and items stand one level deeper, at two spaces a level.
// At depth 0 an item is indented by 2 and the closing bracket by 0; with `oneLine` nothing is
// broken, at any level below either.
void WriteContainer(std::string& out, const Value& value, int depth) {
    const bool isArray = value.IsArray();
    const size_t count = isArray ? value.AsArray().size() : value.AsObject().size();
    const auto breakLine = [&](int level) { out.append("\n").append(2 * level, ' '); };
    out += isArray ? '[' : '{';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += depth == oneLine ? ", " : ",";
        }
        if (depth != oneLine) {
            breakLine(depth + 1);
        }
        if (!isArray) {
            out.append(Quoted(value.AsObject()[i].first)).append(": ");
        }
        Write(out, isArray ? value.AsArray()[i] : value.AsObject()[i].second,
              depth == oneLine ? oneLine : depth + 1);
    }
    if (depth != oneLine) {
        breakLine(depth);
    }
    out += isArray ? ']' : '}';
}

void Write(std::string& out, const Value& value, int depth) {
    constexpr size_t longestInline = 100;
    if (value.IsArray() || value.IsObject()) {
        const size_t start = out.size();
        WriteContainer(out, value, oneLine);
        // The one-line form is tried first, and cut off again if it takes more than 100 bytes.
        // Only the container's own text counts, not its indentation or key. Its items then go
        // through the same test, so a long list of short objects gets one object per line.
        if (depth != oneLine && out.size() - start > longestInline) {
            out.resize(start);
            WriteContainer(out, value, depth);
        }
    } else if (value.IsString()) {
        out += Quoted(value.AsString());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsNumber() && std::isfinite(value.AsNumber())) {
        // Adding zero turns -0 into 0.
        fmt::format_to(std::back_inserter(out), "{}", value.AsNumber() + 0.0);
    } else {
        out += "null";
    }
}

}  // namespace

DataError DataError::In(std::string_view place) const {
    return DataError(fmt::format("{}: {}", place, what()));
}

Value::Value() = default;
// A flag shares `_number` with the numbers, as 1 or 0; `_kind` tells them apart.
Value::Value(bool flag) : _kind(Kind::Bool), _number(flag) {}
Value::Value(double number) : _kind(Kind::Number), _number(number) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to that
// more readily than to a string class.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Value::Value(Array items) : _kind(Kind::Array), _items(std::move(items)) {}
Value::Value(Object members) : _kind(Kind::Object), _members(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(float number) : Value(static_cast<double>(number)) {
    // Widening 0.1f directly gives 0.10000000149..., so the shortest digits, "0.1", are read back
    // as a double. Whole numbers are exact in both types and skip this.
    if (number != std::trunc(number)) {
        char digits[32];
        std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, _number);
    }
}

Value Value::Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored for bad syntax, because `parse_error` throws.
    Json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Value::Dump() const {
    std::string out;
    Write(out, *this, oneLine);
    return out;
}

std::string Value::DumpPretty() const {
    std::string out;
    Write(out, *this, 0);
    return out + '\n';
}

bool Value::AsBool() const {
    Require(Kind::Bool, "true or false");
    return _number != 0;
}

double Value::AsNumber() const {
    Require(Kind::Number, "a number");
    return _number;
}

float Value::AsFloat() const {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (!(std::abs(AsNumber()) <= std::numeric_limits<float>::max())) {
        throw Unexpected("a smaller number");
    }
    return static_cast<float>(_number);
}

int Value::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // `AsNumber` comes first, so that the kind is checked before `_number` is read. NaN fails the
    // first test, as it differs from itself, and 2147483648 fails the last. The cast below would
    // be undefined for either.
    if (AsNumber() != std::trunc(_number) || _number < Limits::min() || _number > Limits::max()) {
        throw Unexpected("a whole number of 32 bits");
    }
    return static_cast<int>(_number);
}

const std::string& Value::AsString() const {
    Require(Kind::String, "a text");
    return _text;
}

const Value::Array& Value::AsArray() const {
    Require(Kind::Array, "a list");
    return _items;
}

Value::Array& Value::AsArray() {
    // The cast only takes off the const that `as_const` put on, so both overloads share one check.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Value::Object& Value::AsObject() const {
    Require(Kind::Object, "an object");
    return _members;
}

Value::Object& Value::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

// Goes through the members in order. It needs no check of the kind, since `_members` is empty for
// anything but an object.
const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(_members, key, &Object::value_type::first);
    return found == _members.end() ? nullptr : &found->second;
}

const Value& Value::At(std::string_view key) const {
    Require(Kind::Object, "an object");
    if (const Value* found = Find(key)) {
        return *found;
    }
    throw DataError(fmt::format("\"{}\" is missing", key));
}

void Value::Set(std::string_view key, Value value) {
    if (IsNull()) {
        _kind = Kind::Object;
    }
    // For a value that is neither null nor an object this finds nothing, and `AsObject` below
    // throws.
    if (const Value* found = Find(key)) {
        const_cast<Value&>(*found) = std::move(value);
    } else {
        AsObject().emplace_back(key, std::move(value));
    }
}

void Value::Erase(std::string_view key) {
    std::erase_if(_members, [key](const auto& member) { return member.first == key; });
}

// `AsNumber` on the text abc says: expected a number, found "abc". Values of more than 60 bytes
// are named by their kind instead.
DataError Value::Unexpected(std::string_view wanted) const {
    constexpr size_t longestShown = 60;
    std::string found = Dump();
    if (found.size() > longestShown) {
        found = IsArray() ? "a list" : IsObject() ? "an object" : "a long text";
    }
    return DataError(fmt::format("expected {}, found {}", wanted, found));
}

// Compares the members as a list, so two objects with the same keys in another order are not
// equal.
bool Value::operator==(const Value& other) const = default;

void Value::Require(Kind kind, std::string_view wanted) const {
    if (_kind != kind) {
        throw Unexpected(wanted);
    }
}

}  // namespace engine
