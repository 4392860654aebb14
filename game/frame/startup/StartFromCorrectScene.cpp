/*
 * Awake looks for an object named SystemPrefab and, if there is none, loads the configured scene
 * in Single mode, which replaces the scene holding this component.
 */
#include "game/frame/startup/StartFromCorrectScene.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(StartFromCorrectScene);

void StartFromCorrectScene::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_sceneToLoad", m_sceneToLoad); }

void StartFromCorrectScene::Awake() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (!runtime.FindGameObject("SystemPrefab")) runtime.LoadScene(m_sceneToLoad, engine::LoadSceneMode::Single);
}
