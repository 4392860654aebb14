/*
 * Holds what the scene knows about one area: its waypoints, centre points, sky, asteroid belt and
 * hints for music and comets. Committing the sky sends the settings both to the active render
 * environment and to the sky service. Spawning fills the asteroid belt first and then, for areas
 * that qualify, rolls for random debris fields, whose positions are worked out from the centre
 * points. The debris service's spawn call is defined here as well and gathers the pieces under a
 * marker object.
 */
#include "game/missions/areas/AreaInformation.h"

#include <algorithm>
#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnvironment.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/flight/SpaceDebris.h"
#include "game/missions/areas/AreaSkyServices.h"
#include "game/missions/areas/DebrisFieldServices.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionPrefab.h"

VX_REGISTER_COMPONENT(AreaInformation);

namespace {
// Chance that an eligible area gets debris at all, and the draws' ranges.
constexpr float c_debrisChance = 0.4f;
// Used in both directions, so a field lies up to 250 above or below the centre before it is pushed
// outwards.
constexpr float c_debrisHeight = 250.0f;
// Scales a point inside the unit circle, so the flat distance can be shorter than this: a draw of
// 800 with u = 0.5 and v = 0 gives 400.
constexpr float c_debrisMinDistance = 750.0f;
constexpr float c_debrisMaxDistance = 1000.0f;
}  // namespace

void DebrisFieldServices::SpawnRandomDebris(engine::GameObject* parent, const engine::Vector3& position, float radius,
                                            int count) {
    // Needs a current runtime. The marker is made even when no debris component is found, and then
    // stays without pieces.
    engine::GameObject* marker = engine::Runtime::Current().CreateGameObject("DebrisField", nullptr, parent);
    marker->GetTransform().SetPosition(position);
    // The pieces of a kind the game mode allows gather under the marker.
    if (SpaceDebris* debris = SpaceDebris::Find())
        debris->SpawnRandomDebris(&marker->GetTransform(), position, radius, count);
}

void AreaInformation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_waypoints", m_waypoints);
    engine::Field(v, "m_centralPoints", m_centralPoints);
    engine::Field(v, "m_centralPointsSizes", m_centralPointsSizes);
    engine::Field(v, "m_skyboxMaterial", m_skyboxMaterial);
    engine::Field(v, "m_skyBoxRotation", m_skyBoxRotation);
    engine::Field(v, "m_skyboxIntensityMultiplier", m_skyboxIntensityMultiplier);
    engine::Field(v, "m_fogColor", m_fogColor);
    engine::Field(v, "m_asteroidGrid", m_asteroidGrid);
    engine::Field(v, "m_blackHole", m_blackHole);
    engine::Field(v, "m_environmentalObject", m_environmentalObject);
    engine::Field(v, "m_hazardousArea", m_hazardousArea);
    engine::Field(v, "m_starsType", m_starsType);
    engine::Field(v, "m_constrainCometSpawnRotation", m_constrainCometSpawnRotation);
    engine::Field(v, "m_constrainAngleStartDegrees", m_constrainAngleStartDegrees);
    engine::Field(v, "m_constrainAngleEndDegrees", m_constrainAngleEndDegrees);
}

// Leaves out waypoints whose handle no longer resolves, so the result can be shorter than the
// stored list and its indices need not match.
std::vector<HyperspaceWaypoint*> AreaInformation::GetAllWaypoints() const {
    std::vector<HyperspaceWaypoint*> out;
    for (const auto& wp : m_waypoints)
        if (HyperspaceWaypoint* live = wp.Get()) out.push_back(live);
    return out;
}

// An authored size wins; an index outside the size list gets 500 when there are exactly two centre
// points and 750 otherwise. With sizes {300} and two points, index 0 gives 300 and index 1 gives
// 500.
float AreaInformation::GetCentralPointRange(int pointIndex) const {
    if (pointIndex >= 0 && pointIndex < static_cast<int>(m_centralPointsSizes.size()))
        return m_centralPointsSizes[pointIndex];
    return m_centralPoints.size() == 2 ? 500.0f : 750.0f;
}

float AreaInformation::GetCometConstrainAngleDegreesStart() const {
    // Without the constraint, start and end span the full circle from 0 to 360, whatever angles
    // were authored.
    return m_constrainCometSpawnRotation ? m_constrainAngleStartDegrees : 0.0f;
}

float AreaInformation::GetCometConstrainAngleDegreesEnd() const {
    return m_constrainCometSpawnRotation ? m_constrainAngleEndDegrees : 360.0f;
}

// The separate flag is needed because each enum value is a valid hint, so none could mean "not
// set". Once set, the override hides the area's own hint.
void AreaInformation::SetMusicTypeHintOverride(AreaData::AreaMusicTypeHint hint) {
    m_overrideMusicTypeHint = hint;
    m_shouldOverrideMusicTypeHint = true;
}

AreaData::AreaMusicTypeHint AreaInformation::GetMusicTypeHint() const {
    if (m_shouldOverrideMusicTypeHint) return m_overrideMusicTypeHint;
    // An object without an area counts as Human.
    return m_area ? m_area->GetMusicTypeHint() : AreaData::AreaMusicTypeHint::Human;
}

// Returns the first live match in list order, comparing areas by identity or name. A null target
// finds nothing, even if some waypoint has no target.
HyperspaceWaypoint* AreaInformation::FindWaypoint(const AreaData* targetArea) const {
    for (const auto& handle : m_waypoints) {
        HyperspaceWaypoint* wp = handle.Get();
        if (wp && targetArea && targetArea->SameAreaAs(wp->GetTargetArea())) return wp;
    }
    return nullptr;
}

