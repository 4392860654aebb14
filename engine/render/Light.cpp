/*
 * Turns the scene's Light components into the ambient colour and short list of directional lights
 * that shaders take. Gather walks the runtime's objects, falls back to Default when it finds no
 * usable light, applies the environment's ambient scale, then sorts and trims the list. It builds
 * a new result on each call and keeps no state.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderEnvironment.h"

namespace engine {

VX_REGISTER_COMPONENT(Light);

void Light::VisitFields(FieldVisitor& v) {
    Field(v, "m_type", m_type);
    Field(v, "m_color", m_color);
    Field(v, "m_intensity", m_intensity);
}

SceneLighting SceneLighting::Default() {
    SceneLighting out;
    out.ambient = Color(0.35f, 0.35f, 0.35f, 1.0f);
    out.directional.push_back({Vector3(0.4f, -0.8f, 0.45f).Normalized(), Color(0.75f, 0.75f, 0.75f, 1.0f)});
    return out;
}

SceneLighting SceneLighting::Gather(const Runtime& runtime) {
    SceneLighting out;
    bool any = false;
    runtime.ForEachObject([&](GameObject& object) {
        if (!object.IsActiveInHierarchy()) return;
        const Light* light = object.GetComponent<Light>();
        if (!light || !light->IsEnabled()) return;
        // Set for either type, so a lone ambient light also turns the default lighting off and
        // leaves no directional light.
        any = true;
        const Color c = light->GetColor() * light->GetIntensity();
        if (light->GetType() == LightType::Ambient) {
            // Ambient lights add up, while alpha stays 1.
            out.ambient = Color(out.ambient.r + c.r, out.ambient.g + c.g, out.ambient.b + c.b, 1.0f);
        } else {
            const Vector3 forward = object.GetTransform().GetRotation() * Vector3::Forward;
            out.directional.push_back({forward.Normalized(), Color(c.r, c.g, c.b, 1.0f)});
        }
    });
    if (!any) out = Default();
    // The scene's environment scales the ambient light.
    if (const RenderEnvironment* environment = RenderEnvironment::Active()) {
        // Applied after the fallback, so the default ambient is scaled as well.
        const float k = environment->GetAmbientIntensity();
        out.ambient = Color(out.ambient.r * k, out.ambient.g * k, out.ambient.b * k, 1.0f);
    }
    if (!any) return out;
    auto brightness = [](const Directional& d) { return d.color.r + d.color.g + d.color.b; };
    // Sorting must come before the cut, so that the dimmest are lost. Being stable, it keeps
    // equally bright lights in the order they were visited.
    std::stable_sort(out.directional.begin(), out.directional.end(),
                     [&](const Directional& a, const Directional& b) { return brightness(a) > brightness(b); });
    if (out.directional.size() > static_cast<size_t>(kMaxDirectional)) out.directional.resize(kMaxDirectional);
    return out;
}

}  // namespace engine
