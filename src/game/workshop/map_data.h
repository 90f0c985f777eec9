#pragma once

#include <string>

/// A shared map as the game holds it.
struct MapData {
    std::string name;
};
