/*
 * Holds one crew member's looks as item names with the catalogue items they resolve to, plus an
 * eye colour index and a voice code, and fills them from a template, single items, random choice
 * or an earlier-game crew member. While m_isCached is false, the first getter resolves the names
 * and the voice events through UpdateCached. Generate and the import set the items directly and
 * raise the flag themselves. Both choose the base model first, because its model index filters
 * most of the other items.
 */
#include "game/crew/appearance/CharacterAppearanceSetUp.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/util/RandomWeighting.h"
#include "game/frame/import/BrastovaneCrewmemberData.h"

namespace {

using Type = CharacterAppearanceCatalogueItem::CharacterAppearanceType;
using Items = CharacterAppearanceCatalogue::Items;

// The earlier game's eye colours (remainder 16) as (eye variant value, colour index), per model.
constexpr std::array<std::array<std::pair<int32_t, int32_t>, 16>, 2> c_importEyes{{
    {{{0, 0},
      {1, 1},
      {2, 1},
      {3, 1},
      {3, 0},
      {5, 1},
      {6, 1},
      {7, 0},
      {0, 0},
      {1, 3},
      {2, 3},
      {3, 3},
      {3, 0},
      {5, 3},
      {6, 3},
      {7, 0}}},
    {{{0, 1},
      {0, 3},
      {0, 2},
      {0, 1},
      {1, 0},
      {0, 1},
      {0, 3},
      {0, 2},
      {0, 1},
      {0, 0},
      {0, 1},
      {0, 3},
      {0, 2},
      {0, 1},
      {0, 0},
      {0, 0}}},
}};

// Gives null for a null item as well as for one of another class, so lookups and picks can be
// passed in unchecked.
template <class T>
T* As(CharacterAppearanceCatalogueItem* item) {
    return dynamic_cast<T*>(item);
}

// A null item becomes no name at all, which is not the same as an empty name: Find still looks an
// empty name up.
std::optional<std::string> NameOf(const CharacterAppearanceCatalogueItem* item) {
    return item ? std::optional<std::string>(item->GetIdentifierName()) : std::nullopt;
}

// A weighted choice, nullptr from an empty list.
CharacterAppearanceCatalogueItem* Pick(const Items& items, engine::SeededRandom* r) {
    // Returns before `r` is touched, so an empty list draws nothing from a seeded sequence.
    if (items.empty()) return nullptr;
    return r ? RandomWeighting::GetRandomFromSet(items, *r) : RandomWeighting::GetRandomFromSet(items);
}

}  // namespace

// The pointer form of the cast answers null, instead of throwing, when the looks are of another
// class derived from the base.
CharacterAppearanceSetUp* CharacterAppearanceSetUp::From(CharacterAppearanceSetUpBase& appearance) {
    return dynamic_cast<CharacterAppearanceSetUp*>(&appearance);
}

// Assigns through a base reference, so just the base part is copied; whatever this class itself
// declares keeps the values of a newly made object in the clone.
std::unique_ptr<CharacterAppearanceSetUpBase> CharacterAppearanceSetUp::Clone() const {
    auto clone = std::make_unique<CharacterAppearanceSetUp>();
    static_cast<CharacterAppearanceSetUpBase&>(*clone) = *this;
    return clone;
}

// Null when there is no catalogue, no name, or no item of that kind with that name.
CharacterAppearanceCatalogueItem* CharacterAppearanceSetUp::Find(CharacterAppearanceType type,
                                                                 const std::optional<std::string>& name) {
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (!catalogue || !name) return nullptr;
    return catalogue->GetItemByNameAndType(type, *name);
}

// Refreshes both voice events from the model's lists. With `chooseNewCode` a code is drawn from
// the shared random source first; without it the stored code is kept, and the model wraps it
// should it lie beyond the list.
void CharacterAppearanceSetUp::TakeVoiceFrom(const CharacterAppearanceCatalogueItemModelType* model,
                                             bool chooseNewCode) {
    // A missing model, or one without voices, leaves the code and both events as they were, the
    // yelp included; a caller that wants them gone has to clear them itself.
    if (!model || model->GetMaxJabbers() == 0) return;
    if (chooseNewCode) m_voiceCode = engine::SharedRandom::Range(0, model->GetMaxJabbers());
    m_cachedJabberEvent = model->GetJabberEvent(m_voiceCode);
    m_cachedYelpEvent = model->GetYelpEvent(m_voiceCode);
}

