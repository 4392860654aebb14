/*
 * Builds eight placeholder models and returns each one as glTF text under its file name. Each
 * model function fills its own GltfBuilder and ends with Write(); parents come before children,
 * because AddNode returns the index that children, meshes and tracks refer to. Crew() adds a
 * skinned body over the joints that CrewRig supplies, then describes its motion as ClipRecipe rows
 * made of Swing values. AddClip() samples each row into keyframes and hands them to the builder.
 * No state is shared between models, so changing one leaves the text of the others alone.
 */
#include "tools/modelgen/PlaceholderModels.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/modelgen/CrewRig.h"
#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

using Box = GltfBuilder::Box;

std::string FloorTile() {
    GltfBuilder b;
    int material = b.AddMaterial("Floor", {0.45, 0.47, 0.5, 1});
    int node = b.AddNode("FloorTile", -1);
    // The box is centred half its thickness below the origin (y -0.05, height 0.1), so the walking
    // surface lies exactly at y 0. It spans -1 to 1 in x and z, so tiles placed 2 apart meet edge
    // to edge.
    b.SetNodeMesh(node, b.AddMesh("FloorTile", {{{0, -0.05, 0}, {2, 0.1, 2}}}, material, false));
    return b.Write();
}

std::string Wall() {
    GltfBuilder b;
    int material = b.AddMaterial("Wall", {0.6, 0.62, 0.66, 1});
    int node = b.AddNode("Wall", -1);
    // Centre 1.25 with height 2.5 puts the foot of the wall at y 0, level with the top of the
    // floor tile, and its width of 2 matches one tile.
    b.SetNodeMesh(node, b.AddMesh("Wall", {{{0, 1.25, 0}, {2, 2.5, 0.2}}}, material, false));
    return b.Write();
}

// A frame with two sliding panels; "Open" and "Close" slide them apart and together.
std::string Door() {
    GltfBuilder b;
    int frame = b.AddMaterial("DoorFrame", {0.3, 0.32, 0.35, 1});
    int panel = b.AddMaterial("DoorPanel", {0.7, 0.55, 0.2, 1});
    int root = b.AddNode("Door", -1);
    // The posts' inner faces are at x 0.9 - 0.1 = 0.8 and the lintel's underside is at y 2.4 - 0.1
    // = 2.3. The panels are sized to fill this opening, so a change here needs the panel mesh and
    // the clip keys changed too.
    b.SetNodeMesh(
        root,
        b.AddMesh("DoorFrame",
                  {{{0.9, 1.25, 0}, {0.2, 2.5, 0.3}}, {{-0.9, 1.25, 0}, {0.2, 2.5, 0.3}}, {{0, 2.4, 0}, {2, 0.2, 0.3}}},
                  frame, false));
    // The model faces +z with y up, so its left is +x. Each panel is 0.8 wide and centred 0.4 from
    // the middle: the closed pair covers -0.8 to 0 and 0 to 0.8.
    int left = b.AddNode("PanelLeft", root, {0.4, 0, 0});
    int right = b.AddNode("PanelRight", root, {-0.4, 0, 0});
    // Both panels use one mesh centred on x 0, so only their nodes' translations tell them apart.
    int panelMesh = b.AddMesh("DoorPanel", {{{0, 1.15, 0}, {0.8, 2.3, 0.1}}}, panel, false);
    b.SetNodeMesh(left, panelMesh);
    b.SetNodeMesh(right, panelMesh);
    // Translation keys replace the node's rest translation rather than adding to it, so they start
    // at 0.4 and not at 0. At 1.15 a panel spans 0.75 to 1.55, which leaves 0.05 of it showing
    // inside the opening on each side.
    b.AddAnimation(
        "Open",
        {{left, {0, 0.5}, {}, {{0.4, 0, 0}, {1.15, 0, 0}}}, {right, {0, 0.5}, {}, {{-0.4, 0, 0}, {-1.15, 0, 0}}}},
        false, 0.5);
    // The same keys in reverse, ending on the rest translations, so a finished "Close" looks the
    // same as the door with no clip playing.
    b.AddAnimation(
        "Close",
        {{left, {0, 0.5}, {}, {{1.15, 0, 0}, {0.4, 0, 0}}}, {right, {0, 0.5}, {}, {{-1.15, 0, 0}, {-0.4, 0, 0}}}},
        false, 0.5);
    return b.Write();
}

