/*
 * Opens and closes stations for landing on behalf of the objectives that want the ship there.
 * Enabling an objective may open its station, update checks notice the landing or the away team
 * going out and latch it, and disabling closes the station. In the away-team pair the arriving
 * half reads the sending half's state, so one latch settles both. Authored objectives get their
 * station from fields; the generated ones get it in SetUp, which can come after OnEnable and
 * therefore opens the station itself.
 */
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"

VX_REGISTER_COMPONENT(MissionObjectiveLandAtStation);
VX_REGISTER_COMPONENT(MissionObjectiveLandAtStationGoToAwayTeam);
VX_REGISTER_COMPONENT(MissionObjectiveLandAtStationPreAwayTeam);
VX_REGISTER_COMPONENT(MissionObjectiveLandAtStationGoToAwayTeamDynamic);
VX_REGISTER_COMPONENT(MissionObjectiveLandAtStationPreAwayTeamDynamic);

namespace {
// A null station is ignored, so callers can pass whatever a handle holds.
void SetLandable(LandableStation* station, bool landable) {
    if (station) station->SetLandable(landable);
}
bool LandedAt(const LandableStation* station) {
    // The null test matters: without it a missing station would equal a null query result and
    // count as landed at.
    return station && ObjectiveQueries::LandedAt() == static_cast<const engine::Component*>(station);
}
}  // namespace

void MissionObjectiveLandAtStation::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_targetLandable", m_targetLandable);
    engine::Field(v, "m_targetLandableSurrogate", m_targetLandableSurrogate);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_hasLinkedAwayTeamObjective", m_hasLinkedAwayTeamObjective);
}

void MissionObjectiveLandAtStation::OnEnable() {
    MissionObjectiveBase::OnEnable();
    // Resolving comes before opening, so a station that already exists is opened in this call. If
    // it is not built yet the handle stays empty and RunUpdateCheck opens it later.
    ResolveSurrogate();
    // The state test keeps a landing that is already done from opening its station again when the
    // objective is re-enabled.
    if (!m_isOptional && GetCurrentObjectiveState() == MissionObjectiveState::InProgress)
        SetLandable(m_targetLandable.Get(), true);
}

// A surrogate's station may only be built with its area, after the objective was enabled: it is
// looked for again at each check until found, and opened then.
void MissionObjectiveLandAtStation::ResolveSurrogate() {
    // A station set directly, or found earlier, wins over the surrogate.
    if (m_targetLandable) return;
    if (const LandableStationSurrogate* surrogate = m_targetLandableSurrogate.Get())
        m_targetLandable = surrogate->GetLandingStation();
}

void MissionObjectiveLandAtStation::OnDisable() {
    MissionObjectiveBase::OnDisable();
    // Closes the station without asking whether this objective opened it, so disabling an optional
    // landing closes it too.
    SetLandable(m_targetLandable.Get(), false);
}

void MissionObjectiveLandAtStation::RunUpdateCheck() {
    if (!m_targetLandable && m_targetLandableSurrogate) {
        ResolveSurrogate();
        // Applies the same rule as OnEnable to a station found late. Once the handle is set the
        // outer test fails, so later checks do not open the station again.
        if (m_targetLandable && !m_isOptional && !m_didLand) SetLandable(m_targetLandable.Get(), true);
    }
    LandableStation* station = m_targetLandable.Get();
    if (!LandedAt(station)) return;
    // Latched, because the ship may take off again before the state is next read.
    m_didLand = true;
    // The station cannot be null here, since LandedAt is false for null. An optional landing did
    // not open the station and leaves it as it is; a linked one leaves it open for the away team.
    if (!m_isOptional && !m_hasLinkedAwayTeamObjective) station->SetLandable(false);
}

void MissionObjectiveLandAtStation::CheckContent(std::vector<std::string>& problems) const {
    // Either field is enough, but a problem is reported under the station's name.
    ObjectiveQueries::RequireSet(m_targetLandable || m_targetLandableSurrogate, "m_targetLandable", problems);
}

