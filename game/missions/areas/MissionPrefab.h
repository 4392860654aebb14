// The root of a mission's object hierarchy: one toggle hierarchy per area, shown only while the
// ship is there, each with a temporary child for run-time spawns, and a holder of global objects
// shown everywhere.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaData;
class MissionData;

class MissionPrefab : public engine::Component {
public:
    static constexpr const char* c_temporaryName = "TemporaryObjectHierarchy";

    struct MissionPrefabArea {
        engine::Handle<engine::GameObject> m_areaToggleHierarchy;
        AreaData* m_forArea = nullptr;
        engine::Handle<engine::GameObject> m_tempArea;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // With `permanent` the area's toggle hierarchy, else its temporary one (made when missing);
    // nullptr for an area without an entry.
    engine::GameObject* GetAreaHierarchy(const AreaData* area, bool permanent);
    // Only `area`'s toggle hierarchy shows; nullptr hides every area.
    void ShowArea(const AreaData* area);
    void SetUpForMission(const std::vector<AreaData*>& alwaysLoadAreas);
    void AddRuntimeArea(AreaData* area);
    bool IsAreaActive(const AreaData* area) const;
    // Fits the hierarchy to the list of areas: kept entries renamed, new ones added hidden, the
    // rest set aside as "DELETED_…", stray children marked "_UNUSED".
    void SetUpPrefab(const std::vector<AreaData*>& allAreaData, MissionData* md);

    const std::vector<MissionPrefabArea>& GetAllAreas() const { return m_allAreas; }
    engine::GameObject* GetGlobalObjects() const { return m_globalObjects.Get(); }

    std::vector<MissionPrefabArea> m_allAreas;
    engine::Handle<engine::GameObject> m_globalObjects;
    MissionData* m_missionDataCheck = nullptr;

private:
    engine::GameObject* MakeTemporary(MissionPrefabArea& entry);
};
