#pragma once

#include "foundation/SyncObject.h"

#include <string>

class CStadion;
class IVerein;

/// A club's sale of its stadium's name for some seasons. It always travels to clients as a full record.
class CStadionnamevertrag final : public CSyncObject {
public:
    CStadionnamevertrag() = default;
    explicit CStadionnamevertrag(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, unsigned contract in the registry.
    static CStadionnamevertrag* Create();

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Stadionnamevertrag, m_iId}; }
    int GetVereinsId() const { return m_iVereinsId; }
    /// -1 when the club does not exist.
    int GetStadionId() const;
    const std::u16string& GetAlterName() const { return m_strAlterName; }
    const std::u16string& GetNeuerName() const { return m_strNeuerName; }
    /// In seasons.
    int GetLaufzeit() const { return m_u8Laufzeit; }
    int GetRestlaufzeit() const { return m_u8Restlaufzeit; }
    int GetJahresbetrag() const { return m_iJahresbetrag; }
    int GetEinmalbetrag() const { return m_iEinmalbetrag; }
    int GetPartnerId() const { return m_iPartnerId; }
    bool IstAngebotErstellt() const { return m_bAngebotErstellt; }
    /// Signed, and waiting for the next season start.
    bool WartetAufBeginn() const { return m_bNeu; }

    /// Signs the contract; the stadium keeps its name until the next season start.
    void Abschliessen(const IVerein* verein, int jahresbetrag, int einmalbetrag, int partnerId,
                      const std::u16string& name, std::uint8_t saisons);
    /// Adds the agreed length once more; the next season start pays the one-off amount again.
    void Verlaengern();
    void Saisonstart();
    /// The caller then removes the contract if it has no seasons left.
    void Saisonende();
    /// Queues the renewal offer half a year before the contract ends.
    void Wochenwechsel();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    CStadion* GetStadion() const;

    int m_iId = -1;
    std::u16string m_strAlterName;
    std::u16string m_strNeuerName;
    int m_iVereinsId = -1;
    std::uint8_t m_u8Laufzeit = 0;
    std::uint8_t m_u8Restlaufzeit = 0;
    int m_iJahresbetrag = 0;
    int m_iEinmalbetrag = 0;
    int m_iPartnerId = -1;
    bool m_bAngebotErstellt = false;
    bool m_bNeu = false;
};
