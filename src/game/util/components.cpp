/*
 * Passes the general helpers and the camera helpers to Register in two lists, one for each
 * behaviour header included above.
 */
#include "game/components.h"

#include "game/util/behaviours.h"
#include "game/util/camera_behaviours.h"

void RegisterUtilComponents() {
    using namespace util;
    using namespace util::camera;
    Register<AnimatorRandomParameter, FaceOrthographicCamera, ScreenCursorToWorld, SelfDestroy,
             UIFollowObject>();
    Register<CameraPathTransparent, FixedRotation, FollowParent, MoveCameraOnEdge, UnInheritRotation>();
}
