/*
 * Checks the masks from two sides. The first tests cast rays through cameras at colliders and look
 * at what GetPointInteraction reports, above all which hit wins. The later ones share a fixed tree
 * of selectables, with one on another layer, one disabled and one inactive, and compare the masks'
 * candidate lists, default items and match answers on it.
 */
#include "game/interface/filters/UIInteractionFilterMask.h"

#include "engine/physics/MeshCollider.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterMaskAll.h"
#include "game/interface/filters/UIInteractionFilterMaskByLayer.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchies.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchyIncludeDisabled.h"

namespace interface_test {
namespace {

class MaskTest : public InterfaceFixture {
protected:
    template <class M>
    M* MakeMask() {
        return runtime.CreateGameObject("Mask")->AddComponent<M>();
    }
};

TEST_F(MaskTest, PointInteractionTriesTheCamerasInOrderUntilOneFindsAMatch) {
    UIInteractionCamera* first = MakeCamera("First", engine::LayerMask::FromLayer(ui));
    UIInteractionCamera* second = MakeCamera("Second", engine::LayerMask::FromLayer(popUp), -200);
    // Nearer than Wanted and on the layer the first camera sees, but refused by the mask, so the
    // search goes on to the second camera.
    Make("NearButWrongLayer", {300, 300}, ui, {100, 100}, -50);
    auto* wanted = Make("Wanted", {310, 290}, popUp, {100, 100}, 0);
    auto* mask = MakeMask<UIInteractionFilterMaskByLayer>();
    mask->SetLayerMask(engine::LayerMask::FromLayer(popUp));

    const auto point = mask->GetPointInteraction({300, 300});
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->m_selectable.Get(), wanted);
    EXPECT_EQ(point->m_fromCamera.Get(), second);
    // The point (300, 300) minus Wanted's position (310, 290).
    EXPECT_TRUE(engine::Vector2::ApproximatelyEqual(point->m_screenPositionOffset, {-10, 10}, 1e-3f));
    EXPECT_NEAR(point->m_raycastHitWorldPosition.z, -0.5f, 1e-3f);
    const UISelectable::InteractionData data = point->ToInteractionData();
    EXPECT_EQ(data.m_relatedCamera.Get(), second);
    (void)first;
}

TEST_F(MaskTest, TheNearestMatchingInteractionEnabledSelectableWins) {
    MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
    // Along the ray lie BareCollider at z -40, Disabled at -30, Middle at 0 and Behind at 20; the
    // first two are passed over and Middle is the nearest left.
    auto* disabled = Make("Disabled", {300, 300}, ui, {100, 100}, -30);
    disabled->SetInteractionEnabled(false);
    Make("Behind", {300, 300}, ui, {100, 100}, 20);
    auto* middle = Make("Middle", {300, 300}, ui, {100, 100}, 0);
    engine::GameObject* bare = runtime.CreateGameObject("BareCollider");  // no selectable on it
    bare->SetLayer(ui);
    bare->GetTransform().SetPosition({300, 300, -40});
    bare->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
    // The bare collider was built by hand above, so its transform is synced to physics before the
    // ray is cast.
    engine::Physics::SyncTransforms();
    auto* mask = MakeMask<UIInteractionFilterMaskAll>();
    const auto point = mask->GetPointInteraction({300, 300});
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->m_selectable.Get(), middle);
    EXPECT_FALSE(mask->GetPointInteraction({700, 50}).has_value());
}

