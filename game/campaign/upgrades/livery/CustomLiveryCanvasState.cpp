/*
 * Runs the livery editor on one texture: colour, tool, undo, and the eraser, fill and colour-pick
 * modes, where turning one on turns the others off. Awake wires the buttons and builds the tools,
 * and Setup then supplies the texture and a new undo history. The canvas calls StartPaint once for
 * a press and Paint for each segment, and both act by mode. Painting goes straight into the
 * texture, so saving hands that texture to the store and cancelling writes back the pixels kept at
 * setup.
 */
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/campaign/ship/CustomLiveryTextures.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorSelect.h"
#include "game/campaign/upgrades/livery/CustomLiveryCursor.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/buttons/TwoStateButtonSimpleHierarchy.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/GridLayout.h"
#include "game/interface/popups/UIPopupManager.h"

VX_REGISTER_COMPONENT(CustomLiveryCanvasState);

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void CustomLiveryCanvasState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_meshRenderers", m_meshRenderers);
    engine::Field(v, "m_alphaBackground", m_alphaBackground);
    engine::Field(v, "m_toolInformation", m_toolInformation);
    engine::Field(v, "m_toolButtonTemplate", m_toolButtonTemplate);
    engine::Field(v, "m_toolLayout", m_toolLayout);
    engine::Field(v, "m_cursor", m_cursor);
    engine::Field(v, "m_colorSelect", m_colorSelect);
    engine::Field(v, "m_saveCloseButton", m_saveCloseButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
    engine::Field(v, "m_undoButton", m_undoButton);
    engine::Field(v, "m_fillButton", m_fillButton);
    engine::Field(v, "m_eraserSelectable", m_eraserSelectable);
    engine::Field(v, "m_colourPickerSelectable", m_colourPickerSelectable);
    engine::Field(v, "m_colourPickerSpriteName", m_colourPickerSpriteName);
    engine::Field(v, "m_fillBucketSpriteName", m_fillBucketSpriteName);
    engine::Field(v, "m_toolsControlsGamepad", m_toolsControlsGamepad);
    engine::Field(v, "m_canvasControlsGamepad", m_canvasControlsGamepad);
    engine::Field(v, "m_switchToCanvasHook", m_switchToCanvasHook);
    engine::Field(v, "m_switchToToolsHook", m_switchToToolsHook);
    engine::Field(v, "m_undoHook", m_undoHook);
    engine::Field(v, "m_importButton", m_importButton);
    engine::Field(v, "m_saveFailedHierarchy", m_saveFailedHierarchy);
}

