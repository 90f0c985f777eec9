#pragma once

#include "game/editor/edit_unit.h"

class MoveObjectControl;

/// A platform that can travel back and forth. Its root stays where it was placed; its moving part, a child,
/// travels in play mode and carries whatever rides on it.
class PlatformUnit : public EditUnit {
public:
    struct PlatformUnitData {
        Vec3 endPoint{0};  ///< From where it starts, in the world's directions.
        float angle = 0;
        float speed = 3;
        float pauseTime = 0;
        int attachedPlatformId = -1;
        bool active = true;  ///< Otherwise it waits for a switch to start it.

        static void Describe(Type<PlatformUnitData>& type) {
            REFLECT(type, endPoint, angle, speed, pauseTime, attachedPlatformId, active);
        }
    };

    PlatformUnitData platformUnitData;
    int controlByOtherEditId = 0;  ///< The counter or switch mushroom that last chose it as its target.

    static void Describe(Type<PlatformUnit>& type);
    void EditorModeInit() override;
    void PlayModeInit() override;

    /// The moving part's component; null where the template has none.
    MoveObjectControl* Mover() const;
    Transform* MoveTransform() const override;

    const PlatformUnitData& SaveData();
    void LoadData(PlatformUnitData record);
    /// Null makes it ride on nothing.
    void UpdateAttachPlatform(const PlatformUnit* carrier);

    UnitRecord SaveRecord() override { return UnitRecord::Of(SaveData()); }
    void ApplyRecord(const UnitRecord& record) override;
    int AttachedPlatformId() const override { return platformUnitData.attachedPlatformId; }

private:
    void SetUpTravel() const;

    mutable Ref<MoveObjectControl> _moveObjectControl;
};

class GlassPlatformUnit final : public PlatformUnit {};
class SingleDirectionPlatformUnit final : public PlatformUnit {};
