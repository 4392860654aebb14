/*
 * Dresses a character from its appearance and equipment set-ups: picks the body model, puts meshes
 * and textures on the renderers, and shows or hides hair and gear. SetMaterial makes private
 * material copies on first need, and looks, gear and lighting are written to those, so the source
 * materials stay as they were. SetFromMemberData applies equipment first and looks last, ending in
 * SetModel, which settles what is visible. SetItem records what is worn in flags, which SetModel
 * reads to bring the gear back after a space suit. Tick passes the current room's colours to
 * ApplyLighting.
 */
#include "game/crew/appearance/CharacterGraphics.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/OutlineMesh.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(CharacterGraphics);

namespace {
using Slot = CrewEquipmentCatalogueItem::CrewEquipmentType;

// The meaning of a name depends on the material. On the body's copy 0 is clothing, and on the
// body's and suit's copies 1 to 5 are skin, eyes, mouth, hair colour and beard colour. On the gear
// copy 0 is headgear, 1 gloves, 2 the holster item and 3 boots.
const std::string c_tex[6] = {"_Tex0", "_Tex1", "_Tex2", "_Tex3", "_Tex4", "_Tex5"};

engine::SkinnedMeshRenderer* ModelRenderer(engine::GameObject* model) {
    return model ? model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

// One private copy of the first renderer's material, put into the first slot of every renderer.
std::unique_ptr<engine::Material> CopyInto(const CharacterGraphics::RendererList& renderers) {
    // With an empty list, or a first renderer that is gone or has no material, there is no source
    // and the copy is a plain new Material.
    engine::SkinnedMeshRenderer* first = renderers.empty() ? nullptr : renderers.front().Get();
    engine::Material* source = first ? first->GetSharedMaterial() : nullptr;
    std::unique_ptr<engine::Material> copy = source ? source->CreateInstance() : std::make_unique<engine::Material>();
    for (const auto& handle : renderers) {
        engine::SkinnedMeshRenderer* renderer = handle.Get();
        if (!renderer) continue;
        // Slot 0 alone is replaced, so further slots keep their materials. The slots hold raw
        // pointers: the caller must keep the returned copy alive while the renderers use it.
        std::vector<engine::Material*> slots = renderer->GetSharedMaterials();
        if (slots.empty())
            slots.push_back(copy.get());
        else
            slots[0] = copy.get();
        renderer->SetSharedMaterials(slots);
    }
    return copy;
}

// A template cannot name meshes: the default body meshes are what the body models show before
// the first dressing.
void KeepDefaultMesh(engine::Mesh*& mesh, engine::GameObject* model) {
    // A mesh already recorded is kept, so an override or custom body shown later is not taken for
    // the default. The first call must therefore come before SetModelMesh changes the model.
    if (engine::SkinnedMeshRenderer* renderer = mesh ? nullptr : ModelRenderer(model)) mesh = renderer->GetSharedMesh();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object && object->GetActiveSelf() != active) object->SetActive(active);
}
}  // namespace

CharacterGraphics::CharacterGraphics() = default;
CharacterGraphics::~CharacterGraphics() = default;

void CharacterGraphics::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_rendererSpaceSuit", m_rendererSpaceSuit);
    engine::Field(v, "m_gearRenderer", m_gearRenderer);
    engine::Field(v, "m_modelMale", m_modelMale);
    engine::Field(v, "m_modelFemale", m_modelFemale);
    engine::Field(v, "m_modelSpaceSuit", m_modelSpaceSuit);
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_holdItemTransform", m_holdItemTransform);
    engine::Field(v, "m_holdItemTransformLeft", m_holdItemTransformLeft);
    engine::Field(v, "m_hairMesh", m_hairMesh);
    engine::Field(v, "m_facialHairMesh", m_facialHairMesh);
    engine::Field(v, "m_hairEnable", m_hairEnable);
    engine::Field(v, "m_facialHairEnable", m_facialHairEnable);
    engine::Field(v, "m_bootsRenderer", m_bootsRenderer);
    engine::Field(v, "m_glovesRenderer", m_glovesRenderer);
    engine::Field(v, "m_headgearRenderer", m_headgearRenderer);
    engine::Field(v, "m_holsterRenderer", m_holsterRenderer);
    engine::Field(v, "m_previewFlashes", m_previewFlashes);
    engine::Field(v, "m_battlestationMode", m_battlestationMode);
    engine::Field(v, "m_hasOutlines", m_hasOutlines);
    engine::Field(v, "m_meshModels", m_meshModels);
    engine::Field(v, "m_outsideRimColor", m_outsideRimColor);
    engine::Field(v, "m_outsideHighlightColor", m_outsideHighlightColor);
    engine::Field(v, "m_outsideShadowColor", m_outsideShadowColor);
}

