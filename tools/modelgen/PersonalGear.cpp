#include "tools/modelgen/PersonalGear.h"

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {

std::vector<GeneratedFile> PersonalGear::Build() {
    GltfBuilder b;
    // Pale and see-through: the bubble's material colour is set by the shield's health.
    const int material = b.AddMaterial("PersonalShield", {0.5, 0.8, 1.0, 0.35});
    const int node = b.AddNode("PersonalShield", -1);
    // Wider than the crew member's collider (0.6 x 1.8 x 0.6), so a shot meets it first.
    b.SetNodeMesh(node, b.AddMesh("PersonalShield_Bubble", {{{0, 0.95, 0}, {1.2, 2.1, 1.2}}}, material, false));
    return {{"models/PersonalShield.gltf", b.Write()}};
}

}  // namespace modelgen
