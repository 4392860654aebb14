#include "engine/window/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/window/DrawList.h"
#include "engine/window/TexturePixelSource.h"

namespace engine {

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_uv2;
layout(location = 3) in vec4 a_color;
uniform mat4 u_mvp;
out vec2 v_uv;
out vec2 v_uv2;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_uv2 = a_uv2;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

const char* const kColorShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
uniform vec4 u_tint;
out vec4 o_color;
void main() { o_color = v_color * u_tint; }
)";

const char* const kTexturedShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
uniform vec4 u_tint;
uniform sampler2D u_main;
out vec4 o_color;
void main() { o_color = texture(u_main, v_uv) * v_color * u_tint; }
)";

// GLSL 3.30 indexes sampler arrays by constants only, hence the chain.
const char* const kFontShader = R"(#version 330 core
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;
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
    if (slot == 0) coverage = texture(u_font0, v_uv).a;
    else if (slot == 1) coverage = texture(u_font1, v_uv).a;
    else if (slot == 2) coverage = texture(u_font2, v_uv).a;
    else if (slot == 3) coverage = texture(u_font3, v_uv).a;
    else if (slot == 4) coverage = texture(u_font4, v_uv).a;
    else if (slot == 5) coverage = texture(u_font5, v_uv).a;
    o_color = vec4(v_color.rgb, v_color.a * coverage) * u_tint;
}
)";

struct Vertex {
    float position[3];
    float uv[2];
    float uv2[2];
    uint8_t color[4];
};

struct Program {
    GLuint id = 0;
    GLint mvp = -1;
    GLint tint = -1;
};

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::optional<Program> Link(const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return std::nullopt;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return std::nullopt;
    }
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(p.id, sizeof(log) - 1, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(p.id);
        return std::nullopt;
    }
    p.mvp = glGetUniformLocation(p.id, "u_mvp");
    p.tint = glGetUniformLocation(p.id, "u_tint");
    glUseProgram(p.id);
    if (GLint main = glGetUniformLocation(p.id, "u_main"); main >= 0) glUniform1i(main, 0);
    for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot) {
        const std::string name = "u_font" + std::to_string(slot);
        if (GLint loc = glGetUniformLocation(p.id, name.c_str()); loc >= 0) glUniform1i(loc, slot);
    }
    return p;
}

GLuint MakeTexture(int32_t width, int32_t height, int32_t channels, const uint8_t* topFirst) {
    // Texture coordinates run bottom up, the pixels top down: rows go in reversed.
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> flipped(row * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], topFirst + static_cast<size_t>(y) * row, row);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, flipped.data());
    if (channels == 1) {
        // Coverage reads as white with that alpha: a glyph atlas drawn as a plain texture shows
        // its glyphs, and the font shader takes the alpha of any atlas.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

struct GlRenderer::Impl {
    struct CachedTexture {
        Handle<Texture> texture;
        GLuint id = 0;
        TexturePixels uploaded;
        int64_t lastUsed = 0;
    };

    bool ready = false;
    Program color, textured, font;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint white = 0, noCoverage = 0;
    Color background{0.03f, 0.04f, 0.08f, 1.0f};
    TexturePixelSource source;
    std::unordered_map<uint64_t, CachedTexture> textures;
    int64_t frame = 0;
    int drawCount = 0;
    DrawList list;
    std::vector<Camera*> cameras;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    ~Impl() { Release(); }
    void Release();
    GLuint TextureFor(const Texture* texture, GLuint fallback);
    void PurgeTextures();
    void Draw(const DrawItem& item, const Matrix4x4& viewProjection);
};

void GlRenderer::Impl::Release() {
    if (!ready) return;
    for (auto& [key, cached] : textures) glDeleteTextures(1, &cached.id);
    textures.clear();
    for (Program* p : {&color, &textured, &font})
        if (p->id) glDeleteProgram(p->id);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &noCoverage);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    ready = false;
}