// Goes through the setters so that names and items change together. Setting the model also draws a
// new voice code if it resolves to a model with voices. The eye colour index is copied unchecked,
// since the eye variant wraps it on use.
void CharacterAppearanceSetUp::SetFromTemplate(const CrewMemberDataAsset& data) {
    SetModelType(data.GetModelType());
    SetSkinColour(data.GetSkinColourItem());
    SetMouthVariant(data.GetMouthVariantItem());
    SetEyeVariant(data.GetEyeVariantItem());
    m_eyeVariantColourIndex = data.GetEyeColourIndex();
    SetHairMesh(data.GetHairMeshItem());
    SetFacialHairMesh(data.GetFacialHairMeshItem());
    SetHairColour(data.GetHairColourItem());
    SetFacialHairColour(data.GetFacialHairColourItem());
}

// An identifier the catalogue does not know yields its first base model and a warning. Null
// therefore means that there is no catalogue or that it holds no base models.
CharacterAppearanceCatalogueItemModelType* CharacterAppearanceSetUp::FindModel(const std::string& identifier) {
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (!catalogue) return nullptr;
    auto* model =
        As<CharacterAppearanceCatalogueItemModelType>(catalogue->GetItemByNameAndType(Type::BaseModelType, identifier));
    const Items& models = catalogue->GetItemsFor(Type::BaseModelType);
    if (!model && !models.empty()) {
        model = As<CharacterAppearanceCatalogueItemModelType>(models.front());
        DebugLogWrapper::LogWarning("Unknown base model \"" + identifier + "\": " + model->GetIdentifierName() +
                                    " instead");
    }
    return model;
}

// The item setter stores the name of the model actually found, so after a fallback the unknown
// identifier is replaced by the first model's name.
void CharacterAppearanceSetUp::SetModelType(const std::string& identifier) {
    if (CharacterAppearanceCatalogueItemModelType* model = FindModel(identifier)) {
        SetModelType(model);
        return;
    }
    // Nothing to resolve against: the name is kept for when there is.
    m_modelType = nullptr;
    m_modelTypeItem = identifier;
}

// The name is stored before the lookup and stays even if nothing is found; unlike a base model, an
// unknown skin gets no substitute. m_isCached is left alone, so while it is false the next getter
// resolves the name again. The other setters by name below work the same way.
void CharacterAppearanceSetUp::SetSkinColour(const std::string& identifier) {
    m_skinColourItem = identifier;
    m_skinColour = As<CharacterAppearanceCatalogueItemSkin>(Find(Type::SkinColour, m_skinColourItem));
}

void CharacterAppearanceSetUp::SetMouthVariant(const std::string& identifier) {
    m_mouthVariantItem = identifier;
    m_mouthVariant = As<CharacterAppearanceCatalogueItemMouthVariant>(Find(Type::MouthVariant, m_mouthVariantItem));
}

void CharacterAppearanceSetUp::SetEyeVariant(const std::string& identifier) {
    m_eyeVariantItem = identifier;
    m_eyeVariant = As<CharacterAppearanceCatalogueItemEyeVariant>(Find(Type::EyeVariant, m_eyeVariantItem));
}

// Hair and facial-hair styles share a class, so the kind given to Find is what keeps a beard's
// name from resolving here.
void CharacterAppearanceSetUp::SetHairMesh(const std::string& identifier) {
    m_hairMeshVariantItem = identifier;
    m_hairMeshVariant = As<CharacterAppearanceCatalogueItemHairMesh>(Find(Type::HairModelType, m_hairMeshVariantItem));
}

void CharacterAppearanceSetUp::SetFacialHairMesh(const std::string& identifier) {
    m_facialHairMeshVariantItem = identifier;
    m_facialHairMeshVariant =
        As<CharacterAppearanceCatalogueItemHairMesh>(Find(Type::FacialHair, m_facialHairMeshVariantItem));
}

