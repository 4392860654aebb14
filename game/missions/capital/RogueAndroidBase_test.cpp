// The rogue android base's stages and death-ray alert, its floating shields that only the death
// ray burns, its debris, and the android megaweapon with its objective.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponFiringMethods.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/animation/AnimationEventComponents.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/capital/AndroidMegaweapon.h"
#include "game/missions/capital/RogueAndroidBase.h"
#include "game/missions/capital/RogueAndroidBaseDebris.h"
#include "game/missions/capital/RogueAndroidBaseFloatingShieldDamageable.h"
#include "game/missions/objectives/MissionObjectiveDestroyMegaweapon.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/hacking/HackableObject.h"

namespace {

using weapon_test::WeaponTestWorld;

// Deals one hit of a million damage straight to the part's damageable, bypassing weapons,
// colliders and any shielding in front of it. It runs no frame, so callers that need the loss
// noticed use a fixture's Down, which steps one afterwards.
void Kill(DamageableHierarchy& part) {
    DamageInformation hit;
    hit.m_maxDamage = 1.0e6f;
    part.GetDamageable()->DoDirectDamage({}, hit);
}

// One layer with the named bool flags and a single state.
void Flags(engine::AnimationStateMachine& machine, const std::vector<std::string>& flags) {
    // The flags have to be declared as parameters here because the tests read them back by name
    // through GetBool, for example "IsDisabled" on the eye.
    for (const std::string& flag : flags)
        machine.GetParameters().push_back({flag, engine::AnimatorParameterType::Bool});
    machine.GetLayers().push_back({});
    machine.GetLayers().back().m_name = "Base";
    machine.GetLayers().back().m_states.push_back({});
    machine.GetLayers().back().m_states.back().m_name = "Idle";
}

// Builds a part the way the base and the megaweapon expect it: a hull that takes the damage and a
// DamageableHierarchy on the same object that points to it. Both difficulty switches on the hull
// are turned off, so the outcome of a test doesn't hang on difficulty settings.
DamageableHierarchy* AddPart(engine::Runtime& runtime, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
    auto* hull = o->AddComponent<DamageableFighterShipHull>();
    hull->m_useDifficultySettings = false;
    hull->m_useOverallDifficultySettings = false;
    auto* part = o->AddComponent<DamageableHierarchy>();
    part->m_damageable = hull;
    return part;
}

// Holds a complete base wired by hand: death ray, hack, eye, fighter bay, heat vents, explosion
// and wreck. Tests drive it through the hack, the ray and Down, then read the objects' active
// flags and the animators' bools. The raw pointers belong to the runtime inside world and are
// valid only while it lives.
class BaseWorld {
public:
    explicit BaseWorld(int bayParts = 2, int vents = 2) {
        Flags(eyeMachine, {"IsDisabled"});
        Flags(bayMachine, {"IsDestroyed"});
        engine::Runtime& runtime = world.runtime;
        alerts = runtime.CreateGameObject("Alerts")->AddComponent<EventAlertController>();
        WeaponDefinition& deathRay = world.Beam(1.5f, 2.0f, 1, 0.0f);
        deathRay.m_minInitialDelay = 1.0f;
        ray = world.Turret(&deathRay);
        // The batch spans both the creation of the objects and the filling of the base's fields,
        // so every reference is in place by the time the batch ends. A new reference belongs
        // before EndCreationBatch, not after it.
        runtime.BeginCreationBatch();
        root = runtime.CreateGameObject("RogueAndroidBase");
        base = root->AddComponent<RogueAndroidBase>();
        rayTarget = runtime.CreateGameObject("DeathRay", nullptr, root)->AddComponent<TargetIdentifier>();
        base->m_megaweaponTargetId = rayTarget;
        base->m_deathRayWeapon = ray;
        hack = runtime.CreateGameObject("WeaponHack", nullptr, root)->AddComponent<HackableObject>();
        base->m_weaponHack = hack;
        engine::GameObject* eyeObject = runtime.CreateGameObject("Eye", nullptr, root);
        eye = eyeObject->AddComponent<engine::Animator>();
        eyeHandler = eyeObject->AddComponent<AnimatorStateHandler>();
        base->m_eyeAnimator = eye;
        base->m_eyeAnimStateHandler = eyeHandler;
        turret = eyeObject->AddComponent<ShipStandaloneTurret>();
        // The turret starts disabled, so a later IsEnabled can only come from the base reacting to
        // the eye's animation state.
        turret->SetEnabled(false);
        base->m_standaloneTurret = turret;
        bayAnimator = runtime.CreateGameObject("Bay", nullptr, root)->AddComponent<engine::Animator>();
        base->m_fighterBayAnimator = bayAnimator;
        // Each stage has one object to show and one to hide. The shown one is left active here on
        // purpose: the stage test expects it to be inactive after the first frame, so hiding it at
        // the start is the base's job.
        bayShown = runtime.CreateGameObject("BayShown", nullptr, root);
        base->m_fighterBayObjectsToActivate.emplace_back(bayShown);
        bayHidden = runtime.CreateGameObject("BayHidden", nullptr, root);
        base->m_fighterBayObjectsToDeactivate.emplace_back(bayHidden);
        ventsShown = runtime.CreateGameObject("VentsShown", nullptr, root);
        base->m_heatVentObjectsToActivate.emplace_back(ventsShown);
        ventsHidden = runtime.CreateGameObject("VentsHidden", nullptr, root);
        base->m_heatVentObjectsToDeactivate.emplace_back(ventsHidden);
        // The counts are parameters, and the parts are named by index, so two bay parts become
        // BayPart0 and BayPart1. The same pointers go into the fixture's lists and the base's
        // lists in the same order.
        for (int i = 0; i < bayParts; ++i) bay.push_back(AddPart(runtime, root, "BayPart" + std::to_string(i)));
        for (int i = 0; i < vents; ++i) vent.push_back(AddPart(runtime, root, "Vent" + std::to_string(i)));
        for (DamageableHierarchy* p : bay) base->m_fighterBayDamageables.emplace_back(p);
        for (DamageableHierarchy* p : vent) base->m_heatVentDamageables.emplace_back(p);
        explosions = runtime.CreateGameObject("Explosions", nullptr, root);
        explosions->SetActive(false);
        base->m_explosionsHierarchy = explosions;
        intact = runtime.CreateGameObject("Intact", nullptr, root);
        base->m_destroyedHierarchyToDisable.emplace_back(intact);
        wreck = runtime.CreateGameObject("Wreck", nullptr, root);
        // The wreck starts inactive, and the debris pieces below are its children, so they stay
        // inactive with it until the explosion shows it.
        wreck->SetActive(false);
        base->m_destroyedHierarchy = wreck;
        base->m_explosionForce = 100.0f;
        engine::GameObject* centre = runtime.CreateGameObject("Centre", nullptr, root);
        base->m_explosionConfigCollider = centre->AddComponent<engine::SphereCollider>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* piece = runtime.CreateGameObject("Piece" + std::to_string(i), nullptr, wreck);
            // The two pieces sit at x = 10 and x = -10, on opposite sides of the centre. An
            // outward push must therefore have opposite signs for them, which a push in one fixed
            // direction could not satisfy.
            piece->GetTransform().SetLocalPosition({i == 0 ? 10.0f : -10.0f, 0.0f, 0.0f});
            auto* debris = piece->AddComponent<RogueAndroidBaseDebris>();
            piece->AddComponent<engine::SphereCollider>();
            debris->m_mainRigidbody = piece->AddComponent<engine::RigidBody>();
            engine::GameObject* soft = runtime.CreateGameObject("Soft", nullptr, piece);
            soft->SetActive(false);
            debris->m_softColliderHierarchy = soft;
            pieces.push_back(debris);
        }
        runtime.EndCreationBatch();
        eye->SetStateMachine(&eyeMachine);
        bayAnimator->SetStateMachine(&bayMachine);
        // One frame lets the components start and settle before a test makes its first check.
        world.Frames(1);
    }

