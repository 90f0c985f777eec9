/*
 * Builds the paths of maps and icons, and translates between a template's file name and its shown
 * name. Names for the player's own folders go through FileIn, which refuses an invalid one before
 * any path exists. The translations share one table and return a name that is not in it unchanged,
 * so other templates need no entry.
 */
#include "game/editor/map_paths.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/text/utf8.h"

namespace MapPaths {
namespace {

constexpr std::pair<std::string_view, std::string_view> shippedNames[] = {{"Official", "官方模版"},
                                                                          {"Blank", "空白"}};

std::string FileIn(std::string_view folder, std::string_view name, std::string_view ending) {
    if (!IsValidName(name)) {
        throw engine::FileError(fmt::format("\"{}\" cannot be the name of a map", name));
    }
    return fmt::format("{}{}{}", folder, name, ending);
}

}  // namespace

bool IsValidName(std::string_view name) {
    // The byte is taken as unsigned because UTF-8 text such as "空白" consists of bytes above 0x7F.
    // As negative chars they would compare below the space and be refused.
    const auto isForbidden = [](unsigned char byte) {
        return byte < ' ' || byte == 0x7F || byte == '/' || byte == '\\';
    };
    // The first test refuses the empty name as well as one of spaces alone. Refusing a leading dot
    // also rules out "." and "..", which name folders.
    return name.find_first_not_of(' ') != name.npos && !name.starts_with('.') &&
           std::ranges::none_of(name, isForbidden) && engine::Utf8::IsValid(name);
}

std::string Draft(std::string_view name) {
    return FileIn(draftFolder, name, extension);
}

std::string Download(std::string_view name) {
    return FileIn("./DownloadMaps/", name, extension);
}

std::string Icon(std::string_view name) {
    return FileIn("./Icons/", name, ".jpg");
}

std::string TemplateFile(std::string_view fileName) {
    return fmt::format("{}/{}{}", templateFolder, fileName, extension);
}

std::string TemplateIcon(std::string_view fileName) {
    return fmt::format("{}/{}.jpg", templateFolder, fileName);
}

std::string TemplateName(std::string_view fileName) {
    const auto shipped =
        std::ranges::find(shippedNames, fileName, [](const auto& names) { return names.first; });
    return std::string(shipped == std::end(shippedNames) ? fileName : shipped->second);
}

std::string TemplateFileName(std::string_view name) {
    const auto shipped =
        std::ranges::find(shippedNames, name, [](const auto& names) { return names.second; });
    return std::string(shipped == std::end(shippedNames) ? name : shipped->first);
}

std::string NameIn(std::string_view path) {
    // "./MyMaps/Hut.es3" gives "Hut": both the folder and the ending are dropped.
    return engine::Path(path).stem();
}

}  // namespace MapPaths
