// Dresses the menu scene for the current game mode and the player's progress: which object sets
// show, the menu music, the statue crew on the hologram figures and the statue ship's portrait on
// the hologram surfaces; and the fade that re-dresses the scene when the campaign is switched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Renderer;
}  // namespace engine
class MainMenuCrewHolograms;
class ShipUpgradeData;
class UIScreen;

class MainMenuSetUpEnvironment : public engine::Component {
public:
    using ObjectSet = std::vector<engine::Handle<engine::GameObject>>;

    MainMenuSetUpEnvironment();
    ~MainMenuSetUpEnvironment() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    void SetFromSave();
    void SetInternal(int startScreenIndex, bool hasCompletedGame, bool hasCompletedDLC01);
    void Clear();
    void FadeOutAndSet();
    bool IsFading() const { return m_fading; }

    ObjectSet m_objectsToEnableOnReady;
    ObjectSet m_objectsToEnableGameComplete;
    ObjectSet m_objectsToEnableGameNotComplete;
    ObjectSet m_objectsToEnableMainCampaign;
    ObjectSet m_objectsToEnableDLC01;
    ObjectSet m_objectsToEnableDLC01Completed;
    ObjectSet m_objectsToEnableDemo;
    std::vector<engine::Handle<engine::Renderer>> m_hologramRenderers;
    std::vector<engine::Handle<MainMenuCrewHolograms>> m_crewHolograms;
    engine::Handle<engine::ClipPlayer> m_faderAnimation;
    std::string m_fadeOutClip;
    std::string m_fadeInClip;
    float m_fadeLength = 0.5f;
    engine::Handle<UIScreen> m_mainMenuScreen;
    ObjectSet m_dlcChampions;
    std::vector<std::string> m_dlcChampionStrings;
    // The ship portrait in use, none at first.
    OstervaineCommon::TexturePool::ActiveTexturePtr m_activeTexture;

private:
    engine::Routine FadeOutAndSetCo();
    void SetUpStatues();
    void SetUpStatueShip();

    bool m_fading = false;
    // The stand-in ship of a profile that has played none; its portrait is owned by it.
    std::unique_ptr<ShipUpgradeData> m_freshShip;
};