void CustomLiveryCanvasState::Awake() {
    // The first renderer's material is the one SetupTexture gives the texture to, while the scale
    // goes to all the renderers.
    if (!m_meshRenderers.empty())
        if (engine::Renderer* surface = m_meshRenderers.front().Get()) m_material = surface->GetMaterial();
    // Keeps each subscription id with its button's handle, because the callbacks capture this and
    // OnDestroy has to remove them. A button absent from the scene is skipped.
    auto wire = [this](const engine::Handle<UISelectable>& button, std::function<void()> action) {
        if (UISelectable* b = button.Get()) m_buttonSubscriptions.emplace_back(button, b->OnClick.Subscribe(action));
    };
    wire(m_saveCloseButton, [this] { SaveAndClose(); });
    wire(m_cancelButton, [this] { CancelAndClose(); });
    // The flag is read at the click, not here, so each click flips whatever mode is current then.
    wire(m_eraserSelectable, [this] { SelectEraser(!m_erasing); });
    wire(m_fillButton, [this] { SelectFill(!m_fillMode); });
    wire(m_undoButton, [this] { DoUndo(); });
    wire(m_colourPickerSelectable, [this] { SelectColourPicker(!m_colourPicking); });
    if (UISelectable* import = m_importButton.Get()) import->GetGameObject().SetActive(false);
    SetActive(m_saveFailedHierarchy, false);

    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    GridLayout* layout = m_toolLayout.Get();
    for (const CustomLiveryTool::ToolInfo& info : m_toolInformation) {
        // Without a content library or a template no tool is made, and the editor goes on without
        // a current tool.
        if (!content || !m_toolButtonTemplate) break;
        engine::GameObject* button = content->Instantiate(
            *m_toolButtonTemplate, layout ? &layout->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
        CustomLiveryTool* tool = button ? button->GetComponent<CustomLiveryTool>() : nullptr;
        if (!tool) continue;
        button->SetActive(true);
        if (layout) layout->AddChild(*button);
        tool->Setup(this, info);
        m_spawnedTools.emplace_back(tool);
    }
    // Runs once, after all the buttons have been added.
    if (layout) layout->RepositionChildren();

    auto hook = [this](const engine::Handle<UIInteractionFilterHookToEvent>& filter, std::function<void()> action) {
        if (UIInteractionFilterHookToEvent* f = filter.Get())
            m_hookSubscriptions.emplace_back(filter, f->OnAction.Subscribe(action));
    };
    // This hook and the next switch the two gamepad control sets in opposite directions, so after
    // either one a single set is active.
    hook(m_switchToCanvasHook, [this] {
        SetActive(m_toolsControlsGamepad, false);
        SetActive(m_canvasControlsGamepad, true);
    });
    hook(m_switchToToolsHook, [this] {
        SetActive(m_toolsControlsGamepad, true);
        SetActive(m_canvasControlsGamepad, false);
    });
    hook(m_undoHook, [this] { DoUndo(); });
}

void CustomLiveryCanvasState::OnDestroy() {
    // A button may already be gone by now, so each handle is checked before the callback is
    // removed.
    for (auto& [button, id] : m_buttonSubscriptions)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_buttonSubscriptions.clear();
    for (auto& [filter, id] : m_hookSubscriptions)
        if (UIInteractionFilterHookToEvent* f = filter.Get()) f->OnAction.Unsubscribe(id);
    m_hookSubscriptions.clear();
}

void CustomLiveryCanvasState::Setup(ShipUpgradeEquippableLiveryCatalogueItem* item) {
    m_catItem = item;
    SetupTexture(item ? item->GetTexture() : nullptr);
}

void CustomLiveryCanvasState::SetupTexture(engine::Texture* texture) {
    // The first tool made is the default, so Awake must have run before this for a tool to be
    // selected.
    if (!m_spawnedTools.empty()) SelectTool(m_spawnedTools.front().Get());
    m_texture = texture;
    const int32_t w = texture ? texture->GetWidth() : 0, h = texture ? texture->GetHeight() : 0;
    if (CustomLiveryCursor* cursor = m_cursor.Get())
        cursor->SetTextureSize(static_cast<float>(w), static_cast<float>(h));
    // Read after m_texture is assigned, since CurrentPixels reads from that member. CancelAndClose
    // returns to these pixels.
    m_initialState = CurrentPixels();
    // One unit of the surface is one pixel.
    const engine::Vector3 scale{static_cast<float>(w), static_cast<float>(h), 1.0f};
    for (const engine::Handle<engine::Renderer>& renderer : m_meshRenderers)
        if (engine::Renderer* r = renderer.Get()) r->GetGameObject().GetTransform().SetLocalScale(scale);
    if (engine::GameObject* backdrop = m_alphaBackground.Get()) backdrop->GetTransform().SetLocalScale(scale);
    if (m_material) m_material->SetTexture(engine::Material::MainTextureID(), texture);
    // A new history for each texture: steps from the one before hold pixels of another picture and
    // perhaps of another size.
    m_undoSys = std::make_unique<CustomLiveryUndoSystem>(w, h, c_historySize);
    SetUndoEnabled(false);
    if (CustomLiveryColorSelect* select = m_colorSelect.Get()) select->InitialiseFromColors(m_initialState);
}

// Each call reads the texture again and gives an empty result when there is none. Undo, saving and
// filling use the result as a picture of the texture before they change it.
custom_livery::Pixels CustomLiveryCanvasState::CurrentPixels() const {
    return m_texture ? custom_livery::ReadPixels(*m_texture) : custom_livery::Pixels{};
}

void CustomLiveryCanvasState::SelectTool(CustomLiveryTool* tool) {
    // The old tool is switched off before the new one is switched on, so selecting the current
    // tool again leaves it active.
    if (CustomLiveryTool* previous = m_currentTool.Get()) previous->SetActiveTool(false);
    m_currentTool = tool;
    if (tool) tool->SetActiveTool(true);
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetTool(tool);
}

// Erasing still paints with the current tool, so unlike the other two modes it does not disable
// the tool. Paint passes a fully transparent colour, while the cursor shows white.
void CustomLiveryCanvasState::SelectEraser(bool on) {
    if (on == m_erasing) return;
    // The three mode methods call each other. Storing the flag first and returning early when
    // nothing changes keeps those calls from going round without end.
    m_erasing = on;
    if (TwoStateButton* button = m_eraserSelectable.Get()) button->SetHighlighted(on);
    CustomLiveryCursor* cursor = m_cursor.Get();
    if (on) {
        SelectColourPicker(false);
        SelectFill(false);
        if (cursor) cursor->SetColour(engine::Color::White);
    } else if (cursor) {
        // Brings back the colour that was chosen before erasing, which m_selectedColor kept
        // meanwhile.
        cursor->SetColour(m_selectedColor);
    }
}

void CustomLiveryCanvasState::SelectFill(bool on) {
    if (on == m_fillMode) return;
    m_fillMode = on;
    CustomLiveryCursor* cursor = m_cursor.Get();
    if (on) {
        // The other modes go off before the lines below. Leaving the colour-pick mode hides the
        // tool sprite and enables the tool again, so doing it later would undo what fill mode sets
        // here.
        SelectEraser(false);
        SelectColourPicker(false);
        if (cursor) cursor->SetToolSpriteName(m_fillBucketSpriteName);
    }
    // Serves both directions: on shows the bucket and disables the brush, off hides the sprite and
    // enables the brush again.
    if (cursor) cursor->SetToolSpriteActive(m_fillMode);
    SetToolEnabled(!m_fillMode);
    if (TwoStateButtonSimpleHierarchy* button = m_fillButton.Get()) button->SetHighlighted(m_fillMode);
}

void CustomLiveryCanvasState::SelectColourPicker(bool on) {
    if (on == m_colourPicking) return;
    m_colourPicking = on;
    CustomLiveryCursor* cursor = m_cursor.Get();
    if (on) {
        // As in SelectFill, the other modes are left first, because leaving fill mode would enable
        // the brush and hide the sprite again.
        SelectEraser(false);
        SelectFill(false);
        if (cursor) cursor->SetToolSpriteName(m_colourPickerSpriteName);
    }
    if (cursor) cursor->SetToolSpriteActive(m_colourPicking);
    SetToolEnabled(!m_colourPicking);
    if (TwoStateButtonSimpleHierarchy* button = m_colourPickerSelectable.Get()) button->SetHighlighted(m_colourPicking);
}

void CustomLiveryCanvasState::SelectColor(const engine::Color& c) {
    // Stored before the eraser goes off, as SelectEraser gives the cursor this member. The call on
    // the cursor below is for when the eraser was already off and SelectEraser returned at once.
    m_selectedColor = c;
    SelectEraser(false);
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetColour(c);
}

void CustomLiveryCanvasState::SetToolEnabled(bool enabled) {
    if (CustomLiveryTool* tool = m_currentTool.Get()) tool->SetActiveTool(enabled);
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetPreviewEnabled(enabled);
}

// Fill and colour pick act at once on the press. A brush or eraser press paints nothing yet: it
// saves the pixels, and the Paint calls that follow change them.
void CustomLiveryCanvasState::StartPaint(engine::Vector2 uv) {
    if (m_fillMode) {
        DoFill(uv);
    } else if (m_colourPicking) {
        DoColourPick(uv);
    } else if (m_texture && m_undoSys) {
        // The stroke that follows is undone as one step.
        m_undoSys->PushState(CurrentPixels());
        SetUndoEnabled(true);
    }
}

void CustomLiveryCanvasState::Paint(engine::Vector2 fromUv, engine::Vector2 toUv) {
    // Dragging in this mode keeps sampling, so the colour follows the pointer until the canvas
    // ends the gesture.
    if (m_colourPicking) {
        DoColourPick(toUv);
        return;
    }
    // A fill happens once, at the press, so dragging in fill mode does nothing.
    if (m_fillMode || !m_texture) return;
    if (CustomLiveryTool* tool = m_currentTool.Get())
        tool->DoPaint(*m_texture, fromUv, toUv, m_erasing ? engine::Color(0, 0, 0, 0) : m_selectedColor);
}

void CustomLiveryCanvasState::DoFill(engine::Vector2 uv) {
    if (!m_texture) return;
    const int32_t w = m_texture->GetWidth(), h = m_texture->GetHeight();
    custom_livery::Pixels pixels = CurrentPixels();
    const engine::Color sample = custom_livery::SampleBilinear(pixels, w, h, uv);
    // The area already has the chosen colour, so there is nothing to fill and no undo step is
    // stored.
    if (custom_livery::CompareRGB(sample, m_selectedColor)) return;
    // Texture coordinates become pixel numbers by rounding down: in a texture 64 wide, 0.5 gives
    // column 32. A coordinate of exactly 1 gives column 64, one past the last, which the check
    // below turns away.
    const int32_t x = static_cast<int32_t>(std::floor(uv.x * w)), y = static_cast<int32_t>(std::floor(uv.y * h));
    if (CoordToIndex(x, y) < 0) return;
    custom_livery::FloodFill(pixels, w, h, x, y, sample, m_selectedColor);
    ApplyToTexture(pixels);
}

void CustomLiveryCanvasState::DoColourPick(engine::Vector2 uv) {
    if (!m_texture) return;
    const engine::Color sample =
        custom_livery::SampleBilinear(CurrentPixels(), m_texture->GetWidth(), m_texture->GetHeight(), uv);
    CustomLiveryColorSelect* select = m_colorSelect.Get();
    // With a picker in the scene the sample goes to it; without one it is selected here directly.
    if (CustomLiveryColorPicker* picker = select ? select->m_colorPicker.Get() : nullptr)
        picker->FromColor(sample);
    else
        SelectColor(sample);
}

void CustomLiveryCanvasState::ApplyToTexture(const custom_livery::Pixels& pixels) {
    if (!m_texture || !m_undoSys) return;
    // The texture still holds the old pixels here. Pushed after the write, the step would hold the
    // new ones and undo would change nothing.
    m_undoSys->PushState(CurrentPixels());
    custom_livery::WritePixels(*m_texture, pixels);
    SetUndoEnabled(true);
}

void CustomLiveryCanvasState::DoUndo() {
    if (!m_undoSys || !m_texture) return;
    std::optional<custom_livery::Pixels> state = m_undoSys->PopState();
    // The gamepad hook gets here without going through the undo button, so an empty history has to
    // be handled even though the button is disabled then.
    if (!state) return;
    custom_livery::WritePixels(*m_texture, *state);
    // The button stays enabled just while more steps are left.
    SetUndoEnabled(m_undoSys->UndoMovesAvailable() > 0);
}

void CustomLiveryCanvasState::SaveAndClose() {
    // With no texture there is nothing to save, so the popup simply closes.
    if (!m_texture) return Dismiss();
    SetActive(m_saveFailedHierarchy, false);
    CustomLiveryTextures* store = CustomLiveryTextures::Instance();
    // Copied before the store is called, because a failed save may change the texture.
    const custom_livery::Pixels painted = CurrentPixels();
    // No catalogue item or no store counts as a failed save: the popup stays open and shows the
    // failure.
    if (m_catItem && store &&
        store->SetCustomLivery(*m_texture, m_catItem->GetCustomRef(), m_catItem->GetCustomIndex()))
        return Dismiss();
    // The store put back what its file holds; the player keeps the painting to try again or cancel.
    custom_livery::WritePixels(*m_texture, painted);
    SetActive(m_saveFailedHierarchy, true);
    OnSaveFailed.Invoke();
}

void CustomLiveryCanvasState::CancelAndClose() {
    // Writes back the pixels from setup in one go, so it does not depend on how many undo steps
    // are left.
    if (m_texture) custom_livery::WritePixels(*m_texture, m_initialState);
    Dismiss();
}

void CustomLiveryCanvasState::Dismiss() {
    if (OstervaineCommon::UIPopupManager* manager = OstervaineCommon::UIPopupManager::Instance())
        manager->DismissCurrentPopup();
}

void CustomLiveryCanvasState::SetUndoEnabled(bool enabled) {
    if (UISelectable* undo = m_undoButton.Get()) undo->SetInteractionEnabled(enabled);
}

// Pixels are numbered row by row: in a texture 64 wide, (3, 2) is 3 + 2 * 64 = 131. A point
// outside gives -1, and with no texture every point is outside.
int32_t CustomLiveryCanvasState::CoordToIndex(int32_t x, int32_t y) const {
    const int32_t w = m_texture ? m_texture->GetWidth() : 0, h = m_texture ? m_texture->GetHeight() : 0;
    if (x < 0 || y < 0 || x >= w || y >= h) return -1;
    return x + y * w;
}

// Reverses CoordToIndex for an index inside the texture: 131 in a width of 64 gives (3, 2).
std::pair<int32_t, int32_t> CustomLiveryCanvasState::IndexToCoord(int32_t index) const {
    // A width of at least 1 keeps the division valid when there is no texture.
    const int32_t w = m_texture ? std::max(1, m_texture->GetWidth()) : 1;
    return {index % w, index / w};
}