void AreaInformation::EnsureWaypointRegistered(HyperspaceWaypoint* waypoint) {
    if (!waypoint) return;
    // Looks for the waypoint first, so registering it twice leaves one entry.
    const bool listed = std::any_of(m_waypoints.begin(), m_waypoints.end(),
                                    [&](const engine::Handle<HyperspaceWaypoint>& h) { return h == waypoint; });
    if (!listed) m_waypoints.push_back(waypoint);
    const AreaData* target = waypoint->GetTargetArea();
    // Renamed on each call, listed or not, so the name follows the present target; without a
    // target just the prefix remains.
    waypoint->GetGameObject().SetName("HyperSpaceWaypoint_" + (target ? target->GetName() : std::string()));
}

void AreaInformation::CommitSkyboxSettings() const {
    if (engine::RenderEnvironment* environment = engine::RenderEnvironment::Active()) {
        if (m_skyboxMaterial) {
            // The rotation is written to a copy, so the shared material keeps its own value for
            // other users. The environment takes ownership of the copy.
            std::unique_ptr<engine::Material> sky = m_skyboxMaterial->Clone();
            sky->SetFloat("_Rotation", static_cast<float>(m_skyBoxRotation));
            environment->SetSkyboxMaterial(std::move(sky));
        }
        // Ambient light and fog are set even without a sky material, in which case the previous
        // sky stays.
        environment->SetAmbientIntensity(m_skyboxIntensityMultiplier);
        environment->SetFogColor(m_fogColor);
    }
    // Sent whether or not a render environment is active, so the sky service hears of each commit.
    AreaSkyServices::Settings settings;
    settings.m_rotationDegrees = m_skyBoxRotation;
    settings.m_ambientIntensity = m_skyboxIntensityMultiplier;
    settings.m_fogColor = m_fogColor;
    settings.m_starsType = static_cast<int>(m_starsType);
    AreaSkyServices::Get().CommitSkyboxSettings(settings);
}

// Places a field away from the middle of the centre points and pushes it further out for points
// lying on that side. With points at x = 0 and x = 100, height 0, distance 800, u = 1 and v = 0,
// the centre is x = 50 and the offset leads to 850. The point at 100 adds 50, giving 900, which is
// 800 beyond it.
engine::Vector3 AreaInformation::DebrisFieldPosition(const std::vector<engine::Vector3>& centralPoints, float height,
                                                     float distance, float u, float v) {
    engine::Vector3 centre{};
    for (const auto& q : centralPoints) centre = centre + q;
    // Without centre points the origin serves as the centre, and the check avoids dividing by
    // zero.
    if (!centralPoints.empty()) centre = centre / static_cast<float>(centralPoints.size());
    const engine::Vector3 offset{distance * u, height, distance * v};
    const engine::Vector3 direction = offset.Normalized();
    engine::Vector3 p = centre + offset;
    // Points behind the centre have a negative product, which the maximum turns into zero; without
    // it they would pull the field back in. Each point ahead adds its own push.
    for (const auto& q : centralPoints) p = p + direction * std::max(engine::Vector3::Dot(q - centre, direction), 0.0f);
    return p;
}

// Counterpart of the asteroid part of SpawnObjects; debris markers are not touched here.
void AreaInformation::TearDown() {
    if (AsteroidBeltGrid* belt = m_asteroidGrid ? m_asteroidGrid->GetComponent<AsteroidBeltGrid>() : nullptr)
        belt->TearDown();
}

void AreaInformation::SpawnObjects(bool isStartArea, bool isTargetArea, MissionPrefab* missionPrefab) {
    // Asteroids come before the checks below, so start, target and black-hole areas get their belt
    // too.
    if (AsteroidBeltGrid* belt = m_asteroidGrid ? m_asteroidGrid->GetComponent<AsteroidBeltGrid>() : nullptr)
        belt->SpawnAsteroids();
    // These returns come before the debris roll, so an area that cannot have debris uses up no
    // random value for it.
    if (isStartArea || isTargetArea || HasBlackHole() || !m_area || m_area->BlocksDebrisSpawn()) return;
    // A roll of 0.3 goes on and 0.7 ends here, which leaves roughly four in ten eligible areas
    // with debris.
    if (engine::SharedRandom::Value() > c_debrisChance) return;
    // The added one guarantees at least one field once the roll has succeeded.
    const int fields = engine::SharedRandom::Range(0, 5) + 1;
    engine::GameObject* parent = missionPrefab ? missionPrefab->GetAreaHierarchy(m_area, true) : nullptr;
    // Falls back to this object when there is no prefab or it has no hierarchy for the area, so
    // the markers have a parent.
    if (!parent) parent = &GetGameObject();
    for (int i = 0; i < fields; ++i) {
        // All draws come from one shared random sequence, so their order decides which value each
        // receives; swapping two lines changes the layout a given sequence produces.
        const float h = engine::SharedRandom::Range(-c_debrisHeight, c_debrisHeight);
        const float r = engine::SharedRandom::Range(c_debrisMinDistance, c_debrisMaxDistance);
        const engine::Vector2 uv = engine::SharedRandom::InsideUnitCircle();
        const engine::Vector3 p = DebrisFieldPosition(m_centralPoints, h, r, uv.x, uv.y);
        const float radius = engine::SharedRandom::Range(150.0f, 300.0f);
        const int count = engine::SharedRandom::Range(8, 16);
        DebrisFieldServices::Get().SpawnRandomDebris(parent, p, radius, count);
    }
}
