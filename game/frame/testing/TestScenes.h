// Test support: scenes built in code, by name, for tests that load and unload scenes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

class TestScenes : public engine::SceneSource {
public:
    using Builder = std::function<void(engine::Scene&)>;

    void Add(const std::string& name, Builder builder = {}) { m_builders[name] = std::move(builder); }
    bool HasScene(const std::string& name) const override { return m_builders.count(name) != 0; }
    bool BuildScene(const std::string& name, engine::Scene& scene) override {
        m_built.push_back(name);
        if (const Builder& builder = m_builders.at(name)) builder(scene);
        return true;
    }
    // Names of the scenes built so far, in build order.
    const std::vector<std::string>& GetBuilt() const { return m_built; }

private:
    std::map<std::string, Builder> m_builders;
    std::vector<std::string> m_built;
};
