/*
 * Turns glTF 2.0 text or binary data into an engine Model in two stages. Parse lets tinygltf
 * decode the bytes, with the files they name opened through the Sandbox callbacks, and leaves the
 * result in a ParsedGltf. Build then runs Convert, which copies everything into the game's frame,
 * reading accessors through Reader; the first error ends the load and the half-filled model is
 * dropped. Nodes, textures, materials, skins and meshes are added in the file's order, so the
 * file's indices are carried over unchanged. The registrations at the end offer the load both as
 * one call and as two steps.
 */
#include "engine/model/GltfLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/content/AssetFileLoaders.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/model/AnimationClip.h"
#include "engine/model/Model.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// glTF is right-handed with +x to the left of a model facing +z; the game is left-handed with +x
// to the right. Negating x turns one into the other.
Vector3 ToGame(double x, double y, double z) {
    // Used for positions, normals and translations: (1, 2, 3) becomes (-1, 2, 3). Scales must not
    // pass through here, since mirroring an axis leaves its scale factor alone.
    return {static_cast<float>(-x), static_cast<float>(y), static_cast<float>(z)};
}
Quaternion ToGameRotation(double x, double y, double z, double w) {
    // Mirroring x keeps a turn about x but reverses turns about y and z, hence the two sign
    // changes. A quarter turn about y, (0, 0.707, 0, 0.707), takes +z to +x; it becomes (0,
    // -0.707, 0, 0.707), which takes +z to -x, the mirror image of the same motion.
    return Quaternion{static_cast<float>(x), static_cast<float>(-y), static_cast<float>(-z), static_cast<float>(w)}
        .Normalized();
}
Matrix4x4 ToGameMatrix(const float* columnMajor) {
    // Applies the mirror on both sides of the matrix (S * M * S, S negating x), so that it takes
    // mirrored points to mirrored points. The input is column-major: the x translation sits at
    // index 12, which is c = 3, r = 0.
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            // An element changes sign when exactly one of its row and column is the x one. Element
            // (0, 0) is negated twice and so keeps its sign, while the x translation at (0, 3)
            // flips.
            const float sign = ((r == 0) != (c == 0)) ? -1.0f : 1.0f;
            m(r, c) = columnMajor[c * 4 + r] * sign;
        }
    return m;
}

// Expects a pure rotation with unit-length columns; the node code divides the scale out first.
// Each branch works out the largest usable component from the diagonal and gets the others by
// dividing by it, so the divisor stays well away from zero.
Quaternion FromRotationMatrix(const Matrix4x4& m) {
    const float trace = m(0, 0) + m(1, 1) + m(2, 2);
    Quaternion q;
    // The identity has trace 3, so s = 4 and q = (0, 0, 0, 1). For half turns w is near zero and
    // this formula would divide by almost nothing, which is why the other branches exist.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m(2, 1) - m(1, 2)) / s, (m(0, 2) - m(2, 0)) / s, (m(1, 0) - m(0, 1)) / s, 0.25f * s};
    } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
        // A half turn about x has the diagonal (1, -1, -1) and trace -1, so it lands here: s =
        // sqrt(4) * 2 = 4 and q = (1, 0, 0, 0).
        const float s = std::sqrt(1.0f + m(0, 0) - m(1, 1) - m(2, 2)) * 2.0f;
        q = {0.25f * s, (m(0, 1) + m(1, 0)) / s, (m(0, 2) + m(2, 0)) / s, (m(2, 1) - m(1, 2)) / s};
    } else if (m(1, 1) > m(2, 2)) {
        const float s = std::sqrt(1.0f + m(1, 1) - m(0, 0) - m(2, 2)) * 2.0f;
        q = {(m(0, 1) + m(1, 0)) / s, 0.25f * s, (m(1, 2) + m(2, 1)) / s, (m(0, 2) - m(2, 0)) / s};
    } else {
        const float s = std::sqrt(1.0f + m(2, 2) - m(0, 0) - m(1, 1)) * 2.0f;
        q = {(m(0, 2) + m(2, 0)) / s, (m(1, 2) + m(2, 1)) / s, 0.25f * s, (m(1, 0) - m(0, 1)) / s};
    }
    return q.Normalized();
}

// Refuses buffer and image files outside the model's own folder, so a model cannot read any file
// it names.
struct Sandbox {
    fs::path base;
    // Both paths are made canonical first, so ".." and symbolic links are resolved before the
    // comparison. A path that cannot be resolved counts as outside.
    bool Contains(const std::string& path) const {
        std::error_code ec;
        const fs::path full = fs::weakly_canonical(fs::path(path), ec);
        if (ec) return false;
        const fs::path root = fs::weakly_canonical(base, ec);
        if (ec) return false;
        // Compares whole path components rather than characters, so "/models/cat2/a.bin" is not
        // taken to lie in "/models/cat". The four-iterator form stops at the shorter path; the
        // file is inside when every component of the root was matched.
        auto mismatch = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
        return mismatch.first == root.end();
    }
};

