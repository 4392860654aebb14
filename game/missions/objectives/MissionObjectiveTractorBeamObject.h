// Objectives done with the tractor beam: pull an object aboard (kept only while it stays in the
// cargo bay, or for good in the once kind), release it after it was aboard (it cannot be ejected
// outside the deposit area meanwhile), and carry it into an area.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

// Forward declarations are enough because the inline bodies below only pass on the pointers from
// the handles; code that calls into these types belongs in the .cpp.
class TractorBeamDeposit;
class TractorBeamGrabbableObject;

// Where a grabbable is: the area the ship is in while aboard, else the area its locator records.
AreaData* GrabbableCurrentArea(const TractorBeamGrabbableObject* object);

// Complete only while the object is aboard. The state is derived on each request, so no update
// check is needed and the objective can reopen.
class MissionObjectiveTractorBeamObject : public MissionObjectiveBase {
public:
    // Expects the object's name as its argument. The once kind below uses it too.
    static constexpr const char* c_namedTextKey = "tractor_beam_object_retrieve_x";
    // Takes no argument, and is also the default key of the once kind.
    static constexpr const char* c_plainTextKey = "mission_objective_retrieve_item";

    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // Follows the object: the ship's area while it is aboard, otherwise the area from its locator,
    // or nullptr if neither gives one.
    AreaData* GetAssociatedArea() const override { return GrabbableCurrentArea(m_objectToRetrieve.Get()); }
    ProcessedStringPtr GetText() const override;
    // The three answers below hang on m_optional together, so an optional retrieve is not
    // required, does not hold back the return to base and is listed as optional.
    bool IsCompletionRequired() const override { return !m_optional; }
    bool StopsReturnToBaseObjective() const override { return !m_optional; }
    bool CategoriseAsOptional() const override { return m_optional; }
    // Independent of m_optional, unlike the answers above.
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return true; }
    // Paid only when brought home.
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const override;

    // Resolved with Get() at each use, and the result may be null; the code then treats the object
    // as not aboard.
    engine::Handle<TractorBeamGrabbableObject> m_objectToRetrieve;
    bool m_useObjectName = false;
    bool m_optional = false;
    // Needed for a reward, but not sufficient: the ship must also be landed at base with the
    // objective complete.
    bool m_doOptionalCompletion = false;
    OptionalObjectiveCompletion m_optionalCompletion;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    // Mutable because the const GetText fills it on first use.
    mutable ProcessedStringPtr m_cachedText;
};

// Differs from the kind above in that being aboard once is enough: the state comes from a flag and
// survives dropping the object.
class MissionObjectiveTractorBeamObjectOnce : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // The one place where m_didRetrieve is set, so this has to run while the object is aboard for
    // the objective to complete.
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override { return GrabbableCurrentArea(m_objectToRetrieve.Get()); }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    engine::Handle<TractorBeamGrabbableObject> m_objectToRetrieve;
    bool m_isOptional = false;
    bool m_useObjectName = false;
    // Plain text key, read only while m_useObjectName is off; with it on, the shared named key
    // takes over.
    std::string m_namedText = MissionObjectiveTractorBeamObject::c_plainTextKey;
    bool m_doOptionalCompletion = false;
    OptionalObjectiveCompletion m_optionalCompletionReward;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_didRetrieve ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    // Goes from false to true once and is not reset, nor is it among the visited fields.
    bool m_didRetrieve = false;
    mutable ProcessedStringPtr m_cachedString;
};

// Needs the object to be seen aboard and then outside, in that order. Until then it also controls
// whether the object can be ejected, based on the ship's area.
class MissionObjectiveTractorBeamReleaseObject : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_release_item";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // Leads to the deposit area from the start, wherever the object is.
    AreaData* GetAssociatedArea() const override { return m_areaToDepositWithin; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }

    engine::Handle<TractorBeamGrabbableObject> m_objectToRelease;
    // A text key, not the finished name; GetText resolves it.
    std::string m_itemName;
    // Sets where ejecting is allowed. The release itself is recognised by the object leaving the
    // ship, not by comparing areas.
    AreaData* m_areaToDepositWithin = nullptr;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_wasReleased ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    // Stays true once set, and is what tells a released object from one that was never picked up.
    bool m_wasOnBoardShip = false;
    // Final: once true, update checks return at once and no longer touch the object.
    bool m_wasReleased = false;
};

// Drop the object onto a deposit: the deposit is told at start which object it waits for.
class MissionObjectiveTractorBeamDepositObject : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_deposit_item";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The deposit's area while the object is in the cargo bay, else where the object is.
    AreaData* GetAssociatedArea() const override;
    // Empty until Start has built the text.
    ProcessedStringPtr GetText() const override { return m_objectiveTextString; }
    bool IsCompletionRequired() const override { return true; }

    engine::Handle<TractorBeamGrabbableObject> m_object;
    engine::Handle<TractorBeamDeposit> m_depositAt;
    // Used only to guide the player; completion is read from the deposit itself.
    AreaData* m_depositInArea = nullptr;
    std::string m_itemName;
    std::string m_destinationName;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    // Starts as the empty string rather than null, so a request before Start still gets a valid
    // text.
    ProcessedStringPtr m_objectiveTextString = ProcessedString::Empty();
};

// Completes the first time a check finds the object in the target area, and stays complete if the
// object or the ship moves on.
class MissionObjectiveReachAreaWithObject : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_reach_area_with_object";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The target area throughout, even while the object still has to be picked up.
    AreaData* GetAssociatedArea() const override { return m_forArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    AreaData* m_forArea = nullptr;
    engine::Handle<TractorBeamGrabbableObject> m_objectToRetrieve;
    // Text key used when m_getObjectNameFromGrabbable is off; otherwise the grabbable supplies the
    // name and this is ignored.
    std::string m_objectName;
    bool m_getObjectNameFromGrabbable = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_isComplete ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    // Set by RunUpdateCheck alone, so reading the state has no side effects.
    bool m_isComplete = false;
};
