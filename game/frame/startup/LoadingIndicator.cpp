/*
 * Drives the loading fader and the saving icon from two separate counters. Load requests raise and
 * lower one counter, and only the change between idle and loading starts a fade, which LateUpdate
 * then carries through its two phases. The file storage's events move the other counter, and when
 * it returns to zero a countdown keeps the icon up a little longer. The fade follows scaled time
 * and the countdown unscaled time, so a paused game freezes the first but not the second.
 */
#include "game/frame/startup/LoadingIndicator.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/persistence/FileSystem.h"

VX_REGISTER_COMPONENT(LoadingIndicator);

const int32_t LoadingIndicator::Tint = engine::Material::PropertyToID("_Tint");

// Only the scene set-up is visited; counters, timers and fade state start from their defaults.
// Content refers to these fields by the quoted names, so renaming one means changing the data too.
void LoadingIndicator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_faderRenderer", m_faderRenderer);
    engine::Field(v, "m_loadingEnabledHierarchy", m_loadingEnabledHierarchy);
    engine::Field(v, "m_spinner", m_spinner);
    engine::Field(v, "m_otherFaderRenderers", m_otherFaderRenderers);
    engine::Field(v, "m_savingGameIndicator", m_savingGameIndicator);
    engine::Field(v, "m_timeSaveIconRemains", m_timeSaveIconRemains);
}

// Each subscription here needs its matching Unsubscribe in OnDestroy, with the same object and
// method.
void LoadingIndicator::Awake() {
    using OstervaineCommon::FileSystem;
    FileSystem::OnSaveStart().Subscribe(this, &LoadingIndicator::SetSaving);
    FileSystem::OnSaveFinish().Subscribe(this, &LoadingIndicator::DoneSaving);
    FileSystem::OnSaveReset().Subscribe(this, &LoadingIndicator::ResetSaveCounter);
}

void LoadingIndicator::OnDestroy() {
    // The storage's events outlive every indicator.
    using OstervaineCommon::FileSystem;
    FileSystem::OnSaveStart().Unsubscribe(this, &LoadingIndicator::SetSaving);
    FileSystem::OnSaveFinish().Unsubscribe(this, &LoadingIndicator::DoneSaving);
    FileSystem::OnSaveReset().Unsubscribe(this, &LoadingIndicator::ResetSaveCounter);
}

// Starts a fade only when nothing was loading before, so a second user does not restart it. The
// test is on the flag, not the counter, so it also works after a surplus DoneLoading has left the
// counter at -1.
void LoadingIndicator::SetLoading() {
    ++m_loadCounter;
    bool wasLoading = m_isLoading;
    m_isLoading = true;
    if (!wasLoading) StartFade(true);
}

void LoadingIndicator::DoneLoading() {
    --m_loadCounter;
    if (m_loadCounter <= 0) {
        m_isLoading = false;
        StartFade(false);
    }
}

// Fading in takes 0.1 + 0.2 s, fading out 0.25 + 0.5 s. All faders jump to the start alpha at
// once, so a fade that interrupts another begins from 0 or 1, not from the alpha reached so far.
// On the way out the spinner goes immediately, while the hierarchy stays active until AdvanceFade
// has finished.
void LoadingIndicator::StartFade(bool fadeIn) {
    m_isFadingIn = fadeIn;
    m_isFadingFirstMat = true;
    m_isFading = true;
    m_elapsedTime = 0.0f;
    m_startAlpha = fadeIn ? 0.0f : 1.0f;
    m_endAlpha = fadeIn ? 1.0f : 0.0f;
    if (fadeIn) {
        if (m_loadingEnabledHierarchy) m_loadingEnabledHierarchy->SetActive(true);
        if (m_spinner) m_spinner->SetActive(true);
        m_fadeDuration1 = 0.1f;
        m_fadeDuration2 = 0.2f;
    } else {
        if (m_spinner) m_spinner->SetActive(false);
        m_fadeDuration1 = 0.25f;
        m_fadeDuration2 = 0.5f;
    }
    SetAlpha(m_faderRenderer.Get(), m_startAlpha);
    SetOtherFadersAlpha(m_startAlpha);
}

