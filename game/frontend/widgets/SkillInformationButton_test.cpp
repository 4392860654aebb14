/*
 * Takes a single button from locked to unlocked, checking the lock, the interaction state and the
 * number of callbacks in each. Both setups use the same component, so the count also shows whether
 * repeated setup leaves one handler.
 */
#include "game/frontend/widgets/SkillInformationButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace {

TEST(SkillInformationButtonTest, ALockedSkillShowsItsLockAndCannotBePressedAnUnlockedOneHandsOverItsButton) {
    engine::LogCapture log;
    CrewTestWorld world;
    auto* skill = world.Make<CrewSkillAbilityBool>("Scan", {{"m_unlockLevel1Based", 3}});
    engine::GameObject* object = world.runtime.CreateGameObject("Skill");
    engine::GameObject* lock = world.runtime.CreateGameObject("Lock");
    auto* button = object->AddComponent<TwoStateButton>();
    auto* skillButton = object->AddComponent<SkillInformationButton>();
    skillButton->m_button = button;
    skillButton->m_icon = lock;
    int presses = 0;
    SkillInformationButton* pressed = nullptr;
    auto onPress = [&](SkillInformationButton* b) {
        ++presses;
        pressed = b;
    };

    skillButton->Setup(*skill, false, onPress);
    EXPECT_EQ(skillButton->GetSkill(), skill);
    EXPECT_TRUE(lock->GetActiveSelf());
    EXPECT_FALSE(button->IsInteractionEnabled());
    // A press made from code while interaction is off; the callback was given to Setup all the
    // same, so the count shows that it is held back.
    button->DoOnClick();
    EXPECT_EQ(presses, 0);

    skillButton->Setup(*skill, true, onPress);
    EXPECT_FALSE(lock->GetActiveSelf());
    EXPECT_TRUE(button->IsInteractionEnabled());
    button->DoOnClick();
    // The counter was still 0 after the locked press, so a second subscription would make it 2
    // here.
    EXPECT_EQ(presses, 1) << "one subscription however often it is set up";
    EXPECT_EQ(pressed, skillButton);
    skillButton->SetSelected(true);
    EXPECT_TRUE(button->IsHighlighted());
}

}  // namespace
