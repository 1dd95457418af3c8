#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "communication/EMail.h"
#include "communication/EMailSpam.h"
#include "communication/Interviews.h"
#include "communication/PraesiAktivitaeten.h"
#include "economy/Illegales.h"
#include "game/EreignisVerwaltung.h"
#include "manager/EigenerVerein.h"
#include "manager/UserListe.h"
#include "match/System.h"
#include "match/Taktik.h"
#include "people/Manager.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/ITermine.h"
#include "spielkern/IUser.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/StadionDaten.h"
#include "spielkern/StandardSituation.h"
#include "spielkern/TeamDaten.h"
#include "training/Wochentrainingsplan.h"

class CLand;
class CLiga;
class CSpielbericht;
class CSpieler;
class CStadion;
class CStatistikUserEwig;
class CStatistikUserSaison;
class CTeam;
class CTermine;
class CTrainer;
class CTrainerVertrag;
struct SVerhandlungsterminBefehl;
class CVerein;
class CVereinsbestandteileUser;
class CVereinskapital;
class CWerbevertrag;
class spielstart_user;
enum class UserBefehl : std::uint32_t;

/// A mode that a manager unlocks by taking a certain name.
struct SVersteckterModus {
    /// What a mode does in a match.
    enum class Effekt {
        LeichteTore,
        VieleKarten,
        Frei2,
        Frei3,
        KeineElfmeter,
        KeineChancen,
        VieleFouls,
        VieleVerletzte
    };

    std::uint32_t m_eModus;
    const char16_t* m_wszName;
    std::uint8_t m_u8Effekte; ///< One bit for each Effekt.

    bool Hat(Effekt effekt) const { return m_u8Effekte >> static_cast<int>(effekt) & 1; }
};

/// Creates and registers a human manager, with his coach's record, calendar and statistics but without a club.
CUser* ErzeugeUser(const spielstart_user& start);
void UebertrageSpielstart(const spielstart_user& start, CUser* user);

/// A human manager. He has no change mask: whoever changes a member calls MarkChanged, and he travels whole.
class CUser final : public IUser, public CManager {
public:
    /// The places of m_aiKarrierezaehler.
    enum Karrierezaehler {
        kEntlassungen = 1,
        kSaisons,
        kSiege,
        kUnentschieden,
        kNiederlagen,
        kTore,
        kGegentore
    };
    /// The pre-match measures.
    enum class Massnahme : std::int32_t {
        Keine,
        Motivation,
        Zweikampf,
        Spielintelligenz,
        MehrTechnik,
        MehrKampf
    };
    /// Training progress: one row for each skill, one column for each calendar week; -1 where nothing is known.
    using Wochenwerte = std::array<std::array<std::int8_t, 52>, 19>;

    CUser();
    /// The staff type and the marker have been read already.
    explicit CUser(CSpielstand* spielstand);
    ~CUser() override;

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    /// The record that keeps a client's copy current.
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;

    bool IstManagerPerson() const override { return false; }
    /// Both are the yearly salary of his contract.
    std::int32_t GetGehalt() const override;
    std::int32_t GetGehaltsVorstellung() const override { return GetGehalt(); }
    /// Starts or ends all that he runs at a club.
    void SetVereinId(std::int32_t vereinId) override;

