// Hint arrows in the shipped mission: the crew are pointable by role, a top-bar line's hints raise
// arrows while it is on display, and the arrows follow registrations, input devices, their put-away
// and a tip re-aimed at another object.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "game/control/tips/TopBarMissionTip.h"
#include "engine/text/Utf16.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/missions/hints/HintArrowNamedPointable.h"
#include "game/missions/hints/HintArrowPointer.h"
#include "game/missions/hints/HintArrowPointerManager.h"

namespace {

// Follows arrows from a hint to the pool they come from. A hint carries a name, which the manager
// looks up among the registered pointables, so an arrow can be raised and stay hidden until its
// name is known. Hints arrive directly through RegisterPointer, with a top-bar line or through a
// tip. Removing a hint drops its record at once, while the arrow object returns to the pool only a
// second later; the tests therefore keep their own pointer to an arrow before they remove its
// hint. SetUp plays the mission first, because the manager is taken from it.
class MissionHintArrows : public HeadlessMissionFixture {
protected:
    MissionHintArrows() : HeadlessMissionFixture("veltranix-mission-hints") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        manager = HintArrowPointerManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    // New records are added at the back, so this is the arrow raised last. Null when there is no
    // record or its arrow object is gone.
    HintArrowPointer* LastArrow() const {
        const auto& pointers = manager->GetCurrentPointers();
        engine::GameObject* arrow = pointers.empty() ? nullptr : pointers.back().m_arrow.Get();
        return arrow ? arrow->GetComponent<HintArrowPointer>() : nullptr;
    }

    // A pointable of our own under `name`, on a new object of the mission scene.
    HintArrowNamedPointable* Pointable(const std::string& name, int layer = 0) {
        engine::GameObject* object = runtime.CreateGameObject("Pointable_" + name, runtime.GetActiveScene());
        // Set before the component is added, as that is enabled at once. The device test passes
        // layer 5 for its interface target.
        object->SetLayer(layer);
        auto* pointable = object->AddComponent<HintArrowNamedPointable>();  // enabled at once
        // The component was enabled before it had this name, so SetName itself has to put the
        // registration under the new name.
        pointable->SetName(name);
        return pointable;
    }

    // The left arrow stands beside its target, the standard one above it.
    static bool IsLeftArrow(const engine::GameObject& arrow) {
        // Told apart by the arrow's offset: a positive local x means the left style. A missing
        // child counts as not left.
        const engine::Transform* head = arrow.GetTransform().Find("Visible/Arrow");
        return head && head->GetLocalPosition().x > 0.0f;
    }

    HintArrowPointerManager* manager = nullptr;
};

TEST_F(MissionHintArrows, ALinesHintsRaiseArrowsOverTheCrewMemberWhileTheLineShows) {
    const std::string name = "CrewMember_CrewRole_Combat";
    ASSERT_EQ(manager->TryGetPointable(name), &free->GetGameObject()) << "the crew spawner names its crew by role";
    EXPECT_NE(manager->TryGetPointable("Panel_CrewRole_Combat"), nullptr) << "and their cards";

    auto line = TopBarRequest::Speech(ProcessedString::Make(engine::Utf16::FromUtf8("Over here")), nullptr, "", "", "",
                                      JabberSpeechSetting{}, true, false, 0.0f, false);
    // The hint is attached before the line is queued, so it is there when the line comes on
    // display.
    line->AddPointerHint(TopBarPointerHint(name));
    TopBarInfoQueue::Instance()->RegisterRequest(line);
    Seconds(1.0f);
    ASSERT_EQ(manager->GetCurrentPointers().size(), 1u);
    // Kept for the checks after the removal, when the record is gone and LastArrow would give
    // null.
    HintArrowPointer* arrow = LastArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->IsShowing());

    TopBarInfoQueue::Instance()->RemoveRequest(line);
    Seconds(0.2f);
    EXPECT_TRUE(manager->GetCurrentPointers().empty());
    EXPECT_FALSE(arrow->IsShowing()) << "put away at once";
    const auto* pooled = arrow->GetGameObject().GetComponent<PooledObject>();
    ASSERT_NE(pooled, nullptr);
    EXPECT_FALSE(pooled->IsInPool()) << "it still hides for a second";
    // Together with the 0.2 s above this makes 1.2 s since the put-away, past the second the arrow
    // takes to hide.
    Seconds(1.0f);
    EXPECT_TRUE(pooled->IsInPool());
}

