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

}  // namespace

std::vector<GeneratedFile> AwayTeamTiles::Build() {
    return {{"awayteam/OutpostFloor.gltf", Floor()},
            {"awayteam/OutpostWall.gltf", Wall()},
            {"awayteam/OutpostDoorway.gltf", Doorway()}};
}

}  // namespace modelgen
