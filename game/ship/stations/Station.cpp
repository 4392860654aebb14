/*
 * Tracks who holds a station, from reservation to departure, and how long a hack keeps it
 * disabled. A finished contract reserves the station, SetFullyInStation marks the character as
 * seated, StartLeavingStation withdraws that mark and FinishLeavingStation frees the place, with
 * events raised along the way for derived stations and other listeners. The occupant handle and
 * the seated flag together hold this state, and the later steps ignore a character who is not the
 * occupant. The hack timer runs apart from occupancy and moves when UpdateHackTimer is called.
 */
#include "game/ship/stations/Station.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/GameModeData.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/SkillEffectEnabler.h"

VX_REGISTER_COMPONENT(Station);

Station::Station() = default;

ShipRoomArea* Station::GetRoomAreaOverride() const { return m_roomOverride.Get(); }

engine::Transform* Station::GetStationCrewParentOverrideTransform() const {
    return m_stationCrewTransformParentOverride.Get();
}

void Station::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_skillEffects", m_skillEffects);
    engine::Field(v, "m_stationUIPanelReference", m_stationUIPanelReference);
    engine::Field(v, "m_stationUIPanelReferenceDisabledHacked", m_stationUIPanelReferenceDisabledHacked);
    engine::Field(v, "m_stationType", m_stationType);
    engine::Field(v, "m_stationIcon", m_stationIcon);
    engine::Field(v, "m_associatedRoleType", m_associatedRoleType);
    engine::Field(v, "m_roomOverride", m_roomOverride);
    engine::Field(v, "m_stationCrewTransformParentOverride", m_stationCrewTransformParentOverride);
    engine::Field(v, "m_enterStationTrigger", m_enterStationTrigger);
    engine::Field(v, "m_exitStationTrigger", m_exitStationTrigger);
    engine::Field(v, "m_crewmemberRootScale", m_crewmemberRootScale);
    engine::Field(v, "m_canBeDisabledByHack", m_canBeDisabledByHack);
    engine::Field(v, "m_hackDuration", m_hackDuration);
    engine::Field(v, "m_isStandingStation", m_isStandingStation);
}

const InteractiveItem::InteractionOption* Station::GetInteraction(InteractiveItemUser*) {
    // Tests the reservation and not GetOccupiedBy, so nobody else is offered the station while its
    // user is still sitting down. The returned option belongs to the station.
    if (m_occupiedBy || m_isLocked) return nullptr;
    return &m_option;
}

void Station::FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    InteractiveItemUser* user = ic.m_forCharacter.Get();
    if (user == nullptr) return;
    // The reservation and the cleared flag are set before EnterStation, so if that call reports
    // the character seated straight away, SetFullyInStation accepts it and its result is not
    // overwritten.
    m_occupiedBy = user;
    m_characterIsFullySeated = false;
    user->EnterStation(this, false, ip);
    OnStartEnterStation.Invoke();
}

void Station::SetImmediateInStation(InteractiveItemUser* av) {
    m_occupiedBy = av;
    m_characterIsFullySeated = true;
    OnStartEnterStation.Invoke();
    OnFinishEnterStation.Invoke();
}

void Station::SetFullyInStation(InteractiveItemUser* ca) {
    // Null is tested separately because on an empty station the occupant is null too, and the
    // comparison alone would let it through.
    if (ca == nullptr || ca != m_occupiedBy.Get()) return;
    m_characterIsFullySeated = true;
    OnFinishEnterStation.Invoke();
}

bool Station::IsFullyInStation(InteractiveItemUser* ca) const {
    return ca != nullptr && ca == m_occupiedBy.Get() && m_characterIsFullySeated;
}

void Station::StartLeavingStation(InteractiveItemUser* ca) {
    if (ca == nullptr || ca != m_occupiedBy.Get()) return;
    // The event goes out while the flag is still set, so a listener can still get the leaving
    // character from GetOccupiedBy. After that the station counts as empty for systems but stays
    // reserved until the exit has finished.
    OnStartExitStation.Invoke();
    m_characterIsFullySeated = false;
}

void Station::StartLeavingAnimation(InteractiveItemUser* ca) {
    if (ca == nullptr || ca != m_occupiedBy.Get()) return;
    OnAnimationExitStation.Invoke();
}

void Station::FinishLeavingStation(InteractiveItemUser* ca) {
    if (ca == nullptr || ca != m_occupiedBy.Get()) return;
    OnFinishExitStation.Invoke();
    m_isSkillActive = false;
    // The effects are switched off directly because SetSkillHighlighted does nothing without a
    // seated occupant, and StartLeavingStation has normally cleared that flag by now.
    for (const auto& effect : m_skillEffects)
        if (effect) effect->SetSkillEnabled(false);
    m_occupiedBy = nullptr;
    m_characterIsFullySeated = false;
}

InteractiveItemUser* Station::GetOccupiedBy() const { return m_characterIsFullySeated ? m_occupiedBy.Get() : nullptr; }

void Station::SetSkillHighlighted(bool active) {
    if (GetOccupiedBy() == nullptr || active == m_isSkillActive) return;
    m_isSkillActive = active;
    for (const auto& effect : m_skillEffects)
        if (effect) effect->SetSkillEnabled(active);
}

void Station::DoRechargeSpeech(const CrewSkillAbilityBool* abilityData) {
    InteractiveItemUser* occupant = GetOccupiedBy();
    if (occupant == nullptr || abilityData == nullptr) return;
    StationCrewServices& crew = GetCrewServices();
    if (!crew.HasSkill(occupant, abilityData)) return;
    crew.Say(occupant, StationSpeechLine::SkillReady, {crew.GetAbilityTitle(abilityData)});
}

void Station::SetDisabledByHack() {
    // A station a hack cannot touch says nothing: the power-down sound would lie on every call.
    if (!m_canBeDisabledByHack) return;
    // The sound marks the start of a hack, so a repeat during a running one is silent. The repeat
    // restarts the timer and does not add to it: with a 30 second duration and 12 left, it goes
    // back to 30.
    if (!IsDisabledByHack()) engine::Audio::PostEvent("STATION_POWER_DOWN", this);
    m_hackTime = m_hackDuration;
}

void Station::UpdateHackTimer() { UpdateHackTimer(static_cast<float>(engine::Time::DeltaTime())); }

void Station::UpdateHackTimer(float deltaTime) {
    // Stays true for the update that uses up the timer. With 0.05 seconds left and a step of 0.1
    // the station works again at once, but the effect flag drops on the next update.
    bool counting = false;
    if (m_canBeDisabledByHack && m_hackTime > 0.0f) {
        m_hackTime -= deltaTime;
        counting = true;
    }
    // The hack particles join with the station's effects.
    if (counting != m_isHackEffectShowing) m_isHackEffectShowing = counting;
}

std::string Station::GetUIPanelReference() const {
    // A panel set by script wins even over the one for a hacked station; setting an empty string
    // gives control back to the hack state.
    if (!m_panelOverride.empty()) return m_panelOverride;
    if (IsDisabledByHack()) return m_stationUIPanelReferenceDisabledHacked;
    return m_stationUIPanelReference;
}

bool Station::HidesOccupantFromEnemies() const {
    return m_stationType == ShipStations::StationType::EscapePod ||
           m_stationType == ShipStations::StationType::AwayTeamLocker;
}
