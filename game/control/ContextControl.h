// The mission's control hub, so far only as much of it as the interface reads: the tagging-mode
// flags and the selected crew member. The interface reaches it through MissionInputState.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/Singleton.h"
#include "game/interface/MissionInputState.h"

class ContextControl : public OstervaineCommon::Singleton<ContextControl>, public MissionInputState {
public:
    bool IsTaggingModeDrag() const override { return m_isInTaggingMode && m_isDragging; }
    bool HasSelectedCrewMember() const override { return static_cast<bool>(m_currentlySelectedAvatar); }

    bool m_isInTaggingMode = false;
    // A drag of the tagging mode is in progress.
    bool m_isDragging = false;
    // The character hub of the selected crew member; empty when none is selected.
    engine::Handle<engine::Component> m_currentlySelectedAvatar;
};
