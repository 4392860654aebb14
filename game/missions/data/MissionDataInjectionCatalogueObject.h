// A catalogue item that adds campaign missions (downloadable ones) to a game mode's campaign when
// the catalogue loaders hand it over at start-up: the main campaign's game mode or the first
// downloadable one. An item for a game mode that is not registered adds nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/frame/content/CatalogueAsset.h"

class CampaignMissionDataBase;

class MissionDataInjectionCatalogueObject : public CatalogueAsset {
public:
    enum class Campaign : int32_t { MainCampaign = 0, DLC01 = 1 };

    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override;
    void SetItems(std::vector<CampaignMissionDataBase*> items) { m_missionData = std::move(items); }

    Campaign m_campaign = Campaign::MainCampaign;
    std::vector<CampaignMissionDataBase*> m_missionData;
    std::string m_populatePath;  // where the authoring tools gathered the missions from
};

namespace engine {
template <>
struct EnumNames<MissionDataInjectionCatalogueObject::Campaign> {
    static constexpr std::array<const char*, 2> names{"MainCampaign", "DLC01"};
};
}  // namespace engine
