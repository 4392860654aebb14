#include "game/control/ContextControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

VX_REGISTER_COMPONENT(ContextControl);

void ContextControl::Awake() { QuickFindSingleton(this); }

void ContextControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_main2DUICamera", m_main2DUICamera);
}

namespace {
MissionInputState* FindHub() { return ContextControl::InstanceDontFetch(); }
const bool s_finderInstalled = (MissionInputState::SetFinder(&FindHub), true);
const MissionWorldView* FindWorldView() { return ContextControl::InstanceDontFetch(); }
const bool s_worldViewFinderInstalled = (MissionWorldView::SetFinder(&FindWorldView), true);
}  // namespace
