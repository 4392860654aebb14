// The walk-path preview on the shipped mission: shown for a walk, hidden for a target the crew
// member already stands on, in the danger colours for a walk outside the hull without a space
// suit (with the icon) or for an attack (without it), and the order's 1.2 s confirmation flash,
// during which the same crew member's hover previews are refused; the line's chevrons scroll
// toward the target while it previews and hold still while it flashes.
#include <gtest/gtest.h>

#include <cmath>

#include "app/HeadlessMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frontend/camera/PathPreview.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionPathPreview : public HeadlessMissionFixture {
protected:
    MissionPathPreview() : HeadlessMissionFixture("veltranix-mission-path") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        preview = dynamic_cast<PathPreview*>(ContextControl::Instance()->GetPathPreview());
        ASSERT_NE(preview, nullptr);
        icon = runtime.CreateGameObject("DangerIcon");
        icon->SetActive(false);  // as the preview hid it when it started
        preview->m_endCursorDangerIcon = icon;
        movement = free->GetMovementController();
    }
    bool Show(const engine::Vector3& along) {
        const engine::Vector3 target = movement->GetShipLocalPosition() + along;
        return preview->SetPath(*free, target, movement->GetNavMeshArea(), target);
    }
    engine::Color LineColour() const { return preview->m_line.Get()->GetStartColor(); }

    PathPreview* preview = nullptr;
    engine::GameObject* icon = nullptr;
    CharacterMovementController* movement = nullptr;
};

TEST_F(MissionPathPreview, ATargetUnderTheCrewMembersFeetShowsNoPreview) {
    struct Case {
        float along;
        bool shown;
    };
    // With the line 0.1 above the floor, targets nearer than about 0.173 along it are hidden.
    for (const Case c : {Case{0.0f, false}, Case{0.12f, false}, Case{0.16f, false}, Case{0.19f, true}, Case{0.5f, true},
                         Case{2.0f, true}}) {
        EXPECT_EQ(Show({-c.along, 0, 0}), c.shown) << c.along;
        EXPECT_EQ(preview->IsShowingPath(), c.shown) << c.along;
        EXPECT_EQ(preview->m_line.Get()->IsEnabled(), c.shown) << c.along;
    }
}

