// Whether a missing crew member kept in the campaign save can still be played with this content:
// its primary role and every look it names must be in the catalogues. A record that cannot be
// is skipped by the rescues but kept in the save as it is, so nothing is lost should the content
// come back.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CrewMemberData;

class RescueRecordCheck {
public:
    // What the content lacks for the record, or nothing when it can be used; a catalogue that is
    // not loaded checks nothing.
    static std::optional<std::string> Problem(CrewMemberData& record);
    // The records of `list` that can be used, in order; each one skipped is an error line naming
    // the save file, the field and the entry.
    template <class List>
    static std::vector<CrewMemberData*> Usable(const List& list, const std::string& saveName, const char* field) {
        std::vector<CrewMemberData*> out;
        for (size_t i = 0; i < list.size(); ++i) {
            CrewMemberData* record = list[i].get();
            if (!record) continue;
            if (std::optional<std::string> problem = Problem(*record))
                ReportSkipped(saveName, field, i, *problem);
            else
                out.push_back(record);
        }
        return out;
    }

    // Whether any record of `list` can be used; quiet, for checks made again and again.
    template <class List>
    static bool AnyUsable(const List& list) {
        for (const auto& record : list)
            if (record && !Problem(*record)) return true;
        return false;
    }

private:
    static void ReportSkipped(const std::string& saveName, const char* field, size_t index, const std::string& problem);
};
