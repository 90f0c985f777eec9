/*
 * Edits one line of text by keystrokes. Apply treats a stroke that carries text as typing and
 * otherwise goes by its key name, to move, delete or use the clipboard. The selection is the span
 * between caret and anchor, and is empty where the two meet; edits replace or erase that span and
 * then bring both together. Each typed character is tried on a copy of the line, and kept only if
 * the result obeys the rules.
 */
#include "engine/text/line_editor.h"

#include "engine/input/text_input.h"
#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

/// Keeps a careless paste from stalling the game.
constexpr size_t longestLine = 4096;

/// Input methods type wide digits and signs, and many keypads a decimal comma.
char32_t AsPlainNumber(char32_t character) {
    const bool isWide = character >= U'！' && character <= U'～';
    // Wide signs lie in the same order as ASCII from '!' on, so '３' becomes '3' by its distance
    // from '！'.
    const char32_t narrow = isWide ? character - U'！' + '!' : character;
    return narrow == ',' || narrow == U'。' ? '.' : narrow;
}

// Accepts what may still become a number, so an empty text or a lone minus passes, as does "5."
// for a decimal; otherwise it could not be typed one key at a time.
bool BeginsNumber(std::u32string_view characters, ContentType type) {
    characters.remove_prefix(characters.starts_with('-'));
    const int mostPoints = type == ContentType::Decimal ? 1 : 0;
    return characters.find_first_not_of(U"0123456789.") == characters.npos &&
           std::ranges::count(characters, '.') <= mostPoints;
}

}  // namespace

void LineEditor::Reset(std::string_view text) {
    _characters = Utf8::Decode(text);
    MoveCaret(_characters.size(), false);
}

void LineEditor::MoveCaret(size_t position, bool selecting) {
    _caret = std::min(position, _characters.size());
    _anchor = selecting ? _anchor : _caret;
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = _characters.size();
}

void LineEditor::Apply(const Keystroke& stroke, const LineRules& rules) {
    if (!stroke.text.empty()) {
        Insert(stroke.text, rules);
        return;
    }
    const std::string_view key = stroke.key.Name();
    const bool hasSelection = _caret != _anchor;
    if (key == "Left" || key == "Right") {
        const size_t edge = key == "Left" ? SelectionStart() : SelectionEnd();
        // Without shift, an arrow only collapses a selection to its edge on that side.
        MoveCaret(hasSelection && !stroke.shift ? edge : Neighbour(key == "Right", stroke.control),
                  stroke.shift);
    } else if (key == "Home" || key == "End") {
        MoveCaret(key == "Home" ? 0 : _characters.size(), stroke.shift);
    } else if (key == "Backspace" || key == "Delete") {
        if (!hasSelection) {
            // Selects what is to go, so that one erasing step serves both cases; where no text
            // lies in that direction, nothing is selected or erased.
            MoveCaret(Neighbour(key == "Delete", stroke.control), true);
        }
        EraseSelection();
    } else if (stroke.control) {
        ApplyShortcut(key, rules);
    }
}

void LineEditor::ApplyShortcut(std::string_view key, const LineRules& rules) {
    if (key == "A") {
        SelectAll();
    } else if (key == "V") {
        Insert(TextInput::Clipboard(), rules);
    } else if ((key == "C" || key == "X") && _caret != _anchor &&
               rules.contentType != ContentType::Password) {
        TextInput::SetClipboard(Utf8::Encode(_characters.substr(0, SelectionEnd()).substr(SelectionStart())));
        if (key == "X") {
            EraseSelection();
        }
    }
}

void LineEditor::Insert(std::string_view typed, const LineRules& rules) {
    const bool isNumber =
        rules.contentType == ContentType::Integer || rules.contentType == ContentType::Decimal;
    const size_t limit = rules.characterLimit > 0 ? rules.characterLimit : longestLine;
    // The selection goes only with the first character that is taken, so that a refused key loses nothing.
    for (const char32_t given : Utf8::Decode(Utf8::Prefix(typed, longestLine))) {
        const size_t start = SelectionStart();
        std::u32string edited = _characters;
        // Once the first character is taken the selection is empty, so later ones are inserted at
        // the caret.
        edited.replace(start, SelectionEnd() - start, 1, isNumber ? AsPlainNumber(given) : given);
        if (given >= ' ' && edited.size() <= limit &&
            (!isNumber || BeginsNumber(edited, rules.contentType))) {
            _characters = std::move(edited);
            MoveCaret(start + 1, false);
        }
    }
}

void LineEditor::EraseSelection() {
    _characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveCaret(SelectionStart(), false);
}

size_t LineEditor::Neighbour(bool forwards, bool byWord) const {
    const size_t end = forwards ? _characters.size() : 0;
    size_t position = _caret;
    while (position != end) {
        position = forwards ? position + 1 : position - 1;
        // The test for an end comes first, as there is no character on its far side. By word, "one
        // two" stops at 4 going right from 0, after the space.
        if (!byWord || position == end || CanBreakBetween(_characters[position - 1], _characters[position])) {
            break;
        }
    }
    return position;
}

}  // namespace engine
