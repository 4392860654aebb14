// The development builds' debug panel: a scene-wide interaction filter of its own kind that shows
// and hides its hierarchy on a key chord (Ctrl+D unless the scene names another key) or a button.
// In a build that may be released (no not-for-release flag, see VersionInfo) it stays hidden and
// its button with it.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/filters/UIInteractionFilter.h"

namespace engine {
class GameObject;
}
class UISelectable;

class DebugPanel : public OstervaineCommon::SingletonInteractionFilterBase<DebugPanel, UIInteractionFilter> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Shows or hides the panel; nothing outside a development build.
    void Toggle();
    bool IsShown() const { return m_shown; }
    static bool IsDevelopmentBuild();

    void SetUp(engine::GameObject* panel, UISelectable* toggleButton);

private:
    void Show(bool show);

    engine::Handle<engine::GameObject> m_panelHierarchy;
    engine::Handle<UISelectable> m_toggleButton;
    std::string m_toggleKey = "D";
    bool m_requireControl = true;
    bool m_shown = false;
    engine::SubscriptionId m_clickSubscription = 0;
};
