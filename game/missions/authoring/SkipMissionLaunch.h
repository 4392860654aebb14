// What the design scenes' launchers share: load the start-up scene as the only scene and, after the
// first scene load that brings the start-up object, hand it the mission to go straight into.
#pragma once

#include <functional>
#include <string>

class GameStartup;

namespace SkipMissionLaunch {
// The launcher's own object goes with its scene, so `arm` must hold what it needs by value.
void LoadAndArm(const std::string& sceneToLoad, std::function<void(GameStartup&)> arm);
}  // namespace SkipMissionLaunch