TEST_F(MissionPathPreview, AWalkOutsideWithoutASuitAndAnAttackShowTheDangerColours) {
    ASSERT_TRUE(Show({-1.5f, 0, 0}));
    EXPECT_EQ(LineColour(), preview->m_colorOKWalk);
    EXPECT_FALSE(icon->IsActiveInHierarchy());

    NavMeshArea* area = movement->GetNavMeshArea();
    ASSERT_NE(area, nullptr);
    area->m_isExternal = true;  // the walk now ends outside the hull
    ASSERT_TRUE(Show({-1.5f, 0, 0}));
    EXPECT_TRUE(preview->IsInDanger());
    EXPECT_EQ(LineColour(), preview->m_colorDangerWalk);
    EXPECT_TRUE(icon->IsActiveInHierarchy());

    // In a space suit the same walk is safe.
    engine::GameObject* suit = content.Instantiate(*content.Load<engine::Template>("templates/gear/SpaceSuit.json"),
                                                   &ship->GetLooseItemsTransform()->GetGameObject());
    suit->SetActive(true);
    suit->GetComponent<CarryableItem>()->PickUp(*free->GetItemCarrier());
    runtime.Step(kFrame);
    ASSERT_TRUE(Show({-1.5f, 0, 0}));
    EXPECT_FALSE(preview->IsInDanger());
    EXPECT_EQ(LineColour(), preview->m_colorOKWalk);
    EXPECT_FALSE(icon->IsActiveInHierarchy());
    area->m_isExternal = false;

    // An attack order: the danger colours, but no icon.
    preview->SetIsAttackCursorType(true);
    ASSERT_TRUE(Show({-1.5f, 0, 0}));
    EXPECT_EQ(LineColour(), preview->m_colorDangerWalk);
    EXPECT_FALSE(icon->IsActiveInHierarchy());
    preview->SetIsAttackCursorType(false);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionPathPreview, TheConfirmationFlashesFor1Point2SecondsAndHoldsOffTheSameMembersHover) {
    const engine::Vector3 target = movement->GetShipLocalPosition() + engine::Vector3{-2.0f, 0, 0};
    ASSERT_TRUE(preview->DoFlash(*free, target, movement->GetNavMeshArea(), target, nullptr, false));
    EXPECT_TRUE(preview->IsFlashing());
    Seconds(0.5f);
    // Hovering elsewhere for the same member changes nothing while it flashes.
    EXPECT_FALSE(Show({0, 0, 1.5f}));
    EXPECT_TRUE(preview->IsFlashing());
    EXPECT_LT((preview->GetEnd() - target).Magnitude(), 1e-4f);
    Seconds(0.6f);
    EXPECT_TRUE(preview->IsFlashing()) << "1.1 s in";
    Seconds(0.2f);
    EXPECT_FALSE(preview->IsFlashing());
    EXPECT_FALSE(preview->IsShowingPath());

    // Another member's hover ends the flash and shows its own path.
    ASSERT_TRUE(preview->DoFlash(*free, target, movement->GetNavMeshArea(), target, nullptr, false));
    CharacterAvatar* other = nullptr;
    for (const auto& avatar : runtime.FindObjectOfType<CrewSpawner>()->GetSpawnedCrew())
        if (avatar.Get() != free) other = avatar.Get();
    ASSERT_NE(other, nullptr);
    const engine::Vector3 otherTarget =
        other->GetMovementController()->GetShipLocalPosition() + engine::Vector3{0, 0, -1.0f};
    EXPECT_TRUE(preview->SetPath(*other, otherTarget, other->GetMovementController()->GetNavMeshArea(), otherTarget));
    EXPECT_FALSE(preview->IsFlashing());
    EXPECT_TRUE(preview->IsShowingPath());
}

TEST_F(MissionPathPreview, TheLinesChevronsScrollATileEveryTileTimeWhilePreviewingAndHoldWhileFlashing) {
    engine::LineRenderer* line = preview->m_line.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetTextureMode(), engine::LineTextureMode::Tile);
    // The line draws with its own copy; the material the content names stays as it was.
    const engine::Material* shared = content.Load<engine::Material>("materials/PathPreviewLine.json");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(line->GetSharedMaterial(), shared);
    ASSERT_NE(shared->GetMainTexture(), nullptr);
    EXPECT_EQ(shared->GetMainTexture()->GetWrapMode(), engine::TextureWrapMode::Repeat);
    const float tile = preview->m_tileTime;
    ASSERT_GT(tile, 0.0f);

    ASSERT_TRUE(Show({-2.0f, 0, 0}));
    const float start = preview->GetScrollOffset().x;
    preview->Scroll(tile * 0.25f);
    EXPECT_NEAR(preview->GetScrollOffset().x, std::fmod(start + 0.25f, 1.0f), 1e-4f);
    preview->Scroll(tile);
    EXPECT_NEAR(preview->GetScrollOffset().x, std::fmod(start + 0.25f, 1.0f), 1e-4f) << "a whole tile wraps";
    EXPECT_EQ(shared->GetMainTextureOffset().x, 0.0f) << "the content's material never moves";
    EXPECT_EQ(shared->GetMainTextureScale().x, 3.0f);

    const engine::Vector3 target = movement->GetShipLocalPosition() + engine::Vector3{-2.0f, 0, 0};
    ASSERT_TRUE(preview->DoFlash(*free, target, movement->GetNavMeshArea(), target, nullptr, false));
    const float held = preview->GetScrollOffset().x;
    preview->Scroll(tile * 0.3f);
    EXPECT_FLOAT_EQ(preview->GetScrollOffset().x, held);
}

}  // namespace
