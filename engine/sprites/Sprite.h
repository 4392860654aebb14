// A sprite of the 2D toolkit: draws one named sprite of a collection on its object, placed by its
// anchor (centred unless set otherwise), at the image's pixel size times the collection's pixel scale and its own scale, tinted by
// its colour, with the collection's material unless a material override is set. The geometry
// is a mesh of its own on the object's MeshFilter (both, and the Renderer, are added when
// missing) and is rebuilt at once whenever a setting changes. Optionally it keeps a box
// collider on its object fitted to what it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprites/SpriteCollection.h"

namespace engine {

class BoxCollider;
class Material;
class Mesh;
class MeshFilter;
class Renderer;

class Sprite : public Component {
public:
    // Which point of the drawn rectangle sits on the object: row = anchor / 3 (0 upper, 1 middle,
    // 2 lower), column = anchor % 3 (0 left, 1 centre, 2 right), as the text meshes count them.
    enum Anchor : int32_t {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8
    };

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    SpriteCollection* GetCollection() const { return m_collection; }
    // Shows the named sprite; false, with nothing changed, for a name the collection lacks (an
    // empty name changes nothing and logs nothing).
    bool SetSprite(const std::string& name);
    bool SetSprite(SpriteCollection* collection, const std::string& name);
    const std::string& GetSpriteName() const { return m_spriteName; }
    // The definition shown, or nullptr without a collection or a known name.
    const SpriteCollection::SpriteDefinition* GetCurrentSprite() const;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    const Vector3& GetScale() const { return m_scale; }
    void SetScale(const Vector3& scale);
    int32_t GetAnchor() const { return m_anchor; }
    void SetAnchor(int32_t anchor);
    Material* GetMaterialOverride() const { return m_materialOverride; }
    // Draws with this material instead of the collection's (nullptr: the collection's again).
    void SetMaterialOverride(Material* material);
    // The material the renderer is given.
    Material* GetDrawMaterial() const;

    // The drawn rectangle in the object's local space (zero size when nothing is drawn).
    Bounds GetBounds() const;
    // Gives the object a box collider around the drawn rectangle (added when missing; its depth
    // is kept, at least 1) and keeps it fitted from then on.
    BoxCollider* CreateBoxColliderFromBounds();

    Mesh* GetMesh() const;
    // Rebuilds the geometry now (setters do it themselves).
    void Build();

    // After every change of the sprite shown.
    Event<> OnSpriteChanged;

protected:
    // The drawn size in local units.
    virtual Vector2 GetDrawnSize() const;
    // Fills the mesh arrays; the plain sprite is one quad.
    virtual void BuildGeometry(const SpriteCollection::SpriteDefinition& sprite, std::vector<Vector3>& vertices,
                               std::vector<Vector2>& uvs, std::vector<int32_t>& triangles) const;
    Vector2 GetPixelSize() const;
    // Where the rectangle's centre lies in local space for the anchor.
    Vector3 GetAnchorOffset() const;

private:
    void FitCollider();

    SpriteCollection* m_collection = nullptr;
    std::string m_spriteName;
    Color m_color{1, 1, 1, 1};
    Vector3 m_scale{1, 1, 1};
    int32_t m_anchor = MiddleCenter;
    Material* m_materialOverride = nullptr;
    bool m_boxColliderFromBounds = false;

    Handle<Mesh> m_mesh;
    Handle<MeshFilter> m_meshFilter;
    Handle<Renderer> m_renderer;
};

}  // namespace engine
