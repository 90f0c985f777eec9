#pragma once

#include "game/core/prelude.h"

class PlayerFSM;

/// A hostile cloud that drifts about a rectangle, and chases water and ice that come near. Water bodies end
/// it.
class PollutingGas : public Component {
public:
    float WaitTime = 0;       ///< What is left of the wait at the current point.
    float startWaitTime = 0;  ///< The wait at each point.
    Ref<Transform> movePos;   ///< The point that it drifts to, which it moves about.
    Ref<Transform> leftDownPos, rightUpPos;
    float speed = 0;
    float radius = 0;  ///< The square of the distance within which it chases.

    static void Describe(Type<PollutingGas>& type);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Roam();
    void MoveTo(Vec2 goal);
    void Face(const Transform& target);

    Ref<PlayerFSM> playerFsm;
    bool isGetHurt = false;  ///< It rests after a hit.
    bool isGas = false;
    bool isPursuit = false;
};
