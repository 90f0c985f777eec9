#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Data that is not what it should be. The message gathers the place on its way out: "file: object: field:
/// what".
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    [[nodiscard]] DataError In(std::string_view place) const;
};

/// A JSON value. Objects keep the order of their keys. Asking for the wrong kind throws DataError.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(bool flag);
    Value(double number);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Value(float number);
    template <std::integral T>
    Value(T number) : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array items);
    Value(Object members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws DataError, with line and column, for bad syntax; also for a repeated key or absurd nesting.
    static Value Parse(std::string_view text);
    /// On one line. Numbers that are not finite become null, and bytes that are not UTF-8 are replaced.
    std::string Dump() const;
    /// Indented, with whatever fits on a line kept there.
    std::string DumpPretty() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;  ///< Throws where the number is too large for a float.
    int AsInt() const;      ///< Throws where the number is not whole, or too large.
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null where this is no object, or lacks the key.
    const Value* Find(std::string_view key) const;
    const Value& At(std::string_view key) const;
    /// Replaces the key's value in its place, or appends it. Null becomes an object first.
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// The error for a value that is not the wanted thing: `Unexpected("a colour")`.
    [[nodiscard]] DataError Unexpected(std::string_view wanted) const;
    bool operator==(const Value& other) const;

private:
    void Require(Kind kind, std::string_view wanted) const;

    Kind _kind = Kind::Null;
    double _number = 0;
    std::string _text;
    Array _items;
    Object _members;
};

}  // namespace engine
