/*
 * Carries out one-shot tutorial steps. The work sits in DoBegin, which takes the step's visited
 * fields, reaches the ship, hub or a manager through TutorialWorld or a singleton, or a scene
 * object through a handle, and calls setters or triggers on what it finds. Whatever is absent is
 * passed over without a message. A mask given to PushMask here is popped by the base class's
 * DoFinish, so it goes when the step ends while the settings made beside it remain. Steps that
 * work on stations share StationsOf, which reads the player ship afresh on each call.
 */
#include "game/missions/tutorial/TutorialSettingsInstructions.h"

#include <set>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/interface/mission/StationPanelVisibilityEvents.h"
#include "game/missions/capital/AndroidMegaweapon.h"
#include "game/missions/capital/RogueAndroidBase.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/events/MissionEventAction.h"
#include "game/missions/tutorial/TutorialWorld.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(TutorialInstructionSetPanelOverrides);
VX_REGISTER_COMPONENT(TutorialInstructionLockCrewToStations);
VX_REGISTER_COMPONENT(TutorialInstructionLockStationInteractivity);
VX_REGISTER_COMPONENT(TutorialInstructionLockDontUnlock);
VX_REGISTER_COMPONENT(TutorialInstructionSetReturnToStationsAllowed);
VX_REGISTER_COMPONENT(TutorialInstructionSetMissionCompletionAllowed);
VX_REGISTER_COMPONENT(TutorialInstructionSetCrewAndShipHealthSettings);
VX_REGISTER_COMPONENT(TutorialInstructionStartFire);
VX_REGISTER_COMPONENT(TutorialInstructionDestroyBoarders);
VX_REGISTER_COMPONENT(TutorialInstructionDestroyEngine);
VX_REGISTER_COMPONENT(TutorialInstructionDestroyReravidBase);
VX_REGISTER_COMPONENT(TutorialInstructionTriggerMegaweaponDestruction);
VX_REGISTER_COMPONENT(TutorialInstructionFireEvents);
VX_REGISTER_COMPONENT(TutorialInstructionFleeFighters);

namespace {

// The player ship's stations but the passenger seats, all or of one type.
std::vector<Station*> StationsOf(bool all, ShipStationType type) {
    // With no player ship or no stations the list comes back empty, so the callers' loops simply
    // do nothing. When all is true, type is ignored.
    std::vector<Station*> found;
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    if (!stations) return found;
    for (const auto& station : stations->GetAllStationsExceptPassenger())
        if (station && (all || station->GetStationType() == type)) found.push_back(station.Get());
    return found;
}

ShipSystemHealth* FirstEngine() {
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    // Null for no ship, no engines or an empty first slot. The empty() test has to come first,
    // since front() must not be called on an empty list.
    return ship && !ship->GetEngines().empty() ? ship->GetEngines().front().Get() : nullptr;
}

}  // namespace

// --- Panels ---

void TutorialInstructionSetPanelOverrides::LockStations::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_stationType", m_stationType);
    engine::Field(v, "m_carryableItem", m_carryableItem);
    engine::Field(v, "m_all", m_all);
    // The name a visitor sees is the string, not the member: renaming the member alone leaves the
    // visited name as it was.
    engine::Field(v, "m_panelOverrideReference", m_panelOverrideReference);
}

void TutorialInstructionSetPanelOverrides::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_panelOverrides", m_panelOverrides);
    engine::Field(v, "shouldUseAlternateOverride", shouldUseAlternateOverride);
}

void TutorialInstructionSetPanelOverrides::DoBegin() {
    // A set, because several stations can share a type and two entries can cover the same station;
    // each type is listed once.
    std::set<ShipStationType> hidden;
    for (const LockStations& entry : m_panelOverrides) {
        // m_all wins over m_carryableItem: an entry with both ticked is handled as a station
        // entry. A carried-item entry never reads m_stationType, and with the alternate flag on it
        // has no effect at all.
        if (!entry.m_all && entry.m_carryableItem) {
            // The carried item's panel has no station type to hide.
            if (!shouldUseAlternateOverride)
                if (ContextControl* hub = ContextControl::Instance())
                    hub->SetCarryableItemOverride(entry.m_panelOverrideReference);
            continue;
        }
        // The override reference is set on each matching station whether or not the alternate flag
        // is on; the flag only adds the station's type to the set broadcast below.
        for (Station* station : StationsOf(entry.m_all, entry.m_stationType)) {
            station->SetPanelOverride(entry.m_panelOverrideReference);
            if (shouldUseAlternateOverride) hidden.insert(station->GetStationType());
        }
    }
    // Sent once, after all entries, so listeners get the complete set instead of one message per
    // entry. It holds types of stations really found on the ship: an entry for a type the ship
    // lacks adds nothing, and the set can be empty.
    if (shouldUseAlternateOverride)
        StationPanelVisibilityEvents::Broadcast(
            {StationPanelVisibilityEvents::PanelVisibilityAction::HideOnly, hidden});
    PushMask(m_blockFeatures);
}

// --- Locks ---

