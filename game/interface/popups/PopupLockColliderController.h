// Sits on a screen behind the popups and switches every collider under it off (through the input
// layers) from each popup shown to the next popup dismissed, so nothing behind a popup takes a
// touch. It holds at most one disable request per collider however many popups it hears of.
#pragma once

#include "game/interface/popups/PopupLockController.h"

namespace OstervaineCommon {

class PopupLockColliderController : public PopupLockController {
public:
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void ApplyLock(InputLockServices& locks, bool locked) override;
};

}  // namespace OstervaineCommon
