// A livery upgrade: painted art, a base texture or a text style. Its picture is a direct texture,
// a texture by content path, none ("PROFILE"), or one the player painted ("CUSTOM_" + class letter
// + index). A base texture may carry the shader the ship's livery takes and a colour group it
// selects; art carries the flip it takes in a slot that flips by default.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"

namespace engine {
class Shader;
}

class ShipUpgradeEquippableLiveryCatalogueItem : public ShipUpgradeEquippableCatalogueItem {
public:
    enum class ArtFlipType : int32_t { NoFlip = 0, FlipX = 1, FlipXY = 2, FlipY = 3 };

    static constexpr const char* c_profileName = "PROFILE";
    static constexpr const char* c_customPrefix = "CUSTOM_";

    void VisitFields(engine::FieldVisitor& v) override;
    // Art shows itself; the empty choice and the other livery kinds show the list icon.
    engine::Texture* GetIcon() const override;
    int32_t GetFlipInFlipSlotNumber() const override { return static_cast<int32_t>(m_flipInFlipSlot); }

    // The direct texture; none for "PROFILE" and (until the custom livery store answers them) for a
    // painted image; else the texture at the content path.
    engine::Texture* GetTexture() const;
    bool IsCustomLivery() const;
    // The class letter after "CUSTOM_"; empty for other names.
    std::string GetCustomRef() const;
    // The decimal index after the class letter; 0 for other names or digits that do not read.
    int32_t GetCustomIndex() const;

    ArtFlipType GetArtFlipType() const { return m_flipInFlipSlot; }
    bool IsEmptyItem() const { return m_isEmptyItem; }
    bool ShouldDefaultToColor() const { return m_defaultToColour; }
    int32_t GetDefaultToColourIndex() const { return m_defaultToColourIndex; }
    engine::Shader* GetOverrideShader() const { return m_overrideShader; }

    std::string m_textureResourcesName;
    engine::Texture* m_texture = nullptr;
    bool m_isEmptyItem = false;
    bool m_defaultToColour = false;
    int32_t m_defaultToColourIndex = 0;
    engine::Shader* m_overrideShader = nullptr;
    ArtFlipType m_flipInFlipSlot = ArtFlipType::NoFlip;
};

template <>
struct engine::EnumNames<ShipUpgradeEquippableLiveryCatalogueItem::ArtFlipType> {
    static constexpr std::array<const char*, 4> names{"NoFlip", "FlipX", "FlipXY", "FlipY"};
};
