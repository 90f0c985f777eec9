/*
 * Lists the record's saved fields and resets the day's growth when the saved date changes.
 */
#include "game/progression/life_tree_data.h"

void LifeTreeData::Describe(Type<LifeTreeData>& type) {
    REFLECT(type, limitHeight, treeHeight, leafPercent, lastTime);
}

void LifeTreeData::SetLastTime(const std::string& time) {
    const auto before = DateTime::Parse(lastTime);
    const auto now = DateTime::Parse(time);
    // Compares dates, not hours passed: going from 23:59 to 00:01 renews the allowance, and so
    // does an earlier date.
    if (before && now && before->Date() != now->Date()) {
        limitHeight = 0;
    }
    lastTime = time;
}
