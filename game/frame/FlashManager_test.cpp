/*
 * Drives flash managers by hand, one Tick at a time, and checks the colour that reaches the
 * renderer's property block, the manager's own current colour and the state of the flash records.
 * The fixture builds one object with a renderer and a manager, and each test adds flashes, ticks,
 * then reads the result back. A flash changes the written colour only at the next Tick, so every
 * check of a colour follows one. The later tests put DamageFlash on the same object and tell from
 * the summed red which catalogue settings are running.
 */
#include "game/frame/FlashManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/FlashCatalogue.h"
#include "game/frame/FlashManagerAwayTeamLightingObject.h"
#include "game/frame/FlashManagerFlashSetting.h"

namespace {

// A thirtieth has no exact binary form, so the tests that need a flash to run out exactly tick by
// 0.125 or 0.0625 instead.
constexpr float c_frame = 1.0f / 30.0f;

// Nothing here steps the runtime, so time passes for a flash only through the Tick calls a test
// makes itself.
class FlashManagerTest : public ::testing::Test {
protected:
    FlashManagerTest() {
        scene = runtime.CreateScene("Flashes");
        runtime.SetActiveScene(scene);
        object = runtime.CreateGameObject("Panel", scene);
        renderer = object->AddComponent<engine::Renderer>();
        flashes = object->AddComponent<FlashManager>();
    }
    engine::Color Written() const {
        // Starts from a colour no test expects, so that a block without the property is not
        // mistaken for black.
        engine::Color c{-1, -1, -1, -1};
        renderer->GetPropertyBlock().TryGetColor(engine::Material::PropertyToID("_FlashAddition"), c);
        return c;
    }
    // The red of each of `frames` ticks.
    std::vector<float> Reds(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            flashes->Tick(c_frame);
            out.push_back(flashes->GetCurrentColor().r);
        }
        return out;
    }

    // The pointers below lead to objects made through this runtime, so they are good only while it
    // lives.
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::GameObject* object = nullptr;
    engine::Renderer* renderer = nullptr;
    FlashManager* flashes = nullptr;
};

TEST_F(FlashManagerTest, FlashesAddUpUnclampedIntoTheRenderersFlashColour) {
    // The arguments are duration, frequency, fade, levels, phase amount and colour. Duration 0
    // means endless, so both flashes are still on at the tick and their reds add to 0.8 + 0.8 =
    // 1.6, above 1 because the sum is not clamped. Alpha is not summed: it stays 1.
    flashes->AddOrUpdateFlash(0, 0, 0, 255, 1, {0.8f, 0, 0, 1});
    flashes->AddOrUpdateFlash(0, 0, 0, 255, 1, {0.8f, 0.25f, 0, 1});
    flashes->Tick(c_frame);
    EXPECT_FLOAT_EQ(Written().r, 1.6f);
    EXPECT_FLOAT_EQ(Written().g, 0.25f);
    EXPECT_EQ(Written().a, 1.0f);
}

// Over 2 s at 30 fps a pulse of frequency 1 passes through its whole swing twice.
struct PulseCase {
    const char* what;
    // The phase amount is how far a pulse dips below full: 0.25 gives a low of 1 - 0.25 = 0.75.
    // With an endless flash the fade takes off a constant share instead, so 0.4 leaves 1 - 0.4 =
    // 0.6.
    float frequency, phaseAmt, fade;
    float low, high;  // the least and most it shows
};

class PulseRange : public FlashManagerTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(PulseRange, SwingsBetweenItsBounds) {
    const PulseCase& c = GetParam();
    flashes->AddOrUpdateFlash(0, c.frequency, c.fade, 255, c.phaseAmt, {1, 1, 1, 1});
    const std::vector<float> reds = Reds(60);
    // minmax_element returns iterators, so both are dereferenced below. The samples need not fall
    // exactly on the peaks of the swing, hence the tolerance of 0.01.
    const auto [low, high] = std::minmax_element(reds.begin(), reds.end());
    EXPECT_NEAR(*low, c.low, 0.01f) << c.what;
    EXPECT_NEAR(*high, c.high, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pulses, PulseRange,
                         ::testing::Values(PulseCase{"frequency 0 is steady", 0, 1, 0, 1, 1},
                                           PulseCase{"a full pulse goes black", 1, 1, 0, 0, 1},
                                           PulseCase{"a quarter pulses", 1, 0.25f, 0, 0.75f, 1},
                                           PulseCase{"an endless fade shines at the rest", 0, 1, 0.4f, 0.6f, 0.6f}));

TEST_F(FlashManagerTest, AFadedEndlessFlashDiesAwayInHalfASecondAndIsDropped) {
    FlashManager::FlashPtr glow = flashes->AddOrUpdateFlash(0, 0, 0, 255, 1, {1, 0, 0, 1});
    flashes->Tick(c_frame);
    // Turns the endless flash into one that lasts 0.5 s and fades fully over that time.
    flashes->FadeExistingFlash(glow, 0.5f, 1.0f);
    // Each step takes 0.125 / 0.5 = a quarter off the red. All these values are exact in binary,
    // so they can be compared with EXPECT_EQ.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.0f}) {
        flashes->Tick(0.125f);
        EXPECT_EQ(Written().r, expected);
    }
    EXPECT_TRUE(flashes->IsActive(glow)) << "exactly spent is still shown";
    // Four ticks used up exactly 0.5 s and left 0, which still counts as active. Only a tick that
    // goes below 0 drops the record.
    flashes->Tick(0.125f);
    EXPECT_FALSE(flashes->IsActive(glow));
    EXPECT_EQ(Written().r, 0.0f);

