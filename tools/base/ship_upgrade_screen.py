"""The home base's ship upgrade screen, for tools/base/home_base.py: the controller and panels under
"Interface/Screens/ShipUpgradesScreen", the templates of its category, slot and item buttons, a
camera on the dock's ship for each slot (and "CustomLiveryColours" for the colour popup), and the
preview and purchase flashes, all from the tables below.
"""
SCREEN = "Interface/Screens/ShipUpgradesScreen"
STAGE = "ShipUpgradeStage"
from ui_nodes import comp, obj, ref  # noqa: E402
import crew_gear_screen  # noqa: E402

UI_LAYER = 5
FONT = "fonts/MainFontGroup.json"
TEMPLATES = {
    "category": "templates/base/upgrades/CategoryButton.json",
    "slot": "templates/base/upgrades/SlotButton.json",
    "slot_livery": "templates/base/upgrades/SlotButtonLivery.json",
    "item": "templates/base/upgrades/ItemButton.json",
    "item_locked": "templates/base/upgrades/ItemButtonLocked.json",
    "item_livery": "templates/base/upgrades/ItemButtonLivery.json",
    "text_popup": "templates/base/upgrades/EditTextPopup.json",
    "colour_popup": "templates/base/upgrades/CustomColourPopup.json",
    "text_colour_popup": "templates/base/upgrades/TextColourPopup.json",
    "pixel_editor": "templates/base/upgrades/LiveryPixelEditorPopup.json",
    "brush": "templates/base/upgrades/LiveryBrushButton.json",
}
# The pixel editor's brushes in button order: icon, size in pixels (a solid square of that size).
# The interface sheet has no brush pictures: every brush shows the slider thumb.
BRUSHES = [("slider_thumb", 1), ("slider_thumb", 2), ("slider_thumb", 3), ("slider_thumb", 5)]
RECENT_SWATCHES = 8
# One painting pixel is this many screen units in the editor.
PAINT_SCALE = 6
POPUP_LAYER = 9
FLASHES = {
    # A slow pulse while an item is previewed, a bright one-off when it is bought.
    "flashes/ShipUpgradePreview.json": {"m_duration": 0, "m_flashFrequency": 1.5, "m_fadeEffect": 0, "m_levels": 255,
                                        "m_phaseAmt": 1, "m_maxColor": [0.3, 0.7, 1.0, 1]},
    "flashes/ShipUpgradePurchase.json": {"m_duration": 0.8, "m_flashFrequency": 0, "m_fadeEffect": 1, "m_levels": 255,
                                         "m_phaseAmt": 1, "m_maxColor": [1.0, 0.9, 0.4, 1]},
}
# Category buttons in list order: language key, the slot categories listed.
CATEGORIES = [
    ("shipupgrade_category_defence", ["HullPlating", "ShieldGenerator"]),
    ("shipupgrade_category_power", ["Reactor", "Engine"]),
    ("shipupgrade_category_life", ["OxygenGenerator", "GravityGenerator", "MedicalBay", "EscapePods"]),
    ("shipupgrade_category_weapons", ["WeaponStationPod"]),
    ("shipupgrade_category_equipment", ["EquipmentRackSlot", "GearPackMuleItems"]),
    ("shipupgrade_category_livery", ["BaseTexture", "Livery", "LiveryText"]),
]
TRADE_IN = 0.5
TRADE_IN_RACKS = 1.0
HOLD_SECONDS = 0.6
STAT_DISPLAYS = 4
ITEM_COLUMNS = 3
# Slot cameras: camera name (the slot it frames), position, point looked at (world space; the dock's
# ship sits at (0, -6, -50)).
CAMERAS = [
    ("Hull", (30, 6, -78), (0, -6, -50)),
    ("Shields", (22, 10, -70), (0, -1.4, -48)),
    ("Reactor", (18, 8, -76), (0, -2.4, -61)),
    ("Engines", (16, 2, -86), (0, -6, -62)),
    ("EscapePods", (24, 0, -60), (0, -6, -50)),
    ("Weapon01", (-20, 2, -30), (-9, -7, -42)),
    ("Weapon02", (20, 2, -30), (9, -7, -42)),
    ("BaseTexture", (34, 14, -70), (0, -6, -50)),
    ("CustomLiveryColours", (36, 10, -56), (6, -6, -50)),
]
CAMERA_PRIORITY = 15
# The category, slot and item buttons scroll their lists under a finger that starts on them.
LIST_BUTTON = "TwoStateButtonScrollableArea"
# The three lists' windows: list object, position, window size (the list scrolls inside it).
LISTS = {
    "CategoryList": ((-760, 100, 0), (320, 500)),
    "SlotList": ((-420, 60, 0), (340, 560)),
    "ItemList": ((-20, 60, 0), (560, 560)),
}


def text(name, position, key=None, scale=1.0, anchor=3, chars=64, wrap=None, colour=(0.95, 0.96, 0.98, 1),
         active=None):
    data = {"fontGroup": FONT, "anchor": anchor, "maxChars": chars, "color": list(colour), "scale": [scale, scale, 1]}
    if wrap:
        data["wordWrapWidth"] = wrap
    components = [comp("Renderer"), comp("MultiFontTextMesh", data=data)]
    if key:
        components.append(comp("TextSetterLanguageText", m_key=key))
    return obj(name, position, components, active=active)


def fill_text_targets(node, path):
    """Points every language-key text at the text mesh of its own object."""
    for c in node.get("components", []):
        if c["type"] == "TextSetterLanguageText":
            c["fields"].setdefault("m_textMesh", ref(path, "MultiFontTextMesh"))
    for child in node.get("children", []):
        fill_text_targets(child, (path + "/" if path else "") + child["name"])
    return node


def template(root):
    return {"root": fill_text_targets(root, "")}


def mesh_of(path):
    return ref(path, "MultiFontTextMesh")