std::string StationConsole() {
    GltfBuilder b;
    int body = b.AddMaterial("ConsoleBody", {0.25, 0.27, 0.3, 1});
    int screen = b.AddMaterial("ConsoleScreen", {0.1, 0.3, 0.4, 1}, {0.2, 0.8, 1.0});
    int root = b.AddNode("StationConsole", -1);
    b.SetNodeMesh(root, b.AddMesh("ConsoleBody", {{{0, 0.45, 0}, {1.2, 0.9, 0.6}}}, body, false));
    // The screen's box is centred on its own node, so the tilt turns it about its middle. Minus 20
    // degrees about x leans the top edge away from the seat and turns the +z face upward; the
    // lower edge ends near y 0.87, just inside the body, whose top is at 0.9.
    int display = b.AddNode("Screen", root, {0, 1.15, -0.1}, AxisAngle({1, 0, 0}, -20));
    b.SetNodeMesh(display, b.AddMesh("ConsoleScreen", {{{0, 0, 0}, {1.0, 0.6, 0.05}}}, screen, false));
    // A node without a mesh, marking a place 0.8 in front of the console on the side the screen
    // faces.
    b.AddNode("SeatPoint", root, {0, 0, 0.8});
    return b.Write();
}

// Carryables have a "Grip" node: where the hand holds them.
std::string Extinguisher() {
    GltfBuilder b;
    int red = b.AddMaterial("ExtinguisherBody", {0.8, 0.1, 0.08, 1});
    int black = b.AddMaterial("ExtinguisherNozzle", {0.05, 0.05, 0.05, 1});
    int root = b.AddNode("Extinguisher", -1);
    b.SetNodeMesh(root, b.AddMesh("ExtinguisherBody", {{{0, 0.25, 0}, {0.16, 0.5, 0.16}}}, red, false));
    int nozzle = b.AddNode("Nozzle", root, {0, 0.52, 0.06});
    // The box runs from z -0.01 to 0.13 in the nozzle node's space, so it grows forward from the
    // node instead of straddling it.
    b.SetNodeMesh(nozzle, b.AddMesh("ExtinguisherNozzle", {{{0, 0, 0.06}, {0.05, 0.05, 0.14}}}, black, false));
    b.AddNode("Grip", root, {0, 0.55, 0});
    // Relative to the nozzle, not the root: 0.01 beyond the tip, which is z 0.06 + 0.14 = 0.2 in
    // the model. Moving the nozzle carries this point along.
    b.AddNode("SprayPoint", nozzle, {0, 0, 0.14});
    return b.Write();
}

std::string Crate() {
    GltfBuilder b;
    int wood = b.AddMaterial("Crate", {0.55, 0.4, 0.22, 1});
    int root = b.AddNode("Crate", -1);
    b.SetNodeMesh(root, b.AddMesh("Crate", {{{0, 0.3, 0}, {0.6, 0.6, 0.6}}}, wood, false));
    // At the centre of the top face, since the crate stands on y 0 and is 0.6 high; keep the two
    // in step when resizing.
    b.AddNode("Grip", root, {0, 0.6, 0});
    return b.Write();
}

// Three legs hanging below the ship; "Retract" draws them up into the hull and "Extend" lowers
// them, while "ExtendedPose" and "RetractedPose" hold either end.
std::string LandingGear() {
    GltfBuilder b;
    int metal = b.AddMaterial("LandingGear", {0.35, 0.36, 0.4, 1});
    int root = b.AddNode("LandingGear", -1);
    // The leg hangs down from its node, with the foot's underside at y -1.65. All three leg nodes
    // share this one mesh.
    const int legMesh =
        b.AddMesh("LandingLeg", {{{0, -0.8, 0}, {0.3, 1.6, 0.3}}, {{0, -1.6, 0}, {0.8, 0.1, 0.8}}}, metal, false);
    const std::vector<Vec3> spots = {{-3.5, 0, 5}, {3.5, 0, 5}, {0, 0, -9}};
    // Runs parallel to spots: legs[i] is the node resting at spots[i], and the clips below rely on
    // that pairing.
    std::vector<int> legs;
    for (size_t i = 0; i < spots.size(); ++i) {
        legs.push_back(b.AddNode("Leg" + std::to_string(i), root, spots[i]));
        b.SetNodeMesh(legs.back(), legMesh);
    }
    // Makes one clip that moves all legs together, where from and to are heights above the rest
    // position. The keys are absolute translations, so each leg's spot is added back in; without
    // it the three legs would gather at the root.
    auto clip = [&](const char* name, double from, double to, double length) {
        std::vector<GltfBuilder::Track> tracks;
        for (size_t i = 0; i < legs.size(); ++i) {
            const Vec3& s = spots[i];
            tracks.push_back({legs[i], {0, length}, {}, {{s[0], s[1] + from, s[2]}, {s[0], s[1] + to, s[2]}}});
        }
        b.AddAnimation(name, tracks, false, length);
    };
    // Raised by 1.4, the foot's underside goes from -1.65 to -0.25 below the root.
    clip("Retract", 0, 1.4, 1.0);
    clip("Extend", 1.4, 0, 1.0);
    // The two poses have equal first and last keys, so they hold still for their short length.
    clip("ExtendedPose", 0, 0, 0.1);
    clip("RetractedPose", 1.4, 1.4, 0.1);
    return b.Write();
}

