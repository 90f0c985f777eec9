/*
 * Keeps a list of options with one chosen position, and builds the list's objects afresh for each
 * opening. Open instantiates the templates, adds an entry per option, then sizes, places and
 * scrolls the list; Close throws it all away. A pick runs through Dismiss and then SetValue.
 * Changes of the value pass through SetValueWithoutNotify, which keeps it in range and the caption
 * in step once the dropdown is awake.
 */
#include "engine/ui/dropdown.h"

#include "engine/localisation/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
constexpr float gap = 6;  ///< Around the list, in reference pixels.
}

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>();
    REFLECT(type, caption, listTemplate, entryTemplate, visibleEntries, onValueChanged, onOpened, AddOption,
            ClearOptions, SetValueWithoutNotify, Open, Close);
    type.Property<&Dropdown::Options, &Dropdown::SetOptions>("options");
    type.Property<&Dropdown::OptionKeys, &Dropdown::SetOptionKeys>("optionKeys");
    type.Property<&Dropdown::GetValue, &Dropdown::SetValue>("value");
    type.Property<&Dropdown::IsOpen>("isOpen");
}

void Dropdown::Awake() {
    Selectable::Awake();
    Localization::Changed().AddListener(this, &Dropdown::Translate);
    // Also fills the caption and limits the value, both of which were put off while the data was
    // being read.
    Translate();
}

void Dropdown::OnDisable() {
    // The list is instantiated without a parent, so it does not vanish along with the dropdown.
    Close();
    Selectable::OnDisable();
}

void Dropdown::Update() {
    Selectable::Update();
    if (IsOpen() && !IsInteractable()) {
        Close();
    }
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    Close();
    _keys.clear();
    _options = options;
    // Before Awake the value is not limited from above, so an empty list has to reset it to 0
    // explicitly.
    SetValueWithoutNotify(options.empty() ? 0 : _value);
}

void Dropdown::AddOption(const std::string& option) {
    Close();
    _options.push_back(option);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetOptionKeys(const std::vector<std::string>& keys) {
    // Checked before anything changes, so a missing key that throws leaves the options as they
    // were.
    std::ranges::for_each(keys, Localization::RequireKey);
    SetOptions(keys);
    // Only after SetOptions, which clears the keys.
    _keys = keys;
    Translate();
}

void Dropdown::Translate() {
    // Overwrites as many options as there are keys; those added later by AddOption keep their
    // text.
    std::ranges::transform(_keys, _options.begin(),
                           [](const std::string& key) { return Localization::Get(key); });
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after limiting: with three options and 2 chosen, setting 9 gives 2 again and raises
    // nothing.
    if (_value != before && IsAwake()) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Data may give the value before the options.
    _value = std::max(0, IsAwake() ? std::min(value, OptionCount() - 1) : value);
    if (IsAwake()) {
        caption->text = _options.empty() ? "" : _options[_value];
    }
}

void Dropdown::Open() {
    if (IsOpen() || !IsInteractable() || _options.empty()) {
        return;
    }
    _list = Instantiate(listTemplate);
    _list->GetComponentInChildren<Button>()->onClick.AddListener(this, &Dropdown::Dismiss);
    const Ref<ScrollView> view = _list->GetComponentInChildren<ScrollView>();
    for (int option = 0; option < OptionCount(); ++option) {
        AddEntry(option, *view->content->transform);
    }

    // Half an entry shows that there is more.
    const float rows = OptionCount() > visibleEntries ? visibleEntries - 0.5f : OptionCount();
    // The part of the panel's height that the content's parent does not get, added so that the
    // rows have their full height.
    const float frame = view->GetRectTransform().Height() - view->content->Parent()->Height();
    PlaceList(view->GetRectTransform(), rows * Entry(0)->GetRectTransform().Height() + frame);
    // The new entries need their final places before the scroll position is set and one of them is
    // selected.
    Canvas::LayOut(*_list);
    // The first option gives 1 and the last 0; of five, position 1 gives 0.75. The max avoids
    // dividing by zero for a single option.
    view->SetNormalizedPosition(1 - _value / std::max(1.f, OptionCount() - 1.f));
    Entry(_value)->Select();
    onOpened.Invoke();
}

void Dropdown::AddEntry(int option, Transform& content) {
    SceneObject& entry = Instantiate(entryTemplate, &content);
    entry.name = "Option" + std::to_string(option);
    entry.GetComponentInChildren<Text>()->text = _options[option];
    Ref(entry.transform->Find("Mark"))->object->SetActive(option == _value);
    _entries.emplace_back(entry.GetComponent<Button>())->onClick.AddListener(this, [this, option] {
        // Closing comes first, so a listener of `onValueChanged` finds the list closed and may
        // change the options or open it again.
        Dismiss();
        SetValue(option);
    });
}

void Dropdown::PlaceList(RectTransform& panel, float height) const {
    const RectTransform& screen = *panel.Parent();
    const Rect room = screen.LocalRect().Grown(-gap);
    // Goes through screen pixels, since the dropdown and the list lie under different canvases;
    // the result is in the coordinates of the panel's parent.
    const Rect own = screen.ScreenMatrix().Inverse().Bounds(GetRectTransform().ScreenRect());
    const float below = own.min.y - gap - room.min.y;
    const float above = room.max.y - own.max.y - gap;
    // Opens upwards only when the list does not fit below and there is more room above. A height
    // of 300 with 200 below and 500 above goes up; with 250 below and 100 above it drops, cut to
    // 250.
    const bool drops = height <= below || below >= above;
    const Vec2 size = glm::min(Vec2(own.Size().x, std::min(height, drops ? below : above)), room.Size());
    const Vec2 wanted{own.min.x, drops ? own.min.y - gap - size.y : own.max.y + gap};
    // The size was limited to the room first, so the upper bound does not fall below the lower
    // one.
    const Vec2 start = glm::clamp(wanted, room.min, room.max - size);
    panel.Place(0, start.x, size.x);
    panel.Place(1, start.y, size.y);
}

void Dropdown::Dismiss() {
    Close();
    Select();
}

void Dropdown::Close() {
    _entries.clear();
    // The member is emptied before the list is touched, so a Close that is reached again from here
    // finds nothing left to do.
    if (const Ref<SceneObject> list = std::exchange(_list, nullptr)) {
        list->SetActive(false);
        Destroy(*list);
    }
}

Button* Dropdown::Entry(int option) const {
    return option >= 0 && option < std::ssize(_entries) ? _entries[option].Get() : nullptr;
}

}  // namespace engine
