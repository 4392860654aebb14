// The away level's door: counted requests against its lock, the lock's display and sounds, the
// fog connector it drives, and paths that go round it while it is locked.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismOpenDoor.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismUnlockDoor.h"
#include "game/frame/core/UpdateList.h"

namespace {

// Writes each signal down as one character, so "+-" proves both the order and that nothing was
// sent twice.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

// Adds a flat rectangle at height 0 as two triangles. The indices start from the vertices already
// there: a second quad has base 4 and the triangles 4, 5, 6 and 4, 6, 7.
void AddQuad(engine::NavMeshSource& s, float x0, float z0, float x1, float z1) {
    const auto base = static_cast<int32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
    s.triangles.insert(s.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

class AwayDoor : public ::testing::Test {
protected:
    AwayDoor() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        // The door is ticked through this list, so without it no request would ever open it.
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        display = runtime.CreateGameObject("LockLight")->AddComponent<Recorder>();
    }
    // The lock's sounds heard so far.
    std::string Heard() const {
        std::string out;
        // rfind from position 0 matches only at the start of the name. The door's opening and
        // closing events begin with INTERNAL_DOOR_ and are left out.
        for (const std::string& e : audio.GetPostedEventNames())
            if (e.rfind("AWAYTEAM_DOOR_", 0) == 0) out += e + ";";
        return out;
    }
    // Builds a door with its obstacle and connector on the same object. The member connector is
    // overwritten, so it belongs to the door made last.
    AwayTeamOpenableDoor* Door(bool lockedToStart) {
        engine::GameObject* o = runtime.CreateGameObject("Door");
        // Inactive until the fields are set, because Awake reads the lock at start, the obstacle
        // and the connector.
        o->SetActive(false);
        o->GetTransform().SetPosition({6.5f, 0, 3});
        auto* obstacle = o->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize({0.6f, 2, 1.4f});
        connector = o->AddComponent<AwayTeamFogOfWarConnector>();
        auto* door = o->AddComponent<AwayTeamOpenableDoor>();
        door->m_obstacle = obstacle;
        door->m_fogConnector = connector;
        door->m_lockedDisplayMechanism = display;
        door->m_lockedToStart = lockedToStart;
        o->SetActive(true);
        return door;
    }
    void Tick() { runtime.Step(1.0 / 30); }

    engine::Runtime runtime;
    engine::AudioLayer audio;
    Recorder* display = nullptr;
    AwayTeamFogOfWarConnector* connector = nullptr;
};

TEST_F(AwayDoor, LockedWithSomeoneInsideItClosesAndUnlockedItReopensAtTheNextTick) {
    AwayTeamOpenableDoor* door = Door(false);
    door->TriggerWithCharacter(nullptr);
    // Two requests, as if two characters stood in the doorway. The lock leaves the count at 2,
    // which is why the door opens again later without a new trigger.
    door->TriggerWithCharacter(nullptr);
    Tick();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(connector->IsOpen());
    door->SetLocked(true);
    Tick();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(connector->IsBlocked());
    EXPECT_FALSE(connector->IsOpen());
    EXPECT_EQ(display->log, "+");
    EXPECT_EQ(Heard(), "AWAYTEAM_DOOR_LOCK;");
    door->SetLocked(false);
    EXPECT_FALSE(door->IsOpen()) << "not before the tick";
    Tick();
    EXPECT_TRUE(door->IsOpen()) << "requests remained";
    EXPECT_FALSE(connector->IsBlocked());
    EXPECT_EQ(display->log, "+-");
    door->UntriggerWithCharacter(nullptr);
    door->UntriggerWithCharacter(nullptr);
    // One more leave than there were entries: the count goes 2, 1, 0 and stays at 0, so the single
    // request that follows makes it 1 and opens the door.
    door->UntriggerWithCharacter(nullptr);
    Tick();
    EXPECT_FALSE(door->IsOpen());
    door->RequestOpen();
    Tick();
    EXPECT_TRUE(door->IsOpen()) << "an extra leave cannot swallow a later request";
}

// The display is switched from within Awake, before lock sounds are allowed. The later
// SetLocked(true) matches the present state and returns before reaching the display.
TEST_F(AwayDoor, ALockAtCreationSwitchesTheDisplayWithoutTheSound) {
    AwayTeamOpenableDoor* door = Door(true);
    EXPECT_TRUE(door->IsLocked());
    EXPECT_EQ(display->log, "+");
    EXPECT_EQ(Heard(), "");
    door->SetLocked(true);
    EXPECT_EQ(display->log, "+") << "no change, nothing sent";
}

TEST_F(AwayDoor, TheDoorMechanismsHoldCountedRequestsAndLockAndUnlockAsSet) {
    AwayTeamOpenableDoor* door = Door(false);
    auto* open = runtime.CreateGameObject("Open")->AddComponent<AwayTeamMechanismOpenDoor>();
    open->m_door = door;
    open->m_alsoSetLockedOrUnlocked = true;
    // The mechanism locks the door only when it starts, which takes a tick.
    Tick();
    EXPECT_TRUE(door->IsLocked()) << "it locks the door at start while it holds no request";
    open->DoSwitchOn();
    Tick();
    EXPECT_TRUE(door->IsOpen());
    open->DoSwitchOff();
    Tick();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->IsLocked());

    auto* unlock = runtime.CreateGameObject("Unlock")->AddComponent<AwayTeamMechanismUnlockDoor>();
    unlock->m_door = door;
    unlock->m_unlockOnly = true;
    // No tick is needed before the check, as SetLocked changes the lock at once.
    unlock->DoSwitchOn();
    EXPECT_FALSE(door->IsLocked());
    unlock->DoSwitchOff();
    EXPECT_FALSE(door->IsLocked()) << "unlock only";
}

// Two inputs on one open-door mechanism: the first on unlocks and opens, the second adds a
// request, and only both withdrawn lock it again. Flipped, it holds the door open from the start;
// switch-on-only never closes it.
TEST_F(AwayDoor, AnOpenDoorMechanismCountsItsRequestsHoldsAFlippedDoorOpenAndSwitchOnOnlyNeverCloses) {
    struct Case {
        const char* name;
        bool flipped;
        bool switchOnOnly;
        const char* signals;
        // Before and after each signal: 'L' locked and shut, 'O' unlocked and open; the requests held.
        const char* expected;
    };
    // The expected text has two characters per state and one state more than there are signals.
    // For "++--" that reads L0 at the start, O1 and O2 after the ons, O1 after the first off and
    // L0 after the last.
    const Case cases[] = {
        {"two on, then both off", false, false, "++--", "L0O1O2O1L0"},
        {"flipped: open from the start, an on withdraws it, an off puts it back", true, false, "+-", "O1L0O1"},
        {"switch-on-only: offs do nothing", false, true, "+--", "L0O1O1O1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AwayTeamOpenableDoor* door = Door(false);
        auto* open = runtime.CreateGameObject("Open")->AddComponent<AwayTeamMechanismOpenDoor>();
        open->m_door = door;
        open->m_alsoSetLockedOrUnlocked = true;
        open->m_flipLockLogic = c.flipped;
        open->m_switchOnOnly = c.switchOnOnly;
        // Ticks first, since the door moves only then. A mixed state, such as unlocked but shut,
        // gives '?', which matches no expected text.
        auto state = [&] {
            Tick();
            const char s = door->IsLocked() && !door->IsOpen() ? 'L' : !door->IsLocked() && door->IsOpen() ? 'O' : '?';
            return std::string(1, s) + std::to_string(open->GetNumOpenRequests());
        };
        std::string got = state();
        for (const char* p = c.signals; *p; ++p) {
            if (*p == '+')
                open->DoSwitchOn();
            else
                open->DoSwitchOff();
            got += state();
        }
        EXPECT_EQ(got, c.expected);
        // Both objects go before the next case, and the tick lets the destruction take effect, so
        // no earlier mechanism is left acting.
        runtime.Destroy(&door->GetGameObject());
        runtime.Destroy(&open->GetGameObject());
        Tick();
    }
}

TEST_F(AwayDoor, PathsGoRoundALockedDoorAndThroughItOnceUnlocked) {
    // Two rooms joined by the door's doorway and by a long corridor round the north.
    engine::NavMeshSource s;
    // The rooms span x 0 to 6 and 7 to 13. The doorway fills the gap between them from z 2.5 to
    // 3.5, and the corridor runs along z 6 to 8.
    AddQuad(s, 0, 0, 6, 6);
    AddQuad(s, 6, 2.5f, 7, 3.5f);
    AddQuad(s, 7, 0, 13, 6);
    AddQuad(s, 0, 6, 13, 8);
    // The same centre and size as the obstacle that Door() makes. At 1.4 across a doorway 1 wide,
    // it leaves no gap to slip through.
    s.cutVolumes.push_back({{6.5f, 0, 3}, {0.6f, 2, 1.4f}, 0, 0});
    auto* surface = runtime.CreateGameObject("Floor")->AddComponent<engine::NavMeshSurface>();
    std::string error;
    ASSERT_TRUE(surface->Build(s, &error)) << error;
    AwayTeamOpenableDoor* door = Door(true);
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::Navigation::CalculatePath({5, 0, 3}, {8, 0, 3}, 0, engine::Navigation::kAllAreas, path));
    // The points are 3 apart in a straight line. The way round must climb from z 3 to the corridor
    // at z 6 and come back, which is 6 in z alone, so the two limits tell the routes apart
    // clearly.
    EXPECT_GT(path.GetLength(), 8.0f) << "round by the corridor";
    // The obstacle is switched off inside SetLocked, so the path is free before the door has
    // ticked or opened.
    door->SetLocked(false);
    ASSERT_TRUE(engine::Navigation::CalculatePath({5, 0, 3}, {8, 0, 3}, 0, engine::Navigation::kAllAreas, path));
    EXPECT_LT(path.GetLength(), 3.5f) << "straight through";
}

}  // namespace