    ISystem* GetSystem(std::int32_t i) override { return Element(m_aSysteme, i); }
    bool ErfuelltErfolgsbedingung() const override;
    std::int32_t ErstelleSponsorangebot(SPersoenlichesSponsorangebot& angebot) override;
    float GetVerlaufB(std::int32_t i) const override { return Wert(m_afVerlaufB, i); }
    float GetVerlaufA(std::int32_t i) const override { return Wert(m_afVerlaufA, i); }
    float GetVerlaufC(std::int32_t i) const override { return Wert(m_afVerlaufC, i); }
    std::int32_t GetAnzahlEintraege() const override { return Anzahl(m_vEintraege); }
    void AddEintrag(std::int32_t nummer, std::u16string text) override;
    const std::vector<SUserEintrag>& GetEintraege() const override { return m_vEintraege; }
    const SWertblock* GetWertblock() const override { return &m_aiWertblock; }
    std::string GetKennung() const override;
    std::int32_t GetNull(std::int32_t) const override { return 0; }
    std::int32_t GetVereinsId() const override { return GetVereinId(); }
    IVerein* GetVerein() const override;
    ITermine* GetTermine() const override;
    IManager* GetManager() override { return this; }
    ITrainer* GetTrainer() const override;
    ITrainerVertrag* GetTrainerVertrag() const override;
    IAngestellter* GetAngestellter() const override { return const_cast<CUser*>(this); }
    IAngestellter* FindeAngestellten(AufgabenTyp typ) const override;
    IAngestellter* FindeAngestelltenListe2(AufgabenTyp typ) const override;
    IPerson* GetPerson() const override { return const_cast<CUser*>(this); }
    bool IstTrainingsassistentAn() const override { return m_u8Assistenten2 & 1; }
    bool IstAufstellungsassistentAn() const override { return m_u8Assistenten & 1; }
    bool IstTaktikassistentAn() const override { return m_u8Assistenten & 2; }
    bool GetSchalter2() const override { return m_u8Assistenten & 4; }
    bool GetSchalter3() const override { return m_u8Assistenten & 8; }
    std::int32_t GetSchalter4() const override { return m_u8Assistenten >> 4 & 1; }
    bool GetSchalter6() const override { return m_u8Assistenten & 64; }
    bool GetSchalter7() const override { return m_u8Assistenten & 128; }
    void SetVerhandlungsgeschick(std::uint8_t wert) override { Speichere(m_u8Verhandlungsgeschick, wert); }
    std::uint8_t GetVerhandlungsgeschick() const override { return m_u8Verhandlungsgeschick; }
    void SetTrainingsgestaltung(std::uint8_t wert) override { Speichere(m_u8Trainingsgestaltung, wert); }
    std::uint8_t GetTrainingsgestaltung() const override { return m_u8Trainingsgestaltung; }
    void SetBlickFuerSpieler(std::uint8_t wert) override { Speichere(m_u8BlickFuerSpieler, wert); }
    std::uint8_t GetBlickFuerSpieler() const override { return m_u8BlickFuerSpieler; }
    void SetPsychologie(std::uint8_t wert) override { Speichere(m_u8Psychologie, wert); }
    std::uint8_t GetPsychologie() const override { return m_u8Psychologie; }
    void SetAutoritaet(std::uint8_t wert) override { Speichere(m_u8Autoritaet, wert); }
    std::uint8_t GetAutoritaet() const override { return m_u8Autoritaet; }
    void SetOeffentlichkeitsarbeit(std::uint8_t wert) override { Speichere(m_u8Oeffentlichkeitsarbeit, wert); }
    std::uint8_t GetOeffentlichkeitsarbeit() const override { return m_u8Oeffentlichkeitsarbeit; }
    std::int32_t GetManagerwert() const override { return m_iManagerwert; }
    bool GetManagerschalter() const override { return m_u8Managerschalter; }
    ITaktik* GetAktiveTaktik() override;
    std::int32_t SucheSpieler(NamensKriterien& kriterien, std::vector<ISpieler*>& spieler) const override;
    std::int32_t SucheSpielerImLand(std::int32_t landId, std::int32_t art, const SuchauftragKriterien& kriterien,
                                    Suchauftrag& ergebnis) override;
    void BeauftrageSpielervermittler(const SVermittlerAuftrag& auftrag) override;
    std::int32_t SucheAblaufendeVertraege(std::int32_t mannschaftsteil, std::vector<ISpieler*>& spieler) const override;
    CStandardSituation* GetStandardSituation(std::int32_t art) override { return Element(m_aStandardsituationen, art); }
    void SetStandardSituation(std::int32_t art, const CStandardSituation& standard) override;
    const SStandardOption* GetStandardOption(std::int32_t art) const override {
        return Element(m_aStandardOptionen, art);
    }
    void SetStandardOption(std::int32_t art, std::int32_t wert1, std::int32_t wert2) override;
    std::int32_t GetAnzahlEMails() const override { return Anzahl(m_vEMails); }
    IEMail* GetEMail(std::int32_t i) const override;
    std::int32_t GetAnzahlArchivEMails() const override { return Anzahl(m_vArchiv); }
    IEMail* GetArchivEMail(std::int32_t i) const override;
    void WaehleZufallsvereine(std::vector<std::int32_t>& vereinIds) override;
    bool GetBewerbbareVereine(std::vector<IVerein*>& vereine) const override;
    bool DarfSichBewerben(std::int32_t vereinId, std::uint8_t& ueberKlausel) const override;
    bool SprichtSprache(std::int32_t sprache) const override;
    bool SprichtLandessprache(const ILand* land) const override;
    void GetSprachen(std::array<std::int32_t, 5>& sprachen) const override;
    bool HatStatussymbol(Statussymbol symbol) const override;
    bool HatEinlage() const override { return m_iStiftungskapital > 0; }
    std::int32_t GetEinlage() const override { return m_iStiftungskapital; }
    std::uint8_t GetPrivatstatus() const override { return m_u8Privatstatus; }
    std::int32_t GetWerbevertragId() const override { return m_iWerbevertragId; }
    IWerbevertrag* GetWerbevertrag() const override;
    std::int32_t GetImage() const override { return m_iImage; }
    std::uint8_t GetBekanntheit() const override { return m_u8Bekanntheit; }
    std::uint8_t GetAnsehen() const override { return m_u8Ansehen; }
    std::int32_t GetAnsehenStufe() const override { return std::min(m_u8Ansehen / 10, 8); }
    bool PruefeImageflag() const override { return !m_bStatusflag && (m_iImage == 12 || m_iImage == 2); }
    std::uint8_t GetZusatzstatus() const override { return m_bStatusflag; }
    bool GetZusatzflag0() const override { return m_u8Zusatzflags & 1; }
    bool GetZusatzflag1() const override { return m_u8Zusatzflags & 2; }
    bool GetZusatzflag2() const override { return m_u8Zusatzflags & 4; }
    std::int32_t GetAnzahlAuszeichnungen() const override { return Anzahl(m_vEhrungen); }
    const SEhrung* GetAuszeichnung(std::int32_t i) const override { return Element(m_vEhrungen, i); }
    bool HatAuszeichnung(EhrungTyp art, std::int32_t wert) const override;
    std::int32_t GetEMailAufbewahrung() const override { return m_iEMailAufbewahrung; }
    std::int32_t GetLebensstil() const override { return m_iLebensstil; }
    std::int32_t GetLebensstilBetrag() const override;
    std::int32_t GetStatussymbolPreis(Statussymbol symbol) const override;
    void SetPrivatvermoegen(std::int32_t betrag) override { Speichere(m_iPrivatvermoegen, betrag); }
    std::int32_t GetPrivatvermoegen() const override { return m_iPrivatvermoegen; }
    AufstellungsModus GetAufstellungsoption1() const override { return m_iAufstellungsoption1; }
    AufstellungsModus GetAufstellungsoption2() const override { return m_iAufstellungsoption2; }
    std::int32_t GetSpendenAnzahl() const override { return m_iSpendenAnzahl; }
    std::int32_t GetSpendenSumme() const override { return m_iSpendenSumme; }
    std::int32_t GetSpendenSummeB() const override { return m_iSpendenSummeB; }
    bool PruefeNichts(std::int32_t, std::int32_t) const override { return false; }
    bool PruefeNichts2(std::int32_t, std::int32_t) const override { return false; }
    std::vector<SDatumseintrag> GetVergangeneEintraege() const override;
    std::vector<SDatumseintrag> GetKommendeEintraege() const override;
    std::int32_t Mannschaftsansprache() override;
    void Dopingtest() override;
    std::int32_t GetDopingtests() const override { return m_u8Dopingtests; }
    std::int32_t GetAnzahlListe1() const override { return Anzahl(m_lstKarriereliste1); }
    CDatum GetLetztesDatumListe1() const override {
        return Wert(m_lstKarriereliste1, Anzahl(m_lstKarriereliste1) - 1).m_Datum;
    }
    std::int32_t GetWert1Liste1(std::int32_t i) const override { return Wert(m_lstKarriereliste1, i).m_iWettbewerbId; }
    CDatum GetDatumListe1(std::int32_t i) const override { return Wert(m_lstKarriereliste1, i).m_Datum; }
    std::int32_t GetWert3Liste1(std::int32_t i) const override { return Wert(m_lstKarriereliste1, i).m_iVereinId; }
    std::int32_t GetWert2Liste1(std::int32_t i) const override { return Wert(m_lstKarriereliste1, i).m_iLigaId; }
    std::int32_t GetAnzahlListe2() const override { return Anzahl(m_lstKarriereliste2); }
    CDatum GetLetztesDatumListe2() const override {
        return Wert(m_lstKarriereliste2, Anzahl(m_lstKarriereliste2) - 1).m_Datum;
    }
    std::int32_t GetWert1Liste2(std::int32_t i) const override { return Wert(m_lstKarriereliste2, i).m_iLigaId; }
    CDatum GetDatumListe2(std::int32_t i) const override { return Wert(m_lstKarriereliste2, i).m_Datum; }
    std::int32_t GetWert2Liste2(std::int32_t i) const override { return Wert(m_lstKarriereliste2, i).m_iVereinId; }
    std::int32_t GetAnzahlListe3() const override { return Anzahl(m_lstKarriereliste3); }
    CDatum GetLetztesDatumListe3() const override {
        return Wert(m_lstKarriereliste3, Anzahl(m_lstKarriereliste3) - 1).m_Datum;
    }
    std::int32_t GetWert1Liste3(std::int32_t i) const override { return Wert(m_lstKarriereliste3, i).m_iLigaId; }
    CDatum GetDatumListe3(std::int32_t i) const override { return Wert(m_lstKarriereliste3, i).m_Datum; }
    std::int32_t GetWert2Liste3(std::int32_t i) const override { return Wert(m_lstKarriereliste3, i).m_iVereinId; }
    std::int32_t GetAnzahlListe4() const override { return Anzahl(m_lstKarriereliste4); }
    CDatum GetLetztesDatumListe4() const override {
        return Wert(m_lstKarriereliste4, Anzahl(m_lstKarriereliste4) - 1).m_Datum;
    }
    std::int32_t GetWert1Liste4(std::int32_t i) const override { return Wert(m_lstKarriereliste4, i).m_iWettbewerbId; }
    CDatum GetDatumListe4(std::int32_t i) const override { return Wert(m_lstKarriereliste4, i).m_Datum; }
    std::int32_t GetWert3Liste4(std::int32_t i) const override { return Wert(m_lstKarriereliste4, i).m_iVereinId; }
    std::int32_t GetWert2Liste4(std::int32_t i) const override { return Wert(m_lstKarriereliste4, i).m_iLigaId; }
    std::int32_t GetAnzahlListe5() const override { return Anzahl(m_lstKarriereliste5); }
    CDatum GetLetztesDatumListe5() const override {
        return Wert(m_lstKarriereliste5, Anzahl(m_lstKarriereliste5) - 1).m_Datum;
    }
    std::int32_t GetWert1Liste5(std::int32_t i) const override { return Wert(m_lstKarriereliste5, i).m_iWettbewerbId; }
    CDatum GetDatumListe5(std::int32_t i) const override { return Wert(m_lstKarriereliste5, i).m_Datum; }
    std::int32_t GetWert3Liste5(std::int32_t i) const override { return Wert(m_lstKarriereliste5, i).m_iVereinId; }
    std::int32_t GetWert2Liste5(std::int32_t i) const override { return Wert(m_lstKarriereliste5, i).m_iLigaId; }
    std::int32_t GetKarrierezaehler1() const override { return m_aiKarrierezaehler[0]; }
    std::int32_t GetKarrierezaehler2() const override { return m_aiKarrierezaehler[1]; }
    std::int32_t GetKarrierezaehler3() const override { return m_aiKarrierezaehler[2]; }
    std::int32_t GetKarrierezaehler4() const override { return m_aiKarrierezaehler[3]; }
    std::int32_t GetKarrierezaehler5() const override { return m_aiKarrierezaehler[4]; }
    std::int32_t GetKarrierezaehler6() const override { return m_aiKarrierezaehler[5]; }
    std::int32_t GetKarrierezaehler7() const override { return m_aiKarrierezaehler[6]; }
    std::int32_t GetKarrierezaehler8() const override { return m_aiKarrierezaehler[7]; }
    bool IstVereinsflagAus() const override;
    std::uint8_t GetStatusA() const override { return m_u8StatusA; }
    std::uint8_t GetStatusB() const override { return m_u8StatusB; }
    std::int32_t GetAufstellungsoption3() const override { return m_iAufstellungsoption3; }
    const SKarriereStation* GetKarrierestation(std::int32_t i) const override { return Element(m_lstKarriere, i); }
    const SKarriereStation* GetLetzteKarrierestation() const override {
        return Element(m_lstKarriere, Anzahl(m_lstKarriere) - 1);
    }
    const std::vector<SKarriereStation>& GetKarrierestationen() const override { return m_lstKarriere; }
    std::uint8_t GetStatusC() const override { return m_u8StatusC; }
    std::int32_t GetVorstandsvertrauenStufe() const override;
    const SWunschliste* GetWunschspieler(std::uint8_t& vertragZugesagt) const override;
    const SVormerkung* GetVormerkung(std::int32_t i) const override {
        return &m_aVormerkungen1[i >= 0 && i < 3 ? i : 0];
    }
    void GetStreichkandidatenAuswahl(std::vector<ISpieler*>& spieler) const override;
    std::int32_t BewerteVertragsverlaengerung() const override;
    std::int32_t PruefeVormerkung(std::int32_t angestellterId) const override;
    const std::vector<SSpielerGrund>& GetBeschwerden() const override { return m_vBeschwerden; }
    const std::vector<SSpielerGrund>& GetLob() const override { return m_vLob; }
    std::int32_t GetAnzahlTrainingslager() const override { return Anzahl(m_vTrainingslager); }
    const STrainingslagerZeitraum* GetTrainingslager(std::int32_t i) const override {
        return Element(m_vTrainingslager, i);
    }
    bool GetSchalter9() const override { return m_u8Assistenten2 & 2; }
    void GetFortbildungsangebote(std::vector<std::int32_t>& arten) const override { arten = m_viFortbildungsangebote; }
    std::int32_t GetFortbildungsart() const override { return m_iFortbildungsart; }
    bool PruefeSpieler(std::int32_t) const override { return false; }
    ISpielbericht* GetLetztesSpiel() const override;
    const std::vector<SPokalbilanz>& GetPokalbilanz() const override { return m_vPokalbilanz; }
    bool GetSchalter10() const override { return m_u8Assistenten2 & 4; }
    std::int32_t GetManagerlevelVerlauf(std::array<std::int32_t, 12>& verlauf) const override;
    const SEinkommenssummen* GetEinkommenssummen() const override { return &m_aiEinkommenssummen; }
    std::int32_t GetWunschspielerPlaetze() const override {
        return m_bVertragZugesagt ? m_Wunschliste.m_iWunschspielerPlaetze : 0;
    }
    bool HatEinzelgespraechGeplant(std::int32_t spielerId) const override;
    bool BucheFortbildung(std::int32_t art, CDatum& beginn, std::int32_t& preis) override;
    std::int32_t GetAnzahlMeldungen() const override { return Anzahl(m_vMeldungen); }
    const SBaumeldung* GetMeldung(std::int32_t i) const override { return Element(m_vMeldungen, i); }
    void LoescheMeldungen() override;
    IWochentrainingsplan* GetTrainingsplan(std::int32_t i) override { return Element(m_aTrainingsplaene, i); }
    IStatistikUserEwig* GetStatistikEwig() const override;
    IStatistikUserSaison* GetStatistikSaison() const override;
    std::int32_t PruefeStadionnamensrechte() const override;
    void LoescheAlteEMails() override;
    bool PruefeVertragsende() const override;
    std::int32_t GetAktionszaehler() const override { return m_iAktionszaehler; }
    /// A count that a savegame brings to the top of its range stays there.
    void ErhoeheAktionszaehler() override {
        std::int32_t anzahl = m_iAktionszaehler;
        AddiereBegrenzt(anzahl, 1);
        Speichere(m_iAktionszaehler, anzahl);
    }
    void LoescheAktionszaehler() override { Speichere(m_iAktionszaehler, 0); }
    std::uint8_t GetFlagA() const override { return m_u8FlagA; }
    void BerechneVereinsangebote(std::vector<SKaufangebot>& angebote) const override;
    std::uint8_t GetFlagB() const override { return m_u8FlagB; }
    void GetStadionnamensvertrag(SNamensvertragInfo& vertrag) const override;
    void GetSprachkurse(std::vector<std::int32_t>& arten) const override;
    bool IstStadionneubauAusgeschrieben() const override { return m_bStadionneubauAusgeschrieben; }
    std::int32_t GetNeuesStadionId() const override { return m_iNeuesStadionId; }
    /// The stadium built for his club's new ground, as long as no club, national team or other manager's project has
    /// it: a savegame may name any stadium there.
    CStadion* GetNeuesStadionObjekt() const;
    bool IstStadionneubauPruefung() const override { return m_bStadionneubauPruefung; }
    void GetStadionangebote(std::vector<IStadionangebot*>& angebote) const override;
    void LoescheStadionangebote(std::vector<IStadionangebot*>& angebote) const override;
    std::int32_t GetStadionangebotId(std::int32_t i) const override {
        return i >= 0 && i < 3 ? m_aiStadionangebote[i] : -1;
    }
    std::int32_t StadionneubauAusschreiben(std::int32_t variante) override;
    /// The budget as a front end reads it: the finance level that it reads stores nothing.
    std::int32_t BerechneVereinsbudget() const override;
    /// The same as the game reads it.
    std::int32_t Vereinsbudget() const;
    std::uint32_t GetStadionneubauZuschuss() const override { return m_uiStadionneubauZuschuss; }
    std::int32_t GetStadionneubauKosten() const override { return m_iStadionneubauKosten; }
    void GetKreditangebote(std::vector<SKreditangebot>& angebote) const override;
    const std::vector<std::int32_t>& GetVermittelteSpieler() const override { return m_viVermittelteSpieler; }
    float GetWertfaktor() const override { return m_fWertfaktor; }
    IVerein* GetBesitzverein() const override;
    bool HatBesitzverein() const override { return m_iBesitzVereinId != -1; }
    std::int32_t GetWertepaar1() const override { return m_iWertepaar1; }
    std::int32_t GetWertepaar2() const override { return m_iWertepaar2; }
    std::uint8_t GetStatusD() const override { return m_u8StatusD; }
    void SetStatusD(std::uint8_t status) override { Speichere(m_u8StatusD, status); }
    std::int32_t GetZaehler(std::int32_t art, std::int32_t schluessel) const override;
    std::int32_t GetFehlendeAnzahl() const override;
    std::uint16_t GetSaisonzaehler() const override { return m_u16Saisonzaehler; }
    NSpielkern_dll::IEigenerVerein* GetEigenerVerein() override { return &m_EigenerVerein; }
    std::uint8_t GetEinstellung1() const override { return m_au8Einstellungen[3]; }
    std::uint8_t GetEinstellung2() const override { return m_au8Einstellungen[4]; }
    std::uint8_t GetEinstellung3() const override { return m_au8Einstellungen[5]; }
    std::uint8_t GetZielstimmung() const override { return m_au8Einstellungen[6]; }
    std::uint8_t GetZieldisziplin() const override { return m_au8Einstellungen[7]; }
    std::int32_t PruefeSondervertrag() override;
    std::int32_t GetTVGeldBasis() const override { return m_iTVGeldBasis; }
    std::int32_t GetTVGeldPlatz() const override { return m_iTVGeldPlatz; }
    bool IstVertragZugesagt() const override { return m_bVertragZugesagt; }
    std::int64_t BerechneStadionfinanzierung() const override;
    std::uint8_t GetPrivatstatus2() const override { return m_u8Privatstatus; }
    void GetWerbeangebote(std::vector<IWerbeangebot*>& angebote) const override;
    std::int32_t GetAnzahlEigeneWerbeangebote() const override { return Anzahl(m_viEigeneWerbeangebote); }
    bool IstVertrauensanfrageGestellt() const override { return m_bVertrauensanfrage; }
    NSpielkern_dll::IIllegales* GetIllegales() override { return &m_Illegales; }
    std::int32_t BerechneSpielerIndex(const ISpieler* spieler, std::uint8_t k) const override;
    void SchaetzeSpieler(const ISpieler* spieler, AufgabenTyp schaetzer, std::uint8_t& min,
                         std::uint8_t& max) const override;
    void GetGroessterErfolg(std::int32_t& art, std::int32_t& wettbewerbId, std::uint32_t& tag) const override;
    bool KenntSpieler(std::int32_t spielerId) const override;
    SStaerkenVerdeckung GetStaerkenVerdeckung(const ISpieler* spieler) const override;
    SStaerkenVerdeckung GetStaerkenVerdeckungFuerId(std::int32_t spielerId) const override;
    std::uint8_t GetSchluesselbyte(std::int32_t spielerId) const override;
    void SetDaten(const std::vector<std::uint8_t>& daten, std::int32_t i) override;
    bool FindeAufstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const override;
    bool FindeAbstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const override;
    std::uint8_t GetStartwert() const override { return m_u8Startwert; }
    const SInterview* GetInterviews() const override { return &m_Interviews.GetInterview(); }
    std::uint8_t GetSpielerstatus(const ISpieler* spieler) const override;
    const std::uint8_t* GetBild(std::uint32_t& breite) const override;
    const std::vector<std::int32_t>& GetVermittelteSpieler2() const override { return m_viVermittelteSpieler; }
    NSpielkern_dll::IEigenerVerein* GetEigenerVerein2() override { return &m_EigenerVerein; }
    NSpielkern_dll::IEigenerVerein* GetEigenerVerein3() override { return &m_EigenerVerein; }
    NSpielkern_dll::IEigenerVerein* GetEigenerVerein4() override { return &m_EigenerVerein; }

