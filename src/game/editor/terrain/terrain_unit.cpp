/*
 * Keeps a terrain's outline in three matching forms: the spline, the record in points and, during
 * point editing, one handle per point. Loading goes from the record to the spline through
 * SetAllPoints; edits go to the spline first and return through UpdatePoints, which also refreshes
 * the handles. The methods for the selected point add commands on top of ReplacePoint, InsertPoint
 * and ErasePoint, which the commands themselves use.
 */
#include "game/editor/terrain/terrain_unit.h"

#include "game/editor/screens/edit_ui.h"
#include "game/editor/terrain/terrain_commands.h"
#include "game/editor/terrain/terrain_point.h"

namespace {

constexpr float colliderOffset = 0.5f;
constexpr float handleDepth = -1;
constexpr Color plainHandle{0, 1, 0, 1};
constexpr Color selectedHandle{1, 0, 0, 1};

// Each place in the list has its own depth: index 0 gives 0.1 and index 2 gives 0.3.
float DepthOf(int index) {
    constexpr float depthStep = 0.1f;
    return RoundedForRecord(static_cast<float>(index + 1) * depthStep);
}

}  // namespace

void TerrainUnit::Describe(Type<TerrainUnit>& type) {
    type.Base<EditUnit>();
    REFLECT(type, points, pointTemplate, pointDetailUI, isEdit, UpdatePoints, UpdatePoint, SetAllPoints,
            EnterEditTerrain, ExitEditTerrain, ClearPointColor, AddPoint, RemoveCurrentPoint, ChangePointMode,
            SetPoint);
    type.Property<&TerrainUnit::inShowTerrainPoint>("inShowTerrainPoint");
    type.Property<&TerrainUnit::PointIndex, &TerrainUnit::SetPointIndex>("pointIndex");
}

void TerrainUnit::Awake() {
    EditUnit::Awake();
    _spline = GetComponent<Spline>();
    _spline->SetColliderOffset(colliderOffset);
    // The spline already on the object fills the record, so _spline must be found first.
    UpdatePoints();
}

void TerrainUnit::ApplyRecord(const UnitRecord& record) {
    const auto stored = record.As<std::vector<TerrainPointData>>();
    if (!stored) {
        return;
    }
    if (stored->size() < fewestPoints) {
        Log::Warning("terrain needs at least {} points, so an outline was left out", fewestPoints);
        return;
    }
    points.resize(std::min<size_t>(stored->size(), mostPoints));
    for (size_t i = 0; i < points.size(); ++i) {
        // Spreads the kept points evenly over the stored ones. With 400 stored and 200 kept,
        // entries 0, 2, 4 and so on are taken; when the sizes are equal, each entry maps to
        // itself.
        points[i] = (*stored)[i * stored->size() / points.size()];
    }
    SetAllPoints();
}

void TerrainUnit::SetAllPoints() {
    // The spline gets the right number of points first, so that SetPoint below has a valid index
    // for each entry.
    while (PointCount() > std::ssize(points)) {
        _spline->RemovePointAt(PointCount() - 1);
    }
    while (PointCount() < std::ssize(points)) {
        _spline->InsertPointAt(PointCount(), Vec3(0));
    }
    // A pass of its own, because automatic tangents read both neighbours, and the later one must
    // be repaired by then too.
    for (int i = 0; i < PointCount(); ++i) {
        pointRange.Repair(points[i].position);
        points[i].position.z = DepthOf(i);
    }
    for (int i = 0; i < PointCount(); ++i) {
        const TerrainPointData& entry = points[i];
        Spline::Point point{entry.position, entry.mode, entry.leftTangent, entry.rightTangent};
        // The left tangent alone decides: if it was not set, both are worked out again and the
        // stored right one is dropped.
        if (entry.leftTangent == tangentNotSet) {
            point = WithAutomaticTangents(i, {entry.position, entry.mode});
        }
        pointRange.Repair(point.leftTangent);
        pointRange.Repair(point.rightTangent);
        _spline->SetPoint(i, point);
    }
    UpdatePoints();
}

void TerrainUnit::UpdatePoints() {
    points.resize(PointCount());
    for (int i = 0; i < PointCount(); ++i) {
        UpdatePoint(i);
    }
    UpdateHandles();
}

void TerrainUnit::UpdatePoint(int index) {
    const Spline::Point& point = Point(index);
    // The depth comes from the index and not from the spline, so points after an insertion or
    // removal get new depths.
    points.at(index) = {
        {Vec2(point.position), DepthOf(index)}, point.mode, point.leftTangent, point.rightTangent};
}

Spline::Point TerrainUnit::WithAutomaticTangents(int index, Spline::Point point) const {
    if (point.mode == TangentMode::Continuous) {
        const size_t count = points.size();
        // The outline is closed, so indices wrap: with 4 points, index 0 has neighbours 1 and 3.
        // If these lie at (4, 2) and (0, 0), the right tangent is (2, 1) and the left (-2, -1).
        // Adding count before subtracting keeps the unsigned index from going below zero.
        point.rightTangent =
            (points[(index + 1) % count].position - points[(index + count - 1) % count].position) / 2.f;
        point.leftTangent = -point.rightTangent;
        pointRange.Repair(point.leftTangent);
        pointRange.Repair(point.rightTangent);
    }
    return point;
}

