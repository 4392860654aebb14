// Offers the frame's first touch to the registered touchables, late in every frame, in a fixed
// order (touch priority, highest first; then nearness to their interface camera; registration
// order for full ties) until one takes it. Also keeps the flag, raised while a touch that began on
// an object is in progress, that camera code reads so that dragging an object does not move the
// camera. Not a scene singleton: its own instance, made on first use.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"

class UISelectable;

class TouchPrioritizationManager : public engine::Component, public engine::SlotMember<TouchPrioritizationManager> {
public:
    static TouchPrioritizationManager* Instance();
    // The instance if one exists, never making one (for unregistering while things are torn down).
    static TouchPrioritizationManager* InstanceDontCreate();
    static bool HasTouchedObject();
    static void SetHasTouchedObject(bool value);

    void LateUpdate() override;
    void OnDestroy() override;

    void Register(UISelectable& touchable);
    void Unregister(UISelectable& touchable);
    size_t GetTouchableCount() const { return touchables.size(); }

private:
    struct Entry {
        int32_t priority;
        float distance;
        size_t order;
    };

    // The walk, in the order of the touchables' keys.
    void OfferTouch();

    std::vector<engine::Handle<UISelectable>> touchables;
    bool m_hasTouchedObject = false;
    std::vector<Entry> m_order;  // reused every frame
    std::vector<engine::Handle<UISelectable>> m_walk;
};
