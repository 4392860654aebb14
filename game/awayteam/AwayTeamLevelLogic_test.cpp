// The away level's room lighting, its alarm, its purge and its forced-return timer, each on a
// small hand-built level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/AwayTeamAnimateEmissiveLighting.h"
#include "game/awayteam/AwayTeamGizmoLighting.h"
#include "game/awayteam/AwayTeamEnvironmentalControl.h"
#include "game/awayteam/AwayTeamForcedReturnTimer.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/FlashManager.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"

namespace {

using engine::Color;

// A look whose every ramp runs from `low` to `high`; pulsing linearly when `pulse` > 0.
std::unique_ptr<ShipRoomLightingConfiguration> Look(Color low, Color high, float pulse) {
    // The four ramps are the same, so a test can foresee the emissive, rim, highlight and shadow
    // colours from one pair.
    auto config = std::make_unique<ShipRoomLightingConfiguration>();
    for (ColorGradient* g : {&config->emissive, &config->characterRim, &config->highlights, &config->shadow})
        *g = ColorGradient({{low, 0.0f}, {high, 1.0f}}, {});
    config->pulseRate = pulse;
    // A pulsing look climbs its ramp from 0 to 1, while a steady one has a flat curve at 1 and so
    // shows `high` throughout.
    config->m_curve = pulse > 0.0f ? engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)
                                   : engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    return config;
}

Color ReadColor(const engine::Renderer& r, const char* name) {
    // No real colour has negative parts, so a property that was never written fails the comparison
    // and can't pass as black.
    Color c{-1, -1, -1, -1};
    r.GetPropertyBlock().TryGetColor(engine::Material::PropertyToID(name), c);
    return c;
}

// Alpha isn't compared, so the fourth number in the expected colours has no effect on a test.
void ExpectNear(const Color& a, const Color& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
}

// The smallest level that can show lighting: one room with its lighting group and one wall
// renderer in that group. The group starts on the grey look, so a change to red is easy to tell
// apart.
class AwayLevelLogic : public ::testing::Test {
protected:
    AwayLevelLogic() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        engine::GameObject* roomObject = runtime.CreateGameObject("Room");
        group = roomObject->AddComponent<AwayTeamLightingGroup>();
        room = roomObject->AddComponent<AwayTeamRoomArea>();
        room->m_lightingGroup = group;
        renderer = runtime.CreateGameObject("Wall")->AddComponent<engine::Renderer>();
        group->AddRenderer(renderer);
        group->m_defaultLighting = grey.get();
    }
    AwayTeamOpenableDoor* Door(const char* name, bool locked) {
        auto* door = runtime.CreateGameObject(name)->AddComponent<AwayTeamOpenableDoor>();
        door->SetLocked(locked);
        return door;
    }

    engine::Runtime runtime;
    // Both ends are the same grey, so the expected colour is 0.2 wherever the ramp is read.
    std::unique_ptr<ShipRoomLightingConfiguration> grey = Look({0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}, 0.0f);
    // Red swings between 0.4 and 1 with no green or blue, so green falling from 0.2 shows how far
    // the grey has faded.
    std::unique_ptr<ShipRoomLightingConfiguration> red = Look({0.4f, 0, 0, 1}, {1, 0, 0, 1}, 1.0f);
    AwayTeamLightingGroup* group = nullptr;
    AwayTeamRoomArea* room = nullptr;
    engine::Renderer* renderer = nullptr;
};

