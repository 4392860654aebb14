/*
 * Draws the scene's enabled cameras with OpenGL 3.3, into render textures first and then, if
 * asked, into the window. Initialise builds the programs, buffers and fallback textures, and until
 * it succeeds nothing is drawn. A pass gathers lights and fog, and each camera then collects a
 * draw list whose meshes are rebuilt as vertices on the CPU, uploaded to shared stream buffers and
 * drawn one item at a time. Cameras with image effects draw into scratch pictures that are passed
 * from effect to effect. Textures and render targets are cached by handle key and purged at the
 * end of the pass.
 */
#include "engine/window/GlRenderer.h"

// Must stand before the GL headers: glext.h declares the newer entry points as callable functions
// only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/window/DrawList.h"
#include "engine/window/TexturePixelSource.h"

namespace engine {

namespace {

// The bone count is put in front of it: "#define BONES n".
const char* const kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_uv2;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec3 a_normal;
layout(location = 5) in uvec4 a_bones;
layout(location = 6) in vec4 a_weights;
// An instanced draw's own matrix per instance (its four columns).
layout(location = 7) in vec4 a_instance0;
layout(location = 8) in vec4 a_instance1;
layout(location = 9) in vec4 a_instance2;
layout(location = 10) in vec4 a_instance3;
uniform int u_instanced;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat4 u_normalMatrix;
uniform int u_skinned;
uniform mat4 u_bones[BONES];
uniform float u_outlineWidth;
uniform vec3 u_outlineCentre;
uniform int u_outlineNormals;
uniform vec4 u_outlineEye;
out vec2 v_uv;
out vec2 v_uv2;
out vec4 v_color;
out vec3 v_normal;
out vec3 v_world;
// An outline grows away from its mesh's centre (and along its normals), then steps back from the
// eye by twice that, so the mesh itself covers it everywhere but around its silhouette.
vec3 OutlineGrow(vec3 p, vec3 n) {
    vec3 away = p - u_outlineCentre;
    vec3 push = length(away) > 1e-5 ? normalize(away) : vec3(0.0);
    if (u_outlineNormals != 0 && length(n) > 1e-5) push += normalize(n);
    p += push * u_outlineWidth;
    vec3 view = u_outlineEye.w > 0.5 ? p - u_outlineEye.xyz : u_outlineEye.xyz;
    if (length(view) > 1e-5) p += normalize(view) * (2.0 * u_outlineWidth);
    return p;
}
void main() {
    vec4 world;
    vec3 normal;
    if (u_skinned != 0) {
        float total = a_weights.x + a_weights.y + a_weights.z + a_weights.w;
        mat4 skin = a_weights.x * u_bones[a_bones.x] + a_weights.y * u_bones[a_bones.y] +
                    a_weights.z * u_bones[a_bones.z] + a_weights.w * u_bones[a_bones.w];
        if (total > 0.0) skin /= total; else skin = u_model;
        world = skin * vec4(a_position, 1.0);
        normal = mat3(skin) * a_normal;
    } else if (u_instanced != 0) {
        // Instances are turned and scaled evenly: the matrix itself carries the normals.
        mat4 model = mat4(a_instance0, a_instance1, a_instance2, a_instance3);
        world = model * vec4(a_position, 1.0);
        normal = mat3(model) * a_normal;
    } else {
        world = u_model * vec4(a_position, 1.0);
        normal = mat3(u_normalMatrix) * a_normal;
    }
    if (u_outlineWidth > 0.0) world.xyz = OutlineGrow(world.xyz, normal);
    v_uv = a_uv;
    v_uv2 = a_uv2;
    v_color = a_color;
    v_normal = normal;
    v_world = world.xyz;
    gl_Position = u_viewProjection * world;
}
)";

// Vertex colours (mode 0), a main texture (1) or the six character textures (2), times the tint;
// lit meshes add the lights, the shadow/highlight ramp, the rim and the emission.
const char* const kSurfaceShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
in vec3 v_normal;
in vec3 v_world;
uniform vec4 u_tint;
uniform int u_mode;
uniform int u_lit;
uniform sampler2D u_main;
uniform vec4 u_mainScaleOffset;
uniform sampler2D u_tex0;
uniform sampler2D u_tex1;
uniform sampler2D u_tex2;
uniform sampler2D u_tex3;
uniform sampler2D u_tex4;
uniform sampler2D u_tex5;
uniform vec2 u_uvOffset1;
uniform vec2 u_uvOffset2;
uniform int u_texIndexOffset;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirection[4];
uniform vec3 u_lightColor[4];
uniform vec3 u_cameraPosition;
uniform vec3 u_emission;
uniform vec3 u_flash;
uniform int u_flashEquipmentOnly;
uniform vec3 u_rim;
uniform vec3 u_highlight;
uniform vec3 u_shadow;
uniform vec3 u_fogColor;
uniform vec3 u_fogRange;  // start, end, on (1) or off (0)
uniform int u_colourMix;
uniform vec3 u_mixColours[3];
uniform int u_damaged;
uniform sampler2D u_damageMask;
out vec4 o_color;
// A mask texel's red, green and blue weigh the three mix colours.
vec4 Mixed(vec4 texel) {
    if (u_colourMix == 0) return texel;
    return vec4(texel.r * u_mixColours[0] + texel.g * u_mixColours[1] + texel.b * u_mixColours[2], texel.a);
}
int Slot() { return clamp(int(floor(v_uv2.x + 0.5)) + u_texIndexOffset, 0, 5); }
vec4 Character() {
    int slot = Slot();
    vec2 uv = v_uv;
    if (slot == 2) uv += u_uvOffset1;
    else if (slot == 3) uv += u_uvOffset2;
    if (slot == 0) return texture(u_tex0, uv);
    if (slot == 1) return texture(u_tex1, uv);
    if (slot == 2) return texture(u_tex2, uv);
    if (slot == 3) return texture(u_tex3, uv);
    if (slot == 4) return texture(u_tex4, uv);
    return texture(u_tex5, uv);
}
void main() {
    vec4 base = v_color * u_tint;
    if (u_mode == 1) {
        vec2 uv = v_uv * u_mainScaleOffset.xy + u_mainScaleOffset.zw;
        base *= Mixed(texture(u_main, uv));
    } else if (u_mode == 2) {
        base *= Mixed(Character());
    }
    if (u_damaged == 1) {
        // Scorched plating: the mask's red takes the surface toward a burnt near-black.
        float scorch = clamp(texture(u_damageMask, v_uv).r, 0.0, 1.0);
        base.rgb = mix(base.rgb, vec3(0.07, 0.055, 0.045), scorch * 0.9);
    }
    if (u_lit == 0) {
        o_color = base;
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = u_ambient;
    float key = 0.0;
    for (int i = 0; i < u_lightCount; ++i) {
        float d = max(dot(n, -u_lightDirection[i]), 0.0);
        light += u_lightColor[i] * d;
        if (i == 0) key = d;
    }
    vec3 ramp = mix(u_shadow, 2.0 * u_highlight, key);
    float facing = max(dot(n, normalize(u_cameraPosition - v_world)), 0.0);
    float rim = pow(1.0 - facing, 3.0);
    // An equipment-only flash lights the clothing (the first character texture) alone.
    bool flashed = u_flashEquipmentOnly == 0 || (u_mode == 2 && Slot() == 0);
    vec3 lit = base.rgb * light * ramp + u_rim * rim + u_emission + (flashed ? u_flash : vec3(0.0));
    if (u_fogRange.z > 0.5) {
        float range = u_fogRange.y - u_fogRange.x;
        float d = length(v_world - u_cameraPosition) - u_fogRange.x;
        float fog = d < 0.0 ? 0.0 : range <= 0.0 ? 1.0 : clamp(d / range, 0.0, 1.0);
        lit = mix(lit, u_fogColor, fog);
    }
    o_color = vec4(lit, base.a);
}
)";

// Outlines are one flat colour.
const char* const kOutlineShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
in vec3 v_normal;
in vec3 v_world;
uniform vec4 u_tint;
out vec4 o_color;
void main() { o_color = vec4(u_tint.rgb, clamp(u_tint.a, 0.0, 1.0)); }
)";

