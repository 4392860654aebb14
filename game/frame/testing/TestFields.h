// Test support, for tests that build their objects in code: sets a component's or an asset's
// serialised fields from JSON the way content does. A reference or asset value is a name given
// with Name(). Apply answers the problems, one per line, empty when the fields read cleanly.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/ContentReport.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Component.h"

class TestFields : public engine::FieldLinks {
public:
    TestFields& Name(const std::string& key, engine::Object* object) {
        m_named[key] = object;
        return *this;
    }

    template <class T>
    std::string Apply(T& target, const nlohmann::json& fields) {
        m_problems.clear();
        engine::ContentReport report(engine::ContentReport::Mode::Collect);
        engine::JsonFieldReader reader(fields, "test", "", report, *this);
        target.VisitFields(reader);
        reader.Finish();
        std::string problems;
        for (const std::string& line : report.GetLines()) problems += line + "\n";
        return problems + m_problems;
    }

    void Reference(const nlohmann::json& value, const engine::ReferenceSlot& slot,
                   const engine::FieldLocation& where) override {
        engine::Object* object = Lookup(value, where);
        if (object && !slot.set(object)) m_problems += where.field + ": wrong type\n";
    }

    bool AssetValue(const nlohmann::json& value, const std::type_info& expected, const engine::FieldLocation& where,
                    engine::Asset*& out) override {
        auto* asset = dynamic_cast<engine::Asset*>(Lookup(value, where));
        if (!asset || !engine::TypeNames::IsInstanceOf(*asset, expected)) {
            m_problems += where.field + ": not an asset of the expected type\n";
            return false;
        }
        out = asset;
        return true;
    }

private:
    engine::Object* Lookup(const nlohmann::json& value, const engine::FieldLocation& where) {
        auto it = value.is_string() ? m_named.find(value.get<std::string>()) : m_named.end();
        if (it == m_named.end()) {
            m_problems += where.field + ": unknown name " + value.dump() + "\n";
            return nullptr;
        }
        return it->second;
    }

    std::map<std::string, engine::Object*> m_named;
    std::string m_problems;
};
