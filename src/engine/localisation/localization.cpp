/*
 * Answers the static calls from one Translations service, which holds the current language, the
 * CSV sources and the table built from them. Creating that service reads the files. SetLanguage
 * and Reload change it and then raise Changed, so that listeners such as LocalizedText fetch their
 * texts again.
 */
#include "engine/localisation/localization.h"

#include <SDL.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/localisation/text_table.h"

namespace engine {

namespace {

constexpr std::string_view defaultLanguage = "English";

using Sources = std::map<std::string, std::string>;

Sources ReadAllSources() {
    Sources sources;
    for (const std::string& file : Assets::List("text", ".csv")) {
        sources[file] = Assets::Read(file);
    }
    return sources;
}

// An unknown language gives languages.size(), one past the last column, so a caller with an
// unchecked name must test for that before it looks up a text.
size_t ColumnOf(std::string_view language) {
    return std::ranges::find(TextTable::languages, language) - TextTable::languages.begin();
}

// Keeps the raw CSV beside the table, so that one file can be read again without reading the
// others.
struct Translations {
    Translations() { Use(ReadAllSources()); }

    void Use(Sources next) {
        // Built on the side, because Add throws on a faulty file. The members are replaced after
        // all files have passed, so a failure leaves both as they were.
        TextTable built;
        for (const auto& [file, csv] : next) {
            built.Add(csv, file);
        }
        table = std::move(built);
        sources = std::move(next);
    }

    Sources sources;
    TextTable table;
    std::string language{defaultLanguage};
    Event<> changed;
};

}  // namespace

std::vector<std::string> Localization::Languages() {
    return {TextTable::languages.begin(), TextTable::languages.end()};
}

const std::string& Localization::Language() {
    return Service<Translations>().language;
}

void Localization::SetLanguage(std::string_view language) {
    if (ColumnOf(language) == TextTable::languages.size()) {
        Log::Warning("There is no language \"{}\"", language);
    } else if (language != Language()) {
        Service<Translations>().language = language;
        Changed().Invoke();
    }
}

std::string Localization::SystemLanguage() {
    // SDL returns one allocated block with the most preferred locale first, and an entry with a
    // null language ends it. The pointer therefore reads the first entry and frees the whole
    // block.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
    if (!first || !first->language) {
        return std::string(defaultLanguage);
    }
    // The country may be null, from which no string_view may be built.
    return LanguageOfLocale(first->language, first->country ? first->country : "");
}

std::string Localization::LanguageOfLocale(std::string_view language, std::string_view country) {
    if (language == "zh") {
        // ("zh", "HK") gives "ChineseTraditional"; ("zh", "SG") and ("zh", "") give "Chinese".
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "Chinese";
    }
    return std::string(language == "ja" ? "Japanese" : defaultLanguage);
}

Event<>& Localization::Changed() {
    return Service<Translations>().changed;
}

std::string Localization::Get(std::string_view key, std::string_view fallback, bool replaceTokens) {
    const TextTable& table = Service<Translations>().table;
    // Needs no range check: the language starts as a known one, and SetLanguage refuses unknown
    // names.
    const size_t column = ColumnOf(Language());
    const std::string_view text = table.Text(key, column);
    // A key whose cell is empty in this language counts as missing too, and gets the fallback.
    if (text.empty()) {
        return std::string(fallback);
    }
    return replaceTokens ? table.ReplaceTokens(text, column) : std::string(text);
}

std::string Localization::GetIn(std::string_view language, std::string_view key) {
    const TextTable& table = Service<Translations>().table;
    const size_t column = ColumnOf(language);
    // The column is tested first, because Text throws when it finds the key but not the column.
    return column < TextTable::languages.size() ? table.ReplaceTokens(table.Text(key, column), column) : "";
}

bool Localization::HasKey(std::string_view key) {
    return Service<Translations>().table.HasKey(key);
}

void Localization::RequireKey(std::string_view key) {
    if (!HasKey(key)) {
        throw DataError(fmt::format("no file under text/ has the key \"{}\"", key));
    }
}

std::vector<std::string> Localization::Keys() {
    return Service<Translations>().table.Keys();
}

void Localization::Reload(std::string_view file) {
    Translations& translations = Service<Translations>();
    // Works on a copy, so a failed read changes nothing. The table is rebuilt from all sources,
    // since adding an edited file to the old table would clash with that file's own earlier texts.
    Sources sources = file.empty() ? ReadAllSources() : translations.sources;
    if (!file.empty()) {
        sources[std::string(file)] = Assets::Read(file);
    }
    translations.Use(std::move(sources));
    // Raised after the swap, so listeners already read the new table; an error above skips it.
    Changed().Invoke();
}

}  // namespace engine
