/*
 * Drives the speech handler through whole runtime steps and checks which triggers it raises. The
 * fixture builds four bare shield sections, each with its own three triggers, and a recorder that
 * takes the place of the ship's speech. Tests set a section's health by assigning a number to it,
 * run some seconds, then take the recorded list, which is emptied each time. The last test does
 * the same with the ship template from the content directory.
 */
#include "game/ship/hull/ShipShieldSpeechHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/systems/ShipSystems.h"
#include "engine/core/Runtime.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

using T = SpeechExternalTrigger;

// A section without a recharge policy, so its health stays where a test puts it.
class Section {
public:
    explicit Section(ShipShieldDamageable* shield) : m_shield(shield) {}
    // Assigning a number changes the shield's health; it does not replace the wrapper. The shield
    // is refilled first, so the value is always reached from full: 0.4 deals 0.6 of
    // m_startingHealth as damage.
    void operator=(float normalised) {
        m_shield->ReplenishMax();
        if (normalised >= 1.0f) return;
        if (normalised <= 0.0f) return m_shield->SetEmpty();
        m_shield->OnDamageTaken(DamageInformation{}, (1.0f - normalised) * m_shield->m_startingHealth, {}, {}, true);
    }
    ShipShieldDamageable* m_shield;
};

// Keeps each raised trigger in order, so tests can compare the whole list and also notice a line
// too many.
class RecordedTriggers : public engine::Component, public ShipSpeechTriggers {
public:
    void RaiseShipTrigger(SpeechExternalTrigger trigger, std::string_view) override { m_raised.push_back(trigger); }
    std::vector<SpeechExternalTrigger> m_raised;
};

class ShieldSpeechTest : public ::testing::Test {
protected:
    ShieldSpeechTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        engine::GameObject* root = runtime.CreateGameObject("Shields", scene);
        triggers = root->AddComponent<RecordedTriggers>();
        handler = root->AddComponent<ShipShieldSpeechHandler>();
        handler->m_announcementDelay = 1.0f;
        // Each row is one section's low, out and recharged trigger, all different, so a test can
        // tell which section spoke.
        const T own[4][3] = {{T::ShieldForward33, T::ShieldForward0, T::ShieldForwardRecharged},
                             {T::ShieldRear33, T::ShieldRear0, T::ShieldRearRecharged},
                             {T::ShieldUpper33, T::ShieldUpper0, T::ShieldUpperRecharged},
                             {T::ShieldLower33, T::ShieldLower0, T::ShieldLowerRecharged}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* section = runtime.CreateGameObject("Section", scene, root);
            auto* shield = section->AddComponent<ShipShieldDamageable>();
            // Section works out its damage from the plain starting health, so scaling is switched
            // off.
            shield->m_useDifficultyScaling = false;
            health.emplace_back(shield);
            ShipShieldSpeechHandler::ShieldSpeech speech;
            speech.m_shield = shield;
            speech.m_speechTriggerHealth33 = own[i][0];
            speech.m_speechTriggerHealth0 = own[i][1];
            speech.m_speechTriggerRecharged = own[i][2];
            handler->m_speech.push_back(speech);
        }
        // One step with all sections at full health gives the handler a previous frame to compare
        // with.
        runtime.Step(0.1);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step. 1.2 / 0.1 comes out just below 12 in floating
        // point and would otherwise be cut to 11.
        for (int i = 0; i < static_cast<int>(seconds / 0.1 + 0.5); ++i) runtime.Step(0.1);
    }
    // Takes the list and empties it, so each check sees only what was raised since the one before.
    std::vector<T> Raised() {
        auto raised = triggers->m_raised;
        triggers->m_raised.clear();
        return raised;
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    RecordedTriggers* triggers = nullptr;
    ShipShieldSpeechHandler* handler = nullptr;
    std::vector<Section> health;
};

TEST_F(ShieldSpeechTest, SectionsFallingWithinTheDelayGiveOneLine) {
    health[0] = 0.0f;
    Run(0.5);
    health[1] = 0.0f;
    // The second fall comes 0.5 s into the first one's delay and joins its group, so one line is
    // due about a second after the first fall.
    Run(1.0);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldMultipleDown}) << "no low line: the out event cancelled it";

    // Waits past the 10 s minimum for out lines, so the next one depends on its delay alone.
    Run(11.0);
    health[2] = 0.0f;
    health[3] = 0.0f;
    Run(1.2);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldAllDown});
}

TEST_F(ShieldSpeechTest, OneSectionGetsItsOwnLines) {
    health[2] = 0.4f;
    Run(1.2);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldUpper33});
    health[2] = 1.0f;
    Run(1.2);
    // The group holds one section, yet with all four at full health the all-shields line takes its
    // place.
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldAllRecharged}) << "all four are full again";

    health[2] = 0.0f;
    Run(1.2);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldUpper0});
}

TEST_F(ShieldSpeechTest, AFallBelowHalfCancelsAPendingRechargedLine) {
    health[0] = 0.9f;
    Run(0.2);
    // Queues a recharged line with a delay of 1 s. The fall to 0.3 comes after 0.5 s, while the
    // line is still pending.
    health[0] = 1.0f;
    Run(0.5);
    health[0] = 0.3f;
    Run(1.2);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldForward33});
}

TEST_F(ShieldSpeechTest, AKindOfAnnouncementWaitsItsMinimumTimeThenFires) {
    health[0] = 0.0f;
    Run(1.2);
    ASSERT_EQ(Raised(), std::vector<T>{T::ShieldForward0}) << "the first is never held back";
    // 0.6 is above the low threshold and short of full, so this step queues nothing itself. It
    // only makes the next drop to 0 a new crossing.
    health[0] = 0.6f;
    Run(0.2);
    health[0] = 0.0f;
    Run(5.0);
    EXPECT_TRUE(Raised().empty()) << "within 10 s of the last down line";
    // By the end of this run about 11.8 s have passed since the last line, enough for the 10 s
    // minimum and then the 1 s delay.
    Run(6.5);
    EXPECT_EQ(Raised(), std::vector<T>{T::ShieldForward0});
}

TEST(ShieldSpeechAboard, TheShippedShipAnnouncesASectionGoingDown) {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    runtime.SetContent(&content);
    runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
    auto* triggers = runtime.CreateGameObject("Speech")->AddComponent<RecordedTriggers>();
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    auto find = [&](const char* path) { return ship->GetTransform().Find(path); };
    ASSERT_NE(find("Systems/ShieldSpeech"), nullptr);
    auto* handler = find("Systems/ShieldSpeech")->GetGameObject().GetComponent<ShipShieldSpeechHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->m_speech.size(), 4u);
    for (int i = 0; i < 90; ++i) runtime.Step(1.0 / 30);
    // Drops whatever was raised in the first 3 seconds aboard.
    triggers->m_raised.clear();

    handler->m_speech[0].m_shield->SetDestroyed();
    for (int i = 0; i < 60; ++i) runtime.Step(1.0 / 30);
    const auto& raised = triggers->m_raised;
    // Only asks that the line is among those raised, since other parts of the ship may speak as
    // well.
    EXPECT_NE(std::find(raised.begin(), raised.end(), T::ShieldForward0), raised.end());
}

}  // namespace