TEST_F(AwayLevelLogic, ARoomBlendsIntoANewLookOverASecondThenPulsesAndASteadyLookIsWrittenOnce) {
    // Three frames pass but one write is expected, which shows that a steady look isn't written
    // again on each frame.
    runtime.StepFrames(3, 0.1);
    ExpectNear(ReadColor(*renderer, "_EmissionColorPRD"), {0.2f, 0.2f, 0.2f, 1});
    EXPECT_EQ(group->GetWriteCount(), 1) << "a steady look writes once and then nothing";

    group->SetLighting(red.get());
    runtime.StepFrames(5, 0.1);  // half way: m_blendT 0.5, the pulse at 0.5 (target 0.7 red)
    const Color half = group->GetCurrentEmissive();
    // The checks give a range and not a value: halfway between grey 0.2 and the pulse's 0.7, red
    // must lie between the two while green has dropped below 0.2.
    EXPECT_GT(half.r, 0.2f);
    EXPECT_LT(half.r, 0.7f);
    EXPECT_LT(half.g, 0.2f);
    runtime.StepFrames(6, 0.1);  // past the second: on the pulse, 1.1 s into a 2 s period
    // The wave reached 1 at 1.0 s and has come back by 0.1, so it stands at 0.9 and red is 0.4 +
    // 0.54 = 0.94.
    ExpectNear(group->GetCurrentEmissive(), {0.4f + 0.6f * 0.9f, 0, 0, 1}, 1e-3f);
    ExpectNear(ReadColor(*renderer, "_HighlightColorPRD"), group->GetCurrentHighlight());
    // The steps add up to 5 + 6 + 9 = 20 frames of 0.1 s, which is one full period.
    runtime.StepFrames(9, 0.1);  // 2.0 s: the triangle wave is back at its start
    ExpectNear(group->GetCurrentEmissive(), {0.4f, 0, 0, 1}, 1e-3f);

    group->SetLighting(grey.get());
    // 1.2 s is longer than the one-second blend, so the count is taken after the grey has settled
    // and must then stay put.
    runtime.StepFrames(12, 0.1);
    const int writes = group->GetWriteCount();
    runtime.StepFrames(5, 0.1);
    EXPECT_EQ(group->GetWriteCount(), writes);
    ExpectNear(group->GetCurrentShadow(), {0.2f, 0.2f, 0.2f, 1});
}

TEST_F(AwayLevelLogic, AnObjectWithItsOwnGlowKeepsItButTakesTheRoomsShadesAndAFlashStaysAdded) {
    // The plate keeps m_setEmissiveFromRoom at its default and has a green glow of its own; the
    // lamp turns the flag on. Both join the same group, so the flag is what makes their glow
    // differ.
    engine::GameObject* o = runtime.CreateGameObject("Plate");
    auto* plateRenderer = o->AddComponent<engine::Renderer>();
    auto* own = o->AddComponent<AwayTeamLightingObject>();
    own->m_renderers = {plateRenderer};
    own->m_emissiveColorNonRoomStart = {0, 1, 0, 1};
    own->ResetEmissiveColor();  // the fields came after its set-up here, unlike a level file's
    engine::GameObject* f = runtime.CreateGameObject("Lamp");
    auto* lampRenderer = f->AddComponent<engine::Renderer>();
    auto* follower = f->AddComponent<AwayTeamLightingObject>();
    follower->m_renderers = {lampRenderer};
    follower->m_setEmissiveFromRoom = true;
    group->AddObject(own);
    group->AddObject(follower);
    // Written to the wall's block before the look changes, to show that the group sets its own
    // colours without wiping other properties from the block.
    renderer->SetPropertyBlockColor(engine::Material::PropertyToID("_FlashAddition"), {0.5f, 0.5f, 0.5f, 1});

    group->SetLighting(red.get());
    runtime.StepFrames(12, 0.1);
    // The room is red by now, so green here can't have come from the group.
    ExpectNear(ReadColor(*plateRenderer, "_EmissionColorPRD"), {0, 1, 0, 1});
    // The shades are compared with the group's current values and not with fixed numbers, since
    // the red look is still pulsing.
    ExpectNear(ReadColor(*plateRenderer, "_ShadowColorPRD"), group->GetCurrentShadow());
    ExpectNear(ReadColor(*plateRenderer, "_HighlightColorPRD"), group->GetCurrentHighlight());
    ExpectNear(ReadColor(*lampRenderer, "_EmissionColorPRD"), group->GetCurrentEmissive());
    ExpectNear(ReadColor(*renderer, "_FlashAddition"), {0.5f, 0.5f, 0.5f, 1});
    ExpectNear(ReadColor(*renderer, "_EmissionColorPRD"), group->GetCurrentEmissive());

    // One joining in play takes the room's colours at once; a destroyed one leaves the group.
    engine::GameObject* late = runtime.CreateGameObject("Late");
    auto* lateRenderer = late->AddComponent<engine::Renderer>();
    auto* lateObject = late->AddComponent<AwayTeamLightingObject>();
    lateObject->m_renderers = {lateRenderer};
    group->AddObjectRuntime(lateObject);
    // No frame is stepped between joining and reading, so the colours have to be written by
    // AddObjectRuntime itself.
    ExpectNear(ReadColor(*lateRenderer, "_ShadowColorPRD"), group->GetCurrentShadow());
    runtime.Destroy(f);
    runtime.StepFrames(2, 0.1);
    // The own object is checked next to it, to show that just the destroyed one was dropped from
    // the group.
    EXPECT_FALSE(group->ContainsExtraObject(follower));
    EXPECT_TRUE(group->ContainsExtraObject(own));
}

