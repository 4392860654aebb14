/*
 * Reads the current mode and system data, then switches object sets, music, statues and the ship
 * portrait to match. SetFromSave gathers the inputs and SetInternal applies them: it turns the
 * sets off first, then turns on those of one branch, so it can be run again at any time.
 * FadeOutAndSet wraps the same work in a routine that hides the change behind a fade. The portrait
 * is shared state between calls: its use is begun in SetUpStatueShip and ended by the next call or
 * by OnDisable.
 */
#include "game/frontend/mainmenu/MainMenuSetUpEnvironment.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/startup/GameMode.h"
#include "game/frontend/mainmenu/MainMenuCrewHolograms.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

VX_REGISTER_COMPONENT(MainMenuSetUpEnvironment);

namespace {
void SetAll(const MainMenuSetUpEnvironment::ObjectSet& set, bool active) {
    for (const auto& object : set)
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ShipUpgradeData, and destroying the unique_ptr that holds one needs the full type.
MainMenuSetUpEnvironment::MainMenuSetUpEnvironment() = default;
MainMenuSetUpEnvironment::~MainMenuSetUpEnvironment() = default;

void MainMenuSetUpEnvironment::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectsToEnableOnReady", m_objectsToEnableOnReady);
    engine::Field(v, "m_objectsToEnableGameComplete", m_objectsToEnableGameComplete);
    engine::Field(v, "m_objectsToEnableGameNotComplete", m_objectsToEnableGameNotComplete);
    engine::Field(v, "m_objectsToEnableMainCampaign", m_objectsToEnableMainCampaign);
    engine::Field(v, "m_objectsToEnableDLC01", m_objectsToEnableDLC01);
    engine::Field(v, "m_objectsToEnableDLC01Completed", m_objectsToEnableDLC01Completed);
    engine::Field(v, "m_objectsToEnableDemo", m_objectsToEnableDemo);
    engine::Field(v, "m_crewHolograms", m_crewHolograms);
    engine::Field(v, "m_faderAnimation", m_faderAnimation);
    engine::Field(v, "m_fadeOutClip", m_fadeOutClip);
    engine::Field(v, "m_fadeInClip", m_fadeInClip);
    engine::Field(v, "m_fadeLength", m_fadeLength);
    engine::Field(v, "m_mainMenuScreen", m_mainMenuScreen);
    engine::Field(v, "m_hologramRenderers", m_hologramRenderers);
    engine::Field(v, "m_dlcChampions", m_dlcChampions);
    engine::Field(v, "m_dlcChampionStrings", m_dlcChampionStrings);
}

// Missing data falls back to the plainest scene: no mode counts as index 0 and no system data as
// nothing completed, which gives the main campaign set, the not-complete set and
// MAINMENU_MUSIC_BAD.
void MainMenuSetUpEnvironment::SetFromSave() {
    const GameMode* mode = campaign_context::CurrentMode();
    const SystemData* system = SaveTypeAccess::CurrentSystemData();
    SetInternal(mode ? mode->GetStartScreenIndex() : 0, system && system->HasCompletedGame(),
                system && system->HasCompletedDLC1());
}

// The champions are not in this list. They are switched one by one in SetInternal, in the branch
// for an unfinished DLC01, and keep their state here.
void MainMenuSetUpEnvironment::Clear() {
    for (const ObjectSet* set : {&m_objectsToEnableOnReady, &m_objectsToEnableGameComplete,
                                 &m_objectsToEnableGameNotComplete, &m_objectsToEnableMainCampaign,
                                 &m_objectsToEnableDLC01, &m_objectsToEnableDLC01Completed, &m_objectsToEnableDemo})
        SetAll(*set, false);
}

// Clearing comes first because the steps after it mostly turn sets on: an object that belongs to
// two sets ends up active if either of them is chosen.
void MainMenuSetUpEnvironment::SetInternal(int startScreenIndex, bool hasCompletedGame, bool hasCompletedDLC01) {
    Clear();
    const engine::GameObject* on = &GetGameObject();
    engine::Audio::PostEvent("RESET_INTRO_MUSIC", on);
    SystemData* system = SaveTypeAccess::CurrentSystemData();
    // Without system data music counts as on. With it, both the switch and a volume above zero are
    // needed, so music switched on at volume 0 still takes the silent path.
    const bool musicOn = !system || (system->GetMusic() && system->GetMusicVolume() > 0.0f);
    // The loading drone is stopped on both paths. With music, the track is posted first and the
    // drone stopped after it; without, no track is posted and the drone gets the slow stop
    // instead.
    auto music = [&](const char* event) {
        if (musicOn) {
            engine::Audio::PostEvent(event, on);
            engine::Audio::PostEvent("LOADING_DRONE_STOP", on);
        } else {
            engine::Audio::PostEvent("LOADING_DRONE_STOP_SLOW", on);
        }
    };
    // Index 0 is the main campaign and any other index takes the DLC01 branches, where
    // hasCompletedGame plays no part.
    if (startScreenIndex == 0) {
        music(hasCompletedGame ? "MAINMENU_MUSIC_GOOD" : "MAINMENU_MUSIC_BAD");
        SetAll(m_objectsToEnableMainCampaign, true);
        SetAll(hasCompletedGame ? m_objectsToEnableGameComplete : m_objectsToEnableGameNotComplete, true);
    } else if (hasCompletedDLC01) {
        music("MAINMENU_MUSIC_GOOD");
        SetAll(m_objectsToEnableDLC01Completed, true);
    } else {
        music("MAINMENU_MUSIC_DLC01");
        SetAll(m_objectsToEnableDLC01, true);
        // A defeated champion has left the scene.
        static const std::vector<std::string> kNone;
        const std::vector<std::string>& defeated = system ? system->GetDefeatedDLC01Champions() : kNone;
        // Champions and names are paired by index. A champion beyond the end of the name list
        // counts as not defeated: with three champions and two names, the one at index 2 is always
        // set active. Both outcomes are written, so a champion hidden by an earlier call can come
        // back.
        for (size_t i = 0; i < m_dlcChampions.size(); ++i) {
            engine::GameObject* champion = m_dlcChampions[i].Get();
            if (!champion) continue;
            const bool gone = i < m_dlcChampionStrings.size() &&
                              std::find(defeated.begin(), defeated.end(), m_dlcChampionStrings[i]) != defeated.end();
            champion->SetActive(!gone);
        }
    }
    SetAll(m_objectsToEnableOnReady, true);
    SetUpStatues();
    SetUpStatueShip();
}

// The use of the old portrait is ended before the new one is fetched, so each Use is matched by
// one StopUse however often the scene is dressed.
void MainMenuSetUpEnvironment::SetUpStatueShip() {
    if (m_activeTexture) m_activeTexture->StopUse();
    m_activeTexture.reset();
    SystemData* system = SaveTypeAccess::CurrentSystemData();
    const ShipUpgradeData* ship = system ? system->GetStatueShip() : nullptr;
    if (!ship) {
        // Built on the first call that needs it and reused afterwards. It must outlive the
        // portrait taken from it below, hence a member and not a local.
        if (!m_freshShip) {
            m_freshShip = std::make_unique<ShipUpgradeData>();
            m_freshShip->SetUpNewOrPatch();
        }
        ship = m_freshShip.get();
    }
    m_activeTexture = ship->GetPhoto();
    if (m_activeTexture) m_activeTexture->Use();
    // With no portrait the surfaces are given a null texture, so none goes on showing the previous
    // ship.
    for (const auto& handle : m_hologramRenderers)
        if (engine::Renderer* surface = handle.Get())
            if (engine::Material* material = surface->GetMaterial())
                material->SetMainTexture(m_activeTexture ? m_activeTexture->GetTexture() : nullptr);
}

// The materials let go of the texture before its use is ended; in the other order they would still
// point at a portrait this component no longer holds in use.
void MainMenuSetUpEnvironment::OnDisable() {
    for (const auto& handle : m_hologramRenderers)
        if (engine::Renderer* surface = handle.Get())
            if (engine::Material* material = surface->GetMaterial()) material->SetMainTexture(nullptr);
    if (m_activeTexture) m_activeTexture->StopUsePermanent();
    m_activeTexture.reset();
}

void MainMenuSetUpEnvironment::SetUpStatues() {
    SystemData* system = SaveTypeAccess::CurrentSystemData();
    if (!system) return;
    if (system->GetStatueCrew().empty()) {
        // A first start has no crew to show: stand-ins of the mode's classic crew, kept for later.
        const GameMode* mode = campaign_context::CurrentMode();
        if (mode)
            for (CrewRoleTypeDataBase* role : mode->GetRequiredRoles(static_cast<int32_t>(SaveData::CrewSize::Classic)))
                if (role) system->AddStatueCrewMember(CrewMemberData::NormalToUltraRare(*role, false));
    }
    for (const auto& holograms : m_crewHolograms)
        if (MainMenuCrewHolograms* h = holograms.Get()) h->SetUp(system->GetStatueCrew());
}

// A second request during a running fade is dropped, not queued.
void MainMenuSetUpEnvironment::FadeOutAndSet() {
    if (m_fading) return;
    StartRoutine(FadeOutAndSetCo());
}

// The wait is m_fadeLength seconds, 0.5 by default, and is not tied to the clip's own length, so
// the two have to be kept in step. An empty clip name skips the animation but not the wait. The
// flag falls once the menu page is asked for, without waiting for the fade-in clip to finish.
engine::Routine MainMenuSetUpEnvironment::FadeOutAndSetCo() {
    m_fading = true;
    if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowNoScreen();
    if (engine::ClipPlayer* fader = m_faderAnimation.Get(); fader && !m_fadeOutClip.empty()) fader->Play(m_fadeOutClip);
    co_await engine::WaitSeconds(m_fadeLength);
    SetFromSave();
    if (engine::ClipPlayer* fader = m_faderAnimation.Get(); fader && !m_fadeInClip.empty()) fader->Play(m_fadeInClip);
    main_menu_screens::Show(m_mainMenuScreen.Get());
    m_fading = false;
}
