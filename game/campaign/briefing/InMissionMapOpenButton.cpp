/*
 * Connects the button's click to activating the map's object; everything that opening involves
 * then happens in the map's own OnEnable.
 */
#include "game/campaign/briefing/InMissionMapOpenButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/briefing/InMissionMapDisplay.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(InMissionMapOpenButton);

void InMissionMapOpenButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_mapDisplay", m_mapDisplay);
}

void InMissionMapOpenButton::Start() {
    if (UISelectable* button = m_button.Get()) {
        m_subscription = button->OnClick.Subscribe(this, &InMissionMapOpenButton::OpenMap);
        // Kept apart from m_button so that OnDestroy unsubscribes from the object really used,
        // even if the field changes.
        m_subscribedTo = button;
    }
}

void InMissionMapOpenButton::OnDestroy() {
    // The handle is empty when Start found no button, and nothing is unsubscribed.
    if (UISelectable* button = m_subscribedTo.Get()) button->OnClick.Unsubscribe(m_subscription);
}

void InMissionMapOpenButton::OpenMap() {
    if (InMissionMapDisplay* map = m_mapDisplay.Get()) map->GetGameObject().SetActive(true);
}