    // A timed flash runs its own course; a dropped one is not changed.
    FlashManager::FlashPtr hit = flashes->AddOrUpdateFlash(2, 0, 0, 255, 1, {1, 0, 0, 1});
    // The flash already has a duration of its own, so the call leaves it at 2 s rather than
    // cutting it to 0.5 s.
    flashes->FadeExistingFlash(hit, 0.5f, 1.0f);
    EXPECT_EQ(hit->m_duration, 2.0f);
    flashes->FadeExistingFlash(glow, 3.0f, 1.0f);
    EXPECT_EQ(glow->m_duration, 0.5f);
    // A null record must simply be ignored; the test passes by getting past this line.
    flashes->FadeExistingFlash(nullptr, 3.0f, 1.0f);
}

TEST_F(FlashManagerTest, ATimedFlashAddsNothingInTheTickItExpires) {
    // Two ticks of 0.0625 s use up the 0.125 s exactly. The flash is still listed then, and the
    // next tick, however short, removes it before its colour is added, so that tick already writes
    // black.
    FlashManager::FlashPtr hit = flashes->AddOrUpdateFlash(0.125f, 0, 0, 255, 1, {1, 0, 0, 1});
    flashes->Tick(0.0625f);
    EXPECT_EQ(Written().r, 1.0f);
    flashes->Tick(0.0625f);
    EXPECT_TRUE(flashes->IsActive(hit)) << "exactly spent is still shown";
    flashes->Tick(0.01f);
    EXPECT_FALSE(flashes->IsActive(hit));
    EXPECT_EQ(flashes->GetActiveCount(), 0u);
    EXPECT_EQ(Written().r, 0.0f);
}

TEST_F(FlashManagerTest, ARefreshKeepsThePhaseAndRestartsTheTime) {
    FlashManager::FlashPtr pulse = flashes->AddOrUpdateFlash(1, 1, 0, 255, 1, {1, 1, 1, 1});
    // Called only to move the pulse on by ten ticks, so that its phase is no longer 0 and a
    // restart would be noticed.
    Reds(10);
    const float phase = pulse->m_t;
    // Passing the record back updates it in place: the same pointer returns, the remaining time
    // goes back to the full 1 s and the phase runs on, so a pulse refreshed by repeated hits does
    // not jump.
    EXPECT_EQ(flashes->AddOrUpdateFlash(1, 1, 0, 255, 1, {1, 1, 1, 1}, pulse), pulse);
    EXPECT_EQ(pulse->m_t, phase);
    EXPECT_EQ(pulse->m_timeRemaining, 1.0f);
    EXPECT_EQ(flashes->GetActiveCount(), 1u) << "one record";

    flashes->AddOrUpdateFlash(1, 0, 0, 255, 1, {1, 1, 1, 1}, pulse);
    EXPECT_EQ(pulse->m_t, 0.0f) << "frequency 0 restarts the phase";

    // A dropped record passed again starts afresh.
    flashes->RemoveFlash(pulse);
    flashes->RemoveFlash(pulse);  // not active: nothing
    EXPECT_EQ(flashes->GetActiveCount(), 0u);
    // Puts a phase on the dropped record that a fresh start has to clear; otherwise the check
    // below could pass by chance.
    pulse->m_t = 3;
    flashes->AddOrUpdateFlash(1, 1, 0, 255, 1, {1, 1, 1, 1}, pulse);
    EXPECT_EQ(pulse->m_t, 0.0f);
}

