// A destroyed fighter's break-up into the shipped debris pieces, the explosion a piece ends in,
// and the large object's destruction cut short.
#include "game/combat/debris/FighterDestroyDivider.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/debris/DetachableDestroyableObject.h"
#include "game/combat/debris/DetachableDestroyableObjectLarge.h"
#include "game/combat/debris/LargeObjectDestroyDivider.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"

namespace {

using ExplosionType = CommonObjectPoolReferences::ExplosionType;

// Stands in for the area service with two separate parents, so a test can tell whether something
// was put under the temporary hierarchy or the permanent one.
class Area : public SpaceCombatServices {
public:
    engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const override {
        return permanent ? stays : temporary;
    }
    engine::Transform* temporary = nullptr;
    engine::Transform* stays = nullptr;
};

class FighterBreakUp : public ::testing::Test {
protected:
    // The update list and the pool manager are created before any fighter, and the area is
    // provided last, once both of its parents exist. Members are destroyed in reverse order, so
    // the runtime goes before the content library it points to, and the destructor's body
    // withdraws the area before either.
    FighterBreakUp() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        area.temporary = &runtime.CreateGameObject("AreaTemporary")->GetTransform();
        area.stays = &runtime.CreateGameObject("AreaPermanent")->GetTransform();
        SpaceCombatServices::Provide(&area);
    }
    ~FighterBreakUp() override { SpaceCombatServices::Withdraw(&area); }

    // A fighter of `parts` parts set around its centre, each with its bias.
    FighterDestroyDivider* Fighter(int parts, int minBreaks, std::vector<float> biases = {}) {
        // The ship stays inactive while its fields are filled in, so the divider is first switched
        // on with its parts, centres, biases and template in place.
        engine::GameObject* ship = runtime.CreateGameObject("Fighter");
        ship->SetActive(false);
        ship->GetTransform().SetPosition({10, 0, 0});
        auto* divider = ship->AddComponent<FighterDestroyDivider>();
        divider->m_detachablePrefab = content.Load<engine::Template>("templates/space/debris/FighterDebrisPiece.json");
        for (int i = 0; i < parts; ++i) {
            engine::GameObject* part = runtime.CreateGameObject("Part" + std::to_string(i));
            part->GetTransform().SetParent(&ship->GetTransform(), false);
            // Local x starts at -1: three parts sit at -1, 0 and 1, each half a unit up. The same
            // value goes into the part's transform and the divider's list, which keeps one centre
            // per part at the same index.
            const engine::Vector3 centre{static_cast<float>(i) - 1.0f, 0.5f, 0.0f};
            part->GetTransform().SetLocalPosition(centre);
            divider->m_reparentableObjects.emplace_back(part);
            divider->m_localReparentablePositions.push_back(centre);
        }
        // The list may be shorter than the number of parts, or empty as by default; the test of
        // summed biases relies on that.
        divider->m_reparentableObjectExplosionTypeBias = std::move(biases);
        divider->m_minBreaks = minBreaks;
        ship->SetActive(true);
        // One frame runs before the divider is handed back, so the tests call DoDestroy on a ship
        // that has already been through an update.
        runtime.Step(1.0 / 60);
        return divider;
    }

    engine::ContentLibrary content;
    engine::Runtime runtime;
    Area area;
};

// Three parts and at least two breaks: always two pieces, every part carried by one of them,
// each piece under the area and drifting off.
TEST_F(FighterBreakUp, ThreePartsWithTwoBreaksGiveExactlyTwoPieces) {
    // The split depends on the shared random numbers, so the rule is tried with eight seeds. Each
    // is set before the ship is built, which makes a failing round repeatable from the seed in the
    // trace.
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::SharedRandom::InitState(seed);
        FighterDestroyDivider* divider = Fighter(3, 2);
        divider->DoDestroy();
        const auto& pieces = divider->GetLastPieces();
        ASSERT_EQ(pieces.size(), 2u);
        // Parts that share a piece collapse into one entry: three parts on two pieces leave two
        // parents in the set. As both pieces must be in it and its size must be 2, no part can
        // have stayed on the ship.
        std::set<const engine::Transform*> carriers;
        for (const auto& part : divider->m_reparentableObjects) carriers.insert(part->GetTransform().GetParent());
        for (const auto& piece : pieces) {
            ASSERT_TRUE(piece);
            EXPECT_TRUE(piece->HasDetached());
            EXPECT_EQ(piece->GetTransform().GetParent(), area.temporary);
            EXPECT_GT(piece->GetVelocity().Magnitude(), 0.0f);
            EXPECT_EQ(carriers.count(&piece->GetTransform()), 1u) << "each piece carries a part";
        }
        EXPECT_EQ(carriers.size(), 2u);
    }
}