    // Kills the part and runs a frame, so the base has had an update in which to react before the
    // caller checks its stage.
    void Down(DamageableHierarchy* part) {
        Kill(*part);
        world.Frames(1);
    }
    // Looks for the base's own warning by pointer among the active alerts, so another alert with
    // the same text or priority would not count.
    bool AlertShowing() const {
        for (const auto* alert : alerts->GetActiveAlerts())
            if (alert == base->GetDeathRayWarning()) return true;
        return false;
    }

    engine::AnimationStateMachine eyeMachine, bayMachine;  // outlive the runtime's animators
    WeaponTestWorld world;
    EventAlertController* alerts = nullptr;
    ShipTurretWeapon* ray = nullptr;
    engine::GameObject* root = nullptr;
    RogueAndroidBase* base = nullptr;
    TargetIdentifier* rayTarget = nullptr;
    HackableObject* hack = nullptr;
    engine::Animator* eye = nullptr;
    AnimatorStateHandler* eyeHandler = nullptr;
    ShipStandaloneTurret* turret = nullptr;
    engine::Animator* bayAnimator = nullptr;
    engine::GameObject *bayShown = nullptr, *bayHidden = nullptr, *ventsShown = nullptr, *ventsHidden = nullptr;
    engine::GameObject *explosions = nullptr, *intact = nullptr, *wreck = nullptr;
    std::vector<DamageableHierarchy*> bay, vent;
    std::vector<RogueAndroidBaseDebris*> pieces;
};

