// Writes a saved record as compact JSON text, straight into a string (no document tree): members
// in the order the record lists them, absent values as null, floats in the shortest form that
// reads back to the same float, strings as valid UTF-8 (broken sequences become U+FFFD) and
// non-finite numbers as the strings "NaN", "Infinity" and "-Infinity".
#pragma once

#include <string>
#include <vector>

#include "game/frame/persistence/SaveFieldVisitor.h"

class JsonSaveWriter final : public SaveFieldVisitor {
public:
    template <class Record>
    static std::string Write(Record& record, size_t sizeHint = 0) {
        JsonSaveWriter writer(sizeHint);
        writer.BeginObject(nullptr);
        record.VisitSaveFields(writer);
        writer.EndObject();
        return std::move(writer.m_out);
    }

    bool IsReading() const override { return false; }
    Presence Peek(const char* name) override { return Presence::Present; }
    void Null(const char* name) override;

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, uint64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, SaveDateTime& v) override;

    Presence BeginObject(const char* name) override;
    void EndObject() override;
    Presence BeginArray(const char* name, size_t& size) override;
    void EndArray() override;
    Presence BeginMap(const char* name, size_t& size) override;
    void MapKey(std::string& key) override;
    void EndMap() override;

private:
    explicit JsonSaveWriter(size_t sizeHint);
    // The separator and key before a value.
    void Prefix(const char* name);
    void AppendString(const std::string& text);
    void Open(const char* name, char bracket);
    void Close(char bracket);

    std::string m_out;
    std::vector<bool> m_hasMembers;  // per open structure
    bool m_keyWritten = false;       // MapKey wrote the prefix of the next value
};
