/*
 * Builds one button per spawned crew member and keeps the crew page on a single selected member.
 * Start runs BuildButtons, which takes the crew from the scene's spawner, wires each button's
 * click, then selects an opening member. Clicks and the opening choice both go through Highlight
 * and SelectCrewman, which update the buttons, the figure and the two panels. The button, member
 * and subscription lists grow together, so one index means the same crew member in all three.
 */
#include "game/frontend/pause/PauseMenuCrewDetailsDisplay.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/text/Utf16.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/training/CrewSkillInfoPanel.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/util/ObjectExtensions.h"
#include "game/frontend/pause/PauseMenuCrewButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_COMPONENT(PauseMenuCrewDetailsDisplay);

void PauseMenuCrewDetailsDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewButtonTemplate", m_crewButtonTemplate);
    engine::Field(v, "m_crewmanSelectLayout", m_crewmanSelectLayout);
    engine::Field(v, "m_skillInfoPanel", m_skillInfoPanel);
    engine::Field(v, "m_crewInfoPanel", m_crewInfoPanel);
    engine::Field(v, "m_instantiatedAvatar", m_instantiatedAvatar);
}

void PauseMenuCrewDetailsDisplay::SetLayer(engine::GameObject& node, int layer) {
    ObjectExtensions::SetLayerRecursively(&node, layer);
}

// Only stores the figure and moves it to its layer; it takes a member's looks at the next
// SelectCrewman. The popup therefore has to hand it over before the opening selection for the page
// to open with a dressed figure. Null is accepted and leaves the page without one.
void PauseMenuCrewDetailsDisplay::SetInstantiatedAvatar(CharacterAvatar* avatar) {
    m_instantiatedAvatar = engine::Handle<CharacterAvatar>(avatar);
    if (avatar) SetLayer(avatar->GetGameObject(), engine::LayerMask::NameToLayer(c_figureLayer));
}

void PauseMenuCrewDetailsDisplay::Start() {
    // Built once: the crew of a mission does not change while its pause menu lives.
    if (m_built) return;
    // Set before building, so a build that gives up early is not tried again.
    m_built = true;
    BuildButtons();
}

void PauseMenuCrewDetailsDisplay::BuildButtons() {
    ContextControl* hub = ContextControl::Instance();
    CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // A scene without a hub or a spawner just gets an empty page, with no error logged.
    if (spawner == nullptr) return;
    if (m_crewButtonTemplate == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[PAUSE] No crew button template for the crew page", this);
        return;
    }
    LayoutGrid* layout = m_crewmanSelectLayout.Get();
    engine::GameObject* parent = layout ? &layout->GetGameObject() : &GetGameObject();
    const int layer = engine::LayerMask::NameToLayer(c_buttonLayer);
    for (const engine::Handle<CharacterAvatar>& member : spawner->GetSpawnedCrew()) {
        CharacterAvatar* avatar = member.Get();
        CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
        // Members without data get no button, so button indices can differ from crew indices. With
        // crew A, B, C and no data for B, the buttons are A at 0 and C at 1.
        if (data == nullptr) continue;
        engine::GameObject* object = content->Instantiate(*m_crewButtonTemplate, parent, GetGameObject().GetScene());
        if (object == nullptr) continue;
        engine::Vector3 position = object->GetTransform().GetLocalPosition();
        position.z = 0.0f;
        object->GetTransform().SetLocalPosition(position);
        TwoStateButton* button = object->GetComponent<TwoStateButton>();
        // Every member uses the same template, so the first copy without a button component ends
        // the build instead of logging once per member.
        if (button == nullptr) {
            DebugLogWrapper::LogError("[PAUSE] The crew button template has no two-state button", this);
            engine::Runtime::Current().DestroyImmediate(object);
            return;
        }
        button->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(data->GetSecondName())));
        if (PauseMenuCrewButton* marks = object->GetComponent<PauseMenuCrewButton>())
            marks->SetRarity(data->GetRarity());
        // The click handler holds handles and resolves them at the press, not raw pointers to a
        // button or avatar that may be gone by then. It does hold this directly, which is why
        // OnDestroy has to unsubscribe.
        engine::Handle<TwoStateButton> self(button);
        engine::Handle<CharacterAvatar> who(avatar);
        m_clickSubscriptions.push_back(button->OnClick.Subscribe([this, self, who] {
            Highlight(self.Get());
            SelectCrewman(who.Get());
        }));
        m_allCrewButtons.push_back(self);
        m_buttonCrew.push_back(who);
        SetLayer(*object, layer);
    }
    if (layout) layout->RepositionChildren();

    // Falls back to the first button when nobody is selected in the mission or the selected member
    // has no button. The hub is known to exist here, since without one there was no spawner and
    // the method has returned.
    size_t start = 0;
    if (CharacterAvatar* selected = hub->GetCurrentlySelectedCrewCharacter())
        for (size_t i = 0; i < m_buttonCrew.size(); ++i)
            if (m_buttonCrew[i].Get() == selected) start = i;
    if (start < m_allCrewButtons.size()) {
        Highlight(m_allCrewButtons[start].Get());
        SelectCrewman(m_buttonCrew[start].Get());
    }
}

// Sets the state on every button, so the previous choice is cleared in the same pass. A null
// choice matches no button and clears them all.
void PauseMenuCrewDetailsDisplay::Highlight(const TwoStateButton* chosen) {
    for (const engine::Handle<TwoStateButton>& handle : m_allCrewButtons)
        if (TwoStateButton* button = handle.Get()) button->SetHighlighted(button == chosen);
}

// The selection is recorded even when the member is null or has no data, but the figure and panels
// then keep showing the previous member.
void PauseMenuCrewDetailsDisplay::SelectCrewman(CharacterAvatar* avatar) {
    m_selected = engine::Handle<CharacterAvatar>(avatar);
    CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    if (CharacterAvatar* figure = m_instantiatedAvatar.Get(); figure && data) figure->SetUpFromMemberData(*data);
    if (!data) return;
    if (CrewSkillInfoPanel* skills = m_skillInfoPanel.Get()) skills->SetCrewMember(data);
    if (BattleStationCrewInfoPanel* info = m_crewInfoPanel.Get()) info->SetDisplayedCrewMemberDefault(data, avatar);
}

void PauseMenuCrewDetailsDisplay::OnDestroy() {
    for (size_t i = 0; i < m_allCrewButtons.size() && i < m_clickSubscriptions.size(); ++i)
        if (TwoStateButton* button = m_allCrewButtons[i].Get()) button->OnClick.Unsubscribe(m_clickSubscriptions[i]);
    m_clickSubscriptions.clear();
}
