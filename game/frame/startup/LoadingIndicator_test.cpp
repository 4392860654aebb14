/*
 * Tests the fader and the saving icon on a small hierarchy built in code, without content. The
 * fixture wires the indicator's fields by name; each test then calls the indicator, the storage
 * events or a real SystemLoader and steps frames of chosen length. Fade progress is read back as
 * the alpha of each fader's tint, so the checks see what would be drawn. Expected values follow
 * from the phase lengths of 0.1 and 0.2 s in, 0.25 and 0.5 s out.
 */
#include "game/frame/startup/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/FileSystem.h"

namespace {

class LoadingIndicatorTest : public ::testing::Test {
protected:
    // The indicator sits on the root, outside the hierarchy that it switches off, and the saving
    // icon is a sibling of that hierarchy so that the two can show independently. Both start
    // inactive, so a test that finds one active knows the indicator did it.
    LoadingIndicatorTest() {
        scene = runtime.CreateScene("InitialLoad");
        engine::GameObject* root = runtime.CreateGameObject("LoadingIndicator", scene);
        hierarchy = runtime.CreateGameObject("LoadingScreen", nullptr, root);
        spinner = runtime.CreateGameObject("Spinner", nullptr, hierarchy);
        mainFader = MakeFader("Fader", hierarchy);
        otherFader = MakeFader("Backdrop", hierarchy);
        savingIcon = runtime.CreateGameObject("SavingIcon", nullptr, root);
        hierarchy->SetActive(false);
        savingIcon->SetActive(false);

        indicator = root->AddComponent<LoadingIndicator>();
        TestFields fields;
        fields.Name("fader", mainFader)
            .Name("other", otherFader)
            .Name("hierarchy", hierarchy)
            .Name("spinner", spinner)
            .Name("saving", savingIcon);
        EXPECT_EQ(fields.Apply(*indicator, {{"m_faderRenderer", "fader"},
                                            {"m_otherFaderRenderers", {"other"}},
                                            {"m_loadingEnabledHierarchy", "hierarchy"},
                                            {"m_spinner", "spinner"},
                                            {"m_savingGameIndicator", "saving"},
                                            {"m_timeSaveIconRemains", 1.0}}),
                  "");
    }

    // Each fader gets a material of its own; with a shared one, the main fader and the other could
    // not show different alphas. The list owns the materials, and the pointers given out stay
    // valid as it grows because the elements are unique_ptrs.
    engine::Renderer* MakeFader(const std::string& name, engine::GameObject* parent) {
        auto* renderer = runtime.CreateGameObject(name, nullptr, parent)->AddComponent<engine::Renderer>();
        materials.push_back(std::make_unique<engine::Material>());
        renderer->SetSharedMaterial(materials.back().get());
        return renderer;
    }

    static float Alpha(engine::Renderer* renderer) {
        return renderer->GetMaterial()->GetColor(LoadingIndicator::Tint).a;
    }

