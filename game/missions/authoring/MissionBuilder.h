// A design-scene tool for a mission under work: the scene holds the mission's area instances and
// its mission object, one area shown at a time, and on its first frame the builder boots the game
// straight into the mission.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class AreaData;
class MissionData;
class ShipUpgradeLayoutBase;

class MissionBuilder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    MissionData* GetMissionData() const { return m_missionData; }
    engine::GameObject* GetAreaDataRoot() const { return m_areaDataRoot.Get(); }
    engine::GameObject* GetMissionPrefabRoot() const { return m_missionPrefabRoot.Get(); }
    // A map position in the design scene's plane: (x, z, y).
    static engine::Vector3 ConvertPoint(const engine::Vector3& point) { return {point.x, point.z, point.y}; }
    bool IsCurrentlyShowing(const AreaData* area) const;
    // Only that area's instances and the mission object's part for it are shown.
    void ShowArea(const AreaData* area);

    MissionData* m_missionData = nullptr;
    bool m_drawWorldMapArea = true;
    engine::Handle<engine::GameObject> m_areaDataRoot;
    engine::Handle<engine::GameObject> m_missionPrefabRoot;
    std::string m_sceneToLoad = "InitialLoad";
    bool m_useSaveSlot = false;
    bool m_useMissionBalance = false;
    int32_t m_skipSaveSlot = 0;
    ShipUpgradeLayoutBase* m_equipmentOverlay = nullptr;

private:
    bool m_launched = false;
};
