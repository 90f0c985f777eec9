#pragma once

#include "game/editor/edit_unit.h"
#include "game/editor/number_range.h"

class PlatformUnit;

/// A unit whose settings are one record, which it puts into the device below it.
class RecordUnit : public EditUnit {
public:
    static void Describe(Type<RecordUnit>& type);

    virtual UnitRecord SaveData();
    /// Takes a record of its own type, or in the form that early maps had, and applies it.
    void LoadData(const UnitRecord& record);
    /// Both apply the whole record, after bringing its numbers into range.
    void UpdateUnit();
    void UpdateConfig() { UpdateUnit(); }
    void UpdateAngle();
    void UpdateAngleData(float angle);
    void SetAttachedPlatformId(int platformId);

    UnitRecord SaveRecord() override { return SaveData(); }
    void ApplyRecord(const UnitRecord& record) override { LoadData(record); }
    int AttachedPlatformId() const override { return _carrierId ? *_carrierId : -1; }
    void OnPlatformCreate(int unitId, const Ref<EditUnit>& unit) override;
    UnitIds AwaitedIds() const override;

protected:
    /// The record is a member of the derived class. `angle` and `carrierId` lie in it, where it has them.
    template <class Data>
    RecordUnit(Data* record, float* angle, int* carrierId)
        : _write([record] { return UnitRecord::Of(*record); }),
          _read([record](const UnitRecord& stored) {
              const auto own = stored.As<Data>();
              *record = own.value_or(*record);
              return own.has_value();
          }),
          _angle(angle),
          _carrierId(carrierId) {
        rotateAble = angle != nullptr;
    }

    virtual void SetUpDevice() = 0;
    /// Early maps stored some kinds as a bare number or vector.
    virtual void ReadOlderForm(const UnitRecord& /*record*/) {}
    /// The units that the device works on, and so is set up again when one of them appears.
    virtual UnitIds PartnerIds() const { return {}; }
    bool IsPartner(int unitId) const;

    template <class T>
    T& Device() const {
        return *Ref(GetComponentInChildren<T>(Inactive::Include));
    }
    /// Null where the map has no such unit.
    template <class Unit>
    static Unit* Partner(int unitId) {
        return dynamic_cast<Unit*>(UnitWithId(unitId));
    }
    /// The moving part of the platform with that id, or null.
    static Transform* MovingPart(int platformId);

private:
    static EditUnit* UnitWithId(int unitId);

    std::function<UnitRecord()> _write;
    std::function<bool(const UnitRecord&)> _read;
    float* _angle;
    int* _carrierId;
};

/// A unit that moves and turns one platform unit as a whole, which then does not travel by itself.
class PlatformDriverUnit : public RecordUnit {
public:
    void OnDisable() override;
    /// The platform moves from where it stands when play begins.
    void PlayModeInit() override;

protected:
    using RecordUnit::RecordUnit;

    /// Lets go of the last platform, and takes this one; null where there is none.
    PlatformUnit* TakePlatform(int platformId);

private:
    void Release();

    Ref<PlatformUnit> _platform;
};

namespace Ranges {
/// How far a switch moves and turns its platform.
constexpr NumberRange switchOffset{offset.least, offset.most, 2};
constexpr NumberRange switchTurn{angle.least, angle.most, 2};
constexpr NumberRange signedSpeed{-speed.most, speed.most};
constexpr NumberRange count{0, 99, 0};
constexpr NumberRange force{0, 100};
constexpr NumberRange waterSide{0.1f, 200};
constexpr NumberRange waterChange{-waterSide.most, waterSide.most};
}  // namespace Ranges