// GLSL 3.30 indexes sampler arrays by constants only, hence the chain.
const char* const kFontShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
in vec3 v_normal;
in vec3 v_world;
uniform vec4 u_tint;
uniform sampler2D u_font0;
uniform sampler2D u_font1;
uniform sampler2D u_font2;
uniform sampler2D u_font3;
uniform sampler2D u_font4;
uniform sampler2D u_font5;
out vec4 o_color;
void main() {
    int slot = int(floor(v_uv2.x + 0.5));
    float coverage = 0.0;
    // The atlases are mipmapped; the gradients are taken here, outside the branches, where they
    // are defined for every fragment.
    vec2 dx = dFdx(v_uv);
    vec2 dy = dFdy(v_uv);
    if (slot == 0) coverage = textureGrad(u_font0, v_uv, dx, dy).a;
    else if (slot == 1) coverage = textureGrad(u_font1, v_uv, dx, dy).a;
    else if (slot == 2) coverage = textureGrad(u_font2, v_uv, dx, dy).a;
    else if (slot == 3) coverage = textureGrad(u_font3, v_uv, dx, dy).a;
    else if (slot == 4) coverage = textureGrad(u_font4, v_uv, dx, dy).a;
    else if (slot == 5) coverage = textureGrad(u_font5, v_uv, dx, dy).a;
    o_color = vec4(v_color.rgb, v_color.a * coverage) * u_tint;
}
)";

// The image-effect pass: one triangle over the whole destination, its picture on unit 0.
const char* const kBlitVertexShader = R"(#version 330 core
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The plain copy. Blit also falls back to it when there is no material, no shader, or a program
// name that was never registered.
const char* const kImageCopyShader = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";

// Multiplies the picture's alpha along with its colour, so a tint with alpha 0.5 halves the stored
// alpha too.
const char* const kImageTintShader = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv) * u_color; }
)";

// Rings around what the outline camera drew: an empty pixel takes the colour of the strongest
// filled one within two steps ("_UVStepWidth", in texture units); filled pixels go clear, so
// only the ring is left to lay over the scene.
const char* const kOutlineEdgeShader = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec4 u_uvStepWidth;
out vec4 o_color;
void main() {
    if (texture(u_source, v_uv).a > 0.0) {
        o_color = vec4(0.0);
        return;
    }
    vec4 best = vec4(0.0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            vec4 n = texture(u_source, v_uv + vec2(float(dx), float(dy)) * u_uvStepWidth.xy);
            if (n.a > best.a) best = n;
        }
    o_color = best.a > 0.0 ? vec4(best.rgb, 1.0) : vec4(0.0);
}
)";

// The picture with "_OverlayTex" laid over it by the overlay's alpha.
const char* const kOverlayCompositeShader = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_overlay;
out vec4 o_color;
void main() {
    vec4 base = texture(u_source, v_uv);
    vec4 over = texture(u_overlay, v_uv);
    o_color = vec4(mix(base.rgb, over.rgb, over.a), base.a);
}
)";

// "_TextureB" laid over "_TextureA" by its alpha.
const char* const kCombineShader = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_textureA;
uniform sampler2D u_textureB;
out vec4 o_color;
void main() {
    vec4 a = texture(u_textureA, v_uv);
    vec4 b = texture(u_textureB, v_uv);
    o_color = vec4(mix(a.rgb, b.rgb, b.a), max(a.a, b.a));
}
)";

// A full-screen program and the two uniforms a material can set on it. A location of -1 means the
// program has no such uniform, which Blit tests before setting it.
struct BlitProgram {
    GLuint id = 0;
    GLint uvStepWidth = -1, color = -1;
};

// Bone matrices the GPU path takes at most; fewer when the context has few vertex uniforms (the
// rest of the vertex shader needs about 60 floats).
constexpr int kMaxGpuBones = 64;

// Turns the context's limit of vertex uniform floats into a count of 4x4 matrices, 16 floats each,
// after keeping 128 back for the other uniforms. A limit of 1024 gives (1024 - 128) / 16 = 56, and
// 4096 gives 248, which is cut to 64. The result never drops below 2, which leaves room for one
// bone and the object's own matrix.
int GpuBonesFor(GLint vertexUniformComponents) {
    const int room = (static_cast<int>(vertexUniformComponents) - 128) / 16;
    return room < 2 ? 2 : room > kMaxGpuBones ? kMaxGpuBones : room;
}

// The layout uploaded to the vertex buffer. Initialise describes it to GL through offsetof, so a
// new or changed field also needs its attribute pointer there and its input in the vertex shader.
// Bone indices fit in a byte because at most 64 matrices go to the GPU.
struct Vertex {
    float position[3];
    float uv[2];
    float uv2[2];
    uint8_t color[4];
    float normal[3];
    uint8_t bones[4];
    float weights[4];
};

// One linked mesh program with its uniform locations. The surface, font and outline programs share
// this struct though each uses only some of the uniforms; those a program lacks stay at -1, and GL
// ignores a glUniform call on that location.
struct Program {
    GLuint id = 0;
    GLint viewProjection = -1, model = -1, normalMatrix = -1, skinned = -1, bones = -1, instanced = -1;
    GLint tint = -1, mode = -1, lit = -1, mainScaleOffset = -1, uvOffset1 = -1, uvOffset2 = -1, texIndexOffset = -1;
    GLint ambient = -1, lightCount = -1, lightDirection = -1, lightColor = -1, cameraPosition = -1;
    GLint emission = -1, flash = -1, flashEquipmentOnly = -1, rim = -1, highlight = -1, shadow = -1;
    GLint fogColor = -1, fogRange = -1;
    GLint colourMix = -1, mixColours = -1;
    GLint damaged = -1;
    GLint outlineWidth = -1, outlineCentre = -1, outlineNormals = -1, outlineEye = -1;
};

// Texture units: the main texture on 0, the character textures on 1..6, font atlases on 0..5.
constexpr int kCharacterUnit = 1;
// After the character textures.
constexpr int kDamageMaskUnit = kCharacterUnit + DrawMaterial::kTextureSlots;

// Returns the shader's name, or 0 with the driver's log in `error`. A shader that fails is deleted
// here, so the caller has nothing to free for it.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The buffer starts zeroed and its last byte is held back from GL, so the log is a
        // terminated string even when the driver writes nothing or cuts a long message.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compiles and links one program; 0 with the reason in `error` when either step fails.
GLuint CompileAndLink(const char* vertexSource, const char* fragmentSource, const char* what, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        // The vertex shader did compile, so it has to be freed here before giving up on the pair.
        glDeleteShader(vs);
        return 0;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // A shader still attached to a program is only marked for deletion; it goes away with the
    // program. Deleting both here means that later only the program's name needs to be kept,
    // whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof(log) - 1, nullptr, log);
        error = std::string(what) + " do not link: " + log;
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

// Builds a mesh program from the common vertex shader and the given fragment shader, looks up its
// uniforms and fixes its sampler units. The `bones` count becomes the size of the u_bones array,
// so it must be the same gpuBones that Draw compares rigs against. Returns nullopt with the reason
// in `error` on failure.
std::optional<Program> Link(const char* fragmentSource, int bones, std::string& error) {
    // GLSL wants #version as the very first line, so kVertexShader carries none itself and the
    // version and the bone count are put before it.
    const std::string vertexSource = "#version 330 core\n#define BONES " + std::to_string(bones) + kVertexShader;
    Program p;
    p.id = CompileAndLink(vertexSource.c_str(), fragmentSource, "shaders", error);
    if (!p.id) return std::nullopt;
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProjection = at("u_viewProjection");
    p.model = at("u_model");
    p.normalMatrix = at("u_normalMatrix");
    p.skinned = at("u_skinned");
    p.instanced = at("u_instanced");
    p.bones = at("u_bones");
    p.tint = at("u_tint");
    p.mode = at("u_mode");
    p.lit = at("u_lit");
    p.mainScaleOffset = at("u_mainScaleOffset");
    p.uvOffset1 = at("u_uvOffset1");
    p.uvOffset2 = at("u_uvOffset2");
    p.texIndexOffset = at("u_texIndexOffset");
    p.ambient = at("u_ambient");
    p.lightCount = at("u_lightCount");
    p.lightDirection = at("u_lightDirection");
    p.lightColor = at("u_lightColor");
    p.cameraPosition = at("u_cameraPosition");
    p.emission = at("u_emission");
    p.flash = at("u_flash");
    p.flashEquipmentOnly = at("u_flashEquipmentOnly");
    p.rim = at("u_rim");
    p.highlight = at("u_highlight");
    p.shadow = at("u_shadow");
    p.fogColor = at("u_fogColor");
    p.fogRange = at("u_fogRange");
    p.colourMix = at("u_colourMix");
    p.mixColours = at("u_mixColours");
    p.damaged = at("u_damaged");
    p.outlineWidth = at("u_outlineWidth");
    p.outlineCentre = at("u_outlineCentre");
    p.outlineNormals = at("u_outlineNormals");
    p.outlineEye = at("u_outlineEye");
    // glUniform works on the program in use, so the program is bound before its samplers are set.
    // The units stay stored in the program, and drawing later only has to bind textures to the
    // right units.
    glUseProgram(p.id);
    if (GLint main = at("u_main"); main >= 0) glUniform1i(main, 0);
    if (GLint mask = at("u_damageMask"); mask >= 0) glUniform1i(mask, kDamageMaskUnit);
    // Font atlas n is read from unit n, while character texture n below is read from unit n + 1.
    // The two ranges overlap without harm, as font and character samplers live in different
    // programs.
    for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot) {
        const std::string name = "u_font" + std::to_string(slot);
        if (GLint loc = at(name.c_str()); loc >= 0) glUniform1i(loc, slot);
    }
    for (int slot = 0; slot < DrawMaterial::kTextureSlots; ++slot) {
        const std::string name = "u_tex" + std::to_string(slot);
        if (GLint loc = at(name.c_str()); loc >= 0) glUniform1i(loc, kCharacterUnit + slot);
    }
    return p;
}

