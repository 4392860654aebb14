#include "tools/modelgen/SpaceModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

Vec3 Add(Vec3 a, Vec3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Mul(Vec3 a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(Vec3 a, Vec3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
Vec3 Normalised(Vec3 a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 1e-12 ? Mul(a, 1.0 / length) : Vec3{0, 0, 0};
}
Vec3 Centroid(const std::vector<Vec3>& points) {
    Vec3 sum{0, 0, 0};
    for (const Vec3& p : points) sum = Add(sum, p);
    return Mul(sum, 1.0 / static_cast<double>(points.size()));
}

// One primitive being built from convex faces, each turned to face away from a point inside the
// solid it bounds, so no shape has to get its winding right by hand.
class Surface {
public:
    Surface(int material, bool lit) : m_lit(lit) { m_part.material = material; }
    // Texture coordinates for every corner from now on, from its position.
    void ProjectTexture(std::function<std::array<double, 2>(const Vec3&)> project) { m_project = std::move(project); }

    void Face(std::vector<Vec3> corners, Vec3 inside) {
        // Corners that repeat (the tip of a cone) drop out.
        std::vector<Vec3> unique;
        for (const Vec3& c : corners)
            if (unique.empty() || Dot(Sub(c, unique.back()), Sub(c, unique.back())) > 1e-12) unique.push_back(c);
        while (unique.size() > 1 && Dot(Sub(unique.front(), unique.back()), Sub(unique.front(), unique.back())) < 1e-12)
            unique.pop_back();
        if (unique.size() < 3) return;
        // Newell's normal holds for any planar polygon, even one starting on a straight run.
        Vec3 normal{0, 0, 0};
        for (size_t i = 0; i < unique.size(); ++i) {
            const Vec3& a = unique[i];
            const Vec3& b = unique[(i + 1) % unique.size()];
            normal = Add(normal,
                         {(a[1] - b[1]) * (a[2] + b[2]), (a[2] - b[2]) * (a[0] + b[0]), (a[0] - b[0]) * (a[1] + b[1])});
        }
        normal = Normalised(normal);
        if (Dot(normal, normal) == 0.0) return;
        if (Dot(normal, Sub(Centroid(unique), inside)) < 0.0) {
            std::reverse(unique.begin(), unique.end());
            normal = Mul(normal, -1.0);
        }
        const auto base = static_cast<uint16_t>(m_part.positions.size());
        for (const Vec3& c : unique) {
            m_part.positions.push_back(c);
            if (m_lit) m_part.normals.push_back(normal);
            if (m_project) m_part.uvs.push_back(m_project(c));
        }
        for (size_t i = 1; i + 1 < unique.size(); ++i)
            for (size_t k : {size_t{0}, i, i + 1}) m_part.indices.push_back(static_cast<uint16_t>(base + k));
    }

    void Box(Vec3 centre, Vec3 size) {
        const Vec3 h = Mul(size, 0.5);
        auto corner = [&](int sx, int sy, int sz) {
            return Vec3{centre[0] + sx * h[0], centre[1] + sy * h[1], centre[2] + sz * h[2]};
        };
        for (int axis = 0; axis < 3; ++axis)
            for (int side : {-1, 1}) {
                std::vector<Vec3> face;
                static const int square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (const auto& s : square) {
                    int c[3];
                    c[axis] = side;
                    c[(axis + 1) % 3] = s[0];
                    c[(axis + 2) % 3] = s[1];
                    face.push_back(corner(c[0], c[1], c[2]));
                }
                Face(face, centre);
            }
    }

    // Closed rings of equal size joined in order; the first and last are capped when asked.
    void Loft(const std::vector<std::vector<Vec3>>& rings, bool capStart, bool capEnd) {
        for (size_t i = 0; i + 1 < rings.size(); ++i) {
            const Vec3 inside = Mul(Add(Centroid(rings[i]), Centroid(rings[i + 1])), 0.5);
            const size_t n = rings[i].size();
            for (size_t j = 0; j < n; ++j) {
                const size_t k = (j + 1) % n;
                Face({rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j]}, inside);
            }
        }
        if (capStart) Face(rings.front(), Centroid(rings[1]));
        if (capEnd) Face(rings.back(), Centroid(rings[rings.size() - 2]));
    }

    // A ring about the z axis through `centre`, half-widths rx and ry, `sides` corners.
    static std::vector<Vec3> Ring(Vec3 centre, double rx, double ry, int sides, double phaseDegrees = 0.0) {
        std::vector<Vec3> ring;
        for (int i = 0; i < sides; ++i) {
            const double a = (phaseDegrees + 360.0 * i / sides) * kPi / 180.0;
            ring.push_back({centre[0] + rx * std::cos(a), centre[1] + ry * std::sin(a), centre[2]});
        }
        return ring;
    }

    // A faceted tube bent into a ring about the z axis (radius `major`, tube radius `minor`).
    void Torus(Vec3 centre, double major, double minor, int segments, int sides) {
        auto point = [&](int i, int j) {
            const double a = 2 * kPi * i / segments;
            const double b = 2 * kPi * j / sides;
            const double r = major + minor * std::cos(b);
            return Vec3{centre[0] + r * std::cos(a), centre[1] + r * std::sin(a), centre[2] + minor * std::sin(b)};
        };
        for (int i = 0; i < segments; ++i) {
            const double mid = 2 * kPi * (i + 0.5) / segments;
            const Vec3 tube{centre[0] + major * std::cos(mid), centre[1] + major * std::sin(mid), centre[2]};
            for (int j = 0; j < sides; ++j)
                Face({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)}, tube);
        }
    }

    const GltfBuilder::Part& GetPart() const { return m_part; }

private:
    GltfBuilder::Part m_part;
    bool m_lit;
    std::function<std::array<double, 2>(const Vec3&)> m_project;
};

// Rings about the z axis, one per (z, half-width, half-height, centre height) row.
struct Section {
    double z, rx, ry, y;
};
std::vector<std::vector<Vec3>> Sections(const std::vector<Section>& rows, int sides, double x = 0.0,
                                        double phase = 0.0) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& s : rows) rings.push_back(Surface::Ring({x, s.y, s.z}, s.rx, s.ry, sides, phase));
    return rings;
}

// A model of one node holding one lit mesh of the given surfaces.
std::string Single(GltfBuilder& b, const std::string& name, const std::vector<Surface>& surfaces) {
    std::vector<GltfBuilder::Part> parts;
    for (const Surface& s : surfaces) parts.push_back(s.GetPart());
    b.SetNodeMesh(b.AddNode(name, -1), b.AddMesh(name, parts));
    return b.Write();
}

