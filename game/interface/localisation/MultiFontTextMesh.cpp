/*
 * Keeps a mesh in step with a text, its fonts and its style settings. Setters store a value, mark
 * what is out of date and put the component in a shared commit queue; CommitQueued later lays the
 * text out, fills the vertex arrays and hands them to the mesh. A full build also sizes the arrays
 * and creates the mesh, while a lighter update reuses both. Awake, ForceBuild and a change of the
 * prompt family build at once, without the queue. Layout has to come before geometry, since it
 * sets the breaks and fit factor that the geometry reads.
 */
#include "game/interface/localisation/MultiFontTextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/sprites/SpriteCamera.h"
#include "engine/text/Font.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/FontPromptFamily.h"
#include "game/interface/localisation/MultiFontTextGeometry.h"
#include "game/interface/localisation/MultiFontTextLayout.h"

VX_REGISTER_COMPONENT(MultiFontTextMesh);

namespace {
// Turns "^" and a digit into a change of font slot for the characters after it: "a^1b" becomes
// "ab" with the slots 0 and 1. A "^" before anything else, or at the end, stays in the text. Text
// and slots grow together, one slot per UTF-16 unit.
ProcessedStringPtr FromEditorText(const std::string& editorText) {
    std::u16string source = engine::Utf16::FromUtf8(editorText);
    std::u16string text;
    std::vector<int> slots;
    int slot = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == u'^' && i + 1 < source.size() && source[i + 1] >= u'0' && source[i + 1] <= u'9') {
            slot = source[++i] - u'0';
            continue;
        }
        text.push_back(source[i]);
        slots.push_back(slot);
    }
    return ProcessedString::Make(std::move(text), std::move(slots));
}
}  // namespace

void MultiFontTextMesh::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "data", data);
    engine::Field(v, "m_replacementShader", m_replacementShader);
}

// Takes the text from the editor string only when none was set before, and builds at once if there
// is a font group. The font list is fetched first because Init does nothing while it is empty.
void MultiFontTextMesh::Awake() {
    data.version = 1;
    m_linebreakIndices.reserve(4);
    if (!data.text)
        data.text = data.m_editorText.empty() ? ProcessedString::Empty() : FromEditorText(data.m_editorText);
    data.textVersion = data.text->GetInternalVersion();
    _formattedString._string = data.text;
    // The formatted string only points at this vector; each layout refills it in place, so both
    // have to live equally long.
    _formattedString.m_linebreaks = &m_linebreakIndices;
    if (data.fontGroup) {
        InitInstance();
        updateFlags |= UpdateBuffers;
        Init();
        UpdateMaterial();
        updateFlags = UpdateNone;
    }
    // The subscription holds a handle instead of the bare pointer, so a call arriving after the
    // component is gone finds null and does nothing.
    engine::Handle<MultiFontTextMesh> self(this);
    m_familySubscription = FontPromptFamily::OnChanged().Subscribe([self] {
        if (MultiFontTextMesh* textMesh = self.Get()) textMesh->RefreshForNewController();
    });
}

// OnDestroy resets the handle, so there is something left to delete only if it did not run.
MultiFontTextMesh::~MultiFontTextMesh() {
    if (engine::Mesh* own = mesh.Get()) delete own;  // free-standing: its maker owns it
}

// The mesh is taken off the filter before it is destroyed, so the filter is not left with a dead
// mesh; a mesh that someone else has put there since is left alone.
void MultiFontTextMesh::OnDestroy() {
    if (!meshFilter) meshFilter = GetGameObject().GetComponent<engine::MeshFilter>();
    if (engine::Mesh* own = mesh.Get()) {
        if (engine::MeshFilter* filter = meshFilter.Get(); filter && filter->GetSharedMesh() == own)
            filter->SetSharedMesh(nullptr);
        engine::Runtime::Current().DestroyImmediate(own);
    }
    mesh.Reset();
    FontPromptFamily::OnChanged().Unsubscribe(m_familySubscription);
}