// The image-effect counterpart of Link: it pairs the fragment shader with the single-triangle
// vertex shader and fixes the texture units. The unit numbers below must agree with the list of
// inputs in Blit.
std::optional<BlitProgram> LinkBlit(const char* fragmentSource, std::string& error) {
    BlitProgram p;
    p.id = CompileAndLink(kBlitVertexShader, fragmentSource, "image-effect shaders", error);
    if (!p.id) return std::nullopt;
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uvStepWidth = at("u_uvStepWidth");
    p.color = at("u_color");
    glUseProgram(p.id);
    // The picture on unit 0, the material's textures on the next ones.
    const std::pair<const char*, GLint> units[] = {
        {"u_source", 0}, {"u_overlay", 1}, {"u_textureA", 1}, {"u_textureB", 2}};
    // The overlay and texture A share unit 1 because no image shader declares both. Names a shader
    // doesn't have are skipped.
    for (const auto& [name, unit] : units)
        if (GLint loc = at(name); loc >= 0) glUniform1i(loc, unit);
    return p;
}

// Reduced levels of a glyph atlas: each halves the last, up to a quarter of the baked size.
constexpr GLint kGlyphAtlasMipLevels = 2;

// Uploads pixels given top row first and returns the new texture's name. One channel is stored as
// coverage; any other count is treated as RGBA, so `topFirst` must hold width * height * channels
// bytes with channels 1 or 4, which TextureFor checks for outside pixels. The texture is left
// bound on whichever unit is active, so callers bind what they want after this returns.
GLuint MakeTexture(int32_t width, int32_t height, int32_t channels, const uint8_t* topFirst,
                   TextureWrapMode wrapMode = TextureWrapMode::Clamp) {
    // Texture coordinates run bottom up, the pixels top down: rows go in reversed.
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> flipped(row * static_cast<size_t>(height));
    // With a height of 3, source row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], topFirst + static_cast<size_t>(y) * row, row);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without padding. Under GL's default alignment of 4, a one-channel row 5
    // pixels wide would be read as 8 bytes and each following row would be skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    // GL copies the pixels during this call, so the flipped buffer may go out of scope afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, flipped.data());
    if (channels == 1) {
        // Coverage reads as white with that alpha: a glyph atlas drawn as a plain texture shows
        // its glyphs, and the font shader takes the alpha of any atlas.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    if (channels == 1) {
        // Small text draws its glyphs at a fraction of their baked size: sampled from the full
        // atlas alone, a stem thinner than the step between samples (the "i" of a small label)
        // falls between them and vanishes. The reduced levels average the coverage instead; the
        // font baker pads its glyphs for this many, so no glyph takes on its neighbour's.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kGlyphAtlasMipLevels);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// Sends a colour's red, green and blue to a vec3 uniform and drops its alpha. Does nothing when
// the program has no such uniform.
void Upload(GLint location, const Color& c) {
    if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

// The renderer's whole device state. It belongs to the GL context that was current in Initialise,
// and that context must be current again when it is released or destroyed.
struct GlRenderer::Impl {
    // A device copy of a texture's pixels. `uploaded` records what was last sent, so TextureFor
    // can tell whether the pixels changed, and `lastUsed` is the pass that last drew with it.
    struct CachedTexture {
        Handle<Texture> texture;
        GLuint id = 0;
        TexturePixels uploaded;
        int64_t lastUsed = 0;
    };
    // A render texture's storage on the device: colour texture, depth buffer, framebuffer. With
    // anti-aliasing, cameras draw into the multisampled framebuffer (its own colour and depth),
    // which is resolved into the colour texture after each camera.
    struct Target {
        // Asked again by TextureFor and PurgeTextures: once the render texture is gone the handle
        // yields nothing, and the storage is no longer handed out and is then freed.
        Handle<RenderTexture> texture;
        // Samples drawn with, and those the texture asked for (more than a refusing device gave).
        int32_t width = 0, height = 0, samples = 1, askedSamples = 1;
        GLuint framebuffer = 0, color = 0, depth = 0;
        GLuint msFramebuffer = 0, msColor = 0, msDepth = 0;
        // Where cameras draw: the multisampled framebuffer if there is one, else the one holding
        // the colour texture. Sampling and reading back use the latter, so Resolve must run
        // between drawing and either of them.
        GLuint DrawFramebuffer() const { return msFramebuffer ? msFramebuffer : framebuffer; }
    };

    // Set at the end of a successful Initialise. Drawing, reading back and Release do nothing
    // while it is false.
    bool ready = false;
    int gpuBones = kMaxGpuBones;
    int32_t maxSamples = 1;
    Program surface, font;
    // `vbo` and `ibo` hold just one item at a time and are refilled for each draw; `instanceVbo`
    // holds the matrices of an instanced draw.
    GLuint vao = 0, vbo = 0, ibo = 0, instanceVbo = 0;
    GLuint white = 0, noCoverage = 0;
    Color background{0.03f, 0.04f, 0.08f, 1.0f};
    TexturePixelSource source;
    std::unordered_map<uint64_t, CachedTexture> textures;
    std::unordered_map<uint64_t, Target> targets;          // by render texture
    // Lets a material that samples a render texture's colour texture find the storage on the
    // device, which the pixel source is not asked for.
    std::unordered_map<uint64_t, uint64_t> targetByColor;  // colour texture -> render texture
    std::unordered_set<uint64_t> refused;                  // render textures the device would not take
    // Counts passes, whether from Render or RenderTextures, and so is the clock for the texture
    // cache's `lastUsed`.
    int64_t frame = 0;
    int drawCount = 0;
    DrawList list;
    SceneLighting lighting;
    // This frame's fog, from the scene's environment (off without one).
    struct Fog {
        bool on = false;
        Color color{0, 0, 0, 1};
        float start = 0.0f, end = 0.0f;
    } fog;
    std::vector<Camera*> cameras;
    // Scratch arrays for the item being drawn. They are members so that their memory is reused
    // from one draw to the next; nothing in them outlasts the draw.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vector3> baked, bakedNormals;
    // Filled by Draw only for an item skinned on the GPU: its bones in order, then the object's
    // own matrix as the last entry.
    std::vector<Matrix4x4> bones;
    Program outline;
    // Image-effect programs by the name a material's shader gives; "ImageCopy" copies.
    std::unordered_map<std::string, BlitProgram> blits;
    GLuint blitVao = 0;
    // Two pictures the image effects of a camera pass between them.
    struct Scratch {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int32_t width = 0, height = 0;
    };
    Scratch scratch[2];
    // The eye outlines step back from: a position (w 1), or a view direction (w 0) when orthographic.
    Vector4 outlineEye{0, 0, 0, 1};

    ~Impl() { Release(); }
    void Release();
    void ReleaseTarget(Target& target);
    Target* TargetFor(RenderTexture& texture);
    bool MakeMultisampled(Target& target, const RenderTexture& texture);
    void Resolve(const Target& target, RenderTexture& texture);
    bool ReadTarget(const Target& target, std::vector<uint8_t>& rgba) const;
    GLuint TextureFor(const Texture* texture, GLuint fallback);
    void PurgeTextures();
    void DrawCamera(const Camera& camera, const Runtime& runtime);
    // Draws the camera's picture into the bound framebuffer's rectangle.
    void DrawCameraView(const Camera& camera, const Runtime& runtime, int x, int y, int w, int h);
    bool MakeScratch(Scratch& target, int32_t width, int32_t height);
    void ReleaseScratch(Scratch& target);
    // Draws `source` through the material's program into the rectangle of `framebuffer`.
    void Blit(GLuint source, const Material* material, GLuint framebuffer, int x, int y, int w, int h);
    void Draw(const DrawItem& item, const Matrix4x4& viewProjection, const Vector3& cameraPosition);
    // Uploads the triangles built into `vertices` and `indices` and draws them.
    void DrawBuiltTriangles();
    void DrawBuiltTrianglesPerInstance(const Program& p, const std::vector<Matrix4x4>& instances);
    // Binds the program with the item's transforms and, when skinned on the GPU, its bones.
    void UseWithTransforms(const Program& p, const Matrix4x4& viewProjection, const Matrix4x4& model, bool gpuSkin);
    void DrawOutline(const DrawItem& item, const Matrix4x4& viewProjection, const Matrix4x4& model, bool gpuSkin,
                     bool hasNormals);
};

// Frees whatever parts exist and zeroes their names, so it can be called on a half-built target,
// on a new one, or twice.
void GlRenderer::Impl::ReleaseTarget(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    if (target.msFramebuffer) glDeleteFramebuffers(1, &target.msFramebuffer);
    if (target.msColor) glDeleteRenderbuffers(1, &target.msColor);
    if (target.msDepth) glDeleteRenderbuffers(1, &target.msDepth);
    target.framebuffer = target.color = target.depth = 0;
    target.msFramebuffer = target.msColor = target.msDepth = 0;
}

// Deletes the device objects and empties the caches. Clearing `ready` makes a second call, such as
// the destructor's after an explicit one, return at once.
void GlRenderer::Impl::Release() {
    if (!ready) return;
    for (auto& [key, cached] : textures) glDeleteTextures(1, &cached.id);
    textures.clear();
    for (auto& [key, target] : targets) ReleaseTarget(target);
    targets.clear();
    targetByColor.clear();
    for (Program* p : {&surface, &font, &outline})
        if (p->id) glDeleteProgram(p->id);
    for (auto& [name, blit] : blits) glDeleteProgram(blit.id);
    blits.clear();
    for (Scratch& target : scratch) ReleaseScratch(target);
    if (blitVao) glDeleteVertexArrays(1, &blitVao);
    blitVao = 0;
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &noCoverage);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteBuffers(1, &instanceVbo);
    glDeleteVertexArrays(1, &vao);
    ready = false;
}

GlRenderer::GlRenderer() : m_impl(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// Impl type.
GlRenderer::~GlRenderer() = default;

// The source TextureFor asks for pixels. A texture it doesn't know is drawn with a fallback.
TexturePixelSource& GlRenderer::GetTextureSource() { return m_impl->source; }
void GlRenderer::SetBackgroundColor(const Color& color) { m_impl->background = color; }
// Draw calls of the latest pass. An instanced draw counts once whatever its number of instances,
// and image-effect passes are not counted.
int GlRenderer::GetDrawCount() const { return m_impl->drawCount; }

// Needs a current GL context. It may be called again: the previous objects are released first. On
// failure it returns false with the first compile or link error in `error`, if that is given, and
// leaves `ready` false so later passes draw nothing.
bool GlRenderer::Initialise(std::string* error) {
    Impl& s = *m_impl;
    s.Release();
    std::string why;
    GLint uniforms = 0;
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_COMPONENTS, &uniforms);
    s.gpuBones = GpuBonesFor(uniforms);
    GLint samples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    // Render textures asking for more samples than this are held to it in TargetFor.
    s.maxSamples = std::max<GLint>(samples, 1);
    // Each link is tried only if the one before it worked, so testing the last one covers all
    // three and `why` keeps the message of the step that failed.
    auto surface = Link(kSurfaceShader, s.gpuBones, why);
    auto font = surface ? Link(kFontShader, s.gpuBones, why) : std::nullopt;
    auto outline = font ? Link(kOutlineShader, s.gpuBones, why) : std::nullopt;
    if (!outline) {
        if (surface) glDeleteProgram(surface->id);
        if (font) glDeleteProgram(font->id);
        if (error) *error = why;
        return false;
    }
    s.surface = *surface;
    s.font = *font;
    s.outline = *outline;
    // The names are what a material's shader reports through GetProgramName, so changing one here
    // sends materials that still use the old name to the plain copy.
    const std::pair<const char*, const char*> blits[] = {{"ImageCopy", kImageCopyShader},
                                                         {"Tint", kImageTintShader},
                                                         {"OutlineEdge", kOutlineEdgeShader},
                                                         {"OverlayComposite", kOverlayCompositeShader},
                                                         {"CombineTextures", kCombineShader}};
    for (const auto& [name, source] : blits) {
        auto blit = LinkBlit(source, why);
        if (!blit) {
            for (Program* p : {&s.surface, &s.font, &s.outline}) glDeleteProgram(p->id);
            for (auto& [made, program] : s.blits) glDeleteProgram(program.id);
            s.blits.clear();
            if (error) *error = why;
            return false;
        }
        s.blits[name] = *blit;
    }
    // Holds no attributes at all. The core profile refuses to draw without a bound vertex array,
    // even for the image-effect triangle that is made from gl_VertexID alone.
    glGenVertexArrays(1, &s.blitVao);

    glGenVertexArrays(1, &s.vao);
    glBindVertexArray(s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    // The index buffer binding is remembered by the vertex array, so `vao` has to be bound before
    // this line. The GL_ARRAY_BUFFER binding is not remembered; each attribute pointer takes the
    // buffer bound at the moment it is set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv2)));
    glEnableVertexAttribArray(3);
    // Normalised, so a byte of 255 arrives in the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(5);
    // The integer form of the call is needed because a_bones is a uvec4 used as an array index;
    // the ordinary form would feed it converted floats.
    glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, stride, at(offsetof(Vertex, bones)));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, weights)));
    // Instance matrices, one per instance; their arrays are on only while an instanced draw runs.
    glGenBuffers(1, &s.instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    // A mat4 doesn't fit in one attribute, so its columns take locations 7 to 10, at byte offsets
    // 0, 16, 32 and 48 within each matrix. The divisor of 1 moves on to the next matrix per
    // instance instead of per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(7 + c, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Matrix4x4)),
                              at(sizeof(float) * 4 * c));
        glVertexAttribDivisor(7 + c, 1);
    }
    // The draw functions upload vertices to whatever is bound as GL_ARRAY_BUFFER, so the vertex
    // buffer has to be put back after the instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    const uint8_t nothing[1] = {0};
    s.white = MakeTexture(1, 1, 4, whitePixel);
    s.noCoverage = MakeTexture(1, 1, 1, nothing);
    s.ready = true;
    return true;
}