// The outside of the player ship, built around its interior: the decks (y 0 to 3, x within 9.5,
// z from -16 to 14) stay inside the body, and the tops of the two engine nacelles are the outside
// floors the crew walk on (y 0.5, x 10 to 14, z -18 to -8). The exhausts sit at z -19.3.
std::string PlayerShipHull() {
    GltfBuilder b;
    // The plating wears the campaign's livery ("ShipLivery", as at the dock), seen from above: the
    // picture's top at the nose, its width across the wings.
    Surface plate(b.AddMaterial("ShipLivery", {1, 1, 1, 1}), true);
    plate.ProjectTexture([](const Vec3& p) {
        return std::array<double, 2>{(p[0] + 11.6) / 23.2, (17.6 - p[2]) / 35.2};
    });
    Surface dark(b.AddMaterial("HullDark", {0.28, 0.3, 0.35, 1}), true);
    Surface accent(b.AddMaterial("HullAccent", {0.85, 0.45, 0.15, 1}), true);
    Surface canopy(b.AddMaterial("Canopy", {0.3, 0.7, 0.9, 1}, {0.1, 0.35, 0.5}), true);
    Surface glow(b.AddMaterial("EngineGlow", {1.0, 0.6, 0.25, 1}, {0.9, 0.45, 0.1}), true);
    plate.Loft(Sections({{-17.6, 7.5, 2.4, 1.1},
                         {-16.8, 9.5, 2.9, 1.2},
                         {-8.0, 11.6, 3.1, 1.2},
                         {2.0, 11.6, 3.1, 1.2},
                         {8.6, 9.6, 2.9, 1.2},
                         {14.8, 5.6, 2.6, 1.1},
                         {17.4, 1.6, 1.0, 0.8}},
                        8, 0.0, 22.5),
               true, true);
    for (double side : {-12.0, 12.0}) {
        dark.Loft(
            Sections(
                {{-19.2, 1.6, 1.6, -1.35}, {-18.4, 2.0, 2.0, -1.35}, {-9.0, 2.0, 2.0, -1.35}, {-7.0, 1.1, 1.1, -1.35}},
                8, side, 22.5),
            true, true);
        glow.Face(Surface::Ring({side, -1.35, -19.25}, 1.3, 1.3, 8, 22.5), {side, -1.35, -18.0});
        dark.Box({side * 0.86, -0.7, -13.0}, {3.0, 1.0, 6.0});
        accent.Box({side, 0.52, -8.6}, {2.6, 0.06, 0.5});
    }
    // On the roof, which is flat within x 4.4 at a height of about 4.
    canopy.Box({0, 3.75, 12.2}, {5.0, 0.6, 3.2});
    for (double side : {-3.0, 3.0}) accent.Box({side, 4.1, -3.0}, {0.6, 0.1, 20.0});
    dark.Box({0, 4.2, -12.0}, {3.0, 0.8, 4.0});
    return Single(b, "PlayerShipHull", {plate, dark, accent, canopy, glow});
}

// The exhaust's flame: a cone one unit long pointing down -z from its nozzle, with a hotter core.
// Unlit and see-through; its controller stretches it along z by the burn.
std::string ExhaustFlame() {
    GltfBuilder b;
    Surface outer(b.AddMaterial("FlameOuter", {1.0, 0.5, 0.15, 0.7}), false);
    Surface core(b.AddMaterial("FlameCore", {1.0, 0.9, 0.6, 0.9}), false);
    outer.Loft({Surface::Ring({0, 0, 0}, 1.0, 1.0, 8), Surface::Ring({0, 0, -1.0}, 0.0, 0.0, 8)}, false, false);
    core.Loft({Surface::Ring({0, 0, 0.01}, 0.5, 0.5, 8), Surface::Ring({0, 0, -0.6}, 0.0, 0.0, 8)}, false, false);
    return Single(b, "ExhaustFlame", {outer, core});
}

// Deterministic on every machine (no library distribution in between).
class Lcg {
public:
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 16777216.0;
    }

private:
    uint32_t m_state;
};

// The colours and stars of one sky.
struct SkyLook {
    std::string name;
    Vec3 overhead, horizon, below;
    uint32_t starSeed;
    int stars;
};

// A sky: a unit sphere shading from its overhead colour through the horizon's to the colour below,
// with stars just inside it. Drawn unlit around the camera, scaled to its distance.
std::string Sky(const SkyLook& look) {
    GltfBuilder b;
    std::vector<Surface> surfaces;
    const int rows = 8, columns = 16;
    auto point = [&](int row, int column) {
        const double lat = kPi * (0.5 - static_cast<double>(row) / rows);
        const double lon = 2 * kPi * column / columns;
        return Vec3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
    };
    const Vec3 overhead = look.overhead, horizon = look.horizon, below = look.below;
    for (int row = 0; row < rows; ++row) {
        // A band's shade by the height of its middle, -1 below to 1 overhead.
        const double height = std::sin(kPi * (0.5 - (row + 0.5) / rows));
        const Vec3 shade = height >= 0 ? Add(Mul(horizon, 1 - height), Mul(overhead, height))
                                       : Add(Mul(horizon, 1 + height), Mul(below, -height));
        Surface s(b.AddMaterial("Sky" + std::to_string(row), {Round(shade[0]), Round(shade[1]), Round(shade[2]), 1}),
                  false);
        for (int column = 0; column < columns; ++column)
            s.Face({point(row, column), point(row, column + 1), point(row + 1, column + 1), point(row + 1, column)},
                   {0, 0, 0});
        surfaces.push_back(s);
    }
    Surface white(b.AddMaterial("StarWhite", {1.0, 1.0, 0.95, 1}), false);
    Surface blue(b.AddMaterial("StarBlue", {0.6, 0.75, 1.0, 1}), false);
    Lcg random(look.starSeed);
    for (int i = 0; i < look.stars; ++i) {
        // Even over the sphere: uniform height, uniform angle.
        const double y = random.Next() * 2.0 - 1.0;
        const double a = random.Next() * 2.0 * kPi;
        const double r = std::sqrt(std::max(0.0, 1.0 - y * y));
        const Vec3 d{r * std::cos(a), y, r * std::sin(a)};
        const double size = 0.0015 + 0.0025 * random.Next();
        const Vec3 u = Normalised(Cross(d, std::abs(d[1]) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
        const Vec3 v = Cross(d, u);
        const Vec3 p = Mul(d, 0.97);
        Surface& s = i % 3 == 0 ? blue : white;
        s.Face({Add(p, Add(Mul(u, -size), Mul(v, -size))), Add(p, Add(Mul(u, size), Mul(v, -size))),
                Add(p, Add(Mul(u, size), Mul(v, size))), Add(p, Add(Mul(u, -size), Mul(v, size)))},
               {0, 0, 0});
    }
    surfaces.push_back(white);
    surfaces.push_back(blue);
    return Single(b, look.name, surfaces);
}

std::string Skybox() { return Sky({"Skybox", {0.02, 0.03, 0.1}, {0.11, 0.05, 0.2}, {0.02, 0.04, 0.09}, 44, 180}); }

// The home base's four skies, one per campaign area.
const SkyLook kHubSkies[] = {
    {"HubSkySolarSystem", {0.02, 0.04, 0.12}, {0.2, 0.16, 0.1}, {0.02, 0.03, 0.08}, 51, 220},
    {"HubSkyDeepSpace", {0.0, 0.0, 0.02}, {0.03, 0.03, 0.06}, {0.0, 0.0, 0.02}, 52, 320},
    {"HubSkyReravidNebula", {0.08, 0.02, 0.06}, {0.3, 0.08, 0.16}, {0.05, 0.02, 0.05}, 53, 140},
    {"HubSkyAlphaCentauri", {0.04, 0.03, 0.02}, {0.3, 0.2, 0.08}, {0.03, 0.02, 0.02}, 54, 200},
};

// The home base's deck: a floor 40 by 30 with a rim wall, a table with stools in the mess hall,
// sofas, a briefing table, recruitment and training consoles and racks in the gear room.
std::string HomeBaseStation() {
    GltfBuilder b;
    Surface floor(b.AddMaterial("BaseFloor", {0.32, 0.34, 0.38, 1}), true);
    Surface wall(b.AddMaterial("BaseWall", {0.55, 0.57, 0.6, 1}), true);
    Surface furniture(b.AddMaterial("BaseFurniture", {0.45, 0.3, 0.2, 1}), true);
    Surface fabric(b.AddMaterial("BaseSofa", {0.2, 0.35, 0.55, 1}), true);
    Surface glow(b.AddMaterial("BaseScreens", {0.3, 0.8, 1.0, 1}, {0.2, 0.6, 0.9}), true);
    floor.Box({0, -0.1, 0}, {40, 0.2, 30});
    wall.Box({0, 1.5, 15.1}, {40, 3, 0.2});
    wall.Box({-20.1, 1.5, 0}, {0.2, 3, 30});
    wall.Box({20.1, 1.5, 0}, {0.2, 3, 30});
    // Mess hall (west): a long table with stools, a sofa.
    furniture.Box({-12, 0.75, 6}, {4, 0.1, 1.6});
    for (double x : {-13.5, -12.0, -10.5})
        for (double z : {4.8, 7.2}) furniture.Box({x, 0.25, z}, {0.5, 0.5, 0.5});
    fabric.Box({-12, 0.4, 11}, {5, 0.8, 1.2});
    // Briefing room (middle): a round-ish table and a wall screen.
    furniture.Box({0, 0.8, 8}, {3, 0.1, 3});
    glow.Box({0, 2.0, 14.9}, {6, 2.5, 0.1});
    // Recruitment, training and gear (east): consoles and racks.
    for (double z : {-8.0, 0.0, 8.0}) {
        wall.Box({14, 0.6, z}, {1.2, 1.2, 0.8});
        glow.Box({14, 1.3, z}, {1.0, 0.6, 0.05});
    }
    wall.Box({-12, 1.0, -10}, {6, 2.0, 0.6});
    return Single(b, "HomeBaseStation", {floor, wall, furniture, fabric, glow});
}

// A jump gate: a ring 60 units across that ships fly through along z, with four clamps and a
// glowing inner rim.
std::string JumpGate() {
    GltfBuilder b;
    Surface frame(b.AddMaterial("GateFrame", {0.45, 0.48, 0.55, 1}), true);
    Surface clamp(b.AddMaterial("GateClamp", {0.3, 0.3, 0.34, 1}), true);
    Surface energy(b.AddMaterial("GateEnergy", {0.4, 0.9, 1.0, 1}, {0.3, 0.8, 1.0}), true);
    frame.Torus({0, 0, 0}, 30.0, 2.5, 16, 6);
    energy.Torus({0, 0, 0}, 27.3, 0.6, 16, 4);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * 0.5 * i + kPi * 0.25;
        clamp.Box({30.0 * std::cos(a), 30.0 * std::sin(a), 0}, {6.0, 6.0, 7.0});
    }
    return Single(b, "JumpGate", {frame, clamp, energy});
}

// A space station: a spine along z with a wheel about it, four spokes, a docking arm at the bow
// and solar panels at the stern.
std::string SpaceStation() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("StationHull", {0.7, 0.7, 0.68, 1}), true);
    Surface dark(b.AddMaterial("StationDark", {0.3, 0.32, 0.36, 1}), true);
    Surface panel(b.AddMaterial("SolarPanel", {0.15, 0.25, 0.6, 1}), true);
    Surface lights(b.AddMaterial("StationLights", {1.0, 0.85, 0.5, 1}, {0.9, 0.7, 0.3}), true);
    hull.Loft(Sections({{-22, 4, 4, 0}, {-18, 6, 6, 0}, {14, 6, 6, 0}, {20, 3, 3, 0}}, 8), true, true);
    hull.Torus({0, 0, 0}, 30.0, 3.0, 16, 6);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * 0.5 * i;
        const Vec3 dir{std::cos(a), std::sin(a), 0};
        dark.Box(Add(Mul(dir, 16.5), {0, 0, 0}), i % 2 ? Vec3{2, 21, 2} : Vec3{21, 2, 2});
        lights.Box(Mul(dir, 30.0 + 3.0), {1.2, 1.2, 1.2});
    }
    dark.Box({0, 0, 26}, {3, 3, 12});
    lights.Box({0, 0, 32.2}, {4, 4, 0.4});
    for (double side : {-1.0, 1.0}) {
        dark.Box({side * 10, 0, -20}, {8, 0.6, 0.6});
        panel.Box({side * 20, 0, -20}, {14, 0.3, 8});
    }
    return Single(b, "SpaceStation", {hull, dark, panel, lights});
}

