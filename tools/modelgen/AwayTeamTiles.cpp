#include "tools/modelgen/AwayTeamTiles.h"

#include <string>

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

constexpr double kTile = 4.0;
constexpr double kHeight = 3.0;
constexpr double kWallThickness = 0.3;
constexpr double kDoorway = 2.0;
constexpr double kLintel = 2.4;

// Its top is the walking floor, at the tile's origin.
std::string Floor() {
    GltfBuilder b;
    const int deck = b.AddMaterial("OutpostDeck", {0.36, 0.38, 0.36, 1});
    const int seam = b.AddMaterial("OutpostDeckSeam", {0.18, 0.19, 0.2, 1});
    const int node = b.AddNode("OutpostFloor", -1);
    b.SetNodeMesh(node, b.AddMesh("OutpostFloor", {{{0, -0.05, 0}, {kTile - 0.04, 0.1, kTile - 0.04}}}, deck, false));
    // A dark seam under the plate edges keeps neighbouring tiles apart on screen.
    const int under = b.AddNode("Seam", node);
    b.SetNodeMesh(under, b.AddMesh("OutpostDeckSeam", {{{0, -0.07, 0}, {kTile, 0.1, kTile}}}, seam, false));
    return b.Write();
}

std::string Wall() {
    GltfBuilder b;
    const int panel = b.AddMaterial("OutpostWall", {0.52, 0.5, 0.46, 1});
    const int trim = b.AddMaterial("OutpostTrim", {0.75, 0.55, 0.15, 1});
    const int node = b.AddNode("OutpostWall", -1);
    b.SetNodeMesh(node,
                  b.AddMesh("OutpostWall", {{{0, kHeight / 2, 0}, {kTile, kHeight, kWallThickness}}}, panel, false));
    const int stripe = b.AddNode("Trim", node);
    b.SetNodeMesh(stripe, b.AddMesh("OutpostTrim", {{{0, 0.15, 0}, {kTile, 0.3, kWallThickness + 0.04}}}, trim, false));
    return b.Write();
}

// Two wall pieces beside a 2 m gap and a lintel above it.
std::string Doorway() {
    GltfBuilder b;
    const int panel = b.AddMaterial("OutpostWall", {0.52, 0.5, 0.46, 1});
    const int frame = b.AddMaterial("OutpostDoorFrame", {0.75, 0.55, 0.15, 1});
    const int node = b.AddNode("OutpostDoorway", -1);
    const double side = (kTile - kDoorway) / 2;
    const double sideCentre = kDoorway / 2 + side / 2;
    b.SetNodeMesh(node, b.AddMesh("OutpostDoorway",
                                  {{{-sideCentre, kHeight / 2, 0}, {side, kHeight, kWallThickness}},
                                   {{sideCentre, kHeight / 2, 0}, {side, kHeight, kWallThickness}},
                                   {{0, (kLintel + kHeight) / 2, 0}, {kDoorway, kHeight - kLintel, kWallThickness}}},
                                  panel, false));
    const int edge = b.AddNode("Frame", node);
    b.SetNodeMesh(edge, b.AddMesh("OutpostDoorFrame",
                                  {{{-kDoorway / 2, kLintel / 2, 0}, {0.1, kLintel, kWallThickness + 0.06}},
                                   {{kDoorway / 2, kLintel / 2, 0}, {0.1, kLintel, kWallThickness + 0.06}},
                                   {{0, kLintel, 0}, {kDoorway + 0.1, 0.1, kWallThickness + 0.06}}},
                                  frame, false));
    return b.Write();
}

// The fog's cover over one floor tile's worth of room: a single black sheet, so that one renderer
// hides the room.
std::string FogCover() {
    GltfBuilder b;
    const int dark = b.AddMaterial("OutpostFog", {0.0, 0.0, 0.0, 1});
    const int node = b.AddNode("OutpostFogCover", -1);
    b.SetNodeMesh(node, b.AddMesh("OutpostFogCover", {{{0, 0, 0}, {kTile, 0.02, kTile}}}, dark, false));
    return b.Write();
}

// A pressure plate's frame: a low square ring the plate sinks into; its glow shows whether it works.
std::string PlateFrame() {
    GltfBuilder b;
    const int rim = b.AddMaterial("OutpostPlateFrame", {0.3, 0.32, 0.34, 1});
    const int node = b.AddNode("OutpostPlateFrame", -1);
    constexpr double kSide = 1.6, kBar = 0.15, kRise = 0.12;
    const double at = kSide / 2 - kBar / 2;
    b.SetNodeMesh(node, b.AddMesh("OutpostPlateFrame",
                                  {{{0, kRise / 2, at}, {kSide, kRise, kBar}},
                                   {{0, kRise / 2, -at}, {kSide, kRise, kBar}},
                                   {{at, kRise / 2, 0}, {kBar, kRise, kSide - 2 * kBar}},
                                   {{-at, kRise / 2, 0}, {kBar, kRise, kSide - 2 * kBar}}},
                                  rim, false));
    return b.Write();
}

// The plate that sinks when stood on; its origin is its top.
std::string Plate() {
    GltfBuilder b;
    const int top = b.AddMaterial("OutpostPlate", {0.45, 0.45, 0.42, 1});
    const int node = b.AddNode("OutpostPlate", -1);
    b.SetNodeMesh(node, b.AddMesh("OutpostPlate", {{{0, -0.04, 0}, {1.26, 0.08, 1.26}}}, top, false));
    return b.Write();
}

}  // namespace

std::vector<GeneratedFile> AwayTeamTiles::Build() {
    return {{"awayteam/OutpostFloor.gltf", Floor()},     {"awayteam/OutpostWall.gltf", Wall()},
            {"awayteam/OutpostDoorway.gltf", Doorway()}, {"awayteam/OutpostPlateFrame.gltf", PlateFrame()},
            {"awayteam/OutpostPlate.gltf", Plate()},     {"awayteam/OutpostFogCover.gltf", FogCover()}};
}

}  // namespace modelgen
