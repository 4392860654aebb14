/*
 * Works out state, text and area for the objectives built around one grabbable object. The plain
 * retrieve and the deposit objectives compute their state afresh whenever asked, so they can
 * reopen, while the once, release and reach kinds latch flags in RunUpdateCheck and only report
 * those flags. Most of them find the object's position through GrabbableCurrentArea, and texts are
 * built from keys by ObjectiveQueries. Content checks report references that were left unset.
 */
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveTractorBeamObject);
VX_REGISTER_COMPONENT(MissionObjectiveTractorBeamObjectOnce);
VX_REGISTER_COMPONENT(MissionObjectiveTractorBeamReleaseObject);
VX_REGISTER_COMPONENT(MissionObjectiveReachAreaWithObject);
VX_REGISTER_COMPONENT(MissionObjectiveTractorBeamDepositObject);

// Gives nullptr for a null object, and for one outside the ship with no locator on it or its
// parents. While the object is aboard its locator is not read, so an old entry there does no harm:
// recorded in Q but carried to P, the object is in P.
AreaData* GrabbableCurrentArea(const TractorBeamGrabbableObject* object) {
    if (!object) return nullptr;
    if (object->IsOnBoardShip()) return ObjectiveQueries::CurrentArea();
    const auto* locator = object->GetGameObject().GetComponentInParent<MissionObjectLocator>();
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

namespace {
// A null object counts as not aboard, so objectives whose handle resolves to nothing stay in
// progress instead of failing.
bool Aboard(const TractorBeamGrabbableObject* object) { return object && object->IsOnBoardShip(); }

// Falls back to the empty string for a missing object or a missing name, so the result can be
// passed on as a text argument without a null check.
ProcessedStringPtr ObjectName(TractorBeamGrabbableObject* object) {
    ProcessedStringPtr name = object ? object->GetObjectName() : nullptr;
    return name ? name : ProcessedString::Empty();
}

// With useObjectName set, the shared named key is used with the object's name as its one argument
// and plainKey is ignored; otherwise plainKey is resolved without arguments.
ProcessedStringPtr RetrieveText(TractorBeamGrabbableObject* object, bool useObjectName, const std::string& plainKey) {
    if (useObjectName)
        return ObjectiveQueries::Text(MissionObjectiveTractorBeamObject::c_namedTextKey, {ObjectName(object)});
    return ObjectiveQueries::Text(plainKey);
}

// Takes a bool so that handles, converted with !!, and plain area pointers can share one check.
void RequireObject(bool set, const char* field, std::vector<std::string>& problems) {
    ObjectiveQueries::RequireSet(set, field, problems);
}
}  // namespace

void MissionObjectiveTractorBeamObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectToRetrieve", m_objectToRetrieve);
    engine::Field(v, "m_useObjectName", m_useObjectName);
    engine::Field(v, "m_optional", m_optional);
    engine::Field(v, "m_doOptionalCompletion", m_doOptionalCompletion);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

void MissionObjectiveTractorBeamObject::CheckContent(std::vector<std::string>& problems) const {
    RequireObject(!!m_objectToRetrieve, "m_objectToRetrieve", problems);
}

// Nothing is remembered here: losing the object from the bay puts a completed objective back in
// progress.
MissionObjectiveState MissionObjectiveTractorBeamObject::GetCurrentObjectiveStateInternal() const {
    return Aboard(m_objectToRetrieve.Get()) ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
}

ProcessedStringPtr MissionObjectiveTractorBeamObject::GetText() const {
    // Built on the first request and then kept, so changing the object or m_useObjectName
    // afterwards does not change the text.
    if (!m_cachedText) m_cachedText = RetrieveText(m_objectToRetrieve.Get(), m_useObjectName, c_plainTextKey);
    return m_cachedText;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveTractorBeamObject::GetOptionalObjectiveCompletion(
    bool isLandedAtBase) const {
    // Completion is judged at the moment of the call, so an object that was picked up and lost
    // again before landing pays nothing.
    if (!m_doOptionalCompletion || !isLandedAtBase || GetCurrentObjectiveState() != MissionObjectiveState::Complete)
        return std::nullopt;
    return m_optionalCompletion;
}

void MissionObjectiveTractorBeamObjectOnce::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectToRetrieve", m_objectToRetrieve);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_useObjectName", m_useObjectName);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_doOptionalCompletion", m_doOptionalCompletion);
    engine::Field(v, "m_optionalCompletionReward", m_optionalCompletionReward);
}

// Sets the flag and never clears it, so an object seen aboard in one check keeps the objective
// complete after it leaves. The state changes only through this check, not when the state is read.
void MissionObjectiveTractorBeamObjectOnce::RunUpdateCheck() {
    if (Aboard(m_objectToRetrieve.Get())) m_didRetrieve = true;
}

void MissionObjectiveTractorBeamObjectOnce::CheckContent(std::vector<std::string>& problems) const {
    RequireObject(!!m_objectToRetrieve, "m_objectToRetrieve", problems);
}

ProcessedStringPtr MissionObjectiveTractorBeamObjectOnce::GetText() const {
    // Despite its name, m_namedText is the key used when the object's own name is not wanted.
    if (!m_cachedString) m_cachedString = RetrieveText(m_objectToRetrieve.Get(), m_useObjectName, m_namedText);
    return m_cachedString;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveTractorBeamObjectOnce::GetOptionalObjectiveCompletion(
    bool) const {
    if (!m_isOptional || !m_doOptionalCompletion) return std::nullopt;
    return m_optionalCompletionReward;
}

void MissionObjectiveTractorBeamReleaseObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectToRelease", m_objectToRelease);
    engine::Field(v, "m_itemName", m_itemName);
    engine::Field(v, "m_areaToDepositWithin", m_areaToDepositWithin);
}

