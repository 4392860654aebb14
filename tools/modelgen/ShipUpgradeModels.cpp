#include "tools/modelgen/ShipUpgradeModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/window/PngWriter.h"

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

using Boxes = std::vector<GltfBuilder::Box>;

constexpr std::array<double, 4> kDark{0.26, 0.28, 0.33, 1};
constexpr std::array<double, 4> kMetal{0.6, 0.63, 0.68, 1};
constexpr std::array<double, 4> kGlow{0.4, 0.8, 1.0, 1};
constexpr std::array<double, 4> kHot{1.0, 0.55, 0.2, 1};

GltfBuilder::Box Livery(Vec3 centre, Vec3 size) { return {centre, size, -1, 0}; }

// A part: a body and a trim mesh under one root node, each of one material.
std::string Part(const std::string& name, const Boxes& body, std::array<double, 4> bodyColour, const Boxes& trim,
                 std::array<double, 4> trimColour) {
    GltfBuilder b;
    const int root = b.AddNode(name, -1);
    b.SetNodeMesh(b.AddNode("Body", root),
                  b.AddMesh(name + "Body", body, b.AddMaterial(name + "Body", bodyColour), false));
    if (!trim.empty())
        b.SetNodeMesh(b.AddNode("Trim", root),
                      b.AddMesh(name + "Trim", trim, b.AddMaterial(name + "Trim", trimColour, {0.2, 0.2, 0.2}), false));
    return b.Write();
}

// The hull at the dock: body, nose, tail and nacelle fairings, all in the livery. The slots' nodes
// sit on it: plating on the flanks (x 11.6), shields and reactor on the roof (y 4), engines at the
// stern (z -12), escape pods low on the flanks, a weapon pod under each wing tip.
std::string DockShipHull() {
    GltfBuilder b;
    const Boxes body{Livery({0, 1.5, 0}, {23, 5, 20}),   Livery({0, 1.3, 14}, {16, 4.2, 8}),
                     Livery({0, 1.0, 20}, {8, 3, 4}),    Livery({0, 1.4, -13}, {18, 4.4, 6}),
                     Livery({0, 4.3, 6}, {10, 0.6, 14}), Livery({-12, -1.0, -6}, {4, 3, 14}),
                     Livery({12, -1.0, -6}, {4, 3, 14})};
    const int root = b.AddNode("DockShipHull", -1);
    b.SetNodeMesh(b.AddNode("Body", root),
                  b.AddMesh("DockShipHullBody", body, b.AddMaterial("ShipLivery", {1, 1, 1, 1}), false));
    const Boxes canopy{{{0, 4.2, 16}, {6, 1.0, 4}}};
    b.SetNodeMesh(b.AddNode("Canopy", root),
                  b.AddMesh("DockShipCanopy", canopy,
                            b.AddMaterial("DockShipCanopy", {0.3, 0.7, 0.9, 1}, {0.1, 0.3, 0.45}), false));
    return b.Write();
}

// Plating down both flanks: more and thicker plates by mark.
std::string HullPlating(const std::string& name, int mark) {
    Boxes plates, rivets;
    const int count = 2 + mark;
    const double thickness = 0.2 + 0.1 * mark;
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < count; ++i) {
            const double z = -8.0 + 16.0 * (i + 0.5) / count;
            plates.push_back({{side * (11.5 + thickness / 2), 1.5, z}, {thickness, 3.6, 16.0 / count - 0.4}});
            rivets.push_back({{side * (11.55 + thickness), 3.1, z}, {0.1, 0.2, 1.0}});
        }
    return Part(name, plates, kMetal, rivets, kDark);
}

// A shield emitter on the roof: a base, a mast taller by mark and a glowing head.
std::string Shields(const std::string& name, int mark) {
    const double mast = 0.8 + 0.5 * mark;
    return Part(name, {{{0, 0.25, 0}, {2.4, 0.5, 2.4}}, {{0, 0.5 + mast / 2, 0}, {0.5, mast, 0.5}}}, kDark,
                {{{0, 0.6 + mast, 0}, {1.0 + 0.3 * mark, 0.4, 1.0 + 0.3 * mark}}}, kGlow);
}

