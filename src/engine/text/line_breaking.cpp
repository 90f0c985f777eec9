/*
 * Decides from two neighbouring characters alone whether a line may end between them: there must
 * be a gap, and no rule for words or punctuation may forbid it.
 */
#include "engine/text/line_breaking.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view neverFirst =
    U",.!?:;)]}%"
    U"、。，．！？：；）］｝〉》」』】〕”’％…‥—～・·ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view neverLast = U"([{（［｛〈《「『【〔“‘";

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           c >= 0x20000;
}

}  // namespace

bool IsKatakana(char32_t c) {
    return ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F)) &&
           c != U'・';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // The test against '9' keeps a hyphen with a digit after it, so -5 stays whole.
    const bool afterHyphen = IsHyphen(before) && after > '9';
    // A number keeps the counter that follows it, as in 3人 or 20秒.
    const bool isNumber = (before >= '0' && before <= '9') || (before >= U'０' && before <= U'９');
    // A digit in front switches off the ideographic test but not the others, so 3人 holds while 第3
    // may break.
    const bool isGap =
        IsBlank(before) || afterHyphen || (!isNumber && (IsIdeographic(before) || IsIdeographic(after)));
    const bool isInWord = IsKatakana(before) && IsKatakana(after);
    return isGap && !isInWord && !IsBlank(after) && neverFirst.find(after) == neverFirst.npos &&
           neverLast.find(before) == neverLast.npos;
}

}  // namespace engine
