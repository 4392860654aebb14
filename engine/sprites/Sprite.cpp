/*
 * Keeps a private mesh in step with the sprite's settings. Awake finds or adds the components and
 * creates the mesh; from then on each setter that changes a value ends in Build, which refills the
 * mesh, hands the renderer its material and refits the collider if asked to. Before Awake the
 * setters only store their values, because Build returns without a mesh. Subclasses change the
 * shape through GetDrawnSize and BuildGeometry, while anchoring, tinting and upload stay in Build.
 */
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

VX_REGISTER_COMPONENT(Sprite);

namespace {
std::string NameOf(const SpriteCollection* collection) {
    if (!collection) return "(no collection)";
    if (!collection->GetContentPath().empty()) return collection->GetContentPath();
    return collection->GetName().empty() ? "a sprite collection made in code" : collection->GetName();
}
}  // namespace

// Loading writes these fields directly, past the setters and their checks, so code that reads them
// has to cope with an unknown sprite name or an anchor out of range.
void Sprite::VisitFields(FieldVisitor& v) {
    Field(v, "m_collection", m_collection);
    Field(v, "m_spriteName", m_spriteName);
    Field(v, "m_color", m_color);
    Field(v, "m_scale", m_scale);
    Field(v, "m_anchor", m_anchor);
    Field(v, "m_materialOverride", m_materialOverride);
    Field(v, "m_boxColliderFromBounds", m_boxColliderFromBounds);
}

void Sprite::Awake() {
    GameObject& object = GetGameObject();
    m_meshFilter = object.GetComponent<MeshFilter>();
    if (!m_meshFilter) m_meshFilter = object.AddComponent<MeshFilter>();
    m_renderer = object.GetComponent<Renderer>();
    if (!m_renderer) m_renderer = object.AddComponent<Renderer>();
    auto* mesh = new Mesh();
    mesh->SetName(object.GetName() + " sprite");
    mesh->MarkDynamic();
    // The mesh can be rebuilt from the fields, so it is kept out of saved data.
    mesh->SetDontSave(true);
    m_mesh = mesh;
    if (MeshFilter* filter = m_meshFilter.Get()) filter->SetSharedMesh(mesh);
    // Build draws nothing for an unknown name and does not report it, so a bad name from loaded
    // data is logged here.
    if (!m_spriteName.empty() && m_collection && m_collection->GetSpriteIdByName(m_spriteName) < 0)
        Log::Warning("Sprite \"" + m_spriteName + "\" is not in " + NameOf(m_collection), &object);
    Build();
}

void Sprite::OnDestroy() {
    if (Mesh* own = m_mesh.Get()) {
        // The filter is cleared only while it still shows this mesh; a mesh that other code has
        // put there since stays in place.
        if (MeshFilter* filter = m_meshFilter.Get(); filter && filter->GetSharedMesh() == own)
            filter->SetSharedMesh(nullptr);
        Runtime::Current().DestroyImmediate(own);
    }
    m_mesh.Reset();
}

Mesh* Sprite::GetMesh() const { return m_mesh.Get(); }

bool Sprite::SetSprite(const std::string& name) { return SetSprite(m_collection, name); }

bool Sprite::SetSprite(SpriteCollection* collection, const std::string& name) {
    // An empty name with the current collection is refused before the lookup, even if the
    // collection should hold a sprite without a name.
    if (name.empty() && collection == m_collection) return false;
    if (!collection || collection->GetSpriteIdByName(name) < 0) {
        if (!name.empty()) Log::Warning("Sprite \"" + name + "\" is not in " + NameOf(collection), TryGetGameObject());
        return false;
    }
    // Asking for the sprite already shown succeeds without a rebuild or an event.
    if (collection == m_collection && name == m_spriteName) return true;
    m_collection = collection;
    m_spriteName = name;
    Build();
    // Invoked after Build, so listeners see the new sprite's geometry and bounds.
    OnSpriteChanged.Invoke();
    return true;
}

const SpriteCollection::SpriteDefinition* Sprite::GetCurrentSprite() const {
    return m_collection ? m_collection->FindSprite(m_spriteName) : nullptr;
}

void Sprite::SetColor(const Color& color) {
    if (color == m_color) return;
    m_color = color;
    Build();
}

void Sprite::SetScale(const Vector3& scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    Build();
}

void Sprite::SetAnchor(int32_t anchor) {
    anchor = std::clamp(anchor, 0, 8);
    if (anchor == m_anchor) return;
    m_anchor = anchor;
    Build();
}

// Gives the centre's distance from the anchor point. For a 100 by 40 rectangle, UpperLeft (0)
// gives (50, -20), so the centre lies right of and below the object; LowerRight (8) gives (-50,
// 20). The anchor is clamped again because a loaded value has not been through SetAnchor.
Vector3 Sprite::GetAnchorOffset() const {
    const Vector2 size = GetDrawnSize();
    const int32_t anchor = std::clamp(m_anchor, 0, 8);
    const float x = (1 - anchor % 3) * std::abs(size.x) * 0.5f;
    const float y = (anchor / 3 - 1) * std::abs(size.y) * 0.5f;
    return {x, y, 0.0f};
}