def button_components(size, label_path=None, key=None, kind="TwoStateButton"):
    fields = dict(m_interactionEnabled=True, m_size=list(size), m_audioEventOnDownPress="UI_LIST_DOWN",
                  m_audioEventOnSuccessfulClick="UI_LIST_CLICK", m_textColorStandard=[0.8, 0.85, 0.9, 1],
                  m_textColorHighlight=[1.0, 0.85, 0.3, 1], m_textColorDown=[1, 1, 1, 1],
                  m_textColorDisabled=[0.45, 0.45, 0.5, 1])
    if label_path:
        fields["m_textSetter"] = mesh_of(label_path)
    if key:
        fields.update(m_defaultNamedText=key, m_setDefaultNamedText=True)
    return [comp("BoxCollider", m_size=[size[0], size[1], 1]), comp(kind, **fields)]


def category_button():
    return template(obj("CategoryButton", active=False, components=button_components((300, 56), "Label", kind=LIST_BUTTON),
                        children=[text("Label", (-130, 0, -1), scale=0.9),
                                  obj("Alert", (130, 18, -1), active=False, components=[comp(
                                      "Sprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="tag_tagged",
                                      m_scale=[0.5, 0.5, 1])])]))


def slot_button(name, height):
    return template(obj(name, active=False, components=button_components((320, height), kind=LIST_BUTTON) + [comp(
        "ShipUpgradeSlotButton", m_titleText=mesh_of("Title"), m_contentsText=mesh_of("Contents"),
        m_selectable=ref("", LIST_BUTTON))], children=[
        text("Title", (-145, 12, -1), scale=0.8, colour=(0.6, 0.75, 0.9, 1)),
        text("Contents", (-145, -14, -1), scale=0.9)]))


def item_button(name, locked=False):
    children = [
        obj("Icon", (0, 20, -1), [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
            scale=[72.0, 72.0, 1.0]),
        text("Title", (0, -36, -1), scale=0.7, anchor=4, chars=48),
        text("Mark", (-60, 50, -1), scale=0.8, anchor=4, chars=8),
        obj("Equipped", (60, 50, -1), active=False, children=[text("Label", (0, 0, 0), "shipupgrade_equipped",
                                                                  scale=0.6, anchor=4, colour=(0.5, 1, 0.6, 1))]),
        obj("NotEquipped", active=False),
        obj("Unaffordable", (60, 50, -1), active=False, children=[
            text("Label", (0, 0, 0), "shipupgrade_unaffordable", scale=0.6, anchor=4, colour=(1, 0.5, 0.4, 1))]),
        obj("Properties", (0, -58, -1), children=[obj("Property%d" % i, (-30 + 30 * i, 0, 0), active=False, components=[
            comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_scale=[0.4, 0.4, 1])]) for i in range(3)]),
    ]
    if locked:
        children.append(obj("Lock", (0, 20, -2), children=[text("Label", (0, 0, 0), "shipupgrade_locked", scale=0.7,
                                                               anchor=4, colour=(1, 0.7, 0.3, 1))]))
    fields = dict(m_itemIcon=ref("Icon", "Renderer"), m_button=ref("", LIST_BUTTON),
                  m_equippedHierarchy=ref("Equipped"), m_notEquippedHierarchy=ref("NotEquipped"),
                  m_notEquippedHierarchyUnaffordable=ref("Unaffordable"), m_highlightButton=ref("", LIST_BUTTON),
                  m_tmpText=mesh_of("Title"), m_markNumberText=mesh_of("Mark"),
                  m_propertySprites=[ref("Properties/Property%d" % i, "Sprite") for i in range(3)])
    return template(obj(name, active=False, components=button_components((170, 150), kind=LIST_BUTTON) + [
        comp("ShipUpgradeItemButton", **fields)], children=children))


def screen_button(parent, name, position, key, size=(240, 56)):
    label = "%s/%s/Label" % (parent, name)
    return obj(name, position, button_components(size, label, key), [text("Label", (-size[0] / 2 + 16, 0, -1), scale=0.9)])


