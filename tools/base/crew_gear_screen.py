"""The crew gear screen of the home base: the crew list of small crew cards, the crew member's
large card with its four gear values, roles and rarity looks, and the character editor behind
its edit button. Written by tools/base/home_base.py with the rest of the hub."""
import sys
from ui_nodes import comp, obj, ref  # noqa: E402

SCREEN = "Interface/Screens/CrewGearScreen"
UI_LAYER = 5
POPUP_LAYER = 9
SPRITES = "sprites/InterfaceSprites.json"
TEMPLATES = {"panel": "templates/base/CrewPanel.json", "editor": "templates/base/EditCharacterPopup.json",
             "item": "templates/base/CrewGearItem.json", "locked": "templates/base/CrewGearItemLocked.json",
             "preset": "templates/base/CrewGearPreset.json",
             "presetLocked": "templates/base/CrewGearPresetLocked.json"}
# Gear categories in button order: gear type, title key.
CATEGORIES = [(0, "crew_gear_category_clothing"), (1, "crew_gear_category_headgear"), (2, "crew_gear_category_boots"),
              (3, "crew_gear_category_gloves"), (4, "crew_gear_category_holster")]
GEAR_POSITION = (-160, -60, 0)
ITEM_SIZE = (260, 64)
PRESET_SIZE = (520, 84)
# An outfit button's icon places, one per gear type, left to right: name, preset button field.
PRESET_ICONS = [("Headgear", "m_headgear"), ("Suit", "m_suit"), ("Gloves", "m_gloves"), ("Boots", "m_boots"),
                ("Holster", "m_holster")]
LIST_POSITION = (-800, 120, 0)
LIST_HEIGHT = 620
PANEL_HEIGHT = 96
INFO_POSITION = (560, 230, 0)
# The info panel's values: field, label key, sprite, bar range.
STATS = [("m_armourStat", "crew_stat_armour", 0, 40), ("m_movementStat", "crew_stat_movement", 50, 150),
         ("m_radiationStat", "crew_stat_radiation", 0, 20), ("m_vacuumResistStat", "crew_stat_vacuum", 0, 20)]
# The editor's previous/next pairs: field, label key.
EDITOR_CYCLES = [("m_body", "edit_character_body"), ("m_skin", "edit_character_skin"),
                 ("m_hairStyle", "edit_character_hair"), ("m_hairColour", "edit_character_hair_colour"),
                 ("m_facialHair", "edit_character_facial_hair"),
                 ("m_facialHairColour", "edit_character_facial_hair_colour"), ("m_eyes", "edit_character_eyes"),
                 ("m_eyeColours", "edit_character_eye_colour"), ("m_mouth", "edit_character_mouth")]


def text(name, position, key=None, scale=1.0, anchor=4, max_chars=48, colour=(0.95, 0.96, 0.98, 1), layer=UI_LAYER):
    components = [comp("Renderer"), comp("MultiFontTextMesh", data={
        "fontGroup": "fonts/MainFontGroup.json", "anchor": anchor, "maxChars": max_chars,
        "color": list(colour), "scale": [scale, scale, 1]})]
    if key:
        components.append(comp("TextSetterLanguageText", m_key=key))
    return obj(name, position, components, layer=layer)


def sprite(name, position, sprite_name, size=0.6, active=None, layer=UI_LAYER):
    return obj(name, position, [comp("Sprite", m_collection=SPRITES, m_spriteName=sprite_name,
                                     m_scale=[size, size, 1])], active=active, layer=layer)


def panel_fill(name, position, size, sprite_name="panel", colour=(1, 1, 1, 1), active=None, layer=UI_LAYER):
    return obj(name, position, [comp("SlicedSprite", m_collection=SPRITES, m_spriteName=sprite_name,
                                     m_dimensions=list(size), m_color=list(colour), m_anchor=4)],
               active=active, layer=layer)


def button(name, position, key, width=200, height=56, layer=UI_LAYER, holder=""):
    label = (holder + "/" if holder else "") + name + "/Label"
    return obj(name, position, layer=layer, components=[
        comp("BoxCollider", m_size=[width, height, 1]),
        comp("TwoStateButton", m_interactionEnabled=True, m_size=[width, height], m_defaultNamedText=key,
             m_setDefaultNamedText=True, m_textSetter=ref(label, "MultiFontTextMesh"),
             m_audioEventOnSuccessfulClick="UI_LIST_CLICK")],
        children=[text("Label", (0, 0, -1), layer=layer)])


def fill_text_targets(node, path):
    """Points every language-key text at the text mesh of its own object."""
    for c in node.get("components", []):
        if c["type"] == "TextSetterLanguageText":
            c["fields"].setdefault("m_textMesh", ref(path, "MultiFontTextMesh"))
    for child in node.get("children", []):
        fill_text_targets(child, (path + "/" if path else "") + child["name"])
    return node


