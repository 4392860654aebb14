/*
 * Collects a glTF scene in memory and turns it into JSON text at the end. Vertex data, indices,
 * bind matrices and key frames are all appended to one shared byte buffer, each described by its
 * own buffer view and accessor. The adding methods return an index into the model's lists, which
 * later calls take as a parent, material, mesh, skin or joint, so whatever is referred to has to
 * be added first. Nodes also record their parent, which the skin needs to work out rest positions.
 */
#include "tools/modelgen/GltfBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace modelgen {

// Keeps four decimals. A tiny negative such as -0.00001 rounds to -0.0, which compares equal to
// 0.0 and is replaced by the positive one.
double Round(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0.0 ? 0.0 : r;  // no negative zero
}

// Dividing by 360 rather than 180 gives the half angle in radians that a quaternion needs. The
// axis may have any length except zero, since the sine is divided by it. 90 degrees about {0, 2,
// 0} gives {0, 0.7071, 0, 0.7071}, in glTF's x, y, z, w order.
Quat AxisAngle(Vec3 axis, double degrees) {
    const double half = degrees * 3.14159265358979323846 / 360.0;
    const double len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const double s = std::sin(half) / len;
    return {Round(axis[0] * s), Round(axis[1] * s), Round(axis[2] * s), Round(std::cos(half))};
}

// The comma expression creates the buffer before m_data is bound to its bytes, so everything
// appended to m_data lands in the model that Write serialises. Adding another entry to
// m_model.buffers could move the first and break that binding.
GltfBuilder::GltfBuilder() : m_data((m_model.buffers.emplace_back(), m_model.buffers[0].data)) {
    m_model.asset.version = "2.0";
    m_model.asset.generator = "Veltranix modelgen";
    m_model.scenes.emplace_back().name = "Scene";
    m_model.defaultScene = 0;
}

int GltfBuilder::AddMaterial(const std::string& name, std::array<double, 4> color, Vec3 emissive) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = {color[0], color[1], color[2], color[3]};
    // Set explicitly because glTF's default metallic factor is 1, which would render the plain
    // colours as metal.
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    m.pbrMetallicRoughness.roughnessFactor = 0.8;
    if (emissive != Vec3{0, 0, 0}) m.emissiveFactor = {emissive[0], emissive[1], emissive[2]};
    m_model.materials.push_back(m);
    return static_cast<int>(m_model.materials.size()) - 1;
}

