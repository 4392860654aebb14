/*
 * Connects mission code with the sky: areas and hazards call in through two service interfaces
 * provided while this component is enabled, and the fader calls in through the scene pointer it
 * gets in Awake and loses in OnDestroy. Requests go on to the fader, the sky effects or the active
 * render environment. No sky state is kept here, so a request whose target does not exist at that
 * moment is dropped and not repeated later.
 */
#include "game/frontend/sky/AreaSkyPresentation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderEnvironment.h"
#include "game/frontend/sky/SkyboxEffects.h"
#include "game/frontend/sky/SkyboxFader.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(AreaSkyPresentation);

void AreaSkyPresentation::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_fader", m_fader); }

// The hand-over happens here because the fader looks for its scene in its own OnEnable; a scene
// set after that would not start its ticks.
void AreaSkyPresentation::Awake() {
    if (SkyboxFader* fader = m_fader.Get(); fader && AreaManager::Instance()) fader->SetScene(this);
}

void AreaSkyPresentation::OnEnable() {
    AreaSkyServices::Provide(this);
    HazardSkyServices::Provide(this);
}

void AreaSkyPresentation::OnDisable() {
    AreaSkyServices::Withdraw(this);
    HazardSkyServices::Withdraw(this);
}

void AreaSkyPresentation::OnDestroy() {
    // The fader must not read a scene that is gone.
    if (SkyboxFader* fader = m_fader.Get()) fader->SetScene(nullptr);
}

// On false, out is left as it was, and the fader's Tick skips the whole frame, so the fog last
// written stays.
bool AreaSkyPresentation::GetAreaFogColor(engine::Color& out) const {
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* current = areas ? areas->GetCurrentAreaInformation() : nullptr;
    if (!current) return false;
    out = current->GetFogColor();
    return true;
}

void AreaSkyPresentation::SetFogColor(const engine::Color& color) {
    if (engine::RenderEnvironment* environment = engine::RenderEnvironment::Active()) environment->SetFogColor(color);
}

// The fader reads this in OnEnable as the base it scales, so the environment has to be active by
// then: from a base of 0, any factor gives 0.
float AreaSkyPresentation::GetFogStartDistance() const {
    const engine::RenderEnvironment* environment = engine::RenderEnvironment::Active();
    return environment ? environment->GetFogStartDistance() : 0.0f;
}

float AreaSkyPresentation::GetFogEndDistance() const {
    const engine::RenderEnvironment* environment = engine::RenderEnvironment::Active();
    return environment ? environment->GetFogEndDistance() : 0.0f;
}

void AreaSkyPresentation::SetFogDistances(float start, float end) {
    if (engine::RenderEnvironment* environment = engine::RenderEnvironment::Active()) {
        environment->SetFogStartDistance(start);
        environment->SetFogEndDistance(end);
    }
}

// Reset does not touch the star fields, so the type is set separately. The cast checks no range: a
// value other than 0 or 1 would hide both fields.
void AreaSkyPresentation::CommitSkyboxSettings(const Settings& settings) {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) {
        effects->Reset();
        effects->SetStarsType(static_cast<SkyboxEffects::StarsType>(settings.m_starsType));
    }
}

// The fader holds the record weakly, so the caller has to keep its shared_ptr for as long as the
// contribution should count.
void AreaSkyPresentation::RegisterFader(const std::shared_ptr<SkyFadeContribution>& fader) {
    if (SkyboxFader* own = m_fader.Get()) own->RegisterFader(fader);
}

void AreaSkyPresentation::RemoveFader(const std::shared_ptr<SkyFadeContribution>& fader) {
    if (SkyboxFader* own = m_fader.Get()) own->RemoveFader(fader);
}

void AreaSkyPresentation::SetMeteorShowerActive(bool active, const engine::Quaternion& rotation) {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) effects->SetMeteorShowerActive(active, rotation);
}

void AreaSkyPresentation::SetIonStormActive(bool active) {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) effects->SetIonStormActive(active);
}

void AreaSkyPresentation::SetNeutrinoStormActive(bool active) {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) effects->SetNeutrinoStormActive(active);
}

void AreaSkyPresentation::DoIonStormFlare() {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) effects->DoIonStormFlare();
}

void AreaSkyPresentation::DoNeutrinoStormFlare() {
    if (SkyboxEffects* effects = SkyboxEffects::Instance()) effects->DoNeutrinoStormFlare();
}
