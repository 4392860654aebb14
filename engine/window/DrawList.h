// What one camera paints in a frame, in painting order, worked out from the render model alone
// (no graphics calls, so tests can read it headless). A renderer is drawn when it is enabled, its
// object is active and on a layer of the camera's culling mask, and it has geometry: the
// MeshFilter's mesh for a plain Renderer, its own mesh for a SkinnedMeshRenderer, the strip of a
// LineRenderer or TrailRenderer, the squares of a ParticleSystemRenderer, or the sky of a Skybox
// (centred on the camera, every slot of its model's materials). Each material slot is an item of its
// own (slot i draws sub-mesh i; slots past the last sub-mesh draw the last one again); lines and
// particles draw with their first material only.
//
// A Skybox's items come first of all, in scene order, unlit and writing no depth. Then two passes,
// with outlines between them. Opaque items (lit meshes, i.e. with normals, whose colour
// is fully opaque) come first, in scene order: they are depth-tested, write depth and have their
// back faces culled, so occlusion is right whatever the order. Then everything else, blended and
// painted back to front: farther from the camera (the bounds centre along the camera's forward
// axis, to 1/1024 unit) first; at the same distance, objects in scene order (scenes in load order,
// parents before their children, siblings in order), then material slots in order, so an interface
// element's children paint over it. Blended items are depth-tested against the opaque ones but
// write no depth. Outline items (see DrawMaterial) come after the opaque ones in scene order; a
// clear one is left out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class Runtime;
class Texture;

// How a material asks to be drawn: its named properties (see Material.h) read once, a
// renderer's property block overriding them.
struct DrawMaterial {
    // Vertex colours only; a main texture ("_MainTex") times the vertex colours; glyphs from the
    // six font atlases "_Font0".."_Font5", picked per vertex by the second texture coordinate;
    // the six character textures "_Tex0".."_Tex5", picked the same way.
    enum class Kind { VertexColor, Textured, Font, Character };
    static constexpr int kFontSlots = 6;
    static constexpr int kTextureSlots = 6;

    Kind kind = Kind::VertexColor;
    // "_Color" times "_Tint" (each white when the material does not set it).
    Color tint{1, 1, 1, 1};
    const Texture* mainTexture = nullptr;
    // The main texture's scale (x, y) and offset (z, w).
    Vector4 mainTextureScaleOffset{1, 1, 0, 0};
    std::array<const Texture*, kFontSlots> fonts{};
    std::array<const Texture*, kTextureSlots> textures{};
    Vector2 uvOffset1;  // "_UVOffset1" on "_Tex2"
    Vector2 uvOffset2;  // "_UVOffset2" on "_Tex3"
    int32_t texIndexOffset = 0;
    // Added light: emission ("PRD" over plain) and "_FlashAddition"; black when unset. With
    // "_FlashEquipmentOnly" set (above 0.5) a character material flashes its clothing ("_Tex0") only.
    Color emission{0, 0, 0, 0};
    Color flash{0, 0, 0, 0};
    bool flashEquipmentOnly = false;
    Color rim{0, 0, 0, 0};                 // black when unset: no rim
    Color highlight{0.5f, 0.5f, 0.5f, 1};  // 0.5 grey: the lit side as the lights make it
    Color shadow{1, 1, 1, 1};              // white: the dark side as the lights make it
    // An outline material ("_OutlineWidth" above 0, world units) draws its mesh grown by that
    // width and set back behind it, in "_OutlineColor", else its "_Color" (set by the outline
    // flashes); clear: none.
    float outlineWidth = 0.0f;
    Color outlineColor{0, 0, 0, 0};
    // A material whose shader names the "Flat" program draws its tint alone, unlit (outline
    // clones, which an edge-finding image effect turns into rings).
    bool flat = false;
    // A material whose shader names the "ColourMix" program paints with three colours instead of its
    // texture's: the texel's red, green and blue weigh "_Color1", "_Color2" and "_Color3" (white when
    // unset); its alpha stays. Mask textures paint in any colours that way (ship liveries).
    bool colourMix = false;
    std::array<Color, 3> mixColours{Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}};
    // A scorch mask ("_DamageMask", read at the first texture coordinates): its red darkens the
    // surface toward burnt plating; none when unset.
    const Texture* damageMask = nullptr;

    // A renderer without a material draws its vertex colours.
    static DrawMaterial From(const Material* material, const MaterialPropertyBlock* block = nullptr);
};

struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int32_t subMesh = 0;
    int32_t materialIndex = 0;
    DrawMaterial material;
    // The object's matrix (for a skinned mesh: where vertices no bone moves go).
    Matrix4x4 localToWorld;
    // Bone matrices (world) of a skinned mesh, whose vertices they place in world space; empty
    // for rigid geometry.
    std::vector<Matrix4x4> skin;
    bool lit = false;         // the mesh has normals
    bool opaque = false;      // drawn in the depth-writing pass
    float depth = 0.0f;       // along the camera's forward axis
    size_t sceneOrder = 0;    // the object's place in scene order
    Vector3 centre;           // the bounds centre, world space
    bool outline = false;     // drawn in the outline pass, between the opaque and the blended
    bool background = false;  // a Skybox: painted before everything, writing no depth
    // An instanced draw (InstancedDraws.h): the mesh once per matrix, localToWorld unused. Points
    // into this frame's calls.
    const std::vector<Matrix4x4>* instances = nullptr;
};

class DrawList {
public:
    DrawList();
    ~DrawList();
    // The current runtime's renderers that `camera` sees, and this frame's instanced draws on
    // its layers (after every object in scene order), sorted for painting.
    void Gather(const Camera& camera, const Runtime& runtime);
    const std::vector<DrawItem>& GetItems() const { return m_items; }

private:
    Mesh& Generated();
    void GatherInstanced(int32_t mask, const Matrix4x4& worldToCamera, size_t sceneOrder);

    std::vector<DrawItem> m_items;
    // Line strips and particle squares built for this camera (kept between frames for reuse).
    std::vector<std::unique_ptr<Mesh>> m_generated;
    size_t m_generatedUsed = 0;
};

}  // namespace engine
