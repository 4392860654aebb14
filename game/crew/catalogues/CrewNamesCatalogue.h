// The names generated crew members are given: male and female first names, surnames and alien
// names, filled by the name assets at start-up. Lives for the whole run.
#pragma once

#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"

namespace engine {
class SeededRandom;
}

class CrewNamesCatalogue : public OstervaineCommon::Singleton<CrewNamesCatalogue> {
public:
    void Awake() override;

    void RegisterSurnames(const std::vector<std::string>& names);
    void RegisterFirstNamesMale(const std::vector<std::string>& names);
    void RegisterFirstNamesFemale(const std::vector<std::string>& names);
    void RegisterAlienNames(const std::vector<std::string>& names);

    // Uniform from the shared random source, or the entry at the generator's next integer modulo
    // the count; empty when the list is.
    std::string GetSurname() const;
    std::string GetFirstNameMale() const;
    std::string GetFirstNameFemale() const;
    std::string GetAlienName() const;
    std::string GetSurname(engine::SeededRandom& r) const;
    std::string GetFirstNameMale(engine::SeededRandom& r) const;
    std::string GetFirstNameFemale(engine::SeededRandom& r) const;
    std::string GetAlienName(engine::SeededRandom& r) const;

    const std::vector<std::string>& GetSurnames() const { return m_surnameData; }
    const std::vector<std::string>& GetFirstNamesMale() const { return m_firstNameDataMale; }
    const std::vector<std::string>& GetFirstNamesFemale() const { return m_firstNameDataFemale; }
    const std::vector<std::string>& GetAlienNames() const { return m_alienNameData; }

private:
    std::vector<std::string> m_firstNameDataMale;
    std::vector<std::string> m_firstNameDataFemale;
    std::vector<std::string> m_surnameData;
    std::vector<std::string> m_alienNameData;
};