// In battlestation mode the outside colours are applied once, with no late update. OnDisable tests
// the same flag, so it must not change while the component is enabled, or registering and
// deregistering would no longer match.
void CharacterGraphics::OnEnable() {
    if (m_battlestationMode)
        ApplyLighting(m_outsideRimColor, m_outsideHighlightColor, m_outsideShadowColor);
    else
        UpdateList::RegisterLateUpdate(this);
}

void CharacterGraphics::OnDisable() {
    if (!m_battlestationMode) UpdateList::DeregisterLateUpdate(this);
}

// The slots are cleared before the copies are freed. Resetting the raw pointers and
// m_hasSetMaterial then makes a later getter call build new copies instead of returning a dangling
// pointer. Materials that are not this component's copies stay in their slots.
void CharacterGraphics::OnDestroy() {
    // The renderers may outlive this component: they must not draw with the copies once gone.
    for (const RendererList* list : {&m_renderer, &m_rendererSpaceSuit, &m_gearRenderer})
        for (const auto& handle : *list)
            if (engine::SkinnedMeshRenderer* r = handle.Get()) {
                std::vector<engine::Material*> slots = r->GetSharedMaterials();
                for (engine::Material*& m : slots)
                    if (m == m_instancedMaterial || m == m_instancedMaterialSpaceSuit || m == m_instancedGearMaterial)
                        m = nullptr;
                r->SetSharedMaterials(slots);
            }
    m_ownBody.reset();
    m_ownSpaceSuit.reset();
    m_ownGear.reset();
    m_instancedMaterial = m_instancedMaterialSpaceSuit = m_instancedGearMaterial = nullptr;
    m_hasSetMaterial = false;
}

// The first match wins, with the models in list order before m_namedMeshes, so a name found in two
// models gives the earlier one's mesh. An empty or unknown name gives null, which callers treat as
// no mesh.
engine::Mesh* CharacterGraphics::FindMesh(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (engine::Model* model : m_meshModels) {
        if (!model) continue;
        const auto& meshes = model->GetMeshes();
        for (size_t i = 0; i < meshes.size(); ++i)
            if (meshes[i].m_name == name) return model->GetEngineMesh(i);
    }
    for (engine::Mesh* mesh : m_namedMeshes)
        if (mesh && mesh->GetName() == name) return mesh;
    return nullptr;
}

// Does its work once; the getters and set-up methods call it freely. The default meshes are
// recorded here before any dressing. A renderer added to the lists afterwards does not get the
// copy.
void CharacterGraphics::SetMaterial() {
    if (m_hasSetMaterial) return;
    KeepDefaultMesh(m_defaultMeshMale, m_modelMale.Get());
    KeepDefaultMesh(m_defaultMeshFemale, m_modelFemale.Get());
    m_ownBody = CopyInto(m_renderer);
    m_instancedMaterial = m_ownBody.get();
    if (!m_rendererSpaceSuit.empty()) {
        m_ownSpaceSuit = CopyInto(m_rendererSpaceSuit);
        m_instancedMaterialSpaceSuit = m_ownSpaceSuit.get();
    } else {
        // Without suit renderers the suit pointer names the body's copy, so GetMaterial and the
        // loop over both materials need no special case. m_ownSpaceSuit stays empty, so the copy
        // still has one owner.
        m_instancedMaterialSpaceSuit = m_instancedMaterial;
    }
    // Gear has no such fallback: without gear renderers its pointer stays null, which SetItem and
    // ApplyLighting test for.
    if (!m_gearRenderer.empty()) {
        m_ownGear = CopyInto(m_gearRenderer);
        m_instancedGearMaterial = m_ownGear.get();
    }
    m_hasSetMaterial = true;
}