// A reactor housing on the roof: stacked drums, one more by mark.
std::string Reactor(const std::string& name, int mark) {
    Boxes drums, rings;
    for (int i = 0; i < mark + 1; ++i) {
        drums.push_back({{0, 0.45 + 0.9 * i, 0}, {2.6 - 0.3 * i, 0.8, 2.6 - 0.3 * i}});
        rings.push_back({{0, 0.9 + 0.9 * i, 0}, {2.0 - 0.3 * i, 0.1, 2.0 - 0.3 * i}});
    }
    return Part(name, drums, kMetal, rings, kHot);
}

// The two engine nacelles at the stern, longer and wider by mark, with their nozzles.
std::string Engines(const std::string& name, int mark) {
    const double length = 6.0 + 1.5 * mark;
    const double width = 2.6 + 0.3 * mark;
    Boxes nacelles, nozzles;
    for (double side : {-12.0, 12.0}) {
        nacelles.push_back({{side, -1.0, -length / 2}, {width, width * 0.8, length}});
        nozzles.push_back({{side, -1.0, -length - 0.3}, {width * 0.7, width * 0.55, 0.6}});
    }
    return Part(name, nacelles, kDark, nozzles, kHot);
}

// Escape pods along both flanks, low: one more pair by mark.
std::string EscapePods(const std::string& name, int mark) {
    Boxes pods, hatches;
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < mark + 1; ++i) {
            const double z = -4.0 + 3.0 * i;
            pods.push_back({{side * 12.2, -0.6, z}, {1.2, 1.2, 2.2}});
            hatches.push_back({{side * 12.85, -0.6, z}, {0.1, 0.7, 1.2}});
        }
    return Part(name, pods, kMetal, hatches, kHot);
}

// A weapon pod under its node: a turret with `barrels` barrels of the given length.
std::string Turret(const std::string& name, int barrels, double length) {
    Boxes guns;
    for (int i = 0; i < barrels; ++i) {
        const double x = (i - (barrels - 1) / 2.0) * 0.5;
        guns.push_back({{x, -0.6, length / 2 + 0.6}, {0.25, 0.25, length}});
    }
    return Part(name, {{{0, -0.4, 0}, {1.8, 0.8, 1.8}}, {{0, -0.9, 0.2}, {1.2, 0.4, 1.2}}}, kDark, guns, kMetal);
}

// A combo pod: the turret whose barrels ("Trim") run out of the housing when the pod is the one in
// use ("Deploy") and back into it when it is not ("Retract"); the pod's animator plays them.
std::string ComboTurret(const std::string& name, int barrels, double length) {
    GltfBuilder b;
    const int root = b.AddNode(name, -1);
    Boxes housing{{{0, -0.4, 0}, {1.8, 0.8, 1.8}}, {{0, -0.9, 0.2}, {1.2, 0.4, 1.2}}};
    b.SetNodeMesh(b.AddNode("Body", root),
                  b.AddMesh(name + "Body", housing, b.AddMaterial(name + "Body", kDark), false));
    Boxes guns;
    for (int i = 0; i < barrels; ++i)
        guns.push_back({{(i - (barrels - 1) / 2.0) * 0.5, -0.6, length / 2 + 0.6}, {0.25, 0.25, length}});
    const int trim = b.AddNode("Trim", root);
    b.SetNodeMesh(trim, b.AddMesh(name + "Trim", guns, b.AddMaterial(name + "Trim", kMetal, {0.2, 0.2, 0.2}), false));
    const Vec3 out{0, 0, 0}, in{0, 0, -length * 0.6};
    b.AddAnimation("Deploy", {{trim, {0, 0.3}, {}, {in, out}}}, false, 0.3);
    b.AddAnimation("Retract", {{trim, {0, 0.3}, {}, {out, in}}}, false, 0.3);
    return b.Write();
}

