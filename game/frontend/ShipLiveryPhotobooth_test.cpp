#include "game/frontend/ShipLiveryPhotobooth.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

using Livery = ShipUpgradeEquippableLiveryCatalogueItem;
using OstervaineCommon::TextureOwner;
using OstervaineCommon::TexturePool;

// A booth with a base square, two art slots and one text slot, over a catalogue of one colour
// group; the record wears a base, art in the nose and a text in "MainText".
class ShipLiveryPhotoboothTest : public ::testing::Test {
protected:
    ShipLiveryPhotoboothTest() {
        scene = runtime.CreateScene("Test");
        catalogue = runtime.CreateGameObject("Catalogue", scene)->AddComponent<ShipUpgradeEquippableCatalogue>();
        catalogue->SetMasterList(&list);
        group.m_color1 = engine::Color(0, 0, 1, 1);
        group.m_color2 = engine::Color(0, 1, 0, 1);
        group.m_color3 = engine::Color(1, 0, 0, 1);
        list.m_colourGroupItems.push_back(&group);
        for (Livery* item : {&base, &art, &text, &none}) list.m_allUpgradeItems.push_back(item);
        base.SetName("Livery_Base");
        base.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::BaseTexture;
        base.m_texture = &basePicture;
        art.SetName("Livery_Art");
        art.m_texture = &artPicture;
        text.SetName("Livery_Text");
        none.SetName("Livery_None");
        none.m_isEmptyItem = true;
        pool = runtime.CreateGameObject("Pool", scene)->AddComponent<TexturePool>();

        engine::GameObject* o = runtime.CreateGameObject("LiveryBooth", scene);
        camera = runtime.CreateGameObject("Camera", scene, o)->AddComponent<engine::Camera>();
        booth = o->AddComponent<ShipLiveryPhotobooth>();
        booth->m_camera = camera;
        booth->m_baseTextureRenderer = Square("Base");
        booth->m_artSlots = {Square("Nose"), Square("Tail")};
        booth->m_artSlotsSlotNames = {"ArtNose", "ArtTail"};
        engine::GameObject* t = runtime.CreateGameObject("MainText", scene, o);
        t->AddComponent<engine::Renderer>();
        textMesh = t->AddComponent<MultiFontTextMesh>();
        booth->m_textMeshes = {textMesh};
        booth->m_textMeshSlotNames = {"MainText"};
        booth->m_targetSize = 257;
        booth->Awake();

        record.SetUpgrade("BaseTexture", &base, false);
        record.SetUpgrade("ArtNose", &art, false);
        record.SetUpgrade("ArtTail", &none, false);
        record.SetUpgrade("MainText", &text, false);
        record.SetShipName("Kestrel");
    }
    engine::Renderer* Square(const char* name) {
        engine::GameObject* o = runtime.CreateGameObject(name, scene);
        auto* renderer = o->AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(&shared);
        return renderer;
    }
    engine::Material& BaseMaterial() { return *booth->m_baseTextureRenderer.Get()->GetMaterial(); }
    engine::Material& ArtMaterial(size_t i) { return *booth->m_artSlots[i].Get()->GetMaterial(); }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    ShipUpgradeEquippableMasterList list;
    ShipUpgradeEquippableCatalogue* catalogue = nullptr;
    ShipUpgradeLiveryBaseTextureColourGroup group;
    Livery base, art, text, none;
    engine::Texture basePicture, artPicture;
    engine::Material shared;
    TexturePool* pool = nullptr;
    engine::Camera* camera = nullptr;
    ShipLiveryPhotobooth* booth = nullptr;
    MultiFontTextMesh* textMesh = nullptr;
    ShipUpgradeData record;
};

