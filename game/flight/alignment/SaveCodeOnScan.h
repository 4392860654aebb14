// Gives the player an object's hack codes once it has been scanned, with the ship computer
// saying so.
#pragma once

#include "engine/core/Component.h"
#include "engine/Event.h"
#include "engine/core/Handle.h"

class HackCodeSource;
class ScannableObject;

class SaveCodeOnScan : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnScanned();

    engine::Handle<ScannableObject> m_scannableObject;
    engine::Handle<HackCodeSource> m_hackCodeSource;
    bool m_isSaved = false;

private:
    engine::Handle<ScannableObject> m_subscribed;
    engine::SubscriptionId m_subscription = 0;
};