void TutorialInstructionLockCrewToStations::CrewLockSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_stationType", m_stationType);
    engine::Field(v, "m_all", m_all);
    engine::Field(v, "m_shouldBeLocked", m_shouldBeLocked);
}

void TutorialInstructionLockCrewToStations::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_stationLocks", m_stationLocks);
}

// The lock is put on the crew member, not on the station: it reaches whoever occupies a matching
// station at this moment. Empty stations fail the cast and are skipped, and someone who sits down
// later is not locked by this step.
void TutorialInstructionLockCrewToStations::DoBegin() {
    for (const CrewLockSetting& entry : m_stationLocks)
        for (Station* station : StationsOf(entry.m_all, entry.m_stationType))
            if (auto* occupant = dynamic_cast<CharacterAvatar*>(station->GetOccupiedBy()))
                if (CharacterInMissionController* controller = occupant->GetInMissionController())
                    controller->SetLockedToStation(entry.m_shouldBeLocked);
    PushMask(m_blockFeatures);
}

void TutorialInstructionLockStationInteractivity::LockStations::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_stationType", m_stationType);
    engine::Field(v, "m_all", m_all);
    engine::Field(v, "m_locked", m_locked);
}

void TutorialInstructionLockStationInteractivity::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_stationLocks", m_stationLocks);
}

void TutorialInstructionLockStationInteractivity::DoBegin() {
    // Entries are applied in list order, so a station covered twice ends with the later call. For
    // example, an m_all entry with m_locked true followed by a Captain entry with m_locked false
    // calls SetLocked(true) on every station but the passenger seats, then SetLocked(false) on the
    // captain's. Exceptions therefore belong after the general entry.
    for (const LockStations& entry : m_stationLocks)
        for (Station* station : StationsOf(entry.m_all, entry.m_stationType)) station->SetLocked(entry.m_locked);
    PushMask(m_blockFeatures);
}

void TutorialInstructionLockDontUnlock::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// Goes to GameFeatureBlockSettings directly instead of through PushMask, and the class's DoFinish
// is empty to match. Switching to PushMask or to the instant-setting base would change how long
// the mask lasts.
void TutorialInstructionLockDontUnlock::DoBegin() {
    // Pushed past the step's own bookkeeping: nothing pops it, not even the step's end.
    if (GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance())
        settings->PushSettings(m_blockFeatures);
}

// --- Mission switches ---

void TutorialInstructionSetReturnToStationsAllowed::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_returnToStationsAllowed", m_returnToStationsAllowed);
}

void TutorialInstructionSetReturnToStationsAllowed::DoBegin() {
    if (ContextControl* hub = ContextControl::Instance()) hub->SetReturnToStationsBarAllowed(m_returnToStationsAllowed);
}

void TutorialInstructionSetMissionCompletionAllowed::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockMissionCompletion", m_blockMissionCompletion);
}

// The flag runs opposite to the class name: true blocks the mission's end, false, the default,
// lifts the block.
void TutorialInstructionSetMissionCompletionAllowed::DoBegin() {
    if (MissionEndDetection* end = MissionEndDetection::Instance()) end->SetMissionEndBlocked(m_blockMissionCompletion);
}

void TutorialInstructionSetCrewAndShipHealthSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_setOn", m_setOn);
}

// One switch works both ways: a step with m_setOn true turns the protection on, and a later one
// with false clears it on the same parts. Reactor, shields and crew are made nearly invincible;
// oxygen, gravity, shield recharger, engines and conduits fully so. A part added here is covered
// in both directions, since each call passes the same value.
void TutorialInstructionSetCrewAndShipHealthSettings::DoBegin() {
    const bool on = m_setOn;
    if (const ShipSystems* ship = TutorialWorld::PlayerShip()) {
        if (const ShipReactor* reactor = ship->GetShipReactor())
            if (ShipSystemHealthReactor* health = reactor->GetHealthStatus()) health->SetNearlyInvincible(on);
        for (const auto& shield : ship->GetShields())
            if (shield) shield->SetNearlyInvincible(on);
        if (ShipSystemHealth* oxygen = ship->GetOxygenSystem()) oxygen->SetInvincible(on);
        if (const ShipGravityGenerator* gravity = ship->GetGravityGenerator())
            if (ShipSystemHealth* health = gravity->GetSystemHealth()) health->SetInvincible(on);
        if (const ShipShieldRechargeReactorPower* recharger = ship->GetShieldRecharger())
            if (ShipSystemHealth* health = recharger->GetSystemHealth()) health->SetInvincible(on);
        // Only the first two engine slots are touched. With three engines the one at index 2 keeps
        // its state; with one, the size test ends the loop after index 0. Null slots still count
        // towards the two.
        const auto& engines = ship->GetEngines();
        for (size_t i = 0; i < engines.size() && i < 2; ++i)
            if (engines[i]) engines[i]->SetInvincible(on);
        for (const auto& conduit : ship->GetAllPowerConduits())
            if (conduit) conduit->SetInvincible(on);
    }
    // Every member spawned by now, so a later step's "off" reaches those spawned in between.
    const ContextControl* hub = ContextControl::Instance();
    // Stands outside the ship branch, so the crew are set even when there is no player ship. Crew
    // spawned after this step are not covered until another such step runs.
    if (const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr)
        for (const auto& member : crew->GetSpawnedCrew())
            if (CharacterHealthState* health = member ? member->GetHealthState() : nullptr)
                health->SetNearlyInvincible(on);
    PushMask(m_blockFeatures);
}

