// The game's text component: a text setter that draws a processed text whose characters come
// from up to six fonts of a font group, with their own colours, into one mesh with the group's
// shared material. Setters flag what changed and queue the mesh once; the toolkit's commit queue
// rebuilds it late in the frame, at most once per frame. A change of controller-prompt family
// rebuilds every live mesh with that family's fonts at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TextMeshCommitQueue.h"
#include "game/interface/localisation/FormattedString.h"
#include "game/interface/localisation/MultiFontTextMeshData.h"
#include "game/interface/localisation/TextSetter.h"

namespace engine {
class Font;
class Shader;
class Mesh;
class MeshFilter;
class Renderer;
}  // namespace engine

class MultiFontTextMesh final : public TextSetter, public engine::TextMeshCommitQueue::Client {
public:
    // A text built while its object was never awoken (set on a hidden banner) gets no OnDestroy:
    // the mesh it made goes with it here.
    ~MultiFontTextMesh() override;
    enum UpdateFlags { UpdateNone = 0, UpdateText = 1, UpdateColors = 2, UpdateBuffers = 4 };
    using FormattedString = ::FormattedString;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // --- Text ------------------------------------------------------------------------------------
    // Null logs an error and shows the empty text; the object already shown, unedited since it
    // was taken, changes nothing.
    void SetText(ProcessedStringPtr textIn) override;
    void SetDebugText(ProcessedStringPtr text) override;
    void SetColor(const engine::Color& c) override;
    // Free text, its slots found in the reference font group.
    void SetBasicString(const std::u16string& s);
    std::u16string GetBasicString() const;
    // "^d" (d a digit) sets the font slot of the characters that follow; slot 0 at the start.
    void SetEditorText(const std::string& editorText);
    std::string GetEditorText();
    const FormattedString& FormattedText() const { return _formattedString; }
    void SetNeedUpdate(int flags);
    int GetUpdateFlags() const { return updateFlags; }

    // --- Properties (the flags each sets follow the settings table of the text mesh) --------------
    const MultiFontTextMeshData& GetData() const { return data; }
    void SetFormatting(bool value);
    void SetWordWrapWidth(int value);
    void SetSplitWords(bool value);
    void SetAreaHeight(int value);
    void SetSpacing(float value);
    void SetLineSpacing(float value);
    void SetAnchor(int value);
    void SetScale(const engine::Vector3& value);
    void SetKerning(bool value);
    void SetInlineStyling(bool value);
    void SetAllCaps(bool value);
    void SetFont(FontGroup* group);
    void SetMeshColor(const engine::Color& value) { SetColor(value); }
    void SetColor2(const engine::Color& value);
    void SetUseGradient(bool value);
    void SetMaxChars(int value);
    bool UseInlineStyling() const { return data.inlineStyling; }
    int GetSortingOrder() const { return data.renderLayer; }
    void SetSortingOrder(int value);
    engine::Vector2 GetTotalScale() const;
    engine::Renderer* CachedRenderer();

    // --- Building ----------------------------------------------------------------------------------
    void InitInstance();
    void Init();
    void Init(bool force);
    virtual void ForceBuild();
    // Commits every queued mesh now.
    static void Commit();
    // The commit the queue calls.
    void CommitQueued() override;
    void UpdateMaterial();
    // Draws with this shader on the renderer's own copy of the group's material (nullptr: the
    // group's material as it is).
    void ReplaceShader(engine::Shader* shader);
    void RefreshForNewController();
    // Sets the scale (keeping each axis's sign) so that one texel of the first font covers one
    // screen pixel, through the toolkit camera of the object's layer, else the main camera;
    // 1 without either.
    void MakePixelPerfect();
    virtual bool UsesSpriteCollection() const { return false; }

    // --- Measuring --------------------------------------------------------------------------------
    int NumTotalCharacters();
    int NumDrawnCharacters();
    engine::Vector2 GetMeshDimensionsForString(const FormattedString& str);
    engine::Bounds GetEstimatedMeshBoundsForString(const FormattedString& str);

    engine::Event<> OnRefresh;

    // The geometry last built.
    engine::Mesh* GetMesh() const { return mesh.Get(); }
    const std::vector<engine::Vector3>& GetVertices() const { return vertices; }
    const std::vector<engine::Vector2>& GetUVs() const { return uvs; }
    const std::vector<engine::Vector2>& GetUV2() const { return uv2; }
    const std::vector<engine::Color32>& GetColors() const { return colors; }
    int GetDrawnCount() const { return m_drawnCount; }

private:
    void FormatText();
    void FullBuild();
    void FillGeometry();
    void SetMeshArrays();

    std::vector<engine::Font*> _fontInst;
    FormattedString _formattedString;
    MultiFontTextMeshData data;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector2> uv2;
    std::vector<engine::Color32> colors;
    std::vector<int32_t> triangles;
    std::vector<int> m_linebreakIndices;
    int updateFlags = UpdateBuffers;
    engine::Handle<engine::Mesh> mesh;
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::Renderer> _cachedRenderer;
    engine::Shader* m_replacementShader = nullptr;
    int m_drawnCount = 0;
    bool m_isQueued = false;
    engine::SubscriptionId m_familySubscription = 0;
};
