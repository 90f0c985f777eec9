/*
 * Turns the throw of a lever into a gradual resizing of one or more waters. FixedUpdate watches
 * the loose handle, and CheckRotationToStop counts a throw and schedules two calls: EndControl,
 * which locks or springs back the handle, and StartChange, which sets the waters going. Update
 * then aims and advances each water until they have all arrived, when StopChange settles them and
 * picks the next targets. isStartChange covers the wait and isChanging the movement, and while
 * either is set no new throw counts.
 */
#include "game/devices/fluid/fluid_change_area.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/water_surface.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float thrownRightAbove = 300;
constexpr float thrownLeftBelow = 100;
constexpr float secondsToLock = 0.5f;
constexpr float springAngle = 30;
constexpr float springSeconds = 0.1f;
constexpr float vanishingSize = 0.1f;

}  // namespace

void WaterAreaData::Describe(Type<WaterAreaData>& type) {
    REFLECT(type, data_waterArea, data_targetArea, disableAxi, data_currentArea, data_currentAreaIndex,
            data_startArea, data_startPos, data_waterPop, isControlByGlobal, isStopChange);
}

void FluidChangeArea::Describe(Type<FluidChangeArea>& type) {
    REFLECT(type, canRepeat, isGlobalControl, globalWaterTarget, waterAreaData, changeSpeed, changeDelay,
            isParticlePlay, changeHandle, audioTrigger, audioWater, OnStartEvent);
    REFLECT(type, isChanging, isStartChange, isHandleLeftToRight, isStopChange, isLevelChange, isLevel,
            levelMax, levelNow, _openCount);
    REFLECT(type, SetSelfFreezeRotation, PlaySound, CheckRotationToStop, EndControl, StartChange, ShowMesh,
            ClearOpenCount, OnGlobalChange);
}

void FluidChangeArea::Start() {
    for (WaterAreaData& body : waterAreaData) {
        // Counted before the starting size is appended below, so a single configured target does
        // not make a lever with levels.
        if (const int targets = static_cast<int>(body.data_targetArea.size()); targets > 1) {
            isLevelChange = true;
            levelMax = std::max(levelMax, targets);
        }
        body.data_currentArea = body.data_startArea = body.data_waterArea->Size();
        body.data_startPos = body.data_waterArea->transform->Position();
        // The starting size becomes the last entry, which lets the index come back to it. With one
        // target the list is target, start, and the throws alternate between 0 and 1. It also
        // keeps the list from being empty, as Aim and StopChange need.
        body.data_targetArea.push_back(body.data_currentArea);
        if (!body.data_waterPop) {
            body.data_waterPop = body.data_waterArea->foam;
        }
    }
    _handleBody = changeHandle->GetComponent<Body>();
}

void FluidChangeArea::FixedUpdate() {
    // A knock can send the handle over after the ice has lost touch with it, which no contact would report.
    if (_handleBody->kind == BodyKind::Dynamic) {
        CheckRotationToStop();
    }
}

const Transform* FluidChangeArea::LinkTarget() const {
    return waterAreaData.empty() ? nullptr : waterAreaData.front().data_waterArea->transform;
}

void FluidChangeArea::SetSelfFreezeRotation(bool b) {
    if (!IsBusy() && (canRepeat || _openCount == 0)) {
        _handleBody->kind = BodyKind::Dynamic;
        _handleBody->freezeRotation = b;
    }
}

void FluidChangeArea::PlaySound() {
    if (!IsBusy() && !audioTrigger->IsPlaying()) {
        audioTrigger->Play();
    }
}

void FluidChangeArea::CheckRotationToStop() {
    const float angle = NormalizeAngle(changeHandle->LocalAngle());
    if (IsBusy() || !(isHandleLeftToRight ? angle < thrownLeftBelow : angle > thrownRightAbove)) {
        return;
    }
    // Set at once, because the handle stays dynamic until EndControl and the next FixedUpdate
    // would count the same throw again.
    isStartChange = true;
    ++_openCount;
    Invoke(&FluidChangeArea::EndControl, secondsToLock);
    Invoke(&FluidChangeArea::StartChange, changeDelay);
}

void FluidChangeArea::EndControl() {
    OnStartEvent.Invoke();
    if (isLevelChange || canRepeat) {
        isStartChange = false;
    }
    if (isLevelChange) {
        // With three targets levelMax is 3 and levelNow starts at -1. Throws to the right take it
        // to 0 and then 1, springing back both times; the third finds 1 < 1 false, so the handle
        // stays over and StopChange reverses the direction. StopChange reads isLevel, so this must
        // run before the change of the same throw ends.
        isLevel = isHandleLeftToRight ? levelNow >= 0 : levelNow < levelMax - 2;
        if (isLevel) {
            const int step = isHandleLeftToRight ? -1 : 1;
            levelNow += step;
            TweenLocalRotate(this, *changeHandle, springAngle * static_cast<float>(step), springSeconds);
        }
    }
    // A static handle also ends the polling in FixedUpdate, until SetSelfFreezeRotation frees it
    // again.
    _handleBody->kind = BodyKind::Static;
    audioTrigger->Stop();
}

