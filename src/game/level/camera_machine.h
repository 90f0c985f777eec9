#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

/// A fly-over that a level's event starts: the drops wait while the camera visits a place and comes back.
class CameraMachine : public Component {
public:
    bool isCameraAction = false;  ///< The fly-over is enabled.
    Ref<Transform> cameraTarget;
    Vec3 cameraTargetPos{0};  ///< Where there is no target.
    float cameraSize = 8;
    float delayTime = 1;
    float moveTime = 1;  ///< Each way.
    float stayTime = 2;
    bool canSimpleMove = false;
    Vec3 simpleMoveVector3{0};
    float simpleMoveTime = 1;

    static void Describe(Type<CameraMachine>& type);

    void CameraActionStart();
    void CameraActionFinish();
    /// Shifts this object, elastically.
    void SimpleMoveActionStart();

private:
    Vec3 Home() const;

    Ref<Transform> _camera;
    Tween _cameraMoveSequence;
    Tween moveTween;
};
