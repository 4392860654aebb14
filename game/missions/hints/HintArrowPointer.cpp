/*
 * Aims one arrow at its hint's target and shows or hides it. SetUp clears the arrow for a new
 * hint; after that Update compares the target and the device's answer with the last ones and acts
 * on a change, apart from following interface targets in every frame. DisableSelf hides the arrow
 * and holds Update back until the next SetUp.
 */
#include "game/missions/hints/HintArrowPointer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/missions/hints/HintArrowPointerManager.h"

VX_REGISTER_COMPONENT(HintArrowPointer);

void HintArrowPointer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enableHierarchy", m_enableHierarchy);
    engine::Field(v, "m_trackObject", m_trackObject);
    engine::Field(v, "m_uiLayers", m_uiLayers);
    engine::Field(v, "m_hideIfBehindObject", m_hideIfBehindObject);
}

void HintArrowPointer::Awake() {
    // The arrow's look is built as the arrow wakes (its pool wakes it at load), not when it first shows.
    if (engine::GameObject* visible = m_enableHierarchy.Get()) Common::ActivationExtensions::WakeHidden(*visible);
}

// A pooled arrow still carries the state of its previous hint, so that is cleared here. With no
// last target, the first update that finds one counts as a change and shows the arrow if the
// device allows it.
void HintArrowPointer::SetUp(const TopBarPointerHint& hint) {
    m_disablingSelf = false;
    if (TrackUIElementToWorldObject* tracker = m_trackObject.Get()) tracker->Reset();
    m_hintSetup = hint;
    m_lastTarget = nullptr;
    if (engine::GameObject* visible = m_enableHierarchy.Get()) visible->SetActive(false);
    m_manualTrack = false;
    m_shouldShow = false;
}

void HintArrowPointer::DisableSelf() {
    // While this is set Update neither re-aims nor follows, so the arrow stays hidden until the
    // manager has returned it to its pool.
    m_disablingSelf = true;
    if (engine::GameObject* visible = m_enableHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*visible, false);
}

bool HintArrowPointer::IsShowing() const {
    const engine::GameObject* visible = m_enableHierarchy.Get();
    return visible && Common::ActivationExtensions::IsActivated(*visible);
}

engine::GameObject* HintArrowPointer::FindTarget() const {
    if (engine::GameObject* object = m_hintSetup.m_pointerPointAt.Get()) return object;
    const HintArrowPointerManager* manager = HintArrowPointerManager::Instance();
    if (m_hintSetup.m_pointerHintName.empty() || !manager) return nullptr;
    return manager->TryGetPointable(m_hintSetup.m_pointerHintName);
}

// With both flags set the arrow shows on neither device: the first rule refuses the mouse, the
// second the controller. A missing stack counts as mouse.
bool HintArrowPointer::DeviceAllows() const {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const bool controller = stack && stack->IsControllerStack();
    bool show = true;
    if (m_hintSetup.m_hideOnMouse) show = controller;
    if (m_hintSetup.m_hideOnController) show = show && !controller;
    return show;
}

void HintArrowPointer::Show(bool show) {
    if (engine::GameObject* visible = m_enableHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*visible, show);
}

void HintArrowPointer::Update() {
    engine::GameObject* target = FindTarget();
    const bool show = DeviceAllows();
    if (!m_disablingSelf && (target != m_lastTarget.Get() || show != m_shouldShow)) {
        m_lastTarget = target;
        m_shouldShow = show;
        if (target && show) {
            // m_uiLayers is a bit mask: a target on layer 5 is an interface target if bit 5, value
            // 32, is set.
            const bool onInterface = (m_uiLayers & (1u << target->GetLayer())) != 0;
            if (onInterface) {
                m_manualTrack = true;
                if (engine::GameObject* behind = m_hideIfBehindObject.Get()) behind->SetActive(true);
            } else {
                if (TrackUIElementToWorldObject* tracker = m_trackObject.Get()) tracker->SetUp(&target->GetTransform());
                m_manualTrack = false;
            }
            Show(true);
        } else {
            m_manualTrack = false;
            Show(false);
        }
    }
    if (m_manualTrack && !m_disablingSelf)
        if (engine::GameObject* followed = m_lastTarget.Get())
            GetTransform().SetPosition(followed->GetTransform().GetPosition());
}