engine::Material* CharacterGraphics::GetBodyMaterial() {
    SetMaterial();
    return m_instancedMaterial;
}
engine::Material* CharacterGraphics::GetSpaceSuitMaterial() {
    SetMaterial();
    return m_instancedMaterialSpaceSuit;
}
engine::Material* CharacterGraphics::GetGearMaterial() {
    SetMaterial();
    return m_instancedGearMaterial;
}
// The answer changes with the suit, so code that writes over time must ask again at each write. A
// facial expression begun on the body then ends on the suit put on halfway through.
engine::Material* CharacterGraphics::GetMaterial() {
    SetMaterial();
    return m_inSpaceSuit ? m_instancedMaterialSpaceSuit : m_instancedMaterial;
}

void CharacterGraphics::SetFromMemberData(CrewMemberData& record) {
    // Gear first: choosing the model afterwards shows each gear piece and the hair as they end up.
    // The gear already asks the record's looks, which may have been replaced since the last set-up.
    m_appearance = CharacterAppearanceSetUp::From(record.GetAppearance());
    SetFromEquipment(CrewEquipmentSetUp::From(record.GetEquipment()));
    SetFromAppearanceSetUp(CharacterAppearanceSetUp::From(record.GetAppearance()));
}

// A null set-up is stored, but the textures and models already showing stay as they are.
void CharacterGraphics::SetFromAppearanceSetUp(CharacterAppearanceSetUp* appearance) {
    m_appearance = appearance;
    SetMaterial();
    if (!appearance) return;
    const CharacterAppearanceCatalogueItemSkin* skin = appearance->GetSkinColour();
    const CharacterAppearanceCatalogueItemHairMesh* hair = appearance->GetHairMesh();
    const CharacterAppearanceCatalogueItemEyeVariant* eyes = appearance->GetEyeVariant();
    const CharacterAppearanceCatalogueItemMouthVariant* mouth = appearance->GetMouthVariant();
    const CharacterAppearanceCatalogueItemHairColour* hairColour = appearance->GetHairColour();
    const CharacterAppearanceCatalogueItemHairColour* beardColour = appearance->GetFacialHairColour();
    // Eye and mouth textures are chosen by skin as well, so this index goes into both look-ups;
    // with no skin it is 0.
    const int32_t skinIndex = skin ? skin->GetSkinColourLookUp() : 0;
    for (engine::Material* material : {m_instancedMaterial, m_instancedMaterialSpaceSuit}) {
        material->SetTexture(c_tex[1], skin ? skin->GetTexture(hair && hair->GetRequiresHairline()) : nullptr);
        material->SetTexture(c_tex[2], eyes ? eyes->GetTexture(appearance->GetEyeColour(), skinIndex) : nullptr);
        material->SetTexture(c_tex[3], mouth ? mouth->GetTexture(skinIndex) : nullptr);
        material->SetTexture(c_tex[4], hairColour ? hairColour->GetTexture() : nullptr);
        material->SetTexture(c_tex[5], beardColour ? beardColour->GetTexture() : nullptr);
    }
    SetModel();
}

// A null set-up leaves the worn gear as it was. Within a set-up, a null item leaves its slot
// untouched, while a none item takes the gear off that slot.
void CharacterGraphics::SetFromEquipment(CrewEquipmentSetUp* equipment) {
    SetMaterial();
    m_equipment = equipment;
    if (!equipment) return;
    for (Slot slot : {Slot::Clothing, Slot::Headgear, Slot::Gloves, Slot::HolsterItem, Slot::Boots})
        SetItem(equipment->GetItem(slot), equipment->GetVariantIndex(slot));
}