// An enemy fighter, six units long: a pointed body, swept wings and a glowing cockpit.
std::string Fighter() {
    GltfBuilder b;
    Surface body(b.AddMaterial("FighterBody", {0.55, 0.2, 0.18, 1}), true);
    Surface wing(b.AddMaterial("FighterWing", {0.3, 0.3, 0.32, 1}), true);
    Surface cockpit(b.AddMaterial("FighterCockpit", {1.0, 0.8, 0.3, 1}, {0.8, 0.5, 0.1}), true);
    body.Loft(Sections({{-3.0, 0.6, 0.5, 0}, {-2.4, 0.9, 0.7, 0}, {1.0, 0.8, 0.6, 0}, {3.2, 0.05, 0.05, 0}}, 6), true,
              false);
    wing.Face({{0.7, 0, 0.8}, {3.4, 0, -2.2}, {3.4, 0, -3.0}, {0.7, 0, -2.6}}, {0.7, -1, -1});
    wing.Face({{0.7, 0, 0.8}, {3.4, 0, -2.2}, {3.4, 0, -3.0}, {0.7, 0, -2.6}}, {0.7, 1, -1});
    wing.Face({{-0.7, 0, 0.8}, {-3.4, 0, -2.2}, {-3.4, 0, -3.0}, {-0.7, 0, -2.6}}, {-0.7, -1, -1});
    wing.Face({{-0.7, 0, 0.8}, {-3.4, 0, -2.2}, {-3.4, 0, -3.0}, {-0.7, 0, -2.6}}, {-0.7, 1, -1});
    wing.Box({0, 0.9, -2.3}, {0.15, 1.0, 1.2});
    cockpit.Box({0, 0.55, 0.6}, {0.6, 0.3, 1.2});
    return Single(b, "Fighter", {body, wing, cockpit});
}

// The enemy fighter's breakable parts, each about its own centre, so a destroyed fighter's debris
// pieces can carry them off one by one: the body with its cockpit and fin, and each wing.
std::string FighterPartBody() {
    GltfBuilder b;
    Surface body(b.AddMaterial("FighterBody", {0.55, 0.2, 0.18, 1}), true);
    Surface wing(b.AddMaterial("FighterWing", {0.3, 0.3, 0.32, 1}), true);
    Surface cockpit(b.AddMaterial("FighterCockpit", {1.0, 0.8, 0.3, 1}, {0.8, 0.5, 0.1}), true);
    body.Loft(Sections({{-3.0, 0.6, 0.5, 0}, {-2.4, 0.9, 0.7, 0}, {1.0, 0.8, 0.6, 0}, {3.2, 0.05, 0.05, 0}}, 6), true,
              false);
    wing.Box({0, 0.9, -2.3}, {0.15, 1.0, 1.2});
    cockpit.Box({0, 0.55, 0.6}, {0.6, 0.3, 1.2});
    return Single(b, "FighterPartBody", {body, wing, cockpit});
}

std::string FighterPartWing(double side) {
    GltfBuilder b;
    Surface wing(b.AddMaterial("FighterWing", {0.3, 0.3, 0.32, 1}), true);
    Surface scorch(b.AddMaterial("FighterScorch", {0.12, 0.1, 0.1, 1}), true);
    // About the wing's own centre, which sits at (side * 2.05, 0, -1.25) on the whole fighter.
    const double cx = 2.05, cz = -1.25;
    const std::vector<Vec3> outline = {{(0.7 - cx) * side, 0, 0.8 - cz},
                                       {(3.4 - cx) * side, 0, -2.2 - cz},
                                       {(3.4 - cx) * side, 0, -3.0 - cz},
                                       {(0.7 - cx) * side, 0, -2.6 - cz}};
    wing.Face(outline, {(0.7 - cx) * side, -1, -1 - cz});
    wing.Face(outline, {(0.7 - cx) * side, 1, -1 - cz});
    scorch.Box({(0.75 - cx) * side, 0, -0.9 - cz}, {0.12, 0.14, 3.2});
    return Single(b, side > 0 ? "FighterPartWingRight" : "FighterPartWingLeft", {wing, scorch});
}