// Finds or builds the device storage for a render texture, and returns null when the texture can't
// be created or the device refuses the framebuffer. The pointer leads into `targets`, whose
// elements stay in place when others are added; it holds until that entry is erased, here on a
// refusal or in PurgeTextures at the end of the pass. Building leaves framebuffer 0 bound, so the
// caller binds the target itself.
GlRenderer::Impl::Target* GlRenderer::Impl::TargetFor(RenderTexture& texture) {
    const Handle<RenderTexture> handle(&texture);
    // Cameras draw into a released render texture by creating it again.
    if (!texture.IsCreated() && !texture.Create()) return nullptr;
    // A device taking fewer samples than asked draws with as many as it takes.
    const int32_t samples = std::clamp(texture.GetAntiAliasing(), 1, maxSamples);
    // Storage is kept while the size and sample count are the same. The comparison uses
    // `askedSamples`, not `samples`: if 4 were asked for and multisampling was refused, `samples`
    // is 1 but `askedSamples` is still 4, so the next frame finds a match instead of trying and
    // warning again.
    auto it = targets.find(handle.GetKey());
    if (it != targets.end() && it->second.framebuffer && it->second.width == texture.GetWidth() &&
        it->second.height == texture.GetHeight() && it->second.askedSamples == samples)
        return &it->second;
    Target& target = targets[handle.GetKey()];
    // An entry of the wrong size or sample count is reused in place, so its old objects are freed
    // before their names are overwritten. For a new entry this does nothing.
    ReleaseTarget(target);
    target.texture = handle;
    target.width = texture.GetWidth();
    target.height = texture.GetHeight();
    target.samples = target.askedSamples = samples;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    // A null pointer reserves the storage without filling it; the clear below gives it defined
    // contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = texture.GetFilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.GetWrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    // Multisampled, the depth lives with the samples; the resolved framebuffer needs none.
    if (target.samples > 1 && !MakeMultisampled(target, texture)) {
        Log::Warning("Render texture \"" + texture.GetName() + "\" draws without anti-aliasing on this device");
        target.samples = 1;
    }
    // MakeMultisampled leaves its own framebuffer bound. The depth buffer and the completeness
    // check that follow are meant for the one with the colour texture.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (texture.GetDepth() > 0 && target.samples == 1) {
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new texture starts transparent black, not with whatever the device memory held.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, target.width, target.height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (target.msFramebuffer) {
            glBindFramebuffer(GL_FRAMEBUFFER, target.msFramebuffer);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Said once per texture, not every frame.
        if (refused.insert(handle.GetKey()).second)
            Log::Error("Render texture \"" + texture.GetName() + "\" (" + std::to_string(target.width) + " x " +
                       std::to_string(target.height) + ") cannot be drawn into on this device");
        // `target` refers into the map, so its objects are freed before the entry is erased and it
        // isn't touched afterwards.
        ReleaseTarget(target);
        targets.erase(handle.GetKey());
        return nullptr;
    }
    // Recorded only once the storage is complete, so TextureFor is not led to a target that was
    // refused.
    targetByColor[Handle<Texture>(texture.GetColorTexture()).GetKey()] = handle.GetKey();
    return &target;
}