def popup_button(name, position, key):
    fields = dict(m_interactionEnabled=True, m_size=[200, 60], m_backgroundSprite=ref(name + "/Face", "SlicedSprite"),
                  m_textSetter=mesh_of(name + "/Label"), m_spriteStandard="button_standard",
                  m_spriteDown="button_down", m_spriteDisabled="button_disabled", m_defaultNamedText=key,
                  m_setDefaultNamedText=True, m_audioEventOnDownPress="UI_BUTTON_DOWN",
                  m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
    return {"name": name, "layer": POPUP_LAYER, "position": [float(c) for c in position], "components": [
        comp("BoxCollider", m_size=[200, 60, 1]), comp("StandardButton", **fields)], "children": [
        {"name": "Face", "layer": POPUP_LAYER, "position": [0.0, 0.0, 1.0], "components": [comp(
            "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_standard",
            m_dimensions=[200, 60], m_color=[1, 1, 1, 1], m_anchor=4)]},
        dict(text("Label", (0, 0, 0), anchor=4), layer=POPUP_LAYER)]}


def on_popup_layer(node):
    node["layer"] = POPUP_LAYER
    for child in node.get("children", []):
        on_popup_layer(child)
    return node


def typing_parts():
    """A text editor's physical keyboard: the mask that takes the typed keys while it types, and
    the cursor shown after the text meanwhile."""
    # Over the popup's own filters, which would keep the typed keys from it.
    return [obj("Typing", components=[comp("TextEditKeyboardInputMask", m_stackEntryType=1,
                                           m_sortEquivalenceLayer=60)]),
            obj("Cursor", (0, 0, -1), active=False, components=[comp(
                "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="tint_fill",
                m_dimensions=[4, 40], m_color=[0.95, 0.96, 0.98, 1], m_anchor=4)])]


def text_popup():
    """The one-line text popup of the ship's name and the livery texts."""
    root = on_popup_layer(obj("EditTextPopup", active=False, components=[
        comp("UIPopUp"),
        comp("EditSingleStringPopup", m_textEditor=ref("Editor", "TextEditorButton"), m_headerText=mesh_of("Title"),
             m_messageText=mesh_of("Message"), m_okButton=ref("OkButton", "StandardButton"),
             m_cancelButton=ref("CancelButton", "StandardButton"), m_popup=ref("", "UIPopUp")),
        comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=ref("")),
        comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=10,
             m_stackEntryType=1, m_filterMask=ref("", "UIInteractionFilterMaskUnderHierarchy"))], children=[
        obj("Backdrop", (0, 0, 4), [comp("Sprite", m_collection="sprites/InterfaceSprites.json",
                                         m_spriteName="popup_backdrop", m_scale=[260, 150, 1]),
                                    comp("BoxCollider", m_size=[2080, 1200, 1])]),
        obj("Panel", (0, 0, 2), [comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                      m_spriteName="popup_panel", m_dimensions=[700, 340], m_color=[1, 1, 1, 1],
                                      m_anchor=4)]),
        text("Title", (0, 120, 0), scale=1.1, anchor=4),
        obj("Editor", (0, 30, 0), [comp("BoxCollider", m_size=[560, 64, 1]), comp(
            "TextEditorButton", m_interactionEnabled=True, m_size=[560, 64], m_textField=mesh_of("Editor/Text"),
            m_maxLength=25, m_keyboardInputMask=ref("Editor/Typing", "TextEditKeyboardInputMask"),
            m_cursorPosition=ref("Editor/Cursor", "Transform"))],
            [text("Text", (0, 0, -1), scale=1.1, anchor=4, chars=40)] + typing_parts()),
        text("Message", (0, -30, 0), scale=0.8, anchor=4, chars=120, colour=(1, 0.6, 0.4, 1), active=False),
        popup_button("OkButton", (-120, -110, 0), "ui_general_ok"),
        popup_button("CancelButton", (120, -110, 0), "ui_general_cancel")]))
    return template(root)


def popup_shell(name, title_key, size, children, components):
    """A popup root on the popup layer: backdrop, panel, title, the touch and controller filters."""
    root = obj(name, active=False, components=[comp("UIPopUp")] + components + [
        comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=ref("")),
        comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=10,
             m_stackEntryType=1, m_filterMask=ref("", "UIInteractionFilterMaskUnderHierarchy"))], children=[
        obj("Backdrop", (0, 0, 4), [comp("Sprite", m_collection="sprites/InterfaceSprites.json",
                                         m_spriteName="popup_backdrop", m_scale=[260, 150, 1]),
                                    comp("BoxCollider", m_size=[2080, 1200, 1])]),
        obj("Panel", (0, 0, 2), [comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                      m_spriteName="popup_panel", m_dimensions=list(size), m_color=[1, 1, 1, 1],
                                      m_anchor=4)]),
        text("Title", (0, size[1] / 2 - 40, 0), title_key, scale=1.1, anchor=4)] + children)
    return on_popup_layer(root)


def slider(path, name, position, width=360):
    """A 0..1 slider bar with a track, fill and thumb."""
    full = path + "/" + name if path else name
    return obj(name, position, [
        comp("BoxCollider", m_size=[width, 40, 1]),
        comp("SliderBar", m_interactionEnabled=True, m_backgroundSprite=ref(full + "/Track", "SlicedSprite"),
             m_spriteStandard="slider_track", m_spriteDown="slider_track_down",
             m_spriteDisabled="slider_track_disabled", m_size=[width, 40], m_thumbScale=ref(full + "/Fill"),
             m_thumbPosition=ref(full + "/Thumb"), m_interactionFilterController=ref(full, "SliderBarInteraction"),
             m_thumbMoveAmount=0.05, m_thumbPosMin=-width / 2 + 16, m_thumbPosMax=width / 2 - 16),
        comp("SliderBarInteraction", m_slider=ref(full, "SliderBar"))], children=[
        obj("Track", (0, 0, 2), [comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                      m_spriteName="slider_track", m_dimensions=[width, 24], m_color=[1, 1, 1, 1],
                                      m_anchor=4)]),
        obj("Fill", (-width / 2 + 4, 0, 1), children=[obj("FillSprite", components=[comp(
            "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="slider_fill",
            m_dimensions=[width - 8, 14], m_color=[1, 1, 1, 1], m_anchor=3)])]),
        obj("Thumb", components=[comp("Sprite", m_collection="sprites/InterfaceSprites.json",
                                      m_spriteName="slider_thumb", m_scale=[1, 1, 1])])])


def colour_picker(path, name, position):
    """Hue, saturation and value sliders beside a swatch of the colour mixed."""
    full = path + "/" + name if path else name
    return obj(name, position, [comp(
        "CustomLiveryColorPicker", m_hueSlider=ref(full + "/Hue", "SliderBar"),
        m_satSlider=ref(full + "/Saturation", "SliderBar"), m_valSlider=ref(full + "/Value", "SliderBar"),
        m_tintSprite=ref(full + "/Swatch", "Sprite"))], children=[
        obj("Swatch", (-250, 0, 0), [comp("Sprite", m_collection="sprites/InterfaceSprites.json",
                                          m_spriteName="tint_fill", m_scale=[3, 3, 1])]),
        slider(full, "Hue", (40, 50, 0)), slider(full, "Saturation", (40, 0, 0)),
        slider(full, "Value", (40, -50, 0))])


