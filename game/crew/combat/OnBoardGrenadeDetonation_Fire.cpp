/*
 * Lights the square under the grenade at once and sends embers to other squares in its line of
 * sight, which catch fire when the embers land. Detonate picks the targets and gives each ember
 * object an OnBoardFireEmberFlight. That component moves its object along an arc, computed in
 * ship-local space and converted to world space per step. On landing it asks the fire manager for
 * a fire and destroys its object.
 */
#include "game/crew/combat/OnBoardGrenadeDetonation_Fire.h"

#include <cmath>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OnBoardGrenadeDetonation_Fire);
VX_REGISTER_COMPONENT(OnBoardFireEmberFlight);

namespace {
constexpr float c_pi = 3.14159265358979f;

OnBoardFireManager* FindFireManager() { return OnBoardFireManager::FromShip(PositionConverter::GetShipSystems()); }
}  // namespace

void OnBoardGrenadeDetonation_Fire::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minFiresToSpawn", m_minFiresToSpawn);
    engine::Field(v, "m_maxFiresToSpawn", m_maxFiresToSpawn);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_emberPrefab", m_emberPrefab);
    engine::Field(v, "m_emberFlyTime", m_emberFlyTime);
    engine::Field(v, "m_maxEmberHeight", m_maxEmberHeight);
}

void OnBoardGrenadeDetonation_Fire::Detonate(DamageTeam) {
    OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    OnBoardFireManager* fires = FindFireManager();
    if (!grid || !fires) return;
    const engine::Vector3 world = GetGameObject().GetTransform().GetPosition();
    const engine::Vector3 p = PositionConverter::WorldToNavMeshPoint(world);
    // The grenade's height is dropped, so that the square lookup and the radius test below work
    // from floor level even if it goes off in the air.
    const engine::Vector3 flat{p.x, 0.0f, p.z};
    ShipGridSquare* origin = grid->GetGridSquare(flat);
    if (!origin) return;  // off the grid: no square to set alight or spread from

    std::vector<ShipGridSquare*> candidates;
    // Fire spreads by sight, so squares missing from the origin's sight list are left out even
    // when they are near. The rest must also be accessible and have their centre within m_radius,
    // the edge included.
    for (const engine::Vector2Int& at : origin->m_lineOfSightToThisPositions) {
        ShipGridSquare* s = grid->GetGridSquare(at.x, at.y);
        if (s && s->m_accessible &&
            engine::Vector3::Distance(s->m_shipLocalCentrePosition, flat) <= static_cast<float>(m_radius))
            candidates.push_back(s);
    }
    fires->SpawnFire(origin->m_gridX, origin->m_gridZ, 0);

    engine::Transform* shipTransform = nullptr;
    if (ShipSystems* ship = PositionConverter::GetShipSystems()) shipTransform = &ship->GetBaseTransform();
    // Counting starts at 1, the origin having been lit above. The loop also stops once the
    // candidates are used up, which keeps the pick below from an empty list.
    for (int counter = 1;
         counter < engine::SharedRandom::Range(m_minFiresToSpawn, m_maxFiresToSpawn) && !candidates.empty();
         ++counter) {
        const int pick = engine::SharedRandom::Range(0, static_cast<int>(candidates.size()));
        ShipGridSquare* target = candidates[pick];
        // Removing the pick means no two embers of one detonation share a target.
        candidates.erase(candidates.begin() + pick);

        // An ember made from the prefab stays inactive until SetUp has run, so its flight has its
        // values before the first Update. Without a prefab a bare object does the same job unseen.
        engine::GameObject* ember =
            m_emberPrefab.IsSet()
                ? m_emberPrefab.InstantiateInactive(shipTransform ? &shipTransform->GetGameObject() : nullptr)
                : engine::Runtime::Current().CreateGameObject(
                      "Ember", nullptr, shipTransform ? &shipTransform->GetGameObject() : nullptr);
        if (!ember) continue;
        ember->GetTransform().SetPosition(world);
        OnBoardFireEmberFlight* flight = ember->AddComponent<OnBoardFireEmberFlight>();
        flight->SetUp(fires, origin->m_shipLocalCentrePosition, target->m_shipLocalCentrePosition, target->m_gridX,
                      target->m_gridZ, m_emberFlyTime, m_maxEmberHeight);
        ember->SetActive(true);
    }
}

void OnBoardFireEmberFlight::SetUp(OnBoardFireManager* fires, const engine::Vector3& originCentre,
                                   const engine::Vector3& targetCentre, int32_t targetX, int32_t targetZ, float flyTime,
                                   float maxHeight) {
    m_fires = fires;
    m_origin = originCentre;
    m_target = targetCentre;
    m_targetX = targetX;
    m_targetZ = targetZ;
    m_flyTime = flyTime;
    m_maxHeight = maxHeight;
    m_t = 0.0f;
    // A fly time of zero or less lands at once. Step then returns early and never divides by that
    // time.
    if (m_t >= m_flyTime) Land();
}

void OnBoardFireEmberFlight::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

// Returns true once landed, and further calls change nothing.
bool OnBoardFireEmberFlight::Step(float dt) {
    if (m_landed) return true;
    m_t += dt;
    const engine::Vector3 v = m_target - m_origin;
    const float yaw = std::atan2(v.x, v.z);
    const float r1 = v.Magnitude() / 2.0f;
    // The angle runs from pi down to 0 over the flight, tracing half an ellipse. For a target 4
    // units away along x, the x offset is 2 - 2 = 0 at the start, 2 at half time with the full
    // m_maxHeight, and 2 + 2 = 4 at the end.
    const float theta = (1.0f - m_t / m_flyTime) * c_pi;
    const engine::Vector3 offset{v.x / 2.0f + std::sin(yaw) * r1 * std::cos(theta),
                                 m_maxHeight * std::sin(theta) + v.y / 2.0f,
                                 v.z / 2.0f + std::cos(yaw) * r1 * std::cos(theta)};
    GetGameObject().GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(m_origin + offset));
    // A long last step can overshoot the arc; Land puts the ember exactly on the target centre.
    if (m_t >= m_flyTime) Land();
    return m_landed;
}

// The flag is set first, so a Step that still comes before the object is gone cannot light a
// second fire. If the fire manager has vanished during the flight, the ember ends without a fire.
void OnBoardFireEmberFlight::Land() {
    m_landed = true;
    GetGameObject().GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(m_target));
    if (OnBoardFireManager* fires = m_fires.Get()) fires->SpawnFire(m_targetX, m_targetZ, 0);
    engine::Runtime::Current().Destroy(&GetGameObject());
}
