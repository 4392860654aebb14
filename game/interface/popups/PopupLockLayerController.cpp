/*
 * Applies each lock change to the layer ids in its list, one request per entry.
 */
#include "game/interface/popups/PopupLockLayerController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/InputLockServices.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(PopupLockLayerController);

void PopupLockLayerController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_inputLayers", m_inputLayers);
    engine::Field(v, "m_debug", m_debug);
}

void PopupLockLayerController::ApplyLock(InputLockServices& locks, bool locked) {
    // The list must be the same at unlock as it was at lock, or the counted requests would not
    // balance; an empty list locks nothing.
    for (const std::string& layer : m_inputLayers) {
        if (locked)
            locks.DisableLayerInput(layer);
        else
            locks.EnableLayerInput(layer);
    }
}

}  // namespace OstervaineCommon
