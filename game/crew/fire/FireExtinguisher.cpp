/*
 * Turns a carried item into a spray that weakens fires around its carrier. Pick-up and drop events
 * from the item set and clear m_character and the carrier's fire resistance, and SetFiring
 * switches the spray with its particles and sound. While it fires, each Tick gathers the fires
 * near the carrier, keeps those that Hits accepts and takes a share of strength off them. Without
 * a carrier nothing is hit, so a pick-up has to come before any spraying.
 */
#include "game/crew/fire/FireExtinguisher.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/rooms/IFire.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(FireExtinguisher);

void FireExtinguisher::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_carryable", m_carryable);
    engine::Field(v, "m_particleSystem", m_particleSystem);
    engine::Field(v, "m_nozzlePosition", m_nozzlePosition);
    engine::Field(v, "m_extinguishRange", m_extinguishRange);
    engine::Field(v, "m_fireExtinguishTime", m_fireExtinguishTime);
    engine::Field(v, "m_coneAngleDeg", m_coneAngleDeg);
    engine::Field(v, "m_extinguishAtCharacterBaseRadius", m_extinguishAtCharacterBaseRadius);
    engine::Field(v, "m_kickStrength", m_kickStrength);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_audioEventStart", m_audioEventStart);
    engine::Field(v, "m_audioEventStop", m_audioEventStop);
}

void FireExtinguisher::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // Emission is set directly from the stored state, since SetFiring returns early when the state
    // is unchanged and would leave the particles as they were.
    if (m_particleSystem) m_particleSystem->SetEmissionEnabled(m_isFiring);
}

void FireExtinguisher::OnDisable() { UpdateList::DeregisterUpdate(this); }

void FireExtinguisher::Awake() {
    // The subscribed item is kept apart from m_carryable so that OnDestroy unsubscribes from the
    // very item used here, even if the visited field has been given another value since.
    m_subscribedTo = m_carryable;
    if (CarryableItem* item = m_subscribedTo.Get()) {
        item->OnPickUp.Subscribe(this, &FireExtinguisher::OnCarrierPickUp);
        item->OnDrop.Subscribe(this, &FireExtinguisher::OnCarrierDrop);
    }
}

void FireExtinguisher::OnDestroy() {
    if (CarryableItem* item = m_subscribedTo.Get()) {
        item->OnPickUp.Unsubscribe(this, &FireExtinguisher::OnCarrierPickUp);
        item->OnDrop.Unsubscribe(this, &FireExtinguisher::OnCarrierDrop);
    }
}

void FireExtinguisher::OnCarrierPickUp(CarryableItemCarrier* carrier) {
    if (CharacterAvatar* character = CharacterItemCarrier::AvatarOf(carrier)) OnPickUp(character);
}

void FireExtinguisher::OnCarrierDrop(CarryableItemCarrier* carrier) {
    CharacterAvatar* character = CharacterItemCarrier::AvatarOf(carrier);
    // A carrier that yields no avatar falls back to the character recorded at pick-up, so that
    // character still loses the resistance it was given.
    OnDrop(character ? character : m_character.Get());
}

FireExtinguisher* FireExtinguisher::GetCarried(const CharacterAvatar& character) {
    CharacterInMissionController* controller = character.GetInMissionController();
    CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
    // Carrying something else gives null too, because the component is looked up on the carried
    // item's own game object.
    return item ? item->GetGameObject().GetComponent<FireExtinguisher>() : nullptr;
}

void FireExtinguisher::DropCarriedItem(CharacterAvatar& character) {
    // Through the character's hands when it has them: the item's own drop runs (and tells us).
    if (CharacterItemCarrier* hands = character.GetItemCarrier()) {
        hands->DropItem();
        return;
    }
    CharacterInMissionController* controller = character.GetInMissionController();
    if (!controller || !controller->GetCarriedItem()) return;
    // On this path OnDrop is called by hand, and it has to come before the slot is emptied,
    // because GetCarried finds the extinguisher through that slot.
    if (FireExtinguisher* extinguisher = GetCarried(character)) extinguisher->OnDrop(&character);
    controller->SetCarriedItem(nullptr);
}

void FireExtinguisher::OnPickUp(CharacterAvatar* character) {
    m_character = character;
    if (CharacterFireController* fire = character ? character->GetFireController() : nullptr)
        fire->SetFireResistant(true);
}

