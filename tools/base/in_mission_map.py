"""The sector map a mission's player opens from the map button, written by tools/base/home_base.py
beside the briefing room it borrows its route map from: a dimmed backdrop that closes the map when
tapped, the route panel (the one route, or the fastest and the safest, with jump counts and
warnings; the at-destination line), the pointed-at sector's name and hazard, and the main region's
route map drawn by its own camera into the left of the view.

The mission scene (content/scenes/InGameMission.json) places the template inactive under its
interface and a button that opens it.
"""
import briefing_room

TEMPLATE = "templates/missions/InMissionMap.json"
UI_LAYER = briefing_room.UI_LAYER
# Where the route map hangs, from the map's place in the interface: far above and aside of any
# ship view, so no mission camera sees it.
ROUTE_MAP_OFFSET = (20000, 25000, 0)
ROUTE_MAP_VIEW_RECT = [0.04, 0.12, 0.52, 0.76]
SCREEN = (1920, 1080)
# Drawn after the mission's interface camera (depth 10), before its popups (20): the route view
# shows over the dimmed backdrop instead of under it.
ROUTE_MAP_CAMERA_DEPTH = 15
PANEL_X = 300  # the texts' left edge, right of the map's view

# One route group: its name, the label key and whether it has a jump count and a warning.
ROUTES = [("Only", "sector_map_route_only"), ("Fastest", "sector_map_route_fastest"),
          ("Safest", "sector_map_route_safest")]


def _wrapper(h, name, position, children, active=False):
    return h.obj(name, position, [h.comp("SetActiveWrapper")], children, active=active, layer=UI_LAYER)


def _route(h, name, key, y):
    base = "Panel/RouteInfo/" + name
    return _wrapper(h, name, (0, y, 0), [
        briefing_room._text(h, "Label", (0, 0, 0), 0.8, key),
        briefing_room._text(h, "SectorName", (0, -36, 0), 0.9, chars=80),
        briefing_room._text(h, "Jumps", (0, -70, 0), 0.7, chars=80),
        _wrapper(h, "Hazard", (0, -102, 0), [briefing_room._text(h, "Text", (0, 0, 0), 0.7, chars=160)])]), base


def _backdrop_colliders(h):
    """The backdrop answers taps around the route view, not under it: the view is drawn over it,
    and a tap or the pointer there belongs to its sector markers (reached through the view's own
    camera), not to the close."""
    x, y, w, hgt = ROUTE_MAP_VIEW_RECT
    half_w, half_h = SCREEN[0] / 2, SCREEN[1] / 2
    left, right = -half_w + x * SCREEN[0], -half_w + (x + w) * SCREEN[0]
    bottom, top = -half_h + y * SCREEN[1], -half_h + (y + hgt) * SCREEN[1]
    boxes = [(-half_w, left, -half_h, half_h), (right, half_w, -half_h, half_h),
             (left, right, -half_h, bottom), (left, right, top, half_h)]
    return [h.comp("BoxCollider", m_center=[round((x0 + x1) / 2, 2), round((y0 + y1) / 2, 2), 0],
                   m_size=[round(x1 - x0, 2), round(y1 - y0, 2), 1]) for x0, x1, y0, y1 in boxes]


# The map's heading and close hint per screen shape (the orientation switcher's views): name ->
# (title position, title scale, hint position, hint scale, whether the pointed-at sector's line shows).
# Landscape keeps them over the route panel right of the map; a squarer screen draws them smaller;
# a tall window centres them above and below the map, and its narrow width leaves no room for the
# pointed-at line beside the map.
VIEWS = [
    ("Landscape", (PANEL_X, 420, 0), 1.3, (PANEL_X, -420, 0), 0.7, True),
    ("LandscapeTablet", (PANEL_X, 420, 0), 1.1, (PANEL_X, -420, 0), 0.6, True),
    ("Portrait", (-280, 490, 0), 1.0, (-280, -490, 0), 0.6, False),
    ("PortraitTablet", (-380, 480, 0), 1.1, (-380, -480, 0), 0.65, False),
]


def _views(h):
    views = []
    for name, title_at, title_scale, hint_at, hint_scale, line_shown in VIEWS:
        views.append(h.obj(name, components=[
            h.comp("StatusBarEnableDisable", m_statusBar=h.ref("Panel/Current"), m_enabled=line_shown)], children=[
            briefing_room._text(h, "Title", title_at, title_scale, "sector_map_title"),
            briefing_room._text(h, "CloseHint", hint_at, hint_scale, "sector_map_close_hint")],
            active=name == "Landscape", layer=UI_LAYER))
    return h.obj("Layout", components=[h.comp("OrientationSwitcher")], children=views, layer=UI_LAYER)


def _ref(h, path, component):
    return h.ref(path, component)


