/*
 * Links the controls of a unit's panel to the unit's data in both directions. Binding a control
 * stores a fill function, which shows the present value, and adds a listener, which checks the
 * player's input and writes it. A write to the record takes an undo snapshot first and then has
 * the unit load its record again, while a coordinate moves the transform and records a position
 * command. Either way the panel is filled again afterwards, so refused input gives way to the real
 * value.
 */
#include "game/editor/panels/edit_unit_detail_ui.h"

#include <charconv>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/ui_extension.h"
#include "game/editor/commands/unit_commands.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_file.h"
#include "game/editor/panels/drop_down_controller.h"
#include "game/editor/units/platform_unit.h"

namespace {

constexpr NumberRange positionRange{-MapFile::farthest, MapFile::farthest};

float ToHundredths(float number) {
    // Infinite limits leave just the rounding: 1.236 becomes 1.24.
    return NumberRange{-INFINITY, INFINITY, 2}.Fit(number);
}

}  // namespace

void EditUnitDetailUI::Describe(Type<EditUnitDetailUI>& type) {
    REFLECT(type, Name, X, Y, Angle, _currentEditUnit, UpdateUI, ChangeDataAngle);
}

void EditUnitDetailUI::Open(EditUnit& unit) {
    _currentEditUnit = unit;
    Name = Ref(transform->Find("Title"))->GetComponent<Text>();
    X = FieldAt("Position/X");
    Y = FieldAt("Position/Y");
    Angle = FieldAt("Angle/Field");
    // The fields must be found first, because the bindings copy these references. Opening a panel
    // twice would bind its controls twice.
    AddListener();
    UpdateUI();
}

InputField* EditUnitDetailUI::FieldAt(std::string_view path) const {
    const Transform* found = transform->Find(path);
    return found ? found->GetComponent<InputField>() : nullptr;
}

void EditUnitDetailUI::UpdateUI() {
    if (_currentEditUnit) {
        for (const auto& fill : _fills) {
            fill();
        }
        UpdateDetailUI();
    }
}

void EditUnitDetailUI::AddListener() {
    OnFill([this] { Name->text = _currentEditUnit->displayName; });
    BindCoordinate(X, 0);
    BindCoordinate(Y, 1);
    if (Angle) {
        BindField(
            Angle, Ranges::angle,
            [this] { return ToHundredths(NormalizeAngle(ToHundredths(_currentEditUnit->StoredAngle()))); },
            [this](float angle) {
                // This binding does not pass through Change, so it takes the snapshot itself,
                // before the angle is altered.
                UiExtension::RecordOriEditUnit(*_currentEditUnit);
                ChangeDataAngle(angle);
                EditMap::Instance().ShowOrHideHandle(true);
            });
    }
}

void EditUnitDetailUI::BindCoordinate(const Ref<InputField>& field, int axis) {
    BindField(
        field, positionRange,
        [this, axis] { return ToHundredths(_currentEditUnit->transform->Position()[axis]); },
        [this, axis](float coordinate) {
            const Vec3 oldPosition = _currentEditUnit->transform->Position();
            Vec3 newPosition = oldPosition;
            newPosition[axis] = coordinate;
            _currentEditUnit->transform->SetPosition(newPosition);
            PositionCommand::Execute(_currentEditUnit->id, oldPosition, newPosition);
        });
}

void EditUnitDetailUI::ChangeDataAngle(float angle) {
    if (CanEdit()) {
        _currentEditUnit->ApplyStoredAngle(angle);
        // The qualified call runs this class's version even where a derived panel overrides
        // ApplyChange.
        EditUnitDetailUI::ApplyChange();
    }
}

void EditUnitDetailUI::ApplyChange() {
    _currentEditUnit->ApplyRecord(_currentEditUnit->SaveRecord());
}

bool EditUnitDetailUI::CanEdit() const {
    return _currentEditUnit && _currentEditUnit->IsRunning() && EditMap::Instance().isEdit;
}

void EditUnitDetailUI::Change(const std::function<void()>& write) {
    // The snapshot has to come before the write, or it would hold the new value. The gizmo is
    // refreshed last, once the unit has loaded the change.
    UiExtension::RecordOriEditUnit(*_currentEditUnit);
    write();
    ApplyChange();
    EditMap::Instance().ShowOrHideHandle(true);
}

template <class T>
void EditUnitDetailUI::Change(T& member, T value) {
    // Choosing the present value again records nothing, so no empty undo step arises.
    if (CanEdit() && member != value) {
        Change([&] { member = value; });
    }
    UpdateUI();
}

