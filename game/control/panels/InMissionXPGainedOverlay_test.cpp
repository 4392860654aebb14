/*
 * Exercises the floating experience label from three sides: how the credited amount is rounded,
 * how a pooled copy lives from a boarder's death until it returns to the pool, and what the label
 * reads in two languages. One fixture provides the multiplier, the pool manager, an inactive label
 * to copy and a moved, turned ship, and takes its two global registrations back at the end. Where
 * time matters the test passes it to Tick by hand, so the results do not hang on real frames.
 */
#include "game/control/panels/InMissionXPGainedOverlay.h"
#include "game/control/services/MissionExperienceServices.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;

namespace {

// An experience service whose multiplier a test writes directly; the next Setup or PrepareText
// then credits amounts with it.
class FixedMultiplier : public MissionExperienceServices {
public:
    float GetCurrentXPMultiplier() const override { return multiplier; }
    float multiplier = 1.0f;
};

// The raw pointers refer to objects made in the runtime of `w`. Since `w` is declared first it is
// destroyed last, after the multiplier.
class XPGainedOverlayTest : public ::testing::Test {
protected:
    XPGainedOverlayTest() {
        MissionExperienceServices::Provide(&multiplier);
        pools = w.runtime.CreateGameObject("PoolManager", w.scene)->AddComponent<PoolManager>();
        label = w.runtime.CreateGameObject("XPGainedLabel", w.scene);
        // Shorter than the default of 2, and chosen against the ticks used below: 1.0 stays within
        // 1.5, while a further 0.6 makes 1.6 and passes it.
        label->AddComponent<InMissionXPGainedOverlay>()->m_destroyDelay = 1.5f;
        // This label is what the pool copies. While inactive it is left out of Showing(), so that
        // list holds just the copies in use.
        label->SetActive(false);
        ship = w.runtime.CreateGameObject("Ship", w.scene);
        // Away from the origin and turned, so a label that confused ship-local with world
        // positions would end up visibly elsewhere.
        ship->GetTransform().SetPositionAndRotation({100, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
        PositionConverter::SetShipSystems(ship->AddComponent<ShipSystems>());
    }
    // Both registrations are dropped here, while the ship and the multiplier still exist;
    // otherwise they would point at ended objects when the next test runs.
    ~XPGainedOverlayTest() override {
        PositionConverter::SetShipSystems(nullptr);
        MissionExperienceServices::Withdraw(&multiplier);
    }
    // The labels taken out of the pool and still showing.
    std::vector<InMissionXPGainedOverlay*> Showing() {
        std::vector<InMissionXPGainedOverlay*> all, showing;
        w.runtime.FindObjectsOfType(all, true);
        // Asks for activity in the hierarchy, so a label under a switched-off parent does not
        // count as showing either.
        for (InMissionXPGainedOverlay* o : all)
            if (o->GetGameObject().IsActiveInHierarchy()) showing.push_back(o);
        return showing;
    }

    OnBoardCombatTestWorld w;
    FixedMultiplier multiplier;
    PoolManager* pools = nullptr;
    engine::GameObject* label = nullptr;
    engine::GameObject* ship = nullptr;
};

TEST_F(XPGainedOverlayTest, TheAmountShownIsTheCreditedOneRoundedToEven) {
    auto* overlay = label->GetComponent<InMissionXPGainedOverlay>();
    // (experience, multiplier, shown)
    for (auto [xp, m, shown] : std::vector<std::tuple<int, float, int>>{
             {10, 1.0f, 10}, {5, 1.5f, 8}, {3, 1.5f, 4}, {7, 0.5f, 4}, {5, 0.5f, 2}, {-3, 0.5f, -2}}) {
        multiplier.multiplier = m;
        // This label has neither a text nor a parent; the shown amount must be recorded all the
        // same.
        overlay->Setup(xp, {}, nullptr);
        EXPECT_EQ(overlay->GetShownAmount(), shown) << xp << " x " << m;
    }
}

TEST_F(XPGainedOverlayTest, ABoarderThatDiesShowsItsLabelWhereItFellAsTheShipMovesOn) {
    // The boarder stands at ship-local (2, 0, 3), given to the world as a world position. The
    // label has to keep the local point to pass the check after the ship moves.
    Fighter& f =
        w.Make("Android", ship->GetTransform().TransformPoint({2, 0, 3}), OnBoardTarget::TargetTeam::EnemyTeam);
    auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
    controller->m_xpGainedOnDeath = 5;
    controller->m_xpGainOverlay = label;
    multiplier.multiplier = 1.5f;
    // The death itself must take the label from the pool; the test never calls Setup. The credited
    // amount is 5 x 1.5 = 7.5, shown as 8.
    f.health->InstantIncapacitate(true);

    std::vector<InMissionXPGainedOverlay*> showing = Showing();
    ASSERT_EQ(showing.size(), 1u);
    InMissionXPGainedOverlay* shown = showing[0];
    EXPECT_NE(&shown->GetGameObject(), label) << "a copy from the pool";
    EXPECT_EQ(shown->GetShownAmount(), 8);
    // The ship moves after the label was placed, so only a Tick that works out the world position
    // anew can match the expected point.
    ship->GetTransform().SetPosition({100, 0, 50});
    shown->Tick(1.0f);
    const engine::Vector3 expected = ship->GetTransform().TransformPoint({2, 0, 3});
    EXPECT_LT(engine::Vector3::Distance(shown->GetGameObject().GetTransform().GetPosition(), expected), 1e-4f);
    // Time adds up over ticks: 1.0 + 0.6 = 1.6 is past the delay of 1.5.
    shown->Tick(0.6f);
    EXPECT_TRUE(Showing().empty()) << "back in the pool once its time is up";
}

TEST_F(XPGainedOverlayTest, TheShippedLabelReadsTheAmountInEnglish) {
    auto* catalogue = w.runtime.CreateGameObject("Languages", w.scene)->AddComponent<LanguageCatalogue>();
    catalogue->AddLanguageData(w.content.Load<ProcessedLanguageData>("languages/CommonText.json"));
    catalogue->SetLanguage("en", nullptr);
    auto* shipped = w.content.Load<engine::Template>("templates/overlays/InMissionXPGainedOverlay.json");
    ASSERT_NE(shipped, nullptr);
    engine::GameObject* o = w.content.Instantiate(*shipped, nullptr, w.scene);
    ASSERT_NE(o, nullptr);
    o->SetActive(true);
    auto* overlay = o->GetComponent<InMissionXPGainedOverlay>();
    ASSERT_NE(overlay, nullptr);
    auto* mesh = dynamic_cast<MultiFontTextMesh*>(overlay->m_text.Get());
    ASSERT_NE(mesh, nullptr) << "the label shows its text on a text mesh";
    // With this multiplier 8 is credited as 12 and 10 as 15; the texts below show the credited
    // amount, not the one passed in.
    multiplier.multiplier = 1.5f;
    overlay->Setup(8, {}, nullptr);
    EXPECT_EQ(mesh->GetBasicString(), u"+12 XP");
    // A pooled label set up again reads the new amount and the language of the moment.
    overlay->Setup(8, {}, nullptr);
    EXPECT_EQ(mesh->GetBasicString(), u"+12 XP");
    overlay->Setup(10, {}, nullptr);
    EXPECT_EQ(mesh->GetBasicString(), u"+15 XP");
    catalogue->SetLanguage("ja", nullptr);
    // The amount is the same as in the set-up before and only the language differs, so a text kept
    // by amount alone would fail here.
    overlay->Setup(10, {}, nullptr);
    EXPECT_EQ(mesh->GetBasicString(), u"+15 経験値");
    // A text made ahead, as a boarder arrives, is the credited amount's in the language of then.
    InMissionXPGainedOverlay::PrepareText(14);
    overlay->Setup(14, {}, nullptr);
    EXPECT_EQ(mesh->GetBasicString(), u"+21 経験値");

    // Labels share what they lately showed: each still reads its own amount in the language of the
    // moment, also once more amounts came by than are kept.
    engine::GameObject* other = w.content.Instantiate(*shipped, nullptr, w.scene);
    ASSERT_NE(other, nullptr);
    other->SetActive(true);
    auto* second = other->GetComponent<InMissionXPGainedOverlay>();
    auto* secondMesh = dynamic_cast<MultiFontTextMesh*>(second->m_text.Get());
    ASSERT_NE(secondMesh, nullptr);
    catalogue->SetLanguage("en", nullptr);
    // A multiplier of 1 makes the amount passed to Setup equal to the one read in the steps below.
    multiplier.multiplier = 1.0f;
    // One step of the sequence: which label is set up, with what amount, and what its mesh must
    // read right after.
    struct Shown {
        InMissionXPGainedOverlay* label;
        MultiFontTextMesh* mesh;
        int amount;
        std::u16string reads;
    };
    // Both labels first show 15, then 3, 4, 5, 6 and 7 pass between them before 15 and 3 come
    // back. The returning amounts must read correctly whether their texts were kept or have to be
    // built again.
    for (const Shown& step : {Shown{overlay, mesh, 15, u"+15 XP"}, Shown{second, secondMesh, 15, u"+15 XP"},
                              Shown{second, secondMesh, 3, u"+3 XP"}, Shown{overlay, mesh, 4, u"+4 XP"},
                              Shown{second, secondMesh, 5, u"+5 XP"}, Shown{overlay, mesh, 6, u"+6 XP"},
                              Shown{second, secondMesh, 7, u"+7 XP"}, Shown{overlay, mesh, 15, u"+15 XP"},
                              Shown{second, secondMesh, 3, u"+3 XP"}}) {
        step.label->Setup(step.amount, {}, nullptr);
        EXPECT_EQ(step.mesh->GetBasicString(), step.reads) << step.amount;
    }
    EXPECT_EQ(mesh->GetBasicString(), u"+15 XP") << "the other label's set-up left this one alone";
    catalogue->SetLanguage("ja", nullptr);
    // The second label already shows 3 in English; the same amount must now be read in the new
    // language.
    second->Setup(3, {}, nullptr);
    EXPECT_EQ(secondMesh->GetBasicString(), u"+3 経験値");
}

TEST_F(XPGainedOverlayTest, ABoarderWorthNoExperienceShowsNoLabel) {
    Fighter& f = w.Make("Android", {0, 0, 0}, OnBoardTarget::TargetTeam::EnemyTeam);
    // The controller is given a label but no experience amount, so the amount alone decides that
    // nothing shows.
    auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
    controller->m_xpGainOverlay = label;
    f.health->InstantIncapacitate(true);
    EXPECT_TRUE(Showing().empty());
}

}  // namespace