void CharacterGraphics::SetModelMesh(engine::GameObject* model, engine::Mesh* mesh) {
    if (engine::SkinnedMeshRenderer* renderer = ModelRenderer(model)) {
        renderer->SetSharedMesh(mesh);
        RefreshOutline(renderer);
    }
}

void CharacterGraphics::RefreshOutline(engine::Renderer* renderer) {
    if (!m_hasOutlines || !renderer) return;
    std::vector<OutlineMesh*> outlines;
    renderer->GetGameObject().GetComponents<OutlineMesh>(outlines);
    for (OutlineMesh* outline : outlines)
        if (outline->GetRendererToClone() == renderer) outline->UpdateMesh();
}

// Switches the whole object and not just the renderer, so an OutlineMesh on the same object goes
// with it.
void CharacterGraphics::ShowRenderer(engine::SkinnedMeshRenderer* renderer, bool show) {
    if (renderer) SetActive(&renderer->GetGameObject(), show);
}

void CharacterGraphics::SetModel() {
    engine::GameObject* male = m_modelMale.Get();
    engine::GameObject* female = m_modelFemale.Get();
    engine::GameObject* suit = m_modelSpaceSuit.Get();
    KeepDefaultMesh(m_defaultMeshMale, male);
    KeepDefaultMesh(m_defaultMeshFemale, female);
    // Both are needed: a character with no suit model keeps its body and gear showing even in the
    // suit state. The worn-gear and headgear flags are left alone here, so the first SetModel
    // after the suit comes off can show the same gear and hair again.
    if (m_inSpaceSuit && suit) {
        SetActive(suit, true);
        SetActive(male, false);
        SetActive(female, false);
        for (auto* r :
             {m_headgearRenderer.Get(), m_glovesRenderer.Get(), m_holsterRenderer.Get(), m_bootsRenderer.Get()})
            ShowRenderer(r, false);
        // The two flags hide the head hair; the beard does not depend on them and still shows if
        // its mesh is found.
        SetHair(true, true);
        return;
    }
    // 0 is the male body, 1 the female, and any other value a custom body shown on the male
    // object. Index 2, for example, looks up the model type's mesh by name. No appearance counts
    // as 0.
    const int32_t index = m_appearance ? m_appearance->GetModelTypeIndex() : 0;
    if (index == 1) {
        SetActive(female, true);
        SetActive(male, false);
        m_isCustomMesh = false;
    } else if (index == 0) {
        SetActive(male, true);
        SetActive(female, false);
        // The male object also carries custom bodies, so its mesh has to be put back here: the
        // clothing's override if one is in force, or else the default. Custom bodies are not put
        // on the female object, which needs no such step.
        SetModelMesh(male, m_isMeshOverridden ? m_overriddenMeshMale : m_defaultMeshMale);
        m_isCustomMesh = false;
    } else {
        SetActive(male, true);
        SetActive(female, false);
        const CharacterAppearanceCatalogueItemModelType* body = m_appearance ? m_appearance->GetModelType() : nullptr;
        SetModelMesh(male, body ? FindMesh(body->GetMesh()) : nullptr);
        m_isCustomMesh = true;
    }
    SetActive(suit, false);
    SetHair(m_headgearHidesHair, m_headgearHidesBigHair);
    ShowRenderer(m_headgearRenderer.Get(), m_hasHeadGear);
    ShowRenderer(m_glovesRenderer.Get(), m_hasGloves);
    ShowRenderer(m_holsterRenderer.Get(), m_hasHolster);
    ShowRenderer(m_bootsRenderer.Get(), m_hasBoots);
}

// No textures need setting again, as SetFromAppearanceSetUp wrote the looks to both the body's and
// the suit's material.
void CharacterGraphics::SetSpacesuit(bool inSuit) {
    if (inSuit == m_inSpaceSuit) return;
    m_inSpaceSuit = inSuit;
    SetModel();
}

