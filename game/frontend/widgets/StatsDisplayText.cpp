/*
 * Shows the campaign's statistics as text lines that are created one by one. Start reads the save,
 * formats each figure and queues the finished texts, so later changes to the save do not show.
 * Update waits out a start delay and then turns one queued text into an object per frame, with a
 * separator if more follow. Without a campaign save, Start queues nothing.
 */
#include "game/frontend/widgets/StatsDisplayText.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/culture/CompositeFormatter.h"
#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf16.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/layout/LayoutController.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(StatsDisplayText);

namespace {
constexpr float c_startDelay = 1.0f;
}

void StatsDisplayText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textTemplate", m_textTemplate);
    engine::Field(v, "m_separatorTemplate", m_separatorTemplate);
    engine::Field(v, "m_layout", m_layout);
    engine::Field(v, "m_customActivateDelay", m_customActivateDelay);
    engine::Field(v, "m_activateDelay", m_activateDelay);
    engine::Field(v, "m_index", m_index);
}

// Pairs a text key with its figure, and the order here is the order on screen. With 12500 credits
// earned in total and 10000 to start with, the credits line shows 2500.
std::vector<std::pair<std::string, int>> StatsDisplayText::StatisticLines(SaveData& save, int startingCredits) {
    GameplayStatistics& stats = save.GetStats();
    return {
        {"ui_messhall_stats_missions_completed", stats.GetMissionsSuccessful().Get()},
        {"ui_messhall_stats_crew_members_lost", stats.GetCrewMembersDead().Get()},
        // The credits a campaign starts with were not earned.
        {"ui_messhall_stats_total_credits_earnt", stats.GetTotalCreditsEarnt().Get() - startingCredits},
        {"ui_messhall_stats_research_gained", stats.GetTotalResearchEarnt().Get()},
        {"ui_messhall_stats_ships_lost", stats.GetShipsLost().Get()},
        {"ui_messhall_stats_jumps_completed", stats.GetJumpsCompleted().Get()},
        {"ui_messhall_stats_enemy_ships_destroyed_", stats.GetEnemyShipsDestroyed().Get()},
        {"ui_messhall_stats_enemy_boarders_killed", stats.GetEnemyBoardersKilled().Get()},
    };
}

void StatsDisplayText::Start() {
    m_timeBeforeCreate = c_startDelay;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    if (save == nullptr) return;
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    const engine::CultureInfo& culture = engine::CultureInfo::Get(NamedTextSource::CultureName());
    // Without a current game mode nothing is deducted, and the credits line shows the full total.
    for (const auto& [key, value] : StatisticLines(*save, mode ? mode->GetStartingCredits() : 0)) {
        // N0 groups the digits by the culture's rules and drops decimals, so 12500 reads 12,500 in
        // English. The finished figure then goes into the line's text as its argument.
        const std::string figure = engine::CompositeFormatter::FormatUtf8(culture, "{0:N0}", {value});
        AddItem(ProcessedString::Make(engine::Utf16::FromUtf8(NamedTextSource::Text(key, {figure}))));
    }
}

void StatsDisplayText::AddItem(ProcessedStringPtr text) { m_toCreate.push_back(std::move(text)); }

// Used for both lines and separators. Returns null when nothing could be made, and in that case
// the running delay does not advance.
engine::GameObject* StatsDisplayText::Create(engine::Template* from) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (from == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[MESSHALL] No template for a statistics line", this);
        return nullptr;
    }
    // New objects go under the layout, so that it can place them, or under this object when there
    // is no layout.
    LayoutController* layout = m_layout.Get();
    engine::GameObject* object =
        content->Instantiate(*from, layout ? &layout->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
    if (object == nullptr) return nullptr;
    // Switched off first, so that the delayed activation on the next line is what makes the object
    // appear.
    object->SetActive(false);
    Common::ActivationExtensions::CustomActivate(*object, true, m_activateDelay);
    m_activateDelay += m_customActivateDelay;
    return object;
}

void StatsDisplayText::AddItemReal(const ProcessedStringPtr& text) {
    engine::GameObject* object = Create(m_textTemplate);
    if (object == nullptr) return;
    // The text is set before the mesh is built, so the build uses it, and both come before Update
    // repositions the layout.
    if (TextSetter* setter = object->GetComponentInChildren<TextSetter>(true)) setter->SetText(text);
    if (MultiFontTextMesh* mesh = object->GetComponentInChildren<MultiFontTextMesh>(true)) mesh->ForceBuild();
}

void StatsDisplayText::AddSeperator() { Create(m_separatorTemplate); }

void StatsDisplayText::Update() {
    if (m_toCreate.empty()) return;
    // Counts down only while something is queued. It is not set again after running out, so from
    // then on each frame creates one line: eight lines take eight frames.
    m_timeBeforeCreate -= static_cast<float>(engine::Time::DeltaTime());
    if (m_timeBeforeCreate > 0.0f) return;
    ProcessedStringPtr line = std::move(m_toCreate.front());
    m_toCreate.pop_front();
    AddItemReal(line);
    // Checked after the pop, so the last line gets no separator: eight lines have seven.
    if (!m_toCreate.empty()) AddSeperator();
    // Done last, so that the new line and its separator are both placed in this frame.
    if (LayoutController* layout = m_layout.Get()) layout->RepositionChildren();
}