// --- The crew rig -------------------------------------------------------------------------------

// One bone's swing: angle(t) = offset + amplitude * sin(2 pi (cycles * t / length) + phase).
struct Swing {
    // Recipes fill these by position: offset and amplitude are in degrees, phase is in radians and
    // cycles counts swings over the whole clip. {"Head", X, 20, 0} has no amplitude and so holds
    // 20 degrees throughout.
    Swing(const char* b, Vec3 a, double o, double amp, double ph = 0, double cyc = 1)
        : bone(b), axis(a), offset(o), amplitude(amp), phase(ph), cycles(cyc) {}
    // Not owned; the recipes pass string literals, which outlive every Swing.
    const char* bone;
    Vec3 axis;
    double offset;
    double amplitude;
    double phase;
    double cycles;
};

// One row of the clip table. Trailing values may be left out, which means no bounce, no lowering
// and no events.
struct ClipRecipe {
    ClipRecipe(const char* n, double len, bool l, std::vector<Swing> s, double bob = 0, double drop = 0,
               std::vector<ClipEvent> e = {})
        : name(n), length(len), loop(l), swings(std::move(s)), hipsBob(bob), hipsDrop(drop), events(std::move(e)) {}
    const char* name;
    double length;
    bool loop;
    std::vector<Swing> swings;
    double hipsBob;   // vertical bounce, two per cycle
    double hipsDrop;  // lowered by this much (sitting, collapsing)
    std::vector<ClipEvent> events;
};

// Samples a recipe at evenly spaced times and adds it as one animation: a rotation track for each
// bone that swings, plus a translation track for the hips when they bounce or drop. Bones the
// recipe does not name get no track.
void AddClip(GltfBuilder& b, const CrewRig& rig, const ClipRecipe& recipe) {
    // About twelve steps a second plus the closing key: 0.8 s gives 9.6, rounded to 10, so 11
    // keys. The minimum of two keeps the division by keys - 1 below from being by zero.
    const int keys = std::max(2, static_cast<int>(std::lround(recipe.length * 12)) + 1);
    std::vector<double> times;
    for (int k = 0; k < keys; ++k) times.push_back(Round(recipe.length * k / (keys - 1)));
    std::vector<GltfBuilder::Track> tracks;
    // Swings are gathered by bone because glTF allows just one rotation channel per node in an
    // animation. The map sorts by name, so the track order does not depend on how a recipe lists
    // its bones. The pointers refer into the recipe, which outlives this call.
    std::map<std::string, std::vector<const Swing*>> byBone;
    for (const Swing& s : recipe.swings) byBone[s.bone].push_back(&s);
    for (const auto& [bone, swings] : byBone) {
        GltfBuilder::Track track{rig.bones.at(bone), times, {}, {}};
        for (double t : times) {
            // Several swings on one bone apply in listing order (first one innermost).
            Quat q{0, 0, 0, 1};
            for (const Swing* s : swings) {
                const double angle =
                    s->offset +
                    s->amplitude * std::sin(2 * 3.14159265358979323846 * s->cycles * t / recipe.length + s->phase);
                const Quat r = AxisAngle(s->axis, angle);
                // The quaternion product r * q, which applies r after what q already holds. The
                // braces build the whole new value before assigning it, so all four lines read the
                // old q.
                q = {r[3] * q[0] + r[0] * q[3] + r[1] * q[2] - r[2] * q[1],
                     r[3] * q[1] + r[1] * q[3] + r[2] * q[0] - r[0] * q[2],
                     r[3] * q[2] + r[2] * q[3] + r[0] * q[1] - r[1] * q[0],
                     r[3] * q[3] - r[0] * q[0] - r[1] * q[1] - r[2] * q[2]};
            }
            track.rotations.push_back({Round(q[0]), Round(q[1]), Round(q[2]), Round(q[3])});
        }
        tracks.push_back(std::move(track));
    }
    // Hips height is absolute: 1.0 less the drop plus the bounce. "Collapsed" stays at 0.5, while
    // "Walk" goes from 1.0 to 1.04 at a quarter and three quarters of the clip. The bounce is zero
    // at both ends, so loops join.
    if (recipe.hipsBob != 0 || recipe.hipsDrop != 0) {
        GltfBuilder::Track hips{rig.bones.at("Hips"), times, {}, {}};
        for (double t : times) {
            const double bob = recipe.hipsBob * std::fabs(std::sin(2 * 3.14159265358979323846 * t / recipe.length));
            hips.translations.push_back({0, Round(1.0 - recipe.hipsDrop + bob), 0});
        }
        tracks.push_back(std::move(hips));
    }
    b.AddAnimation(recipe.name, tracks, recipe.loop, recipe.length, recipe.events);
}