TEST_F(FlashManagerTest, WritesOnlyOnChangeAndStaysSilentAfterTheLastFlash) {
    // One and a half frames: the flash shows in the first tick and runs out in the second, which
    // writes the black that ends it.
    flashes->AddOrUpdateFlash(c_frame * 1.5f, 0, 0, 255, 1, {1, 0, 0, 1});
    flashes->Tick(c_frame);
    EXPECT_EQ(Written().r, 1.0f);
    flashes->Tick(c_frame);
    EXPECT_EQ(Written(), engine::Color(0, 0, 0, 1)) << "black, once";
    // Anything written after that stays: the manager does not write again while black.
    engine::MaterialPropertyBlock other;
    other.SetColor("_FlashAddition", {0.3f, 0.3f, 0.3f, 1});
    other.SetColor("_EmissionColorPRD", {0.1f, 0.2f, 0.3f, 1});
    // Stands in for other code that writes to the same renderer. The two idle ticks that follow
    // must leave its 0.3 in place.
    renderer->SetPropertyBlock(other);
    flashes->Tick(c_frame);
    flashes->Tick(c_frame);
    EXPECT_EQ(Written().r, 0.3f);

    // A marked block is written again, and what others put in the renderer's block stays.
    flashes->GetMaterialPropertyBlock().SetColor("_RimColorPRD", {0, 1, 0, 1});
    // The mark forces a write although the flash colour is still black. The manager's properties
    // are merged into the renderer's block: flash and rim colour are set, while the emission
    // colour, which the manager's block does not hold, survives.
    flashes->SetPropertyBlockChanged();
    flashes->Tick(c_frame);
    EXPECT_EQ(Written(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_RimColorPRD"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_EmissionColorPRD"), engine::Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(FlashManagerTest, AMirroringManagerAddsItsFlashesToTheOthersColour) {
    auto* base = runtime.CreateGameObject("Hull", scene)->AddComponent<FlashManager>();
    base->AddOrUpdateFlash(0, 0, 0, 255, 1, {0.25f, 0, 0, 1});
    // The base ticks first, so its colour is already worked out when the mirroring manager adds it
    // to its own.
    base->Tick(c_frame);
    flashes->SetInheritFrom(base);
    flashes->AddOrUpdateFlash(0, 0, 0, 255, 1, {0, 0.5f, 0, 1});
    flashes->Tick(c_frame);
    EXPECT_EQ(Written(), engine::Color(0.25f, 0.5f, 0, 1));
    // Without a base only the manager's own green is left; the 0.25 red goes at the next tick.
    flashes->SetInheritFrom(nullptr);
    flashes->Tick(c_frame);
    EXPECT_EQ(Written(), engine::Color(0, 0.5f, 0, 1));
}

TEST_F(FlashManagerTest, AGradientFlashRunsItsColoursThroughTheCurveAndRepeats) {
    // The ramp runs from black to (1, 0.5, 0) and the curve is a straight line over 1 s, so the
    // colour at time t is (t, t / 2, 0). The ticks reach 0.25, then 0.75, then 1.25, which wraps
    // round to 0.25.
    const ColorGradient ramp({{{0, 0, 0, 1}, 0.0f}, {{1, 0.5f, 0, 1}, 1.0f}}, {});
    FlashManagerFlashSetting setting;
    setting.m_useGradientAndCurve = true;
    setting.m_gradient = ramp;
    setting.m_animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    setting.m_curveTimeLength = 1.0f;
    setting.m_fadeEffect = 1.0f;  // not used by a gradient
    FlashManager::FlashPtr flash = flashes->AddOrUpdateFlash(setting);
    EXPECT_TRUE(flash->m_useGradientAndCurve);
    flashes->Tick(0.25f);
    EXPECT_FLOAT_EQ(Written().r, 0.25f);
    EXPECT_FLOAT_EQ(Written().g, 0.125f);
    flashes->Tick(0.5f);
    EXPECT_FLOAT_EQ(Written().r, 0.75f);
    flashes->Tick(0.5f);  // past its length: round again
    EXPECT_FLOAT_EQ(Written().r, 0.25f);
}

TEST_F(FlashManagerTest, AnExpiredRecordNobodyHoldsServesTheNextFlashAsANewOne) {
    // A gradient flash leaves a phase, a curve and a gradient behind when it expires.
    FlashManagerFlashSetting gradient;
    gradient.m_useGradientAndCurve = true;
    gradient.m_gradient = ColorGradient({{{0, 0, 0, 1}, 0.0f}, {{1, 0.5f, 0, 1}, 1.0f}}, {});
    gradient.m_animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    gradient.m_curveTimeLength = 1.0f;
    gradient.m_duration = 0.5f;
    // Kept as a raw pointer so that the test does not hold the record, which makes it free for
    // reuse once it has expired. It serves only for comparing addresses.
    const FlashManager::ActiveFlash* expired = flashes->AddOrUpdateFlash(gradient).get();
    FlashManager::FlashPtr held = flashes->AddOrUpdateFlash(0.1f, 1, 0.5f, 4, 0.5f, {0, 1, 0, 1});
    // Thirty ticks make 1 s, longer than both the 0.5 s and the 0.1 s flash.
    Reds(30);  // both expire; only the gradient's record is free
    ASSERT_EQ(flashes->GetActiveCount(), 0u);
    const FlashManager::ActiveFlash heldBefore = *held;

    FlashManager::FlashPtr plain = flashes->AddOrUpdateFlash(1, 0, 0, 255, 1, {1, 0, 0, 1});
    EXPECT_EQ(plain.get(), expired) << "the free record is taken again";
    // A default record is the yardstick: each field the gradient flash used must be back at its
    // default. A leftover linear curve, for one, would give 0.5 at 0.5.
    const FlashManager::ActiveFlash fresh;
    EXPECT_FALSE(plain->m_useGradientAndCurve);
    EXPECT_EQ(plain->m_t, 0.0f);
    EXPECT_EQ(plain->m_gradientTime, fresh.m_gradientTime);
    EXPECT_EQ(plain->m_curve.Evaluate(0.5f), fresh.m_curve.Evaluate(0.5f));
    EXPECT_EQ(plain->m_gradient.Evaluate(1.0f).g, fresh.m_gradient.Evaluate(1.0f).g);
    flashes->Tick(c_frame);
    EXPECT_EQ(Written().r, 1.0f);
    EXPECT_EQ(Written().g, 0.0f) << "nothing of the gradient shows";

    // The only record that was free is in use by now and the other is held by the test, so this
    // flash needs a new one. The held record must keep its old colour and levels.
    FlashManager::FlashPtr other = flashes->AddOrUpdateFlash(1, 0, 0, 255, 1, {0, 0, 1, 1});
    EXPECT_NE(other, held) << "a record someone holds is never handed out";
    EXPECT_EQ(held->m_maxColor.g, heldBefore.m_maxColor.g);
    EXPECT_EQ(held->m_levels, heldBefore.m_levels);
}

// A lighting object of the away levels, as far as flashes go.
class Lamp final : public engine::Component, public FlashColourTarget {
public:
    void SetFlashColor(const engine::Color& colour) override { taken.push_back(colour); }
    // Keeps every colour received, in order, so a needless second call would show up as an extra
    // entry.
    std::vector<engine::Color> taken;
};

TEST_F(FlashManagerTest, TheAwayTeamVariantLightsItsLightingObjectInsteadOfRenderers) {
    engine::GameObject* room = runtime.CreateGameObject("Room", scene);
    auto* lamp = room->AddComponent<Lamp>();
    auto* lighting = room->AddComponent<FlashManagerAwayTeamLightingObject>();
    lighting->m_lightingObject = lamp;
    lighting->AddOrUpdateFlash(0, 0, 0, 255, 1, {0, 0, 0.5f, 1});
    // The colour is the same in both ticks, so only the first one passes it on.
    lighting->Tick(c_frame);
    lighting->Tick(c_frame);
    EXPECT_EQ(lamp->taken, (std::vector<engine::Color>{{0, 0, 0.5f, 1}})) << "once, on change";
}

// Fills a catalogue with twelve settings whose reds are different powers of two. Any set of
// running flashes then has its own sum, exact in a float, and one comparison shows both what is on
// and that nothing else is.
class DamageFlashTest : public FlashManagerTest {
protected:
    DamageFlashTest() {
        engine::GameObject* holder = runtime.CreateGameObject("Flashes", scene);
        catalogue = holder->AddComponent<FlashCatalogue>();
        // The position in this list is the number passed to Bit(): 0 is the ordinary hit, 1 the
        // hit when already destroyed, 4 critical health, and so on. Reordering the list changes
        // what the expectations below mean.
        FlashManagerFlashSetting** slots[] = {
            &catalogue->m_damageHitFlash,      &catalogue->m_damageHitFlashAlreadyDestroyed,
            &catalogue->m_lowHealthFlash,      &catalogue->m_lowHealthFlashSystem,
            &catalogue->m_criticalHealthFlash, &catalogue->m_destroyedFlash,
            &catalogue->m_irradiatedState,     &catalogue->m_beingIrradiatedFlash,
            &catalogue->m_healingFlash,        &catalogue->m_healCompleteFlash,
            &catalogue->m_oxygenDamageFlash,   &catalogue->m_frozenDeathFlash};
        // Each setting its own red, so the sum tells which are on.
        for (size_t i = 0; i < std::size(slots); ++i) {
            settings[i].m_maxColor = {static_cast<float>(1 << i), 0, 0, 1};
            *slots[i] = &settings[i];
        }
        // Added once the catalogue is filled and a flash manager is on the same object, since it
        // draws on both.
        damage = object->AddComponent<DamageFlash>();
    }
    static float Bit(int i) { return static_cast<float>(1 << i); }
    float Red() {
        flashes->Tick(c_frame);
        return flashes->GetCurrentColor().r;
    }

    FlashCatalogue* catalogue = nullptr;
    FlashManagerFlashSetting settings[12];
    DamageFlash* damage = nullptr;
};

TEST_F(DamageFlashTest, PicksTheCataloguesFlashesForWhatHappens) {
    EXPECT_EQ(damage->GetFlashManager(), flashes) << "the manager beside it";
    damage->DoFlash();
    damage->DoFlash();
    // Two separate records would give 2 here instead of 1.
    EXPECT_EQ(Red(), Bit(0)) << "one hit flash, refreshed";
    damage->DoLowHealth(true, false);
    EXPECT_EQ(Red(), Bit(0) + Bit(4));
    // Critical health gives way to the system variant within one record, so the sum goes from 1 +
    // 16 = 17 to 1 + 8 = 9, not to 25.
    damage->DoLowHealth(false, true);
    EXPECT_EQ(Red(), Bit(0) + Bit(3)) << "the same record, now the system variant";
    // Taken out by hand so that the hit does not count in the sums that follow.
    flashes->RemoveFlash(damage->m_activeFlash);

    // Being destroyed lets go of the low-health flash, which fades out rather than stopping at
    // once, and from here on DoFlash picks the already-destroyed setting.
    damage->DoDestroyed();
    EXPECT_EQ(damage->m_lowHealthFlash, nullptr);
    damage->DoFlash();
    damage->DoRadiationDamage(true);
    EXPECT_EQ(damage->m_activeRadiationFlash, nullptr) << "refused while destroyed";
    // Sixteen ticks are about 0.53 s, enough for the released flash to fade away. What remains is
    // 2 + 32 = 34.
    for (int i = 0; i < 16; ++i) Red();  // the low-health flash dies away
    EXPECT_EQ(Red(), Bit(1) + Bit(5)) << "the already-destroyed hit, in the hit record";
    damage->ReturnToNormal();
    EXPECT_EQ(damage->m_destroyedFlash, nullptr);
    flashes->RemoveFlash(damage->m_activeFlash);
    for (int i = 0; i < 16; ++i) Red();
    EXPECT_EQ(Red(), 0.0f);

    damage->DoRadiationDamage(false);
    EXPECT_EQ(Red(), Bit(7));
    // True adds the irradiated state on top of the radiation flash that is already running: 128 +
    // 64 = 192.
    damage->DoRadiationDamage(true);
    EXPECT_EQ(Red(), Bit(7) + Bit(6));
    damage->ResetIrradiated();
    EXPECT_EQ(damage->m_isIrradiatedFlash, nullptr);
    flashes->RemoveFlash(damage->m_activeRadiationFlash);
    for (int i = 0; i < 16; ++i) Red();

    damage->StartHealingFlash();
    EXPECT_EQ(Red(), Bit(8));
    // The healing flash stops at once instead of fading: the very next tick shows 512 alone, not
    // 256 + 512.
    damage->StopHealingFlash(true);
    EXPECT_EQ(damage->m_healingFlash, nullptr);
    EXPECT_EQ(Red(), Bit(9)) << "the heal-complete flash, held by nobody";
    EXPECT_EQ(flashes->GetActiveCount(), 1u);
}

TEST_F(DamageFlashTest, TheUpgradeFlashIsASteadyVioletThatFadesOverASecond) {
    damage->DoUpgradeFlash();
    // A tick of no length works out the colour without using any of the flash's time.
    flashes->Tick(0.0f);
    EXPECT_EQ(flashes->GetCurrentColor(), engine::Color(0.75f, 0, 0.95f, 1));
    // Half of the second is gone, so blue is 0.95 * 0.5 = 0.475. The next tick brings the total to
    // 1.1 s, past the end, and the record is dropped.
    flashes->Tick(0.5f);
    EXPECT_NEAR(flashes->GetCurrentColor().b, 0.475f, 1e-4f);
    flashes->Tick(0.6f);
    EXPECT_EQ(flashes->GetActiveCount(), 0u);
}

}  // namespace
