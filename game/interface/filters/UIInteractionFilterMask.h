// Tells a filter which selectables it may work on (MatchesFilter), where a controller highlight
// starts (GetDefaultItem) and which selectables a directional search considers (GetAllSelectable),
// and finds the selectable under a screen point through the registered interface cameras.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionCamera;

class UIInteractionFilterMask : public engine::Component {
public:
    static constexpr int kMaxRaycastHits = 255;

    struct PointInteraction {
        engine::Handle<engine::Collider> m_collider;
        engine::Handle<UISelectable> m_selectable;
        engine::Vector2 m_screenPositionOffset;  // the point minus the selectable's own screen position
        engine::Handle<UIInteractionCamera> m_fromCamera;
        engine::Vector3 m_raycastHitWorldPosition;
        engine::Vector2 m_texCoord;

        UISelectable::InteractionData ToInteractionData() const;
    };

    UIInteractionFilterMask();

    virtual bool MatchesFilter(const UISelectable& selectable) = 0;
    virtual UISelectable* GetDefaultItem() = 0;
    virtual void GetAllSelectable(std::vector<UISelectable*>& out) = 0;

    // Camera by camera in registration order, the nearest hit on that camera's layers whose
    // collider's object carries an interaction-enabled selectable the mask accepts; the first
    // camera that finds one answers. Hits beyond 255 along one ray are not considered.
    std::optional<PointInteraction> GetPointInteraction(engine::Vector2 screenPosition);

private:
    std::vector<engine::RaycastHit> c_raycastHits;
};
