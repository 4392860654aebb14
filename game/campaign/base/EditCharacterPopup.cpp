/*
 * Edits a crew member's looks directly on the record, while new names wait in the popup until
 * Done. Setup binds the member and clones the opening looks; Start wires the buttons, whose clicks
 * lead to the cycle methods, which write to the record and redraw the preview. A body or eye
 * change also runs ValidateItem over the other traits and then CheckFacialHair. Because the looks
 * are already changed when the popup closes, SaveAndClose has just the names left to write, and
 * RevertAndClose has to put the clone back.
 */
#include "game/campaign/base/EditCharacterPopup.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/base/EditSingleStringPopup.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "engine/core/Transform.h"
#include "game/interface/buttons/TextEditorButton.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopUp.h"

VX_REGISTER_COMPONENT(PrevNextButton);
VX_REGISTER_COMPONENT(EditCharacterPopup);

namespace {
// The trait's numeric value is the index into the table, so the order of the names has to follow
// the enum. A value past the end gives "Unknown".
const char* TraitName(EditCharacterPopup::Trait trait) {
    static constexpr const char* names[] = {"ModelType",  "SkinColour",       "EyeVariant", "MouthVariant",
                                            "HairColour", "FacialHairColour", "HairMesh",   "FacialHairMesh"};
    const auto i = static_cast<size_t>(trait);
    return i < std::size(names) ? names[i] : "Unknown";
}
}  // namespace

void PrevNextButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prevButton", m_prevButton);
    engine::Field(v, "m_nextButton", m_nextButton);
}

void PrevNextButton::Start() {
    // A second run would subscribe the clicks twice, and one press would then move two steps.
    if (m_connected) return;
    m_connected = true;
    // The events are raised at click time, so EditCharacterPopup may subscribe to them before or
    // after this Start runs.
    if (UISelectable* prev = m_prevButton.Get()) prev->OnClick.Subscribe([this] { OnPrevious.Invoke(); });
    if (UISelectable* next = m_nextButton.Get()) next->OnClick.Subscribe([this] { OnNext.Invoke(); });
}

void PrevNextButton::SetNextButtonActive(bool active) {
    if (UISelectable* next = m_nextButton.Get()) next->SetInteractionEnabled(active);
}

void PrevNextButton::SetPreviousButtonActive(bool active) {
    if (UISelectable* prev = m_prevButton.Get()) prev->SetInteractionEnabled(active);
}

// Defined here because the header forward-declares the type behind m_originalAppearance, and
// unique_ptr needs the complete type where it destroys its object.
EditCharacterPopup::EditCharacterPopup() = default;
EditCharacterPopup::~EditCharacterPopup() = default;

void EditCharacterPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_characterPreview", m_characterPreview);
    engine::Field(v, "m_doneButton", m_doneButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
    engine::Field(v, "m_hairStyle", m_hairStyle);
    engine::Field(v, "m_hairColour", m_hairColour);
    engine::Field(v, "m_facialHair", m_facialHair);
    engine::Field(v, "m_facialHairColour", m_facialHairColour);
    engine::Field(v, "m_eyes", m_eyes);
    engine::Field(v, "m_eyeColours", m_eyeColours);
    engine::Field(v, "m_mouth", m_mouth);
    engine::Field(v, "m_skin", m_skin);
    engine::Field(v, "m_body", m_body);
    engine::Field(v, "m_firstNameButton", m_firstNameButton);
    engine::Field(v, "m_secondNameButton", m_secondNameButton);
    engine::Field(v, "m_facialHairDownChangeSource", m_facialHairDownChangeSource);
    engine::Field(v, "m_facialHairDownChangeTarget", m_facialHairDownChangeTarget);
    engine::Field(v, "m_popup", m_popup);
}

