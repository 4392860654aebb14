/*
 * Shows and hides a hierarchy of objects in development builds. Awake ties the button's click to
 * Toggle and hides the hierarchy, while Update polls the key chord and ends in the same Toggle.
 * Toggle holds the build check for both routes, and Show is the one place that writes m_shown, so
 * the flag and the hierarchy change together.
 */
#include "game/interface/filters/DebugPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(DebugPanel);

void DebugPanel::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_panelHierarchy", m_panelHierarchy);
    engine::Field(v, "m_toggleButton", m_toggleButton);
    engine::Field(v, "m_toggleKey", m_toggleKey);
    engine::Field(v, "m_requireControl", m_requireControl);
}

bool DebugPanel::IsDevelopmentBuild() {
    VersionInfo* version = VersionInfo::Instance();
    // Missing version information counts as a build that may be released, so the panel stays off.
    return version && version->DoNotRelease();
}

void DebugPanel::SetUp(engine::GameObject* panel, UISelectable* toggleButton) {
    m_panelHierarchy = engine::Handle<engine::GameObject>(panel);
    m_toggleButton = engine::Handle<UISelectable>(toggleButton);
}

void DebugPanel::Awake() {
    const bool development = IsDevelopmentBuild();
    if (UISelectable* button = m_toggleButton.Get()) {
        button->GetGameObject().SetActive(development);
        // The click handler holds a handle instead of a bare pointer, so a click that finds the
        // panel gone does nothing.
        engine::Handle<DebugPanel> self(this);
        m_clickSubscription = button->OnClick.Subscribe([self] {
            if (DebugPanel* panel = self.Get()) panel->Toggle();
        });
    }
    // Hides the hierarchy even if the scene left it active, which brings it in line with m_shown.
    Show(false);
}

void DebugPanel::OnDestroy() {
    if (UISelectable* button = m_toggleButton.Get()) button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}

void DebugPanel::Update() {
    const engine::KeyCode key = engine::KeyCodeFromName(m_toggleKey);
    if (key == engine::KeyCode::None || !engine::Input::GetKeyDown(key)) return;
    if (m_requireControl && !engine::Input::GetKey(engine::KeyCode::LeftControl) &&
        !engine::Input::GetKey(engine::KeyCode::RightControl))
        return;
    Toggle();
}

void DebugPanel::Toggle() {
    // Update does not look at the build, so in a releasable build the chord gets as far as this
    // line.
    if (!IsDevelopmentBuild()) return;
    Show(!m_shown);
    DebugLogWrapper::Log(std::string("[DEBUG] Debug panel ") + (m_shown ? "shown" : "hidden"), this);
}

void DebugPanel::Show(bool show) {
    m_shown = show;
    if (engine::GameObject* panel = m_panelHierarchy.Get()) panel->SetActive(show);
}
