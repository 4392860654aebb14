// A light for lit meshes (meshes with normals): a directional light shines along its transform's
// forward (+z) with its colour times its intensity; an ambient light adds its colour times its
// intensity everywhere. A scene without any enabled light is lit by a default: a white light from
// above, to the left and behind the viewer's usual place, plus a dim ambient, so lit content never
// shows black.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

enum class LightType : int32_t { Directional = 0, Ambient = 1 };

class Light final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    LightType GetType() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

private:
    LightType m_type = LightType::Directional;
    Color m_color{1, 1, 1, 1};
    float m_intensity = 1.0f;
};

// The lights of a frame as the shaders take them.
struct SceneLighting {
    static constexpr int kMaxDirectional = 4;
    struct Directional {
        Vector3 direction;  // the way the light travels, unit length
        Color color;        // colour x intensity
    };
    Color ambient{0, 0, 0, 1};
    std::vector<Directional> directional;  // at most kMaxDirectional, the brightest first

    // The enabled lights of active objects of the runtime (directional ones past the fourth are
    // dropped, the dimmest first); the default lighting when there are none. The ambient is scaled
    // by the scene's RenderEnvironment intensity when there is one.
    static SceneLighting Gather(const Runtime& runtime);
    static SceneLighting Default();
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct EnumNames<LightType> {
    static constexpr std::array<const char*, 2> names{"Directional", "Ambient"};
};

}  // namespace engine
