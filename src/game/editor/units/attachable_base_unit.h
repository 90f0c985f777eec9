#pragma once

#include "game/editor/edit_unit.h"

/// A unit whose only settings are its angle and the platform that it sticks to: the checkpoint and the goal.
class AttachableBaseUnit : public EditUnit {
public:
    struct AttachableBaseUnitData {
        int ParentId = 0;
        float Angle = 0;

        static void Describe(Type<AttachableBaseUnitData>& type) { REFLECT(type, ParentId, Angle); }
    };

    AttachableBaseUnitData attachableBaseUnitData;

    static void Describe(Type<AttachableBaseUnit>& type);

    virtual const AttachableBaseUnitData& SaveData();
    virtual void LoadData(AttachableBaseUnitData record);
    virtual void UpdateConfig() { LoadData(attachableBaseUnitData); }

    UnitRecord SaveRecord() override { return UnitRecord::Of(SaveData()); }
    /// Anything but its own record gives it a new one.
    void ApplyRecord(const UnitRecord& record) override;
    int AttachedPlatformId() const override { return attachableBaseUnitData.ParentId; }

private:
    void LogPlatformLost(int platformId) const override {
        Log::Info("{}的附着平台被删除了{}", object->name, platformId);
    }
};

class SaveUnit final : public AttachableBaseUnit {};
class FinalDestinationUnit final : public AttachableBaseUnit {};
