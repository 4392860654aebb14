/*
 * Polls the roll and the skip each frame and leaves for the return scene when either says so.
 * Enabling and disabling the screen post paired audio events around that, and enabling also tracks
 * the completion if analytics exist. The load goes through the scene loader after the game state
 * has been given its mode hint.
 */
#include "game/frontend/credits/CreditsScreen.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/analytics/AnalyticsLogger.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frontend/credits/CreditsPopulator.h"
#include "game/frontend/credits/CreditsSkip.h"

VX_REGISTER_COMPONENT(CreditsScreen);

void CreditsScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_credits", m_credits);
    engine::Field(v, "m_skip", m_skip);
}

void CreditsScreen::OnEnable() {
    engine::Audio::PostEvent("CREDITS_DUCK_START");
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
        const nlohmann::json properties = {{"pageOrScreenName", "credits"}};
        analytics->Track(Actions::GameCompleted, &properties);
    }
}

void CreditsScreen::OnDisable() {
    engine::Audio::PostEvent("CREDITS_DUCK_STOP");
    engine::Audio::PostEvent("CREDITS_MUSIC_STOP");
}

void CreditsScreen::Update() {
    if (m_hasLoaded) return;
    const CreditsPopulator* credits = m_credits.Get();
    const CreditsSkip* skip = m_skip.Get();
    // An unset handle counts as not finished, so the screen can still leave through the other one.
    const bool done = credits != nullptr && credits->IsDone();
    if (!done && !(skip != nullptr && skip->ShouldSkip())) return;
    // Set before the load is requested and not cleared here, so later frames neither load again
    // nor repeat the error when there is no loader.
    m_hasLoaded = true;
    DebugLogWrapper::Log(std::string("[CREDITS] ") +
                             (done ? "The roll ran to its end" : "The roll was left by a held Start") + "; back to " +
                             c_returnScene,
                         this);
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* loader = GameSceneLoader::Instance())
        loader->LoadToScene(c_returnScene);
    else
        DebugLogWrapper::LogError(std::string("[CREDITS] No GameSceneLoader to load ") + c_returnScene + " with", this);
}
