// The root of one area's instance in the mission scene: its jump gates, the points the ship idles
// around, the sky, light and fog applied on arrival, and the links to the area's belt, black hole,
// hazard and main body (those stay empty until their objects exist).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/missions/areas/AreaData.h"

namespace engine {
class Material;
}
class HyperspaceWaypoint;
class MissionPrefab;

class AreaInformation final : public engine::Component {
public:
    enum class StarsType { Normal = 0, Hemisphere = 1 };

    // Where a debris field of the area lies, for the draws of height, distance and the point
    // (u, v) in the unit disc: beyond the spread of the central points in the drawn direction.
    static engine::Vector3 DebrisFieldPosition(const std::vector<engine::Vector3>& centralPoints, float height,
                                               float distance, float u, float v);

    void VisitFields(engine::FieldVisitor& v) override;

    AreaData* GetAreaData() const { return m_area; }
    void SetAreaData(AreaData* area) { m_area = area; }
    std::vector<HyperspaceWaypoint*> GetAllWaypoints() const;
    const std::vector<engine::Vector3>& GetCentralPoint() const { return m_centralPoints; }
    engine::GameObject* GetHazardousArea() const { return m_hazardousArea.Get(); }
    engine::GameObject* GetGravitationalAnomaly() const { return m_blackHole.Get(); }
    engine::GameObject* GetMainEnvironmentalObject() const { return m_environmentalObject.Get(); }
    engine::Color GetFogColor() const { return m_fogColor; }
    bool HasAsteroids() const { return static_cast<bool>(m_asteroidGrid); }
    bool HasBlackHole() const { return static_cast<bool>(m_blackHole); }

    float GetCentralPointRange(int pointIndex) const;
    float GetCometConstrainAngleDegreesStart() const;
    float GetCometConstrainAngleDegreesEnd() const;
    void SetMusicTypeHintOverride(AreaData::AreaMusicTypeHint hint);
    AreaData::AreaMusicTypeHint GetMusicTypeHint() const;

    HyperspaceWaypoint* FindWaypoint(const AreaData* targetArea) const;
    void EnsureWaypointRegistered(HyperspaceWaypoint* waypoint);

    // The area's sky (a turned copy of its material), ambient intensity and fog colour become the
    // scene's; the sky's effects start over with the area's star field.
    void CommitSkyboxSettings() const;
    // Once per mission area at mission set-up: the area's asteroid belt is filled, and random debris
    // fields come to some eligible areas.
    void SpawnObjects(bool isStartArea, bool isTargetArea, MissionPrefab* missionPrefab);
    // The belt's arrays go with the area.
    void TearDown();

    AreaData* m_area = nullptr;
    std::vector<engine::Handle<HyperspaceWaypoint>> m_waypoints;
    std::vector<engine::Vector3> m_centralPoints{engine::Vector3{0, 0, 0}};
    std::vector<float> m_centralPointsSizes;
    engine::Material* m_skyboxMaterial = nullptr;  // content; the scene's sky is a copy of it
    int32_t m_skyBoxRotation = 0;
    float m_skyboxIntensityMultiplier = 2.0f;
    engine::Color m_fogColor;
    engine::Handle<engine::GameObject> m_asteroidGrid;
    engine::Handle<engine::GameObject> m_blackHole;
    engine::Handle<engine::GameObject> m_environmentalObject;
    engine::Handle<engine::GameObject> m_hazardousArea;
    StarsType m_starsType = StarsType::Normal;
    bool m_constrainCometSpawnRotation = false;
    float m_constrainAngleStartDegrees = 0.0f;
    float m_constrainAngleEndDegrees = 0.0f;
    bool m_shouldOverrideMusicTypeHint = false;
    AreaData::AreaMusicTypeHint m_overrideMusicTypeHint = AreaData::AreaMusicTypeHint::Human;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<AreaInformation::StarsType> {
    static constexpr std::array<const char*, 2> names{"Normal", "Hemisphere"};
};
