/*
 * Copies the application's details into static strings on Awake; they are empty until then and
 * need no instance to read.
 */
#include "game/frame/analytics/DemoHelpers.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"

VX_REGISTER_COMPONENT(DemoHelpers);

void DemoHelpers::Awake() {
    ProductID = engine::Application::GetIdentifier();
    ProductName = engine::Application::GetProductName();
    ProductVersion = engine::Application::GetVersion();
}