// Follows one alert through charge, beam, release, second charge and hack. The order matters: the
// second charge proves that the alert can return, which gives the final check after the hack its
// meaning.
TEST(RogueAndroidBase, TheDeathRayAlertShowsWhileItChargesGoesWhenTheBeamFiresAndComesBackAtTheNextCharge) {
    BaseWorld b;
    EXPECT_FALSE(b.AlertShowing());
    b.ray->SetIsFiring(true);
    b.world.Frames(2);
    const WeaponFiringMethods::WeaponState* state = b.ray->GetWeaponState();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->m_isChargeUpActive);
    EXPECT_TRUE(b.AlertShowing());
    const auto* alert = b.base->GetDeathRayWarning();
    EXPECT_FLOAT_EQ(alert->m_timer, state->m_currentTimer);
    // Progress is the timer as a fraction of the whole charge time, so a timer at half the charge
    // time reads 0.5. The alert has to follow the weapon's own timer rather than keep a separate
    // one.
    EXPECT_NEAR(alert->m_progress, state->m_currentTimer / b.ray->GetWeaponChargeTime(), 1e-5f);
    EXPECT_EQ(alert->m_priority, 100);
    EXPECT_EQ(alert->m_backgroundType, EventAlertDisplay::BackgroundType::Red);

    // The counter caps the wait at 100 frames, so a ray that never fires fails the assertion below
    // instead of hanging the run. The loop stops at the first frame with an active beam, which
    // makes the alert check apply to that very frame.
    int frames = 0;
    while (!b.ray->GetWeaponState()->m_beamIsActive && frames++ < 100) b.world.Frames(1);
    ASSERT_TRUE(b.ray->GetWeaponState()->m_beamIsActive);
    EXPECT_FALSE(b.AlertShowing()) << "gone in the frame the beam fires";

    b.ray->SetIsFiring(false);
    b.world.Frames(2);
    EXPECT_FALSE(b.AlertShowing());
    b.ray->SetIsFiring(true);
    b.world.Frames(2);
    EXPECT_TRUE(b.AlertShowing()) << "registered again at the next charge-up";

    // The hack silences the ray for good: the alert goes and never comes back.
    b.hack->AutoHack();
    // The trigger is still held from the second charge, so only the hack can account for the alert
    // going away here.
    b.world.Frames(1);
    EXPECT_FALSE(b.AlertShowing());
    EXPECT_TRUE(b.eye->GetBool("IsDisabled"));
    // Releasing and pulling the trigger is the same sequence that brought the alert back before.
    // This time it must stay away.
    b.ray->SetIsFiring(false);
    b.world.Frames(1);
    b.ray->SetIsFiring(true);
    b.world.Frames(3);
    EXPECT_FALSE(b.AlertShowing());
}

