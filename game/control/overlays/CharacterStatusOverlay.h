// The small status overlay floating above a character aboard: stacked health, oxygen and
// radiation bars. It hides when it would mislead: the character dead, loose in space, in a
// launched escape pod, or while the mission hides its interface overlays. The kinds add their
// marks on top.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

class CharacterAvatar;
class CharacterHealthState;
class IProgressBar;
struct DamageInformation;
namespace engine {
class Renderer;
}

class CharacterStatusOverlay : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void SetUp(CharacterAvatar* avatar);
    void Tick() override;

    void Show();
    void Hide();
    CharacterAvatar* GetAvatar() const { return m_avatar.Get(); }
    void DoHealthBar();
    void OnDeath(const DamageInformation* di);
    bool IsShowing() const { return m_isEnabled; }

    // Whether a character in this state may carry an overlay at all.
    static bool ShouldBeVisible(const CharacterAvatar& avatar, bool overlaysShown);

    engine::Handle<IProgressBar> m_healthBar;
    engine::Handle<IProgressBar> m_radiationBar;
    engine::Handle<IProgressBar> m_oxygenBar;

protected:
    CharacterHealthState* Health() const;
    void SwitchRenderers(bool on);

    engine::Handle<CharacterAvatar> m_avatar;
    std::vector<engine::Handle<engine::Renderer>> m_renderers;
    bool m_renderersGathered = false;
    bool m_isEnabled = true;
    engine::Handle<CharacterHealthState> m_subscribedHealth;
};
