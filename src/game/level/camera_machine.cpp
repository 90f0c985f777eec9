/*
 * Plays a camera trip: wait, move and zoom to a target, stay, then return, with the player's
 * control off meanwhile. CameraActionStart builds the sequence, and CameraActionFinish cleans up
 * after it, also when called before its end. The camera hangs on a rig that may move during the
 * trip, so its home is worked out from the rig each time.
 */
#include "game/level/camera_machine.h"

#include "engine/render/camera.h"
#include "game/level/camera_follow_2d.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr Vec3 homeOnRig{0, 0, -10};

}  // namespace

void CameraMachine::Describe(Type<CameraMachine>& type) {
    REFLECT(type, isCameraAction, cameraTarget, cameraTargetPos, cameraSize, delayTime, moveTime, stayTime,
            canSimpleMove, simpleMoveVector3, simpleMoveTime, CameraActionStart, CameraActionFinish,
            SimpleMoveActionStart);
}

Vec3 CameraMachine::Home() const {
    // Reads `_camera`, which CameraActionStart sets; CameraActionFinish therefore tests it first.
    return _camera->Parent()->TransformPoint(homeOnRig);
}

void CameraMachine::CameraActionStart() {
    if (!isCameraAction) {
        return;
    }
    UIController::instance()->SetPlayerController(false);
    UIController::instance()->PlayerFreezed();
    Camera& camera = CameraFollow2D::Instance().MainCamera();
    _camera = camera.transform;
    const Vec3 home = Home();
    // Only x and y come from the target. The depth is that of home, so the trip does not change
    // the viewing distance.
    cameraTargetPos = Vec3(Vec2(cameraTarget ? cameraTarget->Position() : cameraTargetPos), home.z);
    // Either may still be moving the camera from an earlier trip and would pull against the new
    // sequence.
    moveTween.Kill();
    _cameraMoveSequence.Kill();

    const auto zoom = [&](float size) {
        return TweenProperty(this, camera, &Camera::orthographicSize, size, moveTime);
    };
    _cameraMoveSequence = Sequence(this)
                              .AppendInterval(delayTime)
                              .Append(TweenMove(this, *_camera, cameraTargetPos, moveTime))
                              .Join(zoom(cameraSize))
                              .AppendInterval(stayTime)
                              .Append(TweenMove(this, *_camera, home, moveTime))
                              .Join(zoom(CameraFollow2D::Instance().ReturnOriZoom()))
                              .OnComplete([this] { CameraActionFinish(); });
}

void CameraMachine::CameraActionFinish() {
    _cameraMoveSequence.Kill();
    // The sequence returns to where home was at the start. If the rig has moved since, or the trip
    // was cut short, a gap is left to close.
    if (_camera && !Approximately(_camera->Position(), Home())) {
        // In the rig's space, because the rig goes on following the drops.
        moveTween = TweenLocalMove(this, *_camera, homeOnRig, moveTime);
    }
    // Behind the pause panel the drops keep waiting; closing the panel gives control back.
    if (const Ref<UIController> hud = UIController::instance(); !hud->IsPaused()) {
        hud->SetPlayerController(true);
        hud->PlayerUnfreezed();
    }
}

void CameraMachine::SimpleMoveActionStart() {
    if (canSimpleMove) {
        // Relative, so the vector is an offset from where this object stands, not a destination.
        TweenMove(this, *transform, simpleMoveVector3, simpleMoveTime).Relative().SetEase(Ease::InOutElastic);
        Log::Info("开始移动");
    }
}