GlRenderer::GlRenderer() : m_impl(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

TexturePixelSource& GlRenderer::GetTextureSource() { return m_impl->source; }
void GlRenderer::SetBackgroundColor(const Color& color) { m_impl->background = color; }
int GlRenderer::GetDrawCount() const { return m_impl->drawCount; }

bool GlRenderer::Initialise(std::string* error) {
    Impl& s = *m_impl;
    s.Release();
    std::string why;
    auto color = Link(kColorShader, why);
    auto textured = color ? Link(kTexturedShader, why) : std::nullopt;
    auto font = textured ? Link(kFontShader, why) : std::nullopt;
    if (!font) {
        for (auto* p : {&color, &textured})
            if (*p) glDeleteProgram((*p)->id);
        if (error) *error = why;
        return false;
    }
    s.color = *color;
    s.textured = *textured;
    s.font = *font;

    glGenVertexArrays(1, &s.vao);
    glBindVertexArray(s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv2)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    const uint8_t nothing[1] = {0};
    s.white = MakeTexture(1, 1, 4, whitePixel);
    s.noCoverage = MakeTexture(1, 1, 1, nothing);
    s.ready = true;
    return true;
}

GLuint GlRenderer::Impl::TextureFor(const Texture* texture, GLuint fallback) {
    if (!texture) return fallback;
    const Handle<Texture> handle(const_cast<Texture*>(texture));
    auto it = textures.find(handle.GetKey());
    if (it != textures.end() && it->second.lastUsed == frame) return it->second.id;
    const std::optional<TexturePixels> pixels = source.Find(texture);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 || (pixels->channels != 1 && pixels->channels != 4)) {
        if (it != textures.end()) {
            glDeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
        return fallback;
    }
    if (it != textures.end()) {
        const TexturePixels& had = it->second.uploaded;
        if (had.data != pixels->data || had.width != pixels->width || had.height != pixels->height ||
            had.channels != pixels->channels) {
            glDeleteTextures(1, &it->second.id);
            it->second.id = MakeTexture(pixels->width, pixels->height, pixels->channels, pixels->data);
            it->second.uploaded = *pixels;
        }
    } else {
        CachedTexture cached;
        cached.texture = handle;
        cached.id = MakeTexture(pixels->width, pixels->height, pixels->channels, pixels->data);
        cached.uploaded = *pixels;
        it = textures.emplace(handle.GetKey(), cached).first;
    }
    it->second.lastUsed = frame;
    return it->second.id;
}

void GlRenderer::Impl::PurgeTextures() {
    // Textures that are gone, or were not drawn for a while, give their memory back.
    for (auto it = textures.begin(); it != textures.end();) {
        if (!it->second.texture || frame - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::Impl::Draw(const DrawItem& item, const Matrix4x4& viewProjection) {
    const Mesh& mesh = *item.mesh;
    const auto& positions = mesh.GetVertices();
    const auto& uv = mesh.GetUV();
    const auto& uv2 = mesh.GetUV2();
    const auto& colors = mesh.GetColors();
    const auto& triangles = mesh.GetTriangles();
    const size_t n = positions.size();
    indices.clear();
    for (int32_t index : triangles) {
        // A mesh with an index outside its vertices is broken: drawing it would read past them.
        if (index < 0 || static_cast<size_t>(index) >= n) return;
        indices.push_back(static_cast<uint32_t>(index));
    }
    vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = vertices[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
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
    }

    const DrawMaterial& material = item.material;
    const Program* program = &color;
    if (material.kind == DrawMaterial::Kind::Font) {
        program = &font;
        for (int slot = 0; slot < DrawMaterial::kFontSlots; ++slot) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.fonts[static_cast<size_t>(slot)], noCoverage));
        }
    } else if (material.kind == DrawMaterial::Kind::Textured) {
        program = &textured;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture, white));
    }
    glUseProgram(program->id);
    const Matrix4x4 mvp = viewProjection * item.localToWorld;
    glUniformMatrix4fv(program->mvp, 1, GL_FALSE, mvp.m);
    glUniform4f(program->tint, material.tint.r, material.tint.g, material.tint.b, material.tint.a);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCount;
}

void GlRenderer::Render(const Runtime& runtime) {
    Impl& s = *m_impl;
    s.drawCount = 0;
    if (!s.ready) return;
    ++s.frame;
    const Vector2Int screen = Screen::GetSize();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screen.x, screen.y);
    glClearColor(s.background.r, s.background.g, s.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);

    Camera::GetAllCameras(s.cameras);
    for (const Camera* camera : s.cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        const Rect r = camera->GetPixelRect();
        const int x = static_cast<int>(std::lround(r.x));
        const int y = static_cast<int>(std::lround(r.y));
        const int w = static_cast<int>(std::lround(r.XMax())) - x;
        const int h = static_cast<int>(std::lround(r.YMax())) - y;
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        s.list.Gather(*camera, runtime);
        const Matrix4x4 viewProjection = camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix();
        for (const DrawItem& item : s.list.GetItems()) s.Draw(item, viewProjection);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    s.PurgeTextures();
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const {
    if (!m_impl->ready) return false;
    const Vector2Int screen = Screen::GetSize();
    width = screen.x;
    height = screen.y;
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    while (glGetError() != GL_NO_ERROR) {
    }
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    if (glGetError() != GL_NO_ERROR) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(bottomFirst.size());
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(height - 1 - y) * row], &bottomFirst[static_cast<size_t>(y) * row], row);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace engine
