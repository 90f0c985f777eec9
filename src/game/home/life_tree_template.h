#pragma once

#include "game/core/prelude.h"

/// One size of the life tree.
class LifeTreeTemplate : public Component {
public:
    std::vector<Ref<Transform>> leavesPoints;  ///< One to a slot, each with a LifeLeaf below it.

    static void Describe(Type<LifeTreeTemplate>& type) { REFLECT(type, leavesPoints); }
};

struct LifeTreeTemplateData {
    float treeHeight = 1;  ///< The least height at which it is shown.
    int maxLeafCount = 3;
    Ref<LifeTreeTemplate> tree;

    static void Describe(Type<LifeTreeTemplateData>& type) { REFLECT(type, treeHeight, maxLeafCount, tree); }
};
