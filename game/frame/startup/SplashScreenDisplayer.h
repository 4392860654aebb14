// Shows the start-up logos one after another while the system loader waits: each logo's show
// animation, a minimum time, its hide animation and a pause (the waits in real time), then the
// closing animation; logos that need a build flag the build lacks are left out. The loader is
// paused from the splash's creation until it has finished, and the splash object goes away then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
class GameObject;
class Renderer;
class Texture;
}  // namespace engine

class SplashScreenDisplayer : public engine::Component {
public:
    struct SplashScreenTexture {
        engine::Texture* m_texture = nullptr;
        std::string m_buildFlagRequired;  // empty: always shown
        void VisitFields(engine::FieldVisitor& v);
    };

    // The logo's width in scene units; its height follows the texture's aspect.
    static constexpr float c_logoWidth = 1024.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowSplashes();
    std::vector<engine::Texture*> CollectTextures() const;
    void ShowLogo(engine::Texture* texture);
    // Plays the clip on the splash's player; false when there is nothing to play.
    bool PlayClip(engine::AnimationClip* clip);
    bool IsAnimationPlaying() const;

    engine::AnimationClip* m_showAnimation = nullptr;
    engine::AnimationClip* m_hideAnimation = nullptr;
    engine::AnimationClip* m_hideAllAnimation = nullptr;
    engine::Handle<engine::ClipPlayer> m_animToPlay;
    engine::Handle<engine::Renderer> m_logoRenderer;
    std::vector<SplashScreenTexture> m_texturesToShow;
    float m_minTime = 0.0f;
    float m_betweenTime = 0.0f;
    engine::Handle<engine::GameObject> m_doNotReleaseObject;
};
