#pragma once

#include "economy/Fanartikelagentur.h"
#include "spielkern/IAusschreibung.h"

class CUser;
class CVerein;

/// A merchandise tender. It is open, pending (some club has bid) or won (a contract is running).
class CAusschreibung final : public IAusschreibung {
public:
    IFanartikelagentur* GetAgentur() const override;
    const SAusschreibungsBedingung* GetBedingung() const override { return &m_stBedingung; }
    std::int32_t GetId() const override { return m_iId; }
    std::uint32_t GetFestbetrag() const override { return m_u32Festbetrag; }
    std::uint32_t GetBeteiligungsbasis() const override { return m_u32Beteiligungsbasis; }
    float GetFaktor() const override { return m_fFaktor; }
    std::uint8_t GetLaufzeit() const override { return m_u8Laufzeit; }
    std::uint8_t GetGewicht() const override { return m_u8Gewicht; }

    std::int32_t GetAgenturId() const { return m_iAgenturId; }
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// A season of the contract has begun; the contract ends when that was its last payment.
    void ZaehleSaison(std::int32_t vereinId);

    /// Makes and files a tender for the user; null when there is no room or no agency.
    static CAusschreibung* Erzeuge(FanartikelKategorie kategorie, std::int32_t userId, bool ersteDerSaison);
    /// Counts open, pending, won and ended tenders alike, up to 255.
    static std::uint8_t Zaehle(FanartikelKategorie kategorie, AgenturBereich bereich, std::int32_t userId);
    static void InitKapazitaeten();
    static CAusschreibung* FindById(std::int32_t id);
    /// The IDs of the tenders that the user sees.
    static std::vector<std::int32_t> GetFuerUser(std::int32_t userId);

    static bool IstBeworben(std::int32_t id);
    static bool IstVergeben(std::int32_t id);
    static std::vector<std::int32_t>& GetVerborgene(std::int32_t userId);
    static std::vector<std::int32_t>& GetVertraege(std::int32_t vereinId);
    /// The tenders behind the club's running contracts.
    static std::vector<CAusschreibung*> GetLaufende(std::int32_t vereinId);
    static std::vector<std::int32_t>& GetGebote(std::int32_t vereinId);
    /// A club's running contracts and undecided bids as a front end reads them: a club without any gets an empty
    /// list, and no entry is made for it.
    static const std::vector<std::int32_t>& LiesVertraege(std::int32_t vereinId);
    static const std::vector<std::int32_t>& LiesGebote(std::int32_t vereinId);
    /// A club's bid; the agency decides a few days later.
    static void Biete(CVerein* verein, const SGebot& gebot);
    /// That decision, with its booking and its mail.
    static void Entscheide(std::int32_t vereinId, const SGebot& gebot);

    static void Entwickle();
    static void ZieheAngeboteZurueck();
    static void Bereinige();
    /// Starts the weekly development afresh, in place of the one that is pending.
    static void PlaneEntwicklung();
    /// Starts the yearly tenders of a user who has taken over a club, in place of those of his last club.
    static void PlaneAusschreibungen(CUser* user);

    /// After a load, once the events are read: a bid that no decision will answer is no longer pending. Savegames
    /// of games in which a club's manager left before the agency said no hold such bids.
    static void VerwerfeUnbeantworteteGebote();
    /// What the lists name that the world does not hold: a club, a tender, or the club of a decision; empty when
    /// nothing.
    static std::string FalscherVerweis();

    static void ClearAll();
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    float WaehleInternationaleBedingung(std::int32_t vereinsklasse);
    float WaehleBedingung(AgenturBereich bereich);
    void BerechneBetraege(CVerein* verein, FanartikelKategorie kategorie, AgenturBereich bereich);

    std::int32_t m_iId = -1;
    std::int32_t m_iAgenturId = -1;
    std::uint32_t m_u32Festbetrag = 0;
    std::uint32_t m_u32Beteiligungsbasis = 0;
    float m_fFaktor = 0;
    std::uint8_t m_u8Laufzeit = 0;
    std::uint8_t m_u8Gewicht = 0;
    SAusschreibungsBedingung m_stBedingung;
};
SPIELKERN_KONKRET(IAusschreibung, CAusschreibung);

/// What a club's merchandise is worth at home, before the category's share of it is taken.
std::uint32_t GetTenderBasisNational(const CVerein* verein, FanartikelKategorie kategorie);
/// The same abroad, at an international level of 3 to 6.
std::uint32_t GetTenderBasisInternational(const CVerein* verein, std::uint8_t stufe);
/// A category's share of all merchandise.
float GetKategorieAnteil(FanartikelKategorie kategorie);