// A file outside the folder is reported as not existing. The error_code overload keeps a file
// system failure from throwing through tinygltf; it reads as false.
bool SandboxFileExists(const std::string& path, void* user) {
    std::error_code ec;
    return static_cast<Sandbox*>(user)->Contains(path) && fs::is_regular_file(path, ec);
}
std::string SandboxExpand(const std::string& path, void*) { return path; }  // no "~" or variables
bool SandboxRead(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    // Checks the folder again instead of relying on SandboxFileExists having been asked before.
    // Messages are appended, because tinygltf may already have put text of its own in err.
    if (!static_cast<Sandbox*>(user)->Contains(path)) {
        if (err) *err += "refused to read \"" + path + "\" outside the model's folder\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (err) *err += "cannot read \"" + path + "\"\n";
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
bool SandboxWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "writing is not allowed while loading\n";
    return false;
}

// Copies accessors out of the glTF buffers into plain vectors. Both public readers go through
// Locate, then Bytes, and decode elements only when those have passed. It holds references to the
// glTF model and the error string, so both must outlive it.
class Reader {
public:
    // An accessor without a buffer view reads as zeros; more than a model could use is refused.
    static constexpr size_t kMaxElementsWithoutView = size_t{1} << 20;

    Reader(const tinygltf::Model& gltf, std::string& error) : m_gltf(gltf), m_error(error) {}

    bool Fail(const std::string& what) {
        // The first message wins, so the error string has to be empty when a conversion starts.
        // Returning false lets a caller record the failure and leave in one statement.
        if (m_error.empty()) m_error = what;
        return false;
    }

    // An accessor as floats, `components` per element (normalised integers become 0..1).
    bool Floats(int index, int type, std::vector<float>& out, const std::string& what) {
        const tinygltf::Accessor* a = nullptr;
        if (!Locate(index, what, a)) return false;
        // The element type must match exactly, because callers index the result with a fixed
        // number of floats per element.
        if (a->type != type) return Fail(what + ": accessor " + std::to_string(index) + " has the wrong element type");
        const int n = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a->type));
        const unsigned char* data = nullptr;
        size_t stride = 0;
        if (!Bytes(index, *a, what, data, stride)) return false;
        // The allocation comes after Bytes has checked the count against the real data or the
        // limit for accessors without a view, so a huge count in a small file is refused before it
        // costs memory.
        out.assign(a->count * static_cast<size_t>(n), 0.0f);
        if (!data) return true;  // no buffer view: all zeros
        for (size_t i = 0; i < a->count; ++i) {
            const unsigned char* e = data + i * stride;
            for (int c = 0; c < n; ++c) {
                float v = 0.0f;
                switch (a->componentType) {
                    case TINYGLTF_COMPONENT_TYPE_FLOAT:
                        // Copied by memcpy because the offset and stride come from the file and
                        // need not leave the float aligned.
                        std::memcpy(&v, e + c * 4, 4);
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                        // A byte of 51 reads as 0.2 when normalised and as 51.0 otherwise.
                        v = e[c] / (a->normalized ? 255.0f : 1.0f);
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                        uint16_t s;
                        std::memcpy(&s, e + c * 2, 2);
                        v = s / (a->normalized ? 65535.0f : 1.0f);
                        break;
                    }
                    // Signed bytes, signed shorts and 32-bit integers end up here and fail the
                    // load.
                    default:
                        return Fail(what + ": accessor " + std::to_string(index) +
                                    " has an unsupported component type");
                }
                // Refuses infinities as well as NaN. The later checks on key times compare values
                // directly, and a NaN would slip through such comparisons.
                if (!std::isfinite(v))
                    return Fail(what + ": accessor " + std::to_string(index) + " holds a value that is not a number");
                out[i * static_cast<size_t>(n) + static_cast<size_t>(c)] = v;
            }
        }
        return true;
    }

    // An accessor of unsigned integers (indices, joints).
    bool Integers(int index, std::vector<uint32_t>& out, int& components, const std::string& what) {
        const tinygltf::Accessor* a = nullptr;
        if (!Locate(index, what, a)) return false;
        // Any element type is accepted here; the caller gets the component count back and checks
        // it, 4 for joints and 1 for indices.
        components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a->type));
        const unsigned char* data = nullptr;
        size_t stride = 0;
        if (!Bytes(index, *a, what, data, stride)) return false;
        out.assign(a->count * static_cast<size_t>(components), 0u);
        // Without a buffer view every integer is 0, as glTF defines, so the zeros from assign are
        // the final values.
        if (!data) return true;
        for (size_t i = 0; i < a->count; ++i) {
            const unsigned char* e = data + i * stride;
            for (int c = 0; c < components; ++c) {
                uint32_t v = 0;
                switch (a->componentType) {
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                        v = e[c];
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                        uint16_t s;
                        std::memcpy(&s, e + c * 2, 2);
                        v = s;
                        break;
                    }
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                        std::memcpy(&v, e + c * 4, 4);
                        break;
                    // Floats and signed integers are refused rather than converted, since these
                    // values are used as indices.
                    default:
                        return Fail(what + ": accessor " + std::to_string(index) + " is not of unsigned integers");
                }
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
            }
        }
        return true;
    }

