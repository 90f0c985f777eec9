#pragma once

namespace engine {

/// For a host that runs frames as fast as it can, such as the driver or a test: called before a frame, it
/// lets up to that frame's length of real time pass while an HTTP request is in flight or a multiplayer game
/// runs. Otherwise it returns at once.
void WaitForNetwork(double seconds);

}  // namespace engine