void LoadingIndicator::LateUpdate() {
    // Runs first so that a fade started by the system loader already advances in the same frame.
    TrackSystemLoading();
    AdvanceFade();
    AdvanceSaveIcon();
}

void LoadingIndicator::TrackSystemLoading() {
    SystemLoader* loader = SystemLoader::Instance();
    // No loader counts as not loading, so a loader that disappears midway still gives its one
    // request back.
    bool systemLoading = loader && !loader->IsLoadComplete();
    if (!m_wasSystemLoading && systemLoading)
        SetLoading();
    else if (m_wasSystemLoading && !systemLoading)
        DoneLoading();
    m_wasSystemLoading = systemLoading;
}

void LoadingIndicator::AdvanceFade() {
    if (!m_isFading) return;
    m_elapsedTime += static_cast<float>(engine::Time::DeltaTime());
    float duration = m_isFadingFirstMat ? m_fadeDuration1 : m_fadeDuration2;
    // A phase without length completes in its first frame instead of dividing by zero.
    float t = engine::Mathf::Clamp01(duration > 0.0f ? m_elapsedTime / duration : 1.0f);
    float alpha = m_startAlpha + (m_endAlpha - m_startAlpha) * t;
    // In: the main fader first, then the others; out: the reverse.
    if (m_isFadingFirstMat == m_isFadingIn)
        SetAlpha(m_faderRenderer.Get(), alpha);
    else
        SetOtherFadersAlpha(alpha);
    if (t < 1.0f) return;
    // The second phase starts from zero elapsed time; whatever ran past the end of the first is
    // dropped.
    if (m_isFadingFirstMat) {
        m_isFadingFirstMat = false;
        m_elapsedTime = 0.0f;
        return;
    }
    m_isFading = false;
    if (!m_isFadingIn && m_loadingEnabledHierarchy) m_loadingEnabledHierarchy->SetActive(false);
}

void LoadingIndicator::AdvanceSaveIcon() {
    // Waits while a save runs. A save that starts during the countdown pauses it, and the last
    // DoneSaving sets it to the full time again.
    if (m_isSaving != 0 || m_turnOffSaveIndicatorTime <= 0.0f) return;
    m_turnOffSaveIndicatorTime -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (m_turnOffSaveIndicatorTime <= 0.0f) ShowSavingIcon(false);
}

void LoadingIndicator::SetAlpha(engine::Renderer* renderer, float alpha) {
    if (!renderer) return;
    // Writes white with the given alpha, replacing any other tint the material had.
    if (engine::Material* material = renderer->GetMaterial()) material->SetColor(Tint, engine::Color(1, 1, 1, alpha));
}

void LoadingIndicator::SetOtherFadersAlpha(float alpha) {
    for (const auto& renderer : m_otherFaderRenderers) SetAlpha(renderer.Get(), alpha);
}

void LoadingIndicator::SetSaving() {
    if (m_isSaving == 0) ShowSavingIcon(true);
    ++m_isSaving;
}

void LoadingIndicator::DoneSaving() {
    --m_isSaving;
    if (m_isSaving == 0) m_turnOffSaveIndicatorTime = m_timeSaveIconRemains;
}

// Drops every outstanding save at once and starts the countdown as if the last one had just ended.
void LoadingIndicator::ResetSaveCounter() {
    m_isSaving = 0;
    m_turnOffSaveIndicatorTime = m_timeSaveIconRemains;
}

void LoadingIndicator::ShowSavingIcon(bool show) {
    // Appears and disappears at once until the icon has an activator to animate it.
    if (m_savingGameIndicator) m_savingGameIndicator->SetActive(show);
}
