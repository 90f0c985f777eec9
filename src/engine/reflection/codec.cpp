/*
 * Reaches values by name and reads, writes or calls them through their codecs. A Place pairs an
 * address with its codec; Child and Call first go through Followed, so they act on what a
 * reference leads to. Failures come out as DataError, and the basic Reader refuses objects and
 * events.
 */
#include "engine/reflection/codec.h"

#include <charconv>
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/reflection/reflect.h"

namespace engine {

Trackable& Reader::Resolve(std::string_view, bool (*)(Trackable&), const std::type_info&) {
    throw DataError("only a scene or a template can refer to an object");
}

Reader::Listener Reader::Bind(const Value&, std::span<const CodecGetter>) {
    throw DataError("only a scene or a template can bind an event");
}

Place Place::Of(Trackable& target) {
    // The cast to void* finds the start of the complete object, which is where its type's codec
    // counts from; the Trackable part may lie further in.
    return {dynamic_cast<void*>(&target), &target.GetType()};
}

Place Place::Count(size_t count) {
    const auto copy = std::make_shared<int>(static_cast<int>(count));
    // The Place shares ownership of the copy, which therefore outlives this call.
    return {copy.get(), &CodecOf<int>(), copy, [] { throw DataError("a count cannot be set"); }};
}

Value Place::Get() const {
    return codec->Write(address, Notation::Readable);
}

void Place::Set(const Value& value, Reader& reader) const {
    codec->Read(address, value, reader);
    if (commit) {
        commit();
    }
}

Place Place::Followed() const {
    return codec->Follow(*this);
}

Place Place::Child(std::string_view name) const {
    const Place target = Followed();
    return target.codec->Child(target, name);
}

Value Place::Call(std::string_view operation, std::span<const Value> arguments, Reader& reader) const {
    const Place target = Followed();
    const auto* type = dynamic_cast<const TypeInfo*>(target.codec);
    if (!type) {
        throw DataError(fmt::format("a {} has no operations", target.codec->Name()));
    }
    return type->Prepare(operation, arguments, reader).Run(target.address);
}

Place Codec::Child(const Place&, std::string_view name) const {
    throw DataError(fmt::format("a {} has no \"{}\"", Name(), name));
}

size_t Codec::ParseIndex(std::string_view name, size_t count) {
    // Starting at `count` makes a failed parse fail the range check. In a list of 3, "2" passes,
    // while "3", "2x", an empty name and a number too big for size_t throw.
    size_t index = count;
    const char* end = name.data() + name.size();
    if (std::from_chars(name.data(), end, index).ptr != end || index >= count) {
        throw DataError(fmt::format("a list of {} has no \"{}\"", count, name));
    }
    return index;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // The order matters: with "::" replaced first, "engine::" would no longer be found.
    // "engine::Body::Kind" becomes "Body.Kind".
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"engine::", ""},
                                   {"(anonymous namespace)::", ""},
                                   {"::", "."}}) {
        for (size_t at = name.find(from); at != name.npos; at = name.find(from, at)) {
            name.replace(at, from.size(), to);
        }
    }
    return name;
}

}  // namespace engine
