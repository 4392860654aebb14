/*
 * Holds the game at a stop while its popup shows and lets it run again after the dismiss button
 * has been held. Awake listens for the popup's start; that start adds the time modifier and hooks
 * the button, whose finished charge frees the game, dismisses the popup and saves the warning. The
 * start, finish and destroy paths share m_isPausing, so the modifier is added and removed in
 * pairs.
 */
#include "game/missions/hazards/HazardousAreaWarningPopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/buttons/HoldDownProgressButton.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(HazardousAreaWarningPopup);

void HazardousAreaWarningPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_popup", m_popup);
    engine::Field(v, "m_dismissButton", m_dismissButton);
}

void HazardousAreaWarningPopup::Awake() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get())
        m_startSubscription = popup->OnPopupStart.Subscribe([this](OstervaineCommon::UIPopUp*) { OnPopupStart(); });
}

void HazardousAreaWarningPopup::OnDestroy() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) popup->OnPopupStart.Unsubscribe(m_startSubscription);
    if (HoldDownProgressButton* button = m_dismissButton.Get()) button->OnChargeFinish.Unsubscribe(m_holdSubscription);
    // A popup torn down with its scene must not leave the game stopped.
    ReleasePause();
}

void HazardousAreaWarningPopup::OnPopupStart() {
    // Without a time manager the flag stays false, so nothing is removed later that was never
    // added.
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance(); time && !m_isPausing) {
        time->AddTimeModifier(m_pauseGameModifier);
        m_isPausing = true;
    }
    // The id is kept after a dismissal, so a popup started again does not hook the button twice.
    if (HoldDownProgressButton* button = m_dismissButton.Get(); button && !m_holdSubscription)
        m_holdSubscription = button->OnChargeFinish.Subscribe([this] { OnHoldComplete(); });
}

void HazardousAreaWarningPopup::OnHoldComplete() {
    ReleasePause();
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) popup->DismissPopup();
    // With no current area or no campaign data the popup still closes, but nothing is remembered.
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* area = areas ? areas->GetCurrentArea() : nullptr;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* data = campaign ? campaign->GetData() : nullptr; data && area)
        data->SetHazardousWarningShown(area->GetIdentifierName());
}

void HazardousAreaWarningPopup::ReleasePause() {
    // Makes a second release, such as destruction after a dismissal, do nothing.
    if (!m_isPausing) return;
    m_isPausing = false;
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance()) time->RemoveTimeModifier(m_pauseGameModifier);
}
