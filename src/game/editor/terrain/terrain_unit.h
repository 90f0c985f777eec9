#pragma once

#include "engine/geometry/spline.h"
#include "game/editor/edit_unit.h"
#include "game/editor/number_range.h"

class TerrainPoint;

/// Solid ground of free shape: the Spline on its object. In point editing each point has a handle.
/// The record, the spline and the handles are in step after every operation.
class TerrainUnit : public EditUnit {
public:
    static constexpr Vec3 tangentNotSet{2147483648.f};
    static constexpr int fewestPoints = 3;
    static constexpr int mostPoints = 200;
    static constexpr float closestPoints = 0.1f;
    static constexpr NumberRange pointRange{-250, 250};

    struct TerrainPointData {
        Vec3 position{0};  ///< Local. Its z is a depth that follows from its place in the list.
        TangentMode mode = TangentMode::Straight;
        Vec3 leftTangent = tangentNotSet;
        Vec3 rightTangent = tangentNotSet;

        static void Describe(Type<TerrainPointData>& type) {
            REFLECT(type, position, mode, leftTangent, rightTangent);
        }
    };

    std::vector<TerrainPointData> points;
    Template pointTemplate;
    Template pointDetailUI;
    bool isEdit = false;  ///< Its points are being edited.

    static void Describe(Type<TerrainUnit>& type);
    void Awake() override;

    UnitRecord SaveRecord() override { return UnitRecord::Of(points); }
    /// Too few points leave the outline as it is; too many are thinned out.
    void ApplyRecord(const UnitRecord& record) override;
    /// Copies the spline into the record.
    void UpdatePoints();
    void UpdatePoint(int index);
    /// Gives the spline the record's points.
    void SetAllPoints();

    void EnterEditTerrain() { SetEditingPoints(true); }
    void ExitEditTerrain() { SetEditingPoints(false); }
    bool inShowTerrainPoint() const { return !_handles.empty(); }
    bool IsEditingPoints() const override { return isEdit; }
    void SetEditingPoints(bool editing) override;
    void OnFocusChanged(bool focused) override;
    const Template& CurrentDetailUI() const override { return isEdit ? pointDetailUI : DetailUI; }

    int PointIndex() const { return _pointIndex; }
    void SetPointIndex(int index);
    void ClearPointColor();

    // These act on the selected point, and record a command where they change something.

    /// Halfway to the next point.
    void AddPoint();
    void RemoveCurrentPoint();
    void ChangePointMode(TangentMode mode);
    void SetPoint(Vec2 position);

    // These record nothing: they serve the commands and the handles.

    int PointCount() const { return _spline->PointCount(); }
    const Spline::Point& Point(int index) const { return _spline->GetPoint(index); }
    void ReplacePoint(int index, const Spline::Point& point);
    void InsertPoint(int index, const Spline::Point& point);
    void ErasePoint(int index);
    /// Whether a point other than that one lies too close to a local position.
    bool IsCrowded(Vec2 position, int exceptIndex) const;

private:
    /// The point with tangents along the line between its neighbours, if it is a curved one.
    Spline::Point WithAutomaticTangents(int index, Spline::Point point) const;
    void UpdateHandles();

    Ref<Spline> _spline;
    std::vector<Ref<TerrainPoint>> _handles;
    int _pointIndex = 0;
};
