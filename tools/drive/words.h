#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace drive {

/// One line of a script, taken word by word. Blanks inside quotes or brackets do not end a word, and a word
/// that starts with `#` ends the line. Asking for a word that is missing or of the wrong kind throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsDone() const { return _next == _words.size(); }
    /// Throws where words are left over.
    void RequireDone() const;

    /// The word as it stands. `wanted` says what it is, for the error: "a target".
    std::string Word(std::string_view wanted);
    /// A word without the quotes that it may have.
    std::string Text(std::string_view wanted);
    /// All that is left, as one text: `Left Ctrl`.
    std::string Rest(std::string_view wanted);
    /// The index of the word among the choices.
    size_t OneOf(std::initializer_list<std::string_view> choices);
    std::string Choice(std::initializer_list<std::string_view> choices) {
        return std::string(choices.begin()[OneOf(choices)]);
    }
    engine::Value Json(std::string_view wanted);
    int Int(std::string_view wanted);
    double Seconds();
    engine::Vec2 Point();

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

/// The content of a JSON text; any other word as it stands.
std::string Unquoted(std::string_view word);

}  // namespace drive
