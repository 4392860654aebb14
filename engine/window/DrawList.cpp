/*
 * Turns the renderers one camera sees into a flat, sorted vector of items that a painter can walk
 * from front to back of the list. Gather visits the objects in scene order, picks or builds a mesh
 * for each renderer that passes the filters, and emits items per material slot, with
 * DrawMaterial::From flattening material and property block into plain values. GatherInstanced
 * then appends this frame's instanced calls, and one stable sort settles the painting order. Items
 * hold bare pointers to meshes, textures, pooled strips and instance matrices, so they are good
 * for the current frame and only until the next Gather.
 */
#include "engine/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedDraws.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/model/Skybox.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/TrailRenderer.h"
#include "engine/model/Model.h"

namespace engine {

namespace {

// Property names are turned into integer IDs once here, so that reading a material for every slot
// of every frame costs no string lookups.
struct PropertyIds {
    int32_t color = Material::PropertyToID("_Color");
    int32_t tint = Material::PropertyToID("_Tint");
    int32_t emission = Material::PropertyToID("_EmissionColor");
    int32_t emissionPrd = Material::PropertyToID("_EmissionColorPRD");
    int32_t flash = Material::PropertyToID("_FlashAddition");
    int32_t flashEquipmentOnly = Material::PropertyToID("_FlashEquipmentOnly");
    int32_t rim = Material::PropertyToID("_RimColor");
    int32_t rimPrd = Material::PropertyToID("_RimColorPRD");
    int32_t highlight = Material::PropertyToID("_HighlightColor");
    int32_t highlightPrd = Material::PropertyToID("_HighlightColorPRD");
    int32_t shadow = Material::PropertyToID("_ShadowColor");
    int32_t shadowPrd = Material::PropertyToID("_ShadowColorPRD");
    int32_t uvOffset1 = Material::PropertyToID("_UVOffset1");
    int32_t uvOffset2 = Material::PropertyToID("_UVOffset2");
    int32_t texIndexOffset = Material::PropertyToID("_TexIndexOffset");
    int32_t outlineWidth = Material::PropertyToID("_OutlineWidth");
    int32_t outlineColor = Material::PropertyToID("_OutlineColor");
    int32_t damageMask = Material::PropertyToID("_DamageMask");
    std::array<int32_t, 3> mixColours{Material::PropertyToID("_Color1"), Material::PropertyToID("_Color2"),
                                      Material::PropertyToID("_Color3")};
    std::array<int32_t, DrawMaterial::kFontSlots> fonts{};
    std::array<int32_t, DrawMaterial::kTextureSlots> textures{};
    // The member initialisers have already run when this body starts; the loops add the numbered
    // names, so slot 4 of fonts becomes the ID of "_Font4".
    PropertyIds() {
        for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot)
            fonts[static_cast<size_t>(slot)] = Material::PropertyToID("_Font" + std::to_string(slot));
        for (int slot = 0; slot < DrawMaterial::kTextureSlots; ++slot)
            textures[static_cast<size_t>(slot)] = Material::PropertyToID("_Tex" + std::to_string(slot));
    }
};

// The table is built on the first call and shared from then on, which keeps the name lookups out
// of static initialisation.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// A property as drawn: the renderer's block first, then the material.
struct Reader {
    const Material* material;
    const MaterialPropertyBlock* block;