void Sprite::SetMaterialOverride(Material* material) {
    if (material == m_materialOverride) return;
    m_materialOverride = material;
    Build();
}

Material* Sprite::GetDrawMaterial() const {
    if (m_materialOverride) return m_materialOverride;
    return m_collection ? m_collection->GetMaterial() : nullptr;
}

Vector2 Sprite::GetPixelSize() const {
    const SpriteCollection::SpriteDefinition* sprite = GetCurrentSprite();
    if (!sprite) return {};
    // A sprite was found, so m_collection is not null here.
    const float scale = m_collection->GetPixelScale();
    return {sprite->size.x * scale, sprite->size.y * scale};
}

Vector2 Sprite::GetDrawnSize() const {
    const Vector2 size = GetPixelSize();
    return {size.x * m_scale.x, size.y * m_scale.y};
}

Bounds Sprite::GetBounds() const {
    if (!GetCurrentSprite()) return Bounds(Vector3(), Vector3());
    const Vector2 size = GetDrawnSize();
    return Bounds(GetAnchorOffset(), Vector3(std::abs(size.x), std::abs(size.y), 0.0f));
}

void Sprite::BuildGeometry(const SpriteCollection::SpriteDefinition& sprite, std::vector<Vector3>& vertices,
                           std::vector<Vector2>& uvs, std::vector<int32_t>& triangles) const {
    // The half extents keep their sign, so a negative scale on an axis mirrors the picture along
    // it.
    const Vector2 half = GetDrawnSize() * 0.5f;
    const Rect& uv = sprite.uv;
    vertices = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}};
    uvs = {{uv.XMin(), uv.YMin()}, {uv.XMax(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}};
    triangles = {0, 2, 1, 2, 3, 1};
}

void Sprite::Build() {
    Mesh* mesh = m_mesh.Get();
    if (!mesh) return;  // not awake yet: Awake builds
    // Cleared before the lookup, so a sprite that cannot be found leaves an empty mesh rather than
    // the previous picture.
    mesh->Clear();
    if (const SpriteCollection::SpriteDefinition* sprite = GetCurrentSprite()) {
        // Bars and counters rebuild every frame: the geometry is built in buffers kept between
        // builds and copied into the mesh's own, so a rebuild allocates nothing.
        thread_local std::vector<Vector3> vertices;
        thread_local std::vector<Vector2> uvs;
        thread_local std::vector<int32_t> triangles;
        thread_local std::vector<Color32> colors;
        // The buffers are shared by the sprites built on this thread, so a BuildGeometry override
        // must not start another sprite's Build: that would overwrite the arrays being filled.
        vertices.clear();
        uvs.clear();
        triangles.clear();
        BuildGeometry(*sprite, vertices, uvs, triangles);
        const Vector3 offset = GetAnchorOffset();
        // Overrides of BuildGeometry lay their vertices out around the origin; the anchor is
        // applied here once for them all.
        for (Vector3& vertex : vertices) vertex = vertex + offset;
        colors.assign(vertices.size(), Color32::FromColor(m_color));
        mesh->SetVertices(vertices);
        mesh->SetUV(uvs);
        mesh->SetColors(colors);
        mesh->SetTriangles(triangles);
    }
    mesh->RecalculateBounds();
    // A renderer that has its own material instance is left alone, so that a rebuild does not
    // replace it.
    if (Renderer* renderer = m_renderer.Get();
        renderer && renderer->GetSharedMaterial() != GetDrawMaterial() && !renderer->HasMaterialInstance())
        renderer->SetSharedMaterial(GetDrawMaterial());
    if (m_boxColliderFromBounds) FitCollider();
}

BoxCollider* Sprite::CreateBoxColliderFromBounds() {
    // Set before fitting, so later calls of Build keep the collider fitted as well.
    m_boxColliderFromBounds = true;
    FitCollider();
    return GetGameObject().GetComponent<BoxCollider>();
}

void Sprite::FitCollider() {
    BoxCollider* collider = GetGameObject().GetComponent<BoxCollider>();
    if (!collider) collider = GetGameObject().AddComponent<BoxCollider>();
    const Bounds bounds = GetBounds();
    const Vector3 size = bounds.Size();
    // The bounds are flat, so the depth comes from the collider: a depth of 0.2 becomes 1, one of
    // 5 stays 5. Size and centre are written only when they differ, which spares the collider
    // needless updates on frequent rebuilds.
    const Vector3 wanted(size.x, size.y, std::max(collider->GetSize().z, 1.0f));
    if (!(collider->GetSize() == wanted)) collider->SetSize(wanted);
    if (!(collider->GetCenter() == bounds.center)) collider->SetCenter(bounds.center);
}

}  // namespace engine
