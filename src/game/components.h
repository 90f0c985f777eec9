#pragma once

/// Registers the components of every folder, each of which lists its own in its components.cpp.
void RegisterGameComponents();

void RegisterCoreComponents();
