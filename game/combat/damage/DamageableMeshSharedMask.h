// The scorch mask the hull's sections share: a texture over the hull's texture space, black where
// clean, its red rising where hits scorched the plating. Hits queue marks; once a frame the queue
// is stamped into the mask in one pass. The mask is bound under a texture property on the shared
// copies of the hull's materials, whose program darkens the plating by it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
class SharedMaterialHolder;

class DamageableMeshSharedMask : public engine::Component {
public:
    struct DamageToUpdateWith {
        engine::Vector2 m_centrePoint;  // texture coordinates 0..1
        const engine::Texture* m_stampTexture = nullptr;
        float m_size = 0.0f;  // fraction of the texture's width and height
        bool m_undoDamage = false;
    };

    DamageableMeshSharedMask();
    ~DamageableMeshSharedMask() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

    // A hit at the texture coordinate: one mark of m_worldToUVScale * hitRadius.
    void DamageFromRaycastHit(const engine::Vector2& texCoord, float hitRadius);
    // numHits marks of that size scattered over a disc of areaRadius around the centre.
    void DamageFromUVSphere(const engine::Vector2& uvCtr, float hitRadius, float areaRadius, int numHits);
    // Four large fading marks at random places.
    void UndoDamage();
    void Add(const DamageToUpdateWith& splatToAdd);
    // Stamps the queued marks now (the frame's pass).
    void ApplyQueued();

    engine::Texture* GetTexture() const { return m_texture.get(); }
    size_t GetQueuedCount() const { return m_nextFrameSplats.size(); }
    // The scorch at a texel, 0 clean to 1 fully scorched.
    float GetValue(int x, int y) const;

    engine::Vector2 m_textureSize{1024.0f, 1024.0f};
    float m_damageAlphaMin = 0.3f;
    float m_damageAlphaMax = 1.0f;
    engine::Handle<SharedMaterialHolder> m_sharedMaterialHolder;
    std::vector<engine::Material*> m_materialsToSetUp;
    std::vector<std::string> m_shaderPropertyNamePerMaterial;
    float m_worldToUVScale = 0.01f;
    // Mark shapes, read by their alpha; without any a mark is a soft round spot.
    std::vector<engine::Texture*> m_damageBrushes;

private:
    const engine::Texture* RandomBrush();
    float RandomRange(float min, float max);
    void Stamp(const DamageToUpdateWith& mark);

    // The marks' own draws: their look must not shift the game's shared random sequence, on which
    // seeded runs depend.
    engine::SeededRandom m_random{0x5C0C4};
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::unique_ptr<engine::Texture> m_texture;
    std::vector<DamageToUpdateWith> m_nextFrameSplats;
};