MissionObjectiveState MissionObjectiveLandAtStation::GetCurrentObjectiveStateInternal() const {
    // The latch is read before the station, so a landing once made stays Complete even if there is
    // no longer a station to point at.
    if (m_didLand) return MissionObjectiveState::Complete;
    // A surrogate still to find its station keeps it open; no station at all can never be landed at.
    if (!m_targetLandable && !m_targetLandableSurrogate) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveLandAtStation::GetAssociatedArea() const {
    // A required landing without an area gets no fallback and returns null.
    if (m_isOptional && !m_targetArea) return ObjectiveQueries::CurrentArea();
    return m_targetArea;
}

ProcessedStringPtr MissionObjectiveLandAtStation::GetText() const { return ObjectiveQueries::Text(m_objectiveText); }

template <class Base>
AreaData* AwayTeamLandingObjective<Base>::GetAssociatedArea() const {
    // Unlike the plain landing, an optional objective here ignores its own area even when one is
    // set.
    if (m_isOptional || !m_targetArea) return ObjectiveQueries::MissionTargetArea();
    return m_targetArea;
}

template <class Base>
ProcessedStringPtr AwayTeamLandingObjective<Base>::GetText() const {
    return ObjectiveQueries::Text(m_objectiveText);
}

template <class Base>
void AwayTeamLandingObjective<Base>::OnDisable() {
    Base::OnDisable();
    SetStationLandable(false);
}

template <class Base>
void AwayTeamLandingObjective<Base>::VisitSharedFields(engine::FieldVisitor& v, bool withStation) {
    Base::VisitFields(v);
    // The generated twins pass false, as SetUp fills in their area and station and content has no
    // say in them.
    if (withStation) {
        engine::Field(v, "m_targetArea", m_targetArea);
        engine::Field(v, "m_targetLandable", m_targetLandable);
    }
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_isOptional", m_isOptional);
}

template <class Base>
void AwayTeamLandingObjective<Base>::SetStationLandable(bool landable) const {
    SetLandable(m_targetLandable.Get(), landable);
}

template <class Base>
bool AwayTeamLandingObjective<Base>::IsLandedAtStation() const {
    return LandedAt(m_targetLandable.Get());
}

template <class Base>
void AwayTeamSendObjective<Base>::OnEnable() {
    Base::OnEnable();
    OpenStation();
}

template <class Base>
void AwayTeamSendObjective<Base>::OpenStation() {
    // Reached from OnEnable and also from the generated twin's SetUp. If the station is not known
    // at the first call, that call does nothing and the second one opens it.
    if (!this->m_isOptional && !m_didAwayTeam) this->SetStationLandable(true);
}

template <class Base>
void AwayTeamSendObjective<Base>::RunUpdateCheck() {
    // Both must hold in the same check: landing alone is not enough, nor is a team that is out
    // while the ship is not at this station.
    if (!this->IsLandedAtStation() || !AwayTeamModeState::IsAwayTeamMode()) return;
    m_didAwayTeam = true;
    if (!this->m_isOptional) this->SetStationLandable(false);
}

template <class Base>
MissionObjectiveState AwayTeamSendObjective<Base>::GetCurrentObjectiveStateInternal() const {
    if (m_didAwayTeam) return MissionObjectiveState::Complete;
    // No station to leave from: the team can never go out.
    if (!this->m_targetLandable) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

template <class Base>
void AwayTeamArriveObjective<Base>::OnEnable() {
    Base::OnEnable();
    OpenStation();
}

template <class Base>
void AwayTeamArriveObjective<Base>::OpenStation() {
    // Not yet done is enough: a send objective not yet set up has no station and reads `Failed`.
    const MissionObjectiveBase* other = m_otherObjective.Get();
    // With no paired objective the station is not opened at all.
    if (other && other->GetCurrentObjectiveStateRaw() != MissionObjectiveState::Complete)
        this->SetStationLandable(true);
}

template <class Base>
MissionObjectiveState AwayTeamArriveObjective<Base>::GetCurrentObjectiveStateInternal() const {
    const MissionObjectiveBase* other = m_otherObjective.Get();
    // The send objective latches its completion, so this half stays Complete after the final
    // take-off. Before that nothing is latched here: landing reads Complete, and taking off before
    // the team has gone reads InProgress again.
    if (other && other->GetCurrentObjectiveStateRaw() == MissionObjectiveState::Complete)
        return MissionObjectiveState::Complete;
    if (this->IsLandedAtStation()) return MissionObjectiveState::Complete;
    if (!this->m_targetLandable) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

// The template members are defined in this file, so each base they are used with is instantiated
// here. Using another base elsewhere without adding its lines would fail to link.
template class AwayTeamLandingObjective<MissionObjectiveBase>;
template class AwayTeamLandingObjective<MissionObjectiveDynamic>;
template class AwayTeamSendObjective<MissionObjectiveBase>;
template class AwayTeamSendObjective<MissionObjectiveDynamic>;
template class AwayTeamArriveObjective<MissionObjectiveBase>;
template class AwayTeamArriveObjective<MissionObjectiveDynamic>;

void MissionObjectiveLandAtStationGoToAwayTeam::VisitFields(engine::FieldVisitor& v) { VisitSharedFields(v, true); }

void MissionObjectiveLandAtStationGoToAwayTeam::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_targetLandable, "m_targetLandable", problems);
}

void MissionObjectiveLandAtStationPreAwayTeam::VisitFields(engine::FieldVisitor& v) {
    VisitSharedFields(v, true);
    engine::Field(v, "m_otherObjective", m_otherObjective);
}

void MissionObjectiveLandAtStationPreAwayTeam::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_targetLandable, "m_targetLandable", problems);
    // Without the paired objective this half does not open its station, so the empty field is
    // reported as well.
    ObjectiveQueries::RequireSet(!!m_otherObjective, "m_otherObjective", problems);
}

