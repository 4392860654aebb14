/*
 * Runs the portrait booth together with a real livery booth, since a portrait has to wait for the
 * livery its model wears. The fixture builds the catalogue, the texture pool, the model and both
 * booths, and Frame stands in for the engine's loop by calling their Update methods. The tests
 * look at entry states, camera switches and texture pointers, not at pixels.
 */
#include "game/frontend/ShipPhotoBooth.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/display/SharedMaterialHolder.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frontend/ShipLiveryPhotobooth.h"

namespace {

using Livery = ShipUpgradeEquippableLiveryCatalogueItem;
using OstervaineCommon::TexturePool;

// A portrait booth whose ship model wears its livery from a livery booth, both with cameras only.
class ShipPhotoBoothTest : public ::testing::Test {
protected:
    ShipPhotoBoothTest() {
        scene = runtime.CreateScene("Test");
        catalogue = runtime.CreateGameObject("Catalogue", scene)->AddComponent<ShipUpgradeEquippableCatalogue>();
        catalogue->SetMasterList(&list);
        list.m_colourGroupItems.push_back(&group);
        base.SetName("Livery_Base");
        base.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::BaseTexture;
        base.m_texture = &basePicture;
        other.SetName("Livery_Other");
        other.m_category = ShipUpgradeItemBase::ShipUpgradeCategoryType::BaseTexture;
        // Two bases, so that a test can change what the record wears; only the first has a
        // picture.
        list.m_allUpgradeItems = {&base, &other};
        pool = runtime.CreateGameObject("Pool", scene)->AddComponent<TexturePool>();

        engine::GameObject* l = runtime.CreateGameObject("LiveryBooth", scene);
        liveryCamera = l->AddComponent<engine::Camera>();
        liveryBooth = l->AddComponent<ShipLiveryPhotobooth>();
        // The other handles stay unset, and the livery booth passes over them: it still queues,
        // switches its camera and finishes textures.
        liveryBooth->m_camera = liveryCamera;
        // Called by hand once the camera is assigned, because Awake switches off the camera it
        // finds in the handle.
        liveryBooth->Awake();

        engine::GameObject* model = runtime.CreateGameObject("Ship", scene);
        auto* livery = model->AddComponent<SetShipLiveryTexture>();
        livery->m_sharedMaterialHolder = model->AddComponent<SharedMaterialHolder>();
        livery->m_materialsToUpdate = {&hull};
        livery->m_isPhotobooth = true;
        graphics = model->AddComponent<ShipGraphics>();
        graphics->m_livery = livery;
        // The material the livery component works on, kept so that a test can read which texture
        // the model was given.
        hullCopy = livery->GetLiveryMaterials()[0];

        engine::GameObject* p = runtime.CreateGameObject("PortraitBooth", scene);
        camera = p->AddComponent<engine::Camera>();
        booth = p->AddComponent<ShipPhotoBooth>();
        booth->m_camera = camera;
        booth->m_shipGraphics = graphics;
        booth->Awake();
        record.SetUpgrade("BaseTexture", &base, false);
    }
    // The livery booth goes first, so a livery it finishes is already marked ready when the
    // portrait booth looks in the same frame.
    void Frame() {
        liveryBooth->Update();
        booth->Update();
    }

    // Declared before the runtime and so destroyed after it, which keeps the capture in place
    // through setup and teardown.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    ShipUpgradeEquippableMasterList list;
    ShipUpgradeEquippableCatalogue* catalogue = nullptr;
    ShipUpgradeLiveryBaseTextureColourGroup group;
    Livery base, other;
    engine::Texture basePicture;
    engine::Material hull;
    engine::Material* hullCopy = nullptr;
    TexturePool* pool = nullptr;
    engine::Camera* liveryCamera = nullptr;
    ShipLiveryPhotobooth* liveryBooth = nullptr;
    ShipGraphics* graphics = nullptr;
    engine::Camera* camera = nullptr;
    ShipPhotoBooth* booth = nullptr;
    // Declared last, so it is destroyed first, while the runtime and the pool's object still
    // exist.
    ShipUpgradeData record;
};

// The portrait is a 512 by 256 picture the pool keeps for the record; the booth dresses its model
// from a snapshot of the record, and draws only once the model's livery is drawn.
TEST_F(ShipPhotoBoothTest, APortraitIsDrawnOnceTheModelWearsTheRecordsLivery) {
    auto photo = record.GetPhoto();
    ASSERT_NE(photo, nullptr);
    engine::RenderTexture* texture = photo->GetRenderTexture();
    EXPECT_EQ(texture->GetWidth(), 512);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_EQ(texture->GetAntiAliasing(), 8);
    EXPECT_FALSE(photo->IsReady());
    EXPECT_EQ(record.GetPhoto(), photo) << "no second ask while nothing changed";

    // Only the portrait booth moves here: the model is dressed and its livery asked for, but the
    // livery booth has had no turn to draw it.
    booth->Update();
    EXPECT_EQ(pool->GetAssociatedTexture(record.GetLiveryOwner()), nullptr) << "the model wears a snapshot's livery";
    EXPECT_FALSE(camera->IsActiveAndEnabled()) << "waits for the livery";
    EXPECT_TRUE(liveryBooth->IsProcessing());
    int frames = 0;
    // The limit turns a booth that never gets ready into a failed assertion instead of an endless
    // loop.
    for (; frames < 10 && !camera->IsActiveAndEnabled(); ++frames) Frame();
    ASSERT_TRUE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), texture);
    EXPECT_NE(hullCopy->GetTexture("_Tex0"), &basePicture) << "the composed livery, not the bare base";
    // Needed beside the check above, which a null texture would pass as well.
    EXPECT_NE(hullCopy->GetTexture("_Tex0"), nullptr);
    // The camera came on in the last frame; this one closes the pass, marks the photo ready and,
    // with the queue empty, leaves the camera off.
    Frame();
    EXPECT_TRUE(photo->IsReady());
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_FALSE(booth->IsProcessing());

    // A change of the ship draws the same texture again.
    record.SetUpgrade("BaseTexture", &other, false);
    // The pool's entry is tied to the record's photo owner, so the pointer stays the same and only
    // its state goes back to waiting.
    EXPECT_EQ(record.GetPhoto(), photo);
    EXPECT_FALSE(photo->IsReady());
    for (int i = 0; i < 10 && !photo->IsReady(); ++i) Frame();
    EXPECT_TRUE(photo->IsReady());
}

// A record gone before its turn leaves nothing dangling; a texture the pool dropped is skipped.
TEST_F(ShipPhotoBoothTest, ARecordGoneBeforeItsTurnIsStillDrawnFromItsSnapshot) {
    // Held by pointer so that the record can be destroyed while its job is still queued.
    auto gone = std::make_unique<ShipUpgradeData>(record);
    auto photo = gone->GetPhoto();
    ASSERT_NE(photo, nullptr);
    // No Update has run yet, so from here on the booth has only its own copy to dress the model
    // from.
    gone.reset();
    for (int i = 0; i < 10 && !photo->IsReady(); ++i) Frame();
    EXPECT_TRUE(photo->IsReady());
    EXPECT_FALSE(booth->IsProcessing());
}

}  // namespace
