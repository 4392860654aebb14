// What makes a character look like its crew member record: its own copies of the body, space-suit
// and gear materials with the appearance textures written into them, the right body model (male,
// female, a body model of its own, or the space suit), each piece of gear on its renderer, hair
// shown or hidden, and the materials lit by the room the character stands in, darkened by
// charring. Serves every crew-like character (missions, home base, previews, photo booths).
//
// Catalogue items name their meshes; the names are looked up among the meshes of the models in
// m_meshModels (the character parts the content generator writes) and then m_namedMeshes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/interaction/CarryableItem.h"

namespace engine {
class Material;
class Mesh;
class Model;
class SkinnedMeshRenderer;
class Renderer;
}  // namespace engine
class CharacterAppearanceSetUp;
class CharacterAvatar;
class CrewEquipmentCatalogueItem;
class CrewEquipmentSetUp;
class CrewMemberData;

class CharacterGraphics : public engine::Component, public UpdateList::ManualUpdateable {
public:
    using CarryingHand = CarryableItemCarrier::CarryingHand;
    using RendererList = std::vector<engine::Handle<engine::SkinnedMeshRenderer>>;

    CharacterGraphics();
    ~CharacterGraphics() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The room lighting, after each frame.
    void Tick() override;

    // Dresses the character as the record says: its gear, then its looks (the hub's set-up order).
    void SetFromMemberData(CrewMemberData& record);
    void SetFromAppearanceSetUp(CharacterAppearanceSetUp* appearance);
    void SetFromEquipment(CrewEquipmentSetUp* equipment);
    void SetItem(const CrewEquipmentCatalogueItem* item, int32_t variantIndex);
    void SetModel();
    void SetSpacesuit(bool inSuit);
    bool IsInSpacesuit() const { return m_inSpaceSuit; }
    CharacterAppearanceSetUp* GetAppearanceSetup() const { return m_appearance; }
    float GetCharredAmount() const { return m_charredAmount; }
    void SetCharredAmount(float amount);
    engine::Component* GetPreviewFlashes() const { return m_previewFlashes.Get(); }
    // The space-suit material while suited, else the body material (made first when needed).
    engine::Material* GetMaterial();
    engine::Material* GetBodyMaterial();
    engine::Material* GetSpaceSuitMaterial();
    engine::Material* GetGearMaterial();
    void SetPreviewFlash();
    engine::Transform* GetHoldItemTransform(CarryingHand hand) const;
    void SetSecondMaterial(engine::Renderer* renderer, engine::Material* material);
    // The lighting step of Tick without a room: the outside colours (battlestation mode uses it).
    void ApplyLighting(const engine::Color& rim, const engine::Color& highlight, const engine::Color& shadow);
    // A mesh by the name a catalogue item gives; nullptr for an empty or unknown name.
    engine::Mesh* FindMesh(const std::string& name) const;

    RendererList m_renderer;
    RendererList m_rendererSpaceSuit;
    RendererList m_gearRenderer;
    engine::Handle<engine::GameObject> m_modelMale;
    engine::Handle<engine::GameObject> m_modelFemale;
    engine::Handle<engine::GameObject> m_modelSpaceSuit;
    engine::Handle<CharacterAvatar> m_avatar;
    engine::Handle<engine::Transform> m_holdItemTransform;
    engine::Handle<engine::Transform> m_holdItemTransformLeft;
    engine::Handle<engine::SkinnedMeshRenderer> m_hairMesh;
    engine::Handle<engine::SkinnedMeshRenderer> m_facialHairMesh;
    engine::Handle<engine::GameObject> m_hairEnable;
    engine::Handle<engine::GameObject> m_facialHairEnable;
    engine::Mesh* m_defaultMeshMale = nullptr;
    engine::Mesh* m_defaultMeshFemale = nullptr;
    engine::Handle<engine::SkinnedMeshRenderer> m_bootsRenderer;
    engine::Handle<engine::SkinnedMeshRenderer> m_glovesRenderer;
    engine::Handle<engine::SkinnedMeshRenderer> m_headgearRenderer;
    engine::Handle<engine::SkinnedMeshRenderer> m_holsterRenderer;
    engine::Handle<engine::Component> m_previewFlashes;
    bool m_battlestationMode = false;
    bool m_hasOutlines = false;
    std::vector<engine::Model*> m_meshModels;
    std::vector<engine::Mesh*> m_namedMeshes;

    bool m_hasSetMaterial = false;
    bool m_inSpaceSuit = false;
    float m_charredAmount = 0.0f;
    CharacterAppearanceSetUp* m_appearance = nullptr;
    CrewEquipmentSetUp* m_equipment = nullptr;
    bool m_isMeshOverridden = false;
    engine::Mesh* m_overriddenMeshMale = nullptr;
    engine::Mesh* m_overriddenMeshFemale = nullptr;
    bool m_hasHeadGear = false;
    bool m_hasBoots = false;
    bool m_hasHolster = false;
    bool m_hasGloves = false;
    bool m_headgearHidesHair = false;
    bool m_headgearHidesBigHair = false;
    engine::Color m_previousColorRim{0, 0, 0, 0};
    engine::Color m_previousColorHighlight{0, 0, 0, 0};
    engine::Color m_previousColorShadow{0, 0, 0, 0};
    bool m_isCustomMesh = false;
    engine::Color m_outsideRimColor{1, 1, 1, 1};
    engine::Color m_outsideHighlightColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color m_outsideShadowColor{0, 0.2f, 0.2f, 1};

private:
    void SetMaterial();
    void SetHair(bool hideHair, bool hideBigHair);
    void SetModelMesh(engine::GameObject* model, engine::Mesh* mesh);
    // With outlines, the renderer's outline follows its new mesh.
    void RefreshOutline(engine::Renderer* renderer);
    void ShowRenderer(engine::SkinnedMeshRenderer* renderer, bool show);
    std::unique_ptr<engine::Material> m_ownBody;
    std::unique_ptr<engine::Material> m_ownSpaceSuit;
    std::unique_ptr<engine::Material> m_ownGear;
    engine::Material* m_instancedMaterial = nullptr;
    engine::Material* m_instancedMaterialSpaceSuit = nullptr;
    engine::Material* m_instancedGearMaterial = nullptr;
    // The charring last applied to the body highlight, so a change of it alone is shown too.
    float m_previousCharredAmount = -1.0f;
    bool m_headgearSecondMaterialSet = false;
    engine::Material* m_headgearSecondMaterial = nullptr;
};