private:
    bool Locate(int index, const std::string& what, const tinygltf::Accessor*& out) {
        // A negative index is how tinygltf marks an absent reference, and it fails here. Callers
        // test optional references such as indices or inverse bind matrices before asking for
        // them.
        if (index < 0 || static_cast<size_t>(index) >= m_gltf.accessors.size())
            return Fail(what + ": no accessor " + std::to_string(index));
        out = &m_gltf.accessors[static_cast<size_t>(index)];
        // Sparse accessors carry replacement values beside their base data. Reading the base alone
        // would give wrong values without a message, so the load fails instead.
        if (out->sparse.isSparse) return Fail(what + ": sparse accessors are not supported");
        return true;
    }

    // Where the accessor's elements lie, checked before anything is allocated for them: every
    // size is computed without wrapping, so a crafted count cannot pass as a small one.
    bool Bytes(int index, const tinygltf::Accessor& a, const std::string& what, const unsigned char*& data,
               size_t& stride) {
        // On success a null pointer tells the caller that there is no buffer view and the elements
        // are zeros; stride is then left as it was.
        data = nullptr;
        const std::string accessor = what + ": accessor " + std::to_string(index);
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        // tinygltf returns a negative size for a type it does not know. This has to be caught
        // before the casts below, which would turn it into a huge number.
        if (componentSize <= 0 || components <= 0) return Fail(accessor + " is of an unknown type");
        // Bytes in one tightly packed element: a VEC3 of floats takes 4 * 3 = 12.
        const size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
        if (a.bufferView < 0) {
            // All zeros, taking no room in the file: only the limit stops a count from taking memory.
            if (a.count > kMaxElementsWithoutView)
                return Fail(accessor + " has " + std::to_string(a.count) + " elements and no buffer view (at most " +
                            std::to_string(kMaxElementsWithoutView) + ")");
            return true;
        }
        if (static_cast<size_t>(a.bufferView) >= m_gltf.bufferViews.size())
            return Fail(accessor + ": no buffer view " + std::to_string(a.bufferView));
        const tinygltf::BufferView& view = m_gltf.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m_gltf.buffers.size())
            return Fail(accessor + ": no buffer " + std::to_string(view.buffer));
        const tinygltf::Buffer& buffer = m_gltf.buffers[static_cast<size_t>(view.buffer)];
        // A stride of 0 means the elements are packed back to back. A larger one occurs where
        // several attributes are interleaved in one view.
        stride = view.byteStride ? view.byteStride : element;
        if (stride < element) return Fail(accessor + ": a buffer view stride smaller than its elements");
        size_t viewEnd = 0, needed = 0, accessorEnd = 0;
        // The view has to lie inside its buffer before the accessor is measured against the view.
        // The sum is tested for overflow first, as a wrapped viewEnd could look small enough.
        if (__builtin_add_overflow(view.byteOffset, view.byteLength, &viewEnd) || viewEnd > buffer.data.size())
            return Fail(accessor + ": buffer view " + std::to_string(a.bufferView) +
                        " reads past the end of its buffer");
        // The last element needs its own bytes but not the padding after it: 3 elements of 12
        // bytes at stride 16 need 16 * 2 + 12 = 44 bytes, not 48. An empty accessor needs none and
        // is handled first, because count - 1 would wrap.
        const bool fits = a.count == 0 || (!__builtin_mul_overflow(stride, a.count - 1, &needed) &&
                                           !__builtin_add_overflow(needed, element, &needed));
        // The accessor's offset counts from the start of its view, so its end is compared with the
        // view's length and not with the buffer's size.
        if (!fits || __builtin_add_overflow(a.byteOffset, needed, &accessorEnd) || accessorEnd > view.byteLength)
            return Fail(accessor + " reads past the end of buffer view " + std::to_string(a.bufferView) + " (" +
                        std::to_string(a.count) + " elements)");
        // Points into the glTF model's own buffer, so it is valid only while that buffer is
        // neither changed nor freed.
        data = buffer.data.data() + view.byteOffset + a.byteOffset;
        return true;
    }

    const tinygltf::Model& m_gltf;
    std::string& m_error;
};

// A missing key, a value that is not a number and a parent that is not an object all give the
// fallback, so optional extras never fail a load by themselves.
float NumberOr(const tinygltf::Value& object, const char* key, float fallback) {
    if (!object.IsObject() || !object.Has(key)) return fallback;
    const tinygltf::Value& v = object.Get(key);
    return v.IsNumber() || v.IsInt() ? static_cast<float>(v.GetNumberAsDouble()) : fallback;
}
// Gives an empty string when the key is missing or holds something other than a string.
std::string StringOr(const tinygltf::Value& object, const char* key) {
    if (!object.IsObject() || !object.Has(key) || !object.Get(key).IsString()) return {};
    return object.Get(key).Get<std::string>();
}