def role_display():
    return obj("Roles", (-10, -18, 0), components=[comp(
        "CrewMemberRoleDisplay", m_singleSkillHierarchy=ref("Roles/Single"), m_dualSkillHierarchy=ref("Roles/Dual"),
        m_primarySkillSprites=[ref("Roles/Single/Icon", "Sprite"), ref("Roles/Dual/Icon", "Sprite")],
        m_secondarySkillSprite=[ref("Roles/Dual/Icon2", "Sprite")],
        m_primarySkillLevels=[ref("Roles/Single/Level", "MultiFontTextMesh"),
                              ref("Roles/Dual/Level", "MultiFontTextMesh")],
        m_secondarySkillLevels=[ref("Roles/Dual/Level2", "MultiFontTextMesh")])], children=[
        obj("Single", children=[sprite("Icon", (10, 0, 0), "Icon_Role_Pilot_Medium", 0.5),
                                text("Level", (30, 0, 0), scale=0.7, anchor=3, max_chars=4)]),
        obj("Dual", children=[sprite("Icon", (10, 0, 0), "Icon_Role_Pilot_Medium", 0.5),
                              text("Level", (30, 0, 0), scale=0.7, anchor=3, max_chars=4),
                              sprite("Icon2", (70, 0, 0), "Icon_Role_Pilot_Medium", 0.5),
                              text("Level2", (90, 0, 0), scale=0.7, anchor=3, max_chars=4)])])