// Adds the multisampled colour, the depth if the texture wants one, and their framebuffer. On
// failure it removes just what it made and returns false, leaving the single-sample part intact so
// TargetFor can go on without anti-aliasing.
bool GlRenderer::Impl::MakeMultisampled(Target& target, const RenderTexture& texture) {
    glGenRenderbuffers(1, &target.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, target.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_RGBA8, target.width, target.height);
    glGenFramebuffers(1, &target.msFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.msFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.msColor);
    if (texture.GetDepth() > 0) {
        glGenRenderbuffers(1, &target.msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.msDepth);
        // Takes the same sample count as the colour buffer; a framebuffer whose attachments differ
        // in samples is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_DEPTH_COMPONENT24, target.width,
                                         target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.msDepth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        glDeleteFramebuffers(1, &target.msFramebuffer);
        glDeleteRenderbuffers(1, &target.msColor);
        if (target.msDepth) glDeleteRenderbuffers(1, &target.msDepth);
        target.msFramebuffer = target.msColor = target.msDepth = 0;
    }
    return complete;
}

// Finishes a camera's drawing into a render texture: multisampled colour is averaged into the
// colour texture, then a requested readback is served. The readback has to come second, because
// ReadTarget reads the resolved framebuffer. Without multisampling the camera drew straight into
// the colour texture and there is nothing to copy.
void GlRenderer::Impl::Resolve(const Target& target, RenderTexture& texture) {
    if (target.msFramebuffer) {
        // The blit is clipped by the scissor and masked like any drawing.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.msFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (texture.IsReadPixelsRequested()) {
        std::vector<uint8_t> rgba;
        // The pixels are handed over only if the read worked. They are moved, as the buffer is not
        // needed here any more.
        if (ReadTarget(target, rgba)) texture.SetReadPixels(std::move(rgba));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the resolved colour as RGBA bytes, top row first. Returns false on a GL error and then
// leaves `rgba` as it was. Framebuffer 0 is bound afterwards, whatever was bound before.
bool GlRenderer::Impl::ReadTarget(const Target& target, std::vector<uint8_t>& rgba) const {
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(target.width) * static_cast<size_t>(target.height) * 4);
    // Errors stay queued in GL until asked for. Emptying the queue first means the check after the
    // read reports on this read and not on some earlier call.
    while (glGetError() != GL_NO_ERROR) {}
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The read buffer is a setting of the bound framebuffer, so this one applies to framebuffer 0,
    // bound just above, and not to the target.
    glReadBuffer(GL_BACK);
    if (glGetError() != GL_NO_ERROR) return false;
    const size_t row = static_cast<size_t>(target.width) * 4;
    rgba.resize(bottomFirst.size());
    // GL returns the bottom row first, so rows are copied in reverse: in a picture 4 rows high,
    // row 0 goes to row 3.
    for (int32_t y = 0; y < target.height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(target.height - 1 - y) * row], &bottomFirst[static_cast<size_t>(y) * row],
                    row);
    return true;
}

// Gives the device texture to bind for an engine texture, or `fallback` when there is none. Render
// texture storage is tried first, then the cache, then the pixel source. An upload binds the new
// texture on the active unit, so callers select the unit first and bind the returned name there,
// which overrides that side effect.
GLuint GlRenderer::Impl::TextureFor(const Texture* texture, GLuint fallback) {
    if (!texture) return fallback;
    const Handle<Texture> handle(const_cast<Texture*>(texture));
    if (auto t = targetByColor.find(handle.GetKey()); t != targetByColor.end()) {
        auto target = targets.find(t->second);
        if (target != targets.end() && target->second.texture && target->second.color) return target->second.color;
    }
    auto it = textures.find(handle.GetKey());
    // Pixels are compared at most once per pass for a cached texture. A texture shared by many
    // items costs one lookup in the source, and pixels that change in the middle of a pass show in
    // the next.
    if (it != textures.end() && it->second.lastUsed == frame) return it->second.id;
    const std::optional<TexturePixels> pixels = source.Find(texture);
    // Only one and four channels can be uploaded. Pixels that are missing, empty or of another
    // format also drop an older copy, so the fallback shows rather than a stale picture.
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 || (pixels->channels != 1 && pixels->channels != 4)) {
        if (it != textures.end()) {
            glDeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
        return fallback;
    }
    if (it != textures.end()) {
        // The pixels themselves are not compared, only their address, size, channel count and
        // revision. Data rewritten in place at the same address is noticed only if its revision
        // changes.
        const TexturePixels& had = it->second.uploaded;
        if (had.data != pixels->data || had.width != pixels->width || had.height != pixels->height ||
            had.channels != pixels->channels || had.revision != pixels->revision) {
            glDeleteTextures(1, &it->second.id);
            it->second.id =
                MakeTexture(pixels->width, pixels->height, pixels->channels, pixels->data, texture->GetWrapMode());
            it->second.uploaded = *pixels;
        }
    } else {
        CachedTexture cached;
        cached.texture = handle;
        cached.id = MakeTexture(pixels->width, pixels->height, pixels->channels, pixels->data, texture->GetWrapMode());
        cached.uploaded = *pixels;
        it = textures.emplace(handle.GetKey(), cached).first;
    }
    // Marks the texture as checked for this pass and restarts its wait in PurgeTextures.
    it->second.lastUsed = frame;
    return it->second.id;
}