TEST_F(MaskTest, PointInteractionReportsTheTextureCoordinateOfAMesh) {
    MakeCamera("Camera", engine::LayerMask::FromLayer(ui));
    engine::GameObject* o = runtime.CreateGameObject("Screen");
    o->SetLayer(ui);
    o->GetTransform().SetPosition({400, 300, 0});
    // A square 200 units wide around (400, 300), its texture coordinates running from (0, 0) at
    // the corner (300, 200) to (1, 1) at (500, 400).
    o->AddComponent<engine::MeshCollider>()->SetMesh({{-100, -100, 0}, {-100, 100, 0}, {100, 100, 0}, {100, -100, 0}},
                                                     {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    auto* s = o->AddComponent<RecordingSelectable>();
    s->SetInteractionEnabled(true);
    engine::Physics::SyncTransforms();
    const auto point = MakeMask<UIInteractionFilterMaskAll>()->GetPointInteraction({450, 250});
    ASSERT_TRUE(point.has_value());
    // x is (450 - 300) / 200 = 0.75 and y is (250 - 200) / 200 = 0.25.
    EXPECT_NEAR(point->m_texCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(point->m_texCoord.y, 0.25f, 1e-4f);
}

class MaskDefaultsTest : public MaskTest {
protected:
    void SetUp() override {
        root = runtime.CreateGameObject("Root");
        outside = Make("Outside", {0, 0}, ui);
        first = Make("First", {0, 0}, ui, {100, 50}, 0, root);
        wrongLayer = Make("WrongLayer", {0, 0}, popUp, {100, 50}, 0, root);
        // Marked default but disabled, so it tells apart the masks that heed the interaction flag
        // from the one that does not.
        disabledDefault = Make("DisabledDefault", {0, 0}, ui, {100, 50}, 0, root);
        disabledDefault->SetIsDefault(true);
        disabledDefault->SetInteractionEnabled(false);
        engine::GameObject* hidden = runtime.CreateGameObject("Hidden", nullptr, root);
        inactive = Make("Inactive", {0, 0}, ui, {100, 50}, 0, hidden);
        hidden->SetActive(false);
    }
    engine::GameObject* root = nullptr;
    RecordingSelectable* outside = nullptr;
    RecordingSelectable* first = nullptr;
    RecordingSelectable* wrongLayer = nullptr;
    RecordingSelectable* disabledDefault = nullptr;
    RecordingSelectable* inactive = nullptr;
};

TEST_F(MaskDefaultsTest, WithoutAnEnabledDefaultTheFirstCandidateIsTaken) {
    // The engine's order of the loaded scenes: "Root" and its children were made first.
    auto* all = MakeMask<UIInteractionFilterMaskAll>();
    // DisabledDefault is dropped from the candidates before the search for a marked default, so
    // the fallback applies.
    EXPECT_EQ(all->GetDefaultItem(), first);
    std::vector<UISelectable*> list;
    all->GetAllSelectable(list);
    EXPECT_EQ(list, (std::vector<UISelectable*>{first, wrongLayer, outside}));

    auto* byLayer = MakeMask<UIInteractionFilterMaskByLayer>();
    byLayer->SetLayerMask(engine::LayerMask::FromLayer(popUp));
    EXPECT_EQ(byLayer->GetDefaultItem(), wrongLayer);
    EXPECT_FALSE(byLayer->MatchesFilter(*first));

    auto* under = MakeMask<UIInteractionFilterMaskUnderHierarchy>();
    under->SetHierarchy(root);
    // The layer test keeps WrongLayer out; without it WrongLayer would match as well, being active
    // and under Root.
    under->SetLayerMask(true, engine::LayerMask::FromLayer(ui));
    EXPECT_EQ(under->GetDefaultItem(), first);
    EXPECT_TRUE(under->MatchesFilter(*first));
    EXPECT_FALSE(under->MatchesFilter(*outside));
    EXPECT_FALSE(under->MatchesFilter(*wrongLayer));
    // Outside is on the ui layer, and the light test does not look at the hierarchy.
    EXPECT_TRUE(under->MatchesFilterLight(*outside));
    // On the right layer and under Root, but its parent Hidden is inactive.
    EXPECT_FALSE(under->MatchesFilter(*inactive));
}

TEST_F(MaskDefaultsTest, TheIncludeDisabledMaskAnswersADisabledDefault) {
    auto* includeDisabled = MakeMask<UIInteractionFilterMaskUnderHierarchyIncludeDisabled>();
    includeDisabled->SetHierarchy(root);
    EXPECT_EQ(includeDisabled->GetDefaultItem(), disabledDefault);
    std::vector<UISelectable*> list;
    includeDisabled->GetAllSelectable(list);
    // Disabled is not the same as inactive: the disabled selectable stays in the list, the one
    // under Hidden does not.
    EXPECT_EQ(list, (std::vector<UISelectable*>{first, wrongLayer, disabledDefault}));
    EXPECT_FALSE(includeDisabled->MatchesFilter(*inactive));

    disabledDefault->SetInteractionEnabled(true);
    auto* under = MakeMask<UIInteractionFilterMaskUnderHierarchy>();
    under->SetHierarchy(root);
    // Once enabled, the marked default beats First, which stands earlier in the list.
    EXPECT_EQ(under->GetDefaultItem(), disabledDefault);
}

// Two side-by-side lists as one panel: both lists' selectables, each once, in list order; the
// default marked in the second list wins over the first list's first button.
TEST_F(MaskDefaultsTest, SeveralHierarchiesActAsOnePanel) {
    engine::GameObject* second = runtime.CreateGameObject("Second");
    auto* secondFirst = Make("SecondFirst", {0, 0}, ui, {100, 50}, 0, second);
    auto* secondDefault = Make("SecondDefault", {0, 0}, ui, {100, 50}, 0, second);
    // With no default marked anywhere, the first GetDefaultItem below must fall back to the first
    // candidate.
    disabledDefault->SetIsDefault(false);
    auto* mask = MakeMask<UIInteractionFilterMaskUnderHierarchies>();
    // Root is given twice to show that its selectables are listed once, at the first mention.
    mask->SetHierarchies({root, second, root});
    std::vector<UISelectable*> list;
    mask->GetAllSelectable(list);
    EXPECT_EQ(list, (std::vector<UISelectable*>{first, wrongLayer, secondFirst, secondDefault}));
    EXPECT_EQ(mask->GetDefaultItem(), first);
    secondDefault->SetIsDefault(true);
    EXPECT_EQ(mask->GetDefaultItem(), secondDefault);
    EXPECT_TRUE(mask->MatchesFilter(*secondFirst));
    EXPECT_FALSE(mask->MatchesFilter(*outside));
    EXPECT_FALSE(mask->MatchesFilter(*inactive));

    // A list destroyed with its screen leaves the other working.
    runtime.DestroyImmediate(second);
    // The same vector is reused: GetAllSelectable clears it, so no pointers to the destroyed
    // selectables remain, and the handle that no longer resolves is skipped.
    mask->GetAllSelectable(list);
    EXPECT_EQ(list, (std::vector<UISelectable*>{first, wrongLayer}));
}

}  // namespace
}  // namespace interface_test
