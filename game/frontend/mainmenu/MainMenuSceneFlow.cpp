/*
 * Shows the holding screen when the component starts and posts SCENE_EXIT on its own game object
 * when it is disabled. The step from that first page to the main menu is not taken here but by the
 * holding screen's own transfer.
 */
#include "game/frontend/mainmenu/MainMenuSceneFlow.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/frontend/mainmenu/MainMenuSetUpEnvironment.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(MainMenuSceneFlow);

void MainMenuSceneFlow::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainMenuScreen", m_mainMenuScreen);
    engine::Field(v, "m_holdingScreen", m_holdingScreen);
    engine::Field(v, "m_demoEndSlate", m_demoEndSlate);
    engine::Field(v, "m_mainMenuDemo", m_mainMenuDemo);
    engine::Field(v, "m_mainMenuSetUp", m_mainMenuSetUp);
}

// Show answers a null page with false; the result is dropped here, so an unset handle opens no
// page and raises no error.
void MainMenuSceneFlow::Start() { main_menu_screens::Show(m_holdingScreen.Get()); }

void MainMenuSceneFlow::OnDisable() { engine::Audio::PostEvent("SCENE_EXIT", &GetGameObject()); }
