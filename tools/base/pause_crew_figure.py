"""The crew figure of the pause menu's crew page, for tools/base/home_base.py: a character on the
crew's rig (skeleton, animation and parts) with their looks and gear but nothing of a crew member's
behaviour, which the page dresses as the member picked. The page moves it to its own layer, which
only the page's figure camera draws.
"""
from ui_nodes import comp, obj, ref  # noqa: E402

TEMPLATE = "templates/popups/PauseMenuCrewFigure.json"
RIG = "Graphics"
# Part, its mesh in the parts model (gear and hair meshes are chosen at run time), its material.
PARTS = [("Body_Male", "Body_Male", "materials/crew/CrewBody.json"),
         ("Body_Female", "Body_Female", "materials/crew/CrewBody.json"),
         ("Body_SpaceSuit", "Body_SpaceSuit", "materials/crew/CrewSpaceSuit.json"),
         ("Hair", "", "materials/crew/CrewBody.json"), ("FacialHair", "", "materials/crew/CrewBody.json"),
         ("Headgear", "", "materials/crew/CrewGear.json"), ("Gloves", "", "materials/crew/CrewGear.json"),
         ("Holster", "", "materials/crew/CrewGear.json"), ("Boots", "", "materials/crew/CrewGear.json")]


def figure():
    def renderer(name):
        return ref(RIG + "/" + name, "SkinnedMeshRenderer")

    def part(name, mesh, material):
        return obj(name, components=[
            comp("SkinnedMeshRenderer", m_materials=[material]),
            comp("SkinnedMeshPlacement", m_model="models/CrewParts.gltf", m_mesh=mesh, m_skeleton=ref(RIG))])

    return obj("PauseMenuCrewFigure", components=[
        comp("CharacterAvatar", m_characterGraphics=ref("", "CharacterGraphics")),
        comp("CharacterGraphics", m_meshModels=["models/CrewParts.gltf"], m_avatar=ref("", "CharacterAvatar"),
             m_renderer=[renderer(n) for n in ("Body_Male", "Body_Female", "Hair", "FacialHair")],
             m_rendererSpaceSuit=[renderer("Body_SpaceSuit")],
             m_gearRenderer=[renderer(n) for n in ("Headgear", "Gloves", "Holster", "Boots")],
             m_modelMale=ref(RIG + "/Body_Male"), m_modelFemale=ref(RIG + "/Body_Female"),
             m_modelSpaceSuit=ref(RIG + "/Body_SpaceSuit"), m_hairMesh=renderer("Hair"),
             m_facialHairMesh=renderer("FacialHair"), m_hairEnable=ref(RIG + "/Hair"),
             m_facialHairEnable=ref(RIG + "/FacialHair"), m_headgearRenderer=renderer("Headgear"),
             m_glovesRenderer=renderer("Gloves"), m_holsterRenderer=renderer("Holster"),
             m_bootsRenderer=renderer("Boots"))],
        children=[obj(RIG, components=[
            comp("ModelPlacement", m_model="models/Crew.gltf", m_hideMeshes=True),
            comp("Animator", m_stateMachine="animation/CrewAnimation.json")],
            children=[part(*p) for p in PARTS])])


def outputs(dump):
    return {TEMPLATE: dump({"root": figure()})}