bool Convert(const tinygltf::Model& gltf, Model& model, std::string& error) {
    // The sections below depend on their order. Nodes come first because skins and animations
    // refer to them, and the joint check needs nodes, skins and meshes together. A failure leaves
    // the model partly filled; Build throws it away.
    Reader read(gltf, error);
    // Nodes.
    auto& nodes = model.GetNodes();
    // Sized once up front, so each node keeps its glTF index. Children, joints, roots and
    // animation targets can then use the file's numbers directly.
    nodes.resize(gltf.nodes.size());
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
        const tinygltf::Node& src = gltf.nodes[i];
        ModelNode& node = nodes[i];
        // Animation channels refer to nodes by name, so a nameless node is given one from its
        // index, such as "Node3".
        node.m_name = src.name.empty() ? "Node" + std::to_string(i) : src.name;
        // A node gives either a full matrix or separate translation, rotation and scale. The
        // matrix is mirrored first and then taken apart, so the parts need no further change of
        // frame.
        if (src.matrix.size() == 16) {
            float raw[16];
            for (int k = 0; k < 16; ++k) raw[k] = static_cast<float>(src.matrix[static_cast<size_t>(k)]);
            const Matrix4x4 m = ToGameMatrix(raw);
            node.m_position = {m(0, 3), m(1, 3), m(2, 3)};
            Vector3 axes[3];
            for (int c = 0; c < 3; ++c) axes[c] = {m(0, c), m(1, c), m(2, c)};
            // Each scale factor is the length of a column: the column (0, 2, 0) gives scale 2 and
            // the axis (0, 1, 0).
            node.m_scale = {axes[0].Magnitude(), axes[1].Magnitude(), axes[2].Magnitude()};
            Matrix4x4 r = Matrix4x4::Identity;
            for (int c = 0; c < 3; ++c) {
                // A column squashed to nothing is divided by 1 instead of its length, which avoids
                // a division by zero that would fill the rotation with NaN.
                const float s = node.m_scale[c] > 1e-8f ? node.m_scale[c] : 1.0f;
                for (int row = 0; row < 3; ++row) r(row, c) = axes[c][row] / s;
            }
            node.m_rotation = FromRotationMatrix(r);
        } else {
            // Parts the file leaves out keep the values a new ModelNode has. Scale is copied
            // without a sign change, because the mirror cancels itself on a diagonal matrix.
            if (src.translation.size() == 3)
                node.m_position = ToGame(src.translation[0], src.translation[1], src.translation[2]);
            if (src.rotation.size() == 4)
                node.m_rotation = ToGameRotation(src.rotation[0], src.rotation[1], src.rotation[2], src.rotation[3]);
            if (src.scale.size() == 3)
                node.m_scale = {static_cast<float>(src.scale[0]), static_cast<float>(src.scale[1]),
                                static_cast<float>(src.scale[2])};
        }
        // The size is cast to int so that -1, meaning no mesh, passes. Compared as unsigned, -1
        // would become the largest value and be refused. The skin test below works the same way.
        if (src.mesh >= static_cast<int>(gltf.meshes.size()))
            return read.Fail("node \"" + node.m_name + "\": no mesh " + std::to_string(src.mesh));
        if (src.skin >= static_cast<int>(gltf.skins.size()))
            return read.Fail("node \"" + node.m_name + "\": no skin " + std::to_string(src.skin));
        node.m_mesh = src.mesh;
        node.m_skin = src.skin;
        for (int child : src.children) {
            // Checked before the link is stored, since the parent pass below indexes nodes with
            // these numbers unchecked.
            if (child < 0 || static_cast<size_t>(child) >= gltf.nodes.size() || static_cast<size_t>(child) == i)
                return read.Fail("node \"" + node.m_name + "\": no child node " + std::to_string(child));
            node.m_children.push_back(child);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int32_t child : nodes[i].m_children) {
            // Relies on m_parent being negative until a parent is set. A node listed twice by the
            // same parent is refused too, as its second entry finds the parent already set.
            if (nodes[static_cast<size_t>(child)].m_parent >= 0)
                return read.Fail("node \"" + nodes[static_cast<size_t>(child)].m_name + "\" has two parents");
            nodes[static_cast<size_t>(child)].m_parent = static_cast<int32_t>(i);
        }
    // A loop of children has no root above it: walk up from every node.
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Without a loop a node has at most nodes.size() - 1 ancestors, so more steps than nodes
        // proves one. Two nodes that are each other's child reach step 3 with 2 nodes and fail.
        // Together with the single-parent rule this leaves a set of trees.
        size_t steps = 0;
        for (int32_t at = nodes[i].m_parent; at >= 0; at = nodes[static_cast<size_t>(at)].m_parent)
            if (++steps > nodes.size()) return read.Fail("node \"" + nodes[i].m_name + "\" is its own ancestor");
    }
    auto& roots = model.GetRootNodes();
    // Uses the default scene if one is named, otherwise the first one. The value -1 remains when
    // the file has no scenes at all.
    const int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : (gltf.scenes.empty() ? -1 : 0);
    if (sceneIndex >= static_cast<int>(gltf.scenes.size())) return read.Fail("no scene " + std::to_string(sceneIndex));
    if (sceneIndex >= 0) {
        for (int n : gltf.scenes[static_cast<size_t>(sceneIndex)].nodes) {
            // A scene may list root nodes only. Accepting a node that has a parent would make it
            // reachable twice, once as a root and once as a child.
            if (n < 0 || static_cast<size_t>(n) >= nodes.size() || nodes[static_cast<size_t>(n)].m_parent >= 0)
                return read.Fail("scene " + std::to_string(sceneIndex) + ": node " + std::to_string(n) +
                                 " is not a root node");
            roots.push_back(n);
        }
    } else {
        // With no scene to go by, every node without a parent becomes a root.
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].m_parent < 0) roots.push_back(static_cast<int32_t>(i));
    }

    // Images, decoded by the loader into 8-bit RGBA (16-bit channels keep their high byte).
    for (size_t i = 0; i < gltf.images.size(); ++i) {
        const tinygltf::Image& image = gltf.images[i];
        const std::string what = "image " + std::to_string(i) + (image.name.empty() ? "" : " \"" + image.name + "\"");
        auto texture = std::make_unique<Texture>();
        // An image held in a data URI would otherwise be named after its whole encoded content, so
        // it gets a name from its index. Calling rfind with position 0 tests just the start of the
        // string.
        texture->SetName(image.name.empty()
                             ? (image.uri.rfind("data:", 0) == 0 ? "Image" + std::to_string(i) : image.uri)
                             : image.name);
        // The size and layout are checked before they are used in the arithmetic below; an image
        // that was never decoded has no positive width and height and stops here.
        if (image.width <= 0 || image.height <= 0 || image.component != 4 || (image.bits != 8 && image.bits != 16))
            return read.Fail(what + ": not an image of 8 or 16 bits per channel");
        // Widened before multiplying, so a large image does not overflow int.
        const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
        const size_t bytesPerChannel = static_cast<size_t>(image.bits / 8);
        // The copy loop indexes image.image without a check, so the exact size has to hold first:
        // a 2 by 2 image needs 16 bytes at 8 bits and 32 at 16 bits.
        if (image.image.size() != pixels * 4 * bytesPerChannel)
            return read.Fail(what + ": pixel data of the wrong size");
        std::vector<uint8_t> rgba(pixels * 4);
        for (size_t b = 0; b < rgba.size(); ++b)
            rgba[b] = bytesPerChannel == 1 ? image.image[b] : image.image[b * 2 + 1];  // little-endian high byte
        texture->SetPixels(image.width, image.height, std::move(rgba));
        model.AddTexture(std::move(texture));
    }
    // Materials name a glTF texture, which in turn names an image. One Texture was added per
    // image, so the image index is the one stored. A missing texture or image gives -1.
    auto imageOfTexture = [&](int textureIndex) -> int32_t {
        if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= gltf.textures.size()) return -1;
        const int source = gltf.textures[static_cast<size_t>(textureIndex)].source;
        return source >= 0 && static_cast<size_t>(source) < gltf.images.size() ? source : -1;
    };

    // Materials.
    for (const tinygltf::Material& src : gltf.materials) {
        // One entry is added per glTF material, in order, so a primitive's material index fits
        // this list as it is.
        ModelMaterial& m = model.GetMaterials().emplace_back();
        m.m_name = src.name;
        const auto& base = src.pbrMetallicRoughness.baseColorFactor;
        // The length is tested because the factor comes from a list in the file; with any other
        // length the material's own default stays.
        if (base.size() == 4) m.m_baseColor = {float(base[0]), float(base[1]), float(base[2]), float(base[3])};
        if (src.emissiveFactor.size() == 3)
            m.m_emissive = {float(src.emissiveFactor[0]), float(src.emissiveFactor[1]), float(src.emissiveFactor[2]),
                            1.0f};
        m.m_metallic = static_cast<float>(src.pbrMetallicRoughness.metallicFactor);
        m.m_roughness = static_cast<float>(src.pbrMetallicRoughness.roughnessFactor);
        m.m_doubleSided = src.doubleSided;
        const int textureIndex = src.pbrMetallicRoughness.baseColorTexture.index;
        if (textureIndex >= 0) {
            // A material without a texture is fine, but one that names a texture with no usable
            // image fails the load instead of being drawn untextured.
            m.m_baseColorTexture = imageOfTexture(textureIndex);
            if (m.m_baseColorTexture < 0)
                return read.Fail("material \"" + src.name + "\": no texture " + std::to_string(textureIndex) +
                                 " with an image");
        }
    }

    // Skins.
    for (size_t s = 0; s < gltf.skins.size(); ++s) {
        const tinygltf::Skin& src = gltf.skins[s];
        ModelSkin& skin = model.GetSkins().emplace_back();
        skin.m_name = src.name;
        const std::string what = "skin \"" + src.name + "\"";
        // The order must be kept: the numbers in JOINTS_0 are positions in this list, not node
        // indices.
        for (int joint : src.joints) {
            if (joint < 0 || static_cast<size_t>(joint) >= nodes.size())
                return read.Fail(what + ": no joint node " + std::to_string(joint));
            skin.m_joints.push_back(joint);
        }
        // An index past the end becomes -1 instead of an error, unlike a bad joint.
        skin.m_skeleton = src.skeleton < static_cast<int>(nodes.size()) ? src.skeleton : -1;
        if (src.inverseBindMatrices >= 0) {
            std::vector<float> m;
            if (!read.Floats(src.inverseBindMatrices, TINYGLTF_TYPE_MAT4, m, what)) return false;
            // A MAT4 is 16 floats, so 32 floats are matrices for 2 joints. Both lists are indexed
            // by joint and must have the same length.
            if (m.size() / 16 != skin.m_joints.size())
                return read.Fail(what + ": " + std::to_string(m.size() / 16) + " inverse bind matrices for " +
                                 std::to_string(skin.m_joints.size()) + " joints");
            // Mirroring an inverse matrix on both sides gives the inverse of the mirrored matrix,
            // so these still undo the converted bind pose.
            for (size_t j = 0; j < skin.m_joints.size(); ++j)
                skin.m_inverseBindMatrices.push_back(ToGameMatrix(&m[j * 16]));
        } else {
            // glTF defines missing inverse bind matrices as identities. Filling them in keeps one
            // matrix per joint in either case.
            skin.m_inverseBindMatrices.assign(skin.m_joints.size(), Matrix4x4::Identity);
        }
    }

    // Meshes.
    for (size_t mi = 0; mi < gltf.meshes.size(); ++mi) {
        const tinygltf::Mesh& src = gltf.meshes[mi];
        ModelMesh& mesh = model.GetMeshes().emplace_back();
        mesh.m_name = src.name.empty() ? "Mesh" + std::to_string(mi) : src.name;
        for (size_t pi = 0; pi < src.primitives.size(); ++pi) {
            const tinygltf::Primitive& prim = src.primitives[pi];
            const std::string what = "mesh \"" + mesh.m_name + "\" primitive " + std::to_string(pi);
            // A mode of -1 means the file gave none, and glTF's default is triangles. Strips,
            // fans, lines and points are refused.
            if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES)
                return read.Fail(what + ": only triangles are supported");
            auto position = prim.attributes.find("POSITION");
            if (position == prim.attributes.end()) return read.Fail(what + ": no POSITION attribute");
            ModelPrimitive& out = mesh.m_primitives.emplace_back();
            // A primitive without a material holds -1 and passes the test.
            if (prim.material >= static_cast<int>(gltf.materials.size()))
                return read.Fail(what + ": no material " + std::to_string(prim.material));
            out.m_material = prim.material;
            std::vector<float> f;
            if (!read.Floats(position->second, TINYGLTF_TYPE_VEC3, f, what + " POSITION")) return false;
            // This vertex count is the reference: the other attributes have to match it and the
            // indices have to stay below it.
            const size_t count = f.size() / 3;
            for (size_t v = 0; v < count; ++v) out.m_positions.push_back(ToGame(f[v * 3], f[v * 3 + 1], f[v * 3 + 2]));
            // A missing attribute counts as success and leaves values empty, so the matching model
            // array stays empty too. An attribute that is present must have one element per
            // vertex.
            auto attribute = [&](const char* name, int type, std::vector<float>& values) {
                auto it = prim.attributes.find(name);
                if (it == prim.attributes.end()) return true;
                if (!read.Floats(it->second, type, values, what + " " + name)) return false;
                const size_t n = static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type)));
                if (values.size() / n != count)
                    return read.Fail(what + ": " + name + " has a different vertex count than POSITION");
                return true;
            };
            std::vector<float> normals, uv, uv2, weights;
            if (!attribute("NORMAL", TINYGLTF_TYPE_VEC3, normals) || !attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, uv) ||
                !attribute("TEXCOORD_1", TINYGLTF_TYPE_VEC2, uv2) ||
                !attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4, weights))
                return false;
            // The loops here are bounded by the data read, so an absent attribute adds nothing.
            // Texture coordinates and weights have no x direction in space and are copied without
            // mirroring.
            for (size_t v = 0; v * 3 < normals.size(); ++v)
                out.m_normals.push_back(ToGame(normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]));
            for (size_t v = 0; v * 2 < uv.size(); ++v) out.m_uv.push_back({uv[v * 2], uv[v * 2 + 1]});
            for (size_t v = 0; v * 2 < uv2.size(); ++v) out.m_uv2.push_back({uv2[v * 2], uv2[v * 2 + 1]});
            for (size_t v = 0; v * 4 < weights.size(); ++v)
                out.m_weights.push_back({weights[v * 4], weights[v * 4 + 1], weights[v * 4 + 2], weights[v * 4 + 3]});
            if (auto joints = prim.attributes.find("JOINTS_0"); joints != prim.attributes.end()) {
                std::vector<uint32_t> j;
                int components = 0;
                if (!read.Integers(joints->second, j, components, what + " JOINTS_0")) return false;
                // The component count is tested first, because the loop below reads four values
                // for each vertex.
                if (components != 4 || j.size() / 4 != count)
                    return read.Fail(what + ": JOINTS_0 is not four joints per vertex");
                for (size_t v = 0; v < count; ++v) {
                    std::array<uint16_t, 4> four{};
                    for (size_t k = 0; k < 4; ++k) {
                        // The model stores joints in 16 bits, where 65536 would wrap to joint 0.
                        // Whether the joint exists in the skin is tested later, once a node ties
                        // mesh and skin together.
                        if (j[v * 4 + k] > 0xffff) return read.Fail(what + ": a joint index beyond 65535");
                        four[k] = static_cast<uint16_t>(j[v * 4 + k]);
                    }
                    out.m_joints.push_back(four);
                }
                // Joints mean nothing without weights, so both must be there. The reverse, weights
                // without joints, is let through.
                if (out.m_weights.size() != count) return read.Fail(what + ": JOINTS_0 without WEIGHTS_0");
            }
            if (prim.indices >= 0) {
                std::vector<uint32_t> indices;
                int components = 0;
                if (!read.Integers(prim.indices, indices, components, what + " indices")) return false;
                if (components != 1) return read.Fail(what + ": indices are not scalars");
                for (uint32_t index : indices) {
                    // Keeps every stored index inside the vertex arrays, so code that draws or
                    // walks the triangles can use them directly.
                    if (index >= count)
                        return read.Fail(what + ": index " + std::to_string(index) + " beyond its " +
                                         std::to_string(count) + " vertices");
                    out.m_indices.push_back(static_cast<int32_t>(index));
                }
            } else {
                // Without an index list the vertices are used in file order, three to a triangle,
                // so the model has indices in both cases.
                for (size_t v = 0; v < count; ++v) out.m_indices.push_back(static_cast<int32_t>(v));
            }
            // Must come before the swap below, which touches t + 1 and t + 2 for every t; a
            // leftover corner would make it run past the end. A triangle 0, 1, 2 then becomes 0,
            // 2, 1.
            if (out.m_indices.size() % 3 != 0) return read.Fail(what + ": an index count that is not a multiple of 3");
            // Negating x mirrors every triangle: swapping two corners keeps the front face in front
            // (clockwise seen from outside in the game's frame).
            for (size_t t = 0; t < out.m_indices.size(); t += 3) std::swap(out.m_indices[t + 1], out.m_indices[t + 2]);
        }
    }
    // Joint indices must name joints of the skin the mesh is drawn with.
    for (const ModelNode& node : nodes) {
        if (node.m_mesh < 0) continue;
        // A mesh can be used by several nodes with different skins, so the limit is taken for each
        // node and not once per mesh. A skin with 20 joints allows the joints 0 to 19.
        const size_t joints = node.m_skin >= 0 ? model.GetSkins()[static_cast<size_t>(node.m_skin)].m_joints.size() : 0;
        for (const ModelPrimitive& p : model.GetMeshes()[static_cast<size_t>(node.m_mesh)].m_primitives) {
            // A primitive without joints is rigid and needs no skin.
            if (p.m_joints.empty()) continue;
            if (node.m_skin < 0) return read.Fail("node \"" + node.m_name + "\": a skinned mesh without a skin");
            for (const auto& four : p.m_joints)
                for (uint16_t j : four)
                    if (j >= joints)
                        return read.Fail("node \"" + node.m_name + "\": joint " + std::to_string(j) +
                                         " beyond its skin's " + std::to_string(joints));
        }
    }

    // Animations.
    for (size_t ai = 0; ai < gltf.animations.size(); ++ai) {
        const tinygltf::Animation& src = gltf.animations[ai];
        auto clip = std::make_unique<AnimationClip>();
        clip->SetName(src.name.empty() ? "Animation" + std::to_string(ai) : src.name);
        const std::string what = "animation \"" + clip->GetName() + "\"";
        // Clips are found by name, so two cannot share one. A generated name such as "Animation1"
        // can also collide with a name written in the file.
        if (model.FindClip(clip->GetName())) return read.Fail(what + " twice");
        // Grows to the latest key time over the channels kept, and may then be raised by the
        // extras.
        float length = 0.0f;
        for (size_t ci = 0; ci < src.channels.size(); ++ci) {
            const tinygltf::AnimationChannel& ch = src.channels[ci];
            const std::string at = what + " channel " + std::to_string(ci);
            // Skipped before the checks on node and sampler, so such a channel cannot fail the
            // load, nor does it add to the clip's length.
            if (ch.target_path == "weights") continue;  // morph targets are not used
            if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= nodes.size())
                return read.Fail(at + ": no target node");
            if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= src.samplers.size())
                return read.Fail(at + ": no sampler " + std::to_string(ch.sampler));
            const tinygltf::AnimationSampler& sampler = src.samplers[static_cast<size_t>(ch.sampler)];
            AnimationChannel channel;
            // The channel is tied to its node by name rather than by index.
            channel.m_bone = nodes[static_cast<size_t>(ch.target_node)].m_name;
            // Translation and scale are three floats and rotation is a four-float quaternion. The
            // type chosen here is what the output accessor must have.
            int type = TINYGLTF_TYPE_VEC3;
            if (ch.target_path == "translation")
                channel.m_path = AnimationPath::Translation;
            else if (ch.target_path == "rotation")
                channel.m_path = AnimationPath::Rotation, type = TINYGLTF_TYPE_VEC4;
            else if (ch.target_path == "scale")
                channel.m_path = AnimationPath::Scale;
            else
                return read.Fail(at + ": unknown target path \"" + ch.target_path + "\"");
            // Cubic curves are played as linear ones: the tangents are dropped and the value of
            // each key is kept. Every interpolation other than "STEP" is stored as Linear.
            const bool cubic = sampler.interpolation == "CUBICSPLINE";
            channel.m_interpolation =
                sampler.interpolation == "STEP" ? AnimationInterpolation::Step : AnimationInterpolation::Linear;
            std::vector<float> times, values;
            if (!read.Floats(sampler.input, TINYGLTF_TYPE_SCALAR, times, at + " input") ||
                !read.Floats(sampler.output, type, values, at + " output"))
                return false;
            // Equal neighbouring times are accepted. The order also makes times.back() the latest
            // time, which the length below relies on.
            for (size_t k = 1; k < times.size(); ++k)
                if (times[k] < times[k - 1]) return read.Fail(at + ": key times go backwards");
            const size_t n = type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
            const size_t perKey = cubic ? 3 : 1;  // cubic keys hold in-tangent, value, out-tangent
            // The pointer arithmetic below depends on this exact size: 5 cubic rotation keys need
            // 5 * 4 * 3 = 60 floats.
            if (values.size() != times.size() * n * perKey)
                return read.Fail(at + ": key values do not match key times");
            channel.m_times = times;
            for (size_t k = 0; k < times.size(); ++k) {
                // Steps over the in-tangent of a cubic key. For key 2 of a cubic translation the
                // index is (2 * 3 + 1) * 3 = 21; for a linear one it is 2 * 3 = 6.
                const float* v = &values[(k * perKey + (cubic ? 1 : 0)) * n];
                if (channel.m_path == AnimationPath::Translation) {
                    const Vector3 p = ToGame(v[0], v[1], v[2]);
                    // Every path stores four floats per key; the fourth is 0 and unused for
                    // translation and scale. Scale is copied as it is, like a node's own scale.
                    channel.m_values.push_back({p.x, p.y, p.z, 0.0f});
                } else if (channel.m_path == AnimationPath::Rotation) {
                    const Quaternion q = ToGameRotation(v[0], v[1], v[2], v[3]);
                    channel.m_values.push_back({q.x, q.y, q.z, q.w});
                } else {
                    channel.m_values.push_back({v[0], v[1], v[2], 0.0f});
                }
            }
            if (!times.empty()) length = std::max(length, times.back());
            clip->AddChannel(std::move(channel));
        }
        // Our own additions ride in the animation's extras: loop flag and keyframe events.
        const tinygltf::Value& extras = src.extras;
        if (extras.IsObject() && extras.Has("loop") && extras.Get("loop").IsBool())
            clip->SetLooping(extras.Get("loop").Get<bool>());
        // The extras can lengthen a clip but not cut it: with a last key at 1.5, a length of 2
        // gives 2 and a length of 1 leaves 1.5. This has to be settled before the events, which
        // are checked against it.
        length = std::max(length, NumberOr(extras, "length", 0.0f));
        clip->SetLength(length);
        if (extras.IsObject() && extras.Has("events")) {
            const tinygltf::Value& events = extras.Get("events");
            if (!events.IsArray()) return read.Fail(what + ": extras \"events\" is not an array");
            for (size_t e = 0; e < events.ArrayLen(); ++e) {
                const tinygltf::Value& ev = events.Get(static_cast<int>(e));
                AnimationEvent event;
                // The fallback of -1 makes an event without a time fail the range test below. An
                // entry that is not an object fails there too.
                event.m_time = NumberOr(ev, "time", -1.0f);
                event.m_function = StringOr(ev, "function");
                event.m_stringParameter = StringOr(ev, "string");
                event.m_floatParameter = NumberOr(ev, "float", 0.0f);
                event.m_intParameter = static_cast<int32_t>(NumberOr(ev, "int", 0.0f));
                // Both ends are allowed, so an event may sit exactly at the clip's end.
                if (event.m_function.empty() || event.m_time < 0.0f || event.m_time > length)
                    return read.Fail(what + ": event " + std::to_string(e) +
                                     " needs a function and a time within the clip");
                clip->AddEvent(std::move(event));
            }
        }
        model.AddClip(std::move(clip));
    }
    return true;
}