// Maps a trait of the character to the catalogue list it picks from. The two hair colours are
// separate traits that share one list, so a colour offered for hair is offered for facial hair
// too. ModelType has no case of its own and takes the default.
EditCharacterPopup::ItemType EditCharacterPopup::GetAppearanceTypeForTrait(Trait trait) {
    switch (trait) {
        case Trait::SkinColour:
            return ItemType::SkinColour;
        case Trait::EyeVariant:
            return ItemType::EyeVariant;
        case Trait::MouthVariant:
            return ItemType::MouthVariant;
        case Trait::HairColour:
        case Trait::FacialHairColour:
            return ItemType::HairColour;
        case Trait::HairMesh:
            return ItemType::HairModelType;
        case Trait::FacialHairMesh:
            return ItemType::FacialHair;
        default:
            return ItemType::BaseModelType;
    }
}

void EditCharacterPopup::Start() {
    if (m_connected) return;
    m_connected = true;
    if (UISelectable* done = m_doneButton.Get()) done->OnClick.Subscribe([this] { SaveAndClose(); });
    if (UISelectable* cancel = m_cancelButton.Get()) cancel->OnClick.Subscribe([this] { RevertAndClose(); });
    // The handlers capture the trait and the flag by value, since they run long after this
    // lambda's parameters are gone. The first argument of the cycle calls is the direction: false
    // for next, true for previous.
    auto connect = [this](const engine::Handle<PrevNextButton>& pair, Trait trait, bool validate) {
        PrevNextButton* buttons = pair.Get();
        if (buttons == nullptr) return;
        buttons->OnNext.Subscribe(
            [this, trait, validate] { validate ? CycleItemAndValidate(false, trait) : CycleItem(false, trait); });
        buttons->OnPrevious.Subscribe(
            [this, trait, validate] { validate ? CycleItemAndValidate(true, trait) : CycleItem(true, trait); });
    };
    connect(m_hairStyle, Trait::HairMesh, false);
    connect(m_hairColour, Trait::HairColour, false);
    connect(m_facialHair, Trait::FacialHairMesh, false);
    connect(m_facialHairColour, Trait::FacialHairColour, false);
    // Eyes are validated as well as the body because another eye variant may have fewer colours,
    // which can leave the stored colour index out of range.
    connect(m_eyes, Trait::EyeVariant, true);
    connect(m_mouth, Trait::MouthVariant, false);
    connect(m_skin, Trait::SkinColour, false);
    connect(m_body, Trait::ModelType, true);
    // An eye colour is an index within the current eye variant, not a catalogue item, so this pair
    // has its own handler instead of going through connect.
    if (PrevNextButton* eyeColours = m_eyeColours.Get()) {
        eyeColours->OnNext.Subscribe([this] { CycleEyeColour(false); });
        eyeColours->OnPrevious.Subscribe([this] { CycleEyeColour(true); });
    }
    if (TextEditorButton* first = m_firstNameButton.Get())
        first->OnTextIsChanged.Subscribe([this](const std::u16string& t) { SetFirstName(engine::Utf16::ToUtf8(t)); });
    if (TextEditorButton* second = m_secondNameButton.Get())
        second->OnTextIsChanged.Subscribe([this](const std::u16string& t) { SetSecondName(engine::Utf16::ToUtf8(t)); });
}

// Fetched from the record on each call, not stored, so it stays right after RevertAndClose gives
// the record another appearance object. It is null before Setup, which is why the callers check
// it.
CharacterAppearanceSetUp* EditCharacterPopup::Looks() const {
    return m_currentData ? CharacterAppearanceSetUp::From(m_currentData->GetAppearance()) : nullptr;
}

int32_t EditCharacterPopup::ModelIndex() const {
    CharacterAppearanceSetUp* looks = Looks();
    return looks ? looks->GetModelTypeIndex() : 0;
}

// Starts an edit. The member is kept by pointer and must stay alive while the popup can still act
// on it; the avatar may be null, and then no character is set up again on closing.
void EditCharacterPopup::Setup(CrewMemberData& member, CharacterAvatar* avatar) {
    m_currentData = &member;
    m_avatar = avatar;
    // The copy has to be taken before the first cycle, because cycling changes the member's own
    // appearance.
    m_originalAppearance = member.GetAppearance().Clone();
    // Items remembered from an earlier edit must not be handed to this member.
    m_previouslyInvalidatedItems.clear();
    m_newFirstName = member.GetFirstName();
    m_newSecondName = member.GetSecondName();
    RefreshPreview();
    if (TextEditorButton* first = m_firstNameButton.Get()) first->SetText(engine::Utf16::FromUtf8(m_newFirstName));
    if (TextEditorButton* second = m_secondNameButton.Get()) second->SetText(engine::Utf16::FromUtf8(m_newSecondName));
    CheckFacialHair();
}

