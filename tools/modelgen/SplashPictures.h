// The start-up splash pictures: the game's name under a simple emblem (a ring round a ship's
// arrowhead), drawn in a blocky pixel font of our own, one picture per splash entry.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class SplashPictures {
public:
    // "textures/splash/Logo_Studio.png", "Logo_Engine.png" and "Logo_Demo.png", 1024 by 512, and
    // the loading screen's "Loading.png", 512 by 128.
    static std::vector<GeneratedFile> Build();
};

}  // namespace modelgen
