/*
 * Switches one home base sky on or off and, when on, writes its settings into the scene parts it
 * points at. SetAreaActive sets its own object's state first, then the sky's material and
 * rotation, the ambient light and the camera colour, skipping a part whose handle is empty.
 */
#include "game/campaign/base/BattlestationEnvironment.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(BattlestationEnvironment);

void BattlestationEnvironment::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skyboxMaterial", m_skyboxMaterial);
    engine::Field(v, "m_skyBoxRotation", m_skyBoxRotation);
    engine::Field(v, "m_skyboxIntensityMultiplier", m_skyboxIntensityMultiplier);
    engine::Field(v, "m_fogColor", m_fogColor);
    engine::Field(v, "m_sky", m_sky);
    engine::Field(v, "m_ambientLight", m_ambientLight);
    engine::Field(v, "m_fogCamera", m_fogCamera);
}

void BattlestationEnvironment::SetAreaActive(bool active) {
    GetGameObject().SetActive(active);
    // Hiding leaves the sky, light and camera as they are, so they keep these values until another
    // environment is shown, whichever of the two calls comes first.
    if (!active) return;
    if (engine::Renderer* sky = m_sky.Get()) {
        if (m_skyboxMaterial) {
            // A fresh copy each time, so the shared material keeps its own rotation.
            sky->SetSharedMaterial(m_skyboxMaterial);
            if (engine::Material* copy = sky->GetMaterial())
                copy->SetFloat("_Rotation", static_cast<float>(m_skyBoxRotation));
        }
        // The sky object turns even when there is no material to install, as this sits outside
        // that check.
        sky->GetGameObject().GetTransform().SetRotation(
            engine::Quaternion::Euler(0.0f, static_cast<float>(m_skyBoxRotation), 0.0f));
    }
    if (engine::Light* ambient = m_ambientLight.Get()) ambient->SetIntensity(m_skyboxIntensityMultiplier);
    if (engine::Camera* camera = m_fogCamera.Get()) camera->SetBackgroundColor(m_fogColor);
}