def colour_popup(name, pickers, title_key):
    """The custom colour popup: one picker (a text colour) or three (the base texture's colours)."""
    spacing = 170
    top = (pickers - 1) * spacing / 2
    height = 240 + spacing * pickers
    picker_objects = [colour_picker("", "Picker%d" % i, (0, top - spacing * i + 10, 0)) for i in range(pickers)]
    root = popup_shell(name, title_key, (760, height), picker_objects + [
        popup_button("DoneButton", (0, -height / 2 + 60, 0), "ui_general_ok")], [
        comp("ShipUpgradeCustomColourPopup", m_colorPicker=[ref("Picker%d" % i, "CustomLiveryColorPicker")
                                                             for i in range(pickers)]),
        comp("DismissablePopup", m_dismissButton=ref("DoneButton", "StandardButton"))])
    return template(root)


def brush_button():
    return template(obj("LiveryBrushButton", active=False, components=[
        comp("BoxCollider", m_size=[72, 72, 1]),
        comp("CustomLiveryTool", m_interactionEnabled=True, m_activeHierarchy=ref("Active"), m_sprite=ref("Icon", "Sprite"),
             m_hoverHierarchy=ref("Hover"))], children=[
        obj("Icon", (0, 0, -1), [comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_scale=[0.6, 0.6, 1])]),
        obj("Active", (0, 0, 1), active=False, components=[comp(
            "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_down",
            m_dimensions=[72, 72], m_color=[1, 0.85, 0.3, 1], m_anchor=4)]),
        obj("Hover", (0, 0, 0.5), active=False, components=[comp(
            "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_standard",
            m_dimensions=[76, 76], m_color=[1, 1, 1, 0.5], m_anchor=4)])]))


def tool_button(name, position, kind, key):
    """A mode or command button of the editor: a face, a label and a highlight."""
    fields = dict(m_interactionEnabled=True)
    if kind == "TwoStateButtonSimpleHierarchy":
        fields.update(m_hoverHierarchy=ref(name + "/Hover"), m_selectedHierarchy=ref(name + "/Selected"))
        return obj(name, position, [comp("BoxCollider", m_size=[150, 56, 1]), comp(kind, **fields)], [
            obj("Face", (0, 0, 1), [comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                         m_spriteName="button_standard", m_dimensions=[150, 56], m_color=[1, 1, 1, 1],
                                         m_anchor=4)]),
            obj("Hover", (0, 0, 0.5), active=False, components=[comp(
                "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_standard",
                m_dimensions=[156, 60], m_color=[1, 1, 1, 0.5], m_anchor=4)]),
            obj("Selected", (0, 0, 0.7), active=False, components=[comp(
                "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_down",
                m_dimensions=[150, 56], m_color=[1, 0.85, 0.3, 1], m_anchor=4)]),
            text("Label", (0, 0, -1), key, scale=0.8, anchor=4)])
    return popup_button(name, position, key)


