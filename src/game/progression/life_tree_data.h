#pragma once

#include "game/home/life_tree.h"

/// The life tree's saved record. The save file knows it by its full name.
struct LifeTree::LifeTreeData {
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

using LifeTreeData = LifeTree::LifeTreeData;
