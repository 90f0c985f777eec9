#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/input/text_input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr double blinkPeriod = 1;
constexpr char32_t passwordDot = U'•';

void Span(RectTransform& mark, float from, float to) {
    mark.object->SetActive(to > from);
    mark.SetAnchoredPosition({from, mark.AnchoredPosition().y});
    mark.SetWidth(to - from);
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>();
    REFLECT(type, contentType, characterLimit, label, placeholder, caret, selection, underline,
            selectsAllFirst, onValueChanged, onEndEdit, onSubmit, SetTextWithoutNotify, BeginEditing,
            EndEditing);
    type.Property<&InputField::GetText, &InputField::SetText>("text");
    type.Property<&InputField::IsEditing>("isEditing");
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::OnDisable() {
    Release();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (_isEditing && !(TextInput::IsOwner(*this) && IsInteractable())) {
        EndEditing();
    }
    // The key that began the editing is not meant for the text.
    if (!_isEditing || _beganInFrame == Time::FrameCount()) {
        return;
    }
    for (const Keystroke& stroke : TextInput::Keystrokes()) {
        Apply(stroke);
        if (!_isEditing) {
            return;
        }
    }
    if (_composition != TextInput::Composition() || !TextInput::Keystrokes().empty()) {
        _composition = TextInput::Composition();
        _blinkStart = Time::UnscaledNow();
        Show();
    }
    caret->object->SetActive(std::fmod(Time::UnscaledNow() - _blinkStart, blinkPeriod) < blinkPeriod / 2);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (selectsAllFirst && !_isEditing) {
        BeginEditing();
    } else if (TakeKeyboard()) {
        _editor.MoveCaret(PositionAt(event.position), false);
        Show();
    }
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (event.clickCount > 1) {
        BeginEditing();
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (_isEditing) {
        _editor.MoveCaret(PositionAt(event.position), true);
        Show();
    }
}

bool InputField::OnCancel() {
    const bool wasEditing = _isEditing;
    if (wasEditing) {
        SetText(std::string(_textBefore));
        EndEditing();
    }
    return wasEditing;
}

void InputField::SetText(const std::string& text) {
    const bool changes = text != _text;
    SetTextWithoutNotify(text);
    if (changes && IsAwake()) {
        onValueChanged.Invoke(_text);
    }
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    if (text != _text) {
        _text = text;
        _editor.Reset(text);
        Show();
    }
}

void InputField::BeginEditing() {
    if (TakeKeyboard()) {
        _beganInFrame = Time::FrameCount();
        _editor.SelectAll();
        Show();
    }
}

bool InputField::TakeKeyboard() {
    if (!IsInteractable()) {
        return false;
    }
    Select();
    if (!std::exchange(_isEditing, true)) {
        _textBefore = _text;
        TextInput::Begin(*this);
    }
    _blinkStart = Time::UnscaledNow();
    return true;
}

void InputField::EndEditing() {
    if (_isEditing) {
        Release();
        onEndEdit.Invoke(_text);
    }
}

void InputField::Release() {
    if (std::exchange(_isEditing, false)) {
        TextInput::End(*this);
        _composition.clear();
        Show();
    }
}

void InputField::Apply(const Keystroke& stroke) {
    const std::string_view key = stroke.key ? stroke.key.Name() : "";
    if (key == "Return" || key == "Keypad Enter") {
        EndEditing();
        onSubmit.Invoke(_text);
    } else if (key == "Escape") {
        OnCancel();
    } else if (key == "Tab") {
        EditNeighbour(stroke.shift ? -1 : 1);
    } else {
        _editor.Apply(stroke, *this);
        if (std::string edited = Utf8::Encode(_editor.Characters()); edited != _text) {
            _text = std::move(edited);
            onValueChanged.Invoke(_text);
        }
    }
}

void InputField::EditNeighbour(int step) {
    EndEditing();
    // The fields of one panel: those of the nearest ancestor that holds any other.
    for (Transform* panel = transform->Parent(); panel; panel = panel->Parent()) {
        std::vector<InputField*> fields = panel->GetComponentsInChildren<InputField>();
        std::erase_if(fields, [](const InputField* field) { return !field->IsInteractable(); });
        if (const auto own = std::ranges::find(fields, this); own != fields.end() && fields.size() > 1) {
            fields[(own - fields.begin() + std::ssize(fields) + step) % fields.size()]->BeginEditing();
            return;
        }
    }
}

size_t InputField::PositionAt(Vec2 screen) const {
    const RectTransform& rect = label->GetRectTransform();
    const float offset = rect.ScreenToLocalPoint(screen).x - rect.LocalRect().min.x;
    const auto isBefore = [offset](const PlacedGlyph& glyph) {
        return glyph.pen.x + glyph.advance / 2 < offset;
    };
    return std::ranges::count_if(label->Layout().Glyphs(), isBefore);
}

float InputField::OffsetOf(size_t position) const {
    const std::span<const PlacedGlyph> glyphs = label->Layout().Glyphs();
    position = std::min(position, glyphs.size());
    return position == 0 ? 0 : glyphs[position - 1].pen.x + glyphs[position - 1].advance;
}

void InputField::Show() {
    if (!IsAwake()) {
        return;
    }
    const std::u32string composed = Utf8::Decode(_composition);
    std::u32string shown = _editor.Characters();
    shown.insert(_editor.Caret(), composed);
    if (contentType == ContentType::Password) {
        shown.assign(shown.size(), passwordDot);
    }
    label->text = Utf8::Encode(shown);
    label->overflow = _isEditing ? TextOverflow::Spill : TextOverflow::Ellipsis;
    placeholder->SetEnabled(shown.empty());
    ShowCaret(composed.size());
}

void InputField::ShowCaret(size_t composedLength) {
    if (!_isEditing) {
        _scroll = 0;
        label->GetRectTransform().SetMargins({});
        for (const Ref<RectTransform>& mark : {caret, selection, underline}) {
            mark->object->SetActive(false);
        }
        return;
    }
    const float at = OffsetOf(_editor.Caret() + composedLength);
    const float room = label->GetRectTransform().Width() - caret->Width();
    _scroll = std::min({std::max(_scroll, at - room), at, std::max(0.f, OffsetOf(SIZE_MAX) - room)});
    label->GetRectTransform().SetMargins({-_scroll, 0, _scroll, 0});

    Span(*caret, at, at + caret->Width());
    Span(*underline, OffsetOf(_editor.Caret()), at);
    Span(*selection, OffsetOf(_editor.SelectionStart()), OffsetOf(_editor.SelectionEnd()));
    TextInput::SetCaretArea(caret->ScreenRect());
}

}  // namespace engine
