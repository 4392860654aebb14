/*
 * Checks the path from a hovered repair point to the outline of whichever engine model the nacelle
 * took last. Spawn builds a model with both flash managers, TakeEngineModel hands them to the
 * nacelle and the repair point, and HoverOver and HoverOff then light and darken the outline. The
 * tests read the result in two ways: as the number of active flashes, and as the colour on the
 * outline's cloned renderer.
 */
#include "game/ship/systems/ShipEngineFlashManagers.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManager.h"
#include "game/frame/FlashManagerOutline.h"
#include "game/frame/OutlineMesh.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/ship/systems/ShipEngineNacelle.h"

namespace {

const engine::Color c_none{-1, -1, -1, -1};

// An engine model as the slot spawns it (its flash managers on an inactive child), and the
// nacelle whose repair point lights the model's outline.
class EngineOutlineTest : public ::testing::Test {
protected:
    // One triangle is enough geometry for an outline. TakeEngineModel reads m_repairSelectable
    // when it is called, so setting the handle after the nacelle is created is early enough.
    EngineOutlineTest() {
        scene = runtime.CreateScene("Ship");
        runtime.SetActiveScene(scene);
        mesh.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
        mesh.SetTriangles({0, 2, 1});
        mesh.RecalculateBounds();
        repair = runtime.CreateGameObject("LeftEngineRepair", scene)->AddComponent<InteractiveItemUISelectable>();
        nacelle = runtime.CreateGameObject("LeftNacelle", scene)->AddComponent<ShipEngineNacelle>();
        nacelle->m_repairSelectable = repair;
    }
    // Plain pointers into objects the fixture's runtime owns, valid while that runtime lives and
    // the model is not destroyed.
    struct EngineModel {
        engine::GameObject* root = nullptr;
        FlashManager* damage = nullptr;
        FlashManagerOutline* outline = nullptr;
        OutlineMesh* outlineMesh = nullptr;
    };
    // The body carries the mesh, its renderer and the outline, while the two flash managers sit on
    // the root. Models from several calls share the fixture's mesh.
    EngineModel Spawn(const char* name) {
        EngineModel m;
        m.root = runtime.CreateGameObject(name, scene);
        engine::GameObject* body = runtime.CreateGameObject("Body", scene, m.root);
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(&mesh);
        body->AddComponent<engine::Renderer>();
        m.outlineMesh = body->AddComponent<OutlineMesh>();
        m.damage = m.root->AddComponent<FlashManager>();
        m.outline = m.root->AddComponent<FlashManagerOutline>();
        engine::GameObject* holder = runtime.CreateGameObject("Flashes", scene, m.root);
        auto* managers = holder->AddComponent<ShipEngineFlashManagers>();
        managers->m_damageFlash = m.damage;
        managers->m_outlineFlash = m.outline;
        // The component that names the flash managers is now on an inactive child, so a search
        // that skipped inactive objects would find nothing and the nacelle would ignore the model.
        holder->SetActive(false);
        // Gives the new components a step to start before a test uses them.
        runtime.Step(0.1);
        return m;
    }
    // The outline's colour while its clone draws, once its flashes have ticked.
    static engine::Color OutlineColour(const EngineModel& m) {
        // A tick of zero time applies the current flash colour without moving the flash forward.
        m.outline->Tick(0.0f);
        engine::Renderer* clone = m.outlineMesh->GetClonedRenderer();
        // A clone that does not draw is reported as transparent black, whatever colour its
        // material still holds, so a dark outline has one value to compare with.
        if (!clone->IsEnabled()) return engine::Color(0, 0, 0, 0);
        return clone->GetSharedMaterial()->GetColor("_Color");
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::Mesh mesh;
    InteractiveItemUISelectable* repair = nullptr;
    ShipEngineNacelle* nacelle = nullptr;
};

TEST_F(EngineOutlineTest, HoveringTheRepairPointColoursTheSpawnedEnginesOutline) {
    EngineModel engine = Spawn("Engine_Mk1");
    repair->HoverOver();  // no model yet: nothing to light
    EXPECT_FALSE(repair->IsOutlineShown());
    repair->HoverOff();

    nacelle->TakeEngineModel(*engine.root);
    EXPECT_EQ(nacelle->GetDamageFlashManager(), engine.damage);
    // What the repair point calls its outline mesh is the FlashManagerOutline on the root, not the
    // OutlineMesh component on the body.
    EXPECT_EQ(repair->GetOutlineMesh(), engine.outline);

    repair->HoverOver();
    EXPECT_TRUE(repair->IsOutlineShown());
    // The expected colour is a full red, a green of about 0.92 and a blue of about 0.016, fully
    // opaque.
    EXPECT_EQ(OutlineColour(engine), engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
    repair->Hovering();
    repair->HoverOver();  // hovering again keeps one flash, not two
    EXPECT_EQ(engine.outline->GetActiveCount(), 1u);
    EXPECT_EQ(engine.damage->GetActiveCount(), 0u) << "the damage flash is not the outline";
    repair->HoverOff();
    EXPECT_FALSE(repair->IsOutlineShown());
    EXPECT_EQ(OutlineColour(engine), engine::Color(0, 0, 0, 0));
}

TEST_F(EngineOutlineTest, ANewEngineModelTakesTheOutlineOverAndTheOldOneGoesDark) {
    EngineModel first = Spawn("Engine_Mk1");
    nacelle->TakeEngineModel(*first.root);
    repair->HoverOver();
    // Asserted first, so that the count of 0 below means the flash was put out and not that it was
    // never lit.
    ASSERT_EQ(first.outline->GetActiveCount(), 1u);

    EngineModel second = Spawn("Engine_Mk2");
    // The repair point is still hovered here. Swapping the outline must end the flash on the old
    // model, since a later HoverOff would reach the new model's outline instead.
    nacelle->TakeEngineModel(*second.root);
    EXPECT_EQ(first.outline->GetActiveCount(), 0u) << "a lit outline left on the replaced model";
    EXPECT_EQ(repair->GetOutlineMesh(), second.outline);
    repair->HoverOver();
    EXPECT_EQ(second.outline->GetActiveCount(), 1u);

    // A model without flash managers leaves the nacelle as it was.
    engine::GameObject* bare = runtime.CreateGameObject("Bare", scene);
    // TakeEngineModel returns before touching anything when it finds no ShipEngineFlashManagers,
    // so the second model's managers stay in place.
    nacelle->TakeEngineModel(*bare);
    EXPECT_EQ(repair->GetOutlineMesh(), second.outline);
    EXPECT_EQ(nacelle->GetDamageFlashManager(), second.damage);
}

}  // namespace