// An animated glow reaches its lighting object only when the keyed colour changes; a gizmo glows
// one colour loose or carried and another on its rack, through its flash manager's block.
TEST_F(AwayLevelLogic, AnAnimatedGlowIsPassedOnWhenItChangesAndAGizmoShowsWhetherItSitsInItsRack) {
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    engine::GameObject* lamp = runtime.CreateGameObject("Beacon");
    auto* lampRenderer = lamp->AddComponent<engine::Renderer>();
    auto* object = lamp->AddComponent<AwayTeamLightingObject>();
    object->m_renderers = {lampRenderer};
    auto* animated = lamp->AddComponent<AwayTeamAnimateEmissiveLighting>();
    animated->m_object = object;
    animated->m_color = {0.5f, 0.0f, 0.0f, 1};
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*lampRenderer, "_EmissionColorPRD"), {0.5f, 0, 0, 1});
    // Something else lights it; an unchanged key leaves that alone, a new key takes over.
    object->SetEmissiveColor({0, 0, 1, 1});
    // m_color is still the 0.5 red that was passed on before, so two more frames must leave the
    // blue in place.
    runtime.StepFrames(2, 0.1);
    ExpectNear(ReadColor(*lampRenderer, "_EmissionColorPRD"), {0, 0, 1, 1});
    animated->m_color = {0.9f, 0.1f, 0.0f, 1};
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*lampRenderer, "_EmissionColorPRD"), {0.9f, 0.1f, 0, 1});

    engine::GameObject* gizmo = runtime.CreateGameObject("PowerCore");
    // The object stays inactive while its fields are filled in, so Start finds the flash manager,
    // the item and the colours already set.
    gizmo->SetActive(false);
    auto* gizmoRenderer = runtime.CreateGameObject("Body", nullptr, gizmo)->AddComponent<engine::Renderer>();
    auto* item = gizmo->AddComponent<CarryableItem>();
    auto* flash = gizmo->AddComponent<FlashManager>();
    auto* glow = gizmo->AddComponent<AwayTeamGizmoLighting>();
    // These differ from the component's default colours, so the checks also show that the fields
    // are the ones used.
    glow->m_looseColor = {0, 0.5f, 1, 1};
    glow->m_attachedColor = {0, 1, 0, 1};
    glow->m_flashManager = flash;
    glow->m_carryableItem = item;
    gizmo->SetActive(true);
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*gizmoRenderer, "_EmissionColorPRD"), {0, 0.5f, 1, 1});
    // No rack is needed: the glow depends on the item's state and event, not on which rack holds
    // it.
    item->PutOnRack(nullptr);
    // A frame is stepped before reading, because the colour goes into the flash manager's block
    // and reaches the renderer from there.
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*gizmoRenderer, "_EmissionColorPRD"), {0, 1, 0, 1});
    // A flash adds on top without taking the rack's colour away.
    flash->AddOrUpdateFlash(0.0f, 0.0f, 0.0f, 255, 0.0f, {0.3f, 0.3f, 0.3f, 1});
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*gizmoRenderer, "_EmissionColorPRD"), {0, 1, 0, 1});
    // Confirms that a flash was really running, so the unchanged emission above isn't just a flash
    // that failed to start.
    EXPECT_GT(flash->GetCurrentColor().r, 0.0f);
    // Raises the event directly with no carrier, which works because OnPickedUp ignores its
    // argument.
    item->OnPickUp.Invoke(nullptr);
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*gizmoRenderer, "_EmissionColorPRD"), {0, 0.5f, 1, 1});
    // One that starts in its rack shows so from the start.
    engine::GameObject* racked = runtime.CreateGameObject("SpareCore");
    racked->SetActive(false);
    auto* rackedRenderer = runtime.CreateGameObject("Body", nullptr, racked)->AddComponent<engine::Renderer>();
    auto* rackedItem = racked->AddComponent<CarryableItem>();
    auto* rackedGlow = racked->AddComponent<AwayTeamGizmoLighting>();
    rackedGlow->m_attachedColor = {0, 1, 0, 1};
    rackedGlow->m_flashManager = racked->AddComponent<FlashManager>();
    rackedGlow->m_carryableItem = rackedItem;
    racked->SetActive(true);
    // Put on the rack before a frame has been stepped, so the very first frame must already show
    // green. The loose colour keeps its bluish default and can't be mistaken for it.
    rackedItem->PutOnRack(nullptr);
    runtime.StepFrames(1, 0.1);
    ExpectNear(ReadColor(*rackedRenderer, "_EmissionColorPRD"), {0, 1, 0, 1});
}