namespace {
LandableStation* AwayTeamStation(const MissionDataDynamic* missionData) {
    // No mission data, no landable object and no station component on it all end in null, which
    // the objectives report as Failed unless already done.
    const engine::GameObject* landable = missionData ? missionData->GetAwayTeamTargetLandable() : nullptr;
    return landable ? landable->GetComponent<LandableStation>() : nullptr;
}
}  // namespace

void MissionObjectiveLandAtStationGoToAwayTeamDynamic::VisitFields(engine::FieldVisitor& v) {
    VisitSharedFields(v, false);
}

// Set up after the template's objects were built and enabled: open the station now it is known.
void MissionObjectiveLandAtStationGoToAwayTeamDynamic::SetUp(MissionDataDynamic* missionData, MissionPrefab*) {
    m_targetArea = missionData ? missionData->GetTargetArea() : nullptr;
    m_targetLandable = AwayTeamStation(missionData);
    // A disabled objective leaves the station alone here; its later OnEnable opens it, as the
    // handle is set by then.
    if (IsActiveAndEnabled()) OpenStation();
}

void MissionObjectiveLandAtStationPreAwayTeamDynamic::VisitFields(engine::FieldVisitor& v) {
    VisitSharedFields(v, false);
    engine::Field(v, "m_otherObjective", m_otherObjective);
}

void MissionObjectiveLandAtStationPreAwayTeamDynamic::SetUp(MissionDataDynamic* missionData, MissionPrefab*) {
    m_targetArea = missionData ? missionData->GetTargetArea() : nullptr;
    m_targetLandable = AwayTeamStation(missionData);
    // The send twin may not have been set up yet, but the order of the two does not matter: its
    // state only has to be something other than Complete.
    if (IsActiveAndEnabled()) OpenStation();
}
