#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Texts by key and language, gathered from CSV files. The game asks `Localization`, which holds one.
class TextTable {
public:
    /// The columns after "Key".
    static constexpr std::array<std::string_view, 4> languages{"Chinese", "ChineseTraditional", "English",
                                                               "Japanese"};

    /// Throws DataError, with file and line; also for a key that is already there with other texts.
    void Add(std::string_view csv, std::string_view file);

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    std::vector<std::string> Keys() const;
    /// Empty where there is none. `language` indexes `languages`.
    std::string_view Text(std::string_view key, size_t language) const;
    /// Puts each key's text in place of its "[[key]]". An unknown key's token stays.
    std::string ReplaceTokens(std::string_view text, size_t language, int depth = 0) const;

private:
    struct Entry {
        std::vector<std::string> texts;
        std::string place;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
