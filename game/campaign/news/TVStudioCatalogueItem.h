// One news story of the home base's TV: its pictures (background, foreground, and which middle
// picture it shows), the language key of its ticker line and which names fill that line.
#pragma once

#include <array>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/frame/startup/GameModeData.h"

namespace engine {
class Texture;
}

class TVStudioCatalogueItem : public TVStudioCatalogueItemBase {
public:
    // The substitutions of the ticker line, in order.
    enum class Formatting : int32_t {
        None = 0,
        ChampionName = 1,                // champion
        CrewMemberName = 2,              // full name
        CrewMemberNameRole = 3,          // full name, primary role title
        CrewMemberNameRoleShipName = 4,  // full name, primary role title, ship name
        ShipName = 5,                    // ship name
        CrewMemberShipName = 6,          // full name, ship name
        ChampionNameShipName = 7,        // champion, ship name
    };
    enum class MiddleTextureFormat : int32_t {
        None = 0,
        Champion = 1,
        CrewPortrait = 2,
        ShipPortrait = 3,
        ShipAndCrewPortrait = 4,
    };

    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override {}

    Formatting GetFormatting() const { return m_textFormatting; }
    MiddleTextureFormat GetTextureFormat() const { return m_middleTexture; }
    const std::string& GetNamedText() const { return m_tickerText; }
    engine::Texture* GetImageTexture() const { return m_screenTextureFront; }
    engine::Texture* GetImageTextureBackground() const { return m_screenTextureBack; }

    engine::Texture* m_screenTextureBack = nullptr;
    engine::Texture* m_screenTextureFront = nullptr;
    std::string m_tickerText;
    Formatting m_textFormatting = Formatting::None;
    MiddleTextureFormat m_middleTexture = MiddleTextureFormat::None;
};

template <>
struct engine::EnumNames<TVStudioCatalogueItem::Formatting> {
    static constexpr std::array<const char*, 8> names{
        "None",     "ChampionName",       "CrewMemberName",      "CrewMemberNameRole", "CrewMemberNameRoleShipName",
        "ShipName", "CrewMemberShipName", "ChampionNameShipName"};
};

template <>
struct engine::EnumNames<TVStudioCatalogueItem::MiddleTextureFormat> {
    static constexpr std::array<const char*, 5> names{"None", "Champion", "CrewPortrait", "ShipPortrait",
                                                      "ShipAndCrewPortrait"};
};