def crew_panel():
    """A crew member's small card in the crew list."""
    root = obj("CrewPanel", components=[
        comp("BoxCollider", m_size=[300, PANEL_HEIGHT - 8, 1]),
        comp("CrewMemberUISelectableScrollableArea", m_interactionEnabled=True, m_hoverHierarchy=ref("Hover")),
        comp("BattleStationCrewPanel", m_selectedHighlight=ref("Selected"),
             m_selectButton=ref("", "CrewMemberUISelectableScrollableArea"),
             m_nameTextMesh=ref("Name", "MultiFontTextMesh"), m_portraitRenderer=ref("Portrait", "Renderer"),
             m_roleDisplay=ref("Roles", "CrewMemberRoleDisplay"), m_indexText=ref("Number", "MultiFontTextMesh"),
             m_rarityRareHierarchy=ref("RareLook"), m_rarityUltraRareHierarchy=ref("UltraRareLook"),
             m_rarityLegendaryHierarchy=ref("LegendaryLook"))], children=[
        panel_fill("Background", (0, 0, 3), (300, PANEL_HEIGHT - 8)),
        panel_fill("Selected", (0, 0, 2.5), (308, PANEL_HEIGHT), "button_highlight", active=False),
        panel_fill("Hover", (0, 0, 2.6), (300, PANEL_HEIGHT - 8), "hover_frame", active=False),
        obj("Portrait", (-104, 0, 0.5), [comp("QuadMesh"),
                                        comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
            scale=[72.0, 72.0, 1.0]),
        text("Number", (-136, 30, 0), scale=0.7, max_chars=4),
        text("Name", (-56, 18, 0), anchor=3, max_chars=32),
        role_display(),
        sprite("RareLook", (124, 28, 0), "tag_tagged", 0.4, active=False),
        sprite("UltraRareLook", (124, 28, 0), "tag_tagged", 0.5, active=False),
        sprite("LegendaryLook", (124, 28, 0), "tag_tagged", 0.6, active=False)])
    return {"root": fill_text_targets(root, "")}


def stat(field, key, low, high, y):
    name = field[2:]
    path = SCREEN + "/MemberPanel/Stats/" + name
    return obj(name, (0, y, 0), components=[comp(
        "UpgradeableStatDisplay", m_numericalValueText=ref(path + "/Value", "MultiFontTextMesh"),
        m_numericalChangeValueText=ref(path + "/Change", "MultiFontTextMesh"),
        m_mainProgressBar=ref(path + "/Main", "ScalingProgressBar"),
        m_betterStatProgressBar=ref(path + "/Better", "ScalingProgressBar"),
        m_worseStatProgressBar=ref(path + "/Worse", "ScalingProgressBar"), m_min=low, m_max=high,
        m_fontColorBetter=[0.5, 1, 0.6, 1], m_fontColorWorse=[1, 0.45, 0.4, 1])], children=[
        text("Label", (-300, 0, 0), key, 0.8, anchor=3),
        text("Value", (200, 0, 0), scale=0.8, anchor=5, max_chars=8),
        text("Change", (290, 0, 0), scale=0.8, anchor=5, max_chars=8),
        obj("Worse", (-60, 0, 0.3), components=[comp("ScalingProgressBar")],
            children=[sprite("Fill", (0, 0, 0), "slider_fill", 1.0)]),
        obj("Better", (-60, 0, 0.2), components=[comp("ScalingProgressBar")],
            children=[sprite("Fill", (0, 0, 0), "slider_fill", 1.0)]),
        obj("Main", (-60, 0, 0.1), components=[comp("ScalingProgressBar")],
            children=[sprite("Fill", (0, 0, 0), "slider_fill", 1.0)])])


def role_row(name, y, prefix):
    return [text(prefix + "Title", (-300, y, 0), scale=0.9, anchor=3, max_chars=32),
            text(prefix + "Level", (200, y, 0), scale=0.9, anchor=5, max_chars=4),
            sprite(prefix + "Icon", (-330, y, 0), "Icon_Role_Pilot_Medium", 0.5)]


def member_panel():
    """The selected member's large card, with its edit button."""
    p = SCREEN + "/MemberPanel/"
    info = comp(
        "BattleStationCrewInfoPanel",
        m_firstName=[ref(p + "Names/Standard/First", "MultiFontTextMesh"),
                     ref(p + "Names/Special/First", "MultiFontTextMesh")],
        m_secondName=[ref(p + "Names/Standard/Second", "MultiFontTextMesh"),
                      ref(p + "Names/Special/Second", "MultiFontTextMesh")],
        m_nameHierarchyStandard=ref(p + "Names/Standard"), m_nameHierarchySpecial=ref(p + "Names/Special"),
        m_editButtons=[ref(p + "Customise/EditButton", "TwoStateButton")],
        m_editCharacterPopupTemplate=TEMPLATES["editor"], m_bioField=ref(p + "Bio", "MultiFontTextMesh"),
        m_secondarySkillLockedHierarchy=ref(p + "Roles/SecondaryLocked"),
        m_secondarySkillActiveHierarchy=ref(p + "Roles/SecondaryActive"),
        m_secondarySkillUnlockedBlankHierarchy=ref(p + "Roles/SecondaryBlank"),
        m_primarySkillText=ref(p + "Roles/PrimaryTitle", "MultiFontTextMesh"),
        m_primarySkillLevelText=ref(p + "Roles/PrimaryLevel", "MultiFontTextMesh"),
        m_primarySkillIcon=ref(p + "Roles/PrimaryIcon", "Sprite"),
        m_secondarySkillText=ref(p + "Roles/SecondaryActive/SecondaryTitle", "MultiFontTextMesh"),
        m_secondarySkillLevelText=ref(p + "Roles/SecondaryActive/SecondaryLevel", "MultiFontTextMesh"),
        m_secondarySkillIcon=ref(p + "Roles/SecondaryActive/SecondaryIcon", "Sprite"),
        m_secondarySkillUnlocksAtText=ref(p + "Roles/SecondaryLocked/UnlocksAt", "MultiFontTextMesh"),
        m_unlocksAtLevelFormat="crew_info_unlocks_at_level",
        m_selectListToRefresh=ref(SCREEN + "/CrewList", "BattleStationCrewSelectList"),
        m_legendaryHierarchy=ref(p + "LegendaryLook"), m_ultraRareHierarchy=ref(p + "UltraRareLook"),
        m_rareHierarchy=ref(p + "RareLook"), m_customiseHierarchy=ref(p + "Customise"))
    for field, *_ in STATS:
        info["fields"][field] = ref(p + "Stats/" + field[2:], "UpgradeableStatDisplay")

    def names(name, colour):
        return obj(name, (0, 230, 0), children=[text("First", (-330, 0, 0), scale=1.1, anchor=3, colour=colour),
                                                text("Second", (-330, -40, 0), scale=1.3, anchor=3, colour=colour)])

    return obj("MemberPanel", INFO_POSITION, components=[info], active=False, children=[
        panel_fill("Background", (0, 0, 4), (720, 560)),
        obj("Names", children=[names("Standard", (0.95, 0.96, 0.98, 1)), names("Special", (1, 0.84, 0.4, 1))]),
        sprite("RareLook", (300, 230, 0), "tag_tagged", 0.6, active=False),
        sprite("UltraRareLook", (300, 230, 0), "tag_tagged", 0.8, active=False),
        sprite("LegendaryLook", (300, 230, 0), "tag_tagged", 1.0, active=False),
        text("Bio", (-330, 140, 0), scale=0.7, anchor=3, max_chars=320),
        obj("Stats", (0, 80, 0), children=[stat(f, k, lo, hi, -50 * i) for i, (f, k, lo, hi) in enumerate(STATS)]),
        obj("Roles", (0, -130, 0), children=role_row("Primary", 0, "Primary") + [
            obj("SecondaryActive", active=False, children=role_row("Secondary", -44, "Secondary")),
            obj("SecondaryLocked", active=False, children=[
                text("UnlocksAt", (-300, -44, 0), scale=0.8, anchor=3, max_chars=64)]),
            obj("SecondaryBlank", active=False, children=[
                text("Blank", (-300, -44, 0), "crew_info_no_secondary_role", 0.8, anchor=3)])]),
        obj("Customise", (0, -230, 0), children=[button("EditButton", (0, 0, -1), "crew_info_edit", 240,
                                                          holder=SCREEN + "/MemberPanel/Customise")])])


# The controller's crew pick on the home base's crew lists: above the screen's own controller
# filter (layer 0); the popups' filters stand above every screen's, so an open popup keeps the pad.
PAD_CREW_SELECT = "UIInteractionFilterSelectCrewGamepadBattlestation"
PAD_CREW_SELECT_LAYER = 5


def pad_crew_select(**owner):
    return comp(PAD_CREW_SELECT, m_autoAddRemoveController=True, m_sortEquivalenceLayer=PAD_CREW_SELECT_LAYER,
                **owner)


# A notch of the wheel over a list moves it 60 units, as the debriefing's lists do.
WHEEL_SCROLL_SPEED = -1800.0


def wheel_scroll(path):
    """The mouse wheel over the list at `path` scrolls it. The hub runs on the controller stack, so
    the filter stands on both sides; the pad keeps walking the list by selection (no stick speed)."""
    return comp("ScrollableAreaScrollWithInput", m_autoAddRemoveMouse=True, m_autoAddRemoveController=True,
                m_scrollableArea=ref(path, "ScrollableArea"), m_mouseScrollMultiplier=WHEEL_SCROLL_SPEED,
                m_axisSpeedMultiplier=0.0)


def crew_list():
    contents = SCREEN + "/CrewList/Moving/Contents"
    return obj("CrewList", LIST_POSITION, components=[
        comp("BoxCollider", m_size=[320, LIST_HEIGHT, 1], m_center=[0, 0, 3]),
        comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(contents),
             m_movingNode=ref(SCREEN + "/CrewList/Moving"),
             m_scrollableAreaCollider=ref(SCREEN + "/CrewList", "BoxCollider"), m_padding=0),
        wheel_scroll(SCREEN + "/CrewList"),
        comp("BattleStationCrewSelectList", m_crewPanelTemplate={"m_template": TEMPLATES["panel"]},
             m_VerticalLayout=ref(contents, "VerticalLayout"),
             m_gamepadControls=ref(SCREEN + "/CrewList", PAD_CREW_SELECT),
             m_scrollableArea=ref(SCREEN + "/CrewList", "ScrollableArea")),
        pad_crew_select(m_list=ref(SCREEN + "/CrewList", "BattleStationCrewSelectList"))], children=[
        obj("Moving", children=[obj("Contents", (0, LIST_HEIGHT / 2 - PANEL_HEIGHT / 2, 0),
                                    components=[comp("VerticalLayout", m_padding=8)])])])


