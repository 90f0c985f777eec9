/*
 * Types out one line at a time and decides when it is done. `Show` sets the key and starts its age
 * at zero; `Update` then fades the box, takes presses and adds to the age, from which `Refresh`
 * works out how many characters to show. An empty `_key` means that no line is shown.
 */
#include "engine/dialogue/speech_box.h"

#include "engine/core/clock.h"
#include "engine/dialogue/dialogue_localization.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float fadeTime = 0.15f;

}  // namespace

void SpeechBox::Describe(Type<SpeechBox>& type) {
    REFLECT(type, localization, words, group, waitsForInput, typingSpeed, readingSpeed, glanceTime, _key,
            Advance);
}

void SpeechBox::Awake() {
    group->SetShown(false);
    Localization::Changed().AddListener(this, [this] { _isLineStale = true; });
}

void SpeechBox::Show(const std::string& key) {
    _key = key;
    _isLineStale = true;
    _age = 0;
    _isDone = false;
    Refresh();
}

void SpeechBox::TakeOver(SpeechBox& earlier) {
    if (&earlier == this) {
        return;
    }
    // Starting from the earlier box's opacity lets the conversation go on without a second fade,
    // while the other box vanishes at once.
    group->alpha = std::max(group->alpha, earlier.group->alpha);
    earlier.group->alpha = 0;
    earlier.Hide();
}

void SpeechBox::Update() {
    const bool isShown = !_key.empty();
    // The age runs on unscaled time, so a box that does not wait for input has to be halted
    // explicitly while the game stands still.
    const bool isPaused = !waitsForInput && Time::Scale() == 0;
    group->alpha = MoveTowards(group->alpha, isShown && !isPaused ? 1 : 0, Time::UnscaledDelta() / fadeTime);
    group->interactable = group->blocksPointer = isShown;
    if (!isShown || isPaused) {
        return;
    }
    // The press that brought this line is not meant for it.
    if (_age > 0 && IsAdvancePressed()) {
        Advance();
    }
    _age += Time::UnscaledDelta();
    Refresh();
    // With a `glanceTime` of 1, a `readingSpeed` of 20 and a text of size 40, the line is done
    // after 3 seconds.
    if (!waitsForInput && _age > glanceTime + static_cast<float>(words->text.size()) / readingSpeed) {
        _isDone = true;
    }
}

bool SpeechBox::IsAdvancePressed() const {
    // The pad's submit button also jumps, so a box that leaves the player in control cannot take it.
    return waitsForInput ? Input::ActionPressed("Submit") || Input::WentDown("Space")
                         : Input::WentDown("Return");
}

void SpeechBox::Advance() {
    // Decided before the age is raised: with a typing time of 2 seconds, a press at 0.5 only
    // completes the text, and the next one ends the line.
    _isDone = _age >= TypingTime();
    _age = std::max(_age, TypingTime());
}

float SpeechBox::TypingTime() const {
    return static_cast<float>(words->text.size()) / typingSpeed;
}

void SpeechBox::Refresh() {
    const DeviceKind device = Input::LastUsed();
    // A new device or language swaps the text but keeps the age, so the typing does not start
    // over.
    if (_isLineStale || device != _lineDevice || localization->activeLanguage != _lineLanguage) {
        words->text = localization->Line(_key);
        _isLineStale = false;
        _lineDevice = device;
        _lineLanguage = localization->activeLanguage;
    }
    // Halfway through the typing time, 20 of 40 characters show. An empty text has a typing time
    // of 0 and takes the other branch, so nothing is divided by zero.
    words->visibleCharacters =
        _age < TypingTime() ? RoundToInt(static_cast<float>(words->CharacterCount()) * _age / TypingTime())
                            : -1;
}

}  // namespace engine
