#pragma once

#include "game/editor/edit_unit.h"
#include "game/editor/number_range.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

/// The panel of the focused unit: its name, position and angle. A kind with settings derives from it, and in
/// `AddListener` binds each control to a member of the unit's record:
///
///     auto& record = Edited<PlatformUnit>().platformUnitData;
///     BindNumber(speed, record.speed, Ranges::speed);
///
/// A bound control is filled silently. When the player gives it another value, the panel records one undo
/// snapshot, writes the member, calls `ApplyChange` and fills itself again.
class EditUnitDetailUI : public Component {
public:
    // Found by their rows' names: "Title", "Position" and "Angle".
    Ref<Text> Name;
    Ref<InputField> X;
    Ref<InputField> Y;
    Ref<InputField> Angle;  ///< Absent where the unit cannot be turned.

    static void Describe(Type<EditUnitDetailUI>& type);

    /// Gives the panel its unit, once, and fills it.
    void Open(EditUnit& unit);
    /// Fills the panel from the unit, without running any change handler.
    void UpdateUI();
    /// Turns the unit to an angle, by the records' rule, and puts that into its record.
    virtual void ChangeDataAngle(float angle);

protected:
    using UnitLister = std::function<std::vector<EditUnit*>()>;

    /// Binds the controls. An override calls this one too.
    virtual void AddListener();
    /// After the bound controls are filled: the place to hide or disable those that depend on others.
    virtual void UpdateDetailUI() {}
    /// Has the unit load its own record again, just as undoing and opening a map do.
    virtual void ApplyChange();

    /// Throws where the panel was given to a unit of another class.
    template <class Unit>
    Unit& Edited() const {
        return dynamic_cast<Unit&>(*_currentEditUnit);
    }

    // Each `member` lies within the unit, and is not touched once that has gone.

    /// Text that is no finite number is ignored, and any other is fitted to the range.
    void BindNumber(const Ref<InputField>& field, float& member, NumberRange range);
    void BindInteger(const Ref<InputField>& field, int& member, NumberRange range);
    void BindToggle(const Ref<Toggle>& toggle, bool& member);
    /// `values` lies beside the list's options. With any other value, the list stays as it is.
    template <class T>
    void BindChoice(const Ref<Dropdown>& list, T& member, std::vector<std::type_identity_t<T>> values) {
        BindOption(
            list,
            [&member, values] {
                const auto found = std::ranges::find(values, member);
                return found == values.end() ? -1 : static_cast<int>(found - values.begin());
            },
            [&member, values](int option) { member = values.at(option); });
    }
    /// "None", which is -1, and then the units by name.
    void BindUnit(const Ref<Dropdown>& list, int& unitId, UnitLister units);
    /// Every platform, except the unit itself and those that ride on it.
    void BindPlatform(const Ref<Dropdown>& list, int& platformId);
    /// Every platform; those that another unit controls are greyed out.
    void BindControlledPlatform(const Ref<Dropdown>& list, int& platformId);

    /// For controls that record their own commands.
    void OnFill(std::function<void()> fill) { _fills.push_back(std::move(fill)); }
    bool CanEdit() const;
    /// Leaves alone a field in which the player is typing.
    static void ShowNumber(InputField& field, float number);
    static std::optional<double> ReadNumber(std::string_view text);

private:
    InputField* FieldAt(std::string_view path) const;
    /// `write` runs when the typed number, fitted to the range, differs from the shown one.
    void BindField(const Ref<InputField>& field, NumberRange range, std::function<float()> read,
                   std::function<void(float)> write);
    void BindOption(const Ref<Dropdown>& list, std::function<int()> read, std::function<void(int)> write);
    void BindCoordinate(const Ref<InputField>& field, int axis);
    template <class T>
    void Change(T& member, T value);
    void Change(const std::function<void()>& write);

    Ref<EditUnit> _currentEditUnit;
    std::vector<std::function<void()>> _fills;
};
