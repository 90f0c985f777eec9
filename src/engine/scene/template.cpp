/*
 * Maps template names to their files and checks every name against that map. The map is built
 * once, when the shared `TemplateFiles` is constructed, and a `Template` holds no more than a name
 * that is looked up in it on demand.
 */
#include "engine/scene/template.h"

#include <cctype>
#include <map>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"

namespace engine {
namespace {

std::string PascalCase(std::string_view snakeCase) {
    std::string name;
    bool wordStarts = true;
    for (const char letter : snakeCase) {
        if (letter != '_') {
            // Letters inside a word stay as they are: "door_2b" gives "Door2b". The cast is needed
            // because `toupper` is undefined for negative values.
            name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        }
        wordStarts = letter == '_';
    }
    return name;
}

struct TemplateFiles {
    std::map<std::string, std::string> byName;

    TemplateFiles() {
        for (const char* folder : {"templates", "ui"}) {
            for (const std::string& file : Assets::List(folder, ".json")) {
                const auto [entry, isNew] = byName.emplace(PascalCase(Path(file).stem().native()), file);
                if (!isNew) {
                    throw DataError(
                        fmt::format("{} and {} are both the template {}", entry->second, file, entry->first));
                }
            }
        }
    }
};

}  // namespace

Template::Template(std::string name) : _name(std::move(name)) {
    // Called for its exception alone.
    File();
}

std::vector<std::string> Template::AllNames() {
    std::vector<std::string> names;
    for (const auto& entry : Service<TemplateFiles>().byName) {
        names.push_back(entry.first);
    }
    return names;
}

const std::string& Template::File() const {
    const auto& files = Service<TemplateFiles>().byName;
    if (const auto found = files.find(_name); found != files.end()) {
        return found->second;
    }
    throw DataError(fmt::format("there is no template \"{}\"", _name));
}

// The new value is built before it is assigned, so an unknown name throws and leaves this one
// unchanged.
void Template::Read(const Value& value, Reader&) {
    *this = value.IsNull() ? Template() : Template(value.AsString());
}

Value Template::Write() const {
    return *this ? Value(_name) : Value();
}

}  // namespace engine