// --- World changes ---

void TutorialInstructionStartFire::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_fireX", m_fireX);
    engine::Field(v, "m_fireY", m_fireY);
}

// Without a fire manager no fire starts, but the mask is still pushed.
void TutorialInstructionStartFire::DoBegin() {
    // A square that cannot burn, or burns already, gets no fire.
    if (OnBoardFireManager* fires = TutorialWorld::Fires()) fires->SpawnFire(m_fireX, m_fireY, -1);
    PushMask(m_blockFeatures);
}

void TutorialInstructionDestroyBoarders::DoBegin() {
    const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // The runtime is needed for the destroying itself, so without it the step does nothing.
    if (!targets || !runtime) return;
    // Boarders are gathered first and destroyed afterwards, so the manager's target list is no
    // longer being walked when objects start to go.
    std::vector<engine::GameObject*> boarders;
    // The target may sit on a child object, so the search climbs to the avatar and takes that
    // object; destroying the target's own object could leave the rest of the boarder standing.
    // Enemy targets with no avatar above them, which are not characters, are left alone.
    for (const auto& target : targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (const OnBoardTarget* t = target.Get())
            if (auto* avatar = t->GetGameObject().GetComponentInParent<CharacterAvatar>())
                boarders.push_back(&avatar->GetGameObject());
    for (engine::GameObject* boarder : boarders) runtime->Destroy(boarder);
}

void TutorialInstructionDestroyEngine::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_setInteractive", m_setInteractive);
}

// Meant to be usable in two stages. With m_setInteractive false the engine is destroyed and its
// repair item blocked, so the damage stays while the lesson goes on; a later step with true
// destroys nothing and unblocks the repair.
void TutorialInstructionDestroyEngine::DoBegin() {
    ShipSystemHealth* engine = FirstEngine();
    if (!engine) return;
    if (!m_setInteractive) engine->ForceDestroy();
    // The repair item is recognised by pointing at the very same health system as the first
    // engine, so repair items for other systems keep their state. Interactives of other kinds fail
    // the cast and are skipped.
    if (const ContextControl* hub = ContextControl::Instance())
        for (const auto& item : hub->GetInteractives())
            if (auto* repair = dynamic_cast<RepairableInteractiveItem*>(item.Get());
                repair && repair->m_healthSystem.Get() == engine)
                repair->SetBlockInteractive(!m_setInteractive);
    PushMask(m_blockFeatures);
}

void TutorialInstructionDestroyReravidBase::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_androidBase", m_androidBase);
}

void TutorialInstructionDestroyReravidBase::DoBegin() {
    // An unset or dead handle gives null and the step passes without effect; CheckContent is what
    // reports a field left empty.
    if (RogueAndroidBase* base = m_androidBase.Get()) base->DoBaseExplosion();
}

void TutorialInstructionDestroyReravidBase::CheckContent(const std::set<std::string>&,
                                                         std::vector<std::string>& problems) const {
    if (!m_androidBase) problems.push_back("m_androidBase: names no android base");
}

void TutorialInstructionTriggerMegaweaponDestruction::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_androidMegaweapon", m_androidMegaweapon);
}

void TutorialInstructionTriggerMegaweaponDestruction::DoBegin() {
    // As with the android base, a null handle makes this a silent no-op.
    if (AndroidMegaweapon* weapon = m_androidMegaweapon.Get()) weapon->TriggerMegaweaponDestruction();
}

void TutorialInstructionTriggerMegaweaponDestruction::CheckContent(const std::set<std::string>&,
                                                                   std::vector<std::string>& problems) const {
    if (!m_androidMegaweapon) problems.push_back("m_androidMegaweapon: names no megaweapon");
}

void TutorialInstructionFireEvents::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
}

void TutorialInstructionFireEvents::DoBegin() {
    // Actions run in list order, an action listed twice runs twice, and empty handles are skipped.
    // The mask is pushed after the last one, so the actions start without this step's own block in
    // force.
    for (const auto& action : m_actionsToFire)
        if (MissionEventAction* a = action.Get()) a->PerformAction();
    PushMask(m_blockFeatures);
}

// Affects just those enemy targets whose own object carries the standard ship AI. Other enemies
// neither flee nor lose their tag.
void TutorialInstructionFleeFighters::DoBegin() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    // A copy: fleeing may take a target off the list.
    const TargetManager::TargetList enemies = targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    for (TargetIdentifier* enemy : enemies) {
        if (!enemy) continue;
        auto* ai = enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>();
        if (!ai) continue;
        ai->Flee();
        // The tag is optional: a fighter without a TaggableItem still flees.
        if (auto* tag = enemy->GetGameObject().GetComponent<TaggableItem>()) tag->ClearTag();
    }
}