// A light cruiser, sixty units long: a long armoured hull, a bridge tower, two engines and four
// turrets along its back.
std::string LightCruiser() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("CruiserHull", {0.42, 0.44, 0.4, 1}), true);
    Surface dark(b.AddMaterial("CruiserDark", {0.22, 0.23, 0.22, 1}), true);
    Surface red(b.AddMaterial("CruiserMarking", {0.7, 0.15, 0.12, 1}), true);
    Surface glow(b.AddMaterial("CruiserEngine", {1.0, 0.45, 0.2, 1}, {0.9, 0.35, 0.1}), true);
    hull.Loft(
        Sections({{-28, 5, 3, 0}, {-24, 7, 4, 0}, {10, 7, 4, 0}, {24, 4, 2.5, -0.5}, {31, 0.8, 0.8, -1}}, 8, 0.0, 22.5),
        true, true);
    dark.Box({0, 5.0, -10}, {5, 3, 8});
    red.Box({0, 7.0, -10}, {6, 1, 5});
    for (double side : {-4.5, 4.5}) {
        dark.Loft(Sections({{-33, 2.2, 2.2, -1}, {-26, 2.2, 2.2, -1}, {-22, 1.2, 1.2, -1}}, 8, side), true, true);
        glow.Face(Surface::Ring({side, -1, -33.05}, 1.6, 1.6, 8), {side, -1, -30});
    }
    for (double z : {-2.0, 6.0}) {
        for (double side : {-3.0, 3.0}) {
            dark.Box({side, 4.3, z}, {2.2, 1.2, 2.2});
            dark.Box({side, 4.4, z + 2.2}, {0.4, 0.4, 2.6});
        }
    }
    red.Box({0, 0.0, 26}, {1, 4, 0.3});
    return Single(b, "LightCruiser", {hull, dark, red, glow});
}

// A boarding ship, fourteen units long: a blunt armoured wedge with a door in each flank, on its
// own nodes so they can open.
std::string BoardingShip() {
    GltfBuilder b;
    const int hullMaterial = b.AddMaterial("BoarderHull", {0.5, 0.35, 0.2, 1});
    const int doorMaterial = b.AddMaterial("BoarderDoor", {0.8, 0.7, 0.2, 1});
    const int glowMaterial = b.AddMaterial("BoarderEngine", {1.0, 0.5, 0.2, 1}, {0.9, 0.4, 0.1});
    Surface hull(hullMaterial, true);
    Surface glow(glowMaterial, true);
    hull.Loft(Sections({{-7, 2.4, 1.8, 0}, {3, 2.8, 2.0, 0}, {7, 1.0, 0.8, -0.4}}, 6, 0.0, 30.0), true, true);
    hull.Box({0, -0.2, 7.6}, {2.0, 0.8, 1.6});
    glow.Face(Surface::Ring({0, 0, -7.05}, 1.8, 1.2, 6, 30.0), {0, 0, -5});
    const int root = b.AddNode("BoardingShip", -1);
    b.SetNodeMesh(root, b.AddMesh("BoardingShip", {hull.GetPart(), glow.GetPart()}));
    for (double side : {-1.0, 1.0}) {
        Surface door(doorMaterial, true);
        door.Box({0, 0, 0}, {0.2, 2.0, 3.0});
        const int node = b.AddNode(side < 0 ? "RightDoor" : "LeftDoor", root, {side * 2.5, 0, 0});
        b.SetNodeMesh(node, b.AddMesh(side < 0 ? "RightDoor" : "LeftDoor", {door.GetPart()}));
    }
    return b.Write();
}

// A freighter, fifty units long: a cockpit at the bow, a spine carrying six containers, and an
// engine block with three nozzles.
std::string Freighter() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("FreighterHull", {0.75, 0.7, 0.55, 1}), true);
    Surface dark(b.AddMaterial("FreighterDark", {0.3, 0.3, 0.3, 1}), true);
    Surface cargoA(b.AddMaterial("CargoBlue", {0.2, 0.35, 0.6, 1}), true);
    Surface cargoB(b.AddMaterial("CargoGreen", {0.25, 0.5, 0.3, 1}), true);
    Surface glow(b.AddMaterial("FreighterEngine", {0.5, 0.8, 1.0, 1}, {0.3, 0.6, 0.9}), true);
    hull.Loft(Sections({{16, 4, 3, 0}, {22, 3.5, 2.5, 0}, {26, 1.2, 1.0, -0.5}}, 8, 0.0, 22.5), true, true);
    dark.Box({0, 0, -2}, {2.5, 2.5, 36});
    for (int i = 0; i < 3; ++i)
        for (double side : {-1.0, 1.0}) {
            Surface& cargo = (i + (side > 0 ? 1 : 0)) % 2 ? cargoA : cargoB;
            cargo.Box({side * 3.2, 0, 9.0 - 9.0 * i}, {4.0, 4.0, 8.0});
        }
    hull.Box({0, 0, -22}, {9, 5, 6});
    for (double x : {-3.0, 0.0, 3.0}) {
        dark.Loft(Sections({{-25, 1.0, 1.0, 0}, {-27, 1.4, 1.4, 0}}, 8, x), false, false);
        glow.Face(Surface::Ring({x, 0, -26.95}, 1.2, 1.2, 8), {x, 0, -25});
    }
    return Single(b, "Freighter", {hull, dark, cargoA, cargoB, glow});
}

// A mothership, two hundred units long: a broad flattened hull with a command tower, two lit
// hangar mouths in the bow and a row of engines.
std::string Mothership() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("MothershipHull", {0.35, 0.3, 0.4, 1}), true);
    Surface dark(b.AddMaterial("MothershipDark", {0.18, 0.16, 0.22, 1}), true);
    Surface hangar(b.AddMaterial("MothershipHangar", {1.0, 0.4, 0.3, 1}, {0.8, 0.25, 0.15}), true);
    Surface glow(b.AddMaterial("MothershipEngine", {0.9, 0.4, 1.0, 1}, {0.7, 0.3, 0.9}), true);
    hull.Loft(
        Sections(
            {{-100, 30, 10, 0}, {-90, 40, 12, 0}, {-20, 45, 13, 0}, {40, 38, 11, 0}, {85, 18, 7, -2}, {102, 4, 3, -3}},
            8, 0.0, 22.5),
        true, true);
    dark.Box({0, 16, -40}, {16, 10, 30});
    dark.Box({0, 24, -45}, {10, 8, 14});
    hangar.Box({0, 29, -45}, {12, 1.5, 6});
    for (double side : {-14.0, 14.0}) hangar.Box({side, -1, 75}, {12, 5, 2});
    for (double x : {-30.0, -10.0, 10.0, 30.0}) {
        dark.Loft(Sections({{-108, 6, 6, 0}, {-98, 6, 6, 0}}, 8, x), false, false);
        glow.Face(Surface::Ring({x, 0, -108.05}, 5, 5, 8), {x, 0, -100});
    }
    return Single(b, "Mothership", {hull, dark, hangar, glow});
}

// A swarm drone, two and a half units across: a faceted double cone with three fins and a red eye.
std::string Drone() {
    GltfBuilder b;
    Surface body(b.AddMaterial("DroneBody", {0.5, 0.52, 0.5, 1}), true);
    Surface fin(b.AddMaterial("DroneFin", {0.25, 0.25, 0.28, 1}), true);
    Surface eye(b.AddMaterial("DroneEye", {1.0, 0.15, 0.1, 1}, {1.0, 0.1, 0.05}), true);
    body.Loft({Surface::Ring({0, 0, -1.0}, 0.0, 0.0, 6), Surface::Ring({0, 0, 0}, 0.9, 0.9, 6),
               Surface::Ring({0, 0, 1.0}, 0.0, 0.0, 6)},
              false, false);
    for (int i = 0; i < 3; ++i) {
        const double a = kPi * 0.5 + 2 * kPi * i / 3;
        fin.Box({std::cos(a) * 1.0, std::sin(a) * 1.0, -0.4},
                {std::abs(std::cos(a)) * 0.9 + 0.1, std::abs(std::sin(a)) * 0.9 + 0.1, 0.8});
    }
    eye.Box({0, 0, 0.75}, {0.35, 0.35, 0.3});
    return Single(b, "Drone", {body, fin, eye});
}

