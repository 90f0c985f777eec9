#pragma once

#include "game/core/prelude.h"

namespace engine {
class Body;
}

class LightMask;

/// Moves a platform back and forth between two points. Switched off, it stands where it is, and later goes on
/// towards the same end.
class MoveObjectControl : public Component {
public:
    Ref<Transform> StartPoint;
    Ref<Transform> EndPoint;
    float MoveSpeed = 0;
    bool isFilp = false;  ///< It is mirrored on its way back.
    bool isMoveToEndPoint = false;
    bool isStayAtEndPoint = false;  ///< The movement ends for good at the end point; only without pauses.
    bool isMoveDelay = false;       ///< It pauses at each end, for `delayTimer` seconds.
    float delayTimer = 1;
    Event<> EventPlayAtStartPoint;
    Event<> EventPlayAtEndPoint;
    bool rigidbodyMove = true;  ///< False while a drop rides it.
    Vec2 TargetPos{0};          ///< Where the last physics step sent it.

    static void Describe(Type<MoveObjectControl>& type);
    void Awake() override;
    void Start() override { _scale = transform->LocalScale(); }
    void FixedUpdate() override { Move(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Move();
    void GoMove(Vec3 pos);
    void SetLightMask(bool shown);

private:
    void Arrive();

    Vec3 _scale{1};
    float moveTimer = 0;  ///< Seconds since the last arrival.
    Ref<Body> moveRd2D;
    Ref<LightMask> lightMask;
    int _damageLightCount = 0;
};
