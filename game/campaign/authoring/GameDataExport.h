// A design-scene tool: on its first frame it writes the campaign's rewards and prices (campaign
// missions, champions, crew gear, gear presets and ship upgrades) to the log as comma-separated
// text in one message, with English texts, for the people who balance the campaign.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CampaignData;
class CrewEquipmentMasterList;
class LanguageCatalogue;
class LanguageSelection;
class ProcessedLanguageData;
class ShipUpgradeEquippableMasterList;

class GameDataExport : public engine::Component {
public:
    static constexpr const char* c_languageToken = "en";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // The whole text, in the current language.
    std::string BuildText() const;
    // A field as comma-separated text reads it back: quoted (quotes doubled) when it holds a
    // comma, a quote or a line break.
    static std::string CsvField(const std::string& text);

    engine::Handle<LanguageCatalogue> m_catalogue;
    std::vector<ProcessedLanguageData*> m_processedLangData;
    LanguageSelection* m_languageSelections = nullptr;
    CampaignData* m_campaignData = nullptr;
    CrewEquipmentMasterList* m_crewGear = nullptr;  // its items and its presets
    ShipUpgradeEquippableMasterList* m_shipUpgrades = nullptr;

private:
    void SelectEnglish();
    bool m_exported = false;
};
