#pragma once

#include <string>
#include <string_view>

#include "engine/reflection/describe.h"

namespace engine {

struct Keystroke;

enum class ContentType { Standard, Integer, Decimal, Password };
REFLECT_ENUM(ContentType, Standard, Integer, Decimal, Password)

/// What may be typed.
struct LineRules {
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< Zero: none.
};

/// One line of text under the keyboard: its characters, caret and selection. Positions count characters.
class LineEditor {
public:
    const std::u32string& Characters() const { return _characters; }
    size_t Caret() const { return _caret; }
    size_t SelectionStart() const { return std::min(_caret, _anchor); }
    size_t SelectionEnd() const { return std::max(_caret, _anchor); }

    /// Takes any text as it is, and puts the caret at its end.
    void Reset(std::string_view text);
    void MoveCaret(size_t position, bool selecting);
    void SelectAll();
    /// Types, pastes, deletes or moves. Characters that the rules refuse are left out.
    void Apply(const Keystroke& stroke, const LineRules& rules);

private:
    void Insert(std::string_view typed, const LineRules& rules);
    void EraseSelection();
    /// The next character or, `byWord`, the next edge of a word.
    size_t Neighbour(bool forwards, bool byWord) const;
    void ApplyShortcut(std::string_view key, const LineRules& rules);

    std::u32string _characters;
    size_t _caret = 0;
    size_t _anchor = 0;
};

}  // namespace engine
