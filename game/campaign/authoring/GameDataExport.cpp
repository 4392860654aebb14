/*
 * Writes the game's prices, rewards and research thresholds as comma-separated tables into the
 * log, once, on the component's first Update. Update reports missing references, SelectEnglish
 * loads the texts and sets the language, and BuildText then puts the sections together. That order
 * matters, because the names are looked up in the language in force. A missing list costs its
 * rows, not the whole export.
 */
#include "game/campaign/authoring/GameDataExport.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/LanguageSelection.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_COMPONENT(GameDataExport);

namespace {

std::string Row(std::initializer_list<std::string> fields) {
    std::string row;
    for (const std::string& field : fields) {
        if (!row.empty()) row += ',';
        row += GameDataExport::CsvField(field);
    }
    return row + "\n";
}

// The header is already a finished row, so it is not passed through CsvField; a column name
// containing a comma would split.
std::string Section(const std::string& title, const std::string& header) { return title + "\n" + header + "\n"; }

}  // namespace

void GameDataExport::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_catalogue", m_catalogue);
    engine::Field(v, "m_processedLangData", m_processedLangData);
    engine::Field(v, "m_languageSelections", m_languageSelections);
    engine::Field(v, "m_campaignData", m_campaignData);
    engine::Field(v, "m_crewGear", m_crewGear);
    engine::Field(v, "m_shipUpgrades", m_shipUpgrades);
}

// Quotes a text only if it holds a comma, a quote or a line break, and doubles the quotes inside.
// Thus 5" gun, twin becomes "5"" gun, twin", while Plain gun stays as it is.
std::string GameDataExport::CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Without a catalogue it returns early and the export goes on in whatever language is set.
void GameDataExport::SelectEnglish() {
    LanguageCatalogue* catalogue = m_catalogue.Get();
    if (!catalogue) {
        DebugLogWrapper::LogError("GameDataExport: m_catalogue: no language catalogue; texts stay as they are", this);
        return;
    }
    const LanguageSelection::SupportedLanguage* english = nullptr;
    if (m_languageSelections)
        for (const auto& language : m_languageSelections->GetAllLanguages())
            if (language.m_languageToken == c_languageToken) english = &language;
    // Not fatal: the language is still set by its token below, with a null selection entry.
    if (!english)
        DebugLogWrapper::LogError("GameDataExport: m_languageSelections: no language with the token \"en\"", this);
    // All chunks are added before SetLanguage is called. A chunk without a font group is parsed
    // against the group set by an earlier one.
    for (ProcessedLanguageData* chunk : m_processedLangData) {
        if (!chunk) continue;
        // Texts are parsed against the data's fonts, as the start-up scene's loader sets them.
        if (chunk->GetFontGroup()) ProcessedString::SetReferenceFontGroup(chunk->GetFontGroup());
        catalogue->AddLanguageData(chunk);
    }
    catalogue->SetLanguage(std::string(c_languageToken), english);
}

// Changes nothing and returns the whole text. Each section's title and header are written before
// its list is tested, so the layout stays the same when a list is missing.
std::string GameDataExport::BuildText() const {
    std::string text =
        Section("Campaign Missions (Excluding Dynamic Missions)", "Mission Name,Reward Credits,Reward Research");
    if (m_campaignData)
        for (CampaignMissionData* mission : m_campaignData->GetRuntimeMissions()) {
            // Dynamic missions are left out, as the section title says.
            if (!mission || mission->IsDynamic()) continue;
            const ProcessedStringPtr title = mission->GetMissionTitle(0);
            text +=
                Row({title ? engine::Utf16::ToUtf8(title->GetString()) : std::string(),
                     std::to_string(mission->GetRewardsCredits(0)), std::to_string(mission->GetRewardsResearch(0, 0))});
        }
    // The leading line break leaves an empty line between two sections.
    text += "\n" + Section("Champions", "Name,Reward Credits,Reward Research");
    if (m_campaignData)
        for (const ReravidChampionData* champion : m_campaignData->GetAllChampions())
            if (champion)
                text += Row({NamedTextSource::Text(champion->GetName()), std::to_string(champion->GetRewardCredits()),
                             std::to_string(champion->GetRewardResearch())});
    text += "\n" + Section("Crew Gear", "Name,Credits Cost,Research Required");
    // The five gear lists are walked through pointers in one loop, so nothing is copied and the
    // rows come out grouped by list in this order. The mark index is handed to the title's text as
    // its argument.
    if (m_crewGear)
        for (const auto* list : {&m_crewGear->Clothings(), &m_crewGear->Headgears(), &m_crewGear->Boots(),
                                 &m_crewGear->Gloves(), &m_crewGear->Holsters()})
            for (const CrewEquipmentCatalogueItem* item : *list)
                if (item)
                    text +=
                        Row({NamedTextSource::Text(item->GetNamedTextTitle(), {std::to_string(item->GetMarkIndex())}),
                             std::to_string(item->GetPrice()), std::to_string(item->GetResearchUnlock())});
    text += "\n" + Section("Crew Gear Presets", "Name,Credits Cost,Research Required");
    if (m_crewGear)
        for (const CrewEquipmentCataloguePreset* preset : m_crewGear->Presets()) {
            if (!preset) continue;
            // A preset is priced as the sum of its items: pieces at 120 and 80 credits give 200.
            // Pairs without an item add nothing. The research figure is the preset's own, not
            // derived from the items.
            int32_t price = 0;
            for (const auto& pair : preset->GetAllPresetItems())
                if (pair.m_item) price += pair.m_item->GetPrice();
            text += Row({preset->GetNameTitle(), std::to_string(price), std::to_string(preset->GetResearchUnlock())});
        }
    text += "\n" + Section("Ship Upgrades", "Name,Credits Cost,Research Required");
    if (m_shipUpgrades)
        for (const ShipUpgradeEquippableCatalogueItem* item : m_shipUpgrades->UpgradeItems())
            if (item)
                text += Row({item->GetFullTextTitle(), std::to_string(item->GetPrice()),
                             std::to_string(item->GetResearchUnlockThreshold())});
    return text;
}

void GameDataExport::Update() {
    if (m_exported) return;
    // Set before the work, so the export is tried once even when references are missing, and later
    // frames return at once without repeating the errors.
    m_exported = true;
    if (!m_campaignData) DebugLogWrapper::LogError("GameDataExport: m_campaignData: no campaign", this);
    if (!m_crewGear) DebugLogWrapper::LogError("GameDataExport: m_crewGear: no crew gear list", this);
    if (!m_shipUpgrades) DebugLogWrapper::LogError("GameDataExport: m_shipUpgrades: no ship upgrade list", this);
    // Has to come before BuildText, which would otherwise read the names in the language set
    // earlier.
    SelectEnglish();
    DebugLogWrapper::Log(BuildText(), this);
}