// A turret's shot: a glowing bolt two and a half units long with a white-hot core, nose along +z.
// Unlit; its effect scaler sizes it by the turret's power.
std::string ShipShot() {
    GltfBuilder b;
    Surface glow(b.AddMaterial("ShotGlow", {1.0, 0.55, 0.2, 0.8}, {1.0, 0.45, 0.1}), false);
    Surface core(b.AddMaterial("ShotCore", {1.0, 0.95, 0.8, 1}, {1.0, 0.9, 0.7}), false);
    glow.Loft({Surface::Ring({0, 0, -1.5}, 0.0, 0.0, 6), Surface::Ring({0, 0, 0.4}, 0.3, 0.3, 6),
               Surface::Ring({0, 0, 1.0}, 0.0, 0.0, 6)},
              false, false);
    core.Loft({Surface::Ring({0, 0, -0.9}, 0.0, 0.0, 6), Surface::Ring({0, 0, 0.3}, 0.14, 0.14, 6),
               Surface::Ring({0, 0, 0.9}, 0.0, 0.0, 6)},
              false, false);
    return Single(b, "ShipShot", {glow, core});
}

// A beam's unit length: a hexagonal tube from z 0 to 1, one unit across, with a thinner bright
// core. Its display stretches it to the beam's length and widens it by the beam's width.
std::string BeamCore() {
    GltfBuilder b;
    Surface outer(b.AddMaterial("BeamOuter", {0.4, 0.8, 1.0, 0.5}, {0.3, 0.7, 1.0}), false);
    Surface core(b.AddMaterial("BeamCore", {0.9, 0.97, 1.0, 1}, {0.8, 0.95, 1.0}), false);
    outer.Loft({Surface::Ring({0, 0, 0}, 0.5, 0.5, 6), Surface::Ring({0, 0, 1}, 0.5, 0.5, 6)}, true, true);
    core.Loft({Surface::Ring({0, 0, 0}, 0.2, 0.2, 6), Surface::Ring({0, 0, 1}, 0.2, 0.2, 6)}, true, true);
    return Single(b, "BeamCore", {outer, core});
}

// The enemy frigate, sixty units long: a ribbed organic hull with a dorsal fin and two engine
// pods. Its shield generators and engine core are separate models, placed on the hull's marks.
std::string ReravidFrigate() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("FrigateHull", {0.3, 0.38, 0.28, 1}), true);
    Surface dark(b.AddMaterial("FrigateDark", {0.16, 0.2, 0.15, 1}), true);
    Surface glow(b.AddMaterial("FrigateEngine", {0.6, 1.0, 0.4, 1}, {0.45, 0.9, 0.3}), true);
    hull.Loft(Sections({{-30, 7, 4, 0}, {-22, 10, 5, 0}, {5, 11, 5.5, 0}, {20, 7, 4, -0.5}, {32, 1.5, 1.2, -1}}, 7, 0.0,
                       90.0),
              true, true);
    for (double z : {-16.0, -4.0, 8.0})
        dark.Loft(Sections({{z, 11.5, 6, 0}, {z + 2, 11.5, 6, 0}}, 7, 0.0, 90.0), false, false);
    dark.Box({0, 6.5, -6}, {1.2, 5, 18});
    for (double side : {-9.0, 9.0}) {
        dark.Loft(Sections({{-36, 2.8, 2.8, -1}, {-26, 2.8, 2.8, -1}, {-20, 1.5, 1.5, -1}}, 8, side), true, true);
        glow.Face(Surface::Ring({side, -1, -36.05}, 2.2, 2.2, 8), {side, -1, -32});
    }
    return Single(b, "ReravidFrigate", {hull, dark, glow});
}

// A capital ship's shield generator, five units tall: a glowing bulb on a collar. Its wreck is a
// broken collar with the bulb gone.
std::string ShieldGenerator(bool wrecked) {
    GltfBuilder b;
    Surface collar(b.AddMaterial("GeneratorCollar", {0.25, 0.27, 0.24, 1}), true);
    collar.Loft(Sections({{0, 2.2, 2.2, 0}, {1.2, 2.0, 2.0, 0}, {1.6, 1.2, 1.2, 0}}, 8), true, true);
    if (wrecked) {
        Surface scorch(b.AddMaterial("GeneratorScorched", {0.08, 0.07, 0.06, 1}), true);
        scorch.Box({0.6, 0, 2.0}, {1.0, 0.8, 0.8});
        scorch.Box({-0.7, 0.4, 1.9}, {0.6, 1.0, 0.6});
        return Single(b, "ShieldGeneratorWreck", {collar, scorch});
    }
    Surface bulb(b.AddMaterial("GeneratorBulb", {0.4, 0.9, 1.0, 1}, {0.3, 0.8, 1.0}), true);
    bulb.Loft({Surface::Ring({0, 0, 1.6}, 1.4, 1.4, 8), Surface::Ring({0, 0, 3.4}, 1.6, 1.6, 8),
               Surface::Ring({0, 0, 5.0}, 0.0, 0.0, 8)},
              true, false);
    return Single(b, "ShieldGenerator", {collar, bulb});
}

// A capital ship's engine core, eight units long: an armoured drum with a hot ring. Its wreck is
// the drum split open and dark.
std::string EngineCore(bool wrecked) {
    GltfBuilder b;
    Surface drum(
        b.AddMaterial(wrecked ? "EngineCoreScorched" : "EngineCoreDrum",
                      wrecked ? std::array<double, 4>{0.1, 0.09, 0.08, 1} : std::array<double, 4>{0.3, 0.3, 0.34, 1}),
        true);
    if (wrecked) {
        drum.Loft(Sections({{-4, 3, 3, 0}, {-1, 3, 3, 0}}, 8), true, true);
        drum.Loft(Sections({{1.5, 2.6, 2.6, 0.6}, {4, 2.2, 2.2, 0.8}}, 8), true, true);
        return Single(b, "EngineCoreWreck", {drum});
    }
    Surface hot(b.AddMaterial("EngineCoreGlow", {1.0, 0.6, 0.2, 1}, {1.0, 0.5, 0.15}), true);
    drum.Loft(Sections({{-4, 3, 3, 0}, {4, 3, 3, 0}}, 8), true, true);
    hot.Loft(Sections({{-0.6, 3.3, 3.3, 0}, {0.6, 3.3, 3.3, 0}}, 8), false, false);
    return Single(b, "EngineCore", {drum, hot});
}

}  // namespace