TEST_F(MissionHintArrows, AnArrowWaitsForItsNameAndTheLaterRegistrationWins) {
    // The manager remembers a hint by its address, so this local has to stay where it is until
    // RemovePointer is called with it.
    TopBarPointerHint hint("Unregistered");
    manager->RegisterPointer(hint);
    HintArrowPointer* arrow = LastArrow();
    ASSERT_NE(arrow, nullptr);
    Seconds(0.2f);
    EXPECT_FALSE(arrow->IsShowing()) << "nothing is registered under the name";

    HintArrowNamedPointable* first = Pointable("Unregistered");
    Seconds(0.2f);
    EXPECT_TRUE(arrow->IsShowing()) << "shown as soon as the name is registered";

    HintArrowNamedPointable* second = Pointable("Unregistered");
    EXPECT_EQ(manager->TryGetPointable("Unregistered"), &second->GetGameObject());
    // Disabling the later pointable removes the name altogether. It does not fall back to the
    // first one, although that still reports itself as registered.
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(manager->TryGetPointable("Unregistered"), nullptr) << "the name goes though the first is enabled";
    EXPECT_TRUE(first->IsRegistered());
    Seconds(0.2f);
    EXPECT_FALSE(arrow->IsShowing());

    // A new name gives the first pointable an entry again, after its old one was lost to the
    // second.
    first->SetName("Renamed");
    EXPECT_EQ(manager->TryGetPointable("Renamed"), &first->GetGameObject());
    manager->RemovePointer(hint);
}

TEST_F(MissionHintArrows, TwiceTheSameHintGivesTwoArrowsAndOneRemovalPutsAwayTheLaterOne) {
    Pointable("Twice");
    TopBarPointerHint hint("Twice", TopBarPointerHint::ArrowStyle::Left);
    manager->RegisterPointer(hint);
    manager->RegisterPointer(hint);
    ASSERT_EQ(manager->GetCurrentPointers().size(), 2u);
    engine::GameObject* firstArrow = manager->GetCurrentPointers()[0].m_arrow.Get();
    engine::GameObject* laterArrow = manager->GetCurrentPointers()[1].m_arrow.Get();
    ASSERT_NE(firstArrow, laterArrow);
    EXPECT_TRUE(IsLeftArrow(*firstArrow)) << "the mission has a left arrow";

    // Both records hold the same hint address; the later one is taken, so the first arrow stays.
    manager->RemovePointer(hint);
    ASSERT_EQ(manager->GetCurrentPointers().size(), 1u);
    EXPECT_EQ(manager->GetCurrentPointers()[0].m_arrow.Get(), firstArrow);
    EXPECT_TRUE(laterArrow->GetComponent<HintArrowPointer>()->IsBeingPutAway());
    // Has the same name but is another object with another address, so removing it leaves the
    // count at 1.
    TopBarPointerHint other("Twice");
    manager->RemovePointer(other);
    EXPECT_EQ(manager->GetCurrentPointers().size(), 1u) << "only this very hint record removes its arrow";
    manager->RemovePointer(hint);
    EXPECT_TRUE(manager->GetCurrentPointers().empty());
}

