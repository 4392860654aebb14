/*
 * Checks the life of an on-screen keyboard from both sides: the user's handle and the device
 * showing it, here a scripted one that stands in for the platform. Constructing a device makes it
 * current, and TouchScreenKeyboard::Open goes to whichever is current. That link is process-wide,
 * so each test keeps its devices in local scope and leaves none behind for the next.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/ScriptedTouchScreenKeyboard.h"

namespace engine {
namespace {

using Status = TouchScreenKeyboard::Status;

// A limit of 0 does not cut the text: "kept" below is opened with it and reads back whole.
TouchScreenKeyboard::Options WithText(std::u16string text, int32_t limit = 0) {
    TouchScreenKeyboard::Options options;
    options.text = std::move(text);
    options.characterLimit = limit;
    return options;
}

TEST(TouchScreenKeyboardTest, WithoutABackendTheDeviceHasNone) {
    EXPECT_FALSE(TouchScreenKeyboard::IsSupported());
    EXPECT_EQ(TouchScreenKeyboard::Open(WithText(u"abc")), nullptr);
}

TEST(TouchScreenKeyboardTest, TheScriptedKeyboardEditsWithinTheLimitAndEndsOnce) {
    ScriptedTouchScreenKeyboard device;
    ASSERT_TRUE(TouchScreenKeyboard::IsSupported());
    std::shared_ptr<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open(WithText(u"Ann", 5));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(device.GetShownCount(), 1);
    EXPECT_EQ(device.GetShownOptions()[0].characterLimit, 5);
    EXPECT_TRUE(keyboard->IsActive());

    // "Ann" fills 3 of 5 places, so only "ab" of the six typed characters fits.
    device.Type(u"abcdef");
    EXPECT_EQ(keyboard->GetText(), u"Annab") << "cut at the limit";
    device.Backspace();
    EXPECT_EQ(keyboard->GetText(), u"Anna");

    device.Cancel();
    device.Submit();
    EXPECT_EQ(keyboard->GetStatus(), Status::Canceled) << "the first end wins";
    EXPECT_FALSE(device.IsShowing());
    device.Type(u"x");
    keyboard->SetText(u"late");
    EXPECT_EQ(keyboard->GetText(), u"Anna") << "an ended keyboard keeps its last text";
}

TEST(TouchScreenKeyboardTest, OneKeyboardIsUpAtATime) {
    ScriptedTouchScreenKeyboard device;
    auto first = TouchScreenKeyboard::Open(WithText(u"one"));
    // `first` is still held, so the backend's weak reference can lock it and end it before the
    // second is made.
    auto second = TouchScreenKeyboard::Open(WithText(u"two"));
    EXPECT_EQ(first->GetStatus(), Status::LostFocus);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(device.GetOpenKeyboard(), second);

    second->Close();
    EXPECT_EQ(second->GetStatus(), Status::LostFocus);
    EXPECT_FALSE(device.IsShowing());
}

TEST(TouchScreenKeyboardTest, AKeyboardOutlivingItsDeviceReadsAsEnded) {
    std::shared_ptr<TouchScreenKeyboard> keyboard;
    {
        // The inner scope destroys the device while `keyboard` lives on; the base destructor
        // clears m_backend before ending it, since the derived Hide is gone by then.
        ScriptedTouchScreenKeyboard device;
        keyboard = TouchScreenKeyboard::Open(WithText(u"kept"));
    }
    EXPECT_FALSE(TouchScreenKeyboard::IsSupported());
    EXPECT_EQ(keyboard->GetStatus(), Status::LostFocus);
    EXPECT_EQ(keyboard->GetText(), u"kept");
    keyboard->Close();  // nothing left to tell
}

TEST(TouchScreenKeyboardTest, ReleasingTheLastReferenceTakesItDown) {
    ScriptedTouchScreenKeyboard device;
    // The returned pointer is a temporary that dies at the semicolon, and the backend holds only a
    // weak reference.
    TouchScreenKeyboard::Open(WithText(u"gone"));
    EXPECT_FALSE(device.IsShowing());
    device.Submit();  // no keyboard up: nothing to end
}

TEST(TouchScreenKeyboardTest, TheNewestDeviceIsCurrentUntilItGoes) {
    ScriptedTouchScreenKeyboard outer;
    {
        ScriptedTouchScreenKeyboard inner;
        auto keyboard = TouchScreenKeyboard::Open(WithText(u""));
        EXPECT_EQ(inner.GetShownCount(), 1);
        EXPECT_EQ(outer.GetShownCount(), 0);
    }
    EXPECT_EQ(TouchScreenKeyboardBackend::TryCurrent(), &outer);
}

TEST(TouchScreenKeyboardTest, AnOlderDeviceMayGoBeforeANewerOne) {
    auto oldest = std::make_unique<ScriptedTouchScreenKeyboard>();
    auto middle = std::make_unique<ScriptedTouchScreenKeyboard>();
    {
        ScriptedTouchScreenKeyboard newest;
        // Unlinking from the middle of the chain: newest's link is rewritten from middle to
        // oldest, while the current one stays.
        middle.reset();
        EXPECT_EQ(TouchScreenKeyboardBackend::TryCurrent(), &newest);
    }
    // The middle one went first, then the newest: the oldest is current, not the middle one that is gone.
    ASSERT_EQ(TouchScreenKeyboardBackend::TryCurrent(), oldest.get());
    // The count is of keyboards shown so far, so it reads 1 although this one has already been
    // released.
    TouchScreenKeyboard::Open(WithText(u"x"));
    EXPECT_EQ(oldest->GetShownCount(), 1);
    oldest.reset();
    EXPECT_EQ(TouchScreenKeyboardBackend::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace engine
