#pragma once

#include "economy/Werbekonditionen.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/Datum.h"
#include "spielkern/IWerbevertrag.h"

/// Why a sponsor would help out.
enum class SonderzahlungsGrund : std::int32_t {
    Keiner = 0,
    Defizit = 1,
    Abstiegsgefahr = 2
};

class CWerbevertrag final : public CSyncObject, public IWerbevertrag, private SWerbekonditionen {
public:
    CWerbevertrag() = default;
    explicit CWerbevertrag(CSpielstand* spielstand) { Load(spielstand); }
    /// A new contract in the registry, to be filled by one of the two Init operations.
    static CWerbevertrag* Create();
    /// Terms without a negotiation, as computer clubs get them.
    void InitDirekt(CTeam* team, CWerbepartner* partner, WerbevertragArt art);
    void InitAusAngebot(const CWerbeangebot* angebot);
    void BerechneKonditionen(std::int64_t wert);

    std::int32_t GetId() const override { return m_iId; }
    std::int32_t GetTeamId() const override { return m_iTeamId; }
    std::int32_t GetWerbepartnerId() const override { return m_iWerbepartnerId; }
    std::uint8_t GetLaufzeit() const override { return m_u8Laufzeit; }
    std::int64_t GetBetrag() const override { return m_i64Betrag; }
    IWerbepartner* GetWerbepartner() const override;
    ITeam* GetTeam() const override;
    WerbevertragArt GetArt() const override { return m_eArt; }
    std::int32_t GetLigaPraemie() const override { return m_iLigaPraemie; }
    std::int32_t GetPokalPraemie() const override { return m_iPokalPraemie; }
    std::int32_t GetIntPokalPraemie() const override { return m_iIntPokalPraemie; }
    std::uint8_t GetKlausel0() const override { return m_au8Klauseln[0]; }
    std::uint8_t GetKlausel2() const override { return m_au8Klauseln[2]; }
    std::uint8_t GetKuendigungsklausel() const override { return m_au8Klauseln[KUENDIGUNGSKLAUSEL]; }
    std::uint8_t GetAbstiegsklausel() const override { return m_au8Klauseln[ABSTIEGSKLAUSEL]; }
    std::uint8_t GetAufstiegsklausel() const override { return m_au8Klauseln[AUFSTIEGSKLAUSEL]; }
    bool IstSonderzahlungGeleistet() const override { return m_bSonderzahlungGeleistet; }
    bool HatSaisonaktion() const override { return m_bSaisonaktion; }
    const CDatum& GetDatum() const override { return m_Datum; }
    bool IstSonderzahlungGeprueft() const override { return m_bSonderzahlungGeprueft; }
    bool IstTerminGehalten() const override { return m_bTerminGehalten; }
    Zusatzleistung GetZusatzleistung() const override { return m_iZusatzleistung; }
    std::uint8_t GetZielplatz() const override { return m_u8Zielplatz; }
    void SetZielplatz(std::uint8_t platz) { Setze(m_u8Zielplatz, platz); }
    bool IstZusatzleistungGenutzt() const override { return m_bZusatzleistungGenutzt; }
    std::int32_t GetNachfolgerId() const override { return m_iNachfolgerId; }
    bool LaeuftWeiter() const override { return m_u8Laufzeit > 1 || (m_u8Laufzeit == 1 && m_iNachfolgerId != -1); }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::Werbevertrag, m_iId}; }
    /// The registry's savegame section, in which each record follows its ID.
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);
    /// Reads the section's contracts into that registry.
    static void LiesAbschnitt(TVerwaltungsArt<CWerbevertrag>::Typ& ziel, CSpielstand* spielstand);
    /// One contract of the section, its ID and its record.
    static void LiesSatz(TVerwaltungsArt<CWerbevertrag>::Typ& ziel, CSpielstand* spielstand);

    void SetId(std::int32_t id) { m_iId = id; }
    std::int32_t GetUserId() const { return m_iUserId; }
    void SetUserId(std::int32_t userId) { Setze(m_iUserId, userId); }
    void SetTeamId(std::int32_t teamId) { Setze(m_iTeamId, teamId); }
    void SetWerbepartnerId(std::int32_t partnerId) { Setze(m_iWerbepartnerId, partnerId); }
    void SetArt(WerbevertragArt art) { Setze(m_eArt, art); }
    void SetLaufzeit(std::uint8_t saisons) { Setze(m_u8Laufzeit, saisons); }
    void SetBetrag(std::int64_t betrag) { Setze(m_i64Betrag, betrag); }
    void SetDatum(const CDatum& datum) { Setze(m_Datum, datum); }
    void SetSaisonaktion(bool aktion) { Setze(m_bSaisonaktion, aktion); }
    std::int32_t GetSaisonwert() const { return m_iSaisonwert; }
    void SetSaisonwert(std::int32_t wert) { Setze(m_iSaisonwert, wert); }
    void SetZusatzleistungGenutzt(bool genutzt) { Setze(m_bZusatzleistungGenutzt, genutzt); }
    /// The sponsor has had his appointment with the manager.
    void SetTerminGehalten(bool gehalten) { Setze(m_bTerminGehalten, gehalten); }

    /// Applies the promotion or the relegation clause to the yearly amount and the league premium.
    void WendeKlauselAn(bool aufstieg);
    void PruefeKuendigung();
    void ZahlePraemien();
    /// Whether the sponsor pays for an appointment; the caller books the fee.
    bool Sponsorentermin(std::int32_t& honorar);
    SonderzahlungsGrund PruefeSonderzahlung();
    /// Books a special payment and returns it; 0 for none.
    std::int64_t Sonderzahlung(bool erzwungen);
    /// Counts every contract down and ends those that have run out.
    static void Saisonende();

private:
    static constexpr std::int32_t SAISONWERT_ANFANG = 60;

    template <class Archiv>
    void Felder(Archiv& a);

    std::int32_t m_iId = -1;
    CDatum m_Datum;
    bool m_bZusatzleistungGenutzt = false;
    std::int32_t m_iSaisonwert = SAISONWERT_ANFANG;
    std::uint8_t m_u8Sonderzahlungsprozent = 0;
    bool m_bSonderzahlungGeleistet = false;
    bool m_bSaisonaktion = false;
    bool m_bSonderzahlungGeprueft = false;
    bool m_bTerminGehalten = false;
    std::int32_t m_iNachfolgerId = -1;
};
SPIELKERN_KONKRET(IWerbevertrag, CWerbevertrag);
