// The livery pixel editor's controller, on its popup: the brushes made from the scene's brush
// list, the painting modes (brush, eraser, fill, colour pick; at most one of the last three), the
// undo history, and save or cancel. It paints the custom livery store's texture itself, so every
// model showing that livery shows each change at once; cancel puts back the pixels it opened with.
// A save the store could not write keeps the editor open with its painting and says so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"
#include "game/campaign/upgrades/livery/CustomLiveryTool.h"
#include "game/campaign/upgrades/livery/CustomLiveryUndoSystem.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Template;
class Texture;
class Transform;
}  // namespace engine
class CustomLiveryColorSelect;
class CustomLiveryCursor;
class GridLayout;
class ShipUpgradeEquippableLiveryCatalogueItem;
class TwoStateButton;
class TwoStateButtonSimpleHierarchy;
class UIInteractionFilterHookToEvent;
class UISelectable;

class CustomLiveryCanvasState : public engine::Component {
public:
    static constexpr int32_t c_historySize = 15;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Setup(ShipUpgradeEquippableLiveryCatalogueItem* item);
    // Opens on a texture directly (the item only names where the save goes).
    void SetupTexture(engine::Texture* texture);
    void SelectTool(CustomLiveryTool* tool);
    void SelectEraser(bool on);
    void SelectFill(bool on);
    void SelectColourPicker(bool on);
    void SelectColor(const engine::Color& c);
    void StartPaint(engine::Vector2 uv);
    void Paint(engine::Vector2 fromUv, engine::Vector2 toUv);
    void DoFill(engine::Vector2 uv);
    void DoColourPick(engine::Vector2 uv);
    void DoUndo();
    void ApplyToTexture(const custom_livery::Pixels& pixels);
    void SaveAndClose();
    void CancelAndClose();
    void SetToolEnabled(bool enabled);
    int32_t CoordToIndex(int32_t x, int32_t y) const;
    std::pair<int32_t, int32_t> IndexToCoord(int32_t index) const;

    bool IsFillMode() const { return m_fillMode; }
    bool IsErasing() const { return m_erasing; }
    bool IsColourPicking() const { return m_colourPicking; }
    const engine::Color& GetSelectedColor() const { return m_selectedColor; }
    engine::Texture* GetTexture() const { return m_texture; }
    CustomLiveryTool* GetCurrentTool() const { return m_currentTool.Get(); }
    const std::vector<engine::Handle<CustomLiveryTool>>& GetTools() const { return m_spawnedTools; }
    int32_t UndoMovesAvailable() const { return m_undoSys ? m_undoSys->UndoMovesAvailable() : 0; }
    // Raised after a save the store could not write; the editor stays open.
    engine::Event<> OnSaveFailed;

    std::vector<engine::Handle<engine::Renderer>> m_meshRenderers;
    engine::Handle<engine::GameObject> m_alphaBackground;
    std::vector<CustomLiveryTool::ToolInfo> m_toolInformation;
    engine::Template* m_toolButtonTemplate = nullptr;
    engine::Handle<GridLayout> m_toolLayout;
    engine::Handle<CustomLiveryCursor> m_cursor;
    engine::Handle<CustomLiveryColorSelect> m_colorSelect;
    engine::Handle<UISelectable> m_saveCloseButton;
    engine::Handle<UISelectable> m_cancelButton;
    engine::Handle<UISelectable> m_undoButton;
    engine::Handle<TwoStateButtonSimpleHierarchy> m_fillButton;
    engine::Handle<TwoStateButton> m_eraserSelectable;
    engine::Handle<TwoStateButtonSimpleHierarchy> m_colourPickerSelectable;
    std::string m_colourPickerSpriteName;
    std::string m_fillBucketSpriteName;
    engine::Handle<engine::GameObject> m_toolsControlsGamepad;
    engine::Handle<engine::GameObject> m_canvasControlsGamepad;
    engine::Handle<UIInteractionFilterHookToEvent> m_switchToCanvasHook;
    engine::Handle<UIInteractionFilterHookToEvent> m_switchToToolsHook;
    engine::Handle<UIInteractionFilterHookToEvent> m_undoHook;
    engine::Handle<UISelectable> m_importButton;
    // Shown inside the editor after a save the store could not write (a queued popup would wait
    // for the editor to close).
    engine::Handle<engine::GameObject> m_saveFailedHierarchy;

private:
    void SetUndoEnabled(bool enabled);
    void Dismiss();
    custom_livery::Pixels CurrentPixels() const;

    bool m_fillMode = false;
    bool m_erasing = false;
    bool m_colourPicking = false;
    engine::Color m_selectedColor = engine::Color::White;
    custom_livery::Pixels m_initialState;
    engine::Material* m_material = nullptr;
    engine::Texture* m_texture = nullptr;
    engine::Handle<CustomLiveryTool> m_currentTool;
    std::unique_ptr<CustomLiveryUndoSystem> m_undoSys;
    ShipUpgradeEquippableLiveryCatalogueItem* m_catItem = nullptr;
    std::vector<engine::Handle<CustomLiveryTool>> m_spawnedTools;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_buttonSubscriptions;
    std::vector<std::pair<engine::Handle<UIInteractionFilterHookToEvent>, engine::SubscriptionId>> m_hookSubscriptions;
};
