/*
 * Heals whoever lies in the bay from a limited store of capacity, then sends the patient out and,
 * where possible, back to the station they came from. Start takes the figures from the equipped
 * upgrade and ties the door and sounds to the enter and exit events. Update does the healing frame
 * by frame and orders the patient out once they are well or the store is empty. The previous
 * station is noted when the contract finishes, so it is known by the time the patient leaves.
 */
#include "game/ship/stations/MedicalBayStation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(MedicalBayStation);

MedicalBayStation::MedicalBayStation() { m_stationType = ShipStations::StationType::Medical; }

void MedicalBayStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_antiCharTime", m_antiCharTime);
    engine::Field(v, "m_systemReference", m_systemReference);
    engine::Field(v, "m_balance", m_balance);
    engine::Field(v, "m_doorAnimator", m_doorAnimator);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_capacity", m_capacity);
    engine::Field(v, "m_healRate", m_healRate);
}

void MedicalBayStation::SetDoorOpen(bool open) {
    if (engine::Animator* door = m_doorAnimator.Get()) door->SetBool("IsOpen", open);
}

void MedicalBayStation::Start() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const ShipUpgradeStats upgrade = services.GetEquippedUpgrade(m_systemReference.Get());
    // An upgrade's figure replaces the authored one only where it has one, and the store is filled
    // after that, so it starts at the upgraded size.
    m_capacity = upgrade.m_medBayCapacity.value_or(m_capacity);
    m_healRate = upgrade.m_medBaySpeed.value_or(m_healRate);
    m_remainingCapacity = m_capacity;
    // Turned into a rate per second: a time of 4 s gives 0.25. A time of zero or less gives no
    // fading instead of a division by zero.
    m_antiCharRate = m_antiCharTime > 0.0f ? 1.0f / m_antiCharTime : 0.0f;
    services.SetBalanceInfluencerValue(m_balance.Get(), -1.0f);
    SetDoorOpen(true);
    // The handlers below keep their own copy of this, since the local is gone once Start returns.
    auto post = [this](const char* event) {
        const engine::GameObject* voice = m_voice.Get();
        engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
    };
    OnStartEnterStation.Subscribe([this] { SetDoorOpen(true); });
    OnFinishEnterStation.Subscribe([this, post] {
        post("MEDBAY_START");
        SetDoorOpen(false);
    });
    OnStartExitStation.Subscribe([this, post] {
        post("MEDBAY_STOP");
        SetDoorOpen(true);
    });
    // An exhausted bay stays shut, matching GetInteraction, which offers nothing without capacity.
    OnFinishExitStation.Subscribe([this] { SetDoorOpen(m_remainingCapacity > 0.0f); });
}

const InteractiveItem::InteractionOption* MedicalBayStation::GetInteraction(InteractiveItemUser* forCharacter) {
    return m_remainingCapacity > 0.0f ? Station::GetInteraction(forCharacter) : nullptr;
}

void MedicalBayStation::FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    Station::FinishContractInternal(ic, ip);
    m_returnToStation = ic.m_previousStation.Get();
}

// Only ever raises the store: with a capacity of 100, a t of 0.5 lifts 30 to 50 but leaves 80
// alone.
void MedicalBayStation::Refill(float t) { m_remainingCapacity = std::max(m_remainingCapacity, m_capacity * t); }

void MedicalBayStation::StopFlash() {
    if (m_flashIsStarted)
        if (InteractiveItemUser* last = m_lastCharacter.Get()) GetCrewServices().SetHealingFlash(last, false);
    m_flashIsStarted = false;
}

// Returns true only if the order was given. The old station must still exist, be another one than
// this bay, have no one contracted to it and accept this occupant.
bool MedicalBayStation::SendBack(InteractiveItemUser* occupant) {
    Station* back = m_returnToStation.Get();
    if (!back || back == this || back->GetNumCurrentContracts() > 0 || !back->GetInteraction(occupant)) return false;
    GetCrewServices().OrderToStation(occupant, back);
    return true;
}

void MedicalBayStation::LeaveMedBay() {
    InteractiveItemUser* occupant = GetOccupiedBy();
    if (!occupant) return;
    GetCrewServices().LeaveStation(occupant);
    StopFlash();
    SendBack(occupant);
}

void MedicalBayStation::Update() {
    InteractiveItemUser* occupant = GetOccupiedBy();
    SetSkillHighlighted(occupant != nullptr);
    UpdateHackTimer();
    if (!occupant) {
        StopFlash();
        m_leaveOrderedFor = nullptr;
        return;
    }
    StationCrewServices& crew = GetCrewServices();
    // Also true when one patient directly follows another, so the flash is taken off the first
    // before the second gets it.
    if (!m_flashIsStarted || m_lastCharacter.Get() != occupant) {
        StopFlash();
        crew.SetHealingFlash(occupant, true);
        m_flashIsStarted = true;
        m_lastCharacter = occupant;
    }
    // A hacked bay neither heals nor sends anyone out, but the flash set above stays on.
    if (IsDisabledByHack()) return;

    // A patient who is already well costs the bay nothing.
    if (crew.GetCurrentHealthTotal(occupant) < crew.GetStartingHealth(occupant)) {
        // Capped by what is left, so the store cannot go below zero: at 10 per second a 0.1 s
        // frame heals 1, but only 0.4 if that is all there is.
        const float amount = std::min(m_healRate * static_cast<float>(engine::Time::DeltaTime()), m_remainingCapacity);
        m_remainingCapacity -= amount;
        ShipInteriorServices::Get().SetBalanceInfluencerValue(m_balance.Get(), GetCapacityNormalised() * 2.0f - 1.0f);
        crew.Heal(occupant, amount);
        crew.ReduceCharredLook(occupant, m_antiCharRate * static_cast<float>(engine::Time::DeltaTime()));
    }

    // Tested after the healing, so the frame that completes it also gives the order to leave; a
    // patient who came in well gets it at once.
    if (crew.GetCurrentHealthTotal(occupant) >= crew.GetStartingHealth(occupant) || m_remainingCapacity <= 0.0f) {
        // The patient may take several frames to get out. The mark lasts until the bay is empty,
        // so the order back to the old station is tried only in the first of them.
        const bool alreadyLeaving = m_leaveOrderedFor.Get() == occupant;
        crew.LeaveStation(occupant);
        m_leaveOrderedFor = occupant;
        StopFlash();
        if (!alreadyLeaving && SendBack(occupant))
            crew.Say(occupant, StationSpeechLine::FinishedInMedbayWillReturn, {});
        else
            crew.Say(occupant, StationSpeechLine::FinishedInMedbay, {});
    }
}
