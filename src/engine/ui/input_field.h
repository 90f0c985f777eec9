#pragma once

#include "engine/reflection/event.h"
#include "engine/text/line_editor.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

/// One line that the player types; use the template "InputField". While it is edited, no key reaches the
/// game. `contentType` and `characterLimit` bind the player, not the setters.
class InputField : public Selectable, public IPointerClickHandler, public IDragHandler, public LineRules {
public:
    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<RectTransform> caret;  ///< These three are children of the label.
    Ref<RectTransform> selection;
    Ref<RectTransform> underline;
    bool selectsAllFirst = false;  ///< The first press selects all of the text, so that typing replaces it.
    Event<std::string> onValueChanged;
    /// After Return, Tab or a press elsewhere, and after Escape, which first restores the text.
    /// Not when the field is switched off or destroyed.
    Event<std::string> onEndEdit;
    /// After Return only, following `onEndEdit`.
    Event<std::string> onSubmit;

    static void Describe(Type<InputField>& type);
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override { BeginEditing(); }
    void OnDeselect() override { EndEditing(); }
    bool OnCancel() override;

    /// Data's "text".
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsEditing() const { return _isEditing; }
    /// Takes the focus and the keyboard, with all of the text selected.
    void BeginEditing();
    void EndEditing();

private:
    void Apply(const Keystroke& stroke);
    void EditNeighbour(int step);
    bool TakeKeyboard();
    void Release();
    size_t PositionAt(Vec2 screen) const;
    /// From the start of the text to a position in what the label shows.
    float OffsetOf(size_t position) const;
    void Show();
    void ShowCaret(size_t composedLength);

    std::string _text;
    std::string _textBefore;
    std::string _composition;
    LineEditor _editor;
    bool _isEditing = false;
    int64_t _beganInFrame = -1;
    double _blinkStart = 0;
    float _scroll = 0;
};

}  // namespace engine