// --- Text -----------------------------------------------------------------------------------------

void MultiFontTextMesh::SetText(ProcessedStringPtr textIn) {
    if (!textIn) {
        DebugLogWrapper::LogError("Attempting to set null value to text mesh", &GetGameObject());
        textIn = ProcessedString::Empty();
    }
    // The same text object can change its content, so the pointer alone does not decide: a new
    // internal version also leads to an update.
    if (textIn == data.text && textIn->GetInternalVersion() == data.textVersion) return;
    data.text = std::move(textIn);
    data.textVersion = data.text->GetInternalVersion();
    SetNeedUpdate(UpdateText);
}

// SetText comes last on purpose: the two calls before it put plain texts made from the characters
// in place, and only the last one brings back the given object with its own slots and styles.
void MultiFontTextMesh::SetDebugText(ProcessedStringPtr text) {
    if (!text) {
        SetText(nullptr);
        return;
    }
    SetBasicString(text->GetString());
    SetEditorText(engine::Utf16::ToUtf8(text->GetString()));
    SetText(std::move(text));
}

void MultiFontTextMesh::SetColor(const engine::Color& c) {
    data.color = c;
    SetNeedUpdate(UpdateColors);
}

// Makes a new text object on each call and so queues an update even for equal characters, unlike
// SetText.
void MultiFontTextMesh::SetBasicString(const std::u16string& s) {
    data.text = ProcessedString::Make(s);
    data.textVersion = data.text->GetInternalVersion();
    SetNeedUpdate(UpdateText);
}

std::u16string MultiFontTextMesh::GetBasicString() const { return data.text ? data.text->GetString() : u""; }

void MultiFontTextMesh::SetEditorText(const std::string& editorText) {
    data.m_editorText = editorText;
    SetText(FromEditorText(editorText));
}

// An empty editor string is filled from the plain characters, so no "^" marks for the font slots
// appear in it.
std::string MultiFontTextMesh::GetEditorText() {
    if (data.m_editorText.empty()) data.m_editorText = engine::Utf16::ToUtf8(GetBasicString());
    return data.m_editorText;
}

void MultiFontTextMesh::SetNeedUpdate(int flags) {
    updateFlags |= flags;
    // Queued while not queued, rather than when no flag was pending: a commit that found no fonts
    // keeps its flags, and the mesh must still be queued again once it gets some.
    if (!m_isQueued && updateFlags != UpdateNone) {
        // CommitQueued clears this again, so several setters called before a commit put the mesh
        // in the queue once.
        m_isQueued = true;
        engine::TextMeshCommitQueue::Add(this);
    }
}

// --- Properties -------------------------------------------------------------------------------------

