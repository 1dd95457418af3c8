#pragma once

#include <cstdint>

class CLiga;
class CSpielerVertrag;
class CTeam;
class CVerein;

/// The tables behind players' salaries and market values.
class CSpielerGehalt final {
public:
    static const CSpielerGehalt& GetInstance();

    /// 1 for the top division of a great football nation, down to 5.
    int GetGehaltsklasse(const CLiga& liga) const;
    /// The usual salary at the team (null: outside the leagues) for that strength, times the factor.
    std::int32_t GetGehalt(const CTeam* team, float faktor, float staerke) const;
    /// Lowers a salary far above the running contract's by its remaining seasons, and rounds to thousands.
    std::int32_t PasseGehaltAn(const CVerein* verein, float gehalt, const CSpielerVertrag* vertrag) const;
    /// The market value of that strength before any factor.
    std::int32_t GetGrundwert(float staerke) const;
    float GetAltersfaktor(int alter) const;
};
