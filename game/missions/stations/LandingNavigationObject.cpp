/*
 * Decides when a landing beacon may be tagged and follows the tag until the ship has landed or
 * been sent elsewhere. Tick works out m_isTaggable and passes it to the TaggableItem; when that
 * item's tag completes, OnItemTagged calls TryTag, which hands this beacon to the ship's
 * navigation. Later Ticks compare the navigation's current target with this beacon and drop the
 * tag when they part. m_didQueue bridges the time between the hand-over and the navigation showing
 * it.
 */
#include "game/missions/stations/LandingNavigationObject.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "engine/core/WeakSubscription.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(LandingNavigationObject);

namespace {

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

}  // namespace

void LandingNavigationObject::VisitFields(engine::FieldVisitor& v) {
    NavigationObjectLanding::VisitFields(v);
    engine::Field(v, "m_triggerEndingMusic", m_triggerEndingMusic);
    engine::Field(v, "m_taggableItem", m_taggableItem);
}

void LandingNavigationObject::Awake() {
    NavigationObjectLanding::Awake();
    if (TaggableItem* item = m_taggableItem.Get())
        engine::SubscribeWhileAlive(item->OnTagComplete(), this, &LandingNavigationObject::OnItemTagged);
}

void LandingNavigationObject::OnItemTagged() {
    // A tag the rules refuse (an enemy came while the view held) is taken back.
    if (!TryTag())
        if (TaggableItem* item = m_taggableItem.Get()) item->ClearTag();
}

// Null for a missing station and also for a landing place of another type.
LandableStation* LandingNavigationObject::GetRelatedStation() const {
    return dynamic_cast<LandableStation*>(m_station.Get());
}

void LandingNavigationObject::OnDisable() {
    NavigationObjectLanding::OnDisable();
    m_isTaggable = false;
    ClearTag();
    // ClearTag leaves the music alone, so it is lowered here rather than left to a later Tick.
    SetEndingMusic(false);
}

bool LandingNavigationObject::CanBeTaggedNow() const {
    const ShipLandingPlace* station = m_station.Get();
    const LandableStation* landable = GetRelatedStation();
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    // The way home needs no LandableStation, but it does need an ObjectiveManager: without one,
    // this counts as not ready.
    const bool homeReady =
        station && station->m_isMissionEnd && objectives && !objectives->DoAnyOutwardsMissionObjectivesRemain();
    if (!homeReady && !(landable && landable->IsCurrentlyLandable())) return false;
    ShipSystems* ship = PlayerShip();
    const auto* flight = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    if (!flight || flight->GetCurrentState() != CurrentShipState::NormalFlight) return false;
    const TargetManager* targets = TargetManager::Instance();
    // Without a TargetManager no enemies are assumed.
    return !targets || targets->GetNumActiveEnemies() == 0;
}

void LandingNavigationObject::Tick() {
    NavigationObjectLanding::Tick();
    // A held tag skips the rules, which would refuse it as soon as the ship left normal flight.
    m_isTaggable = m_isFullyTagged || CanBeTaggedNow();
    if (TaggableItem* item = m_taggableItem.Get(); item && item->IsTaggable() != m_isTaggable)
        item->SetTaggable(m_isTaggable);
    if (!m_isFullyTagged) {
        // When ClearTag drops the tag further down, the music is lowered here on the next Tick.
        SetEndingMusic(false);
        return;
    }
    ShipSystems* ship = PlayerShip();
    const auto* navigation = ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    const NavigationObject* tagged = navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
    // Without m_didQueue, the first Tick after TryTag could still find the old target and clear
    // the new tag.
    if (m_didQueue) {
        // The landing is queued; from the moment the ship shows it, the tag follows the ship.
        if (tagged == this) m_didQueue = false;
    } else if (tagged != this || (navigation && navigation->GetLandedAt() == m_station.Get())) {
        ClearTag();
        return;
    }
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (m_triggerEndingMusic && !m_audioTriggered && objectives && objectives->HasReturnToBaseObjective()) {
        // SetEndingMusic sets m_audioTriggered even with no trigger name, which keeps the sting
        // from repeating on the next Tick.
        SetEndingMusic(true);
        engine::Audio::PostEvent(c_cutStingsEvent, this);
    }
}

bool LandingNavigationObject::TryTag() {
    // A yes from the last Tick is enough; the rules are asked afresh when it said no.
    if (!m_isTaggable && !CanBeTaggedNow()) return false;
    ShipSystems* ship = PlayerShip();
    auto* navigation = ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    if (!navigation) return false;
    m_isFullyTagged = true;
    m_isTaggable = true;
    navigation->SetNavigationObject(this);
    if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
        speech->DoExternalTrigger(SpeechExternalTrigger::NavigationBeaconTagged, nullptr, nullptr);
    m_didQueue = true;
    return true;
}

void LandingNavigationObject::ClearTag() {
    m_isFullyTagged = false;
    m_didQueue = false;
    // Asking first avoids clearing an item that holds no full tag.
    if (TaggableItem* item = m_taggableItem.Get(); item && item->IsFullyTagged()) item->ClearTag();
}

void LandingNavigationObject::SetEndingMusic(bool on) {
    // Tick asks for the same state again and again; the music service hears of changes only.
    if (on == m_audioTriggered) return;
    m_audioTriggered = on;
    if (!m_triggerName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_triggerName, on);
}
