// Window-test support: what tells the shipped records of Kiri and Old Tobiah apart on screen.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/window/WindowTestSupport.h"

// Kiri: tan skin, a white cap, a blue flight suit, no beard or boots. Tobiah: fair skin, bald with a
// full white beard, grey fatigues and work boots. `at(character, x, y)` samples a point on a
// character's front, x across and y up in metres from its feet, against a black background.
template <class Sample>
void ExpectKiriAndTobiahDressedApart(const Sample& at, engine::GameObject* kiri, engine::GameObject* tobiah) {
    const engine::Rgb background{0, 0, 0};
    auto torso = [&](engine::GameObject* c) { return at(c, 0.1f, 1.2f); };
    auto face = [&](engine::GameObject* c) { return at(c, 0.0f, 1.74f); };
    auto chin = [&](engine::GameObject* c) { return at(c, 0.09f, 1.61f); };
    auto boots = [&](engine::GameObject* c) { return at(c, 0.09f, 0.05f); };
    auto shin = [&](engine::GameObject* c) { return at(c, 0.09f, 0.35f); };
    auto hatBrim = [&](engine::GameObject* c) { return at(c, 0.15f, 1.93f); };

    EXPECT_FALSE(engine::Near(torso(kiri), background, 10)) << "the body is drawn";
    EXPECT_FALSE(engine::Near(torso(kiri), torso(tobiah), 30)) << torso(kiri) << " vs " << torso(tobiah);
    EXPECT_GT(torso(kiri).b, torso(kiri).r + 20) << "a blue flight suit: " << torso(kiri);
    EXPECT_FALSE(engine::Near(face(kiri), face(tobiah), 12)) << face(kiri) << " vs " << face(tobiah);
    EXPECT_GT(face(kiri).r, face(kiri).b + 20) << "skin, not a flat material: " << face(kiri);
    EXPECT_FALSE(engine::Near(chin(tobiah), face(tobiah), 30)) << "a white beard on the chin";
    EXPECT_TRUE(engine::Near(chin(kiri), face(kiri), 30)) << "no beard: " << chin(kiri) << " vs " << face(kiri);
    EXPECT_FALSE(engine::Near(boots(tobiah), shin(tobiah), 30)) << "work boots: " << boots(tobiah);
    EXPECT_TRUE(engine::Near(boots(kiri), shin(kiri), 6)) << "no boots, the suit's legs: " << boots(kiri);
    EXPECT_FALSE(engine::Near(hatBrim(kiri), background, 2)) << "the cap";
    EXPECT_TRUE(engine::Near(hatBrim(tobiah), background, 2)) << "bald, no hat: " << hatBrim(tobiah);
}
