#pragma once

/// The scenes that code has to know (scenes/index.json lists them all). A level's index is its number.
namespace scenes {

inline constexpr int boot = 0;
inline constexpr int lastLevelIndex = 30;  ///< No scene above this one is a level to continue.
inline constexpr int home = 35;
inline constexpr int networkedPlayers = 36;

inline constexpr const char* workshop = "地图工坊";
inline constexpr const char* workshopEdit = "地图工坊编辑场景";
inline constexpr const char* workshopRun = "地图工坊运行场景";

}  // namespace scenes
