/*
 * Drives one water from a two-way lever. Awake records the water's size and bottom and hands the
 * lever its two actions, which both end in ChangeWaterArea; that sets a target height and
 * FixedUpdate moves towards it. Switches on the same water settle ownership by a broadcast: the
 * one thrown announces the water, and another that is still moving it gives up.
 */
#include "game/devices/fluid/fluid_change_area_v2.h"

#include "game/core/message_event_center.h"

void FluidChangeAreaV2::Describe(Type<FluidChangeAreaV2>& type) {
    REFLECT(type, canRepeat, waterSwitchTrigger, openCount, water, offset1, offset2, changeSpeed,
            cameraPointTransform, onChangeFluidEvent, changeFluidEventCount);
    REFLECT(type, _changeFluidEventCount, _targetHeight, _oriWaterMinPos, _oriWaterSize, _isChanging,
            _isSwitchL2R, ChangeWaterArea, InitOriSize, ClearOpenCount);
}

void FluidChangeAreaV2::Awake() {
    InitOriSize();
    // Copied once, so a later change of canRepeat here does not reach the lever.
    waterSwitchTrigger->canRepeat = canRepeat;
    const auto swing = [self = Ref<FluidChangeAreaV2>(this)](bool toRight) {
        return [self, toRight] { self->ChangeWaterArea(toRight); };
    };
    waterSwitchTrigger->RightAction = swing(true);
    waterSwitchTrigger->LeftAction = swing(false);
}

void FluidChangeAreaV2::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnFluidChangeOn, this, &FluidChangeAreaV2::OnFluidChangeOn);
}

void FluidChangeAreaV2::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnFluidChangeOn, this,
                                       &FluidChangeAreaV2::OnFluidChangeOn);
}

void FluidChangeAreaV2::OnFluidChangeOn(const Ref<WaterSurface>& changed) {
    _isChanging = _isChanging && changed != water;
}

void FluidChangeAreaV2::InitOriSize() {
    if (water) {
        _oriWaterSize = water->Size();
        // The middle of the bottom edge in world space, which FixedUpdate holds fixed.
        _oriWaterMinPos = water->transform->TransformPoint(Vec3(0, -_oriWaterSize.y / 2, 0));
    }
}

void FluidChangeAreaV2::ClearOpenCount() {
    openCount = 0;
    waterSwitchTrigger->triggerCount = 0;
    waterSwitchTrigger->FreezeRotation(false);
}

void FluidChangeAreaV2::ChangeWaterArea(bool left2Right) {
    if (_isChanging || (!canRepeat && openCount > 0) || !water) {
        return;
    }
    // Sent before _isChanging is set, because this switch listens too and would otherwise cancel
    // its own change.
    MessageEventCenter::Broadcast(MessageType::OnFluidChangeOn, water);
    if (cameraPointTransform) {
        cameraPointTransform->SetPosition(water->transform->TransformPoint(Vec3(0, water->Size().y / 2, 0)));
    }
    // With a limit of 2 the first two changes fire the event and the third does not.
    // ClearOpenCount does not reset this count.
    if (++_changeFluidEventCount <= changeFluidEventCount || changeFluidEventCount < 0) {
        onChangeFluidEvent.Invoke();
    }
    _isChanging = true;
    _isSwitchL2R = left2Right;
    ++openCount;
    // Measured from the recorded height, not the present one, so repeated swings don't add up.
    // From a height of 3, an offset of 2 gives 5 and one of -4 gives 0, not -1.
    _targetHeight = std::max(0.f, _oriWaterSize.y + (left2Right ? offset1 : offset2));
    waterSwitchTrigger->FreezeRotation(true);
}

void FluidChangeAreaV2::FixedUpdate() {
    _isChanging = _isChanging && water;
    if (!_isChanging) {
        return;
    }
    const float step = changeSpeed * Time::step;
    const float height = MoveTowards(water->Size().y, _targetHeight, step);
    const Vec2 position = water->transform->Position();
    // A water that was emptied has been switched off, and must show again before it rises.
    water->object->SetActive(true);
    // The centre belongs half the height above the bottom: with the bottom at 1 and a height of 4
    // it is at 3.
    water->transform->SetPosition(MoveTowards(position, {position.x, _oriWaterMinPos.y + height / 2}, step));
    water->SetSize({water->Size().x, height});
    if (Approximately(height, _targetHeight)) {
        _isChanging = false;
        water->object->SetActive(_targetHeight > 0);
        // A one-shot switch keeps its lever frozen until ClearOpenCount.
        if (canRepeat) {
            waterSwitchTrigger->FreezeRotation(false);
        }
    }
}