std::string Crew() {
    GltfBuilder b;
    int suit = b.AddMaterial("CrewBody", {0.85, 0.85, 0.85, 1});
    int root = b.AddNode("Crew", -1);
    const CrewRig rig = CrewRig::Add(b, root);
    // A copy, because operator[] cannot be used on the const rig. It also yields 0, the first
    // joint, for a name it does not hold, so the names below must match the rig's exactly.
    std::map<std::string, int> jointIndex = rig.jointIndex;
    const std::vector<int>& joints = rig.joints;
    // One box per bone, in the rest pose's model space.
    std::vector<Box> boxes{
        {{0, 1.05, 0}, {0.34, 0.2, 0.2}, jointIndex["Hips"]},
        {{0, 1.25, 0}, {0.32, 0.22, 0.2}, jointIndex["Spine"]},
        {{0, 1.5, 0}, {0.4, 0.3, 0.24}, jointIndex["Chest"]},
        {{0, 1.65, 0}, {0.1, 0.1, 0.1}, jointIndex["Neck"]},
        {{0, 1.82, 0.01}, {0.22, 0.26, 0.24}, jointIndex["Head"]},
    };
    // Mirrors the limbs: "_L" takes positive x and "_R" negative, as in UpperArm_L at 0.22 and
    // UpperArm_R at -0.22.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 1 : -1;
        const std::string s = side == 0 ? "_L" : "_R";
        boxes.push_back({{0.22 * x, 1.41, 0}, {0.1, 0.28, 0.1}, jointIndex["UpperArm" + s]});
        boxes.push_back({{0.22 * x, 1.14, 0}, {0.09, 0.25, 0.09}, jointIndex["LowerArm" + s]});
        boxes.push_back({{0.22 * x, 0.95, 0.01}, {0.08, 0.12, 0.1}, jointIndex["Hand" + s]});
        boxes.push_back({{0.1 * x, 0.72, 0}, {0.14, 0.45, 0.14}, jointIndex["UpperLeg" + s]});
        boxes.push_back({{0.1 * x, 0.28, 0}, {0.12, 0.45, 0.12}, jointIndex["LowerLeg" + s]});
        boxes.push_back({{0.1 * x, 0.03, 0.05}, {0.12, 0.06, 0.24}, jointIndex["Foot" + s]});
    }
    int body = b.AddNode("CrewBody", root);
    // The boxes' joint numbers are positions in this same list, so the skin must be given joints
    // unchanged and in this order.
    int skin = b.AddSkin("CrewSkin", joints, rig.bones.at("Hips"));
    b.SetNodeMesh(body, b.AddMesh("CrewBody", boxes, suit, true), skin);

    const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    const double pi = 3.14159265358979323846;
    // The legs swing half a cycle apart, and each arm moves in step with the opposite leg. The
    // lower legs swing about legs / 2 by legs / 2, so the knee angle stays between 0 and legs and
    // never bends backward: with 25, LowerLeg_L starts at 25 and reaches 0 halfway.
    auto walkCycle = [&](double legs, double arms) {
        return std::vector<Swing>{{"UpperLeg_L", X, 0, legs, 0},
                                  {"UpperLeg_R", X, 0, legs, pi},
                                  {"LowerLeg_L", X, legs / 2, legs / 2, pi / 2},
                                  {"LowerLeg_R", X, legs / 2, legs / 2, -pi / 2},
                                  {"UpperArm_L", X, 0, arms, pi},
                                  {"UpperArm_R", X, 0, arms, 0}};
    };
    // Clip sounds: audio events the character's AnimationAudioEvents posts.
    const std::string step = "PostAudioEvent", footstep = "FOOTSTEP_CREW";
    // A looping clip must end on the pose it starts with, so its swings need whole cycles; a half
    // cycle also works when the phase is 0, as for the head in "Idle", since the sine is 0 at both
    // ends. One-shot clips can use a half cycle to sweep one way: the arm in "ThrowingGrenade"
    // goes from 30 through -60 to -150 degrees. Event times are seconds from the clip's start and
    // stay within its length.
    const std::vector<ClipRecipe> clips{
        {"Idle",
         2.0,
         true,
         {{"Chest", X, 0, 2}, {"Head", Y, 0, 4, 0, 0.5}, {"UpperArm_L", Z, 4, 1}, {"UpperArm_R", Z, -4, 1}}},
        // Each foot comes down once a cycle.
        {"Walk", 1.0, true, walkCycle(25, 20), 0.04, 0, {{0.25, step, footstep}, {0.75, step, footstep}}},
        {"Run", 0.6, true, walkCycle(45, 40), 0.08, 0, {{0.15, step, footstep}, {0.45, step, footstep}}},
        {"Strafe", 1.0, true, {{"UpperLeg_L", Z, 0, 15}, {"UpperLeg_R", Z, 0, 15, pi}}, 0.03},
        {"ZeroG",
         3.0,
         true,
         {{"UpperArm_L", Z, 40, 10},
          {"UpperArm_R", Z, -40, 10},
          {"UpperLeg_L", X, -10, 8, pi},
          {"UpperLeg_R", X, 10, 8}}},
        {"OnFire",
         0.8,
         true,
         {{"UpperArm_L", Z, 80, 30, 0, 2}, {"UpperArm_R", Z, -80, 30, pi, 2}, {"Head", Y, 0, 30, 0, 2}},
         0.05},
        // Slumped on the floor: knees bent under, upper body fallen forward.
        {"Collapsed",
         1.0,
         false,
         {{"UpperLeg_L", X, -90, 0},
          {"UpperLeg_R", X, -90, 0},
          {"LowerLeg_L", X, 90, 0},
          {"LowerLeg_R", X, 90, 0},
          {"Spine", X, 50, 0},
          {"Head", X, 20, 0}},
         0,
         0.5},
        {"Staggered", 0.8, false, {{"Spine", X, -15, 10, 0, 0.5}, {"Head", X, -10, 10, 0, 0.5}}},
        {"Repair",
         1.2,
         true,
         {{"UpperArm_L", X, -60, 10, 0, 2}, {"UpperArm_R", X, -60, 10, pi, 2}, {"Spine", X, 15, 0}}},
        {"RepairFloor",
         1.2,
         true,
         {{"UpperLeg_L", X, -90, 0},
          {"UpperLeg_R", X, -90, 0},
          {"LowerLeg_L", X, 110, 0},
          {"LowerLeg_R", X, 110, 0},
          {"UpperArm_L", X, -40, 10, 0, 2},
          {"UpperArm_R", X, -40, 10, pi, 2}},
         0,
         0.45},
        {"Heal", 1.5, true, {{"UpperArm_L", X, -50, 5}, {"UpperArm_R", X, -50, 5, pi}, {"Head", X, 20, 0}}},
        {"UseExtinguisher", 1.0, true, {{"UpperArm_R", X, -70, 5, 0, 2}, {"UpperArm_L", X, -50, 5, 0, 2}}},
        {"Sit",
         1.0,
         true,
         {{"UpperLeg_L", X, -90, 0}, {"UpperLeg_R", X, -90, 0}, {"LowerLeg_L", X, 90, 0}, {"LowerLeg_R", X, 90, 0}},
         0,
         0.45},
        {"AtStation",
         1.0,
         true,
         {{"UpperLeg_L", X, -90, 0},
          {"UpperLeg_R", X, -90, 0},
          {"LowerLeg_L", X, 90, 0},
          {"LowerLeg_R", X, 90, 0},
          {"UpperArm_L", X, -30, 0},
          {"UpperArm_R", X, -30, 0}},
         0,
         0.45,
         {{0.5, step, "CONSOLE_KEYS"}}},
        {"AtStationActive",
         0.5,
         true,
         {{"UpperLeg_L", X, -90, 0},
          {"UpperLeg_R", X, -90, 0},
          {"LowerLeg_L", X, 90, 0},
          {"LowerLeg_R", X, 90, 0},
          {"UpperArm_L", X, -45, 8, 0, 2},
          {"UpperArm_R", X, -45, 8, pi, 2}},
         0,
         0.45},
        // Sitting down, the hands wake the console.
        {"EnterStation",
         0.8,
         false,
         {{"UpperLeg_L", X, -45, 45, -pi / 2, 0.5}, {"UpperLeg_R", X, -45, 45, -pi / 2, 0.5}},
         0,
         0.2,
         {{0.5, step, "CONSOLE_KEYS"}, {0.7, step, "CONSOLE_KEYS"}}},
        {"ExitStation",
         0.8,
         false,
         {{"UpperLeg_L", X, -45, 45, pi / 2, 0.5}, {"UpperLeg_R", X, -45, 45, pi / 2, 0.5}},
         0,
         0.2},
        {"Chat", 2.0, true, {{"UpperArm_R", X, -30, 20, 0, 2}, {"Head", Y, 0, 10}}},
        {"Listen", 2.0, true, {{"Head", X, 5, 5, 0, 2}}},
        {"TableStand", 1.5, false, {{"UpperArm_L", X, -40, 0}, {"UpperArm_R", X, -40, 0}}},
        {"Warp", 1.0, false, {{"UpperArm_L", Z, 60, 0}, {"UpperArm_R", Z, -60, 0}}},
        {"EnterShipAirlockL", 1.5, false, walkCycle(25, 20), 0.04},
        {"ExitShipAirlockL", 1.5, false, walkCycle(25, 20), 0.04},
        {"Melee01",
         0.7,
         false,
         {{"UpperArm_R", X, -45, 45, -pi / 2}, {"Chest", Y, 0, 20}},
         0,
         0,
         {{0.1, "MeleeAttackStart"}, {0.35, "MeleeAttackHit"}}},
        {"FireRifle",
         0.6,
         false,
         {{"UpperArm_R", X, -80, 5, 0, 2}, {"UpperArm_L", X, -70, 0}},
         0,
         0,
         {{0.2, "DoRifleAttackFire"}}},
        {"HoldRifleFire",
         0.6,
         false,
         {{"UpperArm_R", X, -85, 5, 0, 2}, {"UpperArm_L", X, -75, 0}},
         0,
         0,
         {{0.2, "DoRifleAttackFire"}}},
        {"HoldRifleFireZeroG",
         0.6,
         false,
         {{"UpperArm_R", X, -85, 5, 0, 2}, {"UpperArm_L", X, -75, 0}, {"UpperLeg_L", X, -10, 0}},
         0,
         0,
         {{0.2, "DoRifleAttackFire"}}},
        {"HolsterItemFire", 0.6, false, {{"UpperArm_R", X, -90, 5, 0, 2}}, 0, 0, {{0.2, "DoPistolAttackFire"}}},
        {"HolsterItemFireZeroG",
         0.6,
         false,
         {{"UpperArm_R", X, -90, 5, 0, 2}, {"UpperLeg_L", X, -10, 0}},
         0,
         0,
         {{0.2, "DoPistolAttackFire"}}},
        {"ThrowingGrenade", 1.0, false, {{"UpperArm_R", X, -60, 90, pi / 2, 0.5}}},
        // Upper-body poses for the holding layers.
        {"HoldRifle",
         1.0,
         true,
         {{"UpperArm_R", X, -40, 0}, {"LowerArm_R", X, -50, 0}, {"UpperArm_L", X, -50, 0}, {"LowerArm_L", X, -40, 0}}},
        {"HoldExtinguisher", 1.0, true, {{"UpperArm_R", X, -30, 0}, {"LowerArm_R", X, -60, 0}}},
        {"HoldPistol", 1.0, true, {{"UpperArm_R", X, -20, 0}, {"LowerArm_R", X, -70, 0}}},
    };
    // Comes after the rig is built, because AddClip looks up bone nodes by name.
    for (const ClipRecipe& clip : clips) AddClip(b, rig, clip);
    return b.Write();
}

}  // namespace

// A new model needs a function returning its text and an entry here. The order of entries does not
// affect the text of any model.
std::vector<GeneratedFile> PlaceholderModels::Build() {
    return {{"FloorTile.gltf", FloorTile()}, {"Wall.gltf", Wall()},
            {"Door.gltf", Door()},           {"StationConsole.gltf", StationConsole()},
            {"Crew.gltf", Crew()},           {"Extinguisher.gltf", Extinguisher()},
            {"Crate.gltf", Crate()},         {"LandingGear.gltf", LandingGear()}};
}

}  // namespace modelgen