// Follows the object through two flags: aboard first, then gone from the ship. An object that was
// never aboard sets neither, so lying in space does not count as a release. For example, checks
// that see outside, aboard, outside complete the objective on the third.
void MissionObjectiveTractorBeamReleaseObject::RunUpdateCheck() {
    TractorBeamGrabbableObject* object = m_objectToRelease.Get();
    // Once released the beam is the player's again.
    if (!object || m_wasReleased) return;
    if (object->IsOnBoardShip())
        m_wasOnBoardShip = true;
    else if (m_wasOnBoardShip)
        m_wasReleased = true;
    // Runs on each check until the release has been seen, because the ship may have changed area
    // since the last one. The check that notices the release still gets here, so the ship's area
    // at that moment decides the value that stays; later checks return early and leave it alone.
    object->SetUnejectable(!ObjectiveQueries::ShipIsIn(m_areaToDepositWithin));
}

void MissionObjectiveTractorBeamReleaseObject::CheckContent(std::vector<std::string>& problems) const {
    RequireObject(!!m_objectToRelease, "m_objectToRelease", problems);
    RequireObject(m_areaToDepositWithin != nullptr, "m_areaToDepositWithin", problems);
}

ProcessedStringPtr MissionObjectiveTractorBeamReleaseObject::GetText() const {
    // The item name is itself a text key, resolved first and then inserted into the sentence.
    return ObjectiveQueries::Text(c_textKey, {ObjectiveQueries::Text(m_itemName)});
}

void MissionObjectiveReachAreaWithObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_forArea", m_forArea);
    engine::Field(v, "m_objectToRetrieve", m_objectToRetrieve);
    engine::Field(v, "m_objectName", m_objectName);
    engine::Field(v, "m_getObjectNameFromGrabbable", m_getObjectNameFromGrabbable);
}

void MissionObjectiveReachAreaWithObject::RunUpdateCheck() {
    // Without a target area the objective cannot complete. Once complete, the object's position is
    // no longer looked up.
    if (m_isComplete || !m_forArea) return;
    // An object aboard is where the ship is, so flying it into the area is enough. An object
    // outside counts as well if its locator records that area.
    if (ObjectiveQueries::SameArea(GrabbableCurrentArea(m_objectToRetrieve.Get()), m_forArea)) m_isComplete = true;
}

void MissionObjectiveReachAreaWithObject::CheckContent(std::vector<std::string>& problems) const {
    RequireObject(m_forArea != nullptr, "m_forArea", problems);
    RequireObject(!!m_objectToRetrieve, "m_objectToRetrieve", problems);
}

ProcessedStringPtr MissionObjectiveReachAreaWithObject::GetText() const {
    ProcessedStringPtr name =
        m_getObjectNameFromGrabbable ? ObjectName(m_objectToRetrieve.Get()) : ObjectiveQueries::Text(m_objectName);
    // The area's short name is the first argument and the object's name the second, an order the
    // text behind the key relies on.
    return ObjectiveQueries::Text(c_textKey, {ObjectiveQueries::AreaShortName(m_forArea), name});
}

void MissionObjectiveTractorBeamDepositObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_object", m_object);
    engine::Field(v, "m_depositAt", m_depositAt);
    engine::Field(v, "m_depositInArea", m_depositInArea);
    engine::Field(v, "m_itemName", m_itemName);
    engine::Field(v, "m_destinationName", m_destinationName);
}

// Reads the object, the deposit and both names once, so they have to be set before Start runs;
// later changes reach neither the deposit nor the text. An unset deposit is skipped and the text
// is still built.
void MissionObjectiveTractorBeamDepositObject::Start() {
    if (TractorBeamDeposit* deposit = m_depositAt.Get()) deposit->SetTargetGrabbable(m_object.Get());
    m_objectiveTextString = ObjectiveQueries::Text(
        c_textKey, {ObjectiveQueries::Text(m_itemName), ObjectiveQueries::Text(m_destinationName)});
}

void MissionObjectiveTractorBeamDepositObject::CheckContent(std::vector<std::string>& problems) const {
    RequireObject(!!m_object, "m_object", problems);
    RequireObject(!!m_depositAt, "m_depositAt", problems);
}

// Leads the player in two legs: to the object while it is outside, then to the deposit once it is
// aboard. It turns back to the object if that leaves the bay again.
AreaData* MissionObjectiveTractorBeamDepositObject::GetAssociatedArea() const {
    const TractorBeamGrabbableObject* object = m_object.Get();
    return Aboard(object) ? m_depositInArea : GrabbableCurrentArea(object);
}

MissionObjectiveState MissionObjectiveTractorBeamDepositObject::GetCurrentObjectiveStateInternal() const {
    const TractorBeamDeposit* deposit = m_depositAt.Get();
    // Being occupied is not enough: the occupant must be the object handed over in Start. The
    // answer is not latched, so it follows the deposit if the object is taken away.
    return deposit && deposit->IsOccupiedByTargetGrabbable() ? MissionObjectiveState::Complete
                                                             : MissionObjectiveState::InProgress;
}
