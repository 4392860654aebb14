// One top-bar display (speech, alert, briefing, hint templates): shows the request the queue
// hands it, its title, portrait or icons, continue and see-more buttons, starts the speaker's
// gibberish voice, raises the line's hint arrows and tells the speaker it speaks; Remove undoes
// all that, hides the display and gives it back to its pool. A new line of the same speaker on a
// display with re-show animations swaps after a short hidden pause of game time; a pause still
// pending is dropped by the next set-up or removal, so no stale line raises arrows or marks later.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/screens/TopBarRequest.h"

namespace engine {
class GameObject;
class Renderer;
class Sprite;
}  // namespace engine
class TextSetter;
class UISelectable;

class TopBarInfoDisplayer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The last two are handed on by the queue and not used.
    void SetUp(const TopBarRequestPtr& request, engine::GameObject* pointerPrefab, engine::GameObject* pointerParent);
    void Remove();
    void Continue();
    void ClickSeeMore();
    void Refresh();

    const TopBarRequestPtr& GetRequestToShow() const { return m_requestToShow; }
    bool IsReshowPending() const { return m_pendingReshow != nullptr; }

    engine::Handle<TextSetter> m_textMesh;
    engine::Handle<TextSetter> m_titleText;
    engine::Handle<engine::Renderer> m_quadRenderer;
    std::vector<engine::Handle<engine::Sprite>> m_showIcons;
    engine::Handle<engine::GameObject> m_seeMoreButtonHierachy;
    engine::Handle<UISelectable> m_seeMoreButton;
    bool m_doReshowAnims = false;
    float m_reshowAnimTime = 0.25f;
    engine::Handle<engine::GameObject> m_reshowHierarchy;
    engine::Handle<engine::GameObject> m_continueButtonHierarchy;
    engine::Handle<UISelectable> m_continueButton;

private:
    void Show(const TopBarRequestPtr& request);
    void DropHints(const TopBarRequest& request);
    void SetContinueVisible(bool visible);

    TopBarRequestPtr m_requestToShow;
    // The line waiting out the re-show pause, and the game seconds left of it.
    TopBarRequestPtr m_pendingReshow;
    float m_reshowRemaining = 0.0f;
};