// Adds an alarm to the fixture's room with short times, so that a few frames cover them: it sounds
// for 2 s and stays blocked for 1 s after a switch-off. One responder place makes a contest for it
// happen with two enemies.
class AwayAlarm : public AwayLevelLogic {
protected:
    AwayAlarm() {
        alarm = runtime.CreateGameObject("Alarm")->AddComponent<AwayTeamAlarm>();
        alarm->m_alarmRoom = room;
        alarm->m_alarmDuration = 2.0f;
        alarm->m_switchOffBlockDuration = 1.0f;
        alarm->m_maxResponders = 1;
        alarm->m_alarmLighting = red.get();
        alarm->m_defaultLighting = grey.get();
    }
    // A bare avatar is enough, since the tests pass in the length of the walk themselves and no
    // path is measured.
    CharacterAvatar* Enemy(const char* name) { return runtime.CreateGameObject(name)->AddComponent<CharacterAvatar>(); }
    AwayTeamAlarm* alarm = nullptr;
};

TEST_F(AwayAlarm, SoundsForItsDurationOnceAndStaysSilentForTheBlockTimeAfterASwitchOff) {
    runtime.StepFrames(1, 0.1);
    alarm->TriggerAlarm();
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_EQ(group->GetLighting(), red.get());
    // The second trigger comes at 1.5 s. Six more frames reach 2.1 s, past the first trigger's
    // end; a restarted alarm would have sounded until 3.5 s.
    runtime.StepFrames(15, 0.1);
    alarm->TriggerAlarm();  // a second trigger does not restart the 2 s
    runtime.StepFrames(6, 0.1);
    EXPECT_FALSE(alarm->IsAlarmOn());
    EXPECT_EQ(alarm->GetState(), AwayTeamAlarm::State::Off);
    // The room must be back on the default look, not just have its alarm flag cleared.
    EXPECT_EQ(group->GetLighting(), grey.get());

    alarm->TriggerAlarm();
    alarm->SwitchOffAlarm();
    alarm->TriggerAlarm();
    // The trigger straight after the switch-off has no effect: the state stays Blocked and the
    // room stays grey.
    EXPECT_EQ(alarm->GetState(), AwayTeamAlarm::State::Blocked);
    EXPECT_EQ(group->GetLighting(), grey.get());
    // 1.2 s is longer than the 1 s block, so the next trigger is accepted.
    runtime.StepFrames(12, 0.1);
    alarm->TriggerAlarm();
    EXPECT_TRUE(alarm->IsAlarmOn());
}

TEST_F(AwayAlarm, TheShortestWalksTakeThePlacesLeftAndArrivalsKeepTheirsUntilItSoundsAgain) {
    alarm->m_maxResponders = 1;
    alarm->TriggerAlarm();
    CharacterAvatar* far = Enemy("Far");
    CharacterAvatar* near = Enemy("Near");
    CharacterAvatar* nearest = Enemy("Nearest");
    // Stops the test here if the free place is refused, as the steps below build on this
    // registration.
    ASSERT_TRUE(alarm->CanRespondToAlarm(far, 20.0f));
    alarm->RegisterResponder(far, 20.0f);
    EXPECT_TRUE(alarm->CanRespondToAlarm(near, 10.0f)) << "a shorter walk may take the place";
    alarm->RegisterResponder(near, 10.0f);
    EXPECT_FALSE(alarm->CanRespondToAlarm(far, 20.0f)) << "the longer walk was dropped";
    // The nearer enemy replaced the farther one and wasn't added beside it, so the list still
    // holds one entry.
    ASSERT_EQ(alarm->GetResponders().size(), 1u);
    EXPECT_EQ(alarm->GetResponders()[0].m_character.Get(), near);
    EXPECT_TRUE(alarm->CanRespondToAlarm(nearest, 5.0f));
    alarm->RegisterResponder(nearest, 5.0f);
    // The same rule a second time: a walk of 5 pushes out the one of 10, which is then too long to
    // get back in.
    EXPECT_FALSE(alarm->CanRespondToAlarm(near, 10.0f));

    alarm->RemoveResponder(nearest);
    // An enemy that arrives leaves the list of walkers but is counted as having responded, so its
    // place isn't given out again. Even a walk of 1 is refused now, though it would beat the
    // earlier ones.
    alarm->SetDidRespond(nearest);
    EXPECT_FALSE(alarm->CanRespondToAlarm(far, 1.0f)) << "every place is taken by an arrival";
    alarm->SwitchOffAlarm();
    // Waits out the 1 s block; otherwise the trigger below would be ignored and the places would
    // not be freed.
    runtime.StepFrames(12, 0.1);
    alarm->TriggerAlarm();
    // The far enemy with its walk of 20 is accepted again, so the new alarm has forgotten the
    // earlier arrival.
    EXPECT_TRUE(alarm->CanRespondToAlarm(far, 20.0f));
}

