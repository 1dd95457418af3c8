#pragma once

#include <string>

class CSpielstand;
class IPosition;

/// A formation: 1 is 5-4-1, 2 is 5-3-2, 3 is 4-5-1, 4 is 4-4-2, 5 is 4-3-3, 6 is 3-5-2 and 7 is 3-4-3.
class ISystem {
public:
    static constexpr int kSystem541 = 1;
    static constexpr int kSystem532 = 2;
    static constexpr int kSystem451 = 3;
    static constexpr int kSystem442 = 4;
    static constexpr int kSystem433 = 5;
    static constexpr int kSystem352 = 6;
    static constexpr int kSystem343 = 7;
    /// The number of a formation that the manager has saved.
    static constexpr int kGespeichertesSystem = 8;
    /// The number of a formation whose places the manager has moved himself.
    static constexpr int kEigenesSystem = 9;

    /// Place 0 (the goalkeeper's) to 10; null otherwise.
    virtual IPosition* GetPosition(int index) = 0;
    /// The manager's name for it. A network client may ask the server for it.
    virtual const std::u16string& GetName() const = 0;
    /// Players per team part; untouched for a number outside 1 to 7.
    virtual void GetVerteilung(int& abwehr, int& mittelfeld, int& sturm) const = 0;
    /// The formation's number.
    virtual int GetSystem() const = 0;
    virtual ~ISystem() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void Unpack(CSpielstand* spielstand) = 0;
    virtual void Pack(CSpielstand* spielstand, bool zuruecksetzen) = 0;
};
