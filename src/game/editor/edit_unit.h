#pragma once

#include <boost/container/static_vector.hpp>

#include "game/editor/edit_unit_type.h"
#include "game/editor/unit_record.h"

/// Whatever the editor can place, configure, save and play-test. It sits on the root of its kind's template,
/// beside a collider by which taps select it, and configures the device that the template carries.
///
/// A kind with settings overrides `SaveRecord` and `ApplyRecord`; one that can ride on a platform,
/// `AttachedPlatformId`.
class EditUnit : public Component {
public:
    /// The ids of the few units that another names in its record.
    using UnitIds = boost::container::static_vector<int, 4>;

    int id = 0;  ///< Unique within the map. Records and commands name units by it; below 1 means none.
    EditUnitType editUnitType = EditUnitType::None;
    Template DetailUI;
    std::string displayName;
    bool rotateAble = true;

    static void Describe(Type<EditUnit>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Goes back to the pose that it had when play began.
    virtual void EditorModeInit();
    /// Keeps its pose for the return to edit mode.
    virtual void PlayModeInit();
    void OnChangeEditorMode(bool isEditorMode);

    virtual UnitRecord SaveRecord() { return {}; }
    /// A record of another type, or none, leaves the unit as it is. Records come from strangers.
    virtual void ApplyRecord(const UnitRecord& /*record*/) {}

    /// Records hold the negative of the angle: they turn clockwise, and lie in (-360, 0].
    float StoredAngle() const;
    void ApplyStoredAngle(float angle) { transform->SetAngle(-angle); }

    /// A platform's moving part, on which others ride. Null for every other kind.
    virtual Transform* MoveTransform() const { return nullptr; }
    /// The platform that its record says it rides on.
    virtual int AttachedPlatformId() const { return -1; }
    /// Rides on that platform from now on, keeping its place; on nothing, where there is no such platform
    /// yet.
    void AttachTargetPlatform();
    /// Every id for which `OnPlatformCreate` may act, as its record stands now.
    virtual UnitIds AwaitedIds() const { return {AttachedPlatformId()}; }
    /// Told of every unit that is made from a record, or removed. An override calls these too.
    virtual void OnPlatformCreate(int unitId, const Ref<EditUnit>& unit);
    virtual void OnPlatformDestroy(int unitId);

    // Terrain has a second way of being edited, by its points.

    virtual bool IsEditingPoints() const { return false; }
    virtual void SetEditingPoints(bool /*editing*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual const Template& CurrentDetailUI() const { return DetailUI; }

protected:
    /// It follows its platform's root, which switches move, and not the travel of the moving part.
    virtual bool RidesOnRoot() const { return false; }
    virtual void LogPlatformLost(int platformId) const { Log::Info("附着平台被删除了{}", platformId); }

private:
    void RideOn(const EditUnit* platform);

    Vec3 _oriPos{0};
    float _oriRotation = 0;
};

/// To four decimals, so that riding on a platform, or a round trip through a file, leaves a number as it was.
float RoundedForRecord(float number);