namespace {

// A belt asteroid: an icosahedron split `splits` times, each corner pushed in or out by a fixed
// lumpiness, so the three levels of detail (2, 1 and 0 splits) keep one outline. Radius about 1.
std::string BeltAsteroid(const std::string& name, int splits) {
    GltfBuilder b;
    Surface rock(b.AddMaterial("AsteroidRock", {0.42, 0.38, 0.34, 1}), true);
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<Vec3> corners = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<Vec3, 3>> faces;
    const int ico[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                            {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                            {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (const auto& f : ico)
        faces.push_back({Normalised(corners[f[0]]), Normalised(corners[f[1]]), Normalised(corners[f[2]])});
    for (int s = 0; s < splits; ++s) {
        std::vector<std::array<Vec3, 3>> split;
        for (const auto& f : faces) {
            const Vec3 ab = Normalised(Add(f[0], f[1])), bc = Normalised(Add(f[1], f[2])),
                       ca = Normalised(Add(f[2], f[0]));
            split.push_back({f[0], ab, ca});
            split.push_back({ab, f[1], bc});
            split.push_back({ca, bc, f[2]});
            split.push_back({ab, bc, ca});
        }
        faces = std::move(split);
    }
    // Lumps from the direction alone: the same corner moves the same way at every level.
    auto lump = [](Vec3 d) {
        const double n =
            std::sin(d[0] * 3.1 + 0.7) * std::cos(d[1] * 2.3 - 0.4) + 0.6 * std::sin(d[2] * 4.7 + d[0] * 1.3);
        return Mul(d, 1.0 + 0.22 * n);
    };
    for (const auto& f : faces) rock.Face({lump(f[0]), lump(f[1]), lump(f[2])}, {0, 0, 0});
    return Single(b, name, {rock});
}

// A crystal asteroid: a cluster of glowing six-sided (near) or four-sided (far) spikes.
std::string CrystalAsteroid(const std::string& name, int sides) {
    GltfBuilder b;
    Surface crystal(b.AddMaterial("AsteroidCrystal", {0.45, 0.85, 0.95, 1}, {0.15, 0.45, 0.6}), true);
    const Vec3 spikes[3][2] = {
        {{0, -0.6, 0}, {0, 1.2, 0}}, {{0.3, -0.3, 0.2}, {0.9, 0.7, 0.5}}, {{-0.3, -0.4, -0.2}, {-0.8, 0.5, -0.6}}};
    for (const auto& spike : spikes) {
        const Vec3 base = spike[0], tip = spike[1];
        const Vec3 axis = Normalised(Sub(tip, base));
        const Vec3 side = Normalised(Cross(axis, std::abs(axis[1]) > 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
        const Vec3 up = Cross(side, axis);
        const Vec3 mid = Add(base, Mul(Sub(tip, base), 0.7));
        std::vector<Vec3> ring;
        for (int i = 0; i < sides; ++i) {
            const double a = 2 * kPi * i / sides;
            ring.push_back(Add(mid, Add(Mul(side, 0.28 * std::cos(a)), Mul(up, 0.28 * std::sin(a)))));
        }
        const Vec3 centre = Add(base, Mul(Sub(tip, base), 0.6));
        for (int i = 0; i < sides; ++i) {
            crystal.Face({ring[i], ring[(i + 1) % sides], tip}, centre);
            crystal.Face({ring[(i + 1) % sides], ring[i], base}, centre);
        }
    }
    return Single(b, name, {crystal});
}

// A magnetic mine, two units across: a dark ball with six clamps and a red light.
std::string MagneticMine() {
    GltfBuilder b;
    Surface shell(b.AddMaterial("MineShell", {0.22, 0.22, 0.25, 1}), true);
    Surface clamp(b.AddMaterial("MineClamp", {0.5, 0.45, 0.3, 1}), true);
    Surface light(b.AddMaterial("MineLight", {1.0, 0.2, 0.1, 1}, {1.0, 0.15, 0.05}), true);
    shell.Loft({Surface::Ring({0, 0, -1.0}, 0.0, 0.0, 8), Surface::Ring({0, 0, -0.6}, 0.8, 0.8, 8),
                Surface::Ring({0, 0, 0.6}, 0.8, 0.8, 8), Surface::Ring({0, 0, 1.0}, 0.0, 0.0, 8)},
               false, false);
    for (const Vec3 at : {Vec3{0.95, 0, 0}, Vec3{-0.95, 0, 0}, Vec3{0, 0.95, 0}, Vec3{0, -0.95, 0}, Vec3{0, 0, 0.95},
                          Vec3{0, 0, -0.95}})
        clamp.Box(at, {at[0] != 0 ? 0.3 : 0.4, at[1] != 0 ? 0.3 : 0.4, at[2] != 0 ? 0.3 : 0.4});
    light.Box({0, 0.55, 0.55}, {0.25, 0.25, 0.25});
    return Single(b, "MagneticMine", {shell, clamp, light});
}

// A cloaking fighter, seven units long: a flat blade of a hull with forward-swept fins and a
// cloak emitter ring behind the cockpit.
std::string CloakFighter() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("CloakFighterHull", {0.2, 0.24, 0.34, 1}), true);
    Surface fin(b.AddMaterial("CloakFighterFin", {0.12, 0.14, 0.2, 1}), true);
    Surface emitter(b.AddMaterial("CloakFighterEmitter", {0.4, 0.8, 1.0, 1}, {0.3, 0.7, 1.0}), true);
    hull.Loft(Sections({{-3.4, 1.4, 0.35, 0}, {-1.0, 1.8, 0.5, 0}, {1.8, 0.9, 0.4, 0}, {3.6, 0.05, 0.05, 0}}, 6), true,
              false);
    for (double side : {-1.0, 1.0})
        fin.Face({{side * 1.2, 0, -2.8}, {side * 3.0, 0, -0.6}, {side * 3.0, 0, 0.2}, {side * 1.4, 0, -0.4}},
                 {side * 1.2, 1, -1});
    emitter.Torus({0, 0, -1.2}, 0.9, 0.15, 12, 4);
    return Single(b, "CloakFighter", {hull, fin, emitter});
}

// A colony spaceport's docking tower, 24 units tall: a pylon with two docking arms and beacon
// lights on top. Its wreck is the pylon's stump, scorched, with one arm hanging.
std::string SpaceportTower(bool wrecked) {
    GltfBuilder b;
    Surface pylon(
        b.AddMaterial(wrecked ? "TowerScorched" : "TowerPylon",
                      wrecked ? std::array<double, 4>{0.12, 0.11, 0.1, 1} : std::array<double, 4>{0.62, 0.64, 0.6, 1}),
        true);
    if (wrecked) {
        pylon.Box({0, -7, 0}, {5, 10, 5});
        pylon.Box({3.5, -5, 1}, {6, 1.2, 1.2});
        return Single(b, "SpaceportTowerWreck", {pylon});
    }
    Surface arm(b.AddMaterial("TowerArm", {0.3, 0.33, 0.38, 1}), true);
    Surface beacon(b.AddMaterial("TowerBeacon", {0.3, 1.0, 0.5, 1}, {0.2, 0.9, 0.4}), true);
    pylon.Box({0, 0, 0}, {5, 24, 5});
    for (double y : {-4.0, 6.0}) arm.Box({0, y, 0}, {16, 1.5, 2.5});
    beacon.Box({0, 12.6, 0}, {2, 1.2, 2});
    for (double side : {-8.0, 8.0}) beacon.Box({side, 6.0, 0}, {0.8, 0.8, 0.8});
    return Single(b, "SpaceportTower", {pylon, arm, beacon});
}

// An aid station, about 40 units across: a white hub with a red-lit ring and a landing pad.
std::string AidStation() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("AidStationHull", {0.85, 0.85, 0.82, 1}), true);
    Surface pad(b.AddMaterial("AidStationPad", {0.3, 0.3, 0.34, 1}), true);
    Surface cross(b.AddMaterial("AidStationCross", {0.9, 0.15, 0.12, 1}, {0.7, 0.1, 0.08}), true);
    hull.Loft(Sections({{-10, 3, 3, 0}, {-6, 8, 8, 0}, {6, 8, 8, 0}, {10, 3, 3, 0}}, 10), true, true);
    cross.Torus({0, 0, 0}, 18.0, 1.5, 16, 6);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * 0.5 * i;
        const Vec3 dir{std::cos(a), std::sin(a), 0};
        pad.Box(Mul(dir, 13.0), i % 2 ? Vec3{1.5, 10, 1.5} : Vec3{10, 1.5, 1.5});
    }
    pad.Box({0, -9, 14}, {14, 0.8, 14});
    cross.Box({0, 0, 10.1}, {6, 1.6, 0.3});
    cross.Box({0, 0, 10.1}, {1.6, 6, 0.3});
    return Single(b, "AidStation", {hull, pad, cross});
}

// The antimatter bomb, four units long: a dark casing between two containment rings, with a
// glowing core showing through the middle.
std::string AntimatterBomb() {
    GltfBuilder b;
    Surface casing(b.AddMaterial("BombCasing", {0.18, 0.18, 0.22, 1}), true);
    Surface ring(b.AddMaterial("BombRing", {0.7, 0.72, 0.75, 1}), true);
    Surface core(b.AddMaterial("BombCore", {0.9, 0.4, 1.0, 1}, {0.8, 0.3, 1.0}), true);
    casing.Loft(Sections({{-2, 0.3, 0.3, 0}, {-1.6, 0.9, 0.9, 0}, {-0.5, 0.9, 0.9, 0}}, 10), true, true);
    casing.Loft(Sections({{0.5, 0.9, 0.9, 0}, {1.6, 0.9, 0.9, 0}, {2, 0.3, 0.3, 0}}, 10), true, true);
    core.Loft(Sections({{-0.5, 0.6, 0.6, 0}, {0.5, 0.6, 0.6, 0}}, 10), false, false);
    for (double z : {-0.55, 0.55}) ring.Torus({0, 0, z}, 1.0, 0.15, 12, 4);
    return Single(b, "AntimatterBomb", {casing, ring, core});
}

// Reravidia, the enemy's home body, a thousand units across: a lumpy violet world banded with
// glowing rifts.
std::string Reravidia() {
    GltfBuilder b;
    Surface crust(b.AddMaterial("ReravidiaCrust", {0.35, 0.16, 0.42, 1}), true);
    Surface rift(b.AddMaterial("ReravidiaRift", {1.0, 0.45, 0.2, 1}, {0.9, 0.35, 0.1}), true);
    std::vector<Section> rows;
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi * (static_cast<double>(i) / 12.0 - 0.5);
        const double r = 500.0 * std::cos(a) * (1.0 + 0.05 * std::sin(3.0 * a));
        rows.push_back({500.0 * std::sin(a), std::max(r, 1.0), std::max(r, 1.0), 0});
    }
    crust.Loft(Sections(rows, 16), true, true);
    for (double z : {-180.0, 60.0, 260.0}) {
        const double r = std::sqrt(500.0 * 500.0 - z * z) + 4.0;
        rift.Torus({0, 0, z}, r, 10.0, 24, 4);
    }
    return Single(b, "Reravidia", {crust, rift});
}