// Authored data asking for as many breaks as parts, or a fighter without parts or debris
// template, breaks without fault: a piece per part at most.
TEST_F(FighterBreakUp, ImpossibleBreakCountsBreakNothing) {
    // Three breaks asked of three parts give three pieces, five asked of two parts give two, and
    // no parts give none, so the piece count is capped by the parts.
    struct Case {
        int parts, minBreaks;
        size_t pieces;
    };
    for (const Case& c : {Case{3, 3, 3}, Case{2, 5, 2}, Case{0, 2, 0}}) {
        FighterDestroyDivider* divider = Fighter(c.parts, c.minBreaks);
        divider->DoDestroy();
        EXPECT_EQ(divider->GetLastPieces().size(), c.pieces) << c.parts << " " << c.minBreaks;
    }
    FighterDestroyDivider* bare = Fighter(3, 2);
    // The template is taken away only after the ship has had its first frame, so DoDestroy itself
    // has to cope with the empty one. It must leave no pieces even though three parts are present.
    bare->m_detachablePrefab = PoolTemplate{};
    bare->DoDestroy();
    EXPECT_TRUE(bare->GetLastPieces().empty());
}

// The halves are the telling cases. Rounding to the nearest whole number with halves going to the
// even one fits them: 0.5 gives 0 (Medium), while 1.5 and 2.5 both give 2 (Huge); rounding halves
// up would make 0.5 Large. The values -1 and 7 show that a bias outside the range is held at the
// nearest end.
TEST(DetachableDestroyableObject, ThePartsBiasPicksTheFinalExplosion) {
    struct Case {
        float bias;
        ExplosionType type;
    };
    for (const Case& c :
         {Case{-1.0f, ExplosionType::Medium}, Case{0.0f, ExplosionType::Medium}, Case{0.5f, ExplosionType::Medium},
          Case{1.0f, ExplosionType::Large}, Case{1.4f, ExplosionType::Large}, Case{1.5f, ExplosionType::Huge},
          Case{2.5f, ExplosionType::Huge}, Case{7.0f, ExplosionType::Huge}}) {
        EXPECT_EQ(DetachableDestroyableObject::ExplosionTypeForBias(c.bias), c.type) << c.bias;
    }
}

// The biases of the parts a piece carries add up on the piece.
TEST_F(FighterBreakUp, APieceCarriesTheSumOfItsPartsBiases) {
    engine::SharedRandom::InitState(3);
    // Two biases for three parts: however the parts are shared out, the pieces' sums must add up
    // to 0.25 + 0.5 + 0 = 0.75.
    FighterDestroyDivider* divider = Fighter(3, 2, {0.25f, 0.5f});
    divider->DoDestroy();
    float total = 0.0f;
    for (const auto& piece : divider->GetLastPieces()) total += piece->GetExplosionBias();
    EXPECT_FLOAT_EQ(total, 0.75f) << "a part without a bias counts 0";
}

// A shipped piece shrinks away at the end of its life, explodes and is gone.
TEST_F(FighterBreakUp, APieceShrinksAndIsGoneAfterItsLifetime) {
    FighterDestroyDivider* divider = Fighter(3, 2);
    divider->DoDestroy();
    // The handle is copied, so the test can ask it after the last frames whether the piece still
    // exists, without going through the divider.
    const engine::Handle<DetachableDestroyableObject> piece = divider->GetLastPieces().front();
    const float lifetime = piece->GetLifetime();
    // The frame count below subtracts a quarter second from the lifetime and expects a visible
    // drift, so a very short life would make the test meaningless.
    ASSERT_GT(lifetime, 1.0f);
    const engine::Vector3 start = piece->GetTransform().GetPosition();
    // Stops about a quarter second before the end; a lifetime of 4 s would give 3.75 * 60 = 225
    // frames. The piece must still exist but already be shrinking, and the 60 frames further down
    // carry it past its end.
    runtime.StepFrames(static_cast<int>((lifetime - 0.25f) * 60), 1.0 / 60);
    ASSERT_TRUE(piece);
    EXPECT_GT((piece->GetTransform().GetPosition() - start).Magnitude(), 1.0f);
    EXPECT_LT(piece->GetTransform().GetLocalScale().x, 0.9f);
    runtime.StepFrames(60, 1.0 / 60);
    EXPECT_FALSE(piece);
}

