#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// A glyph that has its size and advance, but no place yet.
PlacedGlyph MakeGlyph(const Font& font, char32_t character, float size, bool bold);

/// Replaces `glyphs` with the text's characters, with its tags worked in and kerning applied.
void ReadMarkup(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs);

}  // namespace engine
