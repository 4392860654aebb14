// One entry of the slot screen: reads its slot's preview (info text, completion mark, save time)
// and, when chosen, loads the slot or starts a new campaign in it (asking before it overwrites).
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/GenericSaveDataContainerBase.h"
#include "game/frame/persistence/SaveDateTime.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class CampaignDataBase;
class SaveData;
class SaveDataPreviewContainer;
class SlotSelectScreen;
class StandardButton;
class TextSetter;

class SaveSlotDisplay : public engine::Component {
public:
    using LoadError = GenericSaveDataContainerBase::LoadError;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetUp(int forIndex, bool forLoad, bool skipTutorial, SlotSelectScreen* screen);
    void OnSelectSaveSlot();
    void ShowError(LoadError error);
    engine::Renderer* GetPicture() const;
    // The tutorial's missions, experience, research, credits and extra tutorials of a skipped
    // tutorial, given to the campaign save in memory.
    void SkipTutorial();
    static void GrantSkippedTutorial(SaveData& save, const CampaignDataBase* campaign);
    const SaveDateTime& GetSaveTime() const { return m_lastSaved; }
    void SetDefault(bool isDefault);
    bool IsEmpty() const { return m_isEmpty; }
    LoadError GetLoadError() const { return m_loadError; }
    int GetIndex() const { return m_forIndex; }
    StandardButton* GetButton() const { return m_selectableButton.Get(); }

    engine::Handle<SaveDataPreviewContainer> m_previewContainer;
    std::string m_saveSlotNamedText = "main_menu_slot_title";
    std::string m_newGameNamedText = "main_menu_slot_new_game";
    std::string m_loadGameNamedText;
    std::string m_overwriteGameNamedText;
    std::string m_overwritePopupHeader = "main_menu_slot_overwrite_title";
    std::string m_overwritePopupMessage = "main_menu_slot_overwrite_text";
    std::string m_overwritePopupYes = "ui_general_yes";
    std::string m_overwritePopupNo = "ui_general_no";
    std::string m_savePreviewFormat;
    engine::Handle<TextSetter> m_textSetter;
    engine::Handle<TextSetter> m_infoText;
    engine::Handle<StandardButton> m_selectableButton;
    engine::Handle<engine::GameObject> m_selectableHierarchy;
    engine::Handle<engine::GameObject> m_occupiedHierarchy;
    engine::Handle<engine::GameObject> m_emptyHierarchy;
    engine::Handle<engine::GameObject> m_completedHierarchy;
    engine::Handle<engine::Renderer> m_meshRenderer;

private:
    // The slot's picture on the picture surface for a readable save; no picture otherwise.
    void ShowPicture(bool readable);
    // A new standard campaign in this slot (its unreadable file set aside first), then the way out.
    void StartNewGame(bool withSkipGrants);

    bool m_isForLoad = false;
    int m_forIndex = 0;
    LoadError m_loadError = LoadError::FileNotFound;
    engine::Handle<SlotSelectScreen> m_parentScreen;
    SaveDateTime m_lastSaved;
    bool m_isEmpty = true;
    bool m_isSkipTutorial = false;
    engine::SubscriptionId m_clickSubscription = 0;
};
