#pragma once

#include <string>
#include <string_view>

/// Where maps and their icons are kept. The player's are relative to the data folder; templates are assets.
namespace MapPaths {

inline constexpr const char* draftFolder = "./MyMaps/";
inline constexpr const char* templateFolder = "TemplateMaps";
inline constexpr const char* extension = ".es3";
inline constexpr int longestName = 25;  ///< In characters.

/// Whether it can name a file that stays inside its folder: not blank, no slashes or control characters, no
/// leading dot.
bool IsValidName(std::string_view name);

/// These three throw FileError for a name that is not valid.
std::string Draft(std::string_view name);
std::string Download(std::string_view name);
std::string Icon(std::string_view name);

std::string TemplateFile(std::string_view fileName);
std::string TemplateIcon(std::string_view fileName);
/// The name under which the preferences keep a template: "官方模版" for the file "Official", "空白" for
/// "Blank".
std::string TemplateName(std::string_view fileName);
std::string TemplateFileName(std::string_view name);

/// The map's name in one of these paths.
std::string NameIn(std::string_view path);

}  // namespace MapPaths