// A negative parent puts the node at the top of the scene. Identity translations and rotations are
// left out of the node, so readers such as WorldTranslation have to accept an empty translation.
// m_parents grows in step with the node list, because glTF nodes only list their children.
int GltfBuilder::AddNode(const std::string& name, int parent, Vec3 translation, Quat rotation) {
    tinygltf::Node n;
    n.name = name;
    if (translation != Vec3{0, 0, 0}) n.translation = {translation[0], translation[1], translation[2]};
    if (rotation != Quat{0, 0, 0, 1}) n.rotation = {rotation[0], rotation[1], rotation[2], rotation[3]};
    const int index = static_cast<int>(m_model.nodes.size());
    m_model.nodes.push_back(n);
    m_parents.push_back(parent);
    if (parent < 0)
        m_model.scenes[0].nodes.push_back(index);
    else
        m_model.nodes[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

// Has to run before a view's offset is read. Three 16-bit indices take 6 bytes, for instance, so
// two zero bytes follow before the next view; they belong to no view's length. glTF wants accessor
// data aligned to its component size, and vertex attributes to 4 bytes.
void GltfBuilder::Align() {
    while (m_data.size() % 4) m_data.push_back(0);
}

// `values` is a flat list holding `count` elements of the given type, so 24 VEC3 elements mean 72
// floats. A target of 0 leaves the view without one, as used for key frames and bind matrices,
// which are not vertex or index data.
int GltfBuilder::AddAccessor(const std::vector<float>& values, int type, int count, bool withBounds, int target) {
    Align();
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = m_data.size();
    view.byteLength = values.size() * sizeof(float);
    if (target) view.target = target;
    const size_t at = m_data.size();
    // The resize may move the storage, so the destination pointer is taken only afterwards, from
    // the saved offset.
    m_data.resize(at + view.byteLength);
    std::memcpy(m_data.data() + at, values.data(), view.byteLength);
    m_model.bufferViews.push_back(view);

    tinygltf::Accessor a;
    a.bufferView = static_cast<int>(m_model.bufferViews.size()) - 1;
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.count = static_cast<size_t>(count);
    a.type = type;
    // glTF demands bounds for positions and for animation times. They are computed from the floats
    // actually stored, so they match the buffer exactly.
    if (withBounds && count > 0) {
        const int n = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
        a.minValues.assign(static_cast<size_t>(n), 1e30);
        a.maxValues.assign(static_cast<size_t>(n), -1e30);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < n; ++c) {
                const double v = values[static_cast<size_t>(i * n + c)];
                a.minValues[static_cast<size_t>(c)] = std::min(a.minValues[static_cast<size_t>(c)], v);
                a.maxValues[static_cast<size_t>(c)] = std::max(a.maxValues[static_cast<size_t>(c)], v);
            }
    }
    m_model.accessors.push_back(a);
    return static_cast<int>(m_model.accessors.size()) - 1;
}

// Indices are 16 bits wide, which limits how many vertices a single primitive can address.
int GltfBuilder::AddIndexAccessor(const std::vector<uint16_t>& indices) {
    Align();
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = m_data.size();
    view.byteLength = indices.size() * sizeof(uint16_t);
    view.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    const size_t at = m_data.size();
    m_data.resize(at + view.byteLength);
    std::memcpy(m_data.data() + at, indices.data(), view.byteLength);
    m_model.bufferViews.push_back(view);
    tinygltf::Accessor a;
    a.bufferView = static_cast<int>(m_model.bufferViews.size()) - 1;
    a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    a.count = indices.size();
    a.type = TINYGLTF_TYPE_SCALAR;
    m_model.accessors.push_back(a);
    return static_cast<int>(m_model.accessors.size()) - 1;
}

// Writes all boxes into one primitive with 24 vertices and 36 indices per box. Corners are not
// shared between faces, so each face keeps its own flat normal and full texture square. With
// 16-bit indices, 2730 boxes (65520 vertices) is the most that fits.
int GltfBuilder::AddMesh(const std::string& name, const std::vector<Box>& boxes, int material, bool skinned) {
    std::vector<float> positions, normals, weights, uv, uv2;
    std::vector<uint16_t> indices, joints;
    // One box with a slot gives the whole mesh texture coordinates, since a primitive's attributes
    // must all cover the same vertices. Boxes with a negative slot are then written as slot 0.
    bool textured = false;
    for (const Box& box : boxes) textured = textured || box.textureSlot >= 0;
    // Per face: the normal and two in-plane axes, corners wound counter-clockwise seen from outside.
    static const int faces[6][3][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                       {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                       {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const Box& box : boxes) {
        for (const auto& face : faces) {
            const uint16_t base = static_cast<uint16_t>(positions.size() / 3);
            static const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const auto& corner : corners) {
                for (int c = 0; c < 3; ++c) {
                    // The offset is -1 or 1 on each axis, and size is the full extent, hence the
                    // halving. For centre {0, 1, 0} and size {0.2, 0.4, 0.2}, the first corner of
                    // the +x face has offset (1, -1, 1) and lands at (0.1, 0.8, 0.1).
                    const double offset = face[0][c] + corner[0] * face[1][c] + corner[1] * face[2][c];
                    positions.push_back(static_cast<float>(
                        Round(box.center[static_cast<size_t>(c)] + offset * box.size[static_cast<size_t>(c)] / 2)));
                    normals.push_back(static_cast<float>(face[0][c]));
                }
                if (textured) {
                    // The numerators are 0 or 2, so the integer division is exact. The second
                    // coordinate is flipped because glTF images start at the top: corner (-1, -1)
                    // gets (0, 1).
                    uv.push_back(static_cast<float>((corner[0] + 1) / 2));
                    uv.push_back(static_cast<float>((1 - corner[1]) / 2));
                    uv2.push_back(static_cast<float>(std::max(box.textureSlot, 0)));
                    uv2.push_back(0.0f);
                }
                if (skinned) {
                    // Each vertex follows a single bone at full weight, the other three influences
                    // being zero. box.joint is the position in the skin's joint list, not a node
                    // index.
                    for (int k = 0; k < 4; ++k) joints.push_back(k == 0 ? static_cast<uint16_t>(box.joint) : 0);
                    for (int k = 0; k < 4; ++k) weights.push_back(k == 0 ? 1.0f : 0.0f);
                }
            }
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + i));
        }
    }
    const int count = static_cast<int>(positions.size() / 3);
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.material = material;
    p.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3, count, true, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (textured) {
        p.attributes["TEXCOORD_0"] = AddAccessor(uv, TINYGLTF_TYPE_VEC2, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
        p.attributes["TEXCOORD_1"] = AddAccessor(uv2, TINYGLTF_TYPE_VEC2, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    if (skinned) {
        // Joint numbers must be stored as unsigned integers, so they get their own view here
        // instead of going through the float-only AddAccessor.
        Align();
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = m_data.size();
        view.byteLength = joints.size() * sizeof(uint16_t);
        view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
        const size_t at = m_data.size();
        m_data.resize(at + view.byteLength);
        std::memcpy(m_data.data() + at, joints.data(), view.byteLength);
        m_model.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(m_model.bufferViews.size()) - 1;
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        a.count = static_cast<size_t>(count);
        a.type = TINYGLTF_TYPE_VEC4;
        m_model.accessors.push_back(a);
        p.attributes["JOINTS_0"] = static_cast<int>(m_model.accessors.size()) - 1;
        p.attributes["WEIGHTS_0"] =
            AddAccessor(weights, TINYGLTF_TYPE_VEC4, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    p.indices = AddIndexAccessor(indices);
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(p);
    m_model.meshes.push_back(mesh);
    return static_cast<int>(m_model.meshes.size()) - 1;
}

// Makes one primitive per part, so each can have its own material, and indices count from that
// part's first vertex. Normals are optional, but if given there must be one per position, because
// both accessors use the same count.
int GltfBuilder::AddMesh(const std::string& name, const std::vector<Part>& parts) {
    tinygltf::Mesh mesh;
    mesh.name = name;
    // The game keeps a mesh's texture coordinates only when every part has them: untextured parts
    // of a textured mesh get zeros (their materials sample nothing).
    bool textured = false;
    for (const Part& part : parts) textured = textured || !part.uvs.empty();
    for (const Part& part : parts) {
        std::vector<float> positions, normals;
        for (const Vec3& v : part.positions)
            for (double c : v) positions.push_back(static_cast<float>(Round(c)));
        for (const Vec3& n : part.normals)
            for (double c : n) normals.push_back(static_cast<float>(Round(c)));
        const int count = static_cast<int>(part.positions.size());
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = part.material;
        p.attributes["POSITION"] =
            AddAccessor(positions, TINYGLTF_TYPE_VEC3, count, true, TINYGLTF_TARGET_ARRAY_BUFFER);
        if (!normals.empty())
            p.attributes["NORMAL"] =
                AddAccessor(normals, TINYGLTF_TYPE_VEC3, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
        if (textured) {
            std::vector<float> uv, uv2;
            for (size_t v = 0; v < part.positions.size(); ++v) {
                // A part with fewer coordinates than positions is filled up with zeros to keep the
                // attribute counts equal.
                const std::array<double, 2> t = v < part.uvs.size() ? part.uvs[v] : std::array<double, 2>{0, 0};
                uv.push_back(static_cast<float>(Round(t[0])));
                uv.push_back(static_cast<float>(Round(t[1])));
                uv2.push_back(0.0f);
                uv2.push_back(0.0f);
            }
            p.attributes["TEXCOORD_0"] =
                AddAccessor(uv, TINYGLTF_TYPE_VEC2, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
            p.attributes["TEXCOORD_1"] =
                AddAccessor(uv2, TINYGLTF_TYPE_VEC2, count, false, TINYGLTF_TARGET_ARRAY_BUFFER);
        }
        p.indices = AddIndexAccessor(part.indices);
        mesh.primitives.push_back(p);
    }
    m_model.meshes.push_back(mesh);
    return static_cast<int>(m_model.meshes.size()) - 1;
}

void GltfBuilder::SetNodeMesh(int node, int mesh, int skin) {
    m_model.nodes[static_cast<size_t>(node)].mesh = mesh;
    m_model.nodes[static_cast<size_t>(node)].skin = skin;
}

Vec3 GltfBuilder::WorldTranslation(int node) const {
    // Rest rotations of skinned joints are the identity, so translations simply add up.
    Vec3 sum{0, 0, 0};
    // Climbs to the top of the scene, where the parent is negative. Nodes without a stored
    // translation add nothing.
    for (int at = node; at >= 0; at = m_parents[static_cast<size_t>(at)]) {
        const auto& t = m_model.nodes[static_cast<size_t>(at)].translation;
        if (t.size() == 3)
            for (size_t c = 0; c < 3; ++c) sum[c] += t[c];
    }
    return sum;
}

// The order of `joints` is what the vertices' joint numbers refer to, and the matrices follow the
// same order. Parents and translations must be final by now, as the rest positions are read here.
int GltfBuilder::AddSkin(const std::string& name, const std::vector<int>& joints, int skeleton) {
    std::vector<float> matrices;
    for (int joint : joints) {
        const Vec3 t = WorldTranslation(joint);
        // Column-major, so the translation fills elements 12 to 14. Undoing the rest position
        // moves a vertex into the joint's own space: a joint at (0.22, 1.02, 0) gets (-0.22,
        // -1.02, 0).
        const float m[16] = {1,
                             0,
                             0,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             0,
                             1,
                             0,
                             static_cast<float>(Round(-t[0])),
                             static_cast<float>(Round(-t[1])),
                             static_cast<float>(Round(-t[2])),
                             1};
        matrices.insert(matrices.end(), m, m + 16);
    }
    tinygltf::Skin skin;
    skin.name = name;
    skin.joints = joints;
    skin.skeleton = skeleton;
    skin.inverseBindMatrices = AddAccessor(matrices, TINYGLTF_TYPE_MAT4, static_cast<int>(joints.size()), false, 0);
    m_model.skins.push_back(skin);
    return static_cast<int>(m_model.skins.size()) - 1;
}

void GltfBuilder::AddAnimation(const std::string& name, const std::vector<Track>& tracks, bool loop, double length,
                               const std::vector<ClipEvent>& events) {
    tinygltf::Animation animation;
    animation.name = name;
    // Each channel stores its own copy of the times, so a track with both rotations and
    // translations writes them twice. There must be one value per time, since the output's count
    // is taken from the times.
    auto addChannel = [&](int node, const std::vector<double>& times, const std::vector<float>& values, int type,
                          const char* path) {
        std::vector<float> t(times.begin(), times.end());
        tinygltf::AnimationSampler sampler;
        sampler.input = AddAccessor(t, TINYGLTF_TYPE_SCALAR, static_cast<int>(t.size()), true, 0);
        sampler.output = AddAccessor(values, type, static_cast<int>(t.size()), false, 0);
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        channel.sampler = static_cast<int>(animation.samplers.size()) - 1;
        channel.target_node = node;
        channel.target_path = path;
        animation.channels.push_back(channel);
    };
    for (const Track& track : tracks) {
        if (!track.rotations.empty()) {
            std::vector<float> v;
            for (const Quat& q : track.rotations)
                for (double c : q) v.push_back(static_cast<float>(c));
            addChannel(track.node, track.times, v, TINYGLTF_TYPE_VEC4, "rotation");
        }
        if (!track.translations.empty()) {
            std::vector<float> v;
            for (const Vec3& p : track.translations)
                for (double c : p) v.push_back(static_cast<float>(c));
            addChannel(track.node, track.times, v, TINYGLTF_TYPE_VEC3, "translation");
        }
    }
    // glTF animations have no fields for looping, clip length or events, so these travel in the
    // extras. The event list and an event's string are left out when empty, so a reader has to
    // treat both as optional.
    tinygltf::Value::Object extras;
    extras["loop"] = tinygltf::Value(loop);
    extras["length"] = tinygltf::Value(length);
    if (!events.empty()) {
        tinygltf::Value::Array list;
        for (const ClipEvent& e : events) {
            tinygltf::Value::Object event;
            event["time"] = tinygltf::Value(e.time);
            event["function"] = tinygltf::Value(e.function);
            if (!e.string.empty()) event["string"] = tinygltf::Value(e.string);
            list.emplace_back(std::move(event));
        }
        extras["events"] = tinygltf::Value(std::move(list));
    }
    animation.extras = tinygltf::Value(std::move(extras));
    m_model.animations.push_back(animation);
}

std::string GltfBuilder::Write() {
    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    // The flags ask for indented JSON rather than the binary form. With no file to put beside the
    // stream, the buffer is embedded in the text as a base64 data URI.
    writer.WriteGltfSceneToStream(&m_model, out, true, false);
    return out.str();
}

}  // namespace modelgen
