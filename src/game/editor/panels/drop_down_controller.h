#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace engine {
class Dropdown;
}

/// Greys out options of the drop-down list on its object. The first option always stays.
class DropDownController : public Component {
public:
    std::vector<int> indexesToDisable;

    static void Describe(Type<DropDownController>& type);
    void Awake() override;
    void EnableOption(int index, bool enable);

private:
    void ShowEntry(int index, bool enable) const;

    Ref<Dropdown> _dropdown;
};
