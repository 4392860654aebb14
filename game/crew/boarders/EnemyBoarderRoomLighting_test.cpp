/*
 * Calls Tick by hand on a boarder with no movement controller, so the outside colours apply, and
 * checks both the colours and the write count. Two renderers share one material, which shows that
 * each gets its own instance.
 */
#include "game/crew/boarders/EnemyBoarderRoomLighting.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

TEST(EnemyBoarderRoomLighting, OutsideTheShipItTakesTheOutsideColoursOnEveryMaterialAndWritesOnlyChanges) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Space");
    engine::Material shared;
    auto* body = runtime.CreateGameObject("Body", scene)->AddComponent<engine::Renderer>();
    auto* visor = runtime.CreateGameObject("Visor", scene)->AddComponent<engine::Renderer>();
    body->SetSharedMaterial(&shared);
    visor->SetSharedMaterial(&shared);

    engine::GameObject* boarder = runtime.CreateGameObject("Boarder", scene);
    // The batch holds Awake back until the renderers are assigned, as Awake is where their
    // materials are collected.
    runtime.BeginCreationBatch();
    auto* lighting = boarder->AddComponent<EnemyBoarderRoomLighting>();
    lighting->m_skinnedMeshRenderer = body;
    lighting->m_otherMeshRenderers.emplace_back(visor);
    runtime.EndCreationBatch();

    lighting->Tick();
    // Rim, highlight and shadow each differ from their all-zero previous values, which makes
    // three; the second material does not double it.
    EXPECT_EQ(lighting->GetWritesLastTick(), 3);
    for (engine::Renderer* r : {body, visor}) {
        ASSERT_TRUE(r->HasMaterialInstance());
        EXPECT_FLOAT_EQ(r->GetMaterial()->GetColor("_ShadowColor").g, 0.2f);
        EXPECT_FLOAT_EQ(r->GetMaterial()->GetColor("_HighlightColor").r, 0.5f);
    }
    EXPECT_FALSE(shared.HasColor(engine::Material::PropertyToID("_RimColor")));  // the shared one untouched
    lighting->Tick();
    EXPECT_EQ(lighting->GetWritesLastTick(), 0);
    lighting->m_outsideRimColor = {1.0f, 0.0f, 0.0f, 1.0f};
    lighting->Tick();
    // Only the rim went from white to red, so the other two colours are skipped.
    EXPECT_EQ(lighting->GetWritesLastTick(), 1);
    EXPECT_FLOAT_EQ(visor->GetMaterial()->GetColor("_RimColor").g, 0.0f);
}

}  // namespace