// Only stores the value, so 1.3 becomes 1; the next ApplyLighting notices the difference and
// darkens the body.
void CharacterGraphics::SetCharredAmount(float amount) { m_charredAmount = std::clamp(amount, 0.0f, 1.0f); }

void CharacterGraphics::SetItem(const CrewEquipmentCatalogueItem* item, int32_t variantIndex) {
    if (!item) return;
    engine::Texture* texture = item->GetTexture() ? item->GetTexture() : item->GetTextureVariant(variantIndex);
    const Slot slot = item->GetCrewEquipmentType();
    if (slot == Slot::Clothing) {
        GetBodyMaterial()->SetTexture(c_tex[0], texture);
        if (m_appearance && m_appearance->GetModelTypeIndex() == 2) m_isCustomMesh = true;
        // A custom body takes the clothing's texture but not its override meshes, which come as
        // one for the male model (0) and one for the female (1).
        if (m_isCustomMesh) return;
        if (item->OverrideBodyMesh()) {
            m_overriddenMeshMale = FindMesh(item->GetOverriddenMesh(0));
            m_overriddenMeshFemale = FindMesh(item->GetOverriddenMesh(1));
            SetModelMesh(m_modelMale.Get(), m_overriddenMeshMale);
            SetModelMesh(m_modelFemale.Get(), m_overriddenMeshFemale);
            m_isMeshOverridden = true;
        } else if (m_isMeshOverridden) {
            SetModelMesh(m_modelMale.Get(), m_defaultMeshMale);
            SetModelMesh(m_modelFemale.Get(), m_defaultMeshFemale);
            m_isMeshOverridden = false;
        }
        return;
    }
    engine::Material* gear = GetGearMaterial();
    if (!gear) return;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    bool* flag = nullptr;
    int texIndex = 0;
    switch (slot) {
        case Slot::Headgear:
            renderer = m_headgearRenderer.Get(), flag = &m_hasHeadGear, texIndex = 0;
            break;
        case Slot::Gloves:
            renderer = m_glovesRenderer.Get(), flag = &m_hasGloves, texIndex = 1;
            break;
        case Slot::HolsterItem:
            renderer = m_holsterRenderer.Get(), flag = &m_hasHolster, texIndex = 2;
            break;
        case Slot::Boots:
            renderer = m_bootsRenderer.Get(), flag = &m_hasBoots, texIndex = 3;
            break;
        default:
            return;
    }
    // Stays null for a none item, so SetSecondMaterial then drops the extra slot that earlier
    // headgear may have left.
    engine::Material* second = nullptr;
    if (item->IsNoneItem()) {
        ShowRenderer(renderer, false);
        *flag = false;
        if (slot == Slot::Headgear) m_headgearHidesHair = m_headgearHidesBigHair = false;
    } else {
        gear->SetTexture(c_tex[texIndex], texture);
        if (renderer) {
            renderer->SetSharedMesh(FindMesh(item->GetMesh()));
            RefreshOutline(renderer);
        }
        ShowRenderer(renderer, true);
        *flag = true;
        if (slot == Slot::Headgear) {
            m_headgearHidesHair = item->ShouldHideHairMesh();
            m_headgearHidesBigHair = item->ShouldHideBigHairMesh();
            second = item->GetSecondMaterialHeadGear();
        }
    }
    if (slot != Slot::Headgear) return;
    SetSecondMaterial(renderer, second);
    SetHair(m_headgearHidesHair, m_headgearHidesBigHair);
}

void CharacterGraphics::SetSecondMaterial(engine::Renderer* renderer, engine::Material* material) {
    if (!renderer) return;
    engine::Material* gear = GetGearMaterial();
    // The slot list is built anew, so nothing from the previous headgear remains. The second
    // material goes in as given, not as a copy, so ApplyLighting does not colour it.
    std::vector<engine::Material*> slots{gear};
    if (material) slots.push_back(material);
    renderer->SetSharedMaterials(slots);
}