void CharacterAppearanceSetUp::SetHairColour(const std::string& identifier) {
    m_hairColourVariantItem = identifier;
    m_hairColourVariant =
        As<CharacterAppearanceCatalogueItemHairColour>(Find(Type::HairColour, m_hairColourVariantItem));
}

// Beards have no colour kind of their own: their colours are hair-colour items and are looked up
// as such.
void CharacterAppearanceSetUp::SetFacialHairColour(const std::string& identifier) {
    m_facialHairColourVariantItem = identifier;
    m_facialHairColourVariant =
        As<CharacterAppearanceCatalogueItemHairColour>(Find(Type::HairColour, m_facialHairColourVariantItem));
}

// Choosing a model with voices also draws a new voice code, even if it is the model already set. A
// null item clears the model and its name but leaves the voice.
void CharacterAppearanceSetUp::SetModelType(CharacterAppearanceCatalogueItemModelType* item) {
    m_modelType = item;
    m_modelTypeItem = NameOf(item);
    TakeVoiceFrom(item, true);
}

// Item and name are written together, so resolving the name later leads back to the same choice;
// null clears both. The other item setters below follow this pattern.
void CharacterAppearanceSetUp::SetSkinColour(CharacterAppearanceCatalogueItemSkin* item) {
    m_skinColour = item;
    m_skinColourItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetMouthVariant(CharacterAppearanceCatalogueItemMouthVariant* item) {
    m_mouthVariant = item;
    m_mouthVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetEyeVariant(CharacterAppearanceCatalogueItemEyeVariant* item) {
    m_eyeVariant = item;
    m_eyeVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetHairMesh(CharacterAppearanceCatalogueItemHairMesh* item) {
    m_hairMeshVariant = item;
    m_hairMeshVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetFacialHairMesh(CharacterAppearanceCatalogueItemHairMesh* item) {
    m_facialHairMeshVariant = item;
    m_facialHairMeshVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetHairColour(CharacterAppearanceCatalogueItemHairColour* item) {
    m_hairColourVariant = item;
    m_hairColourVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetFacialHairColour(CharacterAppearanceCatalogueItemHairColour* item) {
    m_facialHairColourVariant = item;
    m_facialHairColourVariantItem = NameOf(item);
}

void CharacterAppearanceSetUp::SetItem(CharacterAppearanceTrait trait, CharacterAppearanceCatalogueItem* item) {
    // Sets the trait when `item` is nothing or of the trait's kind.
    auto set = [item](auto* typed, auto setter) {
        // `typed` is null in two cases, which `item` tells apart: nothing was passed, which clears
        // the trait, or the item has another class, which leaves the trait as it was.
        if (!item || typed) setter(typed);
    };
    switch (trait) {
        case CharacterAppearanceTrait::ModelType:
            set(As<CharacterAppearanceCatalogueItemModelType>(item), [this](auto* i) { SetModelType(i); });
            break;
        case CharacterAppearanceTrait::SkinColour:
            set(As<CharacterAppearanceCatalogueItemSkin>(item), [this](auto* i) { SetSkinColour(i); });
            break;
        case CharacterAppearanceTrait::EyeVariant:
            set(As<CharacterAppearanceCatalogueItemEyeVariant>(item), [this](auto* i) { SetEyeVariant(i); });
            break;
        case CharacterAppearanceTrait::MouthVariant:
            set(As<CharacterAppearanceCatalogueItemMouthVariant>(item), [this](auto* i) { SetMouthVariant(i); });
            break;
        case CharacterAppearanceTrait::HairColour:
            set(As<CharacterAppearanceCatalogueItemHairColour>(item), [this](auto* i) { SetHairColour(i); });
            break;
        case CharacterAppearanceTrait::FacialHairColour:
            set(As<CharacterAppearanceCatalogueItemHairColour>(item), [this](auto* i) { SetFacialHairColour(i); });
            break;
        // The cast accepts hair and facial-hair styles alike for both mesh traits, so the caller
        // must pass an item of the matching kind.
        case CharacterAppearanceTrait::HairMesh:
            set(As<CharacterAppearanceCatalogueItemHairMesh>(item), [this](auto* i) { SetHairMesh(i); });
            break;
        case CharacterAppearanceTrait::FacialHairMesh:
            set(As<CharacterAppearanceCatalogueItemHairMesh>(item), [this](auto* i) { SetFacialHairMesh(i); });
            break;
    }
}

// Resolves the names first, so a read may change the cached members. A value outside the known
// traits gives null. A new trait needs a case here and in SetItem.
CharacterAppearanceCatalogueItem* CharacterAppearanceSetUp::GetItem(CharacterAppearanceTrait trait) {
    UpdateCached();
    switch (trait) {
        case CharacterAppearanceTrait::ModelType:
            return m_modelType;
        case CharacterAppearanceTrait::SkinColour:
            return m_skinColour;
        case CharacterAppearanceTrait::EyeVariant:
            return m_eyeVariant;
        case CharacterAppearanceTrait::MouthVariant:
            return m_mouthVariant;
        case CharacterAppearanceTrait::HairColour:
            return m_hairColourVariant;
        case CharacterAppearanceTrait::FacialHairColour:
            return m_facialHairColourVariant;
        case CharacterAppearanceTrait::HairMesh:
            return m_hairMeshVariant;
        case CharacterAppearanceTrait::FacialHairMesh:
            return m_facialHairMeshVariant;
    }
    return nullptr;
}

// Turns the stored names into items once; later calls return at the flag. The voice comes last
// because it is read from the model resolved at the start.
void CharacterAppearanceSetUp::UpdateCached() {
    if (m_isCached) return;
    // The base model is looked up, and repaired, the way its setter does, keeping the saved voice.
    m_modelType = m_modelTypeItem ? FindModel(*m_modelTypeItem) : nullptr;
    // FindModel may have put the first model in place of an unknown one. Storing its name keeps
    // name and item in step and avoids the same warning at the next resolve; if nothing was found,
    // the old name stays.
    if (m_modelType) m_modelTypeItem = m_modelType->GetIdentifierName();
    // The item class is deduced from the member passed in, so one lambda serves all the item
    // classes. A wrong pairing of kind and member would leave the member null.
    auto resolve = [](Type type, const std::optional<std::string>& name, auto*& item) {
        using Item = std::remove_pointer_t<std::remove_reference_t<decltype(item)>>;
        item = As<Item>(Find(type, name));
        // A missing or empty name and an absent catalogue stay silent; only a name that the
        // catalogue could have known is reported. The unresolved name itself is kept.
        if (!item && name && !name->empty() && CharacterAppearanceCatalogue::Instance())
            DebugLogWrapper::LogWarning("Unknown appearance item \"" + *name + "\"");
    };
    resolve(Type::SkinColour, m_skinColourItem, m_skinColour);
    resolve(Type::EyeVariant, m_eyeVariantItem, m_eyeVariant);
    resolve(Type::MouthVariant, m_mouthVariantItem, m_mouthVariant);
    resolve(Type::HairColour, m_hairColourVariantItem, m_hairColourVariant);
    resolve(Type::HairColour, m_facialHairColourVariantItem, m_facialHairColourVariant);
    resolve(Type::HairModelType, m_hairMeshVariantItem, m_hairMeshVariant);
    resolve(Type::FacialHair, m_facialHairMeshVariantItem, m_facialHairMeshVariant);
    // TakeVoiceFrom changes nothing without a model or voices, so events from earlier looks would
    // otherwise survive.
    m_cachedJabberEvent.clear();
    m_cachedYelpEvent.clear();
    // The saved code is reused, so a crew member keeps the same voice: code 7 with three voices is
    // voice 1 each time.
    TakeVoiceFrom(m_modelType, false);
    // Set whatever the lookups found, so failed names are neither tried nor reported again until
    // something resets the flag.
    m_isCached = true;
}

CharacterAppearanceCatalogueItemModelType* CharacterAppearanceSetUp::GetModelType() {
    UpdateCached();
    return m_modelType;
}
CharacterAppearanceCatalogueItemSkin* CharacterAppearanceSetUp::GetSkinColour() {
    UpdateCached();
    return m_skinColour;
}
CharacterAppearanceCatalogueItemEyeVariant* CharacterAppearanceSetUp::GetEyeVariant() {
    UpdateCached();
    return m_eyeVariant;
}
CharacterAppearanceCatalogueItemMouthVariant* CharacterAppearanceSetUp::GetMouthVariant() {
    UpdateCached();
    return m_mouthVariant;
}
CharacterAppearanceCatalogueItemHairMesh* CharacterAppearanceSetUp::GetHairMesh() {
    UpdateCached();
    return m_hairMeshVariant;
}
CharacterAppearanceCatalogueItemHairMesh* CharacterAppearanceSetUp::GetFacialHairMesh() {
    UpdateCached();
    return m_facialHairMeshVariant;
}
CharacterAppearanceCatalogueItemHairColour* CharacterAppearanceSetUp::GetHairColour() {
    UpdateCached();
    return m_hairColourVariant;
}
CharacterAppearanceCatalogueItemHairColour* CharacterAppearanceSetUp::GetFacialHairColour() {
    UpdateCached();
    return m_facialHairColourVariant;
}
// The reference is to the member itself, so its text changes when another voice is taken; copy it
// to keep it.
const std::string& CharacterAppearanceSetUp::GetJabberEvent() {
    UpdateCached();
    return m_cachedJabberEvent;
}
const std::string& CharacterAppearanceSetUp::GetYelpEvent() {
    UpdateCached();
    return m_cachedYelpEvent;
}

// 0 also stands for having no model, the same default that random generation and the import use to
// filter items.
int32_t CharacterAppearanceSetUp::GetModelTypeIndex() {
    CharacterAppearanceCatalogueItemModelType* model = GetModelType();
    return model ? model->GetModelIndex() : 0;
}

void CharacterAppearanceSetUp::GenerateRandom() { Generate(nullptr); }

// The same seed gives the same looks only as long as the catalogue's items, their order and their
// weights stay the same.
void CharacterAppearanceSetUp::GenerateRandom(int32_t seed) {
    engine::SeededRandom r(seed);
    Generate(&r);
}

// The order of the steps matters: the model index filters the later items, the skin limits the
// hair colours, and the hair colour limits the beard's. Seeded draws also share one sequence, so
// adding, removing or moving one changes what existing seeds produce.
void CharacterAppearanceSetUp::Generate(engine::SeededRandom* r) {
    // Lowered before the early return, so without a catalogue the next getter goes back to the
    // stored names.
    m_isCached = false;
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (!catalogue) {
        DebugLogWrapper::LogError("No appearance catalogue to generate looks from");
        return;
    }
    // The voice draws from the shared source even here, so a seed fixes the looks, not the voice.
    SetModelType(As<CharacterAppearanceCatalogueItemModelType>(Pick(catalogue->GetItemsFor(Type::BaseModelType), r)));
    // Model and skin come from the complete lists of their kind; the picks after them use the
    // lists fitted to the model.
    auto* skin = As<CharacterAppearanceCatalogueItemSkin>(Pick(catalogue->GetItemsFor(Type::SkinColour), r));
    SetSkinColour(skin);
    const int32_t model = m_modelType ? m_modelType->GetModelIndex() : 0;

    auto* eyes = As<CharacterAppearanceCatalogueItemEyeVariant>(
        Pick(catalogue->GetItemsApplicableForModel(Type::EyeVariant, model), r));
    SetEyeVariant(eyes);
    const int32_t colours = eyes ? eyes->GetNumColourVariants() : 0;
    // No colours must be caught first, as the modulo would divide by zero. With four colours, a
    // seeded draw of 11 gives index 3.
    m_eyeVariantColourIndex = colours <= 0 ? 0 : r ? r->NextInt() % colours : engine::SharedRandom::Range(0, colours);

    SetMouthVariant(As<CharacterAppearanceCatalogueItemMouthVariant>(
        Pick(catalogue->GetItemsApplicableForModel(Type::MouthVariant, model), r)));

    // Hair colours of the fitting ones whose lookup index is listed, in catalogue order.
    auto coloursListed = [&](const std::vector<int32_t>& lookups) {
        // No listed lookup index means an empty result, from which Pick makes null; that is how a
        // missing skin ends in no hair colour.
        Items listed;
        for (CharacterAppearanceCatalogueItem* item : catalogue->GetItemsApplicableForModel(Type::HairColour, model)) {
            auto* colour = As<CharacterAppearanceCatalogueItemHairColour>(item);
            if (colour &&
                std::find(lookups.begin(), lookups.end(), colour->GetHairColourLookupIndex()) != lookups.end())
                listed.push_back(item);
        }
        return listed;
    };
    auto* hair = As<CharacterAppearanceCatalogueItemHairColour>(
        Pick(coloursListed(skin ? skin->GetPotentialHairColoursLookup() : std::vector<int32_t>{}), r));
    SetHairColour(hair);
    // Drawn even when there is no hair colour or no chance of another one, so this step takes one
    // number from a seeded sequence in every case.
    const float otherBeard = r ? static_cast<float>(r->NextDouble()) : engine::SharedRandom::Range(0.0f, 1.0f);
    CharacterAppearanceCatalogueItemHairColour* beard = hair;
    // Strictly below, so a chance of 0 never changes the beard. With a chance of 0.25, a draw of
    // 0.1 tries a linked colour and a draw of 0.25 does not.
    if (hair && otherBeard < hair->GetChanceOfOtherFacialHairColour()) {
        // No fitting linked colour: the beard keeps the hair's colour.
        if (auto* linked = As<CharacterAppearanceCatalogueItemHairColour>(
                Pick(coloursListed(hair->GetLinkedFacialHairColours()), r)))
            beard = linked;
    }
    SetFacialHairColour(beard);

    SetHairMesh(As<CharacterAppearanceCatalogueItemHairMesh>(
        Pick(catalogue->GetItemsApplicableForModel(Type::HairModelType, model), r)));
    SetFacialHairMesh(As<CharacterAppearanceCatalogueItemHairMesh>(
        Pick(catalogue->GetItemsApplicableForModel(Type::FacialHair, model), r)));
    // Gaps are reported but not filled: the traits without a fitting item stay null.
    if (!m_modelType || !m_skinColour || !m_eyeVariant || !m_mouthVariant || !m_hairColourVariant ||
        !m_hairMeshVariant || !m_facialHairMeshVariant)
        DebugLogWrapper::LogError("The appearance catalogue lacks items to generate complete looks from");
    // The setters above stored the items themselves, so the getters have nothing to resolve.
    m_isCached = true;
}

// Matches each earlier-game value to a catalogue item. The model has to come first, since
// ImportForType filters by it, and the hair mesh before the hair colour, which depends on it.
// Values without a match are filled at random and the voice is drawn anew, so importing the same
// crew member twice can give different results.
CharacterAppearanceSetUp::CharacterAppearanceSetUp(const ImportedLooks& crewman) {
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (!catalogue) {
        DebugLogWrapper::LogError("No appearance catalogue to import looks into");
        return;
    }
    SetModelType(As<CharacterAppearanceCatalogueItemModelType>(
        ImportForType(*catalogue, Type::BaseModelType, crewman.m_modelType, -1)));
    SetSkinColour(
        As<CharacterAppearanceCatalogueItemSkin>(ImportForType(*catalogue, Type::SkinColour, crewman.m_skinTone, -1)));
    SetMouthVariant(As<CharacterAppearanceCatalogueItemMouthVariant>(
        ImportForType(*catalogue, Type::MouthVariant, crewman.m_mouthType, -1)));

    // The remainder keeps its sign, so a negative colour fails the test below and never indexes
    // the table. Colour 19 becomes 3, which is eye value 3 with colour 1 for model 0, but eye
    // value 0 with colour 1 for model 1.
    const int32_t e = crewman.m_eyeColor % 16;
    int32_t eyeValue = 0;
    // The table has rows for models 0 and 1 only; any other model looks for eye value 0 and keeps
    // the initial colour index.
    if (e >= 0 && (crewman.m_modelType == 0 || crewman.m_modelType == 1)) {
        const auto& [value, colour] = c_importEyes[static_cast<size_t>(crewman.m_modelType)][static_cast<size_t>(e)];
        eyeValue = value;
        m_eyeVariantColourIndex = colour;
    }
    SetEyeVariant(
        As<CharacterAppearanceCatalogueItemEyeVariant>(ImportForType(*catalogue, Type::EyeVariant, eyeValue, -1)));

    SetHairMesh(As<CharacterAppearanceCatalogueItemHairMesh>(
        ImportForType(*catalogue, Type::HairModelType, crewman.m_hairVariation, -1)));
    int32_t hairValue = crewman.m_hairColor;
    // Value 0 is looked up as 3 when the chosen hair has a mesh and stays 0 when it has none. The
    // beard's colour below uses the imported value unchanged, so a 0 remains 0 there.
    if (hairValue == 0) hairValue = m_hairMeshVariant && m_hairMeshVariant->HasMesh() ? 3 : 0;
    SetHairColour(As<CharacterAppearanceCatalogueItemHairColour>(
        ImportForType(*catalogue, Type::HairColour, hairValue, crewman.m_skinTone)));
    SetFacialHairColour(As<CharacterAppearanceCatalogueItemHairColour>(
        ImportForType(*catalogue, Type::HairColour, crewman.m_hairColor, crewman.m_skinTone)));
    // Model 1 ignores the imported variation: a 5 is looked up as 0.
    const int32_t facialValue = crewman.m_modelType == 1 ? 0 : crewman.m_facialHairVariation;
    SetFacialHairMesh(
        As<CharacterAppearanceCatalogueItemHairMesh>(ImportForType(*catalogue, Type::FacialHair, facialValue, -1)));
    m_isCached = true;
}

// The assignment at the end replaces the whole object, so nothing of the previous looks survives.
// Without a catalogue that leaves newly constructed, empty looks.
void CharacterAppearanceSetUp::SetFromImport(const BrastovaneCrewmemberData& crewman) {
    ImportedLooks looks;
    looks.m_modelType = static_cast<int32_t>(crewman.GetModelType());
    looks.m_skinTone = crewman.GetSkinTone();
    looks.m_mouthType = crewman.GetMouthType();
    looks.m_eyeColor = crewman.GetEyeColor();
    looks.m_hairColor = crewman.GetHairColor();
    looks.m_hairVariation = crewman.GetHairVariation();
    looks.m_facialHairVariation = crewman.GetFacialHairVariation();
    *this = CharacterAppearanceSetUp(looks);
}

// Returns the first candidate that stands for the value, so catalogue order decides between
// several, or else a weighted random one from the same candidates. Null comes back only when there
// are no candidates.
CharacterAppearanceCatalogueItem* CharacterAppearanceSetUp::ImportForType(CharacterAppearanceCatalogue& catalogue,
                                                                          CharacterAppearanceType type, int32_t value,
                                                                          int32_t skin) {
    // A base model cannot be filtered by the model that is still being chosen, and skins are not
    // filtered by it either.
    const bool allOfKind = type == Type::BaseModelType || type == Type::SkinColour;
    const Items& candidates =
        allOfKind ? catalogue.GetItemsFor(type)
                  : catalogue.GetItemsApplicableForModel(type, m_modelType ? m_modelType->GetModelIndex() : 0);
    for (CharacterAppearanceCatalogueItem* item : candidates) {
        if (!item->IsBrastovaneImport()) continue;
        auto* colour = As<CharacterAppearanceCatalogueItemHairColour>(item);
        // A skin of -1 means that no tone applies and the plain import values decide. Hair colours
        // with a real tone go by their per-skin tables instead, so the same value can lead to
        // different items for different tones.
        bool matches = type == Type::HairColour && skin != -1 && colour ? colour->IsValidForSkin(skin, value)
                                                                        : item->IsBrastovaneImportFor(value);
        if (matches) return item;
    }
    if (candidates.empty())
        DebugLogWrapper::LogError("No appearance items of kind " + std::to_string(static_cast<int32_t>(type)) +
                                  " to import into");
    // Without a generator the draw is unseeded, so this fallback is not repeatable.
    return Pick(candidates, nullptr);
}
