/*
 * Checks that text set in code on ReplaceMultiFontText reaches the MultiFontTextMesh on the same
 * object unchanged, and that an error is logged when the object has no such mesh.
 */
#include "game/interface/widgets/ReplaceMultiFontText.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

TEST(ReplaceMultiFontText, TheMeshOnItsObjectShowsTheTextAsItIsWritten) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Brand");
    // The object stays inactive until both components and the text are in place, so activation
    // finds all of them.
    o->SetActive(false);
    auto* mesh = o->AddComponent<MultiFontTextMesh>();
    o->AddComponent<ReplaceMultiFontText>()->SetNewText("VELTRANIX ^1");
    o->SetActive(true);
    EXPECT_EQ(mesh->GetBasicString(), u"VELTRANIX ^1");
}

TEST(ReplaceMultiFontText, WithoutATextMeshItSaysSo) {
    engine::LogCapture log;
    engine::Runtime runtime;
    runtime.CreateGameObject("Brand")->AddComponent<ReplaceMultiFontText>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MultiFontTextMesh is missing"));
}

}  // namespace
