#pragma once

#include "game/core/prelude.h"

/// What a level's leaves and its growing trees share: an id from the leaf manager, under which the leaf is
/// remembered once it is picked. The object must be tagged "LifeLeaf" to get one.
class LeafBearer : public Component {
public:
    std::string lifeLeafId;

    static void Describe(Type<LeafBearer>& type) {
        REFLECT(type, lifeLeafId);
        type.Property<&LeafBearer::IdSortingValue>("IdSortingValue");
    }

    float IdSortingValue() const { return Length(Vec2(transform->Position())); }
};
