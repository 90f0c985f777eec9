/*
 * Keeps one program-wide table from component names to types, keyed by views of each type's own
 * `name`, so a registered type must outlive its entry.
 */
#include "engine/scene/component_type.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string_view, const ComponentType*> registered;

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type) {
    // Emplace leaves an existing entry alone, so the same type may register twice.
    if (registered.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two components are called " + type.name);
    }
}

std::string detail::UnqualifiedName(const TypeInfo& info) {
    const std::string name = info.Name();
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace engine