void FireExtinguisher::OnDrop(CharacterAvatar* character) {
    if (CharacterFireController* fire = character ? character->GetFireController() : nullptr)
        fire->SetFireResistant(false);
    // Stopping goes through SetFiring so that particles and sound end with the flag. If the spray
    // is already off, the call does nothing.
    SetFiring(false);
    m_character.Reset();
}

void FireExtinguisher::SetFiring(bool isFiring) {
    // Repeated calls with the same value stop here, so the start and stop sounds are posted once
    // per change and not once per call.
    if (isFiring == m_isFiring) return;
    m_isFiring = isFiring;
    if (m_particleSystem) m_particleSystem->SetEmissionEnabled(isFiring);
    const std::string& event = isFiring ? m_audioEventStart : m_audioEventStop;
    // The sound is posted on m_audioVoice when that is set, otherwise on this component. An empty
    // event name means no sound for that change.
    if (!event.empty())
        engine::Audio::PostEvent(event, m_audioVoice ? static_cast<const engine::Object*>(m_audioVoice.Get()) : this);
}

void FireExtinguisher::Tick() {
    if (m_isFiring) TickSpray(static_cast<float>(engine::Time::DeltaTime()));
}

// Range is not checked here: TickSpray limits it beforehand with its overlap sphere, while a
// direct caller of SprayAt gets the angle and base radius tests alone.
bool FireExtinguisher::Hits(const engine::Vector3& fireWorldPosition) const {
    CharacterAvatar* carrier = m_character.Get();
    if (!carrier) return false;
    const engine::Transform& t = carrier->GetTransform();
    const engine::Vector3 from = t.GetPosition();
    // This distance is measured in three dimensions, unlike the cone below. With a radius of 0.2,
    // a fire 0.15 behind the carrier is hit, but one 0.05 behind and 0.3 up is about 0.304 away
    // and must pass the cone test.
    if ((fireWorldPosition - from).Magnitude() <= m_extinguishAtCharacterBaseRadius) return true;
    // The cone is judged flat in the ship's frame, so height never hides a fire from it.
    engine::Vector3 forward = PositionConverter::WorldDirectionToNavMeshDirection(t.GetForward());
    engine::Vector3 toFire = PositionConverter::WorldDirectionToNavMeshDirection(fireWorldPosition - from);
    forward.y = 0.0f;
    toFire.y = 0.0f;
    const float lengths = forward.Magnitude() * toFire.Magnitude();
    float angle = 0.0f;
    // With no flat direction to compare, as for a fire straight overhead, the angle stays 0 and
    // counts as dead ahead. This also avoids dividing by zero.
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, where acos gives NaN; the comparison
        // below would then reject a fire straight ahead.
        const float dot = std::clamp(engine::Vector3::Dot(forward, toFire) / lengths, -1.0f, 1.0f);
        angle = std::acos(dot) * 57.29578f;
    }
    // The angle is measured from the forward line to one side, so a setting of 30 covers 60
    // degrees in total. A fire at exactly 30 degrees is missed.
    return angle < m_coneAngleDeg;
}

int FireExtinguisher::SprayAt(const std::vector<IFire*>& fires, float dt) {
    int putOut = 0;
    CharacterAvatar* carrier = m_character.Get();
    for (IFire* fire : fires) {
        if (!fire || !Hits(fire->GetTransform().GetPosition())) continue;
        // The share is a fraction of a full fire: with dt 0.05 and a time of 1.5 it is 1/30, so
        // about 30 such calls use up a strength of 1. A true answer is counted as a fire put out,
        // both in the result and in the carrier's statistics.
        if (!fire->PartExtinguish(dt / m_fireExtinguishTime)) continue;
        ++putOut;
        if (carrier && carrier->GetCrewMemberData())
            carrier->GetCrewMemberData()->GetStats().GetFiresExtinguished().Increment();
    }
    return putOut;
}

void FireExtinguisher::TickSpray(float dt) {
    CharacterAvatar* carrier = m_character.Get();
    if (!carrier) return;
    std::vector<IFire*> fires;
    // The sphere is centred on the carrier, not on m_nozzlePosition, which matches the point Hits
    // measures from.
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(carrier->GetTransform().GetPosition(), m_extinguishRange)) {
        if (!collider) continue;
        if (IFire* fire = collider->GetGameObject().GetComponent<IFire>()) fires.push_back(fire);
    }
    SprayAt(fires, dt);
}