// Switched off during its flash, the large object's destruction finishes at once: the broken
// hull is left in the area and thrown apart, once.
TEST_F(FighterBreakUp, ALargeObjectSwitchedOffMidSequenceFinishesAtOnce) {
    engine::GameObject* o = runtime.CreateGameObject("Mothership");
    o->SetActive(false);
    auto* divider = o->AddComponent<LargeObjectDestroyDivider>();
    engine::GameObject* intact = runtime.CreateGameObject("Intact");
    engine::GameObject* broken = runtime.CreateGameObject("Broken");
    broken->SetActive(false);
    engine::GameObject* chunk = runtime.CreateGameObject("Chunk");
    chunk->GetTransform().SetParent(&broken->GetTransform(), false);
    // Only the direction of this offset counts, as the divider normalises it: (0, 0, 4) becomes a
    // push along +z.
    chunk->GetTransform().SetLocalPosition({0, 0, 4});
    auto* body = chunk->AddComponent<engine::RigidBody>();
    body->SetUseGravity(false);
    divider->m_toDeactivate = {intact};
    divider->m_nodeToEnableReparent = broken;
    // Equal limits leave the random scale no room, so the chunk's speed must come out as 3.
    divider->m_explosionForceScaleMin = divider->m_explosionForceScaleMax = 3.0f;
    o->SetActive(true);
    // Start gathers the bodies of the broken hull, so it has to run before the destruction;
    // otherwise there would be no chunk in the list to throw.
    runtime.Step(1.0 / 60);

    divider->DoDestroy();
    divider->DoDestroy();
    EXPECT_FALSE(intact->GetActiveSelf());
    // One second gets past the 0.5 s wait and about half a second into the 2 s charge.
    runtime.StepFrames(60, 1.0 / 60);
    EXPECT_EQ(divider->GetPhase(), LargeObjectDestroyDivider::Phase::Charging);
    // OnDisable finishes the sequence inside this call, which is why the checks follow without
    // another frame.
    o->SetActive(false);
    EXPECT_TRUE(divider->HasFinishedDestroying());
    EXPECT_TRUE(broken->GetActiveSelf());
    EXPECT_EQ(broken->GetTransform().GetParent(), area.stays);
    // The divider can still be called, since its object's destruction has been requested but no
    // frame has run. A second throw would raise the chunk's speed from 3 to 6.
    divider->FinishDestroy();
    EXPECT_NEAR(body->GetVelocity().z, 3.0f, 1e-3f) << "thrown once";
    runtime.Step(1.0 / 60);
    EXPECT_EQ(engine::GameObject::Find("Mothership"), nullptr);
}

// A large piece charges, then splits off along its push direction and comes to rest; cut short
// while charging, it is pushed off at once.
TEST_F(FighterBreakUp, ALargePieceSplitsOffAfterItsChargeOrAtOnceWhenCutShort) {
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        engine::GameObject* wreck = runtime.CreateGameObject("Wreck");
        engine::GameObject* part = runtime.CreateGameObject("Part");
        // The part lies at z = 10 and the push comes from an object left where it was created, so
        // the expected motion is along z alone.
        part->GetTransform().SetPosition({0, 0, 10});
        engine::GameObject* from = runtime.CreateGameObject("From");
        engine::GameObject* o = runtime.CreateGameObject("LargePiece");
        auto* body = o->AddComponent<engine::RigidBody>();
        body->SetUseGravity(false);
        auto* piece = o->AddComponent<DetachableDestroyableObjectLarge>();
        piece->m_rigidBody = body;
        piece->m_detachVelocity = 2.0f;
        piece->m_enableAfterSplit = wreck;
        wreck->SetActive(false);
        // The expected speed of 3 is m_detachVelocity, 2.0, times the 1.5 passed here.
        piece->DoDetach(part->GetTransform(), {}, &from->GetTransform(), {}, 1.5f, 1.0f, 0);
        EXPECT_EQ(part->GetTransform().GetParent(), &o->GetTransform());
        // After 3 s the piece must still be waiting for its push; the 60 frames further on bring
        // it to 4 s, by when it must have split.
        runtime.StepFrames(180, 1.0 / 60);  // the wait, and half the charge
        EXPECT_TRUE(piece->IsSplitting());
        EXPECT_NEAR(body->GetVelocity().z, 0.0f, 1e-4f);
        if (cutShort) {
            // Switching off has to push the piece within this call, as no frame follows before the
            // checks.
            o->SetActive(false);
            EXPECT_FALSE(piece->IsSplitting());
            EXPECT_NEAR(body->GetVelocity().z, 3.0f, 1e-3f);
            continue;
        }
        runtime.StepFrames(60, 1.0 / 60);
        EXPECT_FALSE(piece->IsSplitting());
        EXPECT_NEAR(body->GetVelocity().z, 3.0f, 1e-3f);
        EXPECT_TRUE(wreck->GetActiveSelf());
        // Four more seconds, with ten frames to spare, and the body must have stopped being
        // simulated as a moving one.
        runtime.StepFrames(4 * 60 + 10, 1.0 / 60);
        EXPECT_TRUE(body->IsKinematic());
    }
}

}  // namespace