void EditCharacterPopup::SetFirstName(const std::string& typed) {
    const std::string name = EditSingleStringPopup::Trim(typed);
    if (!name.empty()) m_newFirstName = name;
    // Written back in both cases, so the button shows the name that Done would save and not the
    // raw entry.
    if (TextEditorButton* first = m_firstNameButton.Get()) first->SetText(engine::Utf16::FromUtf8(m_newFirstName));
}

void EditCharacterPopup::SetSecondName(const std::string& typed) {
    const std::string name = EditSingleStringPopup::Trim(typed);
    if (!name.empty()) m_newSecondName = name;
    if (TextEditorButton* second = m_secondNameButton.Get()) second->SetText(engine::Utf16::FromUtf8(m_newSecondName));
}

// Moves a trait one step through the items that fit the current body, wrapping at both ends. It
// checks no other trait, so a change of body has to come through CycleItemAndValidate.
void EditCharacterPopup::CycleItem(bool backwards, Trait trait) {
    CharacterAppearanceSetUp* looks = Looks();
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (looks == nullptr || catalogue == nullptr) return;
    const auto& items = catalogue->GetItemsApplicableForModel(GetAppearanceTypeForTrait(trait), ModelIndex());
    if (items.empty()) return;
    const auto found = std::find(items.begin(), items.end(), looks->GetItem(trait));
    const int count = static_cast<int>(items.size());
    // An item missing from the list counts as position 0, so the next step forward goes to
    // position 1 and a step back to the last item.
    const int current = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    // The remainder of a negative number is negative in C++, hence the added count. With 5 items,
    // going back from 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last one.
    const int next = ((current + (backwards ? -1 : 1)) % count + count) % count;
    looks->SetItem(trait, items[static_cast<size_t>(next)]);
    RefreshPreview();
}

void EditCharacterPopup::CycleEyeColour(bool backwards) {
    CharacterAppearanceSetUp* looks = Looks();
    const CharacterAppearanceCatalogueItemEyeVariant* eyes = looks ? looks->GetEyeVariant() : nullptr;
    const int count = eyes ? eyes->GetNumColourVariants() : 0;
    // Covers missing looks and missing eyes too, as both give a count of 0, and keeps the
    // remainder below from dividing by zero.
    if (count <= 0) return;
    looks->SetEyeColour(((looks->GetEyeColour() + (backwards ? -1 : 1)) % count + count) % count);
    RefreshPreview();
}

void EditCharacterPopup::CycleItemAndValidate(bool backwards, Trait trait) {
    CycleItem(backwards, trait);
    // The new body is already set at this point, so each trait is checked against the new body's
    // items. ModelType is left out, being the trait the others have to follow.
    for (Trait t : {Trait::HairMesh, Trait::HairColour, Trait::FacialHairMesh, Trait::FacialHairColour,
                    Trait::EyeVariant, Trait::MouthVariant, Trait::SkinColour})
        ValidateItem(t);
    if (CharacterAppearanceSetUp* looks = Looks())
        if (const CharacterAppearanceCatalogueItemEyeVariant* eyes = looks->GetEyeVariant())
            if (const int count = eyes->GetNumColourVariants(); count != 0)
                looks->SetEyeColour(looks->GetEyeColour() % count);
    // CycleItem drew the preview before the other traits were corrected, so it is drawn again.
    RefreshPreview();
    CheckFacialHair();
}

