// Test support: what the flight asks of the subsystems above it (fighters, hang-around host, area
// centres, enemy clusters, a tagged enemy, the group-align limit), provided for the fake's
// lifetime in the current runtime, counting the blocks it is given.
#pragma once

#include "game/flight/PlayerShipFlightServices.h"

namespace flight_test {

class FakeFlightServices : public PlayerShipFlightServices {
public:
    FakeFlightServices() { Provide(this); }
    ~FakeFlightServices() override { Withdraw(this); }
    FakeFlightServices(const FakeFlightServices&) = delete;
    FakeFlightServices& operator=(const FakeFlightServices&) = delete;

    int GetNumEnemyFightersNonDroneOrTurret() const override { return m_fighters; }
    bool HasHangaroundHost() const override { return true; }
    void RegisterHangaroundBlock() override { ++m_blocks; }
    void RemoveHangaroundBlock() override { --m_blocks; }

    std::vector<CentrePoint> GetAreaCentrePoints() const override { return m_centres; }
    std::vector<EnemyCluster> GetEnemyClusters() const override { return m_clusters; }
    std::optional<engine::Vector3> GetFirstTaggedEnemyPosition() const override { return m_taggedEnemy; }
    int GetMaxGroupAlign() const override { return m_maxGroupAlign; }

    int m_fighters = 0;
    int m_blocks = 0;
    std::vector<CentrePoint> m_centres;
    std::vector<EnemyCluster> m_clusters;
    std::optional<engine::Vector3> m_taggedEnemy;
    int m_maxGroupAlign = 2;
};

}  // namespace flight_test