    // His companions; null where one is missing.
    CVerein* GetVereinObjekt() const;
    CVerein* GetBesitzvereinObjekt() const;
    CTeam* GetProfis() const;
    CLiga* GetLiga() const;
    CVereinsbestandteileUser* GetVereinsbestandteile() const;
    CVereinskapital* GetFinanzen() const;
    CTermine* GetTermineObjekt() const;
    CTrainer* GetTrainerObjekt() const;
    /// The contract of his present job.
    CTrainerVertrag* GetLaufenderVertrag() const;
    CTrainerVertrag* GetZugesagterVertrag() const;
    /// A coach's contract made out to him: the one he works under, or one that a club offers him.
    bool IstVertragFuerIhn(const CTrainerVertrag& vertrag) const;
    /// A contract that a club offers him: made out to him, and not the one he works under.
    bool IstAngebotFuerIhn(const CTrainerVertrag& vertrag) const;
    /// Whether the job that a contract offers him is still open: another manager who runs that club, or who has
    /// agreed to take it over, keeps it.
    bool IstStelleFrei(const CTrainerVertrag& angebot) const;
    CStatistikUserEwig* GetStatistikUserEwig() const;
    CStatistikUserSaison* GetStatistikUserSaison() const;
    /// The staff member who stands for him as president of a club that he owns; made on first use.
    CAngestellte* GetEigenerPraesident();
    static CTermine* ErzeugeTermine();
    static CWerbevertrag* ErzeugeWerbevertrag();