    // ColorOr passes its fallback in through out and relies on it keeping that value when this
    // returns false.
    bool Color_(int32_t id, Color& out) const {
        if (block && block->TryGetColor(id, out)) return true;
        if (material && material->HasColor(id)) {
            out = material->GetColor(id);
            return true;
        }
        return false;
    }
    Color ColorOr(int32_t id, Color fallback) const {
        Color c = fallback;
        Color_(id, c);
        return c;
    }
    // The "PRD" colour when set anywhere, else the plain one, else the fallback.
    Color Either(int32_t prd, int32_t plain, Color fallback) const {
        // The search order is PRD in the block, PRD in the material, plain in the block, plain in
        // the material. A PRD colour on the material therefore beats a plain colour in the
        // renderer's block, the one case where the block does not win.
        Color c;
        if (Color_(prd, c) || Color_(plain, c)) return c;
        return fallback;
    }
    // When the block reports the property its texture is returned as it is, and the material is
    // not consulted.
    const Texture* TextureOf(int32_t id) const {
        Texture* t = nullptr;
        if (block && block->TryGetTexture(id, t)) return t;
        return material ? material->GetTexture(id) : nullptr;
    }
    Vector4 VectorOf(int32_t id) const {
        Vector4 v;
        if (block && block->TryGetVector(id, v)) return v;
        return material ? material->GetVector(id) : Vector4();
    }
    // With neither source the value is 0, which the callers read as no offset, flag off and no
    // outline.
    float FloatOf(int32_t id) const {
        float f = 0.0f;
        if (block && block->TryGetFloat(id, f)) return f;
        return material ? material->GetFloat(id) : 0.0f;
    }
};

// The counts must match so that every vertex has a normal. The emptiness test is needed because a
// mesh with no vertices and no normals would otherwise match at 0 == 0.
bool HasNormals(const Mesh& mesh) {
    return !mesh.GetVertices().empty() && mesh.GetNormals().size() == mesh.GetVertices().size();
}

}  // namespace

// Reads each property through a Reader and copies the results, so the returned value is a
// snapshot: a later change to the material or block shows only after another call. Textures are
// kept as pointers and are not owned.
DrawMaterial DrawMaterial::From(const Material* material, const MaterialPropertyBlock* block) {
    DrawMaterial out;
    // Dropping an empty block spares the lookups below and lets a renderer with neither material
    // nor block values leave early with the neutral defaults.
    if (block && block->IsEmpty()) block = nullptr;
    if (!material && !block) return out;
    const PropertyIds& ids = Ids();
    const Reader r{material, block};
    const Color white(1, 1, 1, 1);
    // The product covers alpha too: "_Color" (0.5, 1, 1, 1) times "_Tint" (1, 0.5, 1, 0.5) gives
    // (0.5, 0.5, 1, 0.5), and that alpha of 0.5 later sends the item to the blended pass.
    out.tint = r.ColorOr(ids.color, white) * r.ColorOr(ids.tint, white);
    bool anyFont = false;
    // The slots are filled one by one and unset ones may stay null; a single texture in any slot
    // is enough to decide the kind further down.
    for (size_t slot = 0; slot < out.fonts.size(); ++slot) {
        out.fonts[slot] = r.TextureOf(ids.fonts[slot]);
        anyFont = anyFont || out.fonts[slot];
    }
    bool anyTexture = false;
    for (size_t slot = 0; slot < out.textures.size(); ++slot) {
        out.textures[slot] = r.TextureOf(ids.textures[slot]);
        anyTexture = anyTexture || out.textures[slot];
    }
    out.mainTexture = r.TextureOf(Material::MainTextureID());
    // Scale and offset are taken from the material alone, so a block can swap the main texture but
    // not its placement. Without a material the defaults, scale 1 and offset 0, remain.
    if (material) {
        const Vector2 scale = material->GetMainTextureScale();
        const Vector2 offset = material->GetMainTextureOffset();
        out.mainTextureScaleOffset = Vector4(scale.x, scale.y, offset.x, offset.y);
    }
    const Vector4 o1 = r.VectorOf(ids.uvOffset1);
    const Vector4 o2 = r.VectorOf(ids.uvOffset2);
    out.uvOffset1 = Vector2(o1.x, o1.y);
    out.uvOffset2 = Vector2(o2.x, o2.y);
    const float indexOffset = r.FloatOf(ids.texIndexOffset);
    // NaN and infinity become 0, and the clamp comes before the rounding so that a huge value
    // cannot overflow the integer: 2.6 gives 3 and 100 gives 8.
    out.texIndexOffset =
        std::isfinite(indexOffset) ? static_cast<int32_t>(std::lround(std::clamp(indexOffset, -8.0f, 8.0f))) : 0;

    const Color none(0, 0, 0, 0);
    const Color emission = r.Either(ids.emissionPrd, ids.emission, none);
    const Color flash = r.ColorOr(ids.flash, none);
    out.emission = emission;
    out.flash = flash;
    out.flashEquipmentOnly = r.FloatOf(ids.flashEquipmentOnly) > 0.5f;
    out.rim = r.Either(ids.rimPrd, ids.rim, none);
    // The member's own default serves as the fallback, so the neutral values stay defined in one
    // place, the struct: mid grey here and white for the shadow below.
    out.highlight = r.Either(ids.highlightPrd, ids.highlight, out.highlight);
    out.shadow = r.Either(ids.shadowPrd, ids.shadow, out.shadow);
    const float width = r.FloatOf(ids.outlineWidth);
    // A negative, NaN or infinite width becomes 0, which Gather takes to mean that this is not an
    // outline.
    out.outlineWidth = std::isfinite(width) && width > 0.0f ? width : 0.0f;
    // What counts is whether "_OutlineColor" is set, not whether it is visible. Setting it to a
    // clear colour hides the outline, whereas leaving it unset falls through to "_Color".
    out.outlineColor = r.Either(ids.outlineColor, ids.color, none);
    // The pointer stays null when there is no material or no shader, and both program flags are
    // then false.
    const std::string* program = material && material->GetShader() ? &material->GetShader()->GetProgramName() : nullptr;
    out.flat = program && *program == "Flat";
    out.colourMix = program && *program == "ColourMix";
    if (out.colourMix)
        for (size_t i = 0; i < out.mixColours.size(); ++i) out.mixColours[i] = r.ColorOr(ids.mixColours[i], white);

    out.damageMask = r.TextureOf(ids.damageMask);

    // The order of these tests is the priority: a font texture wins over a numbered one, and that
    // over the main texture. A font material that also has a main texture is still drawn as
    // glyphs. The damage mask has no say in the kind.
    if (anyFont)
        out.kind = Kind::Font;
    else if (anyTexture)
        out.kind = Kind::Character;
    else if (out.mainTexture)
        out.kind = Kind::Textured;
    return out;
}

