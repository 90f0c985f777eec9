#pragma once

#include <vector>

#include "engine/reflection/codec.h"

namespace engine {

/// A function that data can call, with its types erased.
struct OperationInfo {
    struct Parameter {
        CodecGetter codec = nullptr;
        std::shared_ptr<void> (*make)() = nullptr;
    };

    std::string_view name;
    std::vector<Parameter> parameters;
    Parameter result;  ///< Without a codec where nothing is returned.
    void (*call)(void* self, void* const* arguments, void* result) = nullptr;
};

/// A data member, or a property with a getter and perhaps a setter.
struct FieldInfo {
    std::string_view name;
    CodecGetter codec = nullptr;
    void* (*address)(void* self) = nullptr;  ///< Null for a property.
    OperationInfo get;
    OperationInfo set;
};

/// A call whose operation is found and whose arguments are read, so that it can run often and cannot be
/// misspelt.
class PreparedCall {
public:
    /// `self` points at the most derived object, which may be of a type derived from the one that prepared
    /// this.
    Value Run(void* self, const TypeInfo* actualType = nullptr, void* const* eventArguments = nullptr) const;

private:
    friend TypeInfo;

    const TypeInfo* _type = nullptr;
    const TypeInfo* _declarer = nullptr;
    const OperationInfo* _operation = nullptr;
    const FieldInfo* _assigned = nullptr;
    bool _passesEventArguments = false;
    std::vector<std::shared_ptr<void>> _arguments;
    Value _assignedValue;
};

/// The fields and operations of a record or component, as its `Describe` lists them. `TypeOf<T>()` gives T's.
class TypeInfo final : public Codec {
public:
    explicit TypeInfo(const std::type_info& type) : _name(TypeName(type)) {}

    std::string Name() const override { return _name; }
    void Read(void* target, const Value& value, Reader& reader) const override;
    Value Write(const void* source, Notation notation) const override;
    Place Child(const Place& self, std::string_view name) const override;

    void ReadField(void* target, std::string_view name, const Value& value, Reader& reader) const;
    /// Own or inherited.
    bool HasField(std::string_view name) const;
    /// False for a property without a setter.
    bool CanSet(std::string_view name) const;
    bool IsA(const TypeInfo& other) const;
    /// Finds the first operation of that name which takes these arguments; a field or property takes its new
    /// value. Given none, it may take an event's instead, where their types are `eventTypes`. Throws
    /// DataError.
    PreparedCall Prepare(std::string_view name, std::span<const Value> arguments, Reader& reader,
                         std::span<const CodecGetter> eventTypes = {}) const;

    void AddField(std::string_view name, CodecGetter codec, void* (*address)(void*));
    void AddProperty(std::string_view name, OperationInfo get, OperationInfo set);
    void AddOperation(OperationInfo operation);
    void SetBase(const TypeInfo& base, void* (*toBase)(void*));

private:
    friend PreparedCall;

    struct FoundField {
        const FieldInfo* field = nullptr;
        const TypeInfo* declarer = nullptr;
    };

    FoundField Find(std::string_view name) const;
    FoundField Require(std::string_view name) const;
    void* Upcast(void* self, const TypeInfo& ancestor) const;
    PreparedCall PrepareAssignment(FoundField found, std::span<const Value> arguments, Reader& reader,
                                   std::span<const CodecGetter> eventTypes) const;

    std::string _name;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    const TypeInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
};

}  // namespace engine