    void PruefeVersteckterModus();
    const SVersteckterModus* GetVersteckterModus() const;

    // Money and standing
    /// The balance stops at 0. With `beimVereinBuchen` his club pays the absolute amount.
    void AddPrivatgeld(std::int32_t betrag, GFTKategorie kategorie = GFTKategorie::USER, bool beimVereinBuchen = false);
    /// His cash and the price of his luxury items.
    std::int32_t BerechnePrivatvermoegen() const;
    /// Both clamp to 0..100.
    void SetAnsehen(int wert) { Speichere(m_u8Ansehen, static_cast<std::uint8_t>(std::clamp(wert, 0, 100))); }
    void SetBekanntheit(int wert) { Speichere(m_u8Bekanntheit, static_cast<std::uint8_t>(std::clamp(wert, 0, 100))); }
    void SetImage(std::int32_t image) { Speichere(m_iImage, image); }
    /// Merit points come from the savegame: at the ends of their range they stay there.
    void AddVerdienstpunkte(std::int32_t punkte) {
        Speichere(m_iVerdienstpunkte, Begrenzt<std::int32_t>(std::int64_t{m_iVerdienstpunkte} + punkte));
    }
    /// Dates the honour today; false when he already has it.
    bool AddAuszeichnung(EhrungTyp art, std::int32_t wert);
    void ZahleSaisonzielPraemie(int ziel);
    void ZahlePunktPraemie(int punkteFuerSieg, int tore, int gegentore);
    /// Records the club that he has bought and pays for it.
    void KaufeVerein(std::int32_t vereinId, std::int32_t preis);
    void SchliessePersoenlichenSponsorvertrag(const SPersoenlichesSponsorangebot& angebot);
    bool LerneSprache(std::int32_t sprache);
    bool SprichtLandesspracheDirekt(const CLand* land) const;
    /// A lifestyle level: 0 to 4, each with its monthly cost.
    static constexpr bool IstLebensstil(std::int32_t stufe) { return stufe >= 0 && stufe <= 4; }
    /// A level outside them is not taken: the month would add it to the season's lifestyle points, and a savegame
    /// with it is refused.
    void SetLebensstil(std::int32_t stufe) {
        if (IstLebensstil(stufe)) Speichere(m_iLebensstil, stufe);
    }
    /// Status byte A, or B when `zweites` is set.
    void SetSchalter(bool zweites, std::uint8_t wert) { Speichere(zweites ? m_u8StatusB : m_u8StatusA, wert); }
    /// The private status goes from 0 to 1, and from any other value back to 0.
    void ToggleSchalter() { Speichere(m_u8Privatstatus, static_cast<std::uint8_t>(m_u8Privatstatus == 0 ? 1 : 0)); }
    /// The half-time programme that he chooses.
    void SetWertepaar(std::int32_t wert1, std::int32_t wert2);
    bool Spende(std::int32_t betrag);
    bool GruendeStiftung(std::int32_t betrag);
    bool StockeStiftungAuf();
    bool KaufeStatussymbol(Statussymbol symbol);
    void SetStatussymbolBesitz(Statussymbol symbol);
    /// Sets the status flag where his image allows it; false where it does not.
    bool SetZusatzstatus();
    void LoescheZusatzstatus() { Speichere(m_bStatusflag, false); }