// The lamp on a weapon pod's housing; the pod gives it its power-on or power-off material.
std::string WeaponPodPowerLight() {
    GltfBuilder b;
    const int root = b.AddNode("WeaponPodPowerLight", -1);
    b.SetNodeMesh(root, b.AddMesh("WeaponPodPowerLight", {{{0, 0.05, 0}, {0.5, 0.1, 0.3}}},
                                  b.AddMaterial("WeaponPodPowerLight", {1, 1, 1, 1}, {0.3, 0.3, 0.3}), false));
    return b.Write();
}

// The empty slot's picture: a night-blue field darkening downward, a few stars, and the ship's
// outline from above (an arrowhead body with two nacelles) in the hull's grey.
std::string SaveSlotDefault() {
    constexpr int kSide = 256;
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide * kSide) * 4);
    uint32_t seed = 92u;
    std::vector<std::pair<int, int>> stars;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1664525u + 1013904223u;
        stars.push_back({static_cast<int>(seed >> 24), static_cast<int>((seed >> 16) & 0xFF)});
    }
    const auto inShip = [](double x, double y) {
        // Centred, nose up: the body narrows toward the nose; nacelles at the stern corners.
        const double u = (x - 128) / 128, v = (y - 128) / 128;
        const bool body = v > -0.62 && v < 0.5 && std::abs(u) < 0.28 * (v + 0.62) / 1.12 + 0.04;
        const bool nacelle = v > 0.1 && v < 0.62 && std::abs(std::abs(u) - 0.36) < 0.07;
        return body || nacelle;
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>(y * kSide + x) * 4];
            const double t = static_cast<double>(y) / kSide;
            p[0] = static_cast<uint8_t>(18 - 10 * t);
            p[1] = static_cast<uint8_t>(24 - 12 * t);
            p[2] = static_cast<uint8_t>(60 - 30 * t);
            p[3] = 255;
            if (std::any_of(stars.begin(), stars.end(), [&](auto s) { return s.first == x && s.second == y; }))
                p[0] = p[1] = p[2] = 200;
            if (inShip(x, y)) {
                p[0] = 150;
                p[1] = 158;
                p[2] = 172;
            }
        }
    const std::vector<uint8_t> png = engine::PngWriter::Encode(kSide, kSide, rgba).value();
    return std::string(png.begin(), png.end());
}

}  // namespace

std::vector<GeneratedFile> ShipUpgradeModels::Pictures() {
    return {{"textures/ui/SaveSlotDefault.png", SaveSlotDefault()}};
}

std::vector<GeneratedFile> ShipUpgradeModels::Build() {
    std::vector<GeneratedFile> files{{"DockShipHull.gltf", DockShipHull()}};
    const auto part = [&files](const std::string& item, std::string text) {
        files.push_back({"shipparts/" + item + ".gltf", std::move(text)});
    };
    for (int mark = 1; mark <= 3; ++mark) {
        const std::string m = "_Mk" + std::to_string(mark);
        part("ShipUpgrade_Hull" + m, HullPlating("ShipUpgrade_Hull" + m, mark));
        part("ShipUpgrade_Shields" + m, Shields("ShipUpgrade_Shields" + m, mark));
        part("ShipUpgrade_Reactor" + m, Reactor("ShipUpgrade_Reactor" + m, mark));
        part("ShipUpgrade_Engines" + m, Engines("ShipUpgrade_Engines" + m, mark));
    }
    for (int mark = 1; mark <= 2; ++mark) {
        const std::string m = "_Mk" + std::to_string(mark);
        part("ShipUpgrade_EscapePods" + m, EscapePods("ShipUpgrade_EscapePods" + m, mark));
        part("ShipUpgrade_Cannon" + m, Turret("ShipUpgrade_Cannon" + m, 1, 2.0 + mark));
    }
    part("ShipUpgrade_DualPod_Mk1", ComboTurret("ShipUpgrade_DualPod_Mk1", 2, 2.5));
    part("WeaponPodPowerLight", WeaponPodPowerLight());
    part("ShipUpgrade_RapidGun_Mk1", Turret("ShipUpgrade_RapidGun_Mk1", 3, 2.0));
    return files;
}

}  // namespace modelgen
