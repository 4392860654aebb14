// Puts a ship record's livery on a model's livery materials: each material's shared copy (through
// the model's material holder) takes the livery picture as "_Tex0" and, while the record's base
// texture asks for one, that texture's override shader with the three livery colours ("_Color1" to
// "_Color3"). Leaving an override shader gives every livery material back the shader it had when
// the livery was first applied.
//
// The picture is the record's composed livery from the livery booth (base texture in the livery
// colours, art and texts), held as one user of its pooled texture; a scene without the booth shows
// the base texture item's own picture.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine
class SharedMaterialHolder;
class ShipUpgradeData;

class SetShipLiveryTexture : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetFromShipUpgrade(const ShipUpgradeData& sud, bool isChicken, bool isNPC);
    // The picture held and the shader rule again, without asking for a new picture.
    void RefreshShaderOnly(const ShipUpgradeData& sud);
    // The livery colours into a material that has "_Color1".
    static void SetColors(const ShipUpgradeData& sud, engine::Material& material);

    // The holder's copy of each livery material (what the model draws).
    std::vector<engine::Material*> GetLiveryMaterials() const;
    engine::Texture* GetCurrentTexture() const;
    bool IsSet() const { return m_isSet; }
    // False while the picture held still waits for the livery booth.
    bool IsTextureReady() const { return !m_currentEntry || m_currentEntry->IsReady(); }
    bool IsShaderOverridden() const { return m_shaderOverridden; }

    engine::Handle<SharedMaterialHolder> m_sharedMaterialHolder;
    std::vector<engine::Material*> m_materialsToUpdate;
    bool m_isPhotobooth = false;
    bool m_isNPC = false;

private:
    void ApplyShaderRule(const ShipUpgradeData& sud, engine::Material& copy, size_t index);
    void RestoreShaders();
    void ReleaseTexture(bool permanently);

    engine::Handle<engine::Texture> m_currentTexture;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_currentEntry;
    bool m_heldForNPC = false;
    bool m_isSet = false;
    std::vector<engine::Shader*> m_defaultShader;
    bool m_shaderOverridden = false;
};