    // Mails and own events
    /// Never null. The front end is told before the mail is in the inbox.
    CEMail* AddEMail(const std::string& key, int absenderId, std::uint32_t flag);
    void ArchiviereAlleEMails();
    void ArchiviereEMail(const CEMail* mail);
    void LoescheEMail(const CEMail* mail);
    void LoescheEMails(bool archiv);
    void EntferneEMailAnPosition(bool archiv, std::int32_t position);
    /// He has been told once how offences leave the disciplinary list.
    bool HatDisziplinarlisteErklaert() const { return m_bDisziplinarlisteErklaert; }
    void SetDisziplinarlisteErklaert() { m_bDisziplinarlisteErklaert = true; }
    void AddEreignis(std::unique_ptr<CEreignis> ereignis);
    /// Makes an event, puts it into his queue and returns its serial.
    template <class T, class... Argumente>
    std::int32_t Plane(Argumente&&... argumente) {
        MarkChanged();
        return m_Ereignisse.Plane<T>(std::forward<Argumente>(argumente)...);
    }
    /// The queue deletes the event; a running one is left to finish.
    void RemoveEreignis(std::int32_t serial);
    bool VerschiebeEreignis(std::int32_t serial, const CDatum& datum);
    bool RemoveEreignisAmTermin(const CDatum& datum);
    void ProcessNextEreignis() { m_Ereignisse.ProcessNext(); }
    CEreignis* FindeEigenesEreignis(std::int32_t serial) const { return m_Ereignisse.FindeMitSerial(serial); }
    /// His queued events of that type, in the order in which they will run.
    std::vector<CEreignis*> GetEigeneEreignisseVonTyp(EreignisTyp typ) const {
        return m_Ereignisse.GetEreignisseVonTyp(typ);
    }

    // Commands and the calendar
    std::int32_t HandleBefehl(std::uint32_t code, CBefehlsDaten daten);
    /// The date's order is the day part 0..2. Gives the date with that part's hour when a part was named, as the
    /// front end's copy of it is rewritten.
    CDatum BucheVeranstaltung(const CDatum& datum, TerminArt art);
    void BucheSpielbeobachtung(const SDatumseintrag& auftrag);
    std::int32_t BucheVereinsverhandlung(const STerminPosition& position, std::int32_t vereinId, bool sofort);
    bool PruefeVereinsinteresse(std::int32_t vereinId);
    std::int32_t BucheProbetraining(std::int32_t spielerId);
    /// The talk is at hour 8, 13 or 18 of that day.
    std::int32_t BucheEinzelgespraech(std::int32_t spielerId, const CDatum& datum);
    bool BucheAutogrammstunde(const STerminPosition& position);
    bool BucheVerbandstermin();
    bool BucheFanclubTreffen(const STerminPosition& position);
    std::int32_t BucheGeschaeftsfuehrerTermin(const STerminPosition& position);
    std::int32_t BucheSponsorentermin(std::int32_t vertragId, const STerminPosition& position, std::int32_t wert);
    void StarteStadionnamenVerkauf();
    void TrageSpieltermineEin();
    void TragePokalspieleEin(std::int32_t pokalId);
    void RaeumeTagFuerPokalspiel(std::int32_t pokalId, const CDatum& datum);
    bool VerschiebeTerminWegenPokal(std::int32_t pokalId, const CDatum& datum, std::int32_t teil, TerminArt art,
                                    bool aufAbend);
    int ZaehleVeranstaltungen(bool naechsteWoche) const;
    bool IstErsterWochentermin(const CDatum& datum) const;
    /// The order to watch that match, or null.
    SDatumseintrag* FindeEintragZuEreignis(const CSpielbericht* spiel);
    /// Who watches the match: 2 he himself, 1 his club's observer, 0 nobody.
    int PruefeEintragStatus(const SDatumseintrag& spiel) const;

    // Taking and leaving a club
    void VereinUebernehmen(std::int32_t vereinId);
    /// What a club taken over after its season start would have had from it: the league's TV money, the patron's and,
    /// in a season under way, its season tickets, bonuses and sponsors; each of them once a season.
    void HoleSaisongelderNach(CVerein* verein, CTeam* team, CLiga* liga);
    void PlaneStartereignisse();
    /// Decides that he goes; unless `sofort`, he stays until the dismissal event runs, by default in two hours.
    void Rausschmiss(bool gezaehlt, std::optional<CDatum> datum = std::nullopt, bool sofort = false);
    /// The trials in his calendar will not take place, as it is emptied: the players whom they kept away from their
    /// clubs are back.
    void SageProbetrainingsAb() const;
    void VereinVerlassen(bool entlassen);
    std::int32_t StelleVertrauensfrage();
    std::int32_t BitteUmVertrauen();
    void Ruecktritt(bool hart);
    void EntlasseMitAnsehensverlust();
    void NimmVereinsangebotAn(std::int32_t vertragId, bool sofort);
    bool WechsleVerein();
    void SetzeVertragZugesagt(bool zugesagt);
    void LoescheWunschspieler() { Speichere(m_Wunschliste, {}); }
    void LoescheVormerkungen();
    std::int32_t SetzeWunschspieler(std::int32_t spielerId, std::int32_t platz);
    std::int32_t SetzeStreichkandidat(std::int32_t spielerId, std::int32_t platz);
    void VerarbeiteWunschspielerAntwort(std::int32_t spielerId, std::int32_t teamId, bool zugesagt);
    bool IstMoeglicherArbeitgeber(const CVerein* verein) const;
    void MeldeKeineVerlaengerung();
    void UebernimmVertragsverlaengerung(CTrainerVertrag* vertrag);
    void MerkeVerein(const IVerein* verein);
    void SchliesseAngebotAus(std::int32_t teamId);
    bool IstAngebotAusgeschlossen(std::int32_t teamId) const { return m_sAusgeschlosseneTeams.contains(teamId); }
    /// Strikes a club off the std::list of those for sale.
    void EntferneVereinsangebot(std::int32_t vereinId);
    void BereinigeJobangebote();

    // Routines
    void TaeglicheEMails();
    /// How often the squad has reacted to a new player today.
    std::uint8_t GetNeuzugangsreaktionen() const { return m_u8Neuzugangsreaktionen; }
    void ZaehleNeuzugangsreaktion() {
        ++m_u8Neuzugangsreaktionen;
        MarkChanged();
    }
    /// Run by the week change for every manager.
    void Wochenroutine(bool ersteWocheDesMonats);
    /// Run by the week of the club that he manages.
    void VereinsWoche(bool ersteWocheDesMonats);
    void Jugendscouting();
    void WocheEinstellungen();
    void WocheRevolte();
    void WocheBudgetpruefung();
    void PruefeAbnutzung(std::uint8_t abnutzung);
    void ErfasseTrainingsfortschritt();
    void BereiteSpielergespraecheVor();
    void Halbjahresende();
    void Saisonstart();
    void Saisonwechsel();

    // The board's review
    void BewerteSaison(SVorstandsbewertung& bewertung, bool saisonmitte);
    void BewerteSaisonVorstand();
    void ErstellePokalbilanz();
    /// Positive when the team is doing better than its goal.
    static int BerechneSaisonzielDifferenz(CTeam* team);
    static int BerechnePokalziel(CTeam* team, bool national);
    static void BewerteBudgetsaldo(const CVerein* verein, SVorstandsbewertung& bewertung, std::int64_t saldo,
                                   const CLiga* liga, FinanzGruppe gruppe, bool saisonmitte);
    void SetzeWertblock1(std::int32_t a, std::int32_t b) { Speichere(m_aiWertblock.m_aiWerte1, {a, b}); }
    void SetzeWertblock2(std::int32_t a, std::int32_t b, std::int32_t c) {
        Speichere(m_aiWertblock.m_aiWerte2, {a, b, c});
    }
    void SetzeWertblock3(std::int32_t a, std::int32_t b) { Speichere(m_aiWertblock.m_aiWerte3, {a, b}); }

