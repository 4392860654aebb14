/*
 * On each enable, looks up the interface camera for the named layer through the interaction stack
 * and hands it to the anchor. Without an anchor it does nothing; if the lookup fails it only
 * warns.
 */
#include "game/interface/layout/CameraAnchorSetter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/sprites/CameraAnchor.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(CameraAnchorSetter);

void CameraAnchorSetter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layerName", m_layerName);
    engine::Field(v, "m_anchorToSet", m_anchorToSet);
}

void CameraAnchorSetter::OnEnable() {
    engine::CameraAnchor* anchor = m_anchorToSet.Get();
    if (!anchor) return;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const int layer = engine::LayerMask::NameToLayer(m_layerName);
    // A negative layer means the name is unknown and must not be passed to the lookup.
    const UIInteractionCamera* ui = stack && layer >= 0 ? stack->GetCameraFor(layer) : nullptr;
    if (!ui || !ui->GetCamera()) {
        // The anchor keeps the camera it had: a widget in the wrong place beats one in none.
        engine::Log::Warning("CameraAnchorSetter: no interface camera handles the layer \"" + m_layerName + "\"", this);
        return;
    }
    anchor->SetAnchorCamera(ui->GetCamera());
    // Must follow the new assignment, or the anchor could go on using the camera it had cached.
    anchor->ClearCachedCamera();
}