TEST(RogueAndroidBase, TheDeathRaysTurretComesOnOnlyWhenTheEyelidsOpen) {
    BaseWorld b;
    engine::AnimatorStateInfo state;
    // A different state comes first, to show that entering just any state does not enable the
    // turret; the name has to match c_eyelidsOpenState. The handler is called directly, so no
    // frame is needed between the steps.
    state.m_name = "DLC01_RogueAndroidBase_DeathRay_Eyelids_Closed";
    b.eyeHandler->SetEnterState(state);
    EXPECT_FALSE(b.turret->IsEnabled());
    state.m_name = RogueAndroidBase::c_eyelidsOpenState;
    b.eyeHandler->SetEnterState(state);
    EXPECT_TRUE(b.turret->IsEnabled());
}

// Which stages open, whatever fell before its stage was shown.
TEST(RogueAndroidBase, ItsStagesOpenInOrderAndAStageWhosePartsFellEarlyOpensAtOnce) {
    // Each case says how many parts fall before the hack. The vents counted in ventsDownBeforeBay
    // also fall before the hack, and so before the bay stage opens.
    struct Case {
        const char* name;
        int bayDownBeforeHack;   // of 2
        int ventsDownBeforeBay;  // of 2
    };
    for (const Case& c : {Case{"in order", 0, 0}, Case{"one bay part early", 1, 0}, Case{"whole bay early", 2, 0},
                          Case{"whole bay and vents early", 2, 2}, Case{"vents early", 0, 2}}) {
        SCOPED_TRACE(c.name);
        BaseWorld b;
        EXPECT_FALSE(b.bayShown->GetActiveSelf());
        EXPECT_FALSE(b.ventsShown->GetActiveSelf());
        for (int i = 0; i < c.bayDownBeforeHack; ++i) b.Down(b.bay[static_cast<size_t>(i)]);
        for (int i = 0; i < c.ventsDownBeforeBay; ++i) b.Down(b.vent[static_cast<size_t>(i)]);
        // This holds even with all four parts down: losses are taken into account only once the
        // hack has opened the first stage.
        EXPECT_FALSE(b.base->IsFighterBayDestroyed()) << "no stage opens before the hack";

        b.hack->AutoHack();
        b.world.Frames(1);
        EXPECT_TRUE(b.base->IsWeaponHacked());
        EXPECT_TRUE(b.bayShown->GetActiveSelf());
        // Both bay parts gone means the bay counts as destroyed in the frame of the hack. With one
        // gone, as in "one bay part early", the stage opens but waits for the other part.
        const bool bayEarly = c.bayDownBeforeHack == 2;
        EXPECT_EQ(b.base->IsFighterBayDestroyed(), bayEarly);
        // Starts at the number already down, so no part is killed twice. With the whole bay gone
        // early it runs zero times, and the checks below must already hold.
        for (int i = c.bayDownBeforeHack; i < 2; ++i) b.Down(b.bay[static_cast<size_t>(i)]);
        EXPECT_TRUE(b.base->IsFighterBayDestroyed());
        EXPECT_TRUE(b.bayAnimator->GetBool("IsDestroyed"));
        EXPECT_FALSE(b.bayHidden->GetActiveSelf());
        EXPECT_TRUE(b.ventsShown->GetActiveSelf());

        // In "vents early" the second bay part falls and the vents stage is finished at once, as
        // both vents are already down. In "in order" it is still false here and turns true only
        // after the loop below.
        EXPECT_EQ(b.base->AreHeatVentsDestroyed(), c.ventsDownBeforeBay == 2);
        for (int i = c.ventsDownBeforeBay; i < 2; ++i) b.Down(b.vent[static_cast<size_t>(i)]);
        EXPECT_TRUE(b.base->AreHeatVentsDestroyed());
        EXPECT_TRUE(b.explosions->GetActiveSelf());
        EXPECT_FALSE(b.ventsHidden->GetActiveSelf());
    }
}

