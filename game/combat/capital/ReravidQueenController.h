// The Reravid queen: her animator's "IsOpen" follows her open state unless she is in agony, when
// "IsInAgony" holds and the open state no longer matters; her node shows only while she is
// enabled. Mission events and tutorial steps drive her directly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class SetActiveWrapper;

class ReravidQueenController : public engine::Component {
public:
    static constexpr const char* c_isOpen = "IsOpen";
    static constexpr const char* c_isInAgony = "IsInAgony";
    static constexpr const char* c_activateWormhole = "ActivateWormhole";
    static constexpr const char* c_releaseSpores = "ReleaseSpores";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // The frame's hand-over of the state to the animator and the node.
    void Refresh();

    void SetQueenEnabled(bool enabled) { m_enabled = enabled; }
    void SetOpen(bool open) { m_isOpen = open; }
    void ReleaseSpores();
    void ActivateWormhole();

    // What mission events and scripted steps ask of her: shown or not, open or not, then the
    // spores and the wormhole when asked.
    struct Params {
        bool m_setActive = false, m_setOpen = false, m_doReleaseSpores = false, m_activateWormhole = false;
    };
    void Apply(const Params& params);
    // The first queen below `root`, hidden ones included (a disabled queen is hidden).
    static ReravidQueenController* FindBelow(const engine::GameObject& root);

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<SetActiveWrapper> m_activeNode;
    bool m_enabled = false;
    bool m_isOpen = false;
    bool m_isInAgony = false;
};