void GlRenderer::Impl::PurgeTextures() {
    // Textures that are gone, or were not drawn for a while, give their memory back.
    for (auto it = textures.begin(); it != textures.end();) {
        // The age is counted in passes. A texture last used in pass 100 is kept through pass 400
        // and deleted in pass 401; if it is drawn again later, TextureFor uploads it anew.
        if (!it->second.texture || frame - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    // Render textures that were destroyed or released give theirs back too.
    for (auto it = targets.begin(); it != targets.end();) {
        const RenderTexture* texture = it->second.texture.Get();
        if (!texture || !texture->IsCreated()) {
            ReleaseTarget(it->second);
            // Removes the way from the colour texture to this target. It must come before the
            // erase, since it compares against the key held by the iterator.
            std::erase_if(targetByColor, [&](const auto& entry) { return entry.second == it->first; });
            it = targets.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws one item: checks and copies its indices, settles how it is skinned, builds its vertices,
// binds textures, sets uniforms and blending state, and hands over to one of the upload-and-draw
// functions. The item must have a mesh, and the renderer's vertex array and buffers must already
// be bound, as the pass does at its start and DrawCamera does after its effects.
void GlRenderer::Impl::Draw(const DrawItem& item, const Matrix4x4& viewProjection, const Vector3& cameraPosition) {
    const Mesh& mesh = *item.mesh;
    const auto& meshPositions = mesh.GetVertices();
    const size_t n = meshPositions.size();
    const auto& uv = mesh.GetUV();
    const auto& uv2 = mesh.GetUV2();
    const auto& colors = mesh.GetColors();
    const auto& triangles = mesh.GetTriangles(item.subMesh);
    const auto& meshNormals = mesh.GetNormals();
    const auto& weights = mesh.GetBoneWeights();
    indices.clear();
    for (int32_t index : triangles) {
        // A mesh with an index outside its vertices is broken: drawing it would read past them.
        if (index < 0 || static_cast<size_t>(index) >= n) return;
        indices.push_back(static_cast<uint32_t>(index));
    }
    // Skinning on the GPU takes up to gpuBones matrices: the bones, then the object's own matrix
    // for influences naming no bone (as BakeMesh does). A bigger rig is skinned here instead.
    bool gpuSkin = !item.skin.empty() && weights.size() == n;
    const std::vector<Vector3>* positions = &meshPositions;
    const std::vector<Vector3>* normals = &meshNormals;
    Matrix4x4 model = item.localToWorld;
    // The extra 1 is the object's own matrix. With gpuBones at 64, a rig of 63 bones fills the
    // array exactly and is skinned in the shader, while one of 64 would need 65 and is skinned on
    // the CPU.
    if (gpuSkin && item.skin.size() + 1 > static_cast<size_t>(gpuBones)) {
        gpuSkin = false;
        // An item with too many bones whose renderer is not of this type is drawn unskinned, with
        // the mesh's own vertices and the item's matrix.
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(item.renderer)) {
            skinned->BakeMesh(baked, &bakedNormals);
            positions = &baked;
            normals = &bakedNormals;
            // The baked vertices are drawn without a further transform; applying the item's matrix
            // as well would move them twice.
            model = Matrix4x4::Identity;
        }
    }
    if (gpuSkin) {
        bones = item.skin;
        // Appended last so that its index equals the number of bones, which is the value
        // `fallbackBone` takes below.
        bones.push_back(item.localToWorld);
    }
    const auto fallbackBone = static_cast<uint8_t>(gpuSkin ? item.skin.size() : 0);
    vertices.resize(n);
    // Normals count only when there is one for each vertex. Otherwise a fixed normal fills the
    // slot, and the item is later drawn unlit and its outline grows without normals.
    const bool hasNormals = normals->size() == n;
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = vertices[i];
        const Vector3& p = (*positions)[i];
        v.position[0] = p.x;
        v.position[1] = p.y;
        v.position[2] = p.z;
        // Each optional stream is used only if it has exactly one entry per vertex. A missing or
        // short one is replaced as a whole, with default coordinates or with white, so the loop
        // can't read past its end.
        const Vector2 t = uv.size() == n ? uv[i] : Vector2();
        const Vector2 t2 = uv2.size() == n ? uv2[i] : Vector2();
        v.uv[0] = t.x;
        v.uv[1] = t.y;
        v.uv2[0] = t2.x;
        v.uv2[1] = t2.y;
        const Color32 c = colors.size() == n ? colors[i] : Color32(255, 255, 255, 255);
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
        const Vector3 normal = hasNormals ? (*normals)[i] : Vector3(0, 0, -1);
        v.normal[0] = normal.x;
        v.normal[1] = normal.y;
        v.normal[2] = normal.z;
        for (size_t k = 0; k < 4; ++k) {
            const int32_t bone = gpuSkin ? weights[i].boneIndex[k] : -1;
            const float weight = gpuSkin ? weights[i].weight[k] : 0.0f;
            // An index outside the rig is sent to the object's own matrix, so a bad influence
            // pulls toward the unskinned pose instead of reading past the bone array in the
            // shader.
            const bool known = bone >= 0 && static_cast<size_t>(bone) < item.skin.size();
            v.bones[k] = known ? static_cast<uint8_t>(bone) : fallbackBone;
            // Negative weights become zero. The vertex shader divides by the sum, so weights of
            // 0.5 and 0.3 act as 0.625 and 0.375; if all four are zero it uses the model matrix.
            v.weights[k] = weight > 0.0f ? weight : 0.0f;
        }
    }

    // Outlines and flat items need no textures or lights and leave here, with the vertices already
    // built. Instanced items never take this path, because DrawOutline draws a single copy.
    if ((item.outline || item.material.flat) && !item.instances) {
        DrawOutline(item, viewProjection, model, gpuSkin, hasNormals);
        return;
    }

    const DrawMaterial& material = item.material;
    const Program* program = &surface;
    // Matches u_mode in the surface shader: 0 is vertex colour alone, 1 adds the main texture, 2
    // the character textures. Items of no textured kind keep 0 and bind nothing.
    int mode = 0;
    if (material.kind == DrawMaterial::Kind::Font) {
        program = &font;
        for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot) {
            // The unit is selected before TextureFor is called, since a first upload binds the new
            // texture to the active unit and would otherwise displace the one bound in the
            // previous round.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.fonts[static_cast<size_t>(slot)], noCoverage));
        }
    } else if (material.kind == DrawMaterial::Kind::Textured) {
        mode = 1;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture, white));
    } else if (material.kind == DrawMaterial::Kind::Character) {
        mode = 2;
        for (int slot = 0; slot < DrawMaterial::kTextureSlots; ++slot) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(kCharacterUnit + slot));
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.textures[static_cast<size_t>(slot)], white));
        }
    }
    const Program& p = *program;
    // Puts the program in use, so it has to come before the uniforms below, which act on the
    // current program.
    UseWithTransforms(p, viewProjection, model, gpuSkin);
    glUniform4f(p.tint, material.tint.r, material.tint.g, material.tint.b, material.tint.a);
    if (program == &surface) {
        // Without normals of its own a mesh is drawn unlit, as the substitute normal would shade
        // every vertex alike.
        const bool lit = item.lit && hasNormals;
        glUniform1i(p.mode, mode);
        glUniform1i(p.lit, lit ? 1 : 0);
        const Vector4& st = material.mainTextureScaleOffset;
        // The scale is in x and y, the offset in z and w. A coordinate of 0.5 with scale 2 and
        // offset 0.25 samples at 1.25.
        glUniform4f(p.mainScaleOffset, st.x, st.y, st.z, st.w);
        // The shader adds the first offset only to slot 2 and the second only to slot 3, so just
        // those two character textures can slide.
        glUniform2f(p.uvOffset1, material.uvOffset1.x, material.uvOffset1.y);
        glUniform2f(p.uvOffset2, material.uvOffset2.x, material.uvOffset2.y);
        // Added to the slot stored in a vertex's second coordinate set: a stored 1 with an offset
        // of 2 reads texture 3. The shader clamps the sum to 0 through 5.
        glUniform1i(p.texIndexOffset, material.texIndexOffset);
        glUniform1i(p.colourMix, material.colourMix ? 1 : 0);
        // Uniforms keep their values in the program between draws, so the flag is also written
        // when it is off; otherwise a damaged item would pass its scorching on to the next.
        glUniform1i(p.damaged, material.damageMask ? 1 : 0);
        if (material.damageMask) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(kDamageMaskUnit));
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.damageMask, noCoverage));
            glActiveTexture(GL_TEXTURE0);
        }
        if (material.colourMix) {
            // Three colours packed as consecutive red, green and blue triples, the form
            // glUniform3fv expects for an array of vec3.
            float mix[9];
            for (size_t i = 0; i < 3; ++i) {
                mix[i * 3] = material.mixColours[i].r;
                mix[i * 3 + 1] = material.mixColours[i].g;
                mix[i * 3 + 2] = material.mixColours[i].b;
            }
            glUniform3fv(p.mixColours, 3, mix);
        }
        // The shader returns before lights, rim, emission, flash and fog when u_lit is 0, so these
        // uniforms may keep stale values for unlit items. It also means fog does not touch unlit
        // items.
        if (lit) {
            Upload(p.ambient, lighting.ambient);
            const auto count = static_cast<GLint>(lighting.directional.size());
            glUniform1i(p.lightCount, count);
            float directions[3 * SceneLighting::kMaxDirectional] = {};
            float lightColors[3 * SceneLighting::kMaxDirectional] = {};
            // The order of the lights matters: each adds to the brightness, but only the first one
            // steers the shader's ramp from shadow to highlight.
            for (size_t i = 0; i < lighting.directional.size(); ++i) {
                const auto& d = lighting.directional[i];
                directions[i * 3] = d.direction.x;
                directions[i * 3 + 1] = d.direction.y;
                directions[i * 3 + 2] = d.direction.z;
                lightColors[i * 3] = d.color.r;
                lightColors[i * 3 + 1] = d.color.g;
                lightColors[i * 3 + 2] = d.color.b;
            }
            if (count > 0) {
                glUniform3fv(p.lightDirection, count, directions);
                glUniform3fv(p.lightColor, count, lightColors);
            }
            // Used for the rim, which grows as the surface turns away from the eye, and for the
            // distance that fog is measured by.
            glUniform3f(p.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
            Upload(p.emission, material.emission);
            Upload(p.flash, material.flash);
            glUniform1i(p.flashEquipmentOnly, material.flashEquipmentOnly ? 1 : 0);
            Upload(p.rim, material.rim);
            // The shader doubles the highlight before blending toward it, so a highlight of 0.5
            // leaves a surface facing the first light at its plain lit colour.
            Upload(p.highlight, material.highlight);
            Upload(p.shadow, material.shadow);
            Upload(p.fogColor, fog.color);
            // The third component is the on switch. With start 10 and end 30, a point 20 away from
            // the camera gets (20 - 10) / (30 - 10) = 0.5, an even mix with the fog colour. If the
            // end is not beyond the start, everything from the start on is fully fogged.
            glUniform3f(p.fogRange, fog.start, fog.end, fog.on ? 1.0f : 0.0f);
        }
    }

    // Opaque lit meshes fill the depth buffer and show their front faces only; blended geometry
    // is hidden behind them but hides nothing.
    glDepthMask(item.opaque ? GL_TRUE : GL_FALSE);
    if (item.opaque)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);

    if (item.instances)
        DrawBuiltTrianglesPerInstance(p, *item.instances);
    else
        DrawBuiltTriangles();
}

