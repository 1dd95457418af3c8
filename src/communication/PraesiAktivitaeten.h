#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "spielkern/Signale.h"

class CAngestellte;
class CEMail;
class CLiga;
class CPraesident;
class CSpieler;
class CSpielplan;
class CSpielstand;
class CTeam;
class CUser;
class CVerein;
class CVereinskapital;
class ISpielbericht;

/// What the president of a human manager's club does on his own, and the state of his running affairs.
class CPraesiAktivitaeten final {
public:
    /// The manager whose president this is; nothing happens until he is set.
    void SetUser(CUser* user);
    /// Looks the club and its people up again; false when one is missing. The daily run and the answers do so
    /// themselves.
    bool Aktualisiere();
    /// The manager has left his club: what its president has running lapses; what has happened this season stays.
    void Verwerfen();
    /// Clears what may happen once a season; the episodes that happen once in a game stay counted.
    void ResetSaison();

    /// The day's run: the ultimatum, the opposition's campaigns, the salary waiver, the black money, the
    /// president's mails and suggestions, and the derby bet.
    void TaeglicheEMails();
    /// The manager's answer to the opposition's question: non-zero supports the campaign, 0 turns it down. Only a
    /// question that has been put is answered, and once.
    void AntwortKompetenzepisode(int antwort);
    /// The manager's answer to the proposed salary waiver: 1 accepts, any other value refuses. Only a proposal that
    /// stands is answered, and once.
    void AntwortGehaltsverzicht(int antwort);
    /// The manager's answer about the black money: 1 owns up, any other value denies. Only the president's question
    /// is answered, and once.
    void AntwortSchwarzeKasse(int antwort);
    /// The president's advice to field more defenders or more forwards. Not part of the daily run.
    void EMailZuWenigAbwehrSturm(bool abwehr);

    /// The player whom the president suggested for the next match and asks about after it, -1 for none.
    std::int32_t GetVorschlagSpielerId() const { return m_iVorschlagSpielerId; }
    /// The next general meeting costs the manager more of the board's trust.
    bool HatJHVStrafe() const { return m_u8JHVStrafe != 0; }
    /// Sets or clears the extra cost of trust at the next general meeting.
    void SetVersammlung(std::uint8_t strafe);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    /// Percentages by the president's level, from patient (1) to meddlesome (5).
    using Schwellen = std::array<int, 5>;
    struct SVorschlag;

    enum class Episode : std::int32_t {
        Keine,
        Begonnen,
        Gewachsen,
        Frage,
        Unterstuetzt,
        Abgewiesen
    };
    enum class Affaere : std::int32_t {
        Keine,
        Entdeckt,
        Gestanden,
        Geleugnet
    };
    /// The salary waiver: proposed and waiting for the manager's answer, or agreed and waiting for the squad's.
    enum class Verzicht : std::uint8_t {
        Keiner,
        Zugesagt,
        Vorgeschlagen
    };
    enum class Ratschlag : std::uint8_t {
        Keiner,
        Abwehr,
        Sturm
    };

    template <class Archiv>
    void Felder(Archiv& a);
    /// How meddlesome the president is, from patient (1) to meddlesome (5).
    int Praesidentenstufe() const;
    int Schwelle(const Schwellen& schwellen) const;
    int PraesidentId() const;
    /// A mail from the president that begins with the manager's name.
    CEMail& Schreibe(const char* key, std::uint32_t flag = 1) const;
    void SchreibeKurz(const char* key) const;
    void Melde(Signal signal) const;
    void AendereVertrauen(int um) const;
    void ZieheOpposition(int ziel, int teiler) const;
    std::optional<std::uint32_t> NaechsterSpieltag() const;
    std::vector<ISpielbericht*> LetzteLigaspiele(std::size_t anzahl) const;
    int ZaehleNiederlagen(std::size_t spiele) const;
    bool IstAusDenPokalen() const;
    bool IstLigazielErreicht() const;

    void Ultimatum();
    void KompetenzschubNiederlage();
    void KompetenzschubApril();
    void Kompetenzepisode();
    void Gehaltsverzicht();
    void WerteGehaltsverzichtAus();
    void SchwarzeKasse();
    void KlaereSchwarzeKasse();
    void EMailZuVieleTore();
    void EMailNiederlagenserie();
    void EMailAufAbstiegsplatz();
    void SkandalspielerAbgeben();
    void DerbyWette();
    void EMailNeuverpflichtung();
    void EMailJugendtalent();
    void EMailZufaelligerSpieler();
    CSpieler* SchlageVor(const SVorschlag& vorschlag);
    void PruefeKeinEinsatz();
    void PruefeRatschlag(bool abwehr);

    // What has happened this season; the first, the fifth and the seventh happen only once in a game.
    std::uint8_t m_u8SaisonSkandalspieler = 0;
    std::uint8_t m_u8SaisonNiederlagenserie = 0;
    std::uint8_t m_u8SaisonZuVieleTore = 0;
    std::uint8_t m_u8SaisonUltimatum = 0;
    std::uint8_t m_u8SaisonKompetenzepisode = 0;
    std::uint8_t m_u8SaisonSchwarzeKasse = 0;
    std::uint8_t m_u8SaisonDerbyWette = 0;
    std::uint8_t m_u8SaisonSpielerVorschlag = 0;
    std::uint8_t m_u8SaisonAufAbstiegsplatz = 0;
    std::uint8_t m_u8JHVStrafe = 0;
    Verzicht m_u8GehaltsverzichtOffen = Verzicht::Keiner;

    // The running affairs. Dates are day numbers, 0 for none.
    std::uint32_t m_lUltimatumSpieltag = 0;
    std::uint32_t m_lDerbyDatum = 0;
    std::uint32_t m_lAufstellungSpieltag = 0;
    Ratschlag m_u8AufstellungArt = Ratschlag::Keiner;
    std::uint32_t m_lVorschlagSpieltag = 0;
    std::int32_t m_iVorschlagSpielerId = -1;
    std::uint32_t m_lEpisodeFaellig = 0;
    Episode m_iEpisodeStufe = Episode::Keine;
    std::uint32_t m_lSchwarzeKasseFaellig = 0;
    Affaere m_iSchwarzeKasseStufe = Affaere::Keine;

    std::int32_t m_iUserId = -1;
    CUser* m_pUser = nullptr;
    // Valid from Aktualisiere to the end of the call that ran it.
    CVerein* m_pVerein = nullptr;
    CTeam* m_pTeam = nullptr;
    CPraesident* m_pPraesident = nullptr;
    CAngestellte* m_pOpposition = nullptr;
    CLiga* m_pLiga = nullptr;
    CSpielplan* m_pSpielplan = nullptr;
    CVereinskapital* m_pKapital = nullptr;
};