void FluidChangeArea::Prepare(WaterAreaData& body) const {
    if (isParticlePlay && body.data_waterPop) {
        body.data_waterPop->Play();
    }
    body.data_startPos = body.data_waterArea->transform->Position();
    body.data_currentArea = body.data_startArea = body.data_waterArea->Size();
    body.data_waterArea->sineWaves = true;
}

void FluidChangeArea::ShowMesh() {
    for (WaterAreaData& body : waterAreaData) {
        body.data_waterArea->object->SetActive(true);
        Prepare(body);
    }
}

void FluidChangeArea::StartChange() {
    if (isGlobalControl) {
        // The count is shared by the level's global levers, and is raised before Aim uses it as an
        // index.
        ++LevelManager::Instance().handleTimes;
    }
    for (WaterAreaData& body : waterAreaData) {
        Prepare(body);
        // Must be cleared, since Advance only ever adds to the flag and would leave the water
        // where it is.
        body.isStopChange = false;
        // A fallback for global control: when the count is past the end of globalWaterTarget, Aim
        // leaves this target alone, the distance is 0 and the water stops on its first frame.
        body.target = body.data_startArea;
        isChanging = true;
    }
    audioWater->Play();
}

void FluidChangeArea::OnGlobalChange(bool isGlobal) {
    for (WaterAreaData& body : waterAreaData) {
        body.isControlByGlobal = isGlobal;
    }
}

void FluidChangeArea::Update() {
    if (!isChanging) {
        return;
    }
    for (WaterAreaData& body : waterAreaData) {
        // Aimed anew each frame, so under global control a throw of another lever during the
        // change moves the target of this one too.
        Aim(body);
        Advance(body);
    }
    // Waters that arrive early wait here, unsettled, for the slowest.
    isStopChange = std::ranges::all_of(waterAreaData, &WaterAreaData::isStopChange);
    if (isStopChange) {
        StopChange();
    }
}

void FluidChangeArea::Aim(WaterAreaData& body) const {
    if (!isGlobalControl) {
        body.target = body.data_targetArea.at(body.data_currentAreaIndex);
    } else if (const size_t use = LevelManager::Instance().handleTimes; use < globalWaterTarget.size()) {
        body.target = globalWaterTarget[use];
    }
}

void FluidChangeArea::Advance(WaterAreaData& body) const {
    const int axis = body.disableAxi == WaterAreaData::DisableAxi::DisableX ? 1 : 0;
    const float direction = Sign(body.target[axis] - body.data_startArea[axis]);
    // The sign makes one test serve for growing and shrinking. From 4 to 2 the direction is -1: at
    // 2.05 the product is 0.05 and the water goes on, at 1.97 it is -0.03 and it stops. The size
    // is not snapped to the target, so it may end up to one frame's growth beyond it.
    body.isStopChange |= direction * (body.target[axis] - body.data_currentArea[axis]) <= 0;
    if (body.isStopChange) {
        return;
    }
    Vec2 growth(0);
    growth[axis] = direction * changeSpeed * Time::Delta();
    body.data_currentArea += growth;
    WaterSurface& water = *body.data_waterArea;
    const Vec2 travel = growth * water.transform->Scale().x;
    // The water grows about its centre, so moving it by half the growth holds the bottom or left
    // edge still. At scale 1 a growth of 0.2 moves the centre by 0.1 and the far edge by 0.2,
    // which is why the foam on that edge travels the full distance.
    water.transform->Translate(travel / 2.f);
    if (isParticlePlay && body.data_waterPop) {
        body.data_waterPop->transform->Translate(travel);
    }
    water.SetSize(body.data_currentArea);
}

void FluidChangeArea::Settle(WaterAreaData& body) const {
    WaterSurface& water = *body.data_waterArea;
    if (isParticlePlay && body.data_waterPop) {
        body.data_waterPop->Stop();
    }
    body.data_currentArea = body.data_startArea = water.Size();
    body.data_startPos = water.transform->Position();
    water.sineWaves = false;
    if (std::min(body.target.x, body.target.y) <= vanishingSize) {
        water.object->SetActive(false);
        // The water's object is now inactive, so the drops are told here, with the same call that
        // FluidForPlayer makes on a trigger exit.
        for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
            drop->LeaveWater(*water.GetComponent<Collider>());
        }
    }
}

void FluidChangeArea::StopChange() {
    isChanging = false;
    audioWater->Stop();
    // Comes before the loop, which steps the index in the direction of the next throw. After a
    // spring back the direction is kept, so the next throw goes on the same way.
    if (!isLevel) {
        isHandleLeftToRight = !isHandleLeftToRight;
    }
    for (WaterAreaData& body : waterAreaData) {
        Settle(body);
        const int count = static_cast<int>(body.data_targetArea.size());
        // Adding count keeps the remainder from going negative: from index 0 of 2, a step of -1
        // gives (0 + 2 - 1) % 2 = 1, the starting size.
        body.data_currentAreaIndex =
            (body.data_currentAreaIndex + count + (isHandleLeftToRight ? -1 : 1)) % count;
    }
}
