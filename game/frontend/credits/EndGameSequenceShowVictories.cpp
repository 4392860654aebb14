/*
 * Plays the victory cards as a routine started on enable. Enabling gathers the completions from
 * the current save, then the routine fills each card while it is hidden, shows it for a set time,
 * hides it and moves on to the next camera. The card's picture is rendered and pooled under a
 * token, and both are released before the next card and on disable. The camera index and card
 * count run through the whole sequence, which ends by showing the credits screen.
 */
#include "game/frontend/credits/EndGameSequenceShowVictories.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipAndCrewPhotoRenderer.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

VX_REGISTER_COMPONENT(EndGameSequenceShowVictories);

EndGameSequenceShowVictories::EndGameSequenceShowVictories() = default;
EndGameSequenceShowVictories::~EndGameSequenceShowVictories() = default;

void EndGameSequenceShowVictories::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionEndingsToShow", m_missionEndingsToShow);
    // Matched by position with the endings above: the title at index 1 belongs to the ending at
    // index 1.
    engine::Field(v, "m_missionEndingTitles", m_missionEndingTitles);
    engine::Field(v, "m_championEndTitle", m_championEndTitle);
    engine::Field(v, "m_titleTextSetter", m_titleTextSetter);
    engine::Field(v, "m_shipNameTextSetter", m_shipNameTextSetter);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_timePerCompletion", m_timePerCompletion);
    engine::Field(v, "m_showHierarchy", m_showHierarchy);
    engine::Field(v, "m_crewDetails", m_crewDetails);
    engine::Field(v, "m_creditsScreen", m_creditsScreen);
    engine::Field(v, "m_WinSequenceCameras", m_WinSequenceCameras);
    engine::Field(v, "m_letterbox", m_letterbox);
    engine::Field(v, "m_creditsSkip", m_creditsSkip);
}

// The result points at the save's completions and copies nothing, so those entries must stay in
// place until the last card has been shown. The cast only gives access to the list; the loop just
// reads it.
std::vector<const FirstCompletionDetails*> EndGameSequenceShowVictories::CollectCompletions(
    const SaveData& save) const {
    std::vector<const FirstCompletionDetails*> out;
    for (const FirstCompletionDetails& completion : const_cast<SaveData&>(save).GetAllFirstCompletions()) {
        // The reference is tested before it is read, so a completion without a mission is simply
        // no ending.
        const bool ending =
            completion.m_missionReference && std::find(m_missionEndingsToShow.begin(), m_missionEndingsToShow.end(),
                                                       *completion.m_missionReference) != m_missionEndingsToShow.end();
        if (completion.m_isChampionDefeat || ending) out.push_back(&completion);
    }
    return out;
}

// A champion's name is put into one shared title text, while an ending has a title of its own,
// found by its place in the list.
std::string EndGameSequenceShowVictories::TitleFor(const FirstCompletionDetails& completion) const {
    if (completion.m_isChampionDefeat) {
        const CampaignData* campaign = campaign_context::CurrentCampaign();
        // The campaign logs an identifier it does not know; the card still shows, with a stand-in.
        const ReravidChampionData* champion = campaign && completion.m_championReference
                                                  ? campaign->GetChampion(*completion.m_championReference)
                                                  : nullptr;
        const ProcessedStringPtr name =
            campaign_context::Text(champion ? champion->GetName() : c_unknownChampionNameKey);
        return engine::Utf16::ToUtf8(campaign_context::Text(m_championEndTitle, {name})->GetString());
    }
    const auto at = std::find(m_missionEndingsToShow.begin(), m_missionEndingsToShow.end(),
                              completion.m_missionReference.value_or(std::string()));
    const size_t index = static_cast<size_t>(at - m_missionEndingsToShow.begin());
    // With three endings and only two titles, the third ending has index 2 and gets an empty title
    // instead of a read past the list.
    if (index >= m_missionEndingTitles.size()) return {};
    return engine::Utf16::ToUtf8(campaign_context::Text(m_missionEndingTitles[index])->GetString());
}

// The counters and list are reset because the screen can be enabled again. Without a current save
// the list stays empty and the routine goes on to the credits with no card. The routine starts
// last, as it reads what is set up here.
void EndGameSequenceShowVictories::OnEnable() {
    m_completionsToShow.clear();
    m_cardsShown = 0;
    m_cameraIndex = 0;
    if (const SaveData* save = campaign_context::CurrentSave()) m_completionsToShow = CollectCompletions(*save);
    // The picture surface draws with a material of its own, so the portrait goes nowhere else.
    if (engine::Renderer* surface = m_renderer.Get()) surface->GetMaterial();
    StartRoutine(Run());
}

void EndGameSequenceShowVictories::OnDisable() {
    m_running = false;
    ReleasePicture(true);
}

// The material lets go of the texture first, so the surface is not left drawing one whose use has
// ended. Between cards the use is merely stopped; on disable it is stopped permanently. Calling
// this with no picture held is harmless, as happens before the first card.
void EndGameSequenceShowVictories::ReleasePicture(bool permanently) {
    if (engine::Renderer* surface = m_renderer.Get())
        if (engine::Material* material = surface->GetMaterial()) material->SetMainTexture(nullptr);
    if (m_activeTexture) permanently ? m_activeTexture->StopUsePermanent() : m_activeTexture->StopUse();
    m_activeTexture.reset();
    m_pictureToken.reset();
}

