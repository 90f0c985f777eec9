#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/event.h"
#include "engine/text/font.h"

namespace engine {

/// The table of translated texts, read on first use from every CSV file under assets/text/.
/// A faulty file throws DataError, which names the file and the line.
class Localization {
public:
    /// "Chinese", "ChineseTraditional", "English" and "Japanese".
    static std::vector<std::string> Languages();
    /// "English" until another is set.
    static const std::string& Language();
    /// A name that the table does not hold is logged, and changes nothing.
    static void SetLanguage(std::string_view language);
    /// The player's preferred language, or "English" where the table does not hold it.
    static std::string SystemLanguage();
    /// The same for a locale: ("zh", "TW") is "ChineseTraditional".
    static std::string LanguageOfLocale(std::string_view language, std::string_view country);
    /// Raised when the language has changed, or a file has been read again.
    static Event<>& Changed();

    /// The key's text in the current language, or `fallback` where there is none. The token "[[other key]]"
    /// stands for that key's text; braces are left for the caller to fill.
    static std::string Get(std::string_view key, std::string_view fallback = {}, bool replaceTokens = true);
    /// The same in a given language; empty where there is none.
    static std::string GetIn(std::string_view language, std::string_view key);
    static bool HasKey(std::string_view key);
    /// Throws DataError for a key that the table does not hold.
    static void RequireKey(std::string_view key);
    /// Sorted.
    static std::vector<std::string> Keys();
    /// The font of that name in config/fonts.json.
    static std::optional<Font> FindFont(std::string_view name) { return Font::Find(name); }

    /// Reads one file again, such as "text/common.csv", or all of them. On an error the table stays as it
    /// was.
    static void Reload(std::string_view file = {});
};

}  // namespace engine
