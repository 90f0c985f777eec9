#pragma once

#include <vector>

#include "engine/reflection/event.h"
#include "engine/scene/template.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button;
class Text;

/// One choice from a list that opens above everything else; use the template "Dropdown".
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> caption;
    Template listTemplate;   ///< A canvas that holds a button to dismiss it, and in that a scroll view.
    Template entryTemplate;  ///< A button with a text, and a child "Mark" for the chosen one.
    int visibleEntries = 7;  ///< With more options, the list scrolls.
    Event<int> onValueChanged;
    Event<> onOpened;  ///< The entries exist by now.

    static void Describe(Type<Dropdown>& type);
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEvent&) override { Open(); }
    void OnSubmit() override { Open(); }

    /// Changing the options closes the list, and keeps the value within them without telling anyone.
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(const std::vector<std::string>& options);
    void AddOption(const std::string& option);
    void ClearOptions() { SetOptions({}); }
    int OptionCount() const { return static_cast<int>(_options.size()); }
    /// The first options as keys of the localisation table, which follow the language. Throws DataError.
    const std::vector<std::string>& OptionKeys() const { return _keys; }
    void SetOptionKeys(const std::vector<std::string>& keys);

    /// The chosen option's position; 0 without options. Data's "value".
    int GetValue() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return !_entries.empty(); }
    void Open();
    void Close();
    /// An option's button while the list is open, else null. One that is not interactable is greyed out.
    Button* Entry(int option) const;

private:
    void Translate();
    void AddEntry(int option, Transform& content);
    void PlaceList(RectTransform& panel, float height) const;
    void Dismiss();

    std::vector<std::string> _options;
    std::vector<std::string> _keys;
    int _value = 0;
    Ref<SceneObject> _list;
    std::vector<Ref<Button>> _entries;
};

}  // namespace engine
