/*
 * Shows a series of logo textures while system loading is held back, then lets loading go on.
 * Awake pauses the loader and Start launches the routine, which plays a show and a hide clip
 * around each texture, clears the loader's pause and splash flags, and finally destroys its own
 * object. The loader, version info, logo renderer and clip player may each be absent; the steps
 * that need them are then skipped.
 */
#include "game/frame/startup/SplashScreenDisplayer.h"

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/startup/VersionInfo.h"

VX_REGISTER_COMPONENT(SplashScreenDisplayer);

void SplashScreenDisplayer::SplashScreenTexture::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_buildFlagRequired", m_buildFlagRequired);
}

void SplashScreenDisplayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_showAnimation", m_showAnimation);
    engine::Field(v, "m_hideAnimation", m_hideAnimation);
    engine::Field(v, "m_hideAllAnimation", m_hideAllAnimation);
    engine::Field(v, "m_animToPlay", m_animToPlay);
    engine::Field(v, "m_logoRenderer", m_logoRenderer);
    engine::Field(v, "m_texturesToShow", m_texturesToShow);
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_betweenTime", m_betweenTime);
    engine::Field(v, "m_doNotReleaseObject", m_doNotReleaseObject);
}

void SplashScreenDisplayer::Awake() {
    // Done in Awake, which comes before Start, so loading is already held when the first splash
    // begins. Only the end of ShowSplashes lifts the pause again.
    if (SystemLoader* loader = SystemLoader::Instance()) loader->SetPauseLoading(true);
}

void SplashScreenDisplayer::Start() { StartRoutine(ShowSplashes()); }

std::vector<engine::Texture*> SplashScreenDisplayer::CollectTextures() const {
    // Without version info, entries that require a build flag are left out and those without one
    // still show.
    VersionInfo* version = VersionInfo::Instance();
    std::vector<engine::Texture*> textures;
    for (const SplashScreenTexture& entry : m_texturesToShow) {
        // An entry without a texture has nothing to show (and no size to lay out).
        if (!entry.m_texture) continue;
        if (entry.m_buildFlagRequired.empty() || (version && version->ContainsFlag(entry.m_buildFlagRequired)))
            textures.push_back(entry.m_texture);
    }
    return textures;
}

void SplashScreenDisplayer::ShowLogo(engine::Texture* texture) {
    engine::Renderer* renderer = m_logoRenderer.Get();
    if (!renderer) return;
    if (engine::Material* material = renderer->GetSharedMaterial()) material->SetMainTexture(texture);
    // A texture without a size keeps the previous layout rather than an infinite one.
    if (texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
    // The width is fixed and the height follows: 1024 by 512 gives an aspect of 2 and half the
    // width as height. Without the casts, 512 by 1024 would divide to 0 and make the height
    // infinite.
    float aspect = static_cast<float>(texture->GetWidth()) / static_cast<float>(texture->GetHeight());
    renderer->GetTransform().SetLocalScale(engine::Vector3(c_logoWidth, c_logoWidth / aspect, 1.0f));
}

// False means nothing was started, which lets the routine skip its wait. The clip is added first
// because Play finds it by name.
bool SplashScreenDisplayer::PlayClip(engine::AnimationClip* clip) {
    engine::ClipPlayer* player = m_animToPlay.Get();
    if (!player || !clip) return false;
    player->AddClip(clip);
    return player->Play(clip->GetName());
}

// A missing player counts as not playing, so a wait on this cannot hang for lack of one.
bool SplashScreenDisplayer::IsAnimationPlaying() const {
    engine::ClipPlayer* player = m_animToPlay.Get();
    return player && player->IsPlaying();
}

engine::Routine SplashScreenDisplayer::ShowSplashes() {
    VersionInfo* version = VersionInfo::Instance();
    if (version && version->DoNotRelease() && m_doNotReleaseObject) m_doNotReleaseObject->SetActive(true);

    // Comes before the first wait, because a scene change during the splashes would otherwise take
    // this object and its running routine down.
    engine::Runtime::Current().DontDestroyOnLoad(&GetGameObject());
    if (SystemLoader* loader = SystemLoader::Instance()) loader->SetSplashSequence(true);

    std::vector<engine::Texture*> textures = CollectTextures();
    // One awaitable serves every clip; its condition asks the player afresh each time.
    auto playing = engine::WaitWhile([this] { return IsAnimationPlaying(); });
    for (engine::Texture* texture : textures) {
        ShowLogo(texture);
        if (PlayClip(m_showAnimation)) co_await playing;
        // Counted from the end of the show clip: a 1 s clip and a minimum of 2 s keep the logo up
        // for 3 s before the hide clip starts.
        co_await engine::WaitRealSeconds(m_minTime);
        if (PlayClip(m_hideAnimation)) co_await playing;
        co_await engine::WaitRealSeconds(m_betweenTime);
    }
    // Outside the loop, so it plays once, even when no texture qualified.
    if (PlayClip(m_hideAllAnimation)) co_await playing;

    // Looked up again because many frames may have passed since the first lookup.
    if (SystemLoader* loader = SystemLoader::Instance()) {
        loader->SetPauseLoading(false);
        loader->SetSplashSequence(false);
    }
    // The object was exempted from scene unloading, so it has to remove itself. This stays last
    // because the routine belongs to the object being destroyed.
    engine::Runtime::Current().Destroy(&GetGameObject());
}