void EditUnitDetailUI::ShowNumber(InputField& field, float number) {
    if (!field.IsEditing()) {
        // Adding zero turns -0 into 0, so that the field never shows "-0".
        field.SetTextWithoutNotify(fmt::format("{}", number + 0.f));
    }
}

std::optional<double> EditUnitDetailUI::ReadNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12a" and an empty field are refused. The finite test is
    // needed because from_chars accepts "inf" and "nan".
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

void EditUnitDetailUI::BindField(const Ref<InputField>& field, NumberRange range, std::function<float()> read,
                                 std::function<void(float)> write) {
    OnFill([field, read] { ShowNumber(*field, read()); });
    field->onEndEdit.AddListener(this, [this, range, read, write](const std::string& text) {
        const auto typed = ReadNumber(text);
        // A whole-number field refuses 2.5 instead of rounding it.
        const bool isAllowed = typed && (range.decimals > 0 || *typed == std::trunc(*typed));
        // The first comparison protects a value finer than the range allows: a stored 0.12345 that
        // is merely confirmed is not rounded to four decimals. The second catches input that fits
        // to the present value, such as 60 in a field limited to 50 that already holds 50.
        if (isAllowed && CanEdit() && static_cast<float>(*typed) != read() && range.Fit(*typed) != read()) {
            write(range.Fit(*typed));
        }
        UpdateUI();
    });
}

void EditUnitDetailUI::BindNumber(const Ref<InputField>& field, float& member, NumberRange range) {
    BindField(
        field, range, [&member] { return member; },
        [this, &member](float number) { Change(member, number); });
}

void EditUnitDetailUI::BindInteger(const Ref<InputField>& field, int& member, NumberRange range) {
    // With no decimals, Fit yields whole numbers, and the cast back to int drops no fraction.
    BindField(
        field, {range.least, range.most, 0}, [&member] { return static_cast<float>(member); },
        [this, &member](float number) { Change(member, static_cast<int>(number)); });
}

void EditUnitDetailUI::BindToggle(const Ref<Toggle>& toggle, bool& member) {
    OnFill([toggle, &member] { toggle->SetIsOnWithoutNotify(member); });
    toggle->onValueChanged.AddListener(this, [this, &member](bool on) { Change(member, on); });
}

void EditUnitDetailUI::BindOption(const Ref<Dropdown>& list, std::function<int()> read,
                                  std::function<void(int)> write) {
    OnFill([list, read] {
        if (read() >= 0) {
            list->SetValueWithoutNotify(read());
        }
    });
    list->onValueChanged.AddListener(this, [this, read, write](int option) {
        if (CanEdit() && option != read()) {
            Change([&] { write(option); });
        }
        UpdateUI();
    });
}

void EditUnitDetailUI::BindUnit(const Ref<Dropdown>& list, int& unitId, UnitLister units) {
    // The options are rebuilt at each fill, so the list follows units that have been added or
    // removed since.
    OnFill([list, &unitId, units] { UiExtension::InitUnitList(*list, units(), unitId); });
    list->onValueChanged.AddListener(this, [this, list, &unitId](int option) {
        Change(unitId, UiExtension::ReturnUnitId(*list, option));
    });
}

void EditUnitDetailUI::BindPlatform(const Ref<Dropdown>& list, int& platformId) {
    OnFill([this, list, &platformId] {
        UiExtension::InitAttachedPlatform(*list, platformId, _currentEditUnit.Get());
    });
    list->onValueChanged.AddListener(this, [this, list, &platformId](int option) {
        Change(platformId, UiExtension::ReturnAttachedPlatformId(*list, option));
    });
}

void EditUnitDetailUI::BindControlledPlatform(const Ref<Dropdown>& list, int& platformId) {
    BindUnit(list, platformId, &EditMap::UnitsOf<PlatformUnit>);
    // Fills run in the order of binding, so this one finds the options that BindUnit has just
    // made. Old indexes are cleared first, as they may now stand for other platforms.
    OnFill([this, greying = Ref(&list->object->AddComponent<DropDownController>())] {
        greying->indexesToDisable.clear();
        int option = 0;
        for (const PlatformUnit* platform : EditMap::Instance().ReturnEditUnitArray<PlatformUnit>()) {
            const int controller = platform->controlByOtherEditId;
            // Option 0 is "None", so the first platform is option 1, which relies on the list
            // having the same order as this array. If unit 7 controls the second platform, option
            // 2 is greyed in unit 9's panel but stays open in unit 7's own.
            greying->EnableOption(++option, controller <= 0 || controller == _currentEditUnit->id);
        }
    });
}