def typing_fields(editor):
    return dict(m_keyboardInputMask=ref(editor + "/Typing", "TextEditKeyboardInputMask"),
                m_cursorPosition=ref(editor + "/Cursor", "Transform"))


def typing_parts():
    """A name field's physical keyboard: the mask that takes the typed keys while it types, and
    the cursor shown after the name meanwhile."""
    # Over the popup's own filters, which would keep the typed keys from it.
    return [obj("Typing", layer=POPUP_LAYER, components=[comp("TextEditKeyboardInputMask", m_stackEntryType=1,
                                                              m_sortEquivalenceLayer=60)]),
            obj("Cursor", (0, 0, -1), active=False, layer=POPUP_LAYER, components=[comp(
                "SlicedSprite", m_collection=SPRITES, m_spriteName="tint_fill", m_dimensions=[3, 32],
                m_color=[0.95, 0.96, 0.98, 1], m_anchor=4)])]


def editor_popup():
    """The character editor: names, nine previous/next pairs over the live figure, done and cancel."""
    rows = []
    for i, (field, key) in enumerate(EDITOR_CYCLES):
        y = 200 - 48 * i
        name = field[2:]
        rows.append(obj(name, (-140, y, 0), layer=POPUP_LAYER, components=[comp(
            "PrevNextButton", m_prevButton=ref(name + "/Prev", "TwoStateButton"),
            m_nextButton=ref(name + "/Next", "TwoStateButton"))], children=[
            text("Label", (0, 0, 0), key, 0.8, layer=POPUP_LAYER),
            button("Prev", (-170, 0, 0), "edit_character_previous", 56, 40, POPUP_LAYER, name),
            button("Next", (170, 0, 0), "edit_character_next", 56, 40, POPUP_LAYER, name)]))
    fields = {f: ref(f[2:], "PrevNextButton") for f, _ in EDITOR_CYCLES}
    root = obj("EditCharacterPopup", active=False, layer=POPUP_LAYER, components=[
        comp("UIPopUp"),
        comp("EditCharacterPopup", m_doneButton=ref("DoneButton", "TwoStateButton"),
             m_cancelButton=ref("CancelButton", "TwoStateButton"),
             m_firstNameButton=ref("FirstName", "TextEditorButton"),
             m_secondNameButton=ref("SecondName", "TextEditorButton"),
             # The row above the facial hair steps down into it, or past it to the name when unusable.
             m_facialHairDownChangeSource=[ref("hairColour/" + b, "TwoStateButton") for b in ("Prev", "Next")],
             m_facialHairDownChangeTarget=[ref("facialHair/" + b, "TwoStateButton") for b in ("Prev", "Next")],
             m_popup=ref("", "UIPopUp"), **fields),
        comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=ref("")),
        comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=10,
             m_stackEntryType=1, m_filterMask=ref("", "UIInteractionFilterMaskUnderHierarchy"))], children=[
        obj("Backdrop", (0, 0, 4), layer=POPUP_LAYER, components=[
            comp("Sprite", m_collection=SPRITES, m_spriteName="popup_backdrop", m_scale=[260, 150, 1]),
            comp("BoxCollider", m_size=[2080, 1200, 1])]),
        panel_fill("Panel", (0, 0, 2), (760, 720), "popup_panel", layer=POPUP_LAYER),
        text("Title", (0, 320, 0), "edit_character_title", 1.2, layer=POPUP_LAYER),
        obj("FirstName", (-140, 260, 0), layer=POPUP_LAYER, components=[
            comp("BoxCollider", m_size=[300, 44, 1]),
            comp("TextEditorButton", m_interactionEnabled=True, m_textField=ref("FirstName/Label", "MultiFontTextMesh"),
                 m_maxLength=16, **typing_fields("FirstName"))],
            children=[text("Label", (0, 0, -1), layer=POPUP_LAYER)] + typing_parts()),
        obj("SecondName", (160, 260, 0), layer=POPUP_LAYER, components=[
            comp("BoxCollider", m_size=[300, 44, 1]),
            comp("TextEditorButton", m_interactionEnabled=True,
                 m_textField=ref("SecondName/Label", "MultiFontTextMesh"), m_maxLength=16,
                 **typing_fields("SecondName"))],
            children=[text("Label", (0, 0, -1), layer=POPUP_LAYER)] + typing_parts()),
        button("DoneButton", (140, -300, -1), "edit_character_done", layer=POPUP_LAYER),
        button("CancelButton", (-140, -300, -1), "edit_character_cancel", layer=POPUP_LAYER)] + rows)
    return {"root": fill_text_targets(root, "")}


