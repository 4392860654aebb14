// Cloaking ships: what makes a ship cloak and uncloak, the see-through look, the scene's cloak
// hack and the generator a crew can hack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/cloak/CloakAnimationController.h"
#include "game/combat/cloak/CloakHackState.h"
#include "game/combat/cloak/CloakHackable.h"
#include "game/combat/cloak/CloakMaterialSetter.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/combat/npc/NonPlayerShipAttackInstructions.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/hacking/HackableObject.h"

namespace {

// One step is a thirtieth of a second, so Frames(30) is one second of game time.
constexpr double kFrame = 1.0 / 30;

struct CloakShip {
    engine::GameObject* object = nullptr;
    TargetIdentifier* target = nullptr;
    CloakAnimationController* cloak = nullptr;
    CloakMaterialSetter* looks = nullptr;
    engine::Renderer* hull = nullptr;
    engine::GameObject* guns = nullptr;
    NonPlayerShipInstructionFlyByAttack* attack = nullptr;
};

class Cloaks : public ::testing::Test {
protected:
    // The global disable is a static that outlives each test's runtime, so it is cleared here and
    // again in the destructor; otherwise one test's hack would keep the next test's ships in view.
    Cloaks() {
        CloakAnimationController::SetCloaksGloballyDisabled(false);
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        strip = runtime.CreateGameObject("Alerts")->AddComponent<EventAlertController>();
        hackState = runtime.CreateGameObject("CloakHack")->AddComponent<CloakHackState>();
        hackState->m_timeToDisableCloaks = 5.0f;
    }
    ~Cloaks() override { CloakAnimationController::SetCloaksGloballyDisabled(false); }

    // Builds a ship with one hull renderer and one guns object, then steps a frame so that it is
    // already settled in its starting state when returned. The reference stays good when more
    // ships are added, because the vector holds pointers and moves only those.
    CloakShip& Ship(bool startCloaked = true) {
        ships.push_back(std::make_unique<CloakShip>());
        CloakShip& s = *ships.back();
        // The batch holds back the components' start until the fields below are set: the setter's
        // Start reads m_meshRoots, and the cloak controller needs its links and m_startCloaked.
        runtime.BeginCreationBatch();
        s.object = runtime.CreateGameObject("CloakingFighter");
        s.target = s.object->AddComponent<TargetIdentifier>();
        s.attack = s.object->AddComponent<NonPlayerShipInstructionFlyByAttack>();
        s.looks = s.object->AddComponent<CloakMaterialSetter>();
        engine::GameObject* body = runtime.CreateGameObject("Body", nullptr, s.object);
        s.hull = body->AddComponent<engine::Renderer>();
        s.hull->SetSharedMaterial(&opaque);
        CloakMaterialSetter::MeshMaterials entry;
        entry.m_opaqueMaterials = {&opaque};
        entry.m_transparencyMaterials = {&seeThrough};
        entry.m_meshRoots.emplace_back(body);
        s.looks->m_meshSetup.push_back(entry);
        s.guns = runtime.CreateGameObject("Guns", nullptr, s.object);
        s.cloak = s.object->AddComponent<CloakAnimationController>();
        s.cloak->m_targetSelf = s.target;
        s.cloak->m_materialSetter = s.looks;
        s.cloak->m_flyByAttack = s.attack;
        s.cloak->m_startCloaked = startCloaked;
        s.cloak->m_disableWhenCloakActive.emplace_back(s.guns);
        s.cloak->m_activateCloakAudioEvent = "CLOAK_ON";
        runtime.EndCreationBatch();
        runtime.Step(kFrame);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }
    // Cloaked and InView each check the controller, the target's stealth and the guns together.
    // They are not opposites: a ship caught half way fails both.
    static bool Cloaked(const CloakShip& s) {
        return s.cloak->IsCloakActive() && s.target->IsStealthed() && !s.guns->IsActiveInHierarchy();
    }
    static bool InView(const CloakShip& s) {
        return !s.cloak->IsCloakActive() && !s.target->IsStealthed() && s.guns->IsActiveInHierarchy();
    }

