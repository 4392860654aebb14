// One crew member's small card on the home base's screens: number, surname, portrait, roles,
// rarity and a selection highlight. Clicking it hands its member on. It holds the member's pooled
// portrait while it shows it and lets go of it when set up again or destroyed.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class CrewMemberData;
class CrewMemberRoleDisplay;
class ScrollableArea;
class TextSetter;
class UISelectable;

class BattleStationCrewPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetUp(int index, CrewMemberData& cmd);
    // Shows nobody: the portrait is let go of and the member forgotten.
    void Clear();
    // After an edit changed the member's looks or names.
    void RefreshPanel();
    void SetHighlighted(bool highlighted);
    void SetScrollArea(ScrollableArea* area);
    UISelectable* GetSelectable() const { return m_selectButton.Get(); }
    CrewMemberData* GetCrewMember() const { return m_crewMember; }
    bool IsHighlighted() const { return m_highlighted; }

    engine::Event<CrewMemberData*> OnCrewSelect;

    engine::Handle<engine::GameObject> m_selectedHighlight;
    engine::Handle<UISelectable> m_selectButton;
    engine::Handle<TextSetter> m_nameTextMesh;
    engine::Handle<engine::Renderer> m_portraitRenderer;
    engine::Handle<CrewMemberRoleDisplay> m_roleDisplay;
    engine::Handle<TextSetter> m_indexText;
    engine::Handle<engine::GameObject> m_rarityRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityUltraRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityLegendaryHierarchy;

private:
    void TakePortrait();
    void ReleasePortrait();
    void ShowNameAndRoles();

    CrewMemberData* m_crewMember = nullptr;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_index;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_currentPanelTexture;
    bool m_highlighted = false;
    bool m_subscribed = false;
};