void CharacterGraphics::SetHair(bool hideHair, bool hideBigHair) {
    if (!m_appearance) return;
    const CharacterAppearanceCatalogueItemHairMesh* beard = m_appearance->GetFacialHairMesh();
    engine::Mesh* beardMesh = beard ? FindMesh(beard->GetMesh()) : nullptr;
    if (engine::SkinnedMeshRenderer* r = m_facialHairMesh.Get()) {
        r->SetSharedMesh(beardMesh);
        if (beardMesh) RefreshOutline(r);
    }
    SetActive(m_facialHairEnable.Get(), beardMesh != nullptr);

    const CharacterAppearanceCatalogueItemHairMesh* hair = m_appearance->GetHairMesh();
    // With hideHair false and hideBigHair true, ordinary hair shows and big hair does not. Hair
    // whose mesh is not found also ends at the switch-off below.
    if (!hideHair && hair && (!hair->IsBigHair() || !hideBigHair)) {
        engine::Mesh* hairMesh = FindMesh(hair->GetMesh());
        engine::SkinnedMeshRenderer* r = m_hairMesh.Get();
        if (r) r->SetSharedMesh(hairMesh);
        if (hairMesh) {
            RefreshOutline(r);
            SetActive(m_hairEnable.Get(), true);
            return;
        }
    }
    SetActive(m_hairEnable.Get(), false);
}

void CharacterGraphics::SetPreviewFlash() { GetBodyMaterial()->SetFloat("_FlashEquipmentOnly", 1.0f); }

engine::Transform* CharacterGraphics::GetHoldItemTransform(CarryingHand hand) const {
    return hand == CarryingHand::Left ? m_holdItemTransformLeft.Get() : m_holdItemTransform.Get();
}

void CharacterGraphics::ApplyLighting(const engine::Color& rim, const engine::Color& highlight,
                                      const engine::Color& shadow) {
    SetMaterial();
    engine::Material* body = m_instancedMaterial;
    engine::Material* suit = m_instancedMaterialSpaceSuit;
    engine::Material* gear = m_instancedGearMaterial;
    auto setAll = [&](const char* name, const engine::Color& c) {
        for (engine::Material* m : {body, suit, gear})
            if (m) m->SetColor(name, c);
    };
    // Tick may bring the same colours again and again; comparing with the previous ones keeps the
    // materials from being written when nothing has changed.
    if (rim != m_previousColorRim) {
        setAll("_RimColor", rim);
        m_previousColorRim = rim;
    }
    // The charring darkens the body's highlight; its own change counts too, or a character burning
    // (or healed) in steady light would never show it.
    if (highlight != m_previousColorHighlight || m_charredAmount != m_previousCharredAmount) {
        // The order matters: the copies first get the full highlight, then the body's is
        // overwritten with the charred one. An amount of 0.25 leaves 0.75 of the highlight, and 1
        // leaves none. A separate suit copy and the gear keep the full highlight, while a suit
        // that shares the body's copy darkens with it.
        setAll("_HighlightColor", highlight);
        if (body) body->SetColor("_HighlightColor", highlight * (1.0f - m_charredAmount));
        m_previousColorHighlight = highlight;
        m_previousCharredAmount = m_charredAmount;
    }
    if (shadow != m_previousColorShadow) {
        setAll("_ShadowColor", shadow);
        m_previousColorShadow = shadow;
    }
}

// Without an avatar or its movement controller the last lighting stays. A character that is in no
// room gets the outside colours.
void CharacterGraphics::Tick() {
    CharacterAvatar* avatar = m_avatar.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement) return;
    // The room's colours come from its lighting (the ship's, or an away-team level's group).
    if (const ShipRoomArea* room = movement->GetRoomArea())
        ApplyLighting(room->GetEmissiveLighting(), room->GetHighlightLighting(), room->GetShadowLighting());
    else
        ApplyLighting(m_outsideRimColor, m_outsideHighlightColor, m_outsideShadowColor);
}