// Calls the explosion directly, without playing through the stages, so only the swap to the wreck
// and the debris are tested.
TEST(RogueAndroidBase, ItsExplosionShowsTheWreckAndPushesEachPieceAwayFromTheCentreThenItsSoftCollidersComeOn) {
    BaseWorld b;
    // The fixture leaves this hierarchy inactive. Without switching it on first, the later check
    // that the explosion hides it would pass even if nothing had happened.
    b.explosions->SetActive(true);
    b.base->DoBaseExplosion();
    EXPECT_FALSE(b.intact->GetActiveSelf());
    EXPECT_TRUE(b.wreck->GetActiveSelf());
    EXPECT_FALSE(b.explosions->GetActiveSelf());
    b.world.Frames(2);
    for (RogueAndroidBaseDebris* piece : b.pieces) {
        // Multiplying by the piece's own x makes one check serve both sides: the piece near -10
        // needs a negative velocity, and negative times negative is above zero.
        const float side = piece->GetTransform().GetLocalPosition().x;
        const engine::RigidBody* body = piece->m_mainRigidbody.Get();
        EXPECT_GT(body->GetVelocity().x * side, 0.0f) << "pushed outward";
        EXPECT_GT(body->GetAngularVelocity().x * side, 0.0f) << "spun about the push";
        // The soft colliders must still be off two frames after the explosion, so the check after
        // the longer wait shows a delay and not an immediate switch.
        EXPECT_FALSE(piece->m_softColliderHierarchy.Get()->GetActiveSelf());
    }
    // The cast drops any part of a frame, so one frame is added to be sure that three full seconds
    // have passed.
    b.world.Frames(static_cast<int>(3.0 / WeaponTestWorld::kFrame) + 1);
    for (RogueAndroidBaseDebris* piece : b.pieces) EXPECT_TRUE(piece->m_softColliderHierarchy.Get()->GetActiveSelf());
}

// Adds a floating shield to a finished base. BaseWorld's constructor has already run, so the base
// and its death-ray target exist when the shield starts. The shield has its own root outside the
// base's hierarchy and is given no reference to the base here.
class ShieldWorld : public BaseWorld {
public:
    ShieldWorld() {
        engine::Runtime& runtime = world.runtime;
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("FloatingShield");
        shieldRoot = o;
        shake = runtime.CreateGameObject("Shake", nullptr, o);
        auto* receiver = o->AddComponent<RogueAndroidBaseFloatingShieldDamageable>();
        shield = receiver;
        receiver->m_root = o;
        receiver->m_shakeNode = &shake->GetTransform();
        // Shorter than the default of two seconds, so contact of 0.5 and then 0.6 seconds is
        // enough to pass the limit.
        receiver->m_beamContactTimeToDestroy = 1.0f;
        receiver->m_damageCooldownTime = 2.0f;
        receiver->m_maxShakeAmplitude = 0.5f;
        runtime.EndCreationBatch();
        world.Frames(1);
    }
    // Simulates a beam held on the shield: one hit per frame for the given time, cut to whole
    // frames. The source may be null, which stands for damage without an owner.
    void Touch(const TargetIdentifier* from, double seconds) {
        DamageInformation info;
        info.m_maxDamage = 5.0f;
        info.m_fromTarget = const_cast<TargetIdentifier*>(from);
        for (int i = 0; i < static_cast<int>(seconds / WeaponTestWorld::kFrame); ++i) {
            // The shield can break partway through the contact. Its handles then read null, so
            // this is checked before each hit rather than once at the start.
            if (!shieldRoot.Get()) return;
            shield.Get()->DoDirectDamage({}, info);
            world.Frames(1);
        }
    }
    // These are handles and not raw pointers because the shield is destroyed during a test, and a
    // null Get is how the test sees that. The shake pointer below is raw, so it may be used only
    // while the root is alive.
    engine::Handle<engine::GameObject> shieldRoot;
    engine::Handle<RogueAndroidBaseFloatingShieldDamageable> shield;
    engine::GameObject* shake = nullptr;
};

