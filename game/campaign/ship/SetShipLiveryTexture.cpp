/*
 * Puts a ship's livery picture on a set of materials and, for player ships, swaps their shader
 * when the base livery item brings its own. Start uses the campaign ship unless another caller has
 * already set a ship through SetFromShipUpgrade. The component holds one picture entry at a time,
 * marks it as used and lets it go on the next change or on destruction. The original shaders are
 * recorded once, at the first set, so that RestoreShaders can put them back by position.
 */
#include "game/campaign/ship/SetShipLiveryTexture.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/campaign/ship/ShipLiveryColours.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/frame/display/SharedMaterialHolder.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"

VX_REGISTER_COMPONENT(SetShipLiveryTexture);

namespace {

// Gives null when the slot is empty or holds an item of another type.
const ShipUpgradeEquippableLiveryCatalogueItem* BaseTexture(const ShipUpgradeData& sud) {
    return dynamic_cast<const ShipUpgradeEquippableLiveryCatalogueItem*>(
        sud.GetUpgrade(ShipLiveryColours::c_baseTextureSlot));
}

}  // namespace

void SetShipLiveryTexture::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sharedMaterialHolder", m_sharedMaterialHolder);
    engine::Field(v, "m_materialsToUpdate", m_materialsToUpdate);
    engine::Field(v, "m_isPhotobooth", m_isPhotobooth);
    engine::Field(v, "m_isNPC", m_isNPC);
}

void SetShipLiveryTexture::Start() {
    // A ship set before Start ran must not be replaced by the campaign ship, and a photobooth
    // waits for its caller.
    if (m_isSet || m_isPhotobooth) return;
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* save = campaign ? campaign->GetData() : nullptr)
        SetFromShipUpgrade(save->GetShipUpgradeData(), save->IsChicken(), false);
}

// Keeps the order and length of m_materialsToUpdate, nulls included, because m_defaultShader is
// matched to this list by index.
std::vector<engine::Material*> SetShipLiveryTexture::GetLiveryMaterials() const {
    std::vector<engine::Material*> copies;
    SharedMaterialHolder* holder = m_sharedMaterialHolder.Get();
    for (engine::Material* material : m_materialsToUpdate)
        copies.push_back(holder ? holder->GetFor(material) : material);
    return copies;
}

void SetShipLiveryTexture::SetFromShipUpgrade(const ShipUpgradeData& sud, bool isChicken, bool isNPC) {
    // Must run before any override, or the override would be recorded as the default. A missing
    // material adds a null to keep the positions aligned.
    if (!m_isSet)
        for (engine::Material* copy : GetLiveryMaterials())
            m_defaultShader.push_back(copy ? copy->GetShader() : nullptr);
    m_isSet = true;
    // Lets go of the former entry before another is asked for; otherwise its use would never be
    // given back.
    ReleaseTexture(false);
    // A non-player ship's picture carries no cheat badge and is sampled unsmoothed.
    m_currentEntry = sud.GetLiveryTexture(1.0f, isNPC ? false : isChicken, isNPC);
    m_heldForNPC = isNPC;
    if (m_currentEntry) {
        m_currentEntry->Use();
        m_currentTexture = m_currentEntry->GetTexture();
    } else {
        // Without a composed picture the base item's own texture is shown, or none if there is no
        // base item.
        const ShipUpgradeEquippableLiveryCatalogueItem* base = BaseTexture(sud);
        m_currentTexture = base ? base->GetTexture() : nullptr;
    }
    const std::vector<engine::Material*> copies = GetLiveryMaterials();
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]) continue;
        copies[i]->SetTexture("_Tex0", m_currentTexture.Get());
        if (!isNPC) ApplyShaderRule(sud, *copies[i], i);
    }
}

// Either sign of a non-player ship is enough: the component's own setting or the last ship set on
// it.
void SetShipLiveryTexture::OnDestroy() { ReleaseTexture(m_isNPC || m_heldForNPC); }

void SetShipLiveryTexture::ReleaseTexture(bool permanently) {
    if (!m_currentEntry) return;
    // A non-player ship's picture is its own: nobody asks for it again once the ship is gone.
    if (permanently)
        m_currentEntry->StopUsePermanent();
    else
        m_currentEntry->StopUse();
    // Dropping the entry makes a second release do nothing.
    m_currentEntry.reset();
}

// Applies the shader and colours again with the picture already held, without asking the ship for
// a new one.
void SetShipLiveryTexture::RefreshShaderOnly(const ShipUpgradeData& sud) {
    const std::vector<engine::Material*> copies = GetLiveryMaterials();
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]) continue;
        copies[i]->SetTexture("_Tex0", m_currentTexture.Get());
        ApplyShaderRule(sud, *copies[i], i);
    }
}

void SetShipLiveryTexture::ApplyShaderRule(const ShipUpgradeData& sud, engine::Material& copy, size_t) {
    const ShipUpgradeEquippableLiveryCatalogueItem* base = BaseTexture(sud);
    if (engine::Shader* shader = base ? base->GetOverrideShader() : nullptr) {
        // The shader goes first, because SetColors asks the material for a property that depends
        // on it.
        copy.SetShader(shader);
        SetColors(sud, copy);
        m_shaderOverridden = true;
    } else if (m_shaderOverridden) {
        // Every livery material goes back, not only the one at hand.
        RestoreShaders();
    }
}

void SetShipLiveryTexture::RestoreShaders() {
    const std::vector<engine::Material*> copies = GetLiveryMaterials();
    // Stops at the shorter list, so nothing is restored if no defaults were ever recorded.
    for (size_t i = 0; i < copies.size() && i < m_defaultShader.size(); ++i)
        if (copies[i]) copies[i]->SetShader(m_defaultShader[i]);
    // With the flag cleared, the remaining materials of the caller's loop do not restore
    // everything again.
    m_shaderOverridden = false;
}

void SetShipLiveryTexture::SetColors(const ShipUpgradeData& sud, engine::Material& material) {
    // The first colour property stands for all three; a shader without it gets no colours.
    if (!material.HasProperty("_Color1")) return;
    const std::array<engine::Color, 3> colours = ShipLiveryColours::Get(sud);
    material.SetColor("_Color1", colours[0]);
    material.SetColor("_Color2", colours[1]);
    material.SetColor("_Color3", colours[2]);
}

engine::Texture* SetShipLiveryTexture::GetCurrentTexture() const { return m_currentTexture.Get(); }
