#include "tools/modelgen/AwayTeamTiles.h"

#include <cmath>
#include <string>
#include <utility>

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

// The symbols hack codes are written in, as strokes across a unit square (x right, y down), the
// same as the interface's glyph sprites so the floor reads like the hack panel.
using Stroke = std::array<double, 4>;
const std::vector<std::vector<Stroke>>& Glyphs() {
    static const std::vector<std::vector<Stroke>> glyphs = {
        {{0.2, 0.8, 0.5, 0.2}, {0.5, 0.2, 0.8, 0.8}, {0.35, 0.5, 0.65, 0.5}},
        {{0.2, 0.2, 0.8, 0.2}, {0.8, 0.2, 0.2, 0.8}, {0.2, 0.8, 0.8, 0.8}},
        {{0.5, 0.1, 0.5, 0.9}, {0.2, 0.35, 0.8, 0.35}, {0.2, 0.65, 0.8, 0.65}},
        {{0.2, 0.2, 0.2, 0.8}, {0.2, 0.5, 0.8, 0.2}, {0.2, 0.5, 0.8, 0.8}},
        {{0.2, 0.8, 0.2, 0.2}, {0.2, 0.2, 0.8, 0.2}, {0.8, 0.2, 0.8, 0.5}, {0.8, 0.5, 0.45, 0.5}},
        {{0.5, 0.15, 0.85, 0.5}, {0.85, 0.5, 0.5, 0.85}, {0.5, 0.85, 0.15, 0.5}, {0.15, 0.5, 0.5, 0.15}},
    };
    return glyphs;
}

constexpr double kCodeTile = 1.0;  // one symbol's floor square
constexpr double kStrokeWidth = 0.09;
constexpr double kStrokeLift = 0.026;  // just over the tile's top, so the strokes never flicker

// Flat quads facing up, one per stroke, the image's top toward +z (away from the team's start).
GltfBuilder::Part StrokesPart(const std::vector<Stroke>& strokes, int material) {
    GltfBuilder::Part part;
    part.material = material;
    const double half = kStrokeWidth / 2;
    for (const Stroke& s : strokes) {
        const double ax = (s[0] - 0.5) * kCodeTile, az = (0.5 - s[1]) * kCodeTile;
        const double bx = (s[2] - 0.5) * kCodeTile, bz = (0.5 - s[3]) * kCodeTile;
        const double length = std::hypot(bx - ax, bz - az);
        const double dx = (bx - ax) / length, dz = (bz - az) / length;
        // Square ends, so strokes meeting at a corner join without a notch.
        const double sx = ax - dx * half, sz = az - dz * half, ex = bx + dx * half, ez = bz + dz * half;
        const double nx = -dz * half, nz = dx * half;
        const auto base = static_cast<uint16_t>(part.positions.size());
        part.positions.push_back({sx + nx, kStrokeLift, sz + nz});
        part.positions.push_back({sx - nx, kStrokeLift, sz - nz});
        part.positions.push_back({ex - nx, kStrokeLift, ez - nz});
        part.positions.push_back({ex + nx, kStrokeLift, ez + nz});
        for (int i = 0; i < 4; ++i) part.normals.push_back({0, 1, 0});
        // Wound so the face looks up whichever way the stroke runs.
        const Vec3& p0 = part.positions[base];
        const Vec3& p1 = part.positions[base + 1];
        const Vec3& p2 = part.positions[base + 2];
        const double up = (p1[2] - p0[2]) * (p2[0] - p0[0]) - (p1[0] - p0[0]) * (p2[2] - p0[2]);
        std::vector<uint16_t> quad = {0, 1, 2, 0, 2, 3};
        if (up < 0) quad = {0, 2, 1, 0, 3, 2};
        for (uint16_t i : quad) part.indices.push_back(static_cast<uint16_t>(base + i));
    }
    return part;
}

GltfBuilder::Part SlabPart(double width, double depth, double height, int material) {
    GltfBuilder::Part part;
    part.material = material;
    const double x = width / 2, z = depth / 2;
    part.positions = {{-x, height, -z}, {-x, height, z}, {x, height, z}, {x, height, -z}};
    part.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    part.indices = {0, 1, 2, 0, 2, 3};
    return part;
}

// One symbol of a floor code: a dark square with the glyph raised on it in a lit colour.
std::string CodeGlyph(int index) {
    GltfBuilder b;
    const int slab = b.AddMaterial("OutpostCodeTile", {0.1, 0.12, 0.14, 1});
    const int ink = b.AddMaterial("OutpostCodeGlyph", {0.55, 0.95, 1.0, 1}, {0.3, 0.8, 0.9});
    const std::string name = "OutpostCodeGlyph" + std::to_string(index);
    const int node = b.AddNode(name, -1);
    b.SetNodeMesh(node, b.AddMesh(name, {SlabPart(kCodeTile - 0.06, kCodeTile - 0.06, 0.022, slab),
                                         StrokesPart(Glyphs()[static_cast<size_t>(index)], ink)}));
    return b.Write();
}

// A place of the code kept hidden: the same square, crossed by a dim bar.
std::string CodeFiller() {
    GltfBuilder b;
    const int slab = b.AddMaterial("OutpostCodeTile", {0.1, 0.12, 0.14, 1});
    const int dim = b.AddMaterial("OutpostCodeFiller", {0.25, 0.27, 0.3, 1});
    const int node = b.AddNode("OutpostCodeFiller", -1);
    b.SetNodeMesh(node, b.AddMesh("OutpostCodeFiller", {SlabPart(kCodeTile - 0.06, kCodeTile - 0.06, 0.022, slab),
                                                        StrokesPart({{0.25, 0.5, 0.75, 0.5}}, dim)}));
    return b.Write();
}

// The frame under a code of `length` symbols laid along +x a tile and a fifth apart, centred on
// its origin.
std::string CodeFloor(int length) {
    GltfBuilder b;
    const int frame = b.AddMaterial("OutpostCodeFrame", {0.75, 0.55, 0.15, 1});
    const std::string name = "OutpostCodeFloor" + std::to_string(length);
    const int node = b.AddNode(name, -1);
    const double width = length * kCodeTile + (length - 1) * 0.2 + 0.4;
    b.SetNodeMesh(node, b.AddMesh(name, {{{0, 0.005, 0}, {width, 0.03, kCodeTile + 0.4}}}, frame, false));
    return b.Write();
}

}  // namespace

int AwayTeamTiles::CodeGlyphCount() { return static_cast<int>(Glyphs().size()); }

std::vector<GeneratedFile> AwayTeamTiles::Build() {
    std::vector<GeneratedFile> files = {
        {"awayteam/OutpostFloor.gltf", Floor()},     {"awayteam/OutpostWall.gltf", Wall()},
        {"awayteam/OutpostDoorway.gltf", Doorway()}, {"awayteam/OutpostPlateFrame.gltf", PlateFrame()},
        {"awayteam/OutpostPlate.gltf", Plate()},     {"awayteam/OutpostFogCover.gltf", FogCover()}};
    for (int i = 0; i < CodeGlyphCount(); ++i)
        files.push_back({"awayteam/OutpostCodeGlyph" + std::to_string(i) + ".gltf", CodeGlyph(i)});
    files.push_back({"awayteam/OutpostCodeFiller.gltf", CodeFiller()});
    for (int n = 1; n <= kLongestFloorCode; ++n)
        files.push_back({"awayteam/OutpostCodeFloor" + std::to_string(n) + ".gltf", CodeFloor(n)});
    return files;
}

}  // namespace modelgen