// The file's own part of a load: nothing but the bytes and the files they name, so it may run
// on a read-ahead thread.
struct ParsedGltf {
    bool read = false;  // the file's bytes could be read
    // False with read true means the bytes were there but tinygltf refused them; Build words its
    // error accordingly.
    bool parsed = false;
    std::string err;
    tinygltf::Model gltf;
};

void Parse(const std::vector<unsigned char>& bytes, bool binary, const fs::path& baseDir, ParsedGltf& out) {
    tinygltf::TinyGLTF loader;
    // The loader keeps a plain pointer to this local object, so it has to live as long as the
    // loader is used; both end with this function.
    Sandbox sandbox{baseDir};
    loader.SetFsCallbacks({&SandboxFileExists, &SandboxExpand, &SandboxRead, &SandboxWrite, &sandbox});
    // Warnings are collected because tinygltf takes the argument, but they are not passed on.
    std::string warn;
    const std::string base = baseDir.string();
    // The bytes are already in memory here, so the reading stage has succeeded whatever the parser
    // makes of them.
    out.read = true;
    out.parsed =
        binary ? loader.LoadBinaryFromMemory(&out.gltf, &out.err, &warn, bytes.data(),
                                             static_cast<unsigned>(bytes.size()), base)
               : loader.LoadASCIIFromString(&out.gltf, &out.err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<unsigned>(bytes.size()), base);
}