// The index may run past the list and wraps here: with two cameras, index 2 is slot 0 and index 3
// is slot 1. The empty list returns first because the remainder by zero is undefined.
void EndGameSequenceShowVictories::SetCamera(int index, bool active) {
    if (m_WinSequenceCameras.empty()) return;
    const size_t slot = static_cast<size_t>(index) % m_WinSequenceCameras.size();
    if (engine::GameObject* camera = m_WinSequenceCameras[slot].Get()) camera->SetActive(active);
}

bool EndGameSequenceShowVictories::SkipTriggered() const {
    const CreditsSkip* skip = m_creditsSkip.Get();
    return skip && skip->ShouldSkip();
}

// Fills the card without showing it; Run calls this while the hierarchy is hidden, then waits
// before activating it.
void EndGameSequenceShowVictories::ShowCard(const FirstCompletionDetails& completion) {
    ReleasePicture(false);
    if (TextSetter* title = m_titleTextSetter.Get())
        title->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(TitleFor(completion))));
    if (TextSetter* name = m_shipNameTextSetter.Get())
        name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(completion.m_shipUsedToComplete.GetShipName())));
    // Each card gets a new token. The booth renders under it and the pool is asked with the same
    // one, so the texture found belongs to this card.
    m_pictureToken = std::make_unique<OstervaineCommon::TextureOwner>();
    if (ShipAndCrewPhotoRenderer* booth = ShipAndCrewPhotoRenderer::Instance())
        booth->UpdateFor(completion.m_crewUsedToComplete, completion.m_shipUsedToComplete, *m_pictureToken,
                         c_pictureSize, c_pictureSize);
    if (OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance())
        m_activeTexture = pool->GetAssociatedTexture(*m_pictureToken);
    // If no texture comes back the card goes on with a blank surface, since the previous picture
    // was already cleared above.
    if (m_activeTexture) {
        m_activeTexture->Use();
        if (engine::Renderer* surface = m_renderer.Get())
            if (engine::Material* material = surface->GetMaterial())
                material->SetMainTexture(m_activeTexture->GetTexture());
    }
    // A crew larger than the panels shows the panels there are.
    const CrewList& crew = completion.m_crewUsedToComplete;
    for (size_t i = 0; i < m_crewDetails.size() && i < crew.size(); ++i)
        if (BattleStationCrewPanel* panel = m_crewDetails[i].Get(); panel && crew[i])
            panel->SetUp(static_cast<int>(i), *crew[i]);
}

// With the default times a card takes 5 seconds: 0.5 to set up, 4 on show and 0.5 to hide. Each
// wait gives control back to the engine, so the skip's own update keeps running meanwhile.
engine::Routine EndGameSequenceShowVictories::Run() {
    m_running = true;
    if (engine::GameObject* letterbox = m_letterbox.Get())
        Common::ActivationExtensions::CustomActivate(*letterbox, true);
    engine::Audio::PostEvent("BATTLESTATION_MUSIC_STOP");
    engine::Audio::PostEvent("MUSIC_CREDITS_01");
    m_cameraIndex = 0;
    SetCamera(m_cameraIndex, true);
    // The screen change that enabled this sequence finishes before the sequence shows another.
    co_await engine::NextFrame();
    for (const FirstCompletionDetails* completion : m_completionsToShow) {
        ShowCard(*completion);
        // Counted before the first wait, so the count already includes the card being set up.
        ++m_cardsShown;
        co_await engine::WaitSeconds(c_setUpSeconds);
        if (engine::GameObject* show = m_showHierarchy.Get()) Common::ActivationExtensions::CustomActivate(*show, true);
        const size_t crewCount = completion->m_crewUsedToComplete.size();
        // Walks every panel, not just the crew's, so those left from a larger crew go off. For a
        // crew of 2 and 3 panels, the first two are activated and the third is switched off.
        for (size_t i = 0; i < m_crewDetails.size(); ++i) {
            BattleStationCrewPanel* panel = m_crewDetails[i].Get();
            if (!panel) continue;
            if (i < crewCount)
                Common::ActivationExtensions::CustomActivate(panel->GetGameObject(), true);
            else
                panel->GetGameObject().SetActive(false);
        }
        co_await engine::WaitSeconds(m_timePerCompletion);
        // Only panels in use for this crew are taken down; the rest were already switched off.
        for (size_t i = 0; i < m_crewDetails.size() && i < crewCount; ++i)
            if (BattleStationCrewPanel* panel = m_crewDetails[i].Get())
                Common::ActivationExtensions::CustomActivate(panel->GetGameObject(), false);
        if (engine::GameObject* show = m_showHierarchy.Get())
            Common::ActivationExtensions::CustomActivate(*show, false);
        // The card has this long to go away before the camera changes and the next ShowCard
        // overwrites its texts.
        co_await engine::WaitSeconds(c_hideSeconds);
        // The old camera goes off before the next comes on. With a single camera both indexes wrap
        // to the same slot, and the other order would leave it off.
        SetCamera(m_cameraIndex, false);
        ++m_cameraIndex;
        // This also happens after the last card, so a camera stays live for the credits: three
        // cards under two cameras end at index 3, which is camera 1.
        SetCamera(m_cameraIndex, true);
        // The skip is looked at only here, so the current card always plays out. As it stays
        // triggered, a hold completed early in the card still counts.
        if (SkipTriggered()) break;
    }
    DebugLogWrapper::Log("[CREDITS] The victories are shown (" + std::to_string(m_cardsShown) + " of " +
                             std::to_string(m_completionsToShow.size()) + "); the credits roll",
                         this);
    m_running = false;
    // Reached after the last card, after a skip or with no cards at all; without a credits screen
    // or a screen manager the sequence just ends.
    if (const UIScreen* credits = m_creditsScreen.Get())
        if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowScreen(*credits);
}