    // Career
    void BeginneKarriereStation();
    void AktualisiereKarrierestation();
    /// The newest station, or null.
    SKarriereStation* GetAktuelleStation() { return m_lstKarriere.empty() ? nullptr : &m_lstKarriere.back(); }
    void AddMeisterschaft(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum);
    void AddPokalsieg(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum);
    void AddInternationalerPokalsieg(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum);
    void AddAufstieg(std::int32_t vereinId);
    void AddAbstieg(std::int32_t vereinId, const CDatum& datum);
    void SetzeHoechstenSieg(int tore, int gegentore, std::int32_t gegner);
    void SetzeHoechsteNiederlage(int gegentore, int tore, std::int32_t gegner);
    void VerarbeiteTitel(SaisonerfolgTyp art, std::int32_t wettbewerbId);
    void PruefeEhrungen();
    void ZaehleErfolge(int jahre, int& international, int& pokale, int& meisterschaften, bool nurNationalpokal) const;
    int ZaehleErfolgeLetztesJahr() const;
    void GetDreifachzaehler(std::int32_t vereinId, int& international, int& pokale, int& meisterschaften) const;
    void SummiereDreifachzaehler(int& international, int& pokale, int& meisterschaften) const;
    std::int32_t BestimmeImage() const;
    void ZaehleSkriptEreignis(const std::string& key);
    void LoescheSkriptEreignisseGesamt() { Speichere(m_mSkriptzaehlerGesamt, {}); }
    void ZaehleEreignis(std::int32_t art, std::int32_t schluessel);
    void SetzeEinmalereignis(std::int32_t i, std::uint8_t wert);
    std::uint8_t GetEinmalereignis(std::int32_t i) const { return Wert(m_abEinmalereignisse, i); }

    // Courses, autographs and the new stadium
    void ErstelleFortbildungsangebote();
    /// A course begins.
    void LoescheTerminZaehler();
    /// He has attended an evening of his course.
    void ZaehleTermin(const CDatum& datum);
    /// The evenings that he has attended.
    int SummiereWerte() const;
    void BeendeFortbildung();
    void VerarbeiteAutogrammstunde();
    void StadionneubauGeldgeber(std::int32_t angebot, std::uint8_t stil, std::uint8_t dachtyp);
    void StadionneubauKredit();
    void StarteStadionneubau();
    void VerwerfeStadionprojekt();

    // The team
    void UebernehmeTeamSystem();
    void SpeichereSystem(std::int32_t platz);
    void LadeSystem(std::int32_t platz);
    void SpeichereTeamSystem(std::int32_t platz);
    void SpeichereSysteme(const std::string& datei);
    void LadeSystemDatei(const std::string& datei);
    void EntferneSpielerAusStandards(std::int32_t spielerId);
    void FuegeSpielerZuStandards(const CSpieler* spieler);
    void SichereAufstellung();
    void StelleAufstellungWiederHer();
    void BewerteAufstellung(CSpielbericht* spiel);
    /// Forgets what the training noted for the match just played.
    void LeereSpieltagslisten();
    void VorbereitungsMassnahme();
    void TaktischeVerschiebung();
    /// Undoes whichever pre-match measure was taken.
    void NimmMassnahmeZurueck();
    void NimmTrainingsmassnahmeZurueck();
    std::int32_t EinmaligeMassnahme(std::int32_t massnahme);
    void Mannschaftsversprechen();
    void SetAssistentZustand(std::int32_t zustand);
    /// A team-handling setting runs from level 0, the laxest, to this, the strictest; 2 is the middle.
    static constexpr std::uint8_t kHoechsteEinstellung = 4;
    /// Sets one of the three team-handling settings to a level up to `kHoechsteEinstellung`; another is refused.
    void SetEinstellung(int einstellung, std::uint8_t stufe);
    void AddTrainingslager(const CDatum& beginn, const CDatum& ende);
    /// This week's recorded training progress in a skill, -1 when there is none.
    int GetWochenwert(std::int32_t spielerId, int faehigkeit) const;
    int GetWochenmittel(std::int32_t spielerId, int faehigkeit) const;
    /// 1 (hardly) to 5 (fully).
    int BerechneKenntnisstufe(const CSpieler* spieler) const;
    static bool VergleicheKaderstaerke(const CTeam* a, const CTeam* b);
    /// Whether a negotiation appointment may go ahead: 1 yes, 2 a move is agreed, 3 the slot is taken, 9 the squad
    /// would grow beyond thirty.
    std::int32_t PruefeVerhandlungstermin(const SVerhandlungsterminBefehl& befehl) const;
    std::int32_t EntlasseSpieler(std::int32_t spielerId);
    std::int32_t BeendeVertragZumSaisonende(std::int32_t spielerId);
    std::int32_t VerlaengereSpielervertrag(std::int32_t spielerId, std::int32_t saisons, bool nurEineSaison);
    void PruefeUnterbezahlung(std::int32_t spielerId, std::int32_t wert);

    bool EnthaeltId(std::int32_t id) const { return Enthaelt(m_viIdListe, id); }
    void AddId(std::int32_t id) { Haenge(m_viIdListe, id); }
    void AddBaumeldung(const SBaumeldung& meldung) { Haenge(m_vMeldungen, meldung); }
    void AddVermittelterSpieler(std::int32_t spielerId) { Haenge(m_viVermittelteSpieler, spielerId); }
    void AddWerbeangebot(std::int32_t angebotId) { Haenge(m_viEigeneWerbeangebote, angebotId); }
    void EntferneWerbeangebot(std::int32_t angebotId);
    /// Drops his advertising offers of that kind.
    void EntferneWerbeangeboteMitWert(WerbevertragArt art);

    // Links
    std::int32_t m_iTrainerId = -1;
    std::int32_t m_iKennungA = -1; ///< The staff member who stands for him as a president.
    std::int32_t m_iTermineId = -1;
    std::int32_t m_iKennungB = -1;         ///< His favourite club.
    std::int32_t m_iTrainerVertragId = -1; ///< A contract that he has agreed on and that has not yet begun.
    bool m_bVertragZugesagt = false;
    bool m_bRausschmissLaeuft = false;
    bool m_bDisziplinarlisteErklaert = false;
    std::int32_t m_iBesitzVereinId = -1;
    std::int32_t m_iWerbevertragId = -1;
    std::int32_t m_iLetztesSpielId = -1;

    // The person
    std::uint8_t m_u8Bekanntheit = 0;
    std::uint8_t m_u8Ansehen = 1;
    std::uint8_t m_u8Verhandlungsgeschick = 1;
    std::uint8_t m_u8Trainingsgestaltung = 1;
    std::uint8_t m_u8BlickFuerSpieler = 1;
    std::uint8_t m_u8Psychologie = 1;
    std::uint8_t m_u8Autoritaet = 1;
    std::uint8_t m_u8Oeffentlichkeitsarbeit = 1;
    std::array<std::int32_t, 4> m_aiSprachen{-1, -1, -1, -1};
    NSpielkern_dll::LaenderTyp m_eHeimatland{};
    std::int32_t m_iImage = 0;
    std::int32_t m_iVersteckterModus = -1;
    std::uint32_t m_uiBildBreite = 0;
    std::uint32_t m_uiBildHoehe = 0;
    std::vector<std::uint8_t> m_pBild;

