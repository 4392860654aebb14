// What the two repair items share: a usable item on the frame tick set that owns a status overlay
// (made from its template when the item wakes, shown on the item, destroyed with it) and reads the
// repairing character's speed and hands through `InteractiveItemRepairer`.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/interaction/InteractiveItem.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class InteractiveItemRepairer;
class ShipSystemOverlayWithProgress;

class RepairOverlayItem : public InteractiveItem, public UpdateList::ManualUpdateable {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ShipSystemOverlayWithProgress* GetOverlay() const;

    engine::Template* m_repairOverlayPrefab = nullptr;
    engine::Handle<ShipSystemOverlayWithProgress> m_repairOverlay;

protected:
    // The character of a contract, when it is one that repairs.
    static InteractiveItemRepairer* Repairer(const InteractionContract& ic);

private:
    engine::Handle<engine::GameObject> m_overlayObject;
};
