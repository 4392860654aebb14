/*
 * Answers the mission events' questions by passing them on to the running game's managers, ship
 * and components. Callers hand in general component pointers, which are narrowed by a cast or a
 * component lookup; null, a wrong type or an absent manager gives a quiet answer such as false,
 * null or no action. Timed alerts need state as well: m_alerts owns one bar for each owner, while
 * the strip is given a plain pointer to it.
 */
#include "game/missions/events/MissionEventWorldServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/ReravidQueenController.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/MissionObjectiveReachArea.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(MissionEventWorldServices);

namespace {

// Timed events' bars stand among the built-in alerts at this priority.
constexpr int c_eventAlertPriority = 50;

// Looks on the target's own game object. A target without this playlist gives null, which the
// callers below turn into false, zero or no order.
NonPlayerShipStandardAIPlaylist* Controller(const TargetIdentifier* target) {
    return target ? target->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>() : nullptr;
}

}  // namespace

MissionEventWorld::ObjectiveState MissionEventWorldServices::GetCurrentObjectiveStateRaw(
    const engine::Component* objective) const {
    // The cast of a null pointer is null as well, so a null objective also reads as in progress
    // here; the objective events test for a lost object before they ask.
    const auto* o = dynamic_cast<const MissionObjectiveBase*>(objective);
    // Something that is not an objective never finishes.
    if (!o) return ObjectiveState::InProgress;
    // The cast relies on both sides using the same numbers: 0 in progress, 1 complete, 2 failed. A
    // value changed on one side alone would be misread without an error.
    return static_cast<ObjectiveState>(o->GetCurrentObjectiveStateRaw());
}

bool MissionEventWorldServices::IsCompleteExcludingReturnToBase() const {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->IsCompleteExcludingReturnToBase();
}

engine::Event<>* MissionEventWorldServices::UpdateObjectiveEvents() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    // This points into the manager, so it is good only while the manager lives. Callers should
    // subscribe at once and not store it.
    return objectives ? &objectives->UpdateObjectiveEvents : nullptr;
}

bool MissionEventWorldServices::HasShipController(const TargetIdentifier* target) const {
    return Controller(target) != nullptr;
}

bool MissionEventWorldServices::IsFleeing(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    return controller && controller->IsFleeing();
}

bool MissionEventWorldServices::FleesOnHoldOff(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    // Answers from the ability to flee, not from whether the ship is fleeing now; IsFleeing covers
    // that.
    return controller && controller->CanFlee();
}

float MissionEventWorldServices::GetActiveTimer(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    return controller ? controller->GetActiveTimer() : 0.0f;
}

void MissionEventWorldServices::Flee(TargetIdentifier* target) {
    if (NonPlayerShipStandardAIPlaylist* controller = Controller(target)) controller->Flee();
}

void MissionEventWorldServices::DoDestroy(TargetIdentifier* target) {
    if (NonPlayerShipStandardAIPlaylist* controller = Controller(target)) controller->DoDestroy(nullptr);
}

// Follows the chain from hub to spawner to ship and its two systems. A break anywhere gives null,
// which the take-off events read the same way as flight.
engine::Component* MissionEventWorldServices::GetLandedAtStation() const {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    // The ship hands out general controllers; the landed state and the station are read from these
    // concrete types, so any other type counts as not landed.
    const auto* flight = ship ? dynamic_cast<const PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    const auto* navigation = ship ? dynamic_cast<const ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    // Only while down: on the way up or in flight the ship is at no station.
    if (!flight || !navigation || flight->GetCurrentState() != CurrentShipState::Landed) return nullptr;
    return navigation->GetLandedAt();
}

bool MissionEventWorldServices::IsMissionStartStation(const engine::Component* station) const {
    const auto* landable = dynamic_cast<const LandableStation*>(station);
    return landable && landable->IsMissionStart();
}

engine::Component* MissionEventWorldServices::GetSurrogateStation(const engine::Component* surrogate) const {
    const auto* standIn = dynamic_cast<const LandableStationSurrogate*>(surrogate);
    // May be asked again and again: the take-off event repeats the question every frame until it
    // gets a station.
    return standIn ? standIn->GetLandingStation() : nullptr;
}

void MissionEventWorldServices::SetTaskAtWaypointComplete(engine::Component* objective) {
    if (auto* waypoint = dynamic_cast<MissionObjectiveReachWaypoint*>(objective)) waypoint->SetTaskAtWaypointComplete();
}

void MissionEventWorldServices::SetQueenParams(const engine::Component* areaInstance, const QueenParams& params) {
    ReravidQueenController* queen =
        areaInstance ? ReravidQueenController::FindBelow(areaInstance->GetGameObject()) : nullptr;
    if (!queen) return;
    // The two parameter structs are separate types, copied flag by flag. A flag added to
    // QueenParams has no effect until it is copied here too.
    ReravidQueenController::Params apply;
    apply.m_setActive = params.m_setActive;
    apply.m_setOpen = params.m_setOpen;
    apply.m_doReleaseSpores = params.m_doReleaseSpores;
    apply.m_activateWormhole = params.m_activateWormhole;
    queen->Apply(apply);
}

void MissionEventWorldServices::SetTaggable(engine::Component* taggable, bool taggableNow) {
    if (auto* item = dynamic_cast<TaggableItem*>(taggable)) item->SetTaggable(taggableNow);
}

bool MissionEventWorldServices::IsFullyTagged(const engine::Component* taggable) const {
    const auto* item = dynamic_cast<const TaggableItem*>(taggable);
    // Anything that is not a taggable item reads as not fully tagged, so a caller waiting for the
    // tag keeps waiting.
    return item && item->IsFullyTagged();
}

void MissionEventWorldServices::InstantTag(engine::Component* taggable) {
    if (auto* item = dynamic_cast<TaggableItem*>(taggable)) item->InstantTag();
}

void MissionEventWorldServices::ShowEventAlert(const engine::Component* owner, const EventAlert& alert, bool shown) {
    if (!shown) {
        // The map owns the bar, so erasing the entry destroys it. An owner without a bar is simply
        // ignored.
        m_alerts.erase(owner);
        return;
    }
    EventAlertController* strip = EventAlertController::Instance();
    // Leaves before an entry is made. The bar timer calls again every frame, so its bar appears
    // once there is a strip.
    if (!strip) return;
    // The first call for an owner creates an empty entry, which the next test fills; later calls
    // find the same bar.
    auto& bar = m_alerts[owner];
    if (!bar) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        // The text is looked up only when the bar is made. Later calls change just the timer and
        // the progress, so a new m_textKey shows only after the alert has been removed. Without a
        // catalogue or a matching text the bar stays wordless.
        PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(alert.m_textKey) : nullptr;
        bar = std::make_unique<EventAlertController::ActiveEventAlert>(
            text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Red, true, true,
            c_eventAlertPriority, ProcessedString::Empty());
    }
    bar->m_timer = alert.m_timer;
    bar->m_progress = alert.m_progress;
    // Registered last, so the strip first sees the bar with its values set, and only if needed,
    // because this runs every frame. The strip gets a raw pointer, so the bar has to stay in
    // m_alerts while it is registered.
    if (!bar->IsRegistered()) strip->RegisterActiveAlert(bar.get());
}
