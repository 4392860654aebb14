/*
 * The spaceport's condition is read from the hulls of its damageable parts: their average health
 * drives the spoken damage warnings, and it counts as destroyed when no hull is left standing.
 * Update compares the average with that of the previous frame and speaks when it drops past a
 * threshold. The getters hand out the docking, landing and cargo places to other code, and may
 * return null.
 */
#include "game/missions/setpieces/ColonySpaceport.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/crew/speech/Jabberer.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/freighters/NonPlayerShipDockingStation.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/stations/LandableStation.h"

VX_REGISTER_COMPONENT(ColonySpaceport);

void ColonySpaceport::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageables", m_damageables);
    engine::Field(v, "m_landableStation", m_landableStation);
    engine::Field(v, "m_cargoDepositNode", m_cargoDepositNode);
    engine::Field(v, "m_topBarSpeaker", m_topBarSpeaker);
    engine::Field(v, "m_dockingStation", m_dockingStation);
}

// The hulls start switched off and stay so until SetDamageablesActive(true) is called from
// elsewhere.
void ColonySpaceport::Awake() { SetDamageablesActive(false); }

void ColonySpaceport::Update() { CheckHealth(); }

void ColonySpaceport::CheckHealth() {
    const float health = GetHealthNormalised();
    // Speaks on the crossing and not on the level: the average must have been at or above the
    // threshold last time and be below it now, so the line is not repeated while health stays low.
    // One call speaks at most one line.
    if (m_lastHealth >= c_firstDamageLineHealth && health < c_firstDamageLineHealth)
        Say(c_firstDamageLine);
    else if (m_lastHealth >= c_secondDamageLineHealth && health < c_secondDamageLineHealth)
        Say(c_secondDamageLine);
    // Stored on every call, spoken line or not, since the next crossing is measured against it.
    m_lastHealth = health;
}

void ColonySpaceport::Say(const std::string& key) {
    TopBarRequestQueue* queue = TopBarRequestQueue::Find();
    TopBarSpeaker* speaker = m_topBarSpeaker.Get();
    // A queue is required, a speaker is not: without one the request carries a null speaker and an
    // empty jabber sound.
    if (!queue) return;
    JabberSpeechSetting setting;
    // Without a Jabberer the default-built setting is used.
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    queue->RegisterRequest(TopBarRequest::Speech(ObjectiveQueries::Text(key), speaker, "SPEECH_SHIP_EXTERNAL_START",
                                                 speaker ? speaker->GetJabberSound() : std::string(),
                                                 "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, false));
}

NonPlayerShipDockingStation* ColonySpaceport::GetDockingStation() const { return m_dockingStation.Get(); }

LandableStation* ColonySpaceport::GetLandingStation() const { return m_landableStation.Get(); }

engine::Transform* ColonySpaceport::GetCargoDepositNode() const { return m_cargoDepositNode.Get(); }

void ColonySpaceport::SetDamageablesActive(bool active) {
    for (const auto& part : m_damageables)
        if (DamageableHierarchy* hierarchy = part.Get())
            if (DamageableFighterShipHull* hull = hierarchy->GetDamageable()) hull->SetEnabled(active);
}

bool ColonySpaceport::IsDestroyed() const {
    for (const auto& part : m_damageables) {
        const DamageableHierarchy* hierarchy = part.Get();
        const DamageableFighterShipHull* hull = hierarchy ? hierarchy->GetDamageable() : nullptr;
        // One standing hull settles the answer. Parts whose handle or hull is missing are passed
        // over, so with no hulls at all the result is true.
        if (hull && !hull->IsDestroyed()) return false;
    }
    return true;
}

float ColonySpaceport::GetHealthNormalised() const {
    float sum = 0.0f;
    int parts = 0;
    for (const auto& part : m_damageables) {
        const DamageableHierarchy* hierarchy = part.Get();
        const DamageableFighterShipHull* hull = hierarchy ? hierarchy->GetDamageable() : nullptr;
        // Missing hulls are left out of the divisor as well as the sum: hulls at 1.0 and 0.5
        // beside a missing one average 0.75, not 0.5.
        if (!hull) continue;
        sum += hull->GetHealthNormalised();
        ++parts;
    }
    // With no hull to measure the health is 0, which avoids dividing by zero and agrees with
    // IsDestroyed.
    return parts > 0 ? sum / static_cast<float>(parts) : 0.0f;
}
