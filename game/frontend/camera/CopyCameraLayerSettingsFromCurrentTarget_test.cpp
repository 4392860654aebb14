/*
 * Drives a real CameraBrain and the copier by hand, frame by frame, and checks the culling mask
 * and the shadow quality that come out. The fixture puts camera, brain and copier on one object;
 * Make adds virtual cameras with or without settings, and Frame advances time. The first tests
 * cover layers and the timing of blends, the later ones the choice of shadow row and its timing.
 */
#include "game/frontend/camera/CopyCameraLayerSettingsFromCurrentTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ShadowQuality.h"
#include "engine/render/VirtualCamera.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"
#include "game/frontend/camera/LayerSettings.h"

namespace {

using ChangeOn = CameraLayerSettingsHolder::ChangeOn;

class CopyCameraLayerSettingsTest : public ::testing::Test {
protected:
    // The object stays inactive until the handles are set, because the copier's OnEnable
    // subscribes just when m_cameraRigBrain already resolves. Enabled too early, it would miss the
    // activations.
    CopyCameraLayerSettingsTest() {
        engine::GameObject* o = runtime.CreateGameObject("Main");
        o->SetActive(false);
        camera = o->AddComponent<engine::Camera>();
        brain = o->AddComponent<engine::CameraBrain>();
        brain->m_camera = camera;
        brain->m_defaultBlendSeconds = 1.0f;
        copier = o->AddComponent<CopyCameraLayerSettingsFromCurrentTarget>();
        copier->m_targetCamera = camera;
        copier->m_cameraRigBrain = brain;
        o->SetActive(true);
    }
    // The holder goes on before the VirtualCamera, so the settings are in place by the time the
    // camera can go live. The growing x position keeps the cameras apart, so a blend has a
    // distance to cover.
    engine::VirtualCamera* Make(int32_t mask, ChangeOn changeOn, bool holder = true) {
        engine::GameObject* o = runtime.CreateGameObject("V");
        o->GetTransform().SetPosition({static_cast<float>(++made), 0, 0});
        if (holder) {
            auto* h = o->AddComponent<CameraLayerSettingsHolder>();
            auto& settings = layerSettings.emplace_back(std::make_unique<LayerSettings>());
            settings->m_layerMask = mask;
            h->m_layerSettings = settings.get();
            h->m_changeOn = changeOn;
        }
        return o->AddComponent<engine::VirtualCamera>();
    }
    // The brain goes first, so that the copier sees this frame's blend state: in the frame that
    // ends a blend, the new layers are applied at once and not one frame later.
    void Frame(float seconds) {
        brain->ManualUpdate(seconds);
        copier->LateUpdate();
    }