def template(h):
    text = briefing_room._text_ref
    routes = {}
    groups = []
    y = 0
    for name, key in ROUTES:
        group, base = _route(h, name, key, y if name != "Safest" else -150)
        routes[name] = base
        groups.append(group)
    only = routes["Only"]
    fastest = routes["Fastest"]
    safest = routes["Safest"]
    fields = dict(
        m_mapRouteDisplay=[h.ref("RouteMap/" + briefing_room.MAPS[0][0], "CampaignMapRoutePreviewDisplay")],
        m_mapTitleDisplay=[h.ref("Panel/MapTitle")],
        m_sectorNameCurrent=text("Panel/Current/Name"), m_sectorHazardCurrent=text("Panel/Current/Hazard"),
        m_safestRouteSectorName=text(safest + "/SectorName"), m_safestRouteText=text(safest + "/Jumps"),
        m_safestRoute=h.ref(safest, "SetActiveWrapper"),
        m_fastestRouteSectorName=text(fastest + "/SectorName"), m_fastestRouteText=text(fastest + "/Jumps"),
        m_fastestRoute=h.ref(fastest, "SetActiveWrapper"),
        m_onlyRouteSectorName=text(only + "/SectorName"), m_onlyRouteText=text(only + "/Jumps"),
        m_onlyRoute=h.ref(only, "SetActiveWrapper"),
        m_jumpsFormat="sector_map_jumps", m_jumpsFormatMulti="sector_map_jumps_multi",
        m_routeInfo=h.ref("Panel/RouteInfo", "SetActiveWrapper"),
        m_atDestination=h.ref("Panel/AtDestination", "SetActiveWrapper"),
        m_hazardTextFastest=text(fastest + "/Hazard/Text"), m_hazardTextSafest=text(safest + "/Hazard/Text"),
        m_hazardTextOnly=text(only + "/Hazard/Text"),
        m_hazardFastest=h.ref(fastest + "/Hazard", "SetActiveWrapper"),
        m_hazardSafest=h.ref(safest + "/Hazard", "SetActiveWrapper"),
        m_hazardOnly=h.ref(only + "/Hazard", "SetActiveWrapper"),
        m_cctvCameraIndex=1, m_backButtonMobileBackground=h.ref("Background", "TwoStateButton"))
    background = h.obj("Background", (0, 0, 10), _backdrop_colliders(h) + [
        h.comp("TwoStateButton", m_interactionEnabled=True, m_size=list(SCREEN)),
        h.comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="popup_panel",
               m_dimensions=list(SCREEN), m_color=[0.02, 0.04, 0.08, 0.85], m_anchor=4)], layer=UI_LAYER)
    panel = h.obj("Panel", (PANEL_X, 0, 0), children=[
        briefing_room._text(h, "MapTitle", (0, 370, 0), 0.8, "sector_map_region_main"),
        h.obj("Current", (0, 290, 0), children=[
            briefing_room._text(h, "Name", (0, 0, 0), 1.0, chars=80),
            briefing_room._text(h, "Hazard", (0, -40, 0), 0.8, chars=160)], layer=UI_LAYER),
        _wrapper(h, "AtDestination", (0, 150, 0), [
            briefing_room._text(h, "Text", (0, 0, 0), 0.9, "sector_map_at_destination")]),
        _wrapper(h, "RouteInfo", (0, 150, 0), groups)], layer=UI_LAYER)
    name, start, origin, step = briefing_room.MAPS[0]
    route_map = briefing_room._map(h, name, start, origin, step, root="RouteMap/" + name,
                                   view_rect=ROUTE_MAP_VIEW_RECT, interaction=True,
                                   depth=ROUTE_MAP_CAMERA_DEPTH)
    root = h.obj("InMissionMap", active=False, layer=UI_LAYER, components=[
        h.comp("InMissionMapDisplay", **fields),
        h.comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=h.ref("")),
        h.comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=45,
               m_stackEntryType=0, m_filterMask=h.ref("", "UIInteractionFilterMaskUnderHierarchy")),
        # While the map is open the mouse is a pointer that hovers its sector markers (and clicks
        # its backdrop), kept from the views beneath; closed, the mouse is a finger again.
        h.comp("UIInteractionFilterStandardMouse", m_autoAddRemoveMouse=True, m_sortEquivalenceLayer=45,
               m_stackEntryType=0, m_blockMouseActionsAlways=True,
               m_filterMask=h.ref("", "UIInteractionFilterMaskUnderHierarchy")),
        h.comp("MouseEventGenerator"),
        h.comp("EnableInputEventGenerators", m_generators=[h.ref("", "MouseEventGenerator")])],
        children=[background, panel, _views(h), h.obj("RouteMap", ROUTE_MAP_OFFSET, children=[route_map])])
    return {"root": root}


def outputs(h, dump):
    return {TEMPLATE: dump(template(h))}
