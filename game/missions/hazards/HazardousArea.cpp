/*
 * Takes charge of crew, pods and items that have left the ship and lets them drift away until they
 * are lost for good. Each frame Update first adds newly lost things to m_lostObjects and then, if
 * pulling is on, speeds them up along one shared direction and counts their time. When that time
 * runs out, a character is incapacitated, while an item is destroyed and leaves the list.
 */
#include "game/missions/hazards/HazardousArea.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(HazardousArea);

namespace {

// Lost things are drawn along the environmental object's direction from the world origin.
engine::Vector3 PullDirection() {
    // If any link is missing the direction is zero: lost things then stay in place, though their
    // speed and time keep growing.
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas ? areas->GetCurrentAreaInformation() : nullptr;
    const engine::GameObject* body = info ? info->GetMainEnvironmentalObject() : nullptr;
    return body ? body->GetTransform().GetPosition().Normalized() : engine::Vector3{};
}

bool InCurrentArea(const CharacterAvatar& member) {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    const MissionEndDetection* end = MissionEndDetection::Instance();
    // Without end detection the member counts as being here, so the pull also works when that
    // manager is absent.
    const AreaData* there = end ? end->GetAreaOf(member) : current;
    return there == current || (there && there->SameAreaAs(current));
}

void Yelp(CharacterAvatar& member) {
    if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance())
        speech->RequestNewSpeechYelp(StaticSpeechSets::CrewJettisonedNoSuit, &member);
}

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

}  // namespace

void HazardousArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_detachCrewmembersFromEngines", m_detachCrewmembersFromEngines);
    engine::Field(v, "m_pullTowardEnvironmentObject", m_pullTowardEnvironmentObject);
    engine::Field(v, "m_pullAcceleration", m_pullAcceleration);
    engine::Field(v, "m_hazardousAreaWarningPopup", m_hazardousAreaWarningPopup);
}

// Collecting comes first, so a new entry is already pulled in the same frame. PullLostObjects also
// keeps the time, so with the pull switched off entries are recorded but never run out.
void HazardousArea::Update() {
    CollectLostCrew();
    CollectLostItem();
    if (m_pullTowardEnvironmentObject) PullLostObjects(static_cast<float>(engine::Time::DeltaTime()));
}

void HazardousArea::ShowWarningPopup() {
    if (!m_hazardousAreaWarningPopup) return;
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DisplayPopup(*m_hazardousAreaWarningPopup);
}

bool HazardousArea::IsRecorded(const CharacterAvatar* character) const {
    // Entries for items hold no character, so a null argument must match nothing instead of
    // matching them.
    return std::any_of(m_lostObjects.begin(), m_lostObjects.end(),
                       [&](const LostObject& lost) { return character && lost.m_character.Get() == character; });
}

// Does not look for duplicates; each caller makes sure that a thing is recorded once. The moved
// transform can differ from the character's own, as with a pod.
void HazardousArea::RecordLost(engine::Transform& moved, CharacterAvatar* character) {
    LostObject lost;
    lost.m_moveTransform = &moved;
    lost.m_character = character;
    m_lostObjects.push_back(lost);
}

void HazardousArea::CollectLostCrew() {
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return;
    for (const auto& handle : spawner->GetSpawnedCrew()) {
        CharacterAvatar* member = handle.Get();
        CharacterMovementController* movement = member ? member->GetMovementController() : nullptr;
        if (!movement) continue;
        using Mode = CharacterMovementController::MovementMode;
        // Crew climbing outside are torn off when the area asks for it, and made ungrabbable so
        // the tractor beam can't take them back.
        if (m_detachCrewmembersFromEngines && movement->GetCurrentMovementMode() == Mode::ExternalLaddering) {
            movement->DetachIfOutside(true);
            if (TractorBeamGrabbableObject* grab = member->GetTractorBeamGrabbable()) grab->SetGrabbable(false, true);
            RecordLost(member->GetTransform(), member);
            Yelp(*member);
        }
        if (movement->IsOnBoardShip()) continue;
        if (movement->GetCurrentMovementMode() == Mode::EscapePod) {
            auto* pod = dynamic_cast<EscapePodStation*>(member->GetCurrentStation());
            // The unretrievable mark set below doubles as the sign that this pod is already
            // recorded, so later frames stop here. A pod in another area is left alone.
            if (!pod || pod->IsUnretrievable() || !InCurrentArea(*member)) continue;
            pod->SetUnretrievable(true);
            // The pod's own body drifts, with its occupant as the character to be lost; without a
            // body the station's transform is moved instead.
            engine::Transform* body = pod->GetEscapePodTransform();
            RecordLost(body ? *body : pod->GetTransform(), member);
        } else if (!IsRecorded(member)) {
            RecordLost(member->GetTransform(), member);
            Yelp(*member);
        }
    }
}

void HazardousArea::CollectLostItem() {
    ShipSystems* ship = PlayerShip();
    if (!ship) return;
    // The list changes as the item leaves it.
    const auto items = ship->GetAllCarriables();
    for (const auto& handle : items) {
        CarryableItem* item = handle.Get();
        if (!item || !item->IsDetatchedFromShip()) continue;
        // Once deregistered the item is no longer among the ship's carriables, so the next frame
        // doesn't record it again.
        item->DeregisterFromShipSystems();
        RecordLost(item->GetTransform(), nullptr);
        // One item per frame; others that came loose at the same time follow in the next frames.
        return;
    }
}

void HazardousArea::PullLostObjects(float deltaTime) {
    const engine::Vector3 direction = PullDirection();
    for (LostObject& lost : m_lostObjects) {
        // Speed is raised before the move: at acceleration 2 and steps of 0.5 s the speeds are 1
        // and 2, and the moves 0.5 and 1.
        lost.m_currentSpeed += m_pullAcceleration * deltaTime;
        engine::Transform* moved = lost.m_moveTransform.Get();
        if (moved) moved->Translate(direction * (lost.m_currentSpeed * deltaTime));
        const float before = lost.m_timeSinceDetached;
        lost.m_timeSinceDetached = before + deltaTime;
        // Lets through only the step that crosses the limit, so the loss happens once. If the
        // limit were 10 s with steps of 0.5, that would be the step from 9.5 to 10. Characters
        // past it stay in the list and go on drifting.
        if (before >= c_timeUntilLost || lost.m_timeSinceDetached < c_timeUntilLost) continue;
        if (CharacterAvatar* character = lost.m_character.Get()) {
            if (CharacterHealthState* health = character->GetHealthState()) health->InstantIncapacitate(true);
        } else {
            if (moved)
                if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&moved->GetGameObject());
            lost.m_moveTransform = nullptr;  // marks it for removal
        }
    }
    // Done after the loop because erasing inside it would invalidate its iterators. What counts is
    // the missing character and the elapsed time, not the cleared transform.
    std::erase_if(m_lostObjects, [](const LostObject& lost) {
        return !lost.m_character && lost.m_timeSinceDetached >= c_timeUntilLost;
    });
}
