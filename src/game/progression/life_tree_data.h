#pragma once

#include "game/core/prelude.h"

/// The life tree's saved record.
struct LifeTreeData {
    float limitHeight = 0;  ///< The growth already taken from today's allowance.
    float treeHeight = 1;
    std::vector<float> leafPercent;  ///< Each slot's ripeness, 0..1.

    static void Describe(Type<LifeTreeData>& type);

    /// When it was last saved, as "yyyy-MM-dd HH:mm:ss".
    const std::string& LastTime() const { return lastTime; }
    /// A new date renews the allowance. A stored time that cannot be read counts as missing.
    void SetLastTime(const std::string& time);

private:
    std::string lastTime;
};