TEST(RogueAndroidBaseFloatingShield, OnlyTheDeathRayHeatsItAndLongEnoughContactBreaksIt) {
    ShieldWorld s;
    TargetIdentifier* other = s.world.runtime.CreateGameObject("Fighter")->AddComponent<TargetIdentifier>();
    // Three seconds from another source, and three more from none, are each three times the
    // contact needed to break it. The heat must be exactly zero afterwards, not merely small.
    s.Touch(other, 3.0);
    s.Touch(nullptr, 3.0);
    ASSERT_TRUE(s.shieldRoot.Get());
    EXPECT_EQ(s.shield.Get()->GetHeat(), 0.0f);
    EXPECT_EQ(s.shield.Get()->GetShakeAmplitude(), 0.0f);

    s.Touch(s.rayTarget, 0.5);
    ASSERT_TRUE(s.shieldRoot.Get());
    // Half a second of contact gives about 0.5 although each hit carries 5 damage, so heat
    // measures time under the beam and not the damage dealt. The tolerance leaves room for contact
    // being counted in whole frames.
    EXPECT_NEAR(s.shield.Get()->GetHeat(), 0.5f, 0.07f);
    EXPECT_GT(s.shield.Get()->GetShakeAmplitude(), 0.0f);
    EXPECT_GT(s.shake->GetTransform().GetLocalPosition().Magnitude(), 0.0f);
    // No frame passes without contact between the two touches, so the heat adds up: 0.5 and 0.6
    // make 1.1 seconds, beyond the limit of 1.0.
    s.Touch(s.rayTarget, 0.6);
    s.world.Frames(1);
    EXPECT_FALSE(s.shieldRoot.Get()) << "a second of contact breaks it";
}

TEST(RogueAndroidBaseFloatingShield, LeftAfterHalfItsContactTimeItCoolsToZeroWithinItsCooldown) {
    ShieldWorld s;
    s.Touch(s.rayTarget, 0.5);
    ASSERT_GT(s.shield.Get()->GetHeat(), 0.4f);
    s.world.Frames(static_cast<int>(2.0 / WeaponTestWorld::kFrame));
    // Compared exactly, so cooling has to stop at zero. Heat that went below it, or only crept
    // towards it, would fail.
    EXPECT_EQ(s.shield.Get()->GetHeat(), 0.0f);
    EXPECT_EQ(s.shield.Get()->GetShakeAmplitude(), 0.0f);
    EXPECT_TRUE(s.shieldRoot.Get());
}

// Holds a megaweapon with a chosen number of reactors, and the objective that watches it. The four
// vectors are filled together, so one index gives the node, shielding, exposed look and reactor of
// the same hook-up.
class MegaweaponWorld {
public:
    explicit MegaweaponWorld(int reactors) {
        Flags(shieldingMachine, {"IsOpen"});
        engine::Runtime& runtime = world.runtime;
        objectives = runtime.CreateGameObject("Objectives")->AddComponent<ObjectiveManager>();
        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("Megaweapon");
        weapon = root->AddComponent<AndroidMegaweapon>();
        for (int i = 0; i < reactors; ++i) {
            AndroidMegaweapon::ShieldingHackNodeHookup hookup;
            HackableObject* node = runtime.CreateGameObject("Node", nullptr, root)->AddComponent<HackableObject>();
            engine::Animator* shielding =
                runtime.CreateGameObject("Shielding", nullptr, root)->AddComponent<engine::Animator>();
            engine::GameObject* exposed = runtime.CreateGameObject("Exposed", nullptr, root);
            DamageableHierarchy* reactor = AddPart(runtime, root, "Reactor");
            hookup.m_hackNode = node;
            hookup.m_shieldingAnimator = shielding;
            hookup.m_exposedHierarchy = exposed;
            hookup.m_damageablehierarchy = reactor;
            weapon->m_shieldSetup.push_back(hookup);
            nodes.push_back(node);
            animators.push_back(shielding);
            exposedLooks.push_back(exposed);
            // The constructor's parameter has the same name as the member, so this-> is needed to
            // reach the vector.
            this->reactors.push_back(reactor);
        }
        finale = runtime.CreateGameObject("Finale", nullptr, root);
        finale->SetActive(false);
        weapon->m_preDestroyEnable.emplace_back(finale);
        intact = runtime.CreateGameObject("Intact", nullptr, root);
        weapon->m_destroyDisable.emplace_back(intact);
        wreck = runtime.CreateGameObject("Wreck", nullptr, root);
        wreck->SetActive(false);
        weapon->m_destroyEnable.emplace_back(wreck);
        objective = runtime.CreateGameObject("Objective")->AddComponent<MissionObjectiveDestroyMegaweapon>();
        objective->m_megaWeapon = weapon;
        runtime.EndCreationBatch();
        for (engine::Animator* a : animators) a->SetStateMachine(&shieldingMachine);
        // Counts each raise instead of setting a flag, so a second raise for the same destruction
        // would be caught.
        weapon->OnAllReactorsDestroyed.Subscribe([this] { ++raised; });
        world.Frames(1);
    }
    void Down(size_t i) {
        Kill(*reactors[i]);
        world.Frames(1);
    }