// One draw for every instance: the mesh and the instances' matrices go up once each.
void GlRenderer::Impl::DrawBuiltTrianglesPerInstance(const Program& p, const std::vector<Matrix4x4>& instances) {
    // Expects `p` in use and the vertex buffer bound. The attribute pointers set in Initialise
    // refer to the buffers by name, so giving the buffers new contents here does not disturb them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Matrix4x4)), instances.data(),
                 GL_STREAM_DRAW);
    // Put back right after the matrices are uploaded; the next item's vertices would otherwise be
    // written into the instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    for (GLuint c = 0; c < 4; ++c) glEnableVertexAttribArray(7 + c);
    // The vertex shader tests u_skinned first, so the instance matrices take effect only for items
    // that are not skinned on the GPU.
    glUniform1i(p.instanced, 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    // The flag stays in the program and the arrays in the vertex array, so both are switched off
    // again before ordinary draws, which supply no matrices at locations 7 to 10.
    glUniform1i(p.instanced, 0);
    for (GLuint c = 0; c < 4; ++c) glDisableVertexAttribArray(7 + c);
    ++drawCount;
}

// Sends the current item to the buffers and draws it with the program in use. glBufferData
// replaces the whole store each time, so the driver can keep the old contents for draws still
// under way instead of waiting for them.
void GlRenderer::Impl::DrawBuiltTriangles() {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCount;
}

// Shared by the surface, font and outline paths. When `gpuSkin` is set, `bones` must already hold
// this item's matrices; Draw has made sure that they fit the shader's array.
void GlRenderer::Impl::UseWithTransforms(const Program& p, const Matrix4x4& viewProjection, const Matrix4x4& model,
                                         bool gpuSkin) {
    glUseProgram(p.id);
    // GL_FALSE means the matrices go up as they are stored, column after column, the same order in
    // which the instance matrices are read.
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, model.m);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // Under a scale of (2, 1, 1) positions stretch by 2 along x while normals shrink to a half
    // there. The shader uses it only for meshes neither skinned nor instanced.
    const Matrix4x4 normalMatrix = model.Inverse().Transpose();
    glUniformMatrix4fv(p.normalMatrix, 1, GL_FALSE, normalMatrix.m);
    glUniform1i(p.skinned, gpuSkin ? 1 : 0);
    // One upload covers the whole vector, starting from its first matrix, so Matrix4x4 must
    // consist of its 16 floats and nothing else.
    if (gpuSkin && p.bones >= 0)
        glUniformMatrix4fv(p.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, bones.front().m);
}

// The outline pass: the mesh grown in the outline colour, blended, hiding nothing.
void GlRenderer::Impl::DrawOutline(const DrawItem& item, const Matrix4x4& viewProjection, const Matrix4x4& model,
                                   bool gpuSkin, bool hasNormals) {
    // Works on the vertices and indices Draw has just built, and serves two kinds of item: true
    // outlines and flat materials.
    const Program& p = outline;
    UseWithTransforms(p, viewProjection, model, gpuSkin);
    // A flat material is its tint, drawn like any mesh: not grown, and hiding what is behind.
    const bool flat = !item.outline;
    const Color& c = flat ? item.material.tint : item.material.outlineColor;
    glUniform4f(p.tint, c.r, c.g, c.b, c.a);
    // A width of zero switches the growing off in the vertex shader. With a width of 0.1 a vertex
    // moves 0.1 from the centre, up to 0.2 when its normal points the same way, and then 0.2 away
    // from the eye.
    glUniform1f(p.outlineWidth, flat ? 0.0f : item.material.outlineWidth);
    glUniform3f(p.outlineCentre, item.centre.x, item.centre.y, item.centre.z);
    glUniform1i(p.outlineNormals, hasNormals ? 1 : 0);
    // DrawCameraView sets this for each camera. The shader reads w: at 1 it takes the direction
    // from the eye to the vertex, at 0 it takes xyz itself as the direction.
    glUniform4f(p.outlineEye, outlineEye.x, outlineEye.y, outlineEye.z, outlineEye.w);
    glDepthMask(flat && item.opaque ? GL_TRUE : GL_FALSE);
    // Both sides are drawn, unlike opaque items on the ordinary path, which show front faces only.
    glDisable(GL_CULL_FACE);
    DrawBuiltTriangles();
}

