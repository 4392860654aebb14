// The character editor of the crew info panel: a crew member's names and looks, changed on the
// record through nine previous/next pairs with a live preview. The looks stay consistent with the
// body: a body change swaps out items that do not fit it, remembering them, so switching back
// restores them. Done renames and sets the member's character up again; cancel restores the
// looks the popup opened with. The caller saves the campaign.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"

class CharacterAppearanceSetUpBase;
class CharacterAvatar;
class CrewMemberData;
class TextEditorButton;
namespace OstervaineCommon {
class UIPopUp;
}
class UISelectable;

// A previous and a next button as one control.
class PrevNextButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void SetNextButtonActive(bool active);
    void SetPreviousButtonActive(bool active);

    engine::Handle<UISelectable> m_prevButton;
    engine::Handle<UISelectable> m_nextButton;
    engine::Event<> OnPrevious;
    engine::Event<> OnNext;

private:
    bool m_connected = false;
};

class EditCharacterPopup : public engine::Component {
public:
    using Trait = CharacterAppearanceSetUp::CharacterAppearanceTrait;
    using ItemType = CharacterAppearanceCatalogueItem::CharacterAppearanceType;

    EditCharacterPopup();
    ~EditCharacterPopup() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    static ItemType GetAppearanceTypeForTrait(Trait trait);

    void Setup(CrewMemberData& member, CharacterAvatar* avatar);
    void CycleItem(bool backwards, Trait trait);
    void CycleItemAndValidate(bool backwards, Trait trait);
    void CycleEyeColour(bool backwards);
    void ValidateItem(Trait trait);
    void CheckFacialHair();
    // A name typed into a name button: trimmed; an empty one keeps the name before it.
    void SetFirstName(const std::string& typed);
    void SetSecondName(const std::string& typed);
    void SaveAndClose();
    void RevertAndClose();

    const std::string& GetNewFirstName() const { return m_newFirstName; }
    const std::string& GetNewSecondName() const { return m_newSecondName; }
    bool IsFacialHairEditable() const { return m_facialHairEditable; }

    engine::Handle<CharacterAvatar> m_characterPreview;
    engine::Handle<UISelectable> m_doneButton;
    engine::Handle<UISelectable> m_cancelButton;
    engine::Handle<PrevNextButton> m_hairStyle;
    engine::Handle<PrevNextButton> m_hairColour;
    engine::Handle<PrevNextButton> m_facialHair;
    engine::Handle<PrevNextButton> m_facialHairColour;
    engine::Handle<PrevNextButton> m_eyes;
    engine::Handle<PrevNextButton> m_eyeColours;
    engine::Handle<PrevNextButton> m_mouth;
    engine::Handle<PrevNextButton> m_skin;
    engine::Handle<PrevNextButton> m_body;
    engine::Handle<TextEditorButton> m_firstNameButton;
    engine::Handle<TextEditorButton> m_secondNameButton;
    // Controller links past the facial-hair rows: each source's down neighbour is the target of
    // the same index while the rows can be used, the first-name field while they cannot.
    std::vector<engine::Handle<UISelectable>> m_facialHairDownChangeSource;
    std::vector<engine::Handle<UISelectable>> m_facialHairDownChangeTarget;
    engine::Handle<OstervaineCommon::UIPopUp> m_popup;

private:
    CharacterAppearanceSetUp* Looks() const;
    int32_t ModelIndex() const;
    void RefreshPreview();
    void Dismiss();

    CrewMemberData* m_currentData = nullptr;
    std::unique_ptr<CharacterAppearanceSetUpBase> m_originalAppearance;
    std::string m_newFirstName;
    std::string m_newSecondName;
    engine::Handle<CharacterAvatar> m_avatar;
    std::map<Trait, CharacterAppearanceCatalogueItem*> m_previouslyInvalidatedItems;
    bool m_facialHairEditable = true;
    bool m_connected = false;
};