    std::vector<std::unique_ptr<LayerSettings>> layerSettings;  // outlive the holders
    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CopyCameraLayerSettingsFromCurrentTarget* copier = nullptr;
    int made = 0;
};

TEST_F(CopyCameraLayerSettingsTest, InstantLayersApplyAtOnceAndBlendFinishLayersOnlyOnceTheBlendEnds) {
    Make(0b0011, ChangeOn::Instant);
    Frame(0.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0011);

    Make(0b1100, ChangeOn::BlendFinish);
    Frame(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(copier->IsWaitingForBlendFinish());
    // The default blend lasts 1 second: 0.6 is still inside it, and the second 0.6 brings the
    // total to 1.2, past its end.
    Frame(0.6f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0011) << "the previous layers until the blend ends";
    Frame(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->GetCullingMask(), 0b1100);
    EXPECT_FALSE(copier->IsWaitingForBlendFinish());

    // A camera without settings changes nothing.
    Make(0, ChangeOn::Instant, false);
    Frame(0.0f);
    // Two seconds outlast the blend, so a change that came late would show up as well.
    Frame(2.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b1100);

    // A holder that names no layer settings draws every layer.
    engine::GameObject* bare = runtime.CreateGameObject("Bare");
    bare->GetTransform().SetPosition({static_cast<float>(++made), 0, 0});
    bare->AddComponent<CameraLayerSettingsHolder>();
    bare->AddComponent<engine::VirtualCamera>();
    Frame(0.0f);
    Frame(2.0f);
    EXPECT_EQ(camera->GetCullingMask(), engine::LayerMask::kEverything);
}

// The wait belongs to the copier and not to a camera, so a camera that cuts in has to end it by
// being applied itself.
TEST_F(CopyCameraLayerSettingsTest, ABlendFinishWaitUsesTheCameraLiveWhenTheBlendEnds) {
    Make(0b0001, ChangeOn::Instant);
    Frame(0.0f);
    engine::VirtualCamera* slow = Make(0b0010, ChangeOn::BlendFinish);
    Frame(0.0f);
    // Before the blend into `slow` ends, another camera cuts in instantly.
    slow->SetEnabled(false);
    engine::VirtualCamera* cut = Make(0b0100, ChangeOn::Instant);
    // A zero blend time turns the takeover into a cut, so the mask is expected in the very next
    // frame.
    cut->m_blendInSeconds = 0.0f;
    Frame(0.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0100);
    // By now the blend into the first camera would have finished; a wait tied to that camera would
    // set 0b0010 here.
    Frame(1.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0100) << "the stale wait does not bring back the left camera's layers";
}

}  // namespace

namespace {

using Kind = CameraLayerSettingsHolder::ShadowSettings;
using Row = CopyCameraLayerSettingsFromCurrentTarget::ShadowSetting;

// Fills the fields these tests compare; the splits and the resolution keep their defaults.
Row ShadowRow(Kind kind, bool wildCard, bool on, int cascades, float distance) {
    Row row;
    row.m_forShadowSetting = kind;
    row.m_wildCard = wildCard;
    row.m_shadowSettings.m_enableShadows = on;
    row.m_shadowSettings.m_numCascades = cascades;
    row.m_shadowSettings.m_distances = distance;
    return row;
}

TEST_F(CopyCameraLayerSettingsTest, EachViewTakesTheFirstMatchingRowOfThePlatformsShadowTable) {
    engine::ShadowQuality& quality = engine::ShadowQuality::Of(runtime);
    // OverheadInternal appears twice with different numbers, so a search that took the last match
    // would give 1 cascade and distance 10 instead of 2 and 60.
    copier->m_pcShadowSettings = {ShadowRow(Kind::OverheadInternal, false, true, 2, 60),
                                  ShadowRow(Kind::ExternalFar, false, false, 4, 800),
                                  ShadowRow(Kind::OverheadInternal, false, true, 1, 10)};
    // ExternalFar expects 2 and 60 rather than its own 4 and 800, since a row with shadows off
    // changes nothing but the enabled flag. The last case shows that a matching row switches the
    // shadows on again.
    struct Case {
        Kind kind;
        bool enabled;
        int cascades;
        float distance;
    };
    // The unmatched kind keeps what the view before it set.
    for (const Case& c : {Case{Kind::OverheadInternal, true, 2, 60}, Case{Kind::ExternalFar, false, 2, 60},
                          Case{Kind::ExternalClose, false, 2, 60}, Case{Kind::OverheadInternal, true, 2, 60}}) {
        copier->SetShadows(c.kind);
        EXPECT_EQ(quality.enabled, c.enabled) << static_cast<int>(c.kind);
        EXPECT_EQ(quality.cascadeCount, c.cascades) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(quality.distance, c.distance) << static_cast<int>(c.kind);
    }

    // A wild card first answers for every kind.
    copier->m_pcShadowSettings.insert(copier->m_pcShadowSettings.begin(), ShadowRow(Kind::Default, true, true, 3, 99));
    // None of these kinds is Default, the kind stored in the new row, so the match comes from the
    // wild card alone.
    for (Kind kind : {Kind::OverheadInternal, Kind::ExternalFar, Kind::BattlestationInternal}) {
        copier->SetShadows(kind);
        EXPECT_TRUE(quality.enabled);
        EXPECT_EQ(quality.cascadeCount, 3);
        EXPECT_FLOAT_EQ(quality.distance, 99.0f);
    }
}

TEST_F(CopyCameraLayerSettingsTest, ABlendFinishViewKeepsThePreviousShadowsUntilItIsReallyThere) {
    engine::ShadowQuality& quality = engine::ShadowQuality::Of(runtime);
    copier->m_pcShadowSettings = {ShadowRow(Kind::OverheadInternal, false, true, 2, 60),
                                  ShadowRow(Kind::ExternalFar, false, true, 4, 800)};
    engine::VirtualCamera* inside = Make(0b01, ChangeOn::Instant);
    // Make leaves the shadow kind at its default, so it is set here, before the Frame in which the
    // camera is activated and its holder read.
    inside->GetGameObject().GetComponent<CameraLayerSettingsHolder>()->m_getShadowSettings = Kind::OverheadInternal;
    Frame(0.0f);
    EXPECT_FLOAT_EQ(quality.distance, 60.0f);

    engine::VirtualCamera* outside = Make(0b10, ChangeOn::BlendFinish);
    outside->GetGameObject().GetComponent<CameraLayerSettingsHolder>()->m_getShadowSettings = Kind::ExternalFar;
    Frame(0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(quality.distance, 60.0f) << "mid-blend";
    // 0.5 + 0.6 = 1.1 seconds, just past the one-second blend, so the outside view's row takes
    // effect in this frame.
    Frame(0.6f);
    EXPECT_FLOAT_EQ(quality.distance, 800.0f);
    EXPECT_EQ(quality.cascadeCount, 4);
}

}  // namespace