    // Declared before world, and members are destroyed in reverse order, so the animators that
    // point to this machine are gone before it is.
    engine::AnimationStateMachine shieldingMachine;
    WeaponTestWorld world;
    ObjectiveManager* objectives = nullptr;
    AndroidMegaweapon* weapon = nullptr;
    MissionObjectiveDestroyMegaweapon* objective = nullptr;
    std::vector<HackableObject*> nodes;
    std::vector<engine::Animator*> animators;
    std::vector<engine::GameObject*> exposedLooks;
    std::vector<DamageableHierarchy*> reactors;
    engine::GameObject *finale = nullptr, *intact = nullptr, *wreck = nullptr;
    int raised = 0;
};

TEST(AndroidMegaweapon, ItsShieldingOpensOnlyWhileItsNodeIsHackedAndANodeWhoseReactorFellCannotBeHacked) {
    MegaweaponWorld m(2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(m.animators[i]->GetBool("IsOpen"));
        EXPECT_FALSE(m.exposedLooks[i]->GetActiveSelf());
    }
    m.nodes[0]->AutoHack();
    // Checked without running a frame: the shielding has to follow the hack event itself, not a
    // later update.
    EXPECT_TRUE(m.animators[0]->GetBool("IsOpen"));
    EXPECT_TRUE(m.exposedLooks[0]->GetActiveSelf());
    EXPECT_FALSE(m.animators[1]->GetBool("IsOpen")) << "each node opens its own shielding";
    m.nodes[0]->ResetHack();
    EXPECT_FALSE(m.animators[0]->GetBool("IsOpen"));
    EXPECT_FALSE(m.exposedLooks[0]->GetActiveSelf());

    EXPECT_FLOAT_EQ(m.weapon->GetHealth(), 1.0f);
    // The shielding is closed again by now, but Kill goes straight to the hull. The reactor's fall
    // alone must lock its node and leave the other one hackable.
    m.Down(0);
    EXPECT_FALSE(m.nodes[0]->GetIsHackable());
    EXPECT_TRUE(m.nodes[1]->GetIsHackable());
    // Health is the share of reactors still standing, one of two here, and the objective's bar
    // shows the same value.
    EXPECT_FLOAT_EQ(m.weapon->GetHealth(), 0.5f);
    EXPECT_FLOAT_EQ(m.objective->GetHealthBar(), 0.5f);
    EXPECT_EQ(m.raised, 0);
    EXPECT_FALSE(m.finale->GetActiveSelf());
    EXPECT_EQ(m.objective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);

    m.Down(1);
    EXPECT_EQ(m.raised, 1);
    EXPECT_FALSE(m.nodes[1]->GetIsHackable());
    EXPECT_TRUE(m.finale->GetActiveSelf());
    EXPECT_EQ(m.objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // The last reactor's fall enables only the finale objects. The swap from intact to wreck is a
    // separate step that waits for this call.
    m.weapon->TriggerMegaweaponDestruction();
    EXPECT_FALSE(m.intact->GetActiveSelf());
    EXPECT_TRUE(m.wreck->GetActiveSelf());
}

// With no reactors the share would be zero divided by zero. The health must be a plain 0, as a NaN
// would fail these comparisons.
TEST(AndroidMegaweapon, WithoutHookUpsItsHealthIsZero) {
    MegaweaponWorld m(0);
    EXPECT_EQ(m.weapon->GetHealth(), 0.0f);
    EXPECT_EQ(m.objective->GetHealthBar(), 0.0f);
}

}  // namespace