def gear_item(locked):
    """One entry of a gear category's list; the locked look shows the research still needed."""
    name = "CrewGearItemLocked" if locked else "CrewGearItem"
    children = [
        panel_fill("Background", (0, 0, 3), ITEM_SIZE, colour=(0.6, 0.6, 0.65, 1) if locked else (1, 1, 1, 1)),
        obj("Icon", (-100, 0, 0.5), [comp("QuadMesh"),
                                    comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
            scale=[48.0, 48.0, 1.0]),
        text("Title", (-66, 10, 0), scale=0.7, anchor=3, max_chars=40),
        text("Mark", (110, 18, 0), scale=0.6, max_chars=6),
        obj("Badges", (-66, -16, 0), children=[sprite("Badge%d" % i, (18 * i, 0, 0), "tag_edge", 0.3, active=False)
                                               for i in range(3)]),
        sprite("Equipped", (110, -12, 0), "SystemStatus_OK", 0.4, active=False),
        sprite("Affordable", (110, -12, 0), "tag_ring", 0.3, active=False),
        sprite("Unaffordable", (110, -12, 0), "icon_close", 0.3, active=False)]
    if locked:
        children.append(sprite("Lock", (-100, 0, 0), "SystemStatus_Disabled", 0.5))
    root = obj(name, components=[
        comp("BoxCollider", m_size=[ITEM_SIZE[0], ITEM_SIZE[1], 1]),
        comp("TwoStateButton", m_interactionEnabled=True, m_size=list(ITEM_SIZE),
             m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
        comp("CrewGearItemButton", m_itemIcon=ref("Icon", "Renderer"),
             m_propertySprites=[ref("Badges/Badge%d" % i, "Sprite") for i in range(3)],
             m_button=ref("", "TwoStateButton"), m_highlightButton=ref("", "TwoStateButton"),
             m_equippedHierarchy=ref("Equipped"), m_notEquippedHierarchy=ref("Affordable"),
             m_notEquippedHierarchyUnaffordable=ref("Unaffordable"), m_tmpText=ref("Title", "MultiFontTextMesh"),
             m_markText=ref("Mark", "MultiFontTextMesh"))], children=children)
    return {"root": fill_text_targets(root, "")}


def stat_small(name, key, y, path):
    return obj(name, (0, y, 0), components=[comp(
        "UpgradeableStatDisplaySmall", m_textValueSetter=ref(path + name + "/Value", "MultiFontTextMesh"),
        m_betterColor=[0.5, 1, 0.6, 1], m_worseColor=[1, 0.45, 0.4, 1], m_sameColor=[0.95, 0.96, 0.98, 1])],
        children=[text("Label", (-200, 0, 0), key, 0.7, anchor=3), text("Value", (200, 0, 0), scale=0.7, anchor=5)])


def purchase(name, position, key, path):
    p = path + name + "/"
    return obj(name, position, children=[
        obj("Button", components=[
            comp("BoxCollider", m_size=[220, 52, 1]),
            comp("TwoStateButton", m_interactionEnabled=True, m_size=[220, 52], m_defaultNamedText=key,
                 m_setDefaultNamedText=True, m_textSetter=ref(p + "Button/Label", "MultiFontTextMesh"),
                 m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
            comp("PurchaseEquipButton", m_clickButton=ref(p + "Button", "TwoStateButton"), m_holdTime=0.4,
                 m_priceText=ref(p + "Button/Price", "MultiFontTextMesh"))],
            children=[text("Label", (-40, 0, -1), scale=0.8), text("Price", (70, 0, -1), scale=0.8, anchor=5)])])


def item_details(path=SCREEN + "/GearPanel/Details/", kind="CrewGearItemDetailsDisplay",
                 research_field="m_researchUnlockValue", position=(720, -270, 0)):
    return obj("Details", position, components=[comp(
        kind,
        m_armourStatSetter=ref(path + "Stats/Armour", "UpgradeableStatDisplaySmall"),
        m_speedStatSetter=ref(path + "Stats/Speed", "UpgradeableStatDisplaySmall"),
        m_radiationStatSetter=ref(path + "Stats/Radiation", "UpgradeableStatDisplaySmall"),
        m_vacuumStatSetter=ref(path + "Stats/Vacuum", "UpgradeableStatDisplaySmall"),
        m_titleTextSetter=ref(path + "Title", "MultiFontTextMesh"),
        m_descriptionTextSetter=ref(path + "Description", "MultiFontTextMesh"),
        m_purchaseButton=ref(path + "One/Buy/Button", "PurchaseEquipButton"),
        m_purchaseButtonAll=ref(path + "All/Buy/Button", "PurchaseEquipButton"),
        m_purchaseButtonSelectable=ref(path + "One/Buy/Button", "TwoStateButton"),
        m_purchaseButtonSelectableAll=ref(path + "All/Buy/Button", "TwoStateButton"),
        m_alreadyEquippedHierarchy=ref(path + "One/Equipped"), m_notAlreadyEquippedHierarchy=ref(path + "One/Buy"),
        m_alreadyEquippedHierarchyAll=ref(path + "All/Equipped"),
        m_notAlreadyEquippedHierarchyAll=ref(path + "All/Buy"),
        m_stockCounterText=ref(path + "Stock/Value", "MultiFontTextMesh"),
        m_crewInfoPanel=ref(SCREEN + "/MemberPanel", "BattleStationCrewInfoPanel"),
        m_lockedHierarchy=ref(path + "Locked"), **{research_field: ref(path + "Locked/Value", "MultiFontTextMesh")})],
        children=[
            panel_fill("Background", (0, 0, 4), (600, 400)),
            text("Title", (-240, 180, 0), anchor=3, max_chars=48),
            text("Description", (-240, 140, 0), scale=0.65, anchor=3, max_chars=200),
            obj("Stats", (0, 60, 0), children=[
                stat_small(n, k, -34 * i, path + "Stats/") for i, (n, k) in enumerate(
                    [("Armour", "crew_stat_armour"), ("Speed", "crew_stat_movement"),
                     ("Radiation", "crew_stat_radiation"), ("Vacuum", "crew_stat_vacuum")])]),
            obj("Stock", (0, -90, 0), children=[text("Label", (-200, 0, 0), "crew_gear_in_stock", 0.7, anchor=3),
                                                text("Value", (200, 0, 0), scale=0.7, anchor=5)]),
            obj("One", (-130, -160, 0), children=[
                purchase("Buy", (0, 0, -1), "crew_gear_equip", path + "One/"),
                text("Equipped", (0, 0, 0), "crew_gear_equipped", 0.8)]),
            obj("All", (130, -160, 0), children=[
                purchase("Buy", (0, 0, -1), "crew_gear_equip_all", path + "All/"),
                text("Equipped", (0, 0, 0), "crew_gear_all_equipped", 0.8)]),
            obj("Locked", (0, -160, 0), active=False, children=[
                text("Label", (-60, 0, 0), "crew_gear_research_needed", 0.8, anchor=5),
                text("Value", (-40, 0, 0), scale=0.8, anchor=3)])])


def preset_button(locked):
    """One outfit of the outfit list: an icon per gear type, badges, title; locked shows greyed."""
    name = "CrewGearPresetLocked" if locked else "CrewGearPreset"
    w, h = PRESET_SIZE
    icons = [obj(n, (52 * i, 0, 0.5), [comp("QuadMesh"),
                                       comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
                 scale=[44.0, 44.0, 1.0]) for i, (n, _) in enumerate(PRESET_ICONS)]
    children = [
        panel_fill("Background", (0, 0, 3), PRESET_SIZE, colour=(0.6, 0.6, 0.65, 1) if locked else (1, 1, 1, 1)),
        text("Title", (-w / 2 + 16, 22, 0), scale=0.75, anchor=3, max_chars=40),
        obj("Icons", (-w / 2 + 40, -12, 0), components=[comp(
            "LayoutGrid", m_numberOfColumns=len(PRESET_ICONS), m_useFixedSpacing=True, m_fixedSpacingX=52)],
            children=icons),
        obj("Badges", (w / 2 - 90, 22, 0),
            children=[sprite("Badge%d" % i, (22 * i, 0, 0), "tag_edge", 0.3, active=False) for i in range(4)]),
        sprite("Equipped", (w / 2 - 40, -12, 0), "SystemStatus_OK", 0.5, active=False)]
    if locked:
        children.append(sprite("Lock", (w / 2 - 40, -12, 0), "SystemStatus_Disabled", 0.5))
    root = obj(name, components=[
        comp("BoxCollider", m_size=[w, h, 1]),
        comp("TwoStateButtonScrollableArea", m_interactionEnabled=True, m_size=list(PRESET_SIZE),
             m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
        comp("CrewGearPresetButton", m_propertySprites=[ref("Badges/Badge%d" % i, "Sprite") for i in range(4)],
             m_button=ref("", "TwoStateButtonScrollableArea"),
             m_highlightButton=ref("", "TwoStateButtonScrollableArea"),
             m_equippedHierarchy=ref("Equipped"), m_layoutGrids=[ref("Icons", "LayoutGrid")],
             m_titleText=ref("Title", "MultiFontTextMesh"),
             **{field: ref("Icons/" + n, "Renderer") for n, field in PRESET_ICONS})], children=children)
    return {"root": fill_text_targets(root, "")}


def presets_part():
    """The outfit list and the selected outfit's details, shown in place of a category's items."""
    path = SCREEN + "/GearPanel/Presets/"
    lst = path + "List/"
    return obj("Presets", active=False, children=[
        obj("List", (-160, 0, 0), components=[
            comp("BoxCollider", m_size=[PRESET_SIZE[0] + 20, 460, 1], m_center=[0, 0, 3]),
            comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(lst + "Moving/Contents"),
                 m_movingNode=ref(lst + "Moving"), m_scrollableAreaCollider=ref(path + "List", "BoxCollider"),
                 m_padding=0),
            wheel_scroll(path + "List"),
            comp("CrewGearPresetListPopulator", m_verticalLayout=ref(lst + "Moving/Contents", "VerticalLayout"),
                 m_crewGearSelectionButton={"m_template": TEMPLATES["preset"]},
                 m_crewGearSelectionButtonLocked={"m_template": TEMPLATES["presetLocked"]},
                 m_scrollActiveArea=ref(path + "List", "ScrollableArea"),
                 m_gearScreenController=ref(SCREEN, "CrewGearScreenController"))], children=[
            text("Title", (0, 240, 0), "crew_gear_category_presets", max_chars=32),
            obj("Moving", children=[obj("Contents", (0, 230 - PRESET_SIZE[1] / 2, 0),
                                        components=[comp("VerticalLayout", m_padding=8)])])]),
        item_details(path + "Details/", "CrewGearPresetDetailsDisplay", "m_researchUnlockText")])


# The gear panel's pad navigation: the category row opens what the pad reaches; below it the item
# or outfit list shows what the pad reaches. The colour and equip buttons stay out of both panels:
# arriving on them would press them.
PAD_GEAR_PANEL = "UIInteractionFilterStandardControllerAutopressDualFilter"


def pad_gear_panel(path):
    return comp(PAD_GEAR_PANEL, m_autoAddRemoveController=True, m_sortEquivalenceLayer=0, m_stackEntryType=0,
                m_filterMaskA=ref(path + "Categories", "UIInteractionFilterMaskUnderHierarchy"),
                m_filterMaskB=ref(path + "Items", "UIInteractionFilterMaskUnderHierarchies"),
                m_toFilterMaskA=[0, 1], m_toFilterMaskB=[0, -1])


def gear_panel():
    """The gear categories, the selected category's items and the selected item's details."""
    path = SCREEN + "/GearPanel/"
    categories = []
    for i, (kind, key) in enumerate(CATEGORIES):
        name = "Category%d" % kind
        categories.append(obj(name, (-300 + 150 * i, 300, 0), components=[
            comp("BoxCollider", m_size=[140, 52, 1]),
            comp("TwoStateButton", m_interactionEnabled=True, m_size=[140, 52], m_defaultNamedText=key,
                 m_setDefaultNamedText=True, m_textSetter=ref(path + "Categories/" + name + "/Label",
                                                              "MultiFontTextMesh"),
                 m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
            comp("CrewGearCategorySelectButton", m_button=ref(path + "Categories/" + name, "TwoStateButton"),
                 m_selectionType=kind, m_categoryTitle=key, m_alertDisplay=ref(path + "Categories/" + name + "/New"))],
            children=[text("Label", (0, 0, -1), scale=0.7), sprite("New", (60, 22, -1), "SystemStatus_Alert", 0.3,
                                                                   active=False)]))
    # Before the first category: the row is full up to the member's card on its right.
    categories.append(obj("PresetsButton", (-420, 300, 0), components=[
        comp("BoxCollider", m_size=[110, 52, 1]),
        comp("TwoStateButton", m_interactionEnabled=True, m_size=[110, 52],
             m_defaultNamedText="crew_gear_category_presets", m_setDefaultNamedText=True,
             m_textSetter=ref(path + "Categories/PresetsButton/Label", "MultiFontTextMesh"),
             m_audioEventOnSuccessfulClick="UI_LIST_CLICK")], children=[text("Label", (0, 0, -1), scale=0.7)]))
    items = path + "Items/"
    return obj("GearPanel", GEAR_POSITION, active=False, components=[pad_gear_panel(path), comp(
        "CrewGearBrowserPanel",
        m_categories=[ref(path + "Categories/Category%d" % k, "CrewGearCategorySelectButton") for k, _ in CATEGORIES],
        m_listPopulator=ref(path + "Items", "CrewGearListPopulator"),
        m_itemDetailsDisplay=ref(path + "Details", "CrewGearItemDetailsDisplay"),
        m_gearScreenController=ref(SCREEN, "CrewGearScreenController"),
        m_presetsButton=ref(path + "Categories/PresetsButton", "TwoStateButton"), m_itemsHierarchy=ref(path + "Items"),
        m_presetsHierarchy=ref(path + "Presets"),
        m_presetListPopulator=ref(path + "Presets/List", "CrewGearPresetListPopulator"),
        m_presetDetailsDisplay=ref(path + "Presets/Details", "CrewGearPresetDetailsDisplay"))], children=[
        obj("Categories", children=categories,
            components=[comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=ref(path + "Categories"))]),
        obj("Items", (-160, 0, 0), components=[
            comp("BoxCollider", m_size=[ITEM_SIZE[0] * 2 + 20, 460, 1], m_center=[0, 0, 3]),
            comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(items + "Moving/Grid"),
                 m_movingNode=ref(items + "Moving"), m_scrollableAreaCollider=ref(path + "Items", "BoxCollider"),
                 m_padding=0),
            wheel_scroll(path + "Items"),
            comp("CrewGearListPopulator", m_layoutGrid=ref(items + "Moving/Grid", "LayoutGrid"),
                 m_crewGearSelectionButton={"m_template": TEMPLATES["item"]},
                 m_crewGearSelectionButtonLocked={"m_template": TEMPLATES["locked"]},
                 m_scrollActiveArea=ref(path + "Items", "ScrollableArea"),
                 m_gearScreenController=ref(SCREEN, "CrewGearScreenController"),
                 m_categoryTitleText=ref(items + "Title", "MultiFontTextMesh"),
                 m_cycleItemVariantButtons=[ref(items + "Colour", "TwoStateButton")],
                 m_dualFilterAutopress=ref(SCREEN + "/GearPanel", PAD_GEAR_PANEL)),
            comp("UIInteractionFilterMaskUnderHierarchies",
                 m_hierarchies=[ref(items + "Moving/Grid"), ref(path + "Presets/List/Moving/Contents")])], children=[
            text("Title", (0, 240, 0), max_chars=32),
            obj("Moving", children=[obj("Grid", (-(ITEM_SIZE[0] + 20) / 2, 190, 0), components=[comp(
                "LayoutGrid", m_numberOfColumns=2, m_useFixedSpacing=True, m_fixedSpacingX=ITEM_SIZE[0] + 20,
                m_fixedSpacingY=ITEM_SIZE[1] + 12)])]),
            button("Colour", (0, -260, -1), "crew_gear_next_colour", 220, 48, holder=items[:-1])]),
        item_details(), presets_part()])


def credits_counter():
    """The campaign's credits, counting down as gear is bought."""
    return currency_counter(SCREEN, "Credits", (-160, 430, 0), "Credits", "crew_gear_credits")


def currency_counter(screen, name, position, currency, label_key):
    """A counter of the campaign's credits or research for a hub screen where they are spent."""
    path = screen + "/" + name + "/"
    return obj(name, position, components=[comp(
        "CurrencyCounterDisplay", m_currencyToDisplay=currency, m_textSetter=ref(path + "Value", "MultiFontTextMesh"),
        m_playAudio=True, m_counterUpStart="CURRENCY_COUNTER_UP_START", m_counterUpEnd="CURRENCY_COUNTER_UP_END",
        m_counterDownStart="CURRENCY_COUNTER_DOWN_START", m_counterDownEnd="CURRENCY_COUNTER_DOWN_END",
        m_updateFlash=ref(path + "Flash"))], children=[
        panel_fill("Background", (0, 0, 3), (360, 60)),
        text("Label", (-160, 0, 0), label_key, 0.8, anchor=3),
        text("Value", (160, 0, 0), scale=1.0, anchor=5, max_chars=16),
        flash_glow(path + "Flash")])


def flash_glow(path):
    """The counter's glow on a rise: it fades out and switches itself off."""
    glow = panel_fill("Flash", (0, 0, 2.5), (368, 68), "button_highlight", (1, 0.9, 0.5, 0.8), active=False)
    glow["components"].append(comp("CurrencyCounterFlash", m_sprite=ref(path, "SlicedSprite")))
    return glow


def add_to_screen(screen, navigation):
    """Gives the scene's "CrewGearScreen" its controller, the crew list and the member's card."""
    screen["components"].append(comp(
        "CrewGearScreenController", m_crewSelectList=ref(SCREEN + "/CrewList", "BattleStationCrewSelectList"),
        m_crewSelectPanelActivate=ref(SCREEN + "/MemberPanel"),
        m_crewmemberInfoPanel=ref(SCREEN + "/MemberPanel", "BattleStationCrewInfoPanel"),
        m_gearSelectPanelActivate=ref(SCREEN + "/GearPanel"),
        m_movementArea=ref(SCREEN + "/LineUp", "BattleStationCrewMovementArea"),
        m_navigationController=ref(navigation, "BattleStationNavigation")))
    children = [crew_list(), member_panel(), gear_panel(), credits_counter()]
    for child in children:
        fill_text_targets(child, SCREEN + "/" + child["name"])
    screen.setdefault("children", []).extend(children)


# The figure's flashes (the crew template's preview flashes name them): a slow pulse on the body
# parts the gear looked at would change, a bright one-off when it is bought.
FIGURE_FLASHES = {
    "flashes/CrewGearPreview.json": {"m_duration": 0, "m_flashFrequency": 1.5, "m_fadeEffect": 0, "m_levels": 255,
                                     "m_phaseAmt": 1, "m_maxColor": [0.25, 0.6, 0.9, 1]},
    "flashes/CrewGearPurchase.json": {"m_duration": 0.8, "m_flashFrequency": 0, "m_fadeEffect": 1, "m_levels": 255,
                                      "m_phaseAmt": 1, "m_maxColor": [1.0, 0.9, 0.4, 1]},
}


# The hub's crew: the crew's own character, read from its committed template, with the gear
# screen's preview flashes added (a flash manager per gear part and one over both bodies for
# clothing). Missions keep the plain crew template. Run the home base again after changing it.
CREW_TEMPLATE = "templates/crew/CrewMember.json"
HUB_CREW_TEMPLATE = "templates/base/HubCrewMember.json"
FLASHED_PARTS = ("Headgear", "Gloves", "Holster", "Boots")
MISSION_ONLY_COMPONENTS = ("TaggableItem", "TractorBeamTaggableItem")


def hub_crew_template():
    import copy
    import json
    import os
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    with open(os.path.join(folder, CREW_TEMPLATE)) as f:
        crew = json.load(f)
    hub = copy.deepcopy(crew)
    root = hub["root"]
    # Tags are a mission's: the hub has no tagging view to mark a member in.
    root["components"] = [c for c in root["components"] if c["type"] not in MISSION_ONLY_COMPONENTS]
    rig = next(c for c in root["children"] if c["name"] == "Graphics")
    for part in rig["children"]:
        if part["name"] in FLASHED_PARTS:
            part["components"].append({"type": "FlashManager"})
    bodies = [ref("Graphics/" + b, "SkinnedMeshRenderer") for b in ("Body_Male", "Body_Female")]
    flashes = {"m_body": ref("", "FlashManager"), "m_avatar": ref("", "CharacterAvatar"),
               "m_previewFlash": "flashes/CrewGearPreview.json", "m_purchaseFlash": "flashes/CrewGearPurchase.json"}
    for part in FLASHED_PARTS:
        flashes["m_" + part[0].lower() + part[1:]] = ref("Graphics/" + part, "FlashManager")
    root["components"] += [comp("FlashManager", m_toFlash=bodies), comp("CharacterPreviewFlashes", **flashes)]
    graphics = next(c for c in root["components"] if c["type"] == "CharacterGraphics")
    graphics["fields"]["m_previewFlashes"] = ref("", "CharacterPreviewFlashes")
    return hub


def templates():
    files = {TEMPLATES["panel"]: crew_panel(), TEMPLATES["editor"]: editor_popup(), TEMPLATES["item"]: gear_item(False),
             TEMPLATES["locked"]: gear_item(True), TEMPLATES["preset"]: preset_button(False),
             TEMPLATES["presetLocked"]: preset_button(True)}
    for path, fields in FIGURE_FLASHES.items():
        files[path] = {"type": "FlashManagerFlashSetting", "fields": fields}
    files[HUB_CREW_TEMPLATE] = hub_crew_template()
    return files


if __name__ == "__main__":
    sys.exit("run tools/base/home_base.py, which writes the crew gear screen with the home base")
