"""Scene-node builders shared by the home base's screen generators (interface objects on the UI layer)."""

UI_LAYER = 5


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


def obj(name, position=None, components=None, children=None, active=None, layer=UI_LAYER, **extra):
    o = {"name": name, "layer": layer}
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [float(c) for c in position]
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c
