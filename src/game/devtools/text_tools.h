#pragma once

#include "game/core/prelude.h"

/// Lists the characters of its object's text that the font lacks.
class CheckFontMissChar : public Component {
public:
    static void Describe(Type<CheckFontMissChar>& type);
    /// Logs each once, and puts their codes on the clipboard as "$4E2D,$6587,".
    void FontUniCode() const;
};

/// Turns lines of text into the pieces of a string expression.
class textChanger : public Component {
public:
    std::string oriString;  ///< Its lines end in carriage returns.
    std::string changedString;

    static void Describe(Type<textChanger>& type);
    void changeText();
};