// Each put-away arrow goes back a second after its own put-away, whether others are pending and
// whether the manager was switched off and on meanwhile; taken again, it shows as a new one.
TEST_F(MissionHintArrows, PutAwayArrowsGoBackEachASecondAfterItsOwnPutAway) {
    Pointable("Early");
    Pointable("Late");
    auto pooledOf = [](engine::GameObject* arrow) { return arrow->GetComponent<PooledObject>(); };
    // Registers the hint and returns the arrow object of the newest record, which is the one just
    // added.
    auto raise = [&](const TopBarPointerHint& hint) {
        manager->RegisterPointer(hint);
        return manager->GetCurrentPointers().back().m_arrow.Get();
    };
    struct Round {
        const char* what;
        bool switchedOffFirst;
    };
    for (const Round& round : {Round{"as loaded", false}, Round{"after the manager was switched off", true}}) {
        SCOPED_TRACE(round.what);
        if (round.switchedOffFirst) {
            // Off for a whole frame and on again before new arrows are raised, so the second round
            // checks the same timing on a manager that has been restarted.
            manager->GetGameObject().SetActive(false);
            runtime.Step(kFrame);
            manager->GetGameObject().SetActive(true);
        }
        TopBarPointerHint early("Early");
        TopBarPointerHint late("Late");
        engine::GameObject* earlyArrow = raise(early);
        engine::GameObject* lateArrow = raise(late);
        ASSERT_TRUE(earlyArrow && lateArrow);
        manager->RemovePointer(early);
        Seconds(0.5f);
        manager->RemovePointer(late);
        // The early arrow is now 0.5 + 0.6 = 1.1 s past its put-away and must be back, the late
        // one only 0.6 s. A timer shared by both would get one of them wrong.
        Seconds(0.6f);
        EXPECT_TRUE(pooledOf(earlyArrow)->IsInPool());
        EXPECT_FALSE(earlyArrow->GetActiveSelf());
        EXPECT_FALSE(pooledOf(lateArrow)->IsInPool()) << "its own second is not over";
        // Brings the late arrow to 0.6 + 0.5 = 1.1 s after its own put-away.
        Seconds(0.5f);
        EXPECT_TRUE(pooledOf(lateArrow)->IsInPool());
    }

    // Taken until the returned ones come round: each shows for its new hint, nothing put away.
    TopBarPointerHint again("Early");
    // Here free is the number of arrows waiting in the pool and hides the fixture's crew member of
    // that name. Raising exactly that many hands out every waiting arrow once, including the
    // returned ones.
    const int free = PoolManager::Instance()->GetPoolCount(manager->m_arrowPrefab);
    for (int i = 0; i < free; ++i) {
        HintArrowPointer* pointer = raise(again)->GetComponent<HintArrowPointer>();
        runtime.Step(kFrame);
        EXPECT_TRUE(pointer->IsShowing()) << i;
        // A returned arrow was last used while being put away; if that state survived the pool, it
        // would show here.
        EXPECT_FALSE(pointer->IsBeingPutAway()) << i;
        EXPECT_EQ(pointer->GetTarget(), manager->TryGetPointable("Early")) << i;
    }
}

TEST_F(MissionHintArrows, StyleLeftWithoutALeftTemplateGivesTheStandardArrow) {
    Pointable("Left");
    // An empty template stands for a mission without a left arrow. The hint must still get an
    // arrow, from the standard template.
    manager->m_arrowPrefabLeft = PoolTemplate();
    TopBarPointerHint hint("Left", TopBarPointerHint::ArrowStyle::Left);
    manager->RegisterPointer(hint);
    ASSERT_EQ(manager->GetCurrentPointers().size(), 1u);
    engine::GameObject* arrow = manager->GetCurrentPointers()[0].m_arrow.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(IsLeftArrow(*arrow));
    EXPECT_NE(arrow->GetComponent<HintArrowPointer>(), nullptr);
    manager->RemovePointer(hint);
}

