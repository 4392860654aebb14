/*
 * Describes one area of the base to the code that opens it, and works out on request whether it is
 * unlocked and which badge it shows. Nothing is cached: each answer is read afresh from the
 * current mode, the current save or the badge's source.
 */
#include "game/campaign/base/BattleStationArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(BattleStationArea);

void BattleStationArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_associatedScreen", m_associatedScreen);
    engine::Field(v, "m_screenTitle", m_screenTitle);
    engine::Field(v, "m_targetCameraIndex", m_targetCameraIndex);
    engine::Field(v, "m_alertInformation", m_alertInformation);
    engine::Field(v, "m_minResearchBeforeUnlock", m_minResearchBeforeUnlock);
    engine::Field(v, "m_howToPlayRef", m_howToPlayRef);
    engine::Field(v, "m_alwaysShowInDLCCampaigns", m_alwaysShowInDLCCampaigns);
}

bool BattleStationArea::IsUnlocked() const {
    const GameMode* mode = campaign_context::CurrentMode();
    const CurrentGameState* state = CurrentGameState::Instance();
    // A marked area skips the research rule only when the mode and the game state are both known
    // and the mode is not the main campaign. Otherwise the rule below decides.
    if (m_alwaysShowInDLCCampaigns && mode && state &&
        mode->GetIdentifierName() != state->GetGameModeNameMainCampaign())
        return true;
    const SaveData* save = campaign_context::CurrentSave();
    // The limit is inclusive: 10 research opens an area that needs 10. Without a save the area
    // stays locked, even when it needs 0.
    return save && save->GetResearch() >= m_minResearchBeforeUnlock;
}

BattlestationAlertDisplay::AlertType BattleStationArea::GetAlert() const {
    const BattlestationAlertDisplay* source = m_alertInformation.Get();
    return source ? source->GetAlertType() : BattlestationAlertDisplay::AlertType::None;
}

ProcessedStringPtr BattleStationArea::GetNamedText() const { return campaign_context::Text(m_screenTitle); }

UIScreen* BattleStationArea::GetScreen() const { return m_associatedScreen.Get(); }