// Returns null and sets error on failure, with the name put in front of the message. Everything is
// copied into the Model, so parsed may be freed afterwards.
std::unique_ptr<Model> Build(ParsedGltf& parsed, const std::string& name, std::string& error) {
    if (!parsed.read) {
        error = name + ": cannot be read";
        return nullptr;
    }
    if (!parsed.parsed) {
        // Trailing line breaks are cut so that the message reads as a single line after the name.
        std::string err = parsed.err;
        while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
        error = name + ": " + (err.empty() ? "not a glTF 2.0 file" : err);
        return nullptr;
    }
    auto model = std::make_unique<Model>();
    // The model is named after the file without folder and extension: "props/crate.glb" gives
    // "crate".
    model->SetName(fs::path(name).stem().string());
    // A fresh string rather than the caller's error, because Reader::Fail writes only to an empty
    // one and would keep an old message.
    std::string what;
    if (!Convert(parsed.gltf, *model, what)) {
        error = name + ": " + what;
        return nullptr;
    }
    return model;
}

// The result is never null; a file that could not be read leaves read false for Build to report.
// It is a shared pointer so that it can pass through the load steps as shared_ptr<void>.
std::shared_ptr<ParsedGltf> ParseFile(const fs::path& file) {
    auto parsed = std::make_shared<ParsedGltf>();
    std::vector<unsigned char> bytes;
    if (ContentFile::ReadBytes(file, bytes)) {
        // The four bytes "glTF" at the start mark the binary container. The content decides and
        // not the extension, so a binary file named .gltf loads as well. The size test keeps
        // memcmp inside short files.
        const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
        Parse(bytes, binary, file.parent_path(), *parsed);
    }
    return parsed;
}

}  // namespace

