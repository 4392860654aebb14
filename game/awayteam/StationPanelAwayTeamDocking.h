// The panel shown while an away team may leave: the mission's briefing, one place per team member
// (a crew card with role and portrait, the surname and the rarity frame), filled by the healthy
// crew gathered in the cargo bay, and the go button, which works only while the team is full and
// the ship is landed. Each filled place holds its member's pooled portrait and lets go of it as
// soon as the place empties or shows someone else.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class BattleStationCrewPanel;
class CharacterAvatar;
class TextSetter;
class UISelectable;

class StationPanelAwayTeamDocking : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override { Refresh(); }
    bool IsExpanded() const override { return true; }

    // Only while the ship is landed somewhere.
    void GoToAwayTeam();
    void Refresh();
    // Place i shows member i of `team`; the go button wants `maxSize` members.
    void Refresh(const std::vector<engine::Handle<CharacterAvatar>>& team, int maxSize);
    CharacterAvatar* GetShown(int place) const;
    // The portrait place i holds, or none.
    const OstervaineCommon::TexturePool::ActiveTexturePtr& GetHeldPortrait(int place) const;

    engine::Handle<UISelectable> m_goToAwayTeamButton;
    std::vector<engine::Handle<BattleStationCrewPanel>> m_roleDisplays;
    std::vector<engine::Handle<TextSetter>> m_nameTextMesh;
    // Drawn by the cards themselves; kept so the panel's layout can name them.
    std::vector<engine::Handle<engine::Renderer>> m_portraitRenderer;
    std::vector<engine::Handle<engine::GameObject>> m_crewMemberActiveHierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_crewMemberMissingHierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_rareHierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_ultraRareHierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_legendaryHierarchy;
    engine::Handle<TextSetter> m_briefingText;

private:
    void HoldPortrait(size_t place, CharacterAvatar* member);
    void ReleasePortrait(size_t place);

    std::vector<engine::Handle<CharacterAvatar>> m_characterAvatarSet;
    std::vector<OstervaineCommon::TexturePool::ActiveTexturePtr> m_currentPortraitTexture;
};