namespace {
// Stores the value and answers whether it differed, so that a setter called with the current value
// queues nothing.
template <class T>
bool Changes(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void MultiFontTextMesh::SetFormatting(bool value) {
    data.version = 1;
    if (Changes(data.formatting, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetWordWrapWidth(int value) {
    data.version = 1;
    if (Changes(data.wordWrapWidth, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetSplitWords(bool value) {
    data.version = 1;
    if (Changes(data.splitWords, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetAreaHeight(int value) {
    data.version = 1;
    if (Changes(data.areaHeight, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetSpacing(float value) {
    data.version = 1;
    if (Changes(data.spacing, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetLineSpacing(float value) {
    data.version = 1;
    if (Changes(data.lineSpacing, value)) SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetAnchor(int value) {
    data.version = 1;
    data.anchor = value;
    SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetScale(const engine::Vector3& value) {
    data.version = 1;
    data.scale = value;
    SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetKerning(bool value) {
    data.version = 1;
    data.kerning = value;
    SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetInlineStyling(bool value) {
    data.version = 1;
    data.inlineStyling = value;
    SetNeedUpdate(UpdateText);
}
void MultiFontTextMesh::SetAllCaps(bool value) {
    data.version = 1;
    data.allCaps = value;
    SetNeedUpdate(UpdateText);
}
// The material changes at once, but the quads are rebuilt with the new fonts only at the next
// commit. With a null group the material stays as it is.
void MultiFontTextMesh::SetFont(FontGroup* group) {
    data.version = 1;
    data.fontGroup = group;
    SetNeedUpdate(UpdateText);
    UpdateMaterial();
}
void MultiFontTextMesh::SetColor2(const engine::Color& value) {
    data.version = 1;
    data.color2 = value;
    SetNeedUpdate(UpdateColors);
}
void MultiFontTextMesh::SetUseGradient(bool value) {
    data.version = 1;
    data.useGradient = value;
    SetNeedUpdate(UpdateColors);
}
// The array sizes depend on this number, so it asks for new buffers; a text update would keep the
// old sizes.
void MultiFontTextMesh::SetMaxChars(int value) {
    data.version = 1;
    data.maxChars = value;
    SetNeedUpdate(UpdateBuffers);
}

void MultiFontTextMesh::SetSortingOrder(int value) {
    data.renderLayer = value;
    if (engine::Renderer* renderer = CachedRenderer()) renderer->SetSortingOrder(value);
}

// The set scale times the shrink-to-fit factor of the latest layout.
engine::Vector2 MultiFontTextMesh::GetTotalScale() const {
    return {data.scale.x * data.scaleModificationFit.x, data.scale.y * data.scaleModificationFit.y};
}

engine::Renderer* MultiFontTextMesh::CachedRenderer() {
    // Looked up again on each call until a renderer is found.
    if (!_cachedRenderer) _cachedRenderer = GetGameObject().GetComponent<engine::Renderer>();
    return _cachedRenderer.Get();
}

// --- Building -----------------------------------------------------------------------------------------

void MultiFontTextMesh::InitInstance() {
    // Without a group the earlier list is kept.
    if (data.fontGroup) _fontInst = data.fontGroup->GetFontList(FontPromptFamily::Get());
}

void MultiFontTextMesh::Init() {
    // The flags stay set here, so the build is still due once there are fonts.
    if (_fontInst.empty()) return;
    if (!(updateFlags & UpdateBuffers) && mesh) return;
    FullBuild();
}

void MultiFontTextMesh::Init(bool force) {
    if (force) updateFlags |= UpdateBuffers;
    Init();
}

// Builds immediately. If the mesh was also queued, its commit finds no flags left and only raises
// OnRefresh.
void MultiFontTextMesh::ForceBuild() {
    if (data.fontGroup) {
        InitInstance();
        UpdateMaterial();
    }
    Init(true);
}

// Flushes the shared queue, so it is not limited to this text.
void MultiFontTextMesh::Commit() { engine::TextMeshCommitQueue::Flush(); }

void MultiFontTextMesh::CommitQueued() {
    // Cleared before the early return below, so a mesh without fonts can be queued again later.
    m_isQueued = false;
    InitInstance();
    if (_fontInst.empty()) return;
    if ((updateFlags & UpdateBuffers) || !mesh) {
        FullBuild();
    } else if (updateFlags & (UpdateText | UpdateColors)) {
        // A change of colour takes this path as well, because colours are written together with
        // the positions. The triangles are left alone: they depend on maxChars, and a change of
        // that goes to the full build.
        FormatText();
        FillGeometry();
        SetMeshArrays();
    }
    updateFlags = UpdateNone;
    // Raised after the flags are cleared, so a listener that calls a setter queues a new update
    // that is not wiped out here.
    OnRefresh.Invoke();
}

// Refreshes the fonts and the links in the formatted string, then lets the layout write the breaks
// and the fit factor. It has to run before geometry is filled or measured for a changed text.
void MultiFontTextMesh::FormatText() {
    InitInstance();
    if (!data.text) data.text = ProcessedString::Empty();
    _formattedString._string = data.text;
    _formattedString.m_linebreaks = &m_linebreakIndices;
    MultiFontTextLayout::FormatText(data, _fontInst, *data.text, m_linebreakIndices);
}

// Writes into the arrays at the size they have, so FullBuild must have sized them before.
void MultiFontTextMesh::FillGeometry() {
    const auto& geometry = MultiFontTextGeometry::Data(data, _fontInst, _formattedString);
    m_drawnCount = MultiFontTextGeometry::SetTextMeshGeom(vertices, uvs, uv2, colors, 0, geometry,
                                                          engine::Color32::FromColor(data.color));
}

void MultiFontTextMesh::FullBuild() {
    FormatText();
    int vertexCount = 0;
    int indexCount = 0;
    const auto& geometry = MultiFontTextGeometry::Data(data, _fontInst, _formattedString);
    MultiFontTextGeometry::GetTextMeshGeomDesc(vertexCount, indexCount, geometry);
    // Sized for maxChars and not for the current text: 16 characters give 64 vertices and 96
    // indices. Later texts can then reuse the arrays, with unused quads zeroed.
    vertices.assign(static_cast<size_t>(vertexCount), engine::Vector3());
    uvs.assign(static_cast<size_t>(vertexCount), engine::Vector2());
    uv2.assign(static_cast<size_t>(vertexCount), engine::Vector2());
    colors.assign(static_cast<size_t>(vertexCount), engine::Color32());
    triangles.assign(static_cast<size_t>(indexCount), 0);
    FillGeometry();
    // The record is fetched again because Data answers one shared record and FillGeometry has
    // called it in between.
    MultiFontTextGeometry::SetTextMeshIndices(triangles, 0, 0,
                                              MultiFontTextGeometry::Data(data, _fontInst, _formattedString), 0);

    if (!mesh) {
        // An existing filter is used if there is one; otherwise one is added, since the mesh needs
        // it to be shown.
        if (!meshFilter) meshFilter = GetGameObject().GetComponent<engine::MeshFilter>();
        if (!meshFilter) meshFilter = GetGameObject().AddComponent<engine::MeshFilter>();
        auto* created = new engine::Mesh();
        created->SetName(GetGameObject().GetName() + " text");
        created->MarkDynamic();
        created->SetDontSave(true);
        mesh = created;
        meshFilter->SetSharedMesh(created);
    } else {
        mesh->Clear();
    }
    mesh->SetTriangles(triangles);
    SetMeshArrays();
    updateFlags = UpdateNone;
}

void MultiFontTextMesh::SetMeshArrays() {
    engine::Mesh* target = mesh.Get();
    if (!target) return;
    target->SetVertices(vertices);
    target->SetUV(uvs);
    target->SetUV2(uv2);
    target->SetColors(colors);
    target->RecalculateBounds();
}

// Does nothing without a renderer or a font group. The shared material is assigned only when it
// differs, and a replacement shader is put on again after it.
void MultiFontTextMesh::UpdateMaterial() {
    engine::Renderer* renderer = CachedRenderer();
    if (!renderer || !data.fontGroup) return;
    engine::Material* shared = data.fontGroup->GetSharedMaterial();
    if (renderer->GetSharedMaterial() != shared) renderer->SetSharedMaterial(shared);
    if (m_replacementShader)
        if (engine::Material* own = renderer->GetMaterial()) own->SetShader(m_replacementShader);
}

// The shader is remembered, so later calls of UpdateMaterial, such as after a change of font,
// apply it again. With null they set no shader.
void MultiFontTextMesh::ReplaceShader(engine::Shader* shader) {
    m_replacementShader = shader;
    UpdateMaterial();
}

// Picks the scale at which one font texel covers one screen pixel, from the sprite camera of this
// layer, else from the main camera; with neither, the scale is 1. With an orthographic size of 5,
// 1000 pixels of height and a texel of 0.01, it is 2 * 5 / 1000 / 0.01 = 1.
void MultiFontTextMesh::MakePixelPerfect() {
    InitInstance();
    const engine::Font* font = _fontInst.empty() ? nullptr : _fontInst.front();
    // Our fonts are baked at one texel per texel size in world units: one screen pixel per texel
    // is the camera's world height of one pixel over that size.
    const float texel = font && font->GetTexelSize().y > 0.0f ? font->GetTexelSize().y : 1.0f;
    // At least 1, so that the divisions below cannot be by zero.
    const float screenHeight = static_cast<float>(std::max(1, engine::Screen::GetHeight()));
    float s = 1.0f;
    if (engine::SpriteCamera* toolkit = engine::SpriteCamera::CameraForLayer(GetGameObject().GetLayer());
        toolkit && toolkit->GetCamera()) {
        if (font && font->GetVersion() <= 0) DebugLogWrapper::LogWarning("Need to rebuild font.", this);
        s = 2.0f * toolkit->GetCamera()->GetOrthographicSize() / screenHeight / texel;
    } else if (const engine::Camera* main = engine::Camera::GetMain()) {
        float worldHeight = 2.0f * main->GetOrthographicSize();
        if (!main->IsOrthographic()) {
            // Depth along the camera's own z axis and not the straight distance, because the
            // visible height depends on depth alone.
            const float distance = std::abs(main->GetTransform().InverseTransformPoint(GetTransform().GetPosition()).z);
            // Visible height at that depth: a field of view of 60 degrees at a distance of 10
            // gives 2 * 10 * tan(30°), about 11.55.
            worldHeight = 2.0f * distance * std::tan(main->GetFieldOfView() * 0.5f * 3.14159265358979f / 180.0f);
        }
        s = worldHeight / screenHeight / texel;
    }
    const engine::Vector3 current = data.scale;
    // Takes only the size from s: a mirrored text keeps its negative x or y, and z is unchanged.
    SetScale({std::copysign(s, current.x), std::copysign(s, current.y), current.z});
}

// Runs when the prompt family changes; ForceBuild fetches the font list of the new family and
// rebuilds the quads without waiting for a commit.
void MultiFontTextMesh::RefreshForNewController() {
    UpdateMaterial();
    ForceBuild();
}

// --- Measuring ---------------------------------------------------------------------------------------

int MultiFontTextMesh::NumTotalCharacters() {
    InitInstance();
    // With a text update pending the layout is run now, so the count fits the new text. The flags
    // are left set, and the next commit still rebuilds the mesh.
    if (!_formattedString._string || (updateFlags & (UpdateText | UpdateBuffers))) FormatText();
    return _formattedString.GetLength();
}

int MultiFontTextMesh::NumDrawnCharacters() { return std::min(NumTotalCharacters(), data.maxChars); }

// Uses the font list and fit factor as they stand and refills the shared geometry record with the
// given string.
engine::Vector2 MultiFontTextMesh::GetMeshDimensionsForString(const FormattedString& str) {
    return MultiFontTextGeometry::GetMeshDimensionsForString(str, MultiFontTextGeometry::Data(data, _fontInst, str));
}

engine::Bounds MultiFontTextMesh::GetEstimatedMeshBoundsForString(const FormattedString&) {
    InitInstance();
    const auto& geometry = MultiFontTextGeometry::Data(data, _fontInst, _formattedString);
    engine::Vector2 dims = MultiFontTextGeometry::GetMeshDimensionsForString(_formattedString, geometry);
    float ya = MultiFontTextGeometry::GetYAnchorForHeight(dims.y, geometry);
    float xa = MultiFontTextGeometry::GetXAnchorForWidth(dims.x, geometry);
    // The tallest scaled line among the fonts; slots without a font are skipped. It lifts the box
    // by one line, as the first line stands above its anchor height.
    float h = 0.0f;
    for (const engine::Font* font : _fontInst)
        if (font)
            h = std::max(h, data.scale.y * data.scaleModificationFit.y * (font->GetLineHeight() + data.lineSpacing));
    // The measured height is negative: it is added as it is to go down to the middle, and negated
    // to give a positive size.
    return engine::Bounds(engine::Vector3(xa + dims.x / 2.0f, ya + dims.y / 2.0f + h, 0.0f),
                          engine::Vector3(dims.x, -dims.y, 0.0f));
}