    // Settings
    /// Bit 0 the line-up assistant, bit 1 the tactics assistant, bits 4 and 5 the assistants' two-state setting
    /// (bit 4 only while the amateur team plays in a league), the other bits further switches.
    std::uint8_t m_u8Assistenten = 0x8C;
    /// Bit 0 the training assistant, bits 1 and 2 further switches.
    std::uint8_t m_u8Assistenten2 = 0x01;
    /// How the assistant lines up the team and picks the bench; the third is 0 when he may change the formation.
    AufstellungsModus m_iAufstellungsoption1 = AufstellungsModus::BesteElf;
    AufstellungsModus m_iAufstellungsoption2 = AufstellungsModus::BesteElf;
    std::int32_t m_iAufstellungsoption3 = 1;
    std::int32_t m_iAssistentenwert = 1; ///< How he wants to see his matches; 6 is live.
    std::int32_t m_iEMailAufbewahrung = 3;
    std::uint8_t m_u8Startwert = 0;
    /// Weeks at the present level of the three ways of handling the team, their levels, target mood and discipline.
    std::array<std::uint8_t, 8> m_au8Einstellungen{0, 0, 0, 2, 2, 2, 0, 0};
    std::int32_t m_iWertepaar1 = 0;
    std::int32_t m_iWertepaar2 = 0;
    std::int32_t m_iAnspracheEinstellung = 0; ///< A team talk is possible with 2 or 3.
    std::int32_t m_iFernsehgeldWunsch = 0;    ///< The distribution of TV money that he votes for.
    std::int32_t m_iHalbzeitprogrammKosten = 0;
    std::int32_t m_iTeampraemieProSpieler = 0;
    std::int32_t m_iSiegpraemieProSpieler = 0;
    std::int32_t m_iNationalteamwert = 0; ///< Not saved: nothing in the game reads it.
    float m_fWertfaktor = 1.0f;

    // Kept for the front end
    std::int32_t m_iManagerwert = 0;
    std::uint8_t m_u8Managerschalter = 0;
    std::uint8_t m_u8StatusA = 0;
    std::uint8_t m_u8StatusB = 0;
    std::uint8_t m_u8StatusC = 0;
    std::uint8_t m_u8StatusD = 0;
    std::uint8_t m_u8FlagB = 0;
    std::int32_t m_iAktionszaehler = 0;
    std::array<char, 16> m_szKennung{};
    std::array<std::vector<std::uint8_t>, 3> m_avDaten;
    std::array<std::map<std::int32_t, std::int32_t>, 3> m_amEreigniszaehler;
    std::vector<SUserEintrag> m_vEintraege;
    std::array<float, 7> m_afVerlaufA{60, 60, 60, 60, 60, 60, 60};
    std::array<float, 7> m_afVerlaufB{65, 65, 65, 65, 65, 65, 65};
    std::array<float, 7> m_afVerlaufC{70, 70, 70, 70, 70, 70, 70};

    // Private money
    std::int32_t m_iPrivatvermoegen = 3000;
    std::int32_t m_iStiftungskapital = 0;
    CDatum m_datStiftung;
    std::int32_t m_iSpendenAnzahl = 0;
    std::int32_t m_iSpendenSumme = 0;
    std::int32_t m_iSpendenSummeB = 0;
    std::int32_t m_iLebensstil = 0;
    std::uint8_t m_u8Lebensstilpunkte = 0;
    std::uint16_t m_u16Statussymbole = 0;
    bool m_bStatusflag = false;
    std::uint8_t m_u8Privatstatus = 0;
    SEinkommenssummen m_aiEinkommenssummen;
    std::uint8_t m_u8Wartezaehler = 0; ///< Weeks until a personal sponsor may come.
    bool m_bPersoenlicherSponsorGemeldet = false;

    // Career
    std::map<std::int32_t, SVereinsTitel> m_mTitelProVerein;
    std::vector<SEhrung> m_vEhrungen;
    std::vector<SKarriereStation> m_lstKarriere;
    std::vector<SUserListeneintrag> m_lstKarriereliste1; ///< League titles.
    std::vector<SAufAbstiegEintrag> m_lstKarriereliste2; ///< Promotions.
    std::vector<SAufAbstiegEintrag> m_lstKarriereliste3; ///< Relegations.
    std::vector<SUserListeneintrag> m_lstKarriereliste4; ///< Domestic cups.
    std::vector<SUserListeneintrag> m_lstKarriereliste5; ///< International cups.
    std::array<std::int32_t, 8> m_aiKarrierezaehler{};
    std::int32_t m_iVerdienstpunkte = 0;
    std::int32_t m_iVerdienstpunkteStationsbeginn = 0;
    CDatum m_datStationsbeginn;
    std::int32_t m_iStartpositionStationsbeginn = 0;
    std::array<std::int32_t, 12> m_aiVerlaufManagerlevel{};
    std::array<std::int32_t, 5> m_aiEntlassendeVereine{-1, -1, -1, -1, -1};
    CDatum m_datLetzterTitel;
    bool m_bKlassenerhalt = false; ///< Last season he saved a club that he had taken over on a relegation place.
    std::int32_t m_iLigaIdSaisonstart = -1;
    std::int32_t m_iAbstiegsplatzUebernahme = 0;
    std::uint32_t m_uiWochenImVerein = 0;

    // Other clubs
    SWunschliste m_Wunschliste;
    std::array<SVormerkung, 3> m_aVormerkungen1{}; ///< Players whom his next club is to let go.
    std::array<SVormerkung, 3> m_aVormerkungen2{}; ///< Staff marked for dismissal.
    std::vector<std::int32_t> m_viVorgemerkteVereine;
    std::vector<std::int32_t> m_viAblehnendeVereine;
    std::array<std::int32_t, 10> m_aiAngebotspool{-1, -1, -1, -1, -1,
                                                  -1, -1, -1, -1, -1}; ///< Teams that would have him.
    std::set<std::int32_t> m_sAusgeschlosseneTeams;
    std::vector<std::int32_t> m_viVereinsangebote; ///< Clubs that are for sale.
    std::uint8_t m_u8FlagA = 0;                    ///< The president has told him that there will be no new contract.
    std::uint8_t m_u8Sperrwochen = 0;

    // Courses
    std::int32_t m_iFortbildungsart = 0;
    CDatum m_datFortbildungsbeginn;
    std::map<std::int32_t, std::int32_t> m_mTermineProWoche;
    std::vector<std::int32_t> m_viFortbildungsangebote;
    std::vector<std::pair<std::int32_t, std::int32_t>>
        m_vFehlversuche; ///< The course, and the chance that he carries over.
    bool m_bFortbildungAngeboten = false;

    // The season
    SWertblock m_aiWertblock;
    std::vector<SPokalbilanz> m_vPokalbilanz;
    std::vector<STrainingslagerZeitraum> m_vTrainingslager;
    std::int32_t m_iTVGeldBasis = 0;
    std::int32_t m_iTVGeldPlatz = 0;
    /// One bit for each one-time measure that he has used, and one for this season's promise to the team.
    std::uint8_t m_u8Zusatzflags = 0;
    static constexpr std::uint8_t kMannschaftsversprechenGegeben = 1 << 5;
    std::array<std::uint8_t, 3> m_au8Saisonwerte{}; ///< Which of the three mails about a short bench have been sent.
    std::array<std::uint8_t, 12> m_abEinmalereignisse{};
    std::uint8_t m_u8Neuzugangsreaktionen = 0;  ///< Counts within a day.
    std::uint32_t m_uiTagDesSaisonwechsels = 0; ///< Not saved: the clubs' season ends all run within one day.
    std::uint16_t m_u16Saisonzaehler = 0;
    std::uint8_t m_u8SaisonzaehlerC = 0;
    std::uint8_t m_u8Dopingtests = 0;
    std::uint8_t m_u8TitelDieserSaison = 0;      ///< Not saved.
    std::int32_t m_iTitelpunkteDieserSaison = 0; ///< Not saved.
    bool m_bEinmalbefehl = false;                ///< He has put the stadium's name up for sale.
    bool m_bVertrauensanfrage = false;
    bool m_bBudgetaenderungGeplant = false;
    std::vector<std::int32_t> m_viZusatzlisteD; ///< Injured players for whom the board offers no extra money.
    std::vector<std::int32_t> m_viIdListe;
    std::vector<std::int32_t> m_viVermittelteSpieler;
    std::vector<std::int32_t> m_viEigeneWerbeangebote;
    std::vector<SDatumseintrag> m_vTerminEintraege;
    std::vector<SBaumeldung> m_vMeldungen;
    /// How often each scripted event has run.
    std::map<std::string, std::int32_t> m_mSkriptzaehlerWoche;
    std::map<std::string, std::int32_t> m_mSkriptzaehlerSaison;
    std::map<std::string, std::int32_t> m_mSkriptzaehlerGesamt;

