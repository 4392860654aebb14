// The home base's TV: two ticker lines that leapfrog each other right to left carrying the
// campaign save's current stories in turn, and the picture set behind them (background, middle
// picture, foreground) of the story scrolling in. The story list is the save's own, so stories a
// debriefing adds show from the next Refresh.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Renderer;
}
class SerialisedTVItem;
class TVStudioCatalogueItem;

class TVStudioDisplayController : public OstervaineCommon::Singleton<TVStudioDisplayController> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void SetNext(bool forceImage);
    void SetImage(SerialisedTVItem& story);
    // The ticker line's text for a story (nullptr for a story whose item is unknown).
    ProcessedStringPtr BuildText(SerialisedTVItem& story);

    // For the screen's checks: the line that takes the next story, the index of the story that
    // line A and B show (-1: none), and the middle picture in use.
    MultiFontTextMesh* GetCurrentLine() const { return m_currentTextMesh.Get(); }
    int32_t GetStoryOnLine(const MultiFontTextMesh* line) const;
    engine::Texture* GetMiddlePicture() const;
    size_t GetStoryCount() const;

    engine::Handle<MultiFontTextMesh> m_textSetterA;
    engine::Handle<MultiFontTextMesh> m_textSetterB;
    engine::Handle<engine::Renderer> m_screenRendererBack;
    engine::Handle<engine::Renderer> m_screenRendererMid;
    engine::Handle<engine::Renderer> m_screenRendererFront;
    float m_movementSpeed = 40.0f;
    float m_maxX = 190.0f;
    float m_minX = -190.0f;
    float m_padding = 15.0f;
    float m_portraitMaxHeight = 400.0f;
    float m_shipPhotoMaxHeight = 400.0f;
    float m_fullCrewPhotoMaxHeight = 500.0f;
    float m_championPhotoMaxHeight = 400.0f;

private:
    std::vector<SerialisedTVItem>* Stories() const;
    MultiFontTextMesh* OtherLine() const;
    float RightEdge(const MultiFontTextMesh& line) const;
    void ShowMiddle(engine::Texture* texture, float maxHeight);
    void ReleaseMiddle();

    engine::Handle<MultiFontTextMesh> m_currentTextMesh;
    int32_t m_nextIndex = 0;
    int32_t m_currentIndex = 0;
    int32_t m_otherIndex = 0;
    int32_t m_storyOnA = -1;
    int32_t m_storyOnB = -1;
    engine::Texture* m_currentMiddleTexture = nullptr;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_currentMiddlePhoto;
    std::set<std::string> m_reportedUnknownRoles;
};