def pixel_editor_popup():
    """The livery pixel editor: the painting with its cursor, brushes, modes, colours, undo, save."""
    side = 64 * PAINT_SCALE
    painting = obj("Painting", (-260, 10, 0), scale=[PAINT_SCALE, PAINT_SCALE, 1.0], children=[
        obj("Backdrop", (0, 0, 1), [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
            scale=[64.0, 64.0, 1.0]),
        obj("Canvas", (0, 0, 0), [
            comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json"),
            comp("MeshCollider", m_vertices=[[-0.5, -0.5, 0], [0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0]],
                 m_triangles=[0, 2, 1, 2, 3, 1, 0, 1, 2, 2, 1, 3], m_uvs=[[0, 0], [1, 0], [0, 1], [1, 1]]),
            comp("CustomLiveryCanvas", m_interactionEnabled=True, m_canvasState=ref("", "CustomLiveryCanvasState"),
                 m_colorSelect=ref("Colours", "CustomLiveryColorSelect"),
                 m_cursor=ref("Painting/Cursor", "CustomLiveryCursor"))], scale=[64.0, 64.0, 1.0]),
        obj("Cursor", (0, 0, 0), [comp(
            "CustomLiveryCursor", m_activeHierarchy=ref("Painting/Cursor/Shown"),
            m_moveTransform=ref("Painting/Cursor/Shown/Move"),
            m_previewHierarchy=ref("Painting/Cursor/Shown/Move/Preview"),
            m_renderer=ref("Painting/Cursor/Shown/Move/Preview", "Renderer"),
            m_toolSprite=ref("Painting/Cursor/Shown/Move/Icon", "Sprite"))], children=[
            obj("Shown", children=[obj("Move", children=[
                obj("Preview", components=[comp("QuadMesh"), comp(
                    "Renderer", m_sharedMaterial="materials/TopBarPortrait.json")]),
                obj("Icon", (1, 1, -1), active=False, components=[comp(
                    "Sprite", m_collection="sprites/InterfaceSprites.json", m_scale=[0.05, 0.05, 1])])])])]),
        obj("Min", (-32, -32, 0)), obj("Max", (32, 32, 0)), obj("Centre")])
    swatches = [obj("Swatch%d" % i, (-120 + 80 * (i % 4), 60 - 64 * (i // 4), 0), components=[
        comp("BoxCollider", m_size=[56, 56, 1]),
        comp("CustomLiveryRecentColour", m_interactionEnabled=True, m_sprite=ref("Colours/Swatch%d/Active" % i, "Sprite"),
             m_activeHierarchy=ref("Colours/Swatch%d/Active" % i), m_hoverHierarchy=ref("Colours/Swatch%d/Hover" % i))],
        children=[obj("Active", components=[comp("Sprite", m_collection="sprites/InterfaceSprites.json",
                                                 m_spriteName="tint_fill", m_scale=[1.6, 1.6, 1])]),
                  obj("Hover", (0, 0, 0.5), active=False, components=[comp(
                      "SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="button_standard",
                      m_dimensions=[44, 44], m_color=[1, 1, 1, 0.5], m_anchor=4)])]) for i in range(RECENT_SWATCHES)]
    colours = obj("Colours", (330, 0, 0), components=[comp(
        "CustomLiveryColorSelect", m_canvasState=ref("", "CustomLiveryCanvasState"),
        m_recentColours=[ref("Colours/Swatch%d" % i, "CustomLiveryRecentColour") for i in range(RECENT_SWATCHES)],
        m_colorPicker=ref("Colours/Picker", "CustomLiveryColorPicker"))], children=[
        colour_picker("Colours", "Picker", (40, 200, 0))] + swatches)
    editor = comp(
        "CustomLiveryCanvasState", m_meshRenderers=[ref("Painting/Canvas", "Renderer")],
        m_alphaBackground=ref("Painting/Backdrop"),
        m_toolInformation=[{"m_spriteName": icon, "m_toolSize": size} for icon, size in BRUSHES],
        m_toolButtonTemplate=TEMPLATES["brush"], m_toolLayout=ref("Tools", "GridLayout"),
        m_cursor=ref("Painting/Cursor", "CustomLiveryCursor"), m_colorSelect=ref("Colours", "CustomLiveryColorSelect"),
        m_saveCloseButton=ref("SaveButton", "StandardButton"), m_cancelButton=ref("CancelButton", "StandardButton"),
        m_undoButton=ref("UndoButton", "StandardButton"), m_fillButton=ref("FillButton", "TwoStateButtonSimpleHierarchy"),
        m_eraserSelectable=ref("EraserButton", "TwoStateButton"),
        m_colourPickerSelectable=ref("PickButton", "TwoStateButtonSimpleHierarchy"),
        m_colourPickerSpriteName="hover_frame", m_fillBucketSpriteName="tint_fill",
        m_saveFailedHierarchy=ref("SaveFailed"))
    eraser_fields = dict(m_interactionEnabled=True, m_size=[150, 56], m_backgroundSprite=ref("EraserButton/Face", "SlicedSprite"),
                         m_textSetter=mesh_of("EraserButton/Label"), m_spriteStandard="button_standard",
                         m_spriteHighlight="button_highlight", m_spriteDown="button_down",
                         m_spriteDownHighlight="button_down_highlight", m_spriteDisabled="button_disabled",
                         m_defaultNamedText="livery_editor_eraser", m_setDefaultNamedText=True,
                         m_audioEventOnDownPress="UI_BUTTON_DOWN", m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
    eraser = obj("EraserButton", (330, -150, 0), [comp("BoxCollider", m_size=[150, 56, 1]),
                                                 comp("TwoStateButton", **eraser_fields)], [
        obj("Face", (0, 0, 1), [comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                     m_spriteName="button_standard", m_dimensions=[150, 56], m_color=[1, 1, 1, 1],
                                     m_anchor=4)]),
        text("Label", (0, 0, -1), scale=0.8, anchor=4)])
    root = popup_shell("LiveryPixelEditorPopup", "livery_editor_title", (1400, 760), [
        painting,
        obj("Tools", (-260, -260, 0), components=[comp("GridLayout", m_columnCount=len(BRUSHES), m_padding=12)]),
        colours,
        tool_button("FillButton", (170, -150, 0), "TwoStateButtonSimpleHierarchy", "livery_editor_fill"),
        tool_button("PickButton", (490, -150, 0), "TwoStateButtonSimpleHierarchy", "livery_editor_pick"),
        eraser,
        popup_button("UndoButton", (330, -70, 0), "livery_editor_undo"),
        popup_button("SaveButton", (220, -310, 0), "livery_editor_save"),
        popup_button("CancelButton", (440, -310, 0), "ui_general_cancel"),
        text("SaveFailed", (330, -235, 0), "livery_editor_save_failed", scale=0.7, anchor=4, chars=120,
             colour=(1, 0.6, 0.4, 1), active=False),
        obj("PadCursor", components=[comp(
            "UIFilterCanvasPixelArtEditor", m_autoAddRemoveController=True, m_sortEquivalenceLayer=11,
            m_stackEntryType=1, m_centreTransform=ref("Painting/Centre"), m_worldMin=ref("Painting/Min"),
            m_worldMax=ref("Painting/Max"), m_canvas=ref("Painting/Canvas", "CustomLiveryCanvas"),
            m_movementSpeed=side / 2.0)])], [editor])
    return template(root)


def swatches(path, y):
    return [obj("Swatch%d" % i, (-60 + 60 * i, y, 0), components=[comp(
        "Sprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="slider_fill", m_scale=[0.6, 0.6, 1])])
        for i in range(3)]


def colour_panel(path):
    """The base texture's colours: a built-in group stepped through, or the ship's custom three."""
    builtin, custom = path + "/Builtin", path + "/Custom"
    return obj("Colourable", (0, -120, 0), active=False, components=[comp(
        "ShipUpgradeColourGroupTypeSelection", m_shipUpgradeScreen=ref(SCREEN, "ShipUpgradeScreenController"),
        m_groupSelectionButton=ref(builtin + "/Group", "TwoStateButton"),
        m_customSelectionButton=ref(custom + "/Use", "TwoStateButton"),
        m_nextButton=ref(builtin + "/Next", "TwoStateButton"), m_prevButton=ref(builtin + "/Prev", "TwoStateButton"),
        m_groupColours=[ref(builtin + "/Swatch%d" % i, "Sprite") for i in range(3)],
        m_customColours=[ref(custom + "/Swatch%d" % i, "Sprite") for i in range(3)],
        m_builtinColorsTabButton=ref(path + "/BuiltinTab", "TwoStateButton"),
        m_customColorsTabButton=ref(path + "/CustomTab", "TwoStateButton"),
        m_builtinColorsTab=ref(builtin), m_customColorsTab=ref(custom),
        m_customiseButton=ref(custom + "/Customise", "TwoStateButton"), m_colourSelectPopup=TEMPLATES["colour_popup"])],
        children=[
        screen_button(path, "BuiltinTab", (-130, 120, 0), "shipupgrade_colour_tab_builtin", size=(220, 44)),
        screen_button(path, "CustomTab", (130, 120, 0), "shipupgrade_colour_tab_custom", size=(220, 44)),
        obj("Builtin", (-130, 0, 0), children=swatches(builtin, 40) + [
            screen_button(builtin, "Group", (0, -20, 0), "shipupgrade_colour_group", size=(200, 48)),
            screen_button(builtin, "Prev", (-70, -80, 0), "shipupgrade_colour_prev", size=(100, 48)),
            screen_button(builtin, "Next", (70, -80, 0), "shipupgrade_colour_next", size=(100, 48))]),
        obj("Custom", (130, 0, 0), children=swatches(custom, 40) + [
            screen_button(custom, "Use", (0, -20, 0), "shipupgrade_colour_custom", size=(200, 48)),
            screen_button(custom, "Customise", (0, -80, 0), "shipupgrade_colour_customise", size=(200, 48))])])


def selected_panel():
    base = SCREEN + "/CategorySelected/Selected"
    stats = [obj("Stat%d" % i, (-200 + 130 * i, 0, 0), active=False, components=[comp(
        "UpgradeableStatDisplaySmall", m_textValueSetter=mesh_of("%s/Stats/Stat%d/Value" % (base, i)),
        m_sprite=ref("%s/Stats/Stat%d/Icon" % (base, i), "Sprite"))], children=[
        obj("Icon", (0, 0, 0), [comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_scale=[0.5, 0.5, 1])]),
        text("Value", (24, 0, 0), scale=0.8)]) for i in range(STAT_DISPLAYS)]
    purchase = base + "/Unequipped/Purchase"
    return obj("Selected", (640, 0, 0), children=[
        text("Name", (-250, 320, 0), scale=1.2),
        text("Description", (-250, 260, 0), scale=0.8, chars=300, wrap=520),
        obj("Stats", (0, 150, 0), active=False, children=stats),
        obj("Standard", (0, 100, 0), active=False),
        obj("Locked", (0, 40, 0), active=False, children=[
            text("Label", (-250, 0, 0), "shipupgrade_locked_research", scale=0.8),
            text("Value", (120, 0, 0), scale=0.9)]),
        obj("Equipped", (0, -300, 0), active=False, children=[
            text("Label", (-250, 0, 0), "shipupgrade_equipped", scale=1.0, colour=(0.5, 1, 0.6, 1))]),
        obj("Unequipped", (0, -300, 0), active=False, children=[obj("Purchase", components=button_components(
            (300, 64), purchase + "/Label") + [comp(
                "PurchaseEquipButton", m_clickButton=ref(purchase, "TwoStateButton"), m_holdTime=HOLD_SECONDS,
                m_priceText=mesh_of(purchase + "/Price"), m_autoAddRemoveController=True,
                m_audioStartEvent="UI_HOLD_START", m_audioConfirmEvent="UI_HOLD_CONFIRM",
                m_audioCancelEvent="UI_HOLD_CANCEL")],
            children=[text("Label", (-130, 0, -1), scale=0.9), text("Price", (130, 0, -1), scale=0.9, anchor=5)])]),
        # The livery edits sit level with the item grid's top rows, so a pad moving right along
        # a one-row grid reaches them.
        obj("LiveryArt", (0, 100, 0), active=False, children=[
            screen_button(base + "/LiveryArt", "Flip", (-130, 0, 0), "shipupgrade_flip_art"),
            obj("Customise", (130, 0, 0), active=False, children=[
                screen_button(base + "/LiveryArt/Customise", "Paint", (0, 0, 0), "shipupgrade_paint_livery")])]),
        colour_panel(base + "/Colourable"),
        obj("LiveryTextPanel", (0, 60, 0), active=False, children=[
            text("CurrentText", (-250, 60, 0), scale=1.0),
            screen_button(base + "/LiveryTextPanel", "UseShipName", (-130, 0, 0), "shipupgrade_use_ship_name"),
            screen_button(base + "/LiveryTextPanel", "EditText", (130, 0, 0), "shipupgrade_edit_text"),
            screen_button(base + "/LiveryTextPanel", "TextColour", (0, -70, 0), "shipupgrade_text_colour")]),
        # While an item can be customised the pad's side action button starts customising; while
        # customising, Back ends it (above the screen's own Back, which closes the category).
        obj("CustomiseAllowed", (0, -380, 0), active=False, components=[pad_hook(PAD_CUSTOMISE_BUTTON)],
            children=[text("Prompt", (-250, 0, 0), "shipupgrade_pad_customise", scale=0.8)]),
        obj("Customising", (0, -380, 0), active=False, components=[pad_hook(PAD_BACK_BUTTON, above_screen=True)],
            children=[text("Prompt", (-250, 0, 0), "shipupgrade_pad_customising", scale=0.8)]),
    ])


def scroll_list(parent, name, layout_name, layout, layout_position):
    """A list window: a scrollable area whose moving node carries the list's layout."""
    path = parent + "/" + name
    position, size = LISTS[name]
    return obj(name, position, components=[
        comp("BoxCollider", m_size=[size[0], size[1], 1], m_center=[0, 0, 3]),
        comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(path + "/Moving/" + layout_name),
             m_movingNode=ref(path + "/Moving"), m_scrollableAreaCollider=ref(path, "BoxCollider"), m_padding=0),
        crew_gear_screen.wheel_scroll(path)],
        children=[obj("Moving", children=[obj(layout_name, layout_position, components=[layout])])])


def screen_children():
    return [
        text("ShipName", (-900, 470, 0), scale=1.3),
        text("Stats", (-900, 420, 0), scale=0.8, chars=120),
        screen_button(SCREEN, "Rename", (-360, 470, 0), "shipupgrade_rename", size=(200, 48)),
        # What upgrades cost and what unlocks them, counting as the player buys.
        crew_gear_screen.currency_counter(SCREEN, "Credits", (160, 470, 0), "Credits", "crew_gear_credits"),
        crew_gear_screen.currency_counter(SCREEN, "Research", (560, 470, 0), "Research", "briefing_reward_research"),
        scroll_list(SCREEN, "CategoryList", "Categories", comp("VerticalLayout", m_padding=8), (0, 220, 0)),
        obj("CategorySelected", active=False, children=[
            scroll_list(SCREEN + "/CategorySelected", "SlotList", "Slots", comp("VerticalLayout", m_padding=50),
                        (0, 260, 0)),
            scroll_list(SCREEN + "/CategorySelected", "ItemList", "Items",
                        comp("GridLayout", m_columnCount=ITEM_COLUMNS, m_padding=12), (-180, 240, 0)),
            selected_panel()]),
    ]


# The pad's two panels. The left one, the category and slot lists, opens what the pad reaches; the
# right one, the item grid and the livery edits, previews items on arrival except on livery slots,
# where the confirm button chooses and edits. The hold-to-buy button stays out of both: it takes the
# held confirm button wherever the highlight is, and pressing it on arrival would buy.
SELECTED = SCREEN + "/CategorySelected/Selected"
PAD_PANEL_LISTS = [SCREEN + "/CategoryList/Moving/Categories", SCREEN + "/CategorySelected/SlotList/Moving/Slots"]
PAD_PANEL_ITEMS = [SCREEN + "/CategorySelected/ItemList/Moving/Items", SELECTED + "/LiveryArt",
                   SELECTED + "/Colourable", SELECTED + "/LiveryTextPanel"]
# Where each panel's mask sits, and the pad button that renames the ship from anywhere on the screen
# (the Rename button sits above the lists, where arriving on it would open the popup).
PAD_PANEL_LISTS_MASK = SCREEN + "/CategoryList"
PAD_PANEL_ITEMS_MASK = SCREEN + "/CategorySelected/ItemList"
PAD_RENAME_BUTTON = 2  # the top action button
PAD_BACK_BUTTON = 1
PAD_CUSTOMISE_BUTTON = 3  # the side action button


def pad_hook(button, above_screen=False):
    """A pad button's hook on the controller stack while its object is active; one above the
    screen's hooks takes its button from them."""
    return comp("UIInteractionFilterHookToEvent", m_autoAddRemoveController=True,
                m_sortEquivalenceLayer=1 if above_screen else 0, m_stackEntryType=0, m_useGamepadButton=True,
                m_gamepadButton=button, m_blockThisButton=above_screen)


def controller():
    base = SCREEN + "/"
    sel = base + "CategorySelected/Selected/"
    return comp(
        "ShipUpgradeScreenController",
        m_categories=[{"m_categoryFilter": filt, "m_namedText": key} for key, filt in CATEGORIES],
        m_categoryVerticalLayout=ref(base + "CategoryList/Moving/Categories", "VerticalLayout"),
        m_categoryScrollableArea=ref(base + "CategoryList", "ScrollableArea"),
        m_categoryButtonTemplate=TEMPLATES["category"], m_categoryIsSelectedArea=ref(base + "CategorySelected"),
        m_subCategoryVerticalLayout=ref(base + "CategorySelected/SlotList/Moving/Slots", "VerticalLayout"),
        m_subcategoryScrollableArea=ref(base + "CategorySelected/SlotList", "ScrollableArea"),
        m_subCategorySlotTemplate=TEMPLATES["slot"], m_subCategorySlotTemplateLivery=TEMPLATES["slot_livery"],
        m_upgradeSelectGridLayout=ref(base + "CategorySelected/ItemList/Moving/Items", "GridLayout"),
        m_scrollActiveArea=ref(base + "CategorySelected/ItemList", "ScrollableArea"),
        m_upgradeSelectTemplate=TEMPLATES["item"], m_upgradeSelectTemplateLocked=TEMPLATES["item_locked"],
        m_upgradeSelectTemplateLiveryItem=TEMPLATES["item_livery"],
        m_selectedItemName=mesh_of(sel + "Name"), m_selectedItemDescription=mesh_of(sel + "Description"),
        m_selectedItemStats=[ref(sel + "Stats/Stat%d" % i, "UpgradeableStatDisplaySmall") for i in range(STAT_DISPLAYS)],
        m_selectedItemStatsParent=ref(sel + "Stats"),
        m_purchaseButton=ref(sel + "Unequipped/Purchase", "PurchaseEquipButton"),
        m_purchaseButtonSelectable=ref(sel + "Unequipped/Purchase", "TwoStateButton"),
        m_isEquippedHierarchy=ref(sel + "Equipped"), m_isUnequippedHierarchy=ref(sel + "Unequipped"),
        m_itemSelectedLocked=ref(sel + "Locked"), m_researchValueTextSetter=mesh_of(sel + "Locked/Value"),
        m_installButtonTextStandard="shipupgrade_install", m_installButtonTextRefund="shipupgrade_install_refund",
        m_tradeInValue=TRADE_IN, m_tradeInValueEquipmentRacks=TRADE_IN_RACKS,
        m_shipModel=ref("DockShip", "ShipUpgradeScreenShip"), m_cameraRoot=ref(STAGE + "/Cameras"),
        m_previewFlashSetting="flashes/ShipUpgradePreview.json",
        m_purchaseFlashSetting="flashes/ShipUpgradePurchase.json",
        m_standardItemHierarchy=ref(sel + "Standard"), m_liveryItemHierarchy=ref(sel + "LiveryArt"),
        m_liveryCustomiseButtonHierarchy=ref(sel + "LiveryArt/Customise"),
        m_liveryColourableItemHierarchy=ref(sel + "Colourable"),
        m_liveryTextItemHierarchy=ref(sel + "LiveryTextPanel"), m_customiseHierarchy=ref(sel + "Customising"),
        m_customiseIsAllowedHierarchy=ref(sel + "CustomiseAllowed"),
        m_liveryFlipButton=ref(sel + "LiveryArt/Flip", "TwoStateButton"),
        m_useShipNameButton=ref(sel + "LiveryTextPanel/UseShipName", "TwoStateButton"),
        m_currentText=mesh_of(sel + "LiveryTextPanel/CurrentText"),
        m_customiseTextButton=ref(sel + "LiveryTextPanel/EditText", "TwoStateButton"),
        m_renameShipButton=ref(base + "Rename", "TwoStateButton"), m_changeTextPopup=TEMPLATES["text_popup"],
        m_liveryCustomiseButton=ref(sel + "LiveryArt/Customise/Paint", "TwoStateButton"),
        m_customiseTextColourButton=ref(sel + "LiveryTextPanel/TextColour", "TwoStateButton"),
        m_pixelArtEditorPopup=TEMPLATES["pixel_editor"], m_singleColourSelectPopup=TEMPLATES["text_colour_popup"],
        m_dualFilterAutopress=ref(SCREEN, "UIInteractionFilterStandardControllerAutopressDualFilter"),
        m_renameShipButtonEvent=ref(base + "Rename", "UIInteractionFilterHookToEvent"),
        m_backButtonEvent=ref(SCREEN, "UIInteractionFilterHookToEvent"),
        m_customiseButtonEvent=ref(sel + "CustomiseAllowed", "UIInteractionFilterHookToEvent"),
        m_backFromCustomiseButtonEvent=ref(sel + "Customising", "UIInteractionFilterHookToEvent"),
        m_shipName=mesh_of(base + "ShipName"), m_shipStatsInfo=mesh_of(base + "Stats"),
        m_colourableConfigDisplay=ref(sel + "Colourable", "ShipUpgradeColourGroupTypeSelection"))


def stage():
    cams = []
    for name, position, look in CAMERAS:
        cams.append({"name": name, "active": False, "position": [float(c) for c in position], "components": [
            comp("VirtualCamera", m_priority=CAMERA_PRIORITY, m_lookAt=ref("%s/Cameras/%s/Target" % (STAGE, name)),
                 m_fieldOfView=40, m_nearClipPlane=0.3, m_farClipPlane=4000, m_blendInSeconds=0.8),
            comp("ShipUpgradeCameraReference", m_upgradeReference=name)],
            "children": [{"name": "Target", "position": [float(b - a) for a, b in zip(position, look)]}]})
    return {"name": STAGE, "children": [{"name": "Cameras", "children": cams}]}


def _find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == name:
            return _find(o.get("children", []), rest) if rest else o
    raise SystemExit("tools/base/ship_upgrade_screen.py: the hub has no %s" % path)


def dress(scene):
    """Gives the hub's upgrade screen its controller, panels and touch filter, points the flow's
    upgrade-screen hook at it and adds the slot cameras."""
    objects = scene["objects"]
    screen = _find(objects, SCREEN)
    screen.setdefault("components", []).extend([
        controller(),
        comp("UIInteractionFilterStandardControllerAutopressDualFilter", m_autoAddRemoveController=True,
             m_sortEquivalenceLayer=0, m_stackEntryType=0,
             m_filterMaskA=ref(PAD_PANEL_LISTS_MASK, "UIInteractionFilterMaskUnderHierarchies"),
             m_filterMaskB=ref(PAD_PANEL_ITEMS_MASK, "UIInteractionFilterMaskUnderHierarchies"),
             m_toFilterMaskA=[-1, 0], m_toFilterMaskB=[1, 0]),
        pad_hook(PAD_BACK_BUTTON)])
    children = screen_children()
    for mask_path, panel in ((PAD_PANEL_LISTS_MASK, PAD_PANEL_LISTS), (PAD_PANEL_ITEMS_MASK, PAD_PANEL_ITEMS)):
        _find(children, mask_path[len(SCREEN) + 1:]).setdefault("components", []).append(
            comp("UIInteractionFilterMaskUnderHierarchies", m_hierarchies=[ref(path) for path in panel]))
    _find(children, "Rename")["components"].append(pad_hook(PAD_RENAME_BUTTON))
    for child in children:
        fill_text_targets(child, SCREEN + "/" + child["name"])
    screen.setdefault("children", []).extend(children)
    flow = next(c for c in _find(objects, "Flow")["components"] if c["type"] == "BattleStationGameFlow")
    flow["fields"]["m_shipUpgradeScreen"] = ref(SCREEN, "ShipUpgradeScreenController")
    objects.append(stage())
    return scene


def outputs(dump):
    files = {TEMPLATES["category"]: dump(category_button()),
             TEMPLATES["slot"]: dump(slot_button("SlotButton", 64)),
             TEMPLATES["slot_livery"]: dump(slot_button("SlotButtonLivery", 56)),
             TEMPLATES["item"]: dump(item_button("ItemButton")),
             TEMPLATES["item_locked"]: dump(item_button("ItemButtonLocked", locked=True)),
             TEMPLATES["item_livery"]: dump(item_button("ItemButtonLivery")),
             TEMPLATES["text_popup"]: dump(text_popup()),
             TEMPLATES["colour_popup"]: dump(colour_popup("CustomColourPopup", 3, "shipupgrade_colour_popup_title")),
             TEMPLATES["text_colour_popup"]: dump(colour_popup("TextColourPopup", 1, "shipupgrade_text_colour_title")),
             TEMPLATES["pixel_editor"]: dump(pixel_editor_popup()),
             TEMPLATES["brush"]: dump(brush_button())}
    for path, fields in FLASHES.items():
        files[path] = dump({"type": "FlashManagerFlashSetting", "fields": fields})
    return files


if __name__ == "__main__":
    import sys
    sys.exit("run tools/base/home_base.py, which writes the upgrade screen with the home base")