// The base shows in the record's colours (a custom colour that does not read is white), each art
// slot flips by its code and an empty one hides, and a text slot that does not take its own text
// shows the ship's name. The booth's squares wear copies: the shared material stays as it was.
TEST_F(ShipLiveryPhotoboothTest, TheBoothIsDressedFromTheRecordsLiverySettings) {
    record.SetExtraInfo("BaseTexture", "ColorCustom", "true");
    record.SetExtraInfo("BaseTexture", "Color1", "#FF0000");
    record.SetExtraInfo("BaseTexture", "Color2", "not a colour");
    record.SetExtraInfo("BaseTexture", "Color3", "#0000FF");
    record.SetExtraInfo("MainText", "CustomText", "false");
    record.SetExtraInfo("MainText", "Text", "Ignored");
    record.SetExtraInfo("MainText", "Color1", "#00FF00");
    struct Flip {
        const char* code;
        float x, y;
    };
    for (const Flip& flip : {Flip{"2", -1, -1}, Flip{"1", -1, 1}, Flip{"3", 1, -1}, Flip{"0", 1, 1}, Flip{"x", 1, 1}}) {
        record.SetExtraInfo("ArtNose", "Flip", flip.code);
        booth->SetFromLiverySettings(record, false);
        EXPECT_EQ(ArtMaterial(0).GetMainTextureScale(), engine::Vector2(flip.x, flip.y)) << flip.code;
        EXPECT_EQ(ArtMaterial(0).GetMainTextureOffset(), engine::Vector2(flip.x < 0 ? 1 : 0, flip.y < 0 ? 1 : 0))
            << flip.code;
    }
    EXPECT_EQ(BaseMaterial().GetMainTexture(), &basePicture);
    EXPECT_EQ(BaseMaterial().GetColor("_Color1"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(BaseMaterial().GetColor("_Color2"), engine::Color::White);
    EXPECT_EQ(BaseMaterial().GetColor("_Color3"), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(ArtMaterial(0).GetMainTexture(), &artPicture);
    EXPECT_TRUE(booth->m_artSlots[0].Get()->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(booth->m_artSlots[1].Get()->GetGameObject().GetActiveSelf()) << "an empty item hides its art";
    EXPECT_EQ(textMesh->GetBasicString(), u"Kestrel");
    EXPECT_EQ(shared.GetMainTexture(), nullptr);

    // The group's colours without custom ones; a text slot with its own text shows it.
    record.SetExtraInfo("BaseTexture", "ColorCustom", "false");
    record.SetExtraInfo("MainText", "CustomText", "true");
    booth->SetFromLiverySettings(record, false);
    EXPECT_EQ(BaseMaterial().GetColor("_Color1"), group.m_color1);
    EXPECT_EQ(BaseMaterial().GetColor("_Color3"), group.m_color3);
    EXPECT_EQ(textMesh->GetBasicString(), u"Ignored");
    record.SetUpgrade("MainText", &none, false);
    booth->SetFromLiverySettings(record, false);
    EXPECT_EQ(textMesh->GetBasicString(), u"");
}

// A record asks for its livery once and again only after it changed; the booth draws it a frame
// later into a square of its size times the scale (halves to even), one livery a frame, and two
// asks for one owner while it waits draw once. A copy of the record owns a picture of its own.
TEST_F(ShipLiveryPhotoboothTest, ALiveryIsDrawnIntoTheRecordsPooledTextureAFrameAfterItIsAsked) {
    auto entry = record.GetLiveryTexture(0.5f, false, true);
    ASSERT_NE(entry, nullptr);
    engine::RenderTexture* texture = entry->GetRenderTexture();
    EXPECT_EQ(texture->GetWidth(), 128);
    EXPECT_EQ(texture->GetHeight(), 128);
    EXPECT_EQ(texture->GetFilterMode(), engine::FilterMode::Point);
    EXPECT_FALSE(entry->IsReady());
    EXPECT_TRUE(booth->IsProcessing());
    EXPECT_EQ(record.GetLiveryTexture(0.5f, false, true), entry) << "no second ask while nothing changed";

    ShipUpgradeData copy = record;
    auto copied = copy.GetLiveryTexture(1.0f, false, false);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, entry);
    EXPECT_EQ(copied->GetRenderTexture()->GetWidth(), 257);

    booth->Update();
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), texture);
    EXPECT_EQ(BaseMaterial().GetMainTexture(), &basePicture);
    booth->Update();
    EXPECT_TRUE(entry->IsReady());
    EXPECT_FALSE(copied->IsReady()) << "one livery a frame";
    EXPECT_EQ(camera->GetTargetTexture(), copied->GetRenderTexture());
    booth->Update();
    EXPECT_TRUE(copied->IsReady());
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_FALSE(booth->IsProcessing());

    record.SetForceRefresh();
    EXPECT_EQ(record.GetLiveryTexture(0.5f, false, true), entry) << "drawn again into the same texture";
    record.SetForceRefresh();
    record.GetLiveryTexture(0.5f, false, true);
    EXPECT_FALSE(entry->IsReady());
    booth->Update();
    booth->Update();
    EXPECT_TRUE(entry->IsReady());
    EXPECT_FALSE(booth->IsProcessing()) << "asked twice while waiting, drawn once";
}

}  // namespace
