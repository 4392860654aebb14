/*
 * Tests the wormhole trip by queueing its start and finish instructions on a simulated ship and
 * stepping the motion queue. TwoAreas stands in for the jump services and records the calls made
 * to it, while SecondsRunning measures how long an instruction stays at the head. The tests cover
 * the timing with an animation, the trip without one and an arrival in an area that has no centre
 * points.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishWormhole.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartWormhole.h"
#include "game/flight/testing/FlightTestWorld.h"

namespace {

using flight_test::FlightWorld;

// Two areas: "Here" and "There", with the given centre points for There.
class TwoAreas : public HyperspaceJumpServices {
public:
    // Registers itself as the provider behind HyperspaceJumpServices::Get and withdraws on
    // destruction, so it has to live as long as the instructions are being stepped.
    explicit TwoAreas(std::vector<engine::Vector3> points) : m_points(std::move(points)) { Provide(this); }
    ~TwoAreas() override { Withdraw(this); }
    HyperspaceArea GetCurrentArea() const override { return m_current; }
    void JumpToArea(HyperspaceArea area) override {
        m_current = area;
        m_order.push_back("JumpToArea");
    }
    void SetPlaceInformation(HyperspaceArea area) override { m_order.push_back("SetPlaceInformation"); }
    std::vector<engine::Vector3> GetCentralPoints(HyperspaceArea area) const override {
        return area == &m_there ? m_points : std::vector<engine::Vector3>{};
    }

    // An area is identified by the address of its member, not by the value, so it does not matter
    // that both are 0.
    const int m_here = 0;
    const int m_there = 0;
    HyperspaceArea m_current = &m_here;
    std::vector<engine::Vector3> m_points;
    std::vector<std::string> m_order;
};

// Steps until the motion queue's head is no longer `head`; the seconds it took.
float SecondsRunning(FlightWorld& w, InstructionBase* head) {
    // Gives up after 600 steps, so an instruction that never ends yields a wrong time instead of
    // an endless loop.
    int steps = 0;
    while (w.motionRunner->GetCurrentInstruction() == head && steps < 30 * 20) {
        w.Step();
        ++steps;
    }
    return steps * flight_test::kDt;
}

TEST(Wormhole, TheAnimationHoldsTheShipFor3Point2SecondsThenTheArrivalTakesTwo) {
    FlightWorld w;
    // A single centre point leaves the random choice no alternative, so the arrival can be checked
    // against a known position.
    TwoAreas areas({{500.0f, 0.0f, 0.0f}});
    auto* clip = w.runtime.CreateGameObject("Wormhole")->AddComponent<engine::ClipPlayer>();
    auto start = std::make_shared<PlayerShipMotionInstructionStartWormhole>(w.ship, clip);
    auto finish = std::make_shared<PlayerShipMotionInstructionFinishWormhole>(w.ship, &areas.m_there, nullptr, nullptr);
    w.flight->AddInstruction(start, true);
    w.flight->AddInstruction(finish, false);
    w.Step();
    // The Step above already ran the instruction once before the counting began, hence the extra
    // kDt; the arrival below is measured the same way.
    EXPECT_NEAR(SecondsRunning(w, start.get()) + flight_test::kDt, 3.2f, 0.05f);
    ASSERT_EQ(w.motionRunner->GetCurrentInstruction(), finish.get());
    w.Step();  // the arrival begins on the next step
    EXPECT_EQ(areas.m_current, &areas.m_there);
    // The order matters as well as the calls: the area must be current before its place
    // information is set.
    EXPECT_EQ(areas.m_order, (std::vector<std::string>{"JumpToArea", "SetPlaceInformation"}));
    // The scatter reaches 100 units; one more allows for movement during the step.
    EXPECT_LE(engine::Vector3::Distance(w.Position(), {500.0f, 0.0f, 0.0f}), 100.0f + 1.0f);
    EXPECT_NEAR(SecondsRunning(w, finish.get()) + flight_test::kDt, 2.0f, 0.05f);
}

TEST(Wormhole, WithoutAnAnimationTheTripGoesOnAtOnce) {
    FlightWorld w;
    TwoAreas areas({{500.0f, 0.0f, 0.0f}});
    auto start = std::make_shared<PlayerShipMotionInstructionStartWormhole>(w.ship, nullptr);
    auto finish = std::make_shared<PlayerShipMotionInstructionFinishWormhole>(w.ship, &areas.m_there, nullptr, nullptr);
    w.flight->AddInstruction(start, true);
    w.flight->AddInstruction(finish, false);
    // One step lets the start instruction end without a clip, and the next begins the arrival.
    w.Step(2);
    EXPECT_EQ(w.motionRunner->GetCurrentInstruction(), finish.get());
    EXPECT_EQ(areas.m_current, &areas.m_there);
}

TEST(Wormhole, AnAreaWithoutCentrePointsTakesTheShipToItsOriginAndSaysSo) {
    // Starting 3000 units out, the ship can be near the origin after one step only if it was
    // warped there.
    FlightWorld w({3000.0f, 0.0f, 0.0f});
    TwoAreas areas({});
    // Set up before the step, so that the warning logged by DoBegin is captured.
    engine::LogCapture log;
    auto finish = std::make_shared<PlayerShipMotionInstructionFinishWormhole>(w.ship, &areas.m_there, nullptr, nullptr);
    w.flight->AddInstruction(finish, true);
    w.Step();
    EXPECT_LE(w.Position().Magnitude(), 100.0f + 1.0f);
    bool warned = false;
    // Looks for part of the warning's text, so rewording that message in DoBegin must keep "centre
    // points" in it.
    for (const engine::LogLine& line : log.GetLines())
        warned = warned ||
                 (line.level == engine::LogLevel::Warning && line.message.find("centre points") != std::string::npos);
    EXPECT_TRUE(warned);
}

}  // namespace