    // The default frame of 0.05 s is half of the first fade-in phase.
    void Frames(int n, double dt = 0.05) { runtime.StepFrames(n, dt); }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    std::vector<std::unique_ptr<engine::Material>> materials;
    engine::GameObject* hierarchy = nullptr;
    engine::GameObject* spinner = nullptr;
    engine::GameObject* savingIcon = nullptr;
    engine::Renderer* mainFader = nullptr;
    engine::Renderer* otherFader = nullptr;
    LoadingIndicator* indicator = nullptr;
};

TEST_F(LoadingIndicatorTest, FadesInMainFaderFirstThenTheOthers) {
    indicator->SetLoading();
    EXPECT_TRUE(indicator->IsLoading());
    // No frame has run yet: activating the objects and setting alpha 0 happen inside SetLoading
    // itself.
    EXPECT_TRUE(hierarchy->GetActiveSelf());
    EXPECT_TRUE(spinner->GetActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(mainFader), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(otherFader), 0.0f);
    EXPECT_EQ(mainFader->GetMaterial()->GetColor(LoadingIndicator::Tint), engine::Color(1, 1, 1, 0));

    Frames(1);  // 0.05 of the first phase's 0.1 s
    EXPECT_NEAR(Alpha(mainFader), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(Alpha(otherFader), 0.0f);
    Frames(1);
    EXPECT_NEAR(Alpha(mainFader), 1.0f, 1e-4);
    Frames(2);  // 0.1 of the second phase's 0.2 s
    EXPECT_NEAR(Alpha(otherFader), 0.5f, 1e-4);
    EXPECT_TRUE(indicator->IsFading());
    // Two frames complete the phase; the third leaves room for rounding in the summed time.
    Frames(3);
    EXPECT_FLOAT_EQ(Alpha(otherFader), 1.0f);
    EXPECT_FALSE(indicator->IsFading());
}

TEST_F(LoadingIndicatorTest, FadesOutTheOthersFirstAndHidesAtTheEnd) {
    indicator->SetLoading();
    // 0.5 s, more than the 0.3 s fade-in needs, so the fade-out starts from a finished fade.
    Frames(10);
    indicator->DoneLoading();
    EXPECT_FALSE(indicator->IsLoading());
    EXPECT_FALSE(spinner->GetActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(mainFader), 1.0f);
    Frames(1);  // 0.05 of 0.25 s
    // 0.05 / 0.25 is a fifth of the way from 1 to 0, hence 0.8.
    EXPECT_NEAR(Alpha(otherFader), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(Alpha(mainFader), 1.0f);
    // Four of these frames finish the 0.25 s phase and the fifth is a tenth of the next one,
    // leaving the main fader at 0.9. The hierarchy must still be active, as the main fader is only
    // now fading.
    Frames(5);  // first phase done, 0.05 s into the 0.5 s second
    EXPECT_FLOAT_EQ(Alpha(otherFader), 0.0f);
    EXPECT_NEAR(Alpha(mainFader), 0.9f, 1e-4);
    EXPECT_TRUE(hierarchy->GetActiveSelf());
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(mainFader), 0.0f);
    EXPECT_FALSE(indicator->IsFading());
    EXPECT_FALSE(hierarchy->GetActiveSelf());
}

TEST_F(LoadingIndicatorTest, StaysUpUntilTheLastUserIsDone) {
    indicator->SetLoading();
    indicator->SetLoading();
    Frames(10);
    indicator->DoneLoading();
    EXPECT_TRUE(indicator->IsLoading());
    // The fade-in ended long ago and the first DoneLoading, taking the count from 2 to 1, starts
    // no new fade.
    EXPECT_FALSE(indicator->IsFading());
    indicator->DoneLoading();
    EXPECT_FALSE(indicator->IsLoading());
    EXPECT_TRUE(indicator->IsFading());

    // One more DoneLoading than SetLoading: hidden, and the next SetLoading shows it again.
    Frames(20);
    indicator->DoneLoading();
    EXPECT_EQ(indicator->GetLoadCounter(), -1);
    EXPECT_FALSE(indicator->IsLoading());
    // Brings the counter only to 0, yet the indicator shows, because SetLoading decides by the
    // loading flag.
    indicator->SetLoading();
    EXPECT_TRUE(indicator->IsLoading());
    EXPECT_TRUE(hierarchy->GetActiveSelf());
}

TEST_F(LoadingIndicatorTest, TheFaderStandsStillAtTimeScaleZeroWhileTheSavingIconRunsOnRealTime) {
    indicator->SetLoading();
    indicator->SetSaving();
    EXPECT_TRUE(savingIcon->GetActiveSelf());
    indicator->SetSaving();
    engine::Time::SetTimeScale(0.0);
    // One second of real time passes while the scaled delta is zero, so the fade neither advances
    // nor ends.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(Alpha(mainFader), 0.0f);
    EXPECT_TRUE(indicator->IsFading());

    indicator->DoneSaving();
    // Two seconds, twice the icon's remaining time, pass without effect: the countdown does not
    // begin while the counter is 1.
    Frames(8, 0.25);
    EXPECT_TRUE(savingIcon->GetActiveSelf());  // one save still runs
    indicator->DoneSaving();
    // Leaves 0.25 s of the 1 s countdown. Steps of 0.25 are exact in binary, so the next frame
    // brings it to precisely zero.
    Frames(3, 0.25);
    EXPECT_TRUE(savingIcon->GetActiveSelf());
    Frames(1, 0.25);  // 1 s of real time after the last save ended
    EXPECT_FALSE(savingIcon->GetActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(mainFader), 0.0f);

    engine::Time::SetTimeScale(1.0);
    // The fade resumes from where it stood: the first scaled 0.05 s gives half alpha.
    Frames(1);
    EXPECT_NEAR(Alpha(mainFader), 0.5f, 1e-4);
}

TEST_F(LoadingIndicatorTest, TheFileStoragesSaveEventsDriveTheIcon) {
    using OstervaineCommon::FileSystem;
    // Goes through the storage's events and not the indicator's methods, so it fails if Awake did
    // not subscribe.
    FileSystem::OnSaveStart().Invoke();
    EXPECT_TRUE(savingIcon->GetActiveSelf());
    EXPECT_EQ(indicator->GetSaveCounter(), 1);
    FileSystem::OnSaveFinish().Invoke();
    EXPECT_EQ(indicator->GetSaveCounter(), 0);
    FileSystem::OnSaveStart().Invoke();
    FileSystem::OnSaveStart().Invoke();
    // Two saves are open here, so a reset that merely counted one down would leave 1.
    FileSystem::OnSaveReset().Invoke();
    EXPECT_EQ(indicator->GetSaveCounter(), 0);

    // A destroyed indicator hears no more.
    runtime.DestroyImmediate(&indicator->GetGameObject());
    // There is nothing left to check afterwards; the point is that this call no longer reaches the
    // destroyed indicator, because OnDestroy unsubscribed it.
    FileSystem::OnSaveStart().Invoke();
}

TEST_F(LoadingIndicatorTest, ResetSaveCounterStartsTheIconTimer) {
    indicator->SetSaving();
    indicator->SetSaving();
    indicator->ResetSaveCounter();
    EXPECT_EQ(indicator->GetSaveCounter(), 0);
    // 0.95 s, just short of the 1 s countdown; two more frames make 1.05 s. Neither check sits on
    // exactly 1 s, where rounding in the sum could decide the result.
    Frames(19);
    EXPECT_TRUE(savingIcon->GetActiveSelf());
    Frames(2);
    EXPECT_FALSE(savingIcon->GetActiveSelf());
}

// A start-up step that completes when told to.
class SwitchStep : public engine::Component, public LoadableSystem {
public:
    // Set directly by the test; until then the registered step keeps the loader incomplete.
    bool done = false;
    bool IsLoadComplete() override { return done; }
    void StartLoad() override {}
    void ContinueLoad() override {}
    std::string GetName() override { return "Switch"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }
};

TEST_F(LoadingIndicatorTest, EachIncompletePeriodOfTheSystemLoaderCountsAsOneUser) {
    auto* loader = runtime.CreateGameObject("SystemPrefab", scene)->AddComponent<SystemLoader>();
    auto* step = runtime.CreateGameObject("Step", scene)->AddComponent<SwitchStep>();
    loader->RegisterLoadableSystem(step);
    Frames(3);
    // Three incomplete frames still count once, since only the change from complete to incomplete
    // calls SetLoading.
    EXPECT_EQ(indicator->GetLoadCounter(), 1);
    EXPECT_TRUE(indicator->IsLoading());
    step->done = true;
    Frames(3);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_EQ(indicator->GetLoadCounter(), 0);
    EXPECT_FALSE(indicator->IsLoading());

    // The splash makes the loader incomplete again although its step is done, which opens a second
    // period and so a second request. Ending the splash gives it back.
    loader->SetSplashSequence(true);
    Frames(1);
    EXPECT_EQ(indicator->GetLoadCounter(), 1);
    loader->SetSplashSequence(false);
    Frames(1);
    EXPECT_EQ(indicator->GetLoadCounter(), 0);
}

}  // namespace