// Constructor and destructor are defined here because the header only forward-declares Mesh, and
// destroying a unique_ptr needs the complete type.
DrawList::DrawList() = default;
DrawList::~DrawList() = default;

// Hands out the next pooled mesh, adding one when the pool is used up. The meshes are held by
// pointer, so a reference given out earlier survives the vector growing. A reused mesh may still
// hold the strip from an earlier Gather until it is built again.
Mesh& DrawList::Generated() {
    if (m_generatedUsed == m_generated.size()) m_generated.push_back(std::make_unique<Mesh>());
    return *m_generated[m_generatedUsed++];
}

// The order arrives by value and carries on from the object count: after 40 objects the first call
// that is drawn gets 40 and the next 41. Skipped calls use up no number.
void DrawList::GatherInstanced(int32_t mask, const Matrix4x4& worldToCamera, size_t sceneOrder) {
    const InstancedDraws* draws = InstancedDraws::Current();
    if (!draws) return;
    for (const InstancedDraws::Call& call : draws->GetCalls()) {
        const Mesh* mesh = call.mesh.Get();
        if (!mesh || call.matrices.empty() || mesh->GetVertices().empty()) continue;
        // The range test must come before the shift, since shifting by a negative amount or by 32
        // or more is undefined.
        if (call.layer < 0 || call.layer > 31 || (mask & (1 << call.layer)) == 0) continue;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = std::clamp(call.subMesh, 0, mesh->GetSubMeshCount() - 1);
        if (mesh->GetTriangles(item.subMesh).empty()) continue;
        item.material = DrawMaterial::From(call.material.Get(), call.block.IsEmpty() ? nullptr : &call.block);
        item.instances = &call.matrices;
        item.sceneOrder = sceneOrder++;
        item.lit = HasNormals(*mesh);
        // The whole call is placed by its first matrix, so one depth stands for all its instances,
        // and they are not sorted among themselves.
        item.centre = call.matrices.front().MultiplyPoint3x4(mesh->GetBounds().center);
        item.depth = -worldToCamera.MultiplyPoint3x4(item.centre).z;
        item.opaque = item.lit && item.material.tint.a >= 1.0f && item.material.kind != DrawMaterial::Kind::Font;
        m_items.push_back(item);
    }
}