// Draws one camera into the framebuffer that is bound on entry, with its effects told before and
// after. If none of them processes the image, the view is drawn directly; otherwise it goes to a
// scratch picture and through the effects, the last of which writes the camera's rectangle in the
// destination.
void GlRenderer::Impl::DrawCamera(const Camera& camera, const Runtime& runtime) {
    const Rect r = camera.GetPixelRect();
    const int x = static_cast<int>(std::lround(r.x));
    const int y = static_cast<int>(std::lround(r.y));
    // The far edges are rounded and then subtracted, rather than the width being rounded by
    // itself, so neighbouring views meet exactly. If one ends at 100.5 and the next begins there,
    // both take 101, with no gap or overlap.
    const int w = static_cast<int>(std::lround(r.XMax())) - x;
    const int h = static_cast<int>(std::lround(r.YMax())) - y;
    // An empty rectangle ends here, before any effect is told, so OnPreRender and OnPostRender are
    // both skipped.
    if (w <= 0 || h <= 0) return;
    Camera& told = const_cast<Camera&>(camera);
    std::vector<CameraEffect*> effects;
    camera.GetGameObject().GetComponents(effects);
    // Filtered once, so the effects that get OnPreRender are the same ones that get OnPostRender,
    // even if one is switched off in between.
    std::erase_if(effects, [](const CameraEffect* e) { return !e->IsActiveAndEnabled(); });
    // Runs before the view reads the camera's matrices and clear flags, so changes made here show
    // in this picture. The pixel rectangle has already been taken.
    for (CameraEffect* effect : effects) effect->OnPreRender(told);
    std::vector<CameraEffect*> processing;
    for (CameraEffect* effect : effects)
        if (effect->ProcessesImage()) processing.push_back(effect);
    // Remembered because the scratch pictures and each effect's blit bind other framebuffers. It
    // may be the window or a render texture, multisampled or not.
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    if (processing.empty() || !MakeScratch(scratch[0], w, h) ||
        (processing.size() > 1 && !MakeScratch(scratch[1], w, h))) {
        DrawCameraView(camera, runtime, x, y, w, h);
    } else {
        // The camera draws into a picture of its own, over what is already under its rectangle
        // (unless it clears it), which the effects then pass on to the destination.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(destination));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch[0].framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, scratch[0].framebuffer);
        // The scratch picture is just as large as the view, so the camera draws at its origin; x
        // and y come back only in the last pass.
        DrawCameraView(camera, runtime, 0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        size_t current = 0;
        // The two pictures swap roles after each effect, so none reads the picture it is writing.
        // With three effects the path is scratch 0 to 1, 1 to 0, then 0 to the destination; a
        // single effect goes straight from scratch 0 to the destination.
        for (size_t i = 0; i < processing.size(); ++i) {
            const bool last = i + 1 == processing.size();
            const GLuint to = last ? static_cast<GLuint>(destination) : scratch[1 - current].framebuffer;
            const int tx = last ? x : 0, ty = last ? y : 0;
            // What an effect sees of the renderer: the size and a Blit whose source and
            // destination are already chosen. It lives for one round of the loop, so an effect
            // must not keep a reference to it.
            struct Pass final : ImageEffectPass {
                Impl* impl;
                GLuint source, to;
                int x, y, w, h;
                bool drawn = false;
                Vector2Int GetSize() const override { return {w, h}; }
                void Blit(const Material* material) override {
                    impl->Blit(source, material, to, x, y, w, h);
                    drawn = true;
                }
            } pass;
            pass.impl = this;
            pass.source = scratch[current].color;
            pass.to = to;
            pass.x = tx;
            pass.y = ty;
            pass.w = w;
            pass.h = h;
            processing[i]->OnRenderImage(told, pass);
            // An effect that drew nothing still has to pass the picture on, so it is copied
            // unchanged. Otherwise the next effect, or the destination, would get whatever was
            // there before.
            if (!pass.drawn) pass.Blit(nullptr);
            current = 1 - current;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
        // Blit binds the empty vertex array and turns blending and depth testing off. The next
        // camera in the pass relies on these being as the pass first set them.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }
    for (CameraEffect* effect : effects) effect->OnPostRender(told);
}

// Makes `target` a colour texture with a depth buffer of the given size, keeping the existing one
// if the size already matches. Returns false if the framebuffer is incomplete. New contents are
// undefined until something is drawn or copied in.
bool GlRenderer::Impl::MakeScratch(Scratch& target, int32_t width, int32_t height) {
    if (target.framebuffer && target.width == width && target.height == height) return true;
    ReleaseScratch(target);
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Nearest: the effects step pixel by pixel, and a plain copy must not blur.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Releasing sets the framebuffer name to 0. Though the size is still recorded below, the test
    // at the top then fails and the next call tries again.
    if (!complete) ReleaseScratch(target);
    target.width = width;
    target.height = height;
    return complete;
}

void GlRenderer::Impl::ReleaseScratch(Scratch& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    // Resets the names and the size together, so a later release has nothing left to delete.
    target = Scratch{};
}

// Runs one full-screen pass and overwrites the rectangle, alpha included, since blending is off.
// It leaves its own vertex array, program and framebuffer bound and the depth test off; DrawCamera
// puts back what mesh drawing needs.
void GlRenderer::Impl::Blit(GLuint source, const Material* material, GLuint framebuffer, int x, int y, int w, int h) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    auto it = shader ? blits.find(shader->GetProgramName()) : blits.end();
    // Initialise returns true only after registering this name, so the lookup succeeds and the
    // iterator can be used without a test.
    if (it == blits.end()) it = blits.find("ImageCopy");
    const BlitProgram& p = it->second;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The triangle reaches beyond the viewport and is clipped to it, so this alone confines the
    // pass to the rectangle.
    glViewport(x, y, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(p.id);
    glBindVertexArray(blitVao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    if (material) {
        // Property names with the units LinkBlit gave to their samplers. Unit 0 is kept for the
        // source picture.
        const std::pair<const char*, GLenum> inputs[] = {{"_OverlayTex", 1}, {"_TextureA", 1}, {"_TextureB", 2}};
        for (const auto& [name, unit] : inputs) {
            // A property the material doesn't have is passed over, leaving on that unit whatever
            // was bound before; only a texture that is set but can't be found becomes white.
            if (!material->HasTexture(Material::PropertyToID(name))) continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, TextureFor(material->GetTexture(name), white));
        }
        const Vector4 step = material->GetVector("_UVStepWidth");
        if (p.uvStepWidth >= 0) glUniform4f(p.uvStepWidth, step.x, step.y, step.z, step.w);
        const Color c = material->GetColor("_Color");
        if (p.color >= 0) glUniform4f(p.color, c.r, c.g, c.b, c.a);
    } else if (p.color >= 0) {
        glUniform4f(p.color, 1, 1, 1, 1);
    }
    // Vertex ids 0, 1 and 2 give the clip-space corners (-1, -1), (3, -1) and (-1, 3). One
    // triangle of that size covers the whole viewport and has no diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE0);
}

// Expects the destination framebuffer to be bound. Sets the rectangle, clears as the camera asks,
// gathers its items and draws them.
void GlRenderer::Impl::DrawCameraView(const Camera& camera, const Runtime& runtime, int x, int y, int w, int h) {
    glViewport(x, y, w, h);
    // glClear ignores the viewport but respects the scissor, so this is what keeps one camera's
    // clear from wiping another's part of the same framebuffer.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // Every camera starts with a clear depth buffer, so the interface draws over the 3D view.
    glDepthMask(GL_TRUE);
    const CameraClearFlags flags = camera.GetClearFlags();
    if (flags == CameraClearFlags::SolidColor) {
        const Color& c = camera.GetBackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (flags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    list.Gather(camera, runtime);
    // The matrix on the right acts first: world to camera, then camera to clip space.
    const Matrix4x4 viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    const Vector3 position = camera.GetTransform().GetPosition();
    const Vector3 forward = camera.GetTransform().GetRotation() * Vector3::Forward;
    outlineEye = camera.IsOrthographic() ? Vector4(forward.x, forward.y, forward.z, 0)
                                         : Vector4(position.x, position.y, position.z, 1);
    // Items are drawn in the order the list gives them. Blended items depend on it, as they write
    // no depth and each mixes with what is already there.
    for (const DrawItem& item : list.GetItems()) Draw(item, viewProjection, position);
}

void GlRenderer::Render(const Runtime& runtime) { Draw(runtime, true); }

// Refreshes the render textures without clearing or drawing the window, and leaves out those
// marked as a screen pass.
void GlRenderer::RenderTextures(const Runtime& runtime) { Draw(runtime, false); }

// One full pass for Render and RenderTextures: it sets the GL state the mesh drawing relies on,
// draws the texture cameras, then the window's if `screen` is set, and last purges the caches.
void GlRenderer::Draw(const Runtime& runtime, bool screen) {
    Impl& s = *m_impl;
    // Reset before the check on `ready`, so GetDrawCount reports 0 rather than an old count when
    // nothing can be drawn.
    s.drawCount = 0;
    if (!s.ready) return;
    // Moving the counter on makes TextureFor look at each cached texture's pixels again the first
    // time the pass uses it.
    ++s.frame;
    s.lighting = SceneLighting::Gather(runtime);
    // Starts from fog switched off, so a scene without an environment doesn't inherit the previous
    // one's.
    s.fog = {};
    if (const RenderEnvironment* environment = RenderEnvironment::Active())
        s.fog = {environment->IsFogEnabled(), environment->GetFogColor(), environment->GetFogStartDistance(),
                 environment->GetFogEndDistance()};

    glEnable(GL_BLEND);
    // Alpha is blended with a factor of its own so that it adds up as coverage in a render
    // texture. Alpha 0.5 drawn over a clear pixel leaves 0.5; with the colour factors it would
    // leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Geometry at exactly the same depth passes, so coplanar layers drawn later appear on top of
    // earlier ones.
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen (the engine's left-handed convention).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);

    Camera::GetAllCameras(s.cameras);
    // Cameras that draw into textures go first, so the screen shows this frame's pictures.
    for (const Camera* camera : s.cameras) {
        RenderTexture* texture = camera->IsActiveAndEnabled() ? camera->GetTargetTexture() : nullptr;
        // A camera with no target, or one that is disabled, is not for this loop. Screen-pass
        // textures are refreshed only in a pass that also draws the window.
        if (!texture || (!screen && texture->IsScreenPass())) continue;
        const Impl::Target* target = s.TargetFor(*texture);
        if (!target) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target->DrawFramebuffer());
        s.DrawCamera(*camera, runtime);
        // Done after each camera rather than after the loop, so a later camera that samples this
        // texture finds the finished picture. It also binds framebuffer 0 again.
        s.Resolve(*target, *texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    if (screen) {
        const Vector2Int size = Screen::GetSize();
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, size.x, size.y);
        // A clear of the depth buffer obeys the depth mask, and the last blended item of the
        // cameras above may have left it off.
        glDepthMask(GL_TRUE);
        // The window is cleared with alpha 1 whatever alpha the background colour was given.
        glClearColor(s.background.r, s.background.g, s.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Camera* camera : s.cameras) {
            if (!camera->IsActiveAndEnabled() || camera->GetTargetTexture()) continue;
            s.DrawCamera(*camera, runtime);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Comes last, once the pass is done with its textures and target pointers, since it may delete
    // them.
    s.PurgeTextures();
}

// Reads the window's back buffer as RGBA, top row first. It must be called after drawing and
// before the buffers are swapped, as the back buffer's contents are undefined after a swap. On a
// GL error it returns false with `rgba` untouched, though width and height have been written by
// then.
bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const {
    if (!m_impl->ready) return false;
    const Vector2Int screen = Screen::GetSize();
    width = screen.x;
    height = screen.y;
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    while (glGetError() != GL_NO_ERROR) {}
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    if (glGetError() != GL_NO_ERROR) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(bottomFirst.size());
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(height - 1 - y) * row], &bottomFirst[static_cast<size_t>(y) * row], row);
    // Alpha in the window is only what blending left there, so each pixel is made opaque;
    // otherwise a saved picture could show holes. The loop starts at 3, the alpha byte of the
    // first pixel.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

// Reads a render texture's latest resolved picture without drawing anything. Returns false if no
// camera has given it storage yet or the storage has been purged. Unlike the window read, alpha is
// kept as drawn.
bool GlRenderer::ReadPixels(const RenderTexture& texture, std::vector<uint8_t>& rgba, int32_t& width,
                            int32_t& height) const {
    if (!m_impl->ready) return false;
    auto it = m_impl->targets.find(Handle<RenderTexture>(const_cast<RenderTexture*>(&texture)).GetKey());
    if (it == m_impl->targets.end() || !it->second.framebuffer) return false;
    width = it->second.width;
    height = it->second.height;
    return m_impl->ReadTarget(it->second, rgba);
}

}  // namespace engine