    // The alert strip's own alerts look for fonts this world does not load.
    engine::LogCapture log;
    // Declared before the runtime and so destroyed after it, since renderers hold plain pointers
    // to these materials.
    engine::Material opaque;
    engine::Material seeThrough;
    engine::Runtime runtime;
    EventAlertController* strip = nullptr;
    CloakHackState* hackState = nullptr;
    std::vector<std::unique_ptr<CloakShip>> ships;
};

// The attack's events are raised by hand, so no real attack run is needed: preparing to fire
// brings the ship into view and the finished attack cloaks it. The EMP part checks that the wish
// for a cloak survives while the cloak itself is forced off.
TEST_F(Cloaks, AShipShowsItselfForItsAttackRunAndUnderAnEmpAndCloaksAgainAfterwards) {
    CloakShip& s = Ship();
    EXPECT_TRUE(Cloaked(s));
    EXPECT_EQ(s.hull->GetSharedMaterial(), &seeThrough);
    EXPECT_FLOAT_EQ(s.looks->GetAlpha(), 0.0f);
    EXPECT_EQ(hackState->GetCloakableShipsActive(), 1);

    s.attack->OnPreparingToFire.Invoke();
    Frames(2);
    EXPECT_TRUE(InView(s));
    EXPECT_EQ(s.hull->GetSharedMaterial(), &opaque) << "no clip plays: back to the opaque look at once";
    EXPECT_FLOAT_EQ(s.looks->GetAlpha(), 1.0f);
    s.attack->OnFinishedAttack.Invoke();
    Frames(1);
    EXPECT_TRUE(Cloaked(s));
    EXPECT_EQ(s.hull->GetSharedMaterial(), &seeThrough);

    // An EMP forces it into view while it lasts; it still wants its cloak, so it cloaks after.
    s.target->SetDisabledFromEMP(1.0f);
    Frames(2);
    EXPECT_TRUE(InView(s));
    EXPECT_TRUE(s.cloak->GetCloakActiveTarget());
    // With the two frames above this makes 42 frames, 1.4 s, well past the EMP's 1 s.
    Frames(40);
    EXPECT_FALSE(s.target->IsDisabledFromEMP());
    EXPECT_TRUE(Cloaked(s));

    // The see-through look's inputs reach the renderer each frame.
    s.looks->m_wobbleAmount = 0.3f;
    Frames(1);
    EXPECT_FLOAT_EQ(s.hull->GetPropertyBlock().GetFloat(CloakMaterialSetter::c_wobbleAmplitude), 0.3f);
}

// Three idle frames must not cloak the ship by themselves; the finished attack does.
TEST_F(Cloaks, AShipStartingInViewShowsNoChangeUntilItsFirstAttackRunEnds) {
    CloakShip& s = Ship(false);
    Frames(3);
    EXPECT_TRUE(InView(s));
    EXPECT_EQ(s.hull->GetSharedMaterial(), &opaque);
    EXPECT_TRUE(s.cloak->IsEnabled());
    s.attack->OnFinishedAttack.Invoke();
    Frames(1);
    EXPECT_TRUE(Cloaked(s));
}

// The disable is one flag for the whole scene, so two ships are used to show that both react, and
// that with no cloakable ship left the disable ends before its time.
TEST_F(Cloaks, AHackUncloaksEveryShipUntilItsTimeRunsOutOrTheLastCloakingShipIsGone) {
    CloakShip& a = Ship();
    CloakShip& b = Ship();
    EXPECT_EQ(hackState->GetCloakableShipsActive(), 2);
    hackState->DisableCloaks();
    Frames(1);
    EXPECT_TRUE(InView(a));
    EXPECT_TRUE(InView(b));
    ASSERT_NE(hackState->GetAlert(), nullptr);
    EXPECT_TRUE(hackState->GetAlert()->IsRegistered());
    EXPECT_EQ(hackState->GetAlert()->m_backgroundType, EventAlertDisplay::BackgroundType::Green);

    // The timer runs out: both cloak again and the alert goes.
    Frames(5 * 30 + 2);
    // 152 frames are about 5.07 s, just over the 5 s set in the fixture.
    EXPECT_FALSE(CloakAnimationController::GetCloaksGloballyDisabled());
    EXPECT_FALSE(hackState->GetAlert()->IsRegistered());
    EXPECT_TRUE(Cloaked(a));
    EXPECT_TRUE(Cloaked(b));

    // A second hack, then both ships destroyed: the disable ends at once.
    hackState->DisableCloaks();
    Frames(30);
    // One second of five has gone, leaving about 4 s, so the end checked below cannot come from
    // the timer.
    EXPECT_GT(hackState->GetDisableTimer(), 3.0f);
    runtime.Destroy(a.object);
    runtime.Destroy(b.object);
    Frames(1);
    EXPECT_EQ(hackState->GetCloakableShipsActive(), 0);
    EXPECT_FALSE(CloakAnimationController::GetCloaksGloballyDisabled());
    EXPECT_FALSE(hackState->GetAlert()->IsRegistered());
}

// Covers both ways a stale flag is cleared: the old hack state going away, and a new one arriving.
TEST_F(Cloaks, ADisableLeftByAnEndedMissionIsClearedWhenTheNextMissionsHackStateComes) {
    Ship();
    hackState->DisableCloaks();
    Frames(1);
    // The mission's scene goes with its disable still running.
    runtime.Destroy(&hackState->GetGameObject());
    Frames(1);
    EXPECT_FALSE(CloakAnimationController::GetCloaksGloballyDisabled());

    // Set by anything else before the next hack state arrives: the arrival clears it.
    CloakAnimationController::SetCloaksGloballyDisabled(true);
    hackState = runtime.CreateGameObject("NextMissionHack")->AddComponent<CloakHackState>();
    // No frame is stepped first: adding the component is enough to clear the flag.
    EXPECT_FALSE(CloakAnimationController::GetCloaksGloballyDisabled());
}

TEST_F(Cloaks, AGeneratorIsHackableOnlyWhileItsShipHoldsItsStationAndCloaksAreUp) {
    // A cloaking ship has to exist, because the disable ends at once when none is left.
    Ship();
    runtime.BeginCreationBatch();
    engine::GameObject* carrier = runtime.CreateGameObject("CloakGenerator");
    auto* align = carrier->AddComponent<NonPlayerShipInstructionAlignToPlayer>();
    auto* hackable = carrier->AddComponent<HackableObject>();
    auto* generator = carrier->AddComponent<CloakHackable>();
    generator->m_alignmentInstruction = align;
    generator->m_hackableObject = hackable;
    runtime.EndCreationBatch();
    // A frame goes before each check of GetIsHackable, to let the generator's tick bring it up to
    // date.
    Frames(1);
    EXPECT_FALSE(hackable->GetIsHackable()) << "not until its ship is on station";

    align->OnAligned.Invoke(nullptr);
    Frames(1);
    EXPECT_TRUE(hackable->GetIsHackable());
    hackable->InitiateHacking();
    EXPECT_TRUE(align->m_forceKeepingAlignment) << "its ship holds the station while the crew hacks";
    // Finishes the hack at once; its results are checked before a frame passes, so they must
    // follow within the call.
    hackable->AutoHack();
    EXPECT_TRUE(CloakAnimationController::GetCloaksGloballyDisabled());
    EXPECT_FALSE(align->m_forceKeepingAlignment);
    EXPECT_FALSE(hackable->IsHacked()) << "reset, to be hacked again later";
    Frames(1);
    EXPECT_FALSE(hackable->GetIsHackable()) << "nothing to hack while the cloaks are down";

    // The disable over, it can be hacked again while still on station; off station it cannot.
    Frames(5 * 30 + 2);
    EXPECT_TRUE(hackable->GetIsHackable());
    // Set by hand so that the check below shows losing alignment clears it; the finished hack had
    // already left it false.
    align->m_forceKeepingAlignment = true;
    align->OnLostAlignment.Invoke(nullptr);
    Frames(1);
    EXPECT_FALSE(hackable->GetIsHackable());
    EXPECT_FALSE(align->m_forceKeepingAlignment);
}

}  // namespace