void DrawList::Gather(const Camera& camera, const Runtime& runtime) {
    m_items.clear();
    // This reset belongs with clearing the items: old items may point at pooled meshes that are
    // about to be handed out again and rebuilt.
    m_generatedUsed = 0;
    const Matrix4x4 worldToCamera = camera.GetWorldToCameraMatrix();
    const Transform& cameraTransform = camera.GetTransform();
    // Strips turn towards the eye; an orthographic camera's eye is infinitely far behind it.
    const Vector3 cameraForward = cameraTransform.GetRotation() * Vector3::Forward;
    const Vector3 cameraPosition =
        camera.IsOrthographic() ? cameraTransform.GetPosition() - cameraForward * 1e6f : cameraTransform.GetPosition();
    const Vector3 cameraRight = cameraTransform.GetRotation() * Vector3::Right;
    const Vector3 cameraUp = cameraTransform.GetRotation() * Vector3::Up;
    const int32_t mask = camera.GetCullingMask();
    size_t order = 0;
    // The scene's sky material tints and turns every sky.
    const RenderEnvironment* environment = RenderEnvironment::Active();
    const Color skyTint = environment ? environment->GetSkyboxTint() : Color{1, 1, 1, 1};
    // Both vectors live outside the callback so that their storage is reused from one object to
    // the next.
    std::vector<Renderer*> renderers;
    std::vector<Material*> materials;
    runtime.ForEachObject([&](GameObject& object) {
        // The number is taken before any filter, so hiding an object or changing its layer does
        // not renumber the others.
        const size_t sceneOrder = order++;
        if (!object.IsActiveInHierarchy()) return;
        const int layer = object.GetLayer();
        if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) return;
        renderers.clear();
        object.GetComponents<Renderer>(renderers);
        if (renderers.empty()) return;
        for (const Renderer* renderer : renderers) {
            if (!renderer->IsEnabled()) continue;
            DrawItem item;
            item.renderer = renderer;
            item.sceneOrder = sceneOrder;
            Vector3 centre;
            bool blendedOnly = false;
            const Skybox* sky = nullptr;
            // The special renderers are told apart by type and the last branch catches the rest. A
            // new kind of renderer that makes its own geometry needs a branch before that one, or
            // it will be drawn from a MeshFilter, if there is one.
            if (const auto* skybox = dynamic_cast<const Skybox*>(renderer)) {
                item.mesh = skybox->GetMesh();
                if (!item.mesh) continue;
                sky = skybox;
                item.localToWorld =
                    skybox->GetLocalToWorldFor(camera, environment ? environment->GetSkyboxRotation() : 0.0f);
                item.background = true;
                // The centre is the eye itself, so the sky's depth comes out as about 0. That does
                // no harm to the order because background items are sorted by scene order and
                // never by depth.
                centre = cameraTransform.GetPosition();
                blendedOnly = true;
            } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
                item.mesh = skinned->GetSharedMesh();
                if (!item.mesh) continue;
                skinned->GetSkinMatrices(item.skin);
                item.localToWorld = object.GetTransform().GetLocalToWorldMatrix();
                // These bounds are already in world space, unlike the mesh bounds of the plain
                // case, which still go through the object's matrix.
                centre = skinned->GetWorldBounds().center;
            } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
                Mesh& strip = Generated();
                // When there is nothing to draw the item is dropped, and the pooled mesh simply
                // stays taken until the next Gather.
                if (!line->BuildMesh(cameraPosition, strip)) continue;
                item.mesh = &strip;
                // The strip was built against the eye's world position and is itself in world
                // space; the object's matrix would move it a second time.
                item.localToWorld = Matrix4x4::Identity;
                centre = strip.GetBounds().center;
                blendedOnly = true;
            } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
                Mesh& strip = Generated();
                if (!trail->BuildMesh(cameraPosition, strip)) continue;
                item.mesh = &strip;
                item.localToWorld = Matrix4x4::Identity;
                centre = strip.GetBounds().center;
                blendedOnly = true;
            } else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(renderer)) {
                Mesh& squares = Generated();
                // The squares are spanned by the camera's right and up axes, so they face this
                // camera and have to be rebuilt for another one.
                if (!particles->BuildBillboards(cameraRight, cameraUp, squares)) continue;
                item.mesh = &squares;
                item.localToWorld = Matrix4x4::Identity;
                centre = squares.GetBounds().center;
                blendedOnly = true;
            } else {
                const MeshFilter* filter = object.GetComponent<MeshFilter>();
                item.mesh = filter ? filter->GetSharedMesh() : nullptr;
                if (!item.mesh) continue;
                item.localToWorld = object.GetTransform().GetLocalToWorldMatrix();
                centre = item.localToWorld.MultiplyPoint3x4(item.mesh->GetBounds().center);
            }
            const Mesh& mesh = *item.mesh;
            if (mesh.GetVertices().empty()) continue;
            // The view matrix looks down -z, so the distance in front of the camera is -z.
            item.depth = -worldToCamera.MultiplyPoint3x4(centre).z;
            // Sky, strips and particles are forced unlit here, and since opaque requires lit they
            // can never enter the depth-writing pass.
            item.lit = !blendedOnly && HasNormals(mesh);
            // This is a copy, so the filling and trimming below do not touch the renderer's own
            // list.
            materials = renderer->GetSharedMaterials();
            // A renderer without materials draws its vertex colours once.
            // The sky draws with its model's own materials unless the renderer names some.
            if (sky && materials.empty() && sky->m_model) materials = sky->m_model->GetEngineMaterials(0);
            if (materials.empty()) materials.push_back(nullptr);
            // The null entry was added first, so there is at least one element and this can only
            // shorten the list.
            if (blendedOnly && !sky) materials.resize(1);
            const MaterialPropertyBlock* block = renderer->HasPropertyBlock() ? &renderer->GetPropertyBlock() : nullptr;
            const int32_t subMeshes = mesh.GetSubMeshCount();
            for (size_t slot = 0; slot < materials.size(); ++slot) {
                const auto index = static_cast<int32_t>(slot);
                item.materialIndex = index;
                // Three materials on a mesh with two sub-meshes draw sub-meshes 0, 1 and 1.
                item.subMesh = std::min(index, subMeshes - 1);
                if (mesh.GetTriangles(item.subMesh).empty()) continue;
                // The same block applies to every slot of the renderer. The one item is reused
                // across slots, so whatever depends on the slot must be assigned again on each
                // turn.
                item.material = DrawMaterial::From(materials[slot], block);
                if (sky) item.material.tint = item.material.tint * skyTint;
                // An outline shows only while something colours it.
                item.outline = item.material.outlineWidth > 0.0f && !item.material.flat;
                // A flat material is not treated as an outline even if it has a width, so it skips
                // this test and is drawn as an ordinary item.
                if (item.outline && item.material.outlineColor.a <= 0.0f) continue;
                // Glyphs are kept out even on a lit mesh with full alpha, because they need
                // blending.
                item.opaque = !item.outline && item.lit && item.material.tint.a >= 1.0f &&
                              item.material.kind != DrawMaterial::Kind::Font;
                item.centre = centre;
                m_items.push_back(item);
            }
        }
    });
    GatherInstanced(mask, worldToCamera, order);
    // Depths are compared in steps of 1/1024 unit, so rounding in a turned camera's matrix does
    // not reorder things that stand at the same distance.
    auto step = [](float depth) { return std::llround(static_cast<double>(depth) * 1024.0); };
    // Outlines go between the passes: behind the opaque meshes they surround, under the blended.
    // The sky goes first of all, behind everything.
    auto pass = [](const DrawItem& item) { return item.background ? -1 : item.opaque ? 0 : item.outline ? 1 : 2; };
    // Slots of one renderer tie on every key, and the stable sort then leaves them in material
    // order. Rounding depths to whole steps also keeps the comparison consistent, which a
    // tolerance between pairs would not: 10.0 and 10.0003 both become 10240, while 10.001 becomes
    // 10241.
    std::stable_sort(m_items.begin(), m_items.end(), [&step, &pass](const DrawItem& a, const DrawItem& b) {
        if (pass(a) != pass(b)) return pass(a) < pass(b);
        // Depth matters only in the blended pass; sky, opaque and outline items follow the scene
        // order.
        if (pass(a) < 2) return a.sceneOrder < b.sceneOrder;
        const long long da = step(a.depth), db = step(b.depth);
        if (da != db) return da > db;
        return a.sceneOrder < b.sceneOrder;
    });
}

}  // namespace engine
