/*
 * Builds small box models and returns each as a file name paired with its glTF text. Each prop
 * function fills its own GltfBuilder, adding materials first because meshes refer to them by
 * index, then a root node with the main box and child nodes for the details, and ends with Write.
 * No state is shared between props, so they can be built in any order. A flag picks between the
 * two looks of a prop.
 */
#include "tools/modelgen/AwayTeamProps.h"

#include <string>

#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

// A cabinet with a lamp on top; the working look's lamp glows, the broken one is dark and its
// door hangs open.
std::string PowerRelay(bool working) {
    GltfBuilder b;
    const int body = b.AddMaterial("OutpostRelay", {0.34, 0.36, 0.4, 1});
    const int lamp = working ? b.AddMaterial("OutpostRelayLamp", {0.4, 0.9, 0.5, 1}, {0.3, 1.0, 0.45})
                             : b.AddMaterial("OutpostRelayLampDead", {0.12, 0.12, 0.12, 1});
    const std::string name = working ? "OutpostPowerRelay" : "OutpostPowerRelayBroken";
    const int node = b.AddNode(name, -1);
    // A box is its centre, then its full size: centre y 0.8 with height 1.6 stands on y = 0 and
    // ends at 1.6.
    b.SetNodeMesh(node, b.AddMesh(name, {{{0, 0.8, 0}, {1.0, 1.6, 0.6}}}, body, false));
    const int top = b.AddNode("Lamp", node);
    // Spans y 1.6 to 1.84, so it sits exactly on the cabinet; a change to the cabinet's height
    // must move it too.
    b.SetNodeMesh(top, b.AddMesh("Lamp", {{{0, 1.72, 0}, {0.3, 0.24, 0.3}}}, lamp, false));
    if (!working) {
        const int door = b.AddNode("Door", node);
        b.SetNodeMesh(door, b.AddMesh("Door", {{{0.62, 0.8, 0.35}, {0.06, 1.4, 0.5}}}, body, false));
    }
    return b.Write();
}

// A glowing crystal on a small plinth, small enough to carry.
std::string Artifact() {
    GltfBuilder b;
    const int plinth = b.AddMaterial("OutpostArtifactBase", {0.25, 0.22, 0.2, 1});
    const int crystal = b.AddMaterial("OutpostArtifact", {0.55, 0.35, 0.95, 1}, {0.45, 0.2, 0.9});
    const int node = b.AddNode("OutpostArtifact", -1);
    b.SetNodeMesh(node, b.AddMesh("OutpostArtifactBase", {{{0, 0.05, 0}, {0.3, 0.1, 0.3}}}, plinth, false));
    const int gem = b.AddNode("Crystal", node);
    b.SetNodeMesh(gem, b.AddMesh("OutpostArtifact", {{{0, 0.3, 0}, {0.16, 0.4, 0.16}}}, crystal, false));
    return b.Write();
}

// An intact drum with a band, or a low scorched stump without one.
std::string Barrel(bool wrecked) {
    GltfBuilder b;
    const int drum = wrecked ? b.AddMaterial("OutpostBarrelScorched", {0.14, 0.1, 0.08, 1})
                             : b.AddMaterial("OutpostBarrel", {0.75, 0.2, 0.1, 1});
    const int band = b.AddMaterial("OutpostBarrelBand", {0.85, 0.75, 0.2, 1});
    const std::string name = wrecked ? "OutpostBarrelWreck" : "OutpostBarrel";
    const int node = b.AddNode(name, -1);
    const double h = wrecked ? 0.35 : 1.0;
    // Centring at h / 2 keeps either look on the ground: the wreck's 0.35 gives a centre at 0.175.
    b.SetNodeMesh(node, b.AddMesh(name, {{{0, h / 2, 0}, {0.6, h, 0.6}}}, drum, false));
    if (!wrecked) {
        const int stripe = b.AddNode("Band", node);
        // Slightly wider than the drum, 0.64 against 0.6, so its sides stand 0.02 proud instead of
        // sharing the drum's faces.
        b.SetNodeMesh(stripe, b.AddMesh("OutpostBarrelBand", {{{0, 0.7, 0}, {0.64, 0.12, 0.64}}}, band, false));
    }
    return b.Write();
}

// A crate with a lid; opened, the lid lies beside it.
std::string ResourcePod(bool open) {
    GltfBuilder b;
    const int box = b.AddMaterial("OutpostCrate", {0.45, 0.4, 0.25, 1});
    const int lid = b.AddMaterial("OutpostCrateLid", {0.55, 0.5, 0.3, 1});
    const std::string name = open ? "OutpostResourcePodOpen" : "OutpostResourcePod";
    const int node = b.AddNode(name, -1);
    b.SetNodeMesh(node, b.AddMesh(name, {{{0, 0.35, 0}, {1.0, 0.7, 0.7}}}, box, false));
    const int top = b.AddNode("Lid", node);
    // Closed, the lid spans y 0.7 to 0.78 on the crate's top; open, it rests on the ground from 0
    // to 0.08.
    b.SetNodeMesh(top, b.AddMesh("OutpostCrateLid",
                                 {{open ? Vec3{0.9, 0.04, 0} : Vec3{0, 0.74, 0}, {1.04, 0.08, 0.74}}}, lid, false));
    return b.Write();
}

}  // namespace

// Each file's stem equals the root node name its function picks for that flag, so change the two
// together.
std::vector<GeneratedFile> AwayTeamProps::Build() {
    return {{"awayteam/OutpostPowerRelay.gltf", PowerRelay(true)},
            {"awayteam/OutpostPowerRelayBroken.gltf", PowerRelay(false)},
            {"awayteam/OutpostArtifact.gltf", Artifact()},
            {"awayteam/OutpostBarrel.gltf", Barrel(false)},
            {"awayteam/OutpostBarrelWreck.gltf", Barrel(true)},
            {"awayteam/OutpostResourcePod.gltf", ResourcePod(false)},
            {"awayteam/OutpostResourcePodOpen.gltf", ResourcePod(true)}};
}

}  // namespace modelgen
