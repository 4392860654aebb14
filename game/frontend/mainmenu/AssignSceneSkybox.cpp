/*
 * Pushes a scene's authored sky, ambient and fog colour values to a renderer, a light and a camera
 * whenever the component is enabled. The three targets are independent: one whose handle is empty
 * is skipped and the others are still set.
 */
#include "game/frontend/mainmenu/AssignSceneSkybox.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(AssignSceneSkybox);

void AssignSceneSkybox::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skyboxMaterial", m_skyboxMaterial);
    engine::Field(v, "m_skyboxRotation", m_skyboxRotation);
    engine::Field(v, "m_ambientMode", m_ambientMode);
    engine::Field(v, "m_ambientColor", m_ambientColor);
    engine::Field(v, "m_ambientIntensityMultiplier", m_ambientIntensityMultiplier);
    engine::Field(v, "m_fogColor", m_fogColor);
    engine::Field(v, "m_fogStart", m_fogStart);
    engine::Field(v, "m_fogEnd", m_fogEnd);
    engine::Field(v, "m_sky", m_sky);
    engine::Field(v, "m_ambientLight", m_ambientLight);
    engine::Field(v, "m_fogCamera", m_fogCamera);
}

void AssignSceneSkybox::OnEnable() {
    if (engine::Renderer* sky = m_sky.Get()) {
        if (m_skyboxMaterial) {
            // A copy, so the shared material keeps its own rotation.
            sky->SetSharedMaterial(m_skyboxMaterial);
            // Has to follow SetSharedMaterial, because the copy is made from the material the
            // renderer holds at that moment.
            if (engine::Material* copy = sky->GetMaterial())
                copy->SetFloat("Rotation", static_cast<float>(m_skyboxRotation));
        }
        // The sky object is turned by the same angle as the material, and this happens even when
        // no material is assigned.
        sky->GetGameObject().GetTransform().SetRotation(
            engine::Quaternion::Euler(0.0f, static_cast<float>(m_skyboxRotation), 0.0f));
    }
    if (engine::Light* ambient = m_ambientLight.Get()) {
        // In the other modes the light keeps the colour it already has; the intensity is written
        // in every mode.
        if (m_ambientMode == AmbientMode::Flat) ambient->SetColor(m_ambientColor);
        ambient->SetIntensity(m_ambientIntensityMultiplier);
    }
    if (engine::Camera* camera = m_fogCamera.Get()) camera->SetBackgroundColor(m_fogColor);
}