TEST_F(AwayLevelLogic, APurgeRunsOnceAndPutsTheDoorsBackLockingTheVent) {
    // No rooms to drain, drag positions or particles are set, so this covers the doors and the
    // lighting and also shows that a purge runs without the rest.
    auto* control = runtime.CreateGameObject("Vent")->AddComponent<AwayTeamEnvironmentalControl>();
    AwayTeamOpenableDoor* vent = Door("VentDoor", false);
    AwayTeamOpenableDoor* open = Door("Open", false);
    // Locked from the start, to tell putting the doors back as they were from simply unlocking
    // them.
    AwayTeamOpenableDoor* locked = Door("Locked", true);
    control->m_doorToOpen = vent;
    control->m_doorsToLock = {open, locked};
    control->m_roomAreas = {room};
    control->m_purgeLighting = red.get();
    control->m_returnToLighting = grey.get();
    control->m_purgeDuration = 1.0f;
    runtime.StepFrames(1, 0.1);

    control->DoEnvironmentalPurge();
    // No frame is stepped before these checks, so the part of the purge ahead of its wait must run
    // inside the call.
    EXPECT_TRUE(control->IsPurging());
    EXPECT_FALSE(vent->IsLocked());
    EXPECT_TRUE(open->IsLocked());
    EXPECT_EQ(group->GetLighting(), red.get());
    runtime.StepFrames(6, 0.1);
    control->DoEnvironmentalPurge();  // ignored: the first one's time runs on
    // The purge has now had 0.6 + 0.6 = 1.2 s of its 1 s. Had the second call restarted it, it
    // would last until 1.6 s and still be running here.
    runtime.StepFrames(6, 0.1);
    EXPECT_FALSE(control->IsPurging());
    EXPECT_FALSE(open->IsLocked());
    EXPECT_TRUE(locked->IsLocked());
    // The vent began unlocked and ends locked; unlike the other doors it isn't returned to its
    // earlier state.
    EXPECT_TRUE(vent->IsLocked());
    EXPECT_EQ(group->GetLighting(), grey.get());
}

TEST_F(AwayLevelLogic, AForcedReturnTimerKeepsItsTimeLeftWhenStoppedAndShowsItsAlertOnlyWhileRunning) {
    auto* timer = runtime.CreateGameObject("Timer")->AddComponent<AwayTeamForcedReturnTimer>();
    timer->m_timerMax = 10.0f;
    // One frame lets Start run, which fills the time left from m_timerMax. The maximum must be set
    // before that, or the default would be taken.
    runtime.StepFrames(1, 0.1);
    EXPECT_FLOAT_EQ(timer->GetTimeLeft(), 10.0f);
    timer->StartTimer();
    // Ten frames of 0.1 s take the time from 10 to 9. The alert isn't put up by StartTimer itself
    // but by the Update that follows it.
    runtime.StepFrames(10, 0.1);
    EXPECT_TRUE(timer->IsShowingAlert());
    timer->StopTimer();
    // These ten frames pass while stopped, so they must not count: 9 seconds are left, not 8.
    runtime.StepFrames(10, 0.1);
    EXPECT_FALSE(timer->IsShowingAlert());
    // The tolerance allows for the rounding that builds up when 0.1 is subtracted repeatedly from
    // a float.
    EXPECT_NEAR(timer->GetTimeLeft(), 9.0f, 1e-3f);
    timer->StartTimer();
    runtime.StepFrames(10, 0.1);
    EXPECT_NEAR(timer->GetTimeLeft(), 8.0f, 1e-3f);
    // The alert exists although the timer was given no text, and the checks below read through
    // this pointer.
    ASSERT_NE(timer->GetAlert(), nullptr);
    // 8 of 10 seconds are left, which makes 0.8. The alert is refreshed in the same Update that
    // lowers the time, so the two agree.
    EXPECT_NEAR(timer->GetAlert()->m_progress, 0.8f, 1e-3f);
    EXPECT_EQ(timer->GetAlert()->m_backgroundType, EventAlertDisplay::BackgroundType::Red);
    timer->GetGameObject().SetActive(false);
    // The timer was still counting, so it is OnDisable that takes the alert down, with no further
    // frame needed.
    EXPECT_FALSE(timer->IsShowingAlert());
}

}  // namespace
