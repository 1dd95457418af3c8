/*
 * Holds what a manager's ownership of a club consists of and declares the operations on it. The
 * club is known by its ID alone, and private lookup methods hand out its team, trainer, stadium
 * and finances, so a caller gets the object of the moment and not one remembered here. Simple
 * readers return stored members directly; grading, talks, line-ups, transfers and building
 * proposals are defined out of line. Save and Load stand beside one private field template that is
 * written for whatever archive it is given.
 */
#pragma once

#include "spielkern/Datum.h"
#include "spielkern/IEigenerVerein.h"

class CSpielstand;
class CStadion;
class CTeam;
class CTrainer;
class CUser;
class CVerein;
class CVereinskapital;
class IVerein;

namespace NSpielkern_dll {

/// What a manager keeps about the club that he owns. The club's objects are looked up on each use.
class CEigenerVerein final : public IEigenerVerein {
public:
    CEigenerVerein();

    // Changes the ID and nothing else: ratings, premium, lists and the course of placings stay as
    // they were for the previous club.
    void SetVerein(std::int32_t vereinId) { m_iVereinsId = vereinId; }
    /// The manager has become the club's owner.
    void Start(std::int32_t vereinId);
    CVerein* GetVerein() const;
    IVerein* GetVereinInterface() const;
    void LeereListen();
    void PruefeBeobachtungen();
    void LoescheVorhandeneSpieler();
    /// A budget of -1 stands for the club's capital.
    bool IstZuTeuer(std::int32_t spielerId, std::int32_t budget) const;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    std::int32_t GetVertrauen() const override { return m_iVertrauen; }
    // Grades the number that is passed in, not the stored one, so a caller can also ask for the
    // grade of a value that is not the current trust.
    std::uint8_t GetVertrauensstufe(std::int32_t vertrauen) const override;
    std::int32_t GetZufriedenheit() const override { return m_iZufriedenheit; }
    std::uint8_t GetZufriedenheitsstufe(std::int32_t zufriedenheit) const override;
    void VerarbeiteEreignis(std::int32_t kategorie, SEigenerVereinErgebnis& ergebnis) override;
    void WaehleErgebnis(std::int32_t kategorie, std::int32_t abweichung, SEigenerVereinErgebnis& ergebnis) override;
    std::int32_t Gespraech() override;
    void AufstellungVorgeben(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank, std::int32_t system,
                             std::int32_t wert1, std::int32_t wert2) override;
    void AufstellungVorschlagen(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                std::int32_t system, std::int32_t wert1, std::int32_t wert2) override;
    void AktualisiereTrainer() override;
    void FuelleArbeitsmarkt() override;
    std::int32_t Vorgabe(std::int32_t art) override;
    std::int32_t GetPraemie() const override { return m_iPraemie; }
    /// The owner pays the premium to his team: one below nothing would pay him from his club's trainer.
    void SetPraemie(std::int32_t betrag) override {
        // A negative amount is dropped without notice and the previous premium stays: after 2000,
        // a call with -500 still leaves 2000. Zero is accepted and ends the premium.
        if (betrag >= 0) m_iPraemie = betrag;
    }
    std::int32_t GetBetrag(std::int32_t stufe) const override;
    std::int32_t SetzeTopSpielerAufTransferliste() override;
    // The interface demands this call, but it has no effect on the state kept here.
    void Reserviert(std::int32_t) override {}
    std::int32_t VereinAufgeben(bool mitAbschlag) override;
    /// The club's worth as a front end reads it: the finance level that it reads stores nothing.
    std::int32_t GetVereinswert() const override;
    /// The same as the game reads it.
    std::int32_t Vereinswert() const;
    void Investieren(std::int32_t betrag) override;
    // Hands out the live list by reference. Adding or removing an entry can invalidate iterators
    // into it, so a caller that changes the list while walking it needs a copy first; the same
    // holds for GetSpielerIds.
    const std::deque<SBeobachtung>& GetBeobachtungsliste() const override { return m_Beobachtungsliste; }
    void AddBeobachtung(const SBeobachtung& beobachtung) override;
    void RemoveBeobachtung(std::int32_t spielerId) override;
    const std::vector<std::int32_t>& GetSpielerIds() const override { return m_vecSpielerIds; }
    void AddSpielerId(std::int32_t spielerId) override;
    void RemoveSpielerId(std::int32_t spielerId) override;
    std::uint8_t PruefeSpieler(std::int32_t spielerId, std::int32_t art) override;
    ITrainer* GetTrainer() const override;
    IAngestellter* GetManager() const override;
    void VorschlagTribuene(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) override;
    void VorschlagTribuene2(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) override;
    void BaueStadion(std::int32_t massnahme) override;
    void VorschlagStadionbau(SBauvorschlag& vorschlag, std::int32_t massnahme) override;
    void VorschlagGelaende(SBauvorschlag& vorschlag, std::int32_t art) override;
    void StarteBlockbau(const std::vector<SBlockvorschlag>& bloecke) override;
    std::int32_t VorschlagBloecke(std::vector<SBlockvorschlag>& bloecke, std::uint8_t& weitere) override;
    std::int32_t GetVorgabeSystem() const override { return m_iVorgabeSystem; }
    std::int32_t GetVorgabeWert1() const override { return m_iVorgabeWert1; }
    std::int32_t GetVorgabeWert2() const override { return m_iVorgabeWert2; }
    std::int32_t BewerteZiel(std::int32_t ziel) const override;
    void AddPlatzierung(std::uint8_t spieltag, std::uint8_t platz) override {
        // Appends without looking at what is there: entries stand in the order of the calls, and a
        // match day reported twice appears twice.
        m_vecPlatzierungsverlauf.emplace_back(spieltag, platz);
    }
    // Returns a copy, unlike the two list readers above, so a later AddPlatzierung does not show
    // up in a course that was fetched earlier.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> GetPlatzierungsverlauf() const override {
        return m_vecPlatzierungsverlauf;
    }
    void Wochenwechsel() override {}
    std::int32_t GetInvestiertesPrivatgeld() const override { return m_iInvestiertesPrivatgeld; }

private:
    // One template over the archive type lets writing and reading name the members in the same
    // order. It is private and its body is not in the class, so it can only be used where that
    // body is visible.
    template <class Archiv>
    void Felder(Archiv& a);
    CTeam* GetTeam() const;
    CUser* GetBesitzer() const;
    // Returns the concrete class. It needs a name of its own because GetTrainer already returns
    // the interface, and C++ cannot tell two methods apart by return type alone.
    CTrainer* GetTrainerObjekt() const;
    CStadion* GetStadion() const;
    CVereinskapital* GetFinanzen() const;
    void HolePlatzierungenNach();
    void Aendere(int vertrauen, int zufriedenheit);
    int SummeLetzteSpiele(int anzahl) const;
    void UebernimmAufstellung(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                              std::int32_t system, std::int32_t wert1, std::int32_t wert2);
    /// True once for each match.
    bool IstErsteVorgabeZumSpiel();
    void PlaneTribuene(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, bool bauen);

    // Trust and satisfaction start from the same value. The plain getters return these raw
    // numbers, which the two grading methods can then turn into steps.
    std::int32_t m_iZufriedenheit = 666;
    std::int32_t m_iVertrauen = 666;
    std::int32_t m_iAnzahlVorgaben0 = 0;
    std::int32_t m_iAnzahlVorgaben1 = 0;
    // SetPraemie lets only zero and above in.
    std::int32_t m_iPraemie = 0;
    std::deque<SBeobachtung> m_Beobachtungsliste;
    std::vector<std::int32_t> m_vecSpielerIds;
    // -1 until a club is set; it is the starting value and names no club.
    std::int32_t m_iVereinsId = -1;
    CDatum m_DatumLetzteVorgabe;
    // The three line-up values start usable, so their getters have something to return before a
    // line-up has been prescribed.
    std::int32_t m_iVorgabeSystem = 4;
    std::int32_t m_iVorgabeWert1 = 10;
    std::int32_t m_iVorgabeWert2 = 10;
    // Match day first, placing second. Both are single bytes, so neither can go above 255.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_vecPlatzierungsverlauf;
    std::int32_t m_iInvestiertesPrivatgeld = 0;
};

} // namespace NSpielkern_dll
