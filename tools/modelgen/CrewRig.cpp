/*
 * Builds the bone nodes through GltfBuilder from the hips outwards, each under a parent whose
 * index the name map already holds. A second pass numbers the skinned bones, so `bones` gives node
 * indices while `jointIndex` gives positions in `joints`. Box meshes need the latter, animation
 * tracks the former.
 */
#include "tools/modelgen/CrewRig.h"

namespace modelgen {

CrewRig CrewRig::Add(GltfBuilder& b, int root) {
    CrewRig rig;
    auto bone = [&](const char* name, const char* parent, Vec3 t) {
        rig.bones[name] = b.AddNode(name, parent ? rig.bones.at(parent) : root, t);
    };
    // Translations are offsets from the parent, so the head ends up 1.0 + 0.15 + 0.2 + 0.25 + 0.1
    // = 1.7 above the root.
    bone("Hips", nullptr, {0, 1.0, 0});
    bone("Spine", "Hips", {0, 0.15, 0});
    bone("Chest", "Spine", {0, 0.2, 0});
    bone("Neck", "Chest", {0, 0.25, 0});
    bone("Head", "Neck", {0, 0.1, 0});
    // glTF's +x is the model's left when it faces +z.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 1 : -1;
        const std::string s = side == 0 ? "_L" : "_R";
        auto n = [&](const char* base) { return std::string(base) + s; };
        rig.bones[n("UpperArm")] = b.AddNode(n("UpperArm"), rig.bones.at("Chest"), {0.22 * x, 0.2, 0});
        rig.bones[n("LowerArm")] = b.AddNode(n("LowerArm"), rig.bones.at(n("UpperArm")), {0, -0.28, 0});
        rig.bones[n("Hand")] = b.AddNode(n("Hand"), rig.bones.at(n("LowerArm")), {0, -0.25, 0});
        rig.bones[n("HoldItem")] = b.AddNode(n("HoldItem"), rig.bones.at(n("Hand")), {0, -0.08, 0.02});
        rig.bones[n("UpperLeg")] = b.AddNode(n("UpperLeg"), rig.bones.at("Hips"), {0.1 * x, -0.05, 0});
        rig.bones[n("LowerLeg")] = b.AddNode(n("LowerLeg"), rig.bones.at(n("UpperLeg")), {0, -0.45, 0});
        rig.bones[n("Foot")] = b.AddNode(n("Foot"), rig.bones.at(n("LowerLeg")), {0, -0.45, 0});
    }
    // The skin's numbering (Hips 0, UpperArm_L 5, Foot_R 16): reordering it rebinds meshes built
    // with the old numbers. HoldItem has no entry, so Joint throws for it.
    const std::vector<std::string> jointNames{"Hips",       "Spine",      "Chest",      "Neck",       "Head",
                                              "UpperArm_L", "LowerArm_L", "Hand_L",     "UpperArm_R", "LowerArm_R",
                                              "Hand_R",     "UpperLeg_L", "LowerLeg_L", "Foot_L",     "UpperLeg_R",
                                              "LowerLeg_R", "Foot_R"};
    for (const std::string& name : jointNames) {
        rig.jointIndex[name] = static_cast<int>(rig.joints.size());
        rig.joints.push_back(rig.bones.at(name));
    }
    return rig;
}

}  // namespace modelgen