void TerrainUnit::SetEditingPoints(bool editing) {
    // Only a real change resets the selection; asking for the current state again keeps it.
    if (std::exchange(isEdit, editing) != editing) {
        _pointIndex = 0;
        UpdateHandles();
    }
}

void TerrainUnit::UpdateHandles() {
    const size_t wanted = isEdit ? points.size() : 0;
    // Handles are removed from the back, so the index of each remaining one still equals its place
    // in _handles.
    for (; _handles.size() > wanted; _handles.pop_back()) {
        Destroy(*_handles.back()->object);
        _handles.back()->object->SetActive(false);
    }
    while (_handles.size() < wanted) {
        TerrainPoint& handle = *Ref(Instantiate(pointTemplate, transform).GetComponent<TerrainPoint>());
        handle.index = static_cast<int>(_handles.size());
        handle.object->name = fmt::format("Point{}", handle.index);
        _handles.emplace_back(handle);
    }
    for (const Ref<TerrainPoint>& handle : _handles) {
        handle->transform->SetLocalPosition(Vec3(Vec2(points[handle->index].position), handleDepth));
    }
    // New handles have no colour from here yet, and the selected point may have changed, so the
    // colours are set again.
    SetPointIndex(_pointIndex);
}

void TerrainUnit::OnFocusChanged(bool focused) {
    // Losing focus clears only the colour. _pointIndex stays, so the same point is marked when
    // focus returns.
    focused ? SetPointIndex(_pointIndex) : ClearPointColor();
}

void TerrainUnit::SetPointIndex(int index) {
    // An index outside the list selects the first point: with 5 points, both 5 and -1 become 0.
    _pointIndex = index >= 0 && index < std::ssize(points) ? index : 0;
    ClearPointColor();
    if (inShowTerrainPoint()) {
        _handles[_pointIndex]->SetPointColor(selectedHandle);
    }
}

void TerrainUnit::ClearPointColor() {
    for (const Ref<TerrainPoint>& handle : _handles) {
        handle->SetPointColor(plainHandle);
    }
}

void TerrainUnit::AddPoint() {
    const Vec2 from = points[_pointIndex].position;
    // After the last point comes the first, so the closing edge can be split as well.
    const Vec2 to = points[(_pointIndex + 1) % points.size()].position;
    if (PointCount() < mostPoints && Distance(from, to) >= closestPoints) {
        Vec3 middle((from + to) / 2.f, 0);
        pointRange.Repair(middle);
        // InsertPoint also selects the new point, so _pointIndex below is already its index.
        InsertPoint(_pointIndex + 1, {middle});
        EditUI::Instance().UpdateDetailUI();
        TerrainAddPointCommand::Record(*this, _pointIndex);
    }
}

void TerrainUnit::RemoveCurrentPoint() {
    if (PointCount() > fewestPoints) {
        // Recorded before the removal, because the command copies the point from the terrain.
        TerrainDeletePointCommand::Record(*this, _pointIndex);
        ErasePoint(_pointIndex);
        EditUI::Instance().DestroyDetailUI();
    }
}

void TerrainUnit::ChangePointMode(TangentMode mode) {
    // Works on a copy, so the terrain still has the old mode when the command is recorded.
    // Choosing the mode it already has does nothing.
    if (Spline::Point point = Point(_pointIndex); std::exchange(point.mode, mode) != mode) {
        TerrainChangePointModeCommand::Record(*this, _pointIndex);
        ReplacePoint(_pointIndex, WithAutomaticTangents(_pointIndex, point));
    }
}

void TerrainUnit::SetPoint(Vec2 position) {
    pointRange.Repair(position);
    // A copy and not a reference, because ReplacePoint overwrites the point in the spline and the
    // command needs the old one.
    const Spline::Point before = Point(_pointIndex);
    if (position != Vec2(before.position)) {
        ReplacePoint(_pointIndex,
                     WithAutomaticTangents(_pointIndex, {Vec3(position, 0), before.mode, before.leftTangent,
                                                         before.rightTangent}));
        TerrainPositionCommand::SetSpine(*this, _pointIndex, before);
    }
}

void TerrainUnit::ReplacePoint(int index, const Spline::Point& point) {
    _spline->SetPoint(index, point);
    // Selected before UpdatePoints, which ends by colouring the handle of _pointIndex.
    _pointIndex = index;
    UpdatePoints();
}

void TerrainUnit::InsertPoint(int index, const Spline::Point& point) {
    // The spline takes only a position here; ReplacePoint then adds the mode and the tangents.
    _spline->InsertPointAt(index, point.position);
    ReplacePoint(index, point);
}

void TerrainUnit::ErasePoint(int index) {
    _spline->RemovePointAt(index);
    _pointIndex = 0;
    UpdatePoints();
}

bool TerrainUnit::IsCrowded(Vec2 position, int exceptIndex) const {
    for (int i = 0; i < PointCount(); ++i) {
        // The point being moved is left out, or its own old place would block short moves. A
        // distance of exactly 0.1 is not crowded.
        if (i != exceptIndex && Distance(Vec2(Point(i).position), position) < closestPoints) {
            return true;
        }
    }
    return false;
}
