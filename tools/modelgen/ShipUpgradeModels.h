// The campaign ship as the hub's dock and the photo booths show it: a hull whose every face carries
// the livery (its material "ShipLivery" draws the livery picture as "_Tex0"), and one part model per
// upgrade item seen from outside (hull plating, shields, reactor, engines, escape pods, weapon
// pods), each placed at its slot's node on the ship. Also the picture a save slot shows before its
// first save: the ship seen from above on a dark sky.
#pragma once

#include <vector>

#include "tools/modelgen/PlaceholderModels.h"

namespace modelgen {

class ShipUpgradeModels {
public:
    // Paths under content/models.
    static std::vector<GeneratedFile> Build();
    // Paths under content: the save slot's picture before its first save,
    // "textures/ui/SaveSlotDefault.png", 256 by 256.
    static std::vector<GeneratedFile> Pictures();
};

}  // namespace modelgen
