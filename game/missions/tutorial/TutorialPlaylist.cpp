#include "game/missions/tutorial/TutorialPlaylist.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"

VX_REGISTER_COMPONENT(TutorialPlaylist);

namespace {

SaveData* CurrentCampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}

}  // namespace

void TutorialPlaylist::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allInstructions", m_allInstructions);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_tutorialName", m_tutorialName);
    engine::Field(v, "m_useRunFilter", m_useRunFilter);
    engine::Field(v, "m_blockTopBarHints", m_blockTopBarHints);
}

bool TutorialPlaylist::ShouldRun() const {
    if (!m_useRunFilter || m_tutorialName.empty()) return true;
    const SaveData* save = CurrentCampaignSave();
    return !(save && save->HasCompletedExtraTutorial(m_tutorialName));
}

void TutorialPlaylist::OnEnable() {
    if (InstructionRunner* runner = m_instructionRunner.Get();
        runner && runner->GetRunStyle() != InstructionRunner::RunStyle::Manual)
        DebugLogWrapper::LogError("[TUTORIAL] The playlist's runner must be manual: it would tick its steps twice",
                                  this);
    if (!ShouldRun()) return;
    if (m_blockTopBarHints)
        if (TopBarMissionTipsConstant* tips = TopBarMissionTipsConstant::Instance()) tips->SetDisabledForMission(true);
    m_isRunning = true;
}

void TutorialPlaylist::SetList(std::vector<TutorialInstructionBase*> steps) {
    m_allInstructions.clear();
    for (TutorialInstructionBase* step : steps) m_allInstructions.emplace_back(step);
}

void TutorialPlaylist::Update() {
    if (m_isRunning) Tick();
}

void TutorialPlaylist::Tick() {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (runner == nullptr) {
        m_isRunning = false;
        return;
    }
    runner->DoUpdate();
    // Steps that finish at once and wind back to each other would go round for ever in one
    // frame; past a few rounds of the list the rest waits for the next frame.
    const size_t limit = 8 * m_allInstructions.size() + 16;
    size_t queued = 0;
    while (m_isRunning && runner->IsIdle()) {
        if (++queued > limit) {
            if (!m_reportedCircle)
                DebugLogWrapper::LogError("[TUTORIAL] The steps wind back in a circle within one frame", this);
            m_reportedCircle = true;
            return;
        }
        DoUpdate();
        if (!m_instructionRunner) return;  // a step took the mission down
    }
}

void TutorialPlaylist::DoUpdate() {
    const size_t index = static_cast<size_t>(m_currentInstruction++);
    InstructionRunner* runner = m_instructionRunner.Get();
    if (index < m_allInstructions.size() && runner) {
        // An empty place (its step was destroyed) is passed over.
        TutorialInstructionBase* step = m_allInstructions[index].Get();
        if (step == nullptr) return;
        // Each step is logged as it starts, so a run's log shows how far the player got.
        DebugLogWrapper::Log("[TUTORIAL] Step " + step->GetGameObject().GetName(), this);
        // The step is a component of the mission's objects: the runner holds it without owning it.
        runner->QueueAction(std::shared_ptr<InstructionBase>(std::shared_ptr<void>(), step), true);
        runner->DoUpdate();
        return;
    }
    if (m_useRunFilter && !m_tutorialName.empty())
        if (SaveData* save = CurrentCampaignSave()) save->SetExtraTutorialCompleted(m_tutorialName);
    m_isRunning = false;
    DebugLogWrapper::Log("[TUTORIAL] The playlist is done", this);
}

void TutorialPlaylist::WindBackTo(const TutorialInstructionBase* step) {
    for (size_t i = 0; i < m_allInstructions.size(); ++i)
        if (m_allInstructions[i].Get() == step) {
            m_currentInstruction = static_cast<int>(i);
            break;
        }
    if (InstructionRunner* runner = m_instructionRunner.Get()) runner->CancelAll();
}
