/*
 * Turns a campaign file's summary fields into what a slot list can show. VisitRecordFields binds
 * those fields to their save keys, and the two query methods read them: one looks for the current
 * game mode's completion mission, the other formats missions, credits and save time into one text.
 * That text is kept after the first request, so the record must be loaded before it is asked for.
 */
#include "game/frame/persistence/SaveDataPreview.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/culture/CompositeFormatter.h"
#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/NamedTextSource.h"

#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

bool SaveDataPreview::IsGameComplete() const {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    if (!mode) return false;
    return std::find(m_completedMissions.begin(), m_completedMissions.end(), mode->GetCompletionMission()) !=
           m_completedMissions.end();
}

const std::string& SaveDataPreview::GetInfoText() {
    // A later change of language or of the record does not rebuild a text that is already stored.
    if (m_infoText) return *m_infoText;
    const engine::CultureInfo& culture = engine::CultureInfo::Get(NamedTextSource::CultureName());
    const std::string credits = engine::CompositeFormatter::FormatUtf8(culture, "{0:N0}", {m_creditsCurrency});
    // The clock's nanoseconds reach only about 1678..2262; a date outside shows as the nearest end.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 100;
    // A tick is 100 ns, so the limit is a hundredth of the int64_t range and the multiplication
    // below cannot overflow.
    const int64_t ticks = std::clamp(GetSaveTime().GetUnixTicks(), -kLimit, kLimit);
    const auto when = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ticks * 100)));
    const std::string saved = engine::Utf16::ToUtf8(culture.FormatDate(when, u"G"));
    m_infoText = NamedTextSource::Text("system_save_data_info",
                                       {std::to_string(GetStats().GetMissionsSuccessful().Get()), credits, saved});
    return *m_infoText;
}

void SaveDataPreview::VisitRecordFields(SaveFieldVisitor& v) {
    SaveField(v, "m_creditsCurrency", m_creditsCurrency);
    SaveField(v, "m_stats", m_stats);
    SaveField(v, "m_completedMissions", m_completedMissions);
}
