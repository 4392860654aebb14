// Test support: the fighter count and hang-around host the flight asks for, provided for the
// fake's lifetime in the current runtime, counting the blocks it is given.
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

    int m_fighters = 0;
    int m_blocks = 0;
};

}  // namespace flight_test