// Makes one trait fit the current body. An item that fits stays; one that is matched by index
// takes the same place in the new list; otherwise the item last pushed out of this trait returns
// if it fits, or else the first valid item is used.
void EditCharacterPopup::ValidateItem(Trait trait) {
    CharacterAppearanceSetUp* looks = Looks();
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (looks == nullptr || catalogue == nullptr) return;
    const ItemType type = GetAppearanceTypeForTrait(trait);
    const int32_t model = ModelIndex();
    const auto& valid = catalogue->GetItemsApplicableForModel(type, model);
    // With nothing to choose from, the current item stays. Returning here also keeps valid.size()
    // - 1 and valid.front() below valid.
    if (valid.empty()) {
        DebugLogWrapper::LogError(std::string("No valid items for slot: ") + TraitName(trait), this);
        return;
    }
    CharacterAppearanceCatalogueItem* current = looks->GetItem(trait);
    if (std::find(valid.begin(), valid.end(), current) != valid.end()) return;
    // Relies on there being two bodies, numbered 0 and 1, so that 1 - model is the other one.
    const auto& other = catalogue->GetItemsApplicableForModel(type, 1 - model);
    const auto inOther = std::find(other.begin(), other.end(), current);
    if (current && inOther != other.end() && current->ShouldMatchIndex()) {
        // The lists may differ in length, so the place is capped: position 4 in the other list
        // with 3 valid items gives min(4, 2) = 2. A match by index is not remembered as pushed
        // out.
        const size_t at = std::min(static_cast<size_t>(inOther - other.begin()), valid.size() - 1);
        looks->SetItem(trait, valid[at]);
        return;
    }
    CharacterAppearanceCatalogueItem* back =
        m_previouslyInvalidatedItems.count(trait) ? m_previouslyInvalidatedItems[trait] : nullptr;
    const bool backIsValid = back && std::find(valid.begin(), valid.end(), back) != valid.end();
    looks->SetItem(trait, backIsValid ? back : valid.front());
    // One item is held per trait. If a body change replaces a beard, the beard is stored here; on
    // the way back it returns, provided that its replacement does not fit the first body, since a
    // fitting item leaves this method earlier.
    m_previouslyInvalidatedItems[trait] = current;
}

void EditCharacterPopup::CheckFacialHair() {
    CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    const size_t count =
        catalogue && Looks() ? catalogue->GetItemsApplicableForModel(ItemType::FacialHair, ModelIndex()).size() : 0;
    // With a single item a step would land on the same one, (0 + 1) % 1 = 0, so the rows need at
    // least two. No catalogue or no member gives 0 and disables them.
    m_facialHairEditable = count >= 2;
    for (const auto* pair : {&m_facialHair, &m_facialHairColour})
        if (PrevNextButton* buttons = pair->Get()) {
            buttons->SetNextButtonActive(m_facialHairEditable);
            buttons->SetPreviousButtonActive(m_facialHairEditable);
        }
    for (size_t i = 0; i < m_facialHairDownChangeSource.size(); ++i) {
        UISelectable* source = m_facialHairDownChangeSource[i].Get();
        if (!source) continue;
        // The target list may be shorter than the source list; a source beyond its end gets a null
        // target while the rows can be used.
        UISelectable* target =
            i < m_facialHairDownChangeTarget.size() ? m_facialHairDownChangeTarget[i].Get() : nullptr;
        source->SetDownHint(m_facialHairEditable ? target : m_firstNameButton.Get());
    }
}

void EditCharacterPopup::RefreshPreview() {
    if (CharacterAvatar* preview = m_characterPreview.Get(); preview && m_currentData)
        preview->SetUpForCrewMemberDataNoGear(*m_currentData);
}

void EditCharacterPopup::SaveAndClose() {
    if (m_currentData) {
        // The names reach the record here and nowhere else in the popup, which is why cancelling
        // needs no step to restore them.
        m_currentData->Rename(m_newFirstName, m_newSecondName);
        if (CharacterAvatar* avatar = m_avatar.Get()) avatar->SetUpFromMemberData(*m_currentData);
    }
    Dismiss();
}

void EditCharacterPopup::RevertAndClose() {
    if (m_currentData && m_originalAppearance) {
        // Hands over a second clone, so the popup keeps its own copy of the opening looks.
        m_currentData->SetAppearance(m_originalAppearance->Clone());
        if (CharacterAvatar* avatar = m_avatar.Get()) avatar->SetUpFromMemberData(*m_currentData);
    }
    Dismiss();
}

void EditCharacterPopup::Dismiss() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) popup->DismissPopup();
}
