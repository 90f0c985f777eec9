#pragma once

#include "game/core/prelude.h"

/// The base of the panels that set up the focused unit.
class EditUnitDetailUI : public Component {
public:
    /// Fills the panel from the unit, without running any change handler.
    virtual void UpdateUI() {}
    /// Puts an angle, by the records' rule, into the unit's record.
    virtual void ChangeDataAngle(float /*angle*/) {}
};