TEST_F(MissionHintArrows, DeviceFlagsAndInterfaceTargets) {
    Pointable("Both");
    // The first flag hides the arrow while the mouse is in use, the second while the controller
    // is. With both set it shows for neither device, yet it still has a record and an arrow
    // object.
    TopBarPointerHint both("Both", true, true);
    manager->RegisterPointer(both);
    HintArrowPointer* hidden = LastArrow();
    TopBarPointerHint mouseOnly("Both", false, true);
    manager->RegisterPointer(mouseOnly);
    HintArrowPointer* shown = LastArrow();
    Seconds(0.2f);
    EXPECT_FALSE(hidden->IsShowing()) << "hidden with the mouse and with the controller: never";
    EXPECT_TRUE(shown->IsShowing()) << "the mouse is in use";

    // An interface target is followed directly, frame by frame.
    HintArrowNamedPointable* button = Pointable("Button", 5);
    button->GetTransform().SetPosition({120.0f, -20040.0f, 0.0f});
    TopBarPointerHint onButton("Button");
    manager->RegisterPointer(onButton);
    HintArrowPointer* arrow = LastArrow();
    Seconds(0.1f);
    EXPECT_TRUE(arrow->IsShowing());
    EXPECT_NEAR(arrow->GetTransform().GetPosition().x, 120.0f, 1e-3f);
    button->GetTransform().SetPosition({300.0f, -20040.0f, 0.0f});
    // One frame is enough: the arrow takes over the target's x directly, with no easing from 120
    // to 300.
    runtime.Step(kFrame);
    EXPECT_NEAR(arrow->GetTransform().GetPosition().x, 300.0f, 1e-3f);
    // The hints are locals known to the manager by address, so they are removed before they go out
    // of scope.
    for (const TopBarPointerHint* h : {&both, &mouseOnly, &onButton}) manager->RemovePointer(*h);
}

TEST_F(MissionHintArrows, ATipReAimedWhileOnDisplayMovesItsArrowInsteadOfTakingAnother) {
    engine::GameObject* target = &free->GetGameObject();
    auto request = TopBarRequest::Alert(ProcessedString::Make(engine::Utf16::FromUtf8("Look")), nullptr, "", 0.0f,
                                        10.0f, 0.0f, TopBarRequest::c_cutscenePriority);
    // The second function captures target by reference and is asked again at each evaluation, so
    // assigning target later re-aims the tip.
    TopBarMissionTip tip([] { return true; }, [&target] { return target; }, "test_tip", request, true);
    // The tip's table evaluates it every fourth frame.
    auto play = [&](int frames) {
        // The count starts anew with each call, so play(8) updates the tip at frames 0 and 4. Each
        // update is given the time of four frames, to match its spacing.
        for (int frame = 0; frame < frames; ++frame) {
            runtime.Step(kFrame);
            if (frame % 4 == 0)
                tip.Update(TopBarInfoQueue::Instance()->GetCurrentlyShownRequest() == request.get(), 4.0f * kFrame,
                           TopBarRequestQueue::Find());
        }
    };
    play(30);
    ASSERT_EQ(TopBarInfoQueue::Instance()->GetCurrentlyShownRequest(), request.get());
    HintArrowPointer* arrow = LastArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetTarget(), target);
    // Counts the arrows made from this template so far; comparing it at the end shows whether a
    // re-aim made another one.
    const int arrowsMade = PoolManager::Instance()->GetAllCount(manager->m_arrowPrefab);

    // Each crew member in turn, then none: the one arrow follows, never put away, none made.
    std::vector<engine::GameObject*> targets;
    const CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
    ASSERT_NE(crew, nullptr);
    // The current target is left out, so each step of the loop below really changes the aim. The
    // null added afterwards checks that an arrow without a target hides but keeps its record.
    for (const auto& avatar : crew->GetSpawnedCrew())
        if (avatar && &avatar->GetGameObject() != target) targets.push_back(&avatar->GetGameObject());
    ASSERT_GE(targets.size(), 2u);
    targets.push_back(nullptr);
    for (engine::GameObject* next : targets) {
        target = next;
        play(8);
        ASSERT_EQ(manager->GetCurrentPointers().size(), 1u);
        EXPECT_EQ(LastArrow(), arrow) << "the same arrow";
        EXPECT_FALSE(arrow->IsBeingPutAway());
        EXPECT_EQ(arrow->GetTarget(), next);
        EXPECT_EQ(arrow->IsShowing(), next != nullptr);
    }
    EXPECT_EQ(PoolManager::Instance()->GetAllCount(manager->m_arrowPrefab), arrowsMade) << "no arrow taken anew";

    tip.Remove();
    // Gives the line time to leave the display. The hint is then looked for by its address in the
    // request, and an empty list of pointers passes as well.
    for (int frame = 0; frame < 60; ++frame) runtime.Step(kFrame);
    for (const auto& pointer : manager->GetCurrentPointers())
        EXPECT_NE(pointer.m_forHint, &request->GetPointerHints().back()) << "put away with its line";
}

}  // namespace
