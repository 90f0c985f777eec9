#pragma once

#include <string>
#include <vector>

#include "engine/reflection/describe.h"

namespace engine {

/// Names an object kept in a file under templates/ or ui/, at any depth: electric_generator.json is
/// "ElectricGenerator". `Instantiate` (scene.h) makes copies of it.
class Template {
public:
    Template() = default;
    /// Throws DataError where there is no such template.
    Template(std::string name);
    Template(const char* name) : Template(std::string(name)) {}

    static std::vector<std::string> AllNames();

    const std::string& Name() const { return _name; }
    /// Its asset. Throws DataError for an empty template.
    const std::string& File() const;
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Template&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    std::string _name;
};

}  // namespace engine
