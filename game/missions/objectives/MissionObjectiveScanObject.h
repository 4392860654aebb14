// Objectives done with the comms station's scanner, and the shared shape of the ones that read an
// object's own done flag (scanned, hacked): such an object done before its objective is enabled
// makes the objective read `Complete` from the moment it is listed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class FighterSpawner;
class ScannableObject;

class MissionObjectiveObjectFlag : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return true; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    bool m_isOptional = false;
    std::string m_namedText;
    bool m_doOptionalObjectiveComplete = false;
    OptionalObjectiveCompletion m_optionalCompletion;

protected:
    // The watched object's flag; false while it is missing.
    virtual bool IsObjectDone() const = 0;
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return IsObjectDone() ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    mutable ProcessedStringPtr m_cachedString;
};

class MissionObjectiveScanObject : public MissionObjectiveObjectFlag {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;
    // The area the scannable's locator records.
    AreaData* GetAssociatedArea() const override;

    engine::Handle<ScannableObject> m_scannable;

protected:
    bool IsObjectDone() const override;
};

// Scan an object a spawned fighter carries: the first fighter of the spawner's last wave. Enabled
// before that wave has come, it waits in progress and looks again at each check.
class MissionObjectiveScanObjectFromSpawner : public MissionObjectiveObjectFlag {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;
    AreaData* GetAssociatedArea() const override;

    engine::Handle<FighterSpawner> m_spawner;

protected:
    bool IsObjectDone() const override;

private:
    void FindScannable();

    engine::Handle<ScannableObject> m_scannable;
};

// Scan every listed object: counts the scans made from the start on, so none listed is done at once.
class MissionObjectiveScanMultipleObjects : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    int32_t GetProgressValue() const override { return m_objectsScanned; }
    int32_t GetProgressMaxValue() const override { return static_cast<int32_t>(m_scannables.size()); }
    // The area the ship is in when first asked.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    std::vector<engine::Handle<ScannableObject>> m_scannables;
    std::string m_namedText;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_objectsScanned >= GetProgressMaxValue() ? MissionObjectiveState::Complete
                                                         : MissionObjectiveState::InProgress;
    }

private:
    void OnObjectScanned() { ++m_objectsScanned; }

    int32_t m_objectsScanned = 0;
    mutable AreaData* m_cachedArea = nullptr;
    mutable bool m_areaCached = false;
    mutable ProcessedStringPtr m_cachedString;
};
