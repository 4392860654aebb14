/*
 * Steps a minimal navigation object by hand through fixed frame times to pin how long a single
 * orbit mark lasts.
 */
#include "game/flight/navigation/NavigationObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class Waypoint : public NavigationObject {
public:
    void StartNavigateUsing(ShipSystems&) override {}
};

TEST(NavigationObject, CountsAsOrbitedForOneSecondOfFrameTimeAfterEachMark) {
    engine::Runtime runtime;
    // A quarter second is exact in binary, so four ticks add up to exactly one second.
    runtime.GetTime().deltaTime = 0.25;
    Waypoint* gate = runtime.CreateGameObject("Gate")->AddComponent<Waypoint>();
    EXPECT_FALSE(gate->IsBeingOrbited()) << "a new object has never been orbited";
    gate->Tick();
    EXPECT_FALSE(gate->IsBeingOrbited());

    gate->SetIsBeingOrbited();
    // Ticks at 0.25, 0.5 and 0.75 s must still count as orbited; the fourth reaches the limit.
    for (int i = 0; i < 3; ++i) {
        gate->Tick();
        EXPECT_TRUE(gate->IsBeingOrbited()) << (i + 1) * 0.25 << " s after";
    }
    gate->Tick();
    EXPECT_FALSE(gate->IsBeingOrbited()) << "a full second after";
}

}  // namespace
