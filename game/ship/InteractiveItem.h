// Base of everything a character can be ordered to use. So far only where it is used from: its
// standing positions and the walkable area it stands in.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/InteractionPosition.h"
#include "game/ship/NavMeshArea.h"

class InteractiveItem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<engine::Handle<InteractionPosition>>& GetAllInteractionStartPositions() const {
        return m_interactionStartPositions;
    }
    NavMeshArea* GetContainerArea() const { return m_containerAreaOverride.Get(); }

    std::vector<engine::Handle<InteractionPosition>> m_interactionStartPositions;
    engine::Handle<NavMeshArea> m_containerAreaOverride;
};
