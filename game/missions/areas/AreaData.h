// One area of the sector: its neighbours one jump away (in authored order, which routes and
// generation depend on), where it sits on the sector map, and how it is named and presented.
// Areas are the same area when their identifier names match.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/Asset.h"
#include "engine/math/Vector2.h"

namespace engine {
class Template;
}

class AreaData : public engine::Asset {
public:
    enum class AreaMusicTypeHint { Human = 0, Alien = 1, Mysterious = 2 };
    enum class AreaMusicTypeHazardous { Standard = 0, Safe = 1, Hazardous = 2 };
    enum class CampaignArea { SolarSystem = 0, DeepSpace = 1, ReravidHomeworld = 2, AlphaCentauri = 3 };
    enum class ShortFormStyle { NoShortForm = 0, SubnameOnly = 1, Custom = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    bool SameAreaAs(const AreaData* other) const;

    // The neighbours, loaded on first use: content names them by path, since areas refer to each
    // other both ways and an asset may not refer back to itself through others.
    const std::vector<AreaData*>& GetPaths() const;
    void SetPaths(std::vector<AreaData*> paths);
    engine::Vector2 GetMapPosition() const { return m_uiMapPosition; }
    void SetMapPosition(float x, float y) { m_uiMapPosition = {x, y}; }
    // The area's template, loaded on demand; nullptr without one (or when it cannot be loaded).
    engine::Template* GetAreaPrefabSoftReference() const;
    bool HasAreaPrefab() const { return !m_areaPrefabSoftReference.empty(); }
    // Obsolete direct reference; logs and answers the field.
    engine::Template* GetAreaPrefab() const;
    AreaMusicTypeHint GetMusicTypeHint() const { return m_areaTypeHint; }
    AreaMusicTypeHazardous GetHazardousInformation() const { return m_areaHazardType; }
    bool ShowWarningOnEnter() const { return m_showWarningOnArrive; }
    bool IsHiddenArea() const { return m_isHiddenArea; }
    bool BlocksCallInSkills() const { return m_areaBlocksCallInSkills; }
    bool BlocksDebrisSpawn() const { return m_blockDebrisSpawn; }
    bool IsHomeArea() const { return m_isHomeArea; }
    bool IsDisconnectedArea() const { return m_disconnectedArea; }
    CampaignArea GetCampaignArea() const { return m_campaignArea; }
    const std::string& GetOverrideContentPath() const { return m_overrideContentPath; }
    bool ForceNoEnemiesInDynamicMissions() const { return m_noEnemiesInDynamicMissions; }
    bool HasSubName() const { return m_useSubName; }
    // The asset's object id, cached on first use.
    int32_t GetID();

    // Texts through the language catalogue (the key itself when it has no text).
    std::string GetAreaName() const;
    std::string GetAreaSubName() const;
    std::string GetFullNameFormattedTwoLine() const;
    std::string GetFullNameFormattedInline() const;
    std::string GetFullNameFormattedInlineShortForm() const;
    std::string GetWarningText() const;

    engine::Template* m_areaPrefab = nullptr;
    std::string m_areaPrefabSoftReference;  // content path of the template
    std::vector<std::string> m_paths;       // content paths of the neighbours
    engine::Vector2 m_uiMapPosition;
    std::string m_areaName;
    std::string m_areaSubName;
    std::string m_areaSubNameAlternate;
    bool m_useSubName = false;
    AreaMusicTypeHint m_areaTypeHint = AreaMusicTypeHint::Human;
    AreaMusicTypeHazardous m_areaHazardType = AreaMusicTypeHazardous::Standard;
    bool m_showWarningOnArrive = false;
    std::string m_warningText;
    CampaignArea m_campaignArea = CampaignArea::SolarSystem;
    bool m_isHiddenArea = false;
    bool m_areaBlocksCallInSkills = false;
    bool m_isHomeArea = false;
    bool m_useHyphenFormattingForSingleLine = false;
    std::string m_overrideContentPath;
    ShortFormStyle m_shortFormStyle = ShortFormStyle::NoShortForm;
    std::string m_shortFormCustom;
    bool m_blockDebrisSpawn = false;
    bool m_disconnectedArea = false;
    bool m_noEnemiesInDynamicMissions = false;
    bool m_useAlternateSubName = false;
    std::string m_missionCompletionForAlternateSubName;
    std::optional<int32_t> m_instanceGuid;

private:
    mutable std::optional<std::vector<AreaData*>> m_pathAreas;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<AreaData::AreaMusicTypeHint> {
    static constexpr std::array<const char*, 3> names{"Human", "Alien", "Mysterious"};
};
template <>
struct engine::EnumNames<AreaData::AreaMusicTypeHazardous> {
    static constexpr std::array<const char*, 3> names{"Standard", "Safe", "Hazardous"};
};
template <>
struct engine::EnumNames<AreaData::CampaignArea> {
    static constexpr std::array<const char*, 4> names{"SolarSystem", "DeepSpace", "ReravidHomeworld", "AlphaCentauri"};
};
template <>
struct engine::EnumNames<AreaData::ShortFormStyle> {
    static constexpr std::array<const char*, 3> names{"NoShortForm", "SubnameOnly", "Custom"};
};
