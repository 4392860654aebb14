/*
 * Adds to the base item the choice of where a livery's picture comes from. GetIcon hands non-empty
 * art over to GetTexture, which tries the direct texture, then the player's painted store, then
 * the content path. The custom-name helpers split the resource name by position, so they rely on
 * exactly one class character after the prefix.
 */
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"

#include <charconv>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/campaign/ship/CustomLiveryTextures.h"

VX_REGISTER_ASSET(ShipUpgradeEquippableLiveryCatalogueItem);

void ShipUpgradeEquippableLiveryCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    // The base fields, such as category and price, are bound only through this call.
    ShipUpgradeEquippableCatalogueItem::VisitFields(v);
    engine::Field(v, "m_textureResourcesName", m_textureResourcesName);
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_isEmptyItem", m_isEmptyItem);
    engine::Field(v, "m_defaultToColour", m_defaultToColour);
    engine::Field(v, "m_defaultToColourIndex", m_defaultToColourIndex);
    engine::Field(v, "m_overrideShader", m_overrideShader);
    engine::Field(v, "m_flipInFlipSlot", m_flipInFlipSlot);
}

engine::Texture* ShipUpgradeEquippableLiveryCatalogueItem::GetIcon() const {
    // A null from GetTexture is returned as it is; m_icon is not a fallback for art.
    if (m_category == ShipUpgradeCategoryType::Livery && !m_isEmptyItem) return GetTexture();
    return m_icon;
}

engine::Texture* ShipUpgradeEquippableLiveryCatalogueItem::GetTexture() const {
    // A direct texture wins over whatever the resource name says, even "PROFILE" or a custom name.
    if (m_texture) return m_texture;
    if (IsCustomLivery()) {
        CustomLiveryTextures* store = CustomLiveryTextures::Instance();
        return store ? store->GetCustomLivery(GetCustomRef(), GetCustomIndex()) : nullptr;
    }
    if (m_textureResourcesName.empty() || m_textureResourcesName == c_profileName) return nullptr;
    // Without a current runtime or a content library the answer is null, so this can be called
    // outside a running game.
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    engine::ContentLibrary* content = runtime ? runtime->GetContent() : nullptr;
    return content ? content->Load<engine::Texture>(m_textureResourcesName) : nullptr;
}

bool ShipUpgradeEquippableLiveryCatalogueItem::IsCustomLivery() const {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return m_textureResourcesName.rfind(c_customPrefix, 0) == 0;
}

std::string ShipUpgradeEquippableLiveryCatalogueItem::GetCustomRef() const {
    const size_t at = std::string(c_customPrefix).size();
    // The bare prefix has no character left to take, so it yields an empty reference.
    if (!IsCustomLivery() || m_textureResourcesName.size() <= at) return {};
    return m_textureResourcesName.substr(at, 1);
}

int32_t ShipUpgradeEquippableLiveryCatalogueItem::GetCustomIndex() const {
    // Skips the prefix and the class letter: "CUSTOM_B12" gives 12, and "CUSTOM_B" gives 0.
    const size_t at = std::string(c_customPrefix).size() + 1;
    if (!IsCustomLivery() || m_textureResourcesName.size() <= at) return 0;
    int32_t index = 0;
    const char* begin = m_textureResourcesName.data() + at;
    const char* end = m_textureResourcesName.data() + m_textureResourcesName.size();
    auto [last, error] = std::from_chars(begin, end, index);
    // The whole rest must be a number, so "CUSTOM_B1x" gives 0, not 1. A result of 0 therefore
    // does not tell a bad name from a real index 0.
    return error == std::errc() && last == end ? index : 0;
}