std::unique_ptr<Model> GltfLoader::LoadFile(const fs::path& file, std::string& error, const std::string& name) {
    // The temporary shared pointer lives until the end of the whole expression, so the reference
    // passed to Build stays valid throughout the call.
    return Build(*ParseFile(file), name.empty() ? file.string() : name, error);
}

// Takes JSON text only. Relative buffer and image names are looked up from baseDir, which is also
// the folder the Sandbox holds them to.
std::unique_ptr<Model> GltfLoader::LoadText(const std::string& text, const fs::path& baseDir, const std::string& name,
                                            std::string& error) {
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    ParsedGltf parsed;
    Parse(bytes, false, baseDir, parsed);
    return Build(parsed, name, error);
}

namespace {

// The end of both load paths: it passes a failure on to the report and gives a finished model its
// content path.
std::unique_ptr<Asset> BuildModelAsset(ParsedGltf& parsed, const std::string& path, ContentReport& report) {
    std::string error;
    std::unique_ptr<Model> model = Build(parsed, path, error);
    if (!model) {
        report.Error(error);
        return nullptr;
    }
    model->SetContentPath(path);
    return model;
}

// Does both stages in one call, for loads that are not split.
std::unique_ptr<Asset> ReadModelFile(const fs::path& file, const std::string& path, ContentReport& report) {
    return BuildModelAsset(*ParseFile(file), path, report);
}

// The first step does the reading and parsing without touching the report, so it can run ahead on
// another thread; the second builds the Model from what it left.
const AssetFileSteps kModelSteps{
    [](const fs::path& file) -> std::shared_ptr<void> { return ParseFile(file); },
    [](const std::shared_ptr<void>& parsed, const std::string& path, ContentReport& report) {
        // The void pointer has to be one made by the step above, as the cast does not check it.
        // The shared pointer still destroys a ParsedGltf correctly, since it remembers the type it
        // was created with.
        return BuildModelAsset(*static_cast<ParsedGltf*>(parsed.get()), path, report);
    }};

}  // namespace

// Both extensions share the same functions, because ParseFile tells text from binary by the
// content.
VX_REGISTER_ASSET_FILE(".gltf", ReadModelFile);
VX_REGISTER_ASSET_FILE(".glb", ReadModelFile);
VX_REGISTER_ASSET_FILE_STEPS(".gltf", kModelSteps);
VX_REGISTER_ASSET_FILE_STEPS(".glb", kModelSteps);

}  // namespace engine
