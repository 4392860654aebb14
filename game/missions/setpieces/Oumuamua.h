// The interstellar object, the environmental object of its area. The comms station scans it first;
// once scanned it offers its navigation tag and takes it at once, so the ship sets off towards it.
// A mission shows its facilities whole or wrecked.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}
class ScannableObject;
class TaggableItem;

class Oumuamua : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetFacilitiesHaveBeenDestroyed(bool areDestroyed);

    engine::Handle<ScannableObject> m_scannableObject;
    engine::Handle<TaggableItem> m_taggableItemNavigation;
    engine::Handle<engine::GameObject> m_facilitiesPreviouslyDestroyedHierarchy;
    engine::Handle<engine::GameObject> m_facilitiesNotYetDestroyedHierarchy;

private:
    void OnScanned();
    engine::Routine OfferNavigation();

    engine::Handle<ScannableObject> m_subscribedScannable;
    engine::SubscriptionId m_scanSubscription = 0;
};
