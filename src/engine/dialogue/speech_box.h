#pragma once

#include "engine/input/device.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;
class DialogueLocalization;
class Text;

/// Types out one line at a time, and fades away when there is none. A line that is showing follows the
/// language and the device in use.
class SpeechBox : public Component {
public:
    Ref<DialogueLocalization> localization;
    Ref<Text> words;
    Ref<CanvasGroup> group;
    bool waitsForInput =
        false;  ///< Otherwise a line is done after its reading time, and only Return hurries it.
    /// Speeds are in bytes of UTF-8 a second, in which a Chinese or Japanese character counts as three
    /// letters.
    float typingSpeed = 60;
    float readingSpeed = 20;
    float glanceTime = 1.5f;  ///< Seconds added to every reading time.

    static void Describe(Type<SpeechBox>& type);
    void Awake() override;
    void Update() override;

    void Show(const std::string& key);
    void Hide() { _key.clear(); }
    /// Takes the place of another box at once: it shows as much as that one did, and that one vanishes, so
    /// that two lines never show through each other.
    void TakeOver(SpeechBox& earlier);
    /// Completes the typing, or else ends the line.
    void Advance();
    bool IsDone() const { return _isDone; }

private:
    void Refresh();
    bool IsAdvancePressed() const;
    float TypingTime() const;

    std::string _key;  ///< Empty while it is hidden.
    /// What the shown line was looked up for; it is looked up again only when one of them changes.
    bool _isLineStale = true;
    DeviceKind _lineDevice{};
    std::string _lineLanguage;
    float _age = 0;
    bool _isDone = false;
};

}  // namespace engine
