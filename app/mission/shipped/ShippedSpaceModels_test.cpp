// The shipped models seen outside the ship load, and each stays a small readable shape: one root
// named after its file, a few dozen to a few hundred triangles, lit parts with a normal for every
// corner (the sky and the flame are unlit).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/model/Model.h"

namespace {

TEST(ShippedSpaceModels, EachLoadsAsOneSmallNamedShape) {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    struct Expected {
        const char* name;
        bool lit;
    };
    for (const Expected& e : {Expected{"PlayerShipHull", true}, Expected{"ExhaustFlame", false},
                              Expected{"Skybox", false}, Expected{"JumpGate", true}, Expected{"SpaceStation", true},
                              Expected{"Fighter", true}, Expected{"LightCruiser", true}, Expected{"BoardingShip", true},
                              Expected{"Freighter", true}, Expected{"Mothership", true}, Expected{"Drone", true},
                              Expected{"ShipShot", false}, Expected{"BeamCore", false}}) {
        SCOPED_TRACE(e.name);
        const auto* model = content.Load<engine::Model>(std::string("models/") + e.name + ".gltf");
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->GetRootNodes().size(), 1u);
        EXPECT_EQ(model->GetNodes()[static_cast<size_t>(model->GetRootNodes()[0])].m_name, e.name);
        size_t triangles = 0;
        for (const engine::ModelMesh& mesh : model->GetMeshes())
            for (const engine::ModelPrimitive& p : mesh.m_primitives) {
                triangles += p.m_indices.size() / 3;
                EXPECT_EQ(p.m_normals.size(), e.lit ? p.m_positions.size() : 0u);
            }
        EXPECT_GE(triangles, 16u);
        EXPECT_LE(triangles, 800u);
    }
}

}  // namespace