// The Reravid queen, about forty units across, facing +z: a ribbed carapace crowned by six
// petals around a glowing core, with a wormhole ring hidden inside her until she opens it. Her
// animator's clips fold and spread the petals (closed, unfurling, open, folding), shake them in
// agony, pulse them as she releases her spores (the "EmitSpores" event) and carry the ring out
// before her and spin it (the wormhole).
Quat QuatProduct(Quat a, Quat b) {
    return {
        a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1], a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
        a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3], a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

constexpr int kQueenPetals = 6;
// Petal tilt about its own x axis, degrees: positive leans the tip in over the core.
constexpr double kPetalClosed = 28.0, kPetalOpen = -72.0;

Quat PetalRotation(int petal, double tilt) {
    return QuatProduct(AxisAngle({0, 0, 1}, 360.0 * petal / kQueenPetals), AxisAngle({1, 0, 0}, tilt));
}

std::string ReravidQueen() {
    GltfBuilder b;
    const int root = b.AddNode("ReravidQueen", -1);
    Surface carapace(b.AddMaterial("QueenCarapace", {0.28, 0.1, 0.34, 1}), true);
    Surface ribs(b.AddMaterial("QueenRibs", {0.55, 0.2, 0.45, 1}, {0.15, 0.02, 0.1}), true);
    carapace.Loft(Sections({{-16, 2, 2, 0}, {-10, 9, 9, 0}, {-2, 12, 12, 0}, {4, 10, 10, 0}, {6, 7, 7, 0}}, 12), true,
                  true);
    for (double z : {-9.0, -4.0, 1.0}) ribs.Torus({0, 0, z}, z < -5 ? 9.5 : 12.0, 0.8, 16, 4);
    b.SetNodeMesh(b.AddNode("Body", root), b.AddMesh("ReravidQueenBody", {carapace.GetPart(), ribs.GetPart()}));

    Surface core(b.AddMaterial("QueenCore", {1.0, 0.5, 0.2, 1}, {1.0, 0.45, 0.15}), true);
    core.Loft(Sections({{4, 1, 1, 0}, {6, 4, 4, 0}, {9, 4, 4, 0}, {11, 1, 1, 0}}, 10), true, true);
    b.SetNodeMesh(b.AddNode("Core", root), b.AddMesh("ReravidQueenCore", {core.GetPart()}));

    // A petal in its node's frame: from the crown forward (+z), lying on the rim's outward side (+y).
    Surface petal(b.AddMaterial("QueenPetal", {0.45, 0.14, 0.5, 1}, {0.08, 0.0, 0.06}), true);
    petal.Loft({Surface::Ring({0, 0, 0}, 2.5, 0.6, 6), Surface::Ring({0, 0.8, 6}, 3.5, 0.6, 6),
                Surface::Ring({0, 1.2, 14}, 0.4, 0.2, 6)},
               true, true);
    const int petalMesh = b.AddMesh("ReravidQueenPetal", {petal.GetPart()});
    std::vector<int> petals;
    for (int i = 0; i < kQueenPetals; ++i) {
        const double a = 2 * kPi * i / kQueenPetals;
        petals.push_back(b.AddNode("Petal" + std::to_string(i), root, {-std::sin(a) * 6.5, std::cos(a) * 6.5, 5.0},
                                   PetalRotation(i, kPetalClosed)));
        b.SetNodeMesh(petals.back(), petalMesh);
    }

    Surface ring(b.AddMaterial("QueenWormhole", {0.3, 0.9, 1.0, 1}, {0.3, 0.9, 1.0}), true);
    ring.Torus({0, 0, 0}, 6.0, 1.0, 20, 6);
    const Vec3 ringInside{0, 0, -4}, ringOut{0, 0, 30};
    const int wormhole = b.AddNode("Wormhole", root, ringInside);
    b.SetNodeMesh(wormhole, b.AddMesh("ReravidQueenWormhole", {ring.GetPart()}));

    // Every clip carries every petal and the ring, so no part keeps another clip's pose.
    auto petalTracks = [&](const std::vector<double>& times, const std::function<double(int, size_t)>& tilt) {
        std::vector<GltfBuilder::Track> tracks;
        for (int i = 0; i < kQueenPetals; ++i) {
            GltfBuilder::Track t{petals[i], times, {}, {}};
            for (size_t k = 0; k < times.size(); ++k) t.rotations.push_back(PetalRotation(i, tilt(i, k)));
            tracks.push_back(std::move(t));
        }
        return tracks;
    };
    auto withRing = [&](std::vector<GltfBuilder::Track> tracks, const std::vector<double>& times,
                        const std::vector<Vec3>& at, double turns) {
        GltfBuilder::Track t{wormhole, times, {}, at};
        for (size_t k = 0; k < times.size(); ++k)
            t.rotations.push_back(AxisAngle({0, 0, 1}, 360.0 * turns * static_cast<double>(k) / (times.size() - 1)));
        tracks.push_back(std::move(t));
        return tracks;
    };
    auto hold = [](double tilt) { return [tilt](int, size_t) { return tilt; }; };
    const std::vector<double> ends{0, 1};
    b.AddAnimation("QueenClosed",
                   withRing(petalTracks({0, 1.5, 3}, [](int, size_t k) { return kPetalClosed - (k == 1 ? 5.0 : 0.0); }),
                            {0, 3}, {ringInside, ringInside}, 0),
                   true, 3.0);
    b.AddAnimation("QueenUnfurl",
                   withRing(petalTracks({0, 2.5}, [](int, size_t k) { return k ? kPetalOpen : kPetalClosed; }),
                            {0, 2.5}, {ringInside, ringInside}, 0),
                   false, 2.5);
    b.AddAnimation("QueenOpen",
                   withRing(petalTracks({0, 2, 4}, [](int, size_t k) { return kPetalOpen + (k == 1 ? 6.0 : 0.0); }),
                            {0, 4}, {ringInside, ringInside}, 0),
                   true, 4.0);
    b.AddAnimation("QueenFold",
                   withRing(petalTracks({0, 2}, [](int, size_t k) { return k ? kPetalClosed : kPetalOpen; }), {0, 2},
                            {ringInside, ringInside}, 0),
                   false, 2.0);
    // Agony: each petal jerks out of step with its neighbours.
    const std::vector<double> agonyTimes{0, 0.3, 0.6, 0.9, 1.2};
    b.AddAnimation("QueenAgony",
                   withRing(petalTracks(agonyTimes,
                                        [](int i, size_t k) {
                                            static const double jerk[] = {-35, -68, -30, -74};
                                            return jerk[(k % 4 + (i % 2) * 2) % 4];
                                        }),
                            {0, 1.2}, {ringInside, ringInside}, 0),
                   true, 1.2);
    b.AddAnimation(
        "QueenReleaseSpores",
        withRing(petalTracks({0, 0.5, 1.5}, [](int, size_t k) { return k == 1 ? kPetalOpen - 14.0 : kPetalOpen; }),
                 {0, 1.5}, {ringInside, ringInside}, 0),
        false, 1.5, {{0.5, "EmitSpores"}});
    b.AddAnimation(
        "QueenWormholeOpening",
        withRing(petalTracks(ends, hold(kPetalOpen)), {0, 1, 2, 3}, {ringInside, {0, 0, 6}, {0, 0, 18}, ringOut}, 1.5),
        false, 3.0);
    b.AddAnimation("QueenWormhole",
                   withRing(petalTracks(ends, hold(kPetalOpen)), {0, 0.5, 1}, {ringOut, ringOut, ringOut}, 1), true,
                   1.0);
    return b.Write();
}