    // The week and the team
    std::uint8_t m_u8ZaehlerWoche = 0; ///< Searches for friendlies this week and this month.
    std::uint8_t m_u8ZaehlerMonat = 0;
    std::uint8_t m_u8VerhandlungsereignisseWoche = 0;
    std::uint8_t m_u8WocheA = 0;                  ///< Training units that he has missed this week.
    std::uint8_t m_u8WocheB = 0;                  ///< Training units that were called off this week.
    std::uint8_t m_u8Unruhe = 0;                  ///< Training units held this week.
    std::uint8_t m_u8Kennwert1 = 0;               ///< The team has trained today.
    std::array<std::uint16_t, 6> m_au16Zaehler{}; ///< Three training counters of this season, then those of the last.
    std::array<std::uint16_t, 2> m_au16WerteA{};  ///< Two more training counters.
    std::uint8_t m_u8Kennwert12 = 0;              ///< The mail about the std::list of fines has been sent.
    std::uint8_t m_u8Kennwert13 = 1;              ///< The grade of the week's training.
    std::vector<std::int32_t> m_viZusatzlisteA;   ///< Players in top form.
    std::vector<std::int32_t> m_viZusatzlisteB;   ///< Players out of form.
    std::int32_t m_iKennwert14 = -1;              ///< The player who stood out in training.
    std::int8_t m_i8Spieleruebereinstimmung = 0;
    std::int8_t m_i8Systemuebereinstimmung = 0;
    std::map<std::int32_t, Wochenwerte> m_mSpielertabelle;
    std::int32_t m_iSpielertabelleIndex = -1;
    std::map<std::int32_t, std::uint8_t> m_mSchluesselbytes; ///< His former players' relation to him.
    std::vector<SSpielerGrund> m_vBeschwerden;
    std::vector<SSpielerGrund> m_vLob;
    CDatum m_datLetzteAnsprache;
    bool m_bStimmungswarnung = false;
    std::uint8_t m_u8RevolteCountdown = 0;
    bool m_bZweiteRevoltewarnung = false;
    std::uint8_t m_u8Abnutzung = 0;
    std::array<bool, 3> m_abEinstellungGewarnt{};

    // Tactics
    std::array<CStandardSituation, 7> m_aStandardsituationen;
    std::array<SStandardOption, 7> m_aStandardOptionen{};
    CSystem m_System;
    std::array<CSystem, 6> m_aSysteme;
    CTaktik m_Taktik;
    std::array<CWochentrainingsplan, 7> m_aTrainingsplaene;
    Massnahme m_iMassnahme = Massnahme::Keine;
    std::vector<std::int32_t> m_viMassnahmeSpieler;
    std::uint8_t m_u8TaktischeVerschiebung = 0;

    // The new stadium
    bool m_bStadionneubauAusgeschrieben = false;
    std::int32_t m_iNeuesStadionId = -1;
    bool m_bStadionneubauPruefung = false;
    std::uint8_t m_u8StadionanfrageCountdown = 0;
    std::array<std::int32_t, 3> m_aiStadionangebote{-1, -1, -1}; ///< Indexes of templates.
    std::int32_t m_iStadionneubauKosten = 0;
    std::uint32_t m_uiStadionneubauZuschuss = 0;

    // Saved, but read by no rule
    std::int32_t m_iKennwert2 = 0;
    std::int32_t m_iKennwert5 = -1;
    std::array<std::int32_t, 2> m_aiWerteB{-1, -1};
    std::vector<std::int32_t> m_viZusatzlisteC;

    CEreignisVerwaltung m_Ereignisse;
    std::vector<std::unique_ptr<CEMail>> m_vEMails;
    std::vector<std::unique_ptr<CEMail>> m_vArchiv;
    CEMailSpam m_EMailSpam;
    CPraesiAktivitaeten m_PraesiAktivitaeten;
    CInterviews m_Interviews;
    NSpielkern_dll::CEigenerVerein m_EigenerVerein;
    NSpielkern_dll::CIllegales m_Illegales{this};

private:
    /// What a tactical shift really changed in a player, after clamping.
    struct SVerschiebung {
        std::int32_t spielerId = -1;
        std::int32_t technik = 0;
        std::int32_t zweikampf = 0;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(spielerId, technik, zweikampf);
        }
    };
    struct SSnapshotPosition {
        float x = 0;
        float y = 0;
        std::int32_t b = 0;
        std::int32_t c = 0;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(x, y, b, c);
        }
    };

    template <class T>
    void Speichere(T& feld, std::type_identity_t<T> wert) {
        feld = std::move(wert);
        MarkChanged();
    }
    template <class T>
    void Haenge(std::vector<T>& liste, const T& element) {
        liste.push_back(element);
        MarkChanged();
    }
    template <class Liste>
    static std::int32_t Anzahl(const Liste& liste) {
        return static_cast<std::int32_t>(liste.size());
    }
    template <class Liste>
    static auto Element(Liste& liste, std::int32_t i) -> decltype(liste.data()) {
        return i >= 0 && i < Anzahl(liste) ? liste.data() + i : nullptr;
    }
    /// The element, or a default one outside the list.
    template <class Liste>
    static typename Liste::value_type Wert(const Liste& liste, std::int32_t i) {
        const auto* element = Element(liste, i);
        return element ? *element : typename Liste::value_type{};
    }

    template <class Archiv>
    void Felder(Archiv& a, bool vollstaendig);
    template <class Archiv>
    void Spieltagsstand(Archiv& a);
    void NachDemLesen();

    /// Each group answers its own commands and gives nothing for any other.
    std::optional<std::int32_t> SpielvorbereitungsBefehl(UserBefehl befehl, CBefehlsDaten daten);
    void SetzeStandardWerte(CBefehlsDaten daten);
    void SetzeStandardSpieler(CBefehlsDaten daten);
    std::optional<std::int32_t> TrainingsplanBefehl(UserBefehl befehl, CBefehlsDaten daten);
    std::optional<std::int32_t> KalenderBefehl(UserBefehl befehl, CBefehlsDaten daten);
    std::optional<std::int32_t> KarriereBefehl(UserBefehl befehl, CBefehlsDaten daten);
    std::optional<std::int32_t> BesitzBefehl(UserBefehl befehl, CBefehlsDaten daten);
    std::optional<std::int32_t> PrivatBefehl(UserBefehl befehl, CBefehlsDaten daten);
    std::optional<std::int32_t> VertragsBefehl(UserBefehl befehl, CBefehlsDaten daten);

    std::vector<SVerschiebung> m_vVerschiebungen;
    /// What a pre-match measure really changed in each player, after clamping.
    std::map<std::int32_t, std::int32_t> m_mMassnahmeWirkung;
    // The line-up as it was before a match.
    std::map<std::int32_t, std::int32_t> m_mSnapshotAufstellung;
    std::array<std::int32_t, 7> m_aiSnapshotEintraege{};
    std::int32_t m_iSnapshotFormation = 0;
    std::array<SSnapshotPosition, 11> m_aSnapshotPositionen{};
};

SPIELKERN_KONKRET(IUser, CUser);
