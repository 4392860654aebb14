/*
 * Builds a ship record for a non-player cruiser, gives it a random name and hands it to the
 * cruiser's livery component. SetUp does this in one pass when the component starts: the defaults
 * come first, the optional overlay and colours change them, and the livery is asked for last
 * because it is drawn from the finished record.
 */
#include "game/campaign/ship/NPCCruiserGraphics.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/math/SharedRandom.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/campaign/ship/ShipLiveryColours.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/util/Roman.h"

VX_REGISTER_COMPONENT(NPCCruiserGraphics);

// ShipUpgradeData is only forward-declared in the header, so the unique_ptr to it needs these
// definitions here.
NPCCruiserGraphics::NPCCruiserGraphics() = default;
NPCCruiserGraphics::~NPCCruiserGraphics() = default;

void NPCCruiserGraphics::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_livery", m_livery);
    engine::Field(v, "m_setFromSpecification", m_setFromSpecification);
    engine::Field(v, "m_setColorGroup", m_setColorGroup);
}

void NPCCruiserGraphics::Start() { SetUp(); }

void NPCCruiserGraphics::SetUp() {
    // A second call replaces the record, and a pointer from GetShipUpgradeData to the former one
    // is then no longer valid.
    m_shipUpgradeData = std::make_unique<ShipUpgradeData>();
    ShipUpgradeData& record = *m_shipUpgradeData;
    record.SetUpNewOrPatch();
    record.SetNewLiverySettings(true);
    // Comes after the default settings, so that the overlay is applied on top of them.
    if (m_setFromSpecification) record.ApplyOverlay(m_setFromSpecification);
    if (const ShipUpgradeLiveryBaseTextureColourGroup* group = m_setColorGroup) {
        const char* slot = ShipLiveryColours::c_baseTextureSlot;
        record.SetExtraInfo(slot, "ColorCustom", "true");
        record.SetExtraInfo(slot, "Color1", ShipUpgradeData::ColourToText(group->GetColor1()));
        record.SetExtraInfo(slot, "Color2", ShipUpgradeData::ColourToText(group->GetColor2()));
        record.SetExtraInfo(slot, "Color3", ShipUpgradeData::ColourToText(group->GetColor3()));
    }
    // The two draws: which of the ten names, then its number.
    std::string key = "npcship_default_name_{0}";
    // The upper bound is left out, so this draws 0 to 9. The replace relies on the key containing
    // {0}.
    key.replace(key.find("{0}"), 3, std::to_string(engine::SharedRandom::Range(0, 10)));
    // Draws 1 to 12. With 3 and then 4 drawn, the name is the text of "npcship_default_name_3"
    // followed by "IV", or by "4" where Roman numerals are not allowed.
    const int32_t number = engine::SharedRandom::Range(1, 13);
    const std::string name = NamedTextSource::Text(key) + " " +
                             (NamedTextSource::RomanNumeralsAllowed() ? Roman::To(number) : std::to_string(number));
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* save = campaign ? campaign->GetData() : nullptr)
        record.SetShipNameNew(name, *save);
    else
        record.SetShipName(name);
    // The two flags say that this is no chicken save and that the ship is a non-player one.
    if (SetShipLiveryTexture* livery = m_livery.Get()) livery->SetFromShipUpgrade(record, false, true);
}
