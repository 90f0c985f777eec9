/*
 * Moves a marker along the screen's edge towards its target. Each frame `Update` first tests
 * whether the target is in view, derives the marker's alpha from that, and refreshes the distance,
 * place and arrow only while the marker is visible. Without a target it destroys its own object.
 */
#include "game/screens/compass.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

void Compass::Describe(Type<Compass>& type) {
    REFLECT(type, cameraCenter, arrowsTransform, distanceTmpText, _canvasGroup, _canView, _lastDistance,
            IsInView, CanvasGroupAlpha, UpdateDistanceInfo, UpdateCompassUIInfo, GetCameraEdgePos);
}

void Compass::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void Compass::Update() {
    if (!compassTarget) {
        Destroy(*object);
        return;
    }
    // Comes first because `CanvasGroupAlpha` reads `_canView`.
    _canView = IsInView(TargetPosition());
    _canvasGroup->alpha = CanvasGroupAlpha();
    if (_canvasGroup->alpha != 0) {
        UpdateDistanceInfo();
        UpdateCompassUIInfo();
    }
}

Camera& Compass::MainCamera() {
    return *Ref(Camera::Main());
}

bool Compass::IsInView(Vec3 worldPos) const {
    const Camera& camera = MainCamera();
    const Vec2 point = camera.WorldToViewportPoint(Vec2(worldPos));
    // Viewport coordinates run from 0 to 1 across the screen, edges included. The target must also
    // have a greater z than the camera.
    return worldPos.z > camera.transform->Position().z && point.x >= 0 && point.x <= 1 && point.y >= 0 &&
           point.y <= 1;
}

void Compass::UpdateDistanceInfo() {
    const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop();
    const Vec3 from = cameraCenter || !drop ? MainCamera().transform->Position() : drop->GetPlayerPos();
    const Vec3 way = TargetPosition() - from;
    // Depth is ignored: 3 across and 4 up reads "5m".
    const int distance = RoundToInt(std::hypot(way.x, way.y));
    // The text is rebuilt only when the rounded number changes. The initial -1 is no possible
    // distance, so the first one is written.
    if (std::exchange(_lastDistance, distance) != distance) {
        distanceTmpText->text = fmt::format("{}m", distance);
    }
}

void Compass::UpdateCompassUIInfo() {
    constexpr float followRate = 10;
    const Camera& camera = MainCamera();
    const Vec2 target(TargetPosition());
    RectTransform& marker = GetRectTransform();
    const RectTransform& screen = *Ref(marker.Parent());

    const Vec2 edge = GetCameraEdgePos(target, camera.ViewportToWorldPoint(Vec2(0.5f)));
    Vec2 place = screen.ScreenToLocalPoint(camera.WorldToScreenPoint(edge));
    // Keeps a whole marker and arrow clear of the border: a width of 1920 with a marker of 100 and
    // an arrow of 40 gives 960 - 140 = 820 to either side.
    const Vec2 reach = screen.Size() / 2.0f - marker.Size() - arrowsTransform->Size();
    for (const int axis : {0, 1}) {
        place[axis] = std::max(-reach[axis], std::min(place[axis], reach[axis]));
    }
    const Vec2 now = marker.AnchoredPosition();
    // Covers a share of the remaining gap, about a sixth at 60 frames a second. The cap at 1 stops
    // a frame longer than 0.1 s from overshooting.
    marker.SetAnchoredPosition(now + (place - now) * std::min(1.0f, followRate * Time::Delta()));

    // Taken after the marker has moved, so the arrow points from its new place.
    const Vec2 way = camera.WorldToScreenPoint(target) - Vec2(arrowsTransform->transform->Position());
    arrowsTransform->transform->SetAngle(AngleOf(way));
}

Vec2 Compass::GetCameraEdgePos(Vec2 targetPos, Vec2 centerPos) const {
    const Camera& camera = MainCamera();
    const Vec2 centre = camera.WorldToViewportPoint(centerPos);
    const Vec2 way = camera.WorldToViewportPoint(targetPos) - centre;
    // The nearer edge wins. From (0.5, 0.5) to a target at (2, 0.75) the shares are 0.5 / 1.5 =
    // 0.33 and 0.5 / 0.25 = 2, so the line leaves at (1, 0.58). An axis without movement is
    // skipped, as it would divide by zero.
    float share = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        if (way[axis] != 0) {
            share = std::min(share, ((way[axis] > 0 ? 1.0f : 0.0f) - centre[axis]) / way[axis]);
        }
    }
    return camera.ViewportToWorldPoint(centre + way * share);
}
