/*
 * Damages a fresh copy of the player ship in one way per case and expects the check to name that
 * damage. Each case pairs a function that alters the live components with a piece of the message
 * it should cause. The ship is first proved sound, then broken, then checked again, so the message
 * can only come from the breakage.
 */
#include "game/ship/reactor/ShipPowerContentCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/ShipContentCheck.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

struct PowerBreakage {
    const char* name;
    // Receives the instantiated copy, after its sound state has been confirmed.
    std::function<void(ShipSystems&)> breakShip;
    // Matched as a substring, so further problems caused by the same breakage do not fail the
    // case.
    const char* expected;
};

class ShipPowerBreakage : public ::testing::TestWithParam<PowerBreakage> {};

TEST_P(ShipPowerBreakage, IsReportedByTheShipCheck) {
    // Content and runtime are built anew for each case, so one breakage cannot carry over into the
    // next.
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    ASSERT_TRUE(ShipPowerContentCheck::Check(*ship).empty());

    GetParam().breakShip(*ship);
    std::string problems;
    // Goes through the general ship check instead of the power check used above, which also proves
    // that the power check is part of it.
    for (const auto& p : ShipContentCheck::Check(*ship)) problems += p + "\n";
    EXPECT_NE(problems.find(GetParam().expected), std::string::npos) << problems;
}

// The name of each case becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipPowerBreakage,
    ::testing::Values(
        PowerBreakage{"OneUnitShieldSystem",
                      [](ShipSystems& s) { s.GetShieldRecharger()->m_reactorSystem->m_maxPowerUnits = 1; },
                      "the shield system needs at least 2 m_maxPowerUnits"},
        PowerBreakage{"ReactorWithoutSections",
                      [](ShipSystems& s) { s.GetShipReactor()->GetHealthStatus()->m_numHealthSections = 0; },
                      "needs at least one section"},
        PowerBreakage{"ReactorWithoutItsFirstSystems",
                      [](ShipSystems& s) { s.GetShipReactor()->m_allSystems.resize(2); },
                      "needs shields, weapons and engines"},
        PowerBreakage{"RepairPointForNothing",
                      [](ShipSystems& s) {
                          // The expected text begins with the object's name because the check puts
                          // it before the message.
                          s.GetTransform()
                              .Find("Systems/Repairs/OxygenRepair")
                              ->GetGameObject()
                              .GetComponent<RepairableInteractiveItem>()
                              ->m_healthSystem.Reset();
                      },
                      "OxygenRepair: no m_healthSystem"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
