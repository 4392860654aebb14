// What one camera paints in a frame, in painting order, worked out from the render model alone
// (no graphics calls, so tests can read it headless). A renderer is drawn when it is enabled, its
// object is active and on a layer of the camera's culling mask, and its MeshFilter holds a mesh
// with triangles. Everything is blended, so the list is painted back to front: farther from the
// camera (the mesh's bounds centre along the camera's forward axis, to 1/1024 unit) first; at the
// same distance, objects in scene order (scenes in load order, parents before their children,
// siblings in order), so an interface element's children paint over it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class Runtime;
class Texture;

// How a material asks to be drawn: its named properties read once.
struct DrawMaterial {
    // Vertex colours only; a main texture ("_MainTex") times the vertex colours; glyphs from the
    // six font atlases "_Font0".."_Font5", picked per vertex by the second texture coordinate.
    enum class Kind { VertexColor, Textured, Font };
    static constexpr int kFontSlots = 6;

    Kind kind = Kind::VertexColor;
    // "_Color" times "_Tint" (each white when the material does not set it).
    Color tint{1, 1, 1, 1};
    const Texture* mainTexture = nullptr;
    std::array<const Texture*, kFontSlots> fonts{};

    // A renderer without a material draws its vertex colours.
    static DrawMaterial From(const Material* material);
};

struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    DrawMaterial material;
    Matrix4x4 localToWorld;
    float depth = 0.0f;            // along the camera's forward axis
    size_t sceneOrder = 0;         // the object's place in scene order
};

class DrawList {
public:
    // The current runtime's renderers that `camera` sees, sorted for painting.
    void Gather(const Camera& camera, const Runtime& runtime);
    const std::vector<DrawItem>& GetItems() const { return m_items; }

private:
    std::vector<DrawItem> m_items;
};

}  // namespace engine
