/*
 * Reads, writes and calls C++ objects from data, by name. Describing a type fills its fields,
 * operations and base; a name is then looked up there and in the bases, the object pointer is
 * moved up to the type that declared the member, and a codec or a type-erased function does the
 * rest. Calls take two steps: preparing resolves the name, and running can then be repeated
 * without a lookup. Prepared calls and places point into the field and operation lists, so a type
 * must be fully described before either is made.
 */
#include "engine/reflection/type_info.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "engine/reflection/codecs.h"

namespace engine {
namespace {

// `Run` gathers prepared arguments in an array of this size, and its `at` throws on a ninth.
constexpr size_t mostArguments = 8;

// Compares the getters as pointers and in order, so types must match exactly: event arguments are
// handed over raw, with no conversion. Two empty lists match as well.
bool TakesExactly(const OperationInfo& operation, std::span<const CodecGetter> types) {
    return std::ranges::equal(operation.parameters, types, {}, &OperationInfo::Parameter::codec);
}

std::vector<std::shared_ptr<void>> ReadArguments(const OperationInfo& operation,
                                                 std::span<const Value> values, Reader& reader) {
    if (values.size() != operation.parameters.size()) {
        throw DataError(
            fmt::format("takes {} argument(s), not {}", operation.parameters.size(), values.size()));
    }
    std::vector<std::shared_ptr<void>> arguments;
    for (const auto& parameter : operation.parameters) {
        // The number of arguments read so far is the index of the next value, so it is taken
        // before `emplace_back` adds to them.
        const Value& value = values[arguments.size()];
        parameter.codec().Read(arguments.emplace_back(parameter.make()).get(), value, reader);
    }
    return arguments;
}

/// Refuses a value while its file is read, rather than when the event that assigns it is raised.
template <class... Plain>
void TryAssignment(const Codec& codec, const Value& value) {
    ((&codec == &CodecOf<Plain>() ? void(FromValue<Plain>(value)) : void()), ...);
}

std::shared_ptr<void> GetProperty(const FieldInfo& field, void* self) {
    auto copy = field.get.result.make();
    field.get.call(self, nullptr, copy.get());
    return copy;
}

void SetProperty(const FieldInfo& field, void* self, void* value) {
    if (!field.set.call) {
        throw DataError(fmt::format("\"{}\" cannot be set", field.name));
    }
    // `call` expects an array of argument pointers; the address of `value` serves as an array of
    // one.
    field.set.call(self, &value, nullptr);
}

}  // namespace

Value PreparedCall::Run(void* self, const TypeInfo* actualType, void* const* eventArguments) const {
    // Fields and operations expect a pointer to the type that declared them, which can differ from
    // the object's own address. Without an actual type, `self` must be of the type that prepared
    // the call.
    self = (actualType ? actualType : _type)->Upcast(self, *_declarer);
    if (_assigned) {
        const Codec& codec = _assigned->codec();
        Reader reader;
        // Only the codec knows the erased type, so an event's argument is copied by writing it out
        // and reading it back. A given value is decoded again on each run.
        codec.Read(_assigned->address(self),
                   _passesEventArguments ? codec.Write(*eventArguments, Notation::Stored) : _assignedValue,
                   reader);
        return {};
    }
    std::array<void*, mostArguments> own{};
    for (size_t i = 0; i < _arguments.size(); ++i) {
        own.at(i) = _arguments[i].get();
    }
    const auto result = _operation->result.codec ? _operation->result.make() : nullptr;
    // Prepared arguments are the same objects on every run, and copies of the call share them.
    _operation->call(self, _passesEventArguments ? eventArguments : own.data(), result.get());
    return result ? _operation->result.codec().Write(result.get(), Notation::Readable) : Value();
}

// A reader that is not strict passes silently over unknown names and properties. A strict one
// sends each name to `ReadField`, which throws for an unknown one and does run setters.
void TypeInfo::Read(void* target, const Value& value, Reader& reader) const {
    for (const auto& [name, member] : value.AsObject()) {
        const FieldInfo* field = Find(name).field;
        // Stored data sets fields only: a file must not be able to run a setter.
        if (reader.strict || (field && field->address)) {
            ReadField(target, name, member, reader);
        }
    }
}

void TypeInfo::ReadField(void* target, std::string_view name, const Value& value, Reader& reader) const {
    const auto [field, declarer] = Require(name);
    void* self = Upcast(target, *declarer);
    try {
        if (field->address) {
            field->codec().Read(field->address(self), value, reader);
        } else {
            // Only a record is read over its present value; other getters may not be ready while a scene
            // loads.
            const auto copy = value.IsObject() ? GetProperty(*field, self) : field->get.result.make();
            // Where the property is itself described by a TypeInfo, members that the record leaves
            // out keep the getter's values: giving only x does not reset y.
            field->codec().Read(copy.get(), value, reader);
            SetProperty(*field, self, copy.get());
        }
    } catch (const DataError& error) {
        throw error.In(name);
    }
}

// Inherited fields and own ones go into one flat record, base first. Properties appear only in the
// readable notation, since a reader that is not strict would skip them anyway.
Value TypeInfo::Write(const void* source, Notation notation) const {
    void* self = const_cast<void*>(source);
    Value record = _base ? _base->Write(_toBase(self), notation) : Value::Object{};
    for (const FieldInfo& field : _fields) {
        if (field.address) {
            record.Set(field.name, field.codec().Write(field.address(self), notation));
        } else if (notation == Notation::Readable) {
            record.Set(field.name, field.codec().Write(GetProperty(field, self).get(), notation));
        }
    }
    return record;
}

Place TypeInfo::Child(const Place& self, std::string_view name) const {
    const FoundField found = Require(name);
    const FieldInfo& field = *found.field;
    void* owner = Upcast(self.address, *found.declarer);
    if (field.address) {
        return Inside(self, field.address(owner), field.codec());
    }
    // A property has no address, so edits go to a copy, which the returned place and both
    // callbacks keep alive.
    const auto copy = GetProperty(field, owner);
    const auto commit = [&field, owner, copy, self] {
        // Innermost first: where the owner is itself a copy, the new value must be in it before
        // the outer commit hands it on.
        SetProperty(field, owner, copy.get());
        if (self.commit) {
            self.commit();
        }
    };
    // The opposite order to `commit`: the owner must be up to date before this getter reads from
    // it.
    const auto refresh = [&field, owner, copy, outer = self.refresh] {
        if (outer) {
            outer();
        }
        field.get.call(owner, nullptr, copy.get());
    };
    return {copy.get(), &field.codec(), copy, commit, refresh};
}

bool TypeInfo::HasField(std::string_view name) const {
    return Find(name).field != nullptr;
}

// Unlike `HasField`, throws DataError for an unknown name.
bool TypeInfo::CanSet(std::string_view name) const {
    const FieldInfo& field = *Require(name).field;
    return field.address || field.set.call;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (_base && _base->IsA(other));
}

// Overloads are chosen by trying them, from the most derived type upwards and in order of
// registration; a field of that name is considered only after them. With no arguments and an event
// of one float, an overload without parameters therefore wins if it was added before one that
// takes the float.
PreparedCall TypeInfo::Prepare(std::string_view name, std::span<const Value> arguments, Reader& reader,
                               std::span<const CodecGetter> eventTypes) const {
    std::optional<DataError> refusal;
    for (const TypeInfo* type = this; type; type = type->_base) {
        for (const OperationInfo& operation : type->_operations) {
            if (operation.name != name) {
                continue;
            }
            PreparedCall call;
            call._type = this;
            call._declarer = type;
            call._operation = &operation;
            call._passesEventArguments = arguments.empty() && TakesExactly(operation, eventTypes);
            try {
                if (!call._passesEventArguments) {
                    call._arguments = ReadArguments(operation, arguments, reader);
                }
                return call;
            } catch (const DataError& error) {
                // A later refusal replaces an earlier one, so the error thrown at the end is that
                // of the last overload tried.
                refusal = error.In(name);
            }
        }
    }
    if (const FoundField found = Find(name); found.field) {
        return PrepareAssignment(found, arguments, reader, eventTypes);
    }
    throw refusal.value_or(DataError(fmt::format("{} has no operation \"{}\"", _name, name)));
}

PreparedCall TypeInfo::PrepareAssignment(FoundField found, std::span<const Value> arguments, Reader& reader,
                                         std::span<const CodecGetter> eventTypes) const {
    const FieldInfo& field = *found.field;
    PreparedCall call;
    call._type = this;
    call._declarer = found.declarer;
    call._passesEventArguments = arguments.empty() && eventTypes.size() == 1 && eventTypes[0] == field.codec;
    if (!field.address && !field.set.call) {
        throw DataError(fmt::format("\"{}\" cannot be set", field.name));
    }
    if (!call._passesEventArguments && arguments.size() != 1) {
        throw DataError(fmt::format("\"{}\" needs one value", field.name));
    }
    if (field.address) {
        call._assigned = &field;
        if (!arguments.empty()) {
            // The converted value is dropped, as only the error matters here. Values of other
            // types are first decoded in `Run`.
            TryAssignment<bool, int, float, std::string, Vec2, Vec3, Color>(field.codec(), arguments[0]);
            call._assignedValue = arguments[0];
        }
    } else {
        // A setter runs like an operation with one parameter, so its argument is decoded once,
        // here.
        call._operation = &field.set;
        if (!call._passesEventArguments) {
            call._arguments = ReadArguments(field.set, arguments, reader);
        }
    }
    return call;
}

// The name is kept as a view, so its characters must outlive the type.
void TypeInfo::AddField(std::string_view name, CodecGetter codec, void* (*address)(void*)) {
    _fields.push_back({name, codec, address});
}

// The null address is what marks a property for the other methods, and the getter's result codec
// serves for setting too.
void TypeInfo::AddProperty(std::string_view name, OperationInfo get, OperationInfo set) {
    const CodecGetter codec = get.result.codec;
    _fields.push_back({name, codec, nullptr, std::move(get), std::move(set)});
}

void TypeInfo::AddOperation(OperationInfo operation) {
    _operations.push_back(std::move(operation));
}

void TypeInfo::SetBase(const TypeInfo& base, void* (*toBase)(void*)) {
    _base = &base;
    _toBase = toBase;
}

// Own fields come first, so a derived one hides an inherited one of the same name. The declarer
// goes with the field because callers must upcast to it.
TypeInfo::FoundField TypeInfo::Find(std::string_view name) const {
    if (const auto own = std::ranges::find(_fields, name, &FieldInfo::name); own != _fields.end()) {
        return {&*own, this};
    }
    return _base ? _base->Find(name) : FoundField{};
}

TypeInfo::FoundField TypeInfo::Require(std::string_view name) const {
    if (const FoundField found = Find(name); found.field) {
        return found;
    }
    throw DataError(fmt::format("{} has no field \"{}\"", _name, name));
}

// Converts one level at a time, as each type knows only the step to its own base. `ancestor` must
// be this type or one of its bases, as nothing else ends the recursion.
void* TypeInfo::Upcast(void* self, const TypeInfo& ancestor) const {
    return this == &ancestor ? self : _base->Upcast(_toBase(self), ancestor);
}

}  // namespace engine