// The battlestation's sister, some 140 units across: a slate-blue hub inside a double ring on six
// spokes, with a docking arm below and amber running lights.
std::string OrionBattlestationSister() {
    GltfBuilder b;
    Surface hull(b.AddMaterial("SisterHull", {0.42, 0.48, 0.58, 1}), true);
    Surface dark(b.AddMaterial("SisterDark", {0.2, 0.22, 0.28, 1}), true);
    Surface lights(b.AddMaterial("SisterLights", {1.0, 0.7, 0.3, 1}, {0.9, 0.55, 0.2}), true);
    hull.Loft(Sections({{-30, 8, 8, 0}, {-22, 16, 16, 0}, {18, 16, 16, 0}, {28, 9, 9, 0}}, 12), true, true);
    hull.Torus({0, 0, -6}, 64.0, 5.0, 24, 6);
    hull.Torus({0, 0, 10}, 58.0, 3.5, 24, 6);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * i / 3.0;
        const Vec3 dir{std::cos(a), std::sin(a), 0};
        const Vec3 across{-std::sin(a), std::cos(a), 0};
        dark.Face({Add(Mul(dir, 15), Mul(across, 2.5)), Add(Mul(dir, 60), Mul(across, 2.5)),
                   Add(Mul(dir, 60), Mul(across, -2.5)), Add(Mul(dir, 15), Mul(across, -2.5))},
                  Add(Mul(dir, 37), {0, 0, -1}));
        dark.Box(Add(Mul(dir, 37.5), {0, 0, 2}), {3, 3, 16});
        lights.Box(Mul(dir, 70.0), {2.5, 2.5, 2.5});
    }
    dark.Box({0, -22, 0}, {10, 16, 10});
    lights.Box({0, -30.2, 0}, {8, 0.4, 8});
    return Single(b, "OrionBattlestationSister", {hull, dark, lights});
}

// The sister's megaweapon: a long barrel ringed by glowing capacitors on a turret block. The
// barrel is a node of its own, so its destruction clip can crumple it.
std::string OrionMegaweapon() {
    GltfBuilder b;
    const int root = b.AddNode("OrionMegaweapon", -1);
    Surface block(b.AddMaterial("MegaweaponBlock", {0.25, 0.27, 0.3, 1}), true);
    block.Box({0, 0, 0}, {16, 8, 16});
    b.SetNodeMesh(b.AddNode("Mount", root), b.AddMesh("OrionMegaweaponMount", {block.GetPart()}));
    Surface barrel(b.AddMaterial("MegaweaponBarrel", {0.5, 0.52, 0.55, 1}), true);
    Surface capacitors(b.AddMaterial("MegaweaponCapacitors", {0.4, 0.8, 1.0, 1}, {0.3, 0.7, 1.0}), true);
    barrel.Loft(Sections({{0, 3.5, 3.5, 0}, {40, 2.5, 2.5, 0}, {46, 3.2, 3.2, 0}}, 10), true, true);
    for (double z : {10.0, 20.0, 30.0}) capacitors.Torus({0, 0, z}, 3.6, 0.9, 14, 4);
    b.SetNodeMesh(b.AddNode("Barrel", root, {0, 2, 4}),
                  b.AddMesh("OrionMegaweaponBarrel", {barrel.GetPart(), capacitors.GetPart()}));
    return b.Write();
}

}  // namespace

std::vector<GeneratedFile> SpaceModels::Build() {
    return {{"PlayerShipHull.gltf", PlayerShipHull()},
            {"ExhaustFlame.gltf", ExhaustFlame()},
            {"Skybox.gltf", Skybox()},
            {"JumpGate.gltf", JumpGate()},
            {"SpaceStation.gltf", SpaceStation()},
            {"Fighter.gltf", Fighter()},
            {"FighterPartBody.gltf", FighterPartBody()},
            {"FighterPartWingLeft.gltf", FighterPartWing(-1.0)},
            {"FighterPartWingRight.gltf", FighterPartWing(1.0)},
            {"LightCruiser.gltf", LightCruiser()},
            {"BoardingShip.gltf", BoardingShip()},
            {"Freighter.gltf", Freighter()},
            {"Mothership.gltf", Mothership()},
            {"ReravidFrigate.gltf", ReravidFrigate()},
            {"ShieldGenerator.gltf", ShieldGenerator(false)},
            {"ShieldGeneratorWreck.gltf", ShieldGenerator(true)},
            {"EngineCore.gltf", EngineCore(false)},
            {"EngineCoreWreck.gltf", EngineCore(true)},
            {"Drone.gltf", Drone()},
            {"ShipShot.gltf", ShipShot()},
            {"BeamCore.gltf", BeamCore()},
            {"HomeBaseStation.gltf", HomeBaseStation()},
            {"HubSkySolarSystem.gltf", Sky(kHubSkies[0])},
            {"HubSkyDeepSpace.gltf", Sky(kHubSkies[1])},
            {"HubSkyReravidNebula.gltf", Sky(kHubSkies[2])},
            {"HubSkyAlphaCentauri.gltf", Sky(kHubSkies[3])},
            {"AsteroidRockNear.gltf", BeltAsteroid("AsteroidRockNear", 2)},
            {"AsteroidRockMiddle.gltf", BeltAsteroid("AsteroidRockMiddle", 1)},
            {"AsteroidRockFar.gltf", BeltAsteroid("AsteroidRockFar", 0)},
            {"AsteroidCrystalNear.gltf", CrystalAsteroid("AsteroidCrystalNear", 6)},
            {"AsteroidCrystalFar.gltf", CrystalAsteroid("AsteroidCrystalFar", 4)},
            {"MagneticMine.gltf", MagneticMine()},
            {"CloakFighter.gltf", CloakFighter()},
            {"SpaceportTower.gltf", SpaceportTower(false)},
            {"SpaceportTowerWreck.gltf", SpaceportTower(true)},
            {"AidStation.gltf", AidStation()},
            {"AntimatterBomb.gltf", AntimatterBomb()},
            {"Reravidia.gltf", Reravidia()},
            {"ReravidQueen.gltf", ReravidQueen()},
            {"OrionBattlestationSister.gltf", OrionBattlestationSister()},
            {"OrionMegaweapon.gltf", OrionMegaweapon()}};
}

}  // namespace modelgen
