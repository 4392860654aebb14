// Builds a glTF 2.0 model in memory with one embedded buffer: boxes as meshes, nodes, a skin and
// sampled animation clips, written with tinygltf. Used by the placeholder model generator only.
// Coordinates are glTF's own (right-handed, y up, a model faces +z).
#pragma once

#include <tiny_gltf.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace modelgen {

using Vec3 = std::array<double, 3>;
using Quat = std::array<double, 4>;  // x, y, z, w

struct ClipEvent {
    double time;
    std::string function;
    std::string string = {};  // the event's string parameter, when it has one
};

class GltfBuilder {
public:
    GltfBuilder();

    int AddMaterial(const std::string& name, std::array<double, 4> color, Vec3 emissive = {0, 0, 0});
    // A node under `parent` (-1: a root of the scene).
    int AddNode(const std::string& name, int parent, Vec3 translation = {0, 0, 0}, Quat rotation = {0, 0, 0, 1});

    // Boxes gathered into one mesh primitive; with a skin each box follows one joint rigidly.
    struct Box {
        Vec3 center;
        Vec3 size;
        int joint = -1;  // index into the skin's joint list
        // A character part's texture slot. When a box of the mesh has one, every face gets texture
        // coordinates over its whole area and a second set (slot, 0) that picks the slot.
        int textureSlot = -1;
    };
    int AddMesh(const std::string& name, const std::vector<Box>& boxes, int material, bool skinned);
    void SetNodeMesh(int node, int mesh, int skin = -1);

    // Free triangles, one primitive per part (corners counter-clockwise seen from the front).
    // Parts without normals draw unlit; a mesh's parts are either all lit or all unlit.
    struct Part {
        int material = 0;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<uint16_t> indices;
        // Texture coordinates per corner (none: untextured); a textured part also gets the second
        // set (0, 0), which picks texture slot 0 (a livery's "_Tex0").
        std::vector<std::array<double, 2>> uvs;
    };
    int AddMesh(const std::string& name, const std::vector<Part>& parts);

    // A skin over the given joint nodes; bind matrices come from the nodes' rest translations.
    int AddSkin(const std::string& name, const std::vector<int>& joints, int skeleton);

    // A clip: per node, rotation keys (and optionally translation keys) at the given times.
    struct Track {
        int node;
        std::vector<double> times;
        std::vector<Quat> rotations;     // empty: no rotation channel
        std::vector<Vec3> translations;  // empty: no translation channel
    };
    void AddAnimation(const std::string& name, const std::vector<Track>& tracks, bool loop, double length,
                      const std::vector<ClipEvent>& events = {});

    // The finished file text.
    std::string Write();

private:
    int AddAccessor(const std::vector<float>& values, int type, int count, bool withBounds, int target);
    int AddIndexAccessor(const std::vector<uint16_t>& indices);
    void Align();
    Vec3 WorldTranslation(int node) const;

    tinygltf::Model m_model;
    std::vector<unsigned char>& m_data;
    std::vector<int> m_parents;
};

// Rounded to a tenth of a millimetre (or of a thousandth of a unit), so files do not depend on
// the last bits of the maths library.
double Round(double v);
Quat AxisAngle(Vec3 axis, double degrees);

}  // namespace modelgen
