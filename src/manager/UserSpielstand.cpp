// How a manager is made, saved and sent.

#include "economy/Spielstandversion.h"
#include "events/KalenderEreignisse.h"
#include "foundation/Archiv.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "manager/User.h"

#include <algorithm>
#include <span>

namespace {

/// A pre-match measure gives at most 20 points of motivation; skills run from 0 to 15.
constexpr int kWirkungHoechstens = 20;
constexpr int kFaehigkeitHoechstens = 15;

} // namespace

template <class Archiv>
void Felder(Archiv& a, SKarriereStation& s) {
    a(s.m_iVereinId, s.m_iLigaId, s.m_u32Beginn, s.m_i8PlatzBeginn, Fuellung(3), s.m_u32Ende, s.m_i8PlatzEnde,
      Fuellung(3));
    a(s.m_iVerdienstpunkteBeginn, s.m_iVerdienstpunkteEnde, s.m_u16Siege, s.m_u16Unentschieden, s.m_u16Niederlagen);
    a(s.m_stHoechsterSieg.m_u8Tore, s.m_stHoechsterSieg.m_u8Gegentore, s.m_stHoechsterSieg.m_iGegner);
    a(s.m_stHoechsteNiederlage.m_u8Tore, s.m_stHoechsteNiederlage.m_u8Gegentore, Fuellung(2),
      s.m_stHoechsteNiederlage.m_iGegner);
    a(s.m_u8Meisterschaften, s.m_u8Pokalsiege, s.m_u8InternationalePokalsiege, s.m_u8Aufstiege, s.m_u8Abstiege,
      Fuellung(3), s.m_eEnde);
}

/// The records that hold nothing but numbers and dates without padding, and so are stored as they lie in memory.
template <class Archiv, class Satz>
requires std::is_same_v<Satz, SUserListeneintrag> || std::is_same_v<Satz, SAufAbstiegEintrag> ||
    std::is_same_v<Satz, SVereinsTitel> || std::is_same_v<Satz, SEhrung> || std::is_same_v<Satz, SDatumseintrag> ||
    std::is_same_v<Satz, SWertblock> || std::is_same_v<Satz, SEinkommenssummen> ||
    std::is_same_v<Satz, SStandardOption> || std::is_same_v<Satz, SWunschspieler> ||
    std::is_same_v<Satz, SSpielerGrund> || std::is_same_v<Satz, STrainingslagerZeitraum> ||
    std::is_same_v<Satz, SBeobachtung>
void Felder(Archiv& a, Satz& satz) {
    static_assert(std::has_unique_object_representations_v<Satz>);
    a.Bytes(&satz, sizeof satz);
}

template <class Archiv>
void Felder(Archiv& a, SVormerkung& s) {
    a(s.m_bErledigt, Fuellung(3), s.m_iId);
}

template <class Archiv>
void Felder(Archiv& a, SPokalbilanz& s) {
    a(s.m_iPokalId, s.m_iRunde, s.m_bSieger, s.m_bFinalist, Fuellung(2));
}

template <class Archiv>
void Felder(Archiv& a, SUserEintrag& s) {
    a(s.m_iNummer, s.m_wstrText);
}

template <class Archiv>
void Felder(Archiv& a, std::unique_ptr<CEMail>& mail) {
    if (!mail) mail = std::make_unique<CEMail>();
    a(*mail);
}

CUser::CUser() {
    for (int art = 0; art < kAnzahlStandardArten; ++art)
        m_aStandardsituationen[art].SetzeArt(static_cast<StandardArt>(art));
    AddUserId(GetId());
    m_ucKompetenz = 6;
    const SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    if (optionen.m_iPrivatvermoegen != 0) m_iPrivatvermoegen = optionen.m_iPrivatvermoegen;
    if (optionen.m_iSchwarzeKasse != 0) m_Illegales.SetSchwarzgeld(optionen.m_iSchwarzeKasse);
}

CUser::CUser(CSpielstand* spielstand) : CManager(SWirdGeladen{}) {
    Load(spielstand);
    RegistriereProperty();
    AddUserId(GetId());
}

CUser::~CUser() { EntferneUserId(GetId()); }

// Some groups stand twice in the record; on reading, the second copy wins.
template <class Archiv>
void CUser::Felder(Archiv& a, bool vollstaendig) {
    CSpielstand* strom = a.Strom();
    a.Tag(SpielstandTag::User);
    if (!a.Ok()) return;
    if (!vollstaendig)
        a(m_Ereignisse);
    else if (Archiv::LIEST)
        m_Ereignisse.Load2(strom);
    else
        m_Ereignisse.SaveKomplett(strom);
    // The queue is the manager's own, named by him once his first events are planned: another's would mark that one
    // changed on a server whenever an event of this one's comes or goes.
    if constexpr (Archiv::LIEST) a.Pruefe(IstEinsVon(m_Ereignisse.GetUserId(), -1, GetId()));
    if constexpr (Archiv::LIEST) a.Pruefe(!vollstaendig || KalenderWieImSpiel(m_Ereignisse, false));
    const auto stand = [&] {
        a(m_iImage, m_iVerdienstpunkte, m_datStationsbeginn, m_iVerdienstpunkteStationsbeginn,
          m_iStartpositionStationsbeginn);
    };

    a(m_uiWochenImVerein);
    for (int kopie = 0; kopie < 2; ++kopie) a(m_iEMailAufbewahrung, m_iLebensstil, m_u16Statussymbole);
    // The level picks the monthly cost and is added to the season's lifestyle points each month.
    a.Pruefe(IstLebensstil(m_iLebensstil));
    // The mails are kept for one of four periods, 0 to 3, as the front end reads the setting back. Games before this
    // version took any period from the front end and read another as three weeks: their savegames load with it.
    if (MitVersion(a, VERSION_MIT_VORGELEGTEM)) a.Pruefe(m_iEMailAufbewahrung >= 0 && m_iEMailAufbewahrung <= 3);
    a(m_u8Kennwert1, m_iKennwert2, m_aiWertblock, m_aiVerlaufManagerlevel, m_aiEinkommenssummen,
      m_aiEntlassendeVereine);
    a(m_u8Assistenten, m_u8Assistenten2, m_iAufstellungsoption1, m_iAufstellungsoption2, m_iAufstellungsoption3);
    a(m_bVertragZugesagt, m_iTrainerVertragId, m_Wunschliste.m_iWunschspielerPlaetze, m_Wunschliste.m_aWunschspieler);
    a.Pruefe(m_Wunschliste.m_iWunschspielerPlaetze >= 0 && m_Wunschliste.m_iWunschspielerPlaetze <= 5);
    // A wish is free, requested, granted by the next club or agreed by the player: the weekly settling and the
    // front end know no other state.
    a.Pruefe(std::ranges::all_of(m_Wunschliste.m_aWunschspieler, [](const SWunschspieler& w) {
        return w.m_eStatus >= SWunschspieler::Status::Frei && w.m_eStatus <= SWunschspieler::Status::Zugesagt;
    }));
    a(m_aVormerkungen2, m_aVormerkungen1, m_u8StatusA, m_u8StatusB);
    a(m_u8Verhandlungsgeschick, m_u8Trainingsgestaltung, m_u8BlickFuerSpieler, m_u8Psychologie, m_u8Autoritaet,
      m_u8Oeffentlichkeitsarbeit);
    a(m_aiSprachen, m_iManagerwert, m_u8Managerschalter, m_bRausschmissLaeuft, m_u8Bekanntheit, m_u8Ansehen);
    // Fame and reputation run from 0 to 100, as every change keeps them.
    a.Pruefe(m_u8Bekanntheit <= 100 && m_u8Ansehen <= 100);
    a(m_datFortbildungsbeginn, m_iFortbildungsart, m_iPrivatvermoegen, m_iStiftungskapital, m_datStiftung);
    a(m_u8Lebensstilpunkte, m_iSpendenAnzahl, m_u8Privatstatus, m_u16Saisonzaehler, m_iWerbevertragId);
    stand();
    a(m_abEinmalereignisse, m_aiKarrierezaehler, m_iKennwert5, m_bStatusflag, m_u8Zusatzflags);
    a(m_Wunschliste.m_viWunschspielerKandidaten, m_aStandardOptionen, m_aStandardsituationen, m_viVorgemerkteVereine,
      m_viAblehnendeVereine);
    a(m_iLetztesSpielId, m_iTrainerId, m_iKennungA, m_iTermineId, m_iKennungB);
    a(m_bKlassenerhalt, m_iLigaIdSaisonstart, m_iAbstiegsplatzUebernahme, m_datLetzterTitel);
    stand();
    a(m_iAssistentenwert, m_iVersteckterModus, m_u8SaisonzaehlerC, m_u8VerhandlungsereignisseWoche, m_lstKarriere);
    a(m_lstKarriereliste1, m_lstKarriereliste2, m_lstKarriereliste3, m_lstKarriereliste4, m_lstKarriereliste5);
    a(m_aiKarrierezaehler, m_iKennwert5, m_iSpielertabelleIndex, m_u8ZaehlerWoche, m_u8ZaehlerMonat,
      m_datLetzteAnsprache);
    a.Pruefe(m_iSpielertabelleIndex >= -1 && m_iSpielertabelleIndex < 52);
    a(m_u8Dopingtests, m_au16WerteA, m_au16Zaehler, m_u8Kennwert1, m_iKennwert2, m_iSpendenSumme, m_vEMails, m_vArchiv);
    a(m_mTermineProWoche, m_mTitelProVerein, m_vEhrungen, m_viFortbildungsangebote, m_vFehlversuche, m_mSpielertabelle);
    a(m_viIdListe, m_aSysteme, m_u8WocheA, m_u8WocheB, m_vTrainingslager, m_vPokalbilanz, m_bFortbildungAngeboten);
    a(m_vBeschwerden, m_vLob, m_vTerminEintraege, m_vMeldungen, m_aTrainingsplaene, m_u8Unruhe, m_bEinmalbefehl);
    a(m_aiAngebotspool, m_iAktionszaehler, m_u8FlagA, m_aiWerteB, m_u8FlagB, m_iSpendenSummeB);
    a(m_afVerlaufA, m_afVerlaufB, m_afVerlaufC, m_vEintraege, m_u8Wartezaehler, m_bPersoenlicherSponsorGemeldet);
    a(m_bStadionneubauAusgeschrieben, m_iNeuesStadionId, m_u8StadionanfrageCountdown, m_bStadionneubauPruefung);
    a(m_aiStadionangebote, m_iStadionneubauKosten, m_uiStadionneubauZuschuss, m_viVermittelteSpieler,
      m_sAusgeschlosseneTeams);
    a(m_viZusatzlisteC, m_Taktik, m_viVereinsangebote, m_iBesitzVereinId, m_EMailSpam, m_bStimmungswarnung,
      m_iWertepaar1);
    a(m_u8StatusD, m_u8RevolteCountdown, m_bZweiteRevoltewarnung, m_amEreigniszaehler, m_viZusatzlisteD,
      m_bBudgetaenderungGeplant);
    a(m_EigenerVerein, m_au8Einstellungen, m_iTVGeldBasis, m_iTVGeldPlatz, m_u8Sperrwochen, m_au8Saisonwerte);
    // The three team-handling settings are levels that the command sets; the targets that follow them are any byte
    // that the season start reckons, and the weekly routine keeps them within 0 to 12 from there.
    a.Pruefe(std::ranges::all_of(std::span(m_au8Einstellungen).subspan(3, 3),
                                 [](std::uint8_t stufe) { return stufe <= kHoechsteEinstellung; }));
    a(m_viEigeneWerbeangebote, m_bVertrauensanfrage, m_Illegales, m_PraesiAktivitaeten, m_u8Kennwert12);
    if (vollstaendig) a(m_szKennung);
    a(m_i8Spieleruebereinstimmung, m_i8Systemuebereinstimmung, m_u8Kennwert13, m_viZusatzlisteA, m_viZusatzlisteB);
    a(m_iKennwert14, m_mSchluesselbytes);
    if (vollstaendig) a(m_avDaten, m_u8Startwert);
    if (!Archiv::LIEST)
        m_Interviews.SaveInterview(strom);
    else if (a.Ok())
        m_Interviews.LoadInterview(strom);

    // A peer sends the record as this game writes it; a savegame holds it as the version in its header wrote it.
    const auto seit = [&](std::uint32_t version) {
        return !Archiv::LIEST || strom->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= version;
    };
    if (!vollstaendig || seit(6000007)) a(m_u8Abnutzung);
    if (vollstaendig && seit(6000017)) a(m_eHeimatland);
    if (vollstaendig && seit(6000018)) {
        a(m_uiBildHoehe, m_uiBildBreite);
        const std::uint64_t bytes = std::uint64_t{m_uiBildHoehe} * m_uiBildBreite;
        if constexpr (Archiv::LIEST) a.Pruefe(bytes <= strom->Rest());
        m_pBild.resize(a.Ok() ? bytes : 0);
        if (!m_pBild.empty()) a.Bytes(m_pBild.data(), m_pBild.size());
    }
    if (vollstaendig && seit(6000025)) Spieltagsstand(a);
    // What he has set for his matches and his votes, and the reactions to new players that his squad has had today.
    if (vollstaendig && MitVersion(a, VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)) {
        a(m_iAnspracheEinstellung, m_iFernsehgeldWunsch, m_iHalbzeitprogrammKosten, m_iTeampraemieProSpieler,
          m_iSiegpraemieProSpieler, m_u8Neuzugangsreaktionen);
        // His club pays these at its matches as their cost: one below nothing would pay the club after every match.
        // Games of the version before took such a sum from the front end, so their savegames load with it as before.
        if (MitVersion(a, VERSION_MIT_SAISONSTARTWERTEN))
            a.Pruefe(m_iHalbzeitprogrammKosten >= 0 && m_iTeampraemieProSpieler >= 0 && m_iSiegpraemieProSpieler >= 0);
    }
    // The settings' warnings and the word on the disciplinary list are given once, and the value pair is set as one.
    if (vollstaendig && MitVersion(a, VERSION_MIT_VORGELEGTEM))
        a(m_abEinstellungGewarnt, m_bDisziplinarlisteErklaert, m_iWertepaar2);
}

// What stands between a match's preparation and its evaluation, and how often his scripted events have run: a game
// saved in between takes back after the load what the measure gave, restores the line-up that the match calculation
// kept, and schedules no event twice.
template <class Archiv>
void CUser::Spieltagsstand(Archiv& a) {
    // Any measure is read as it was chosen: one that the game does not know does nothing, neither on the match day
    // nor when it is taken back.
    a(m_iMassnahme, m_viMassnahmeSpieler, m_mMassnahmeWirkung, m_u8TaktischeVerschiebung, m_vVerschiebungen);
    // What is taken back is added to a skill or the motivation: never more than a measure can give.
    // Compared as a range: the most negative number read has no magnitude of its own.
    const auto hoechstens = [](std::int32_t wert, int grenze) { return wert >= -grenze && wert <= grenze; };
    a.Pruefe(std::ranges::all_of(m_mMassnahmeWirkung,
                                 [&](const auto& eintrag) { return hoechstens(eintrag.second, kWirkungHoechstens); }));
    a.Pruefe(std::ranges::all_of(m_vVerschiebungen, [&](const SVerschiebung& v) {
        return hoechstens(v.technik, kFaehigkeitHoechstens) && hoechstens(v.zweikampf, kFaehigkeitHoechstens);
    }));

    a(m_iSnapshotFormation, m_mSnapshotAufstellung, m_aiSnapshotEintraege, m_aSnapshotPositionen);
    // The kept players go back to the places of the eleven, whose positions are kept by their numbers.
    const std::ptrdiff_t plaetze = std::ssize(m_aSnapshotPositionen);
    a.Pruefe(std::ranges::all_of(m_mSnapshotAufstellung, [plaetze](const auto& eintrag) {
        return eintrag.first >= 0 && eintrag.first < plaetze;
    }));
    a.Pruefe(std::ranges::all_of(m_aSnapshotPositionen, [](const SSnapshotPosition& p) {
        return p.b >= Zahl(IdealpositionTyp::Keine) && p.b < kAnzahlIdealpositionen &&
               p.c >= Zahl(MannschaftsteilTyp::Keiner) && p.c < kAnzahlMannschaftsteile;
    }));

    a(m_mSkriptzaehlerWoche, m_mSkriptzaehlerSaison, m_mSkriptzaehlerGesamt);
    // A count is how often an event was scheduled, never below 0: the week's would keep the event from being scheduled,
    // and a script would read the season's and the game's as scheduled before.
    for (const auto* zaehler : {&m_mSkriptzaehlerWoche, &m_mSkriptzaehlerSaison, &m_mSkriptzaehlerGesamt})
        a.Pruefe(std::ranges::all_of(*zaehler, [](const auto& eintrag) { return eintrag.second >= 0; }));
}

void CUser::NachDemLesen() {
    if (m_iTrainerVertragId == -1) SetzeVertragZugesagt(false);
    m_EigenerVerein.SetVerein(m_iBesitzVereinId);
    m_EMailSpam.SetUser(this);
    m_PraesiAktivitaeten.SetUser(this);
    m_Interviews.SetUser(this);
}

void CUser::Save(CSpielstand* spielstand) {
    CManager::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a, true);
    VollGeschrieben(spielstand);
}

void CUser::Load(CSpielstand* spielstand) {
    CManager::Load(spielstand);
    CLeser a(spielstand);
    Felder(a, true);
    NachDemLesen();
}

void CUser::SaveDelta(CSpielstand* spielstand) {
    CManager::SaveDelta(spielstand);
    CSchreiber a(spielstand);
    Felder(a, false);
}

void CUser::LoadDelta(CSpielstand* spielstand) {
    CManager::LoadDelta(spielstand);
    CLeser a(spielstand);
    Felder(a, false);
    NachDemLesen();
}

namespace NSpielkern_dll {

CEigenerVerein::CEigenerVerein() : m_DatumLetzteVorgabe(*GetLogik()->GetDatum2()) {}

template <class Archiv>
void CEigenerVerein::Felder(Archiv& a) {
    a.Tag(SpielstandTag::EigenerVerein);
    a(m_iZufriedenheit, m_iVertrauen, m_iAnzahlVorgaben0, m_iAnzahlVorgaben1, m_Beobachtungsliste, m_vecSpielerIds);
    a(m_DatumLetzteVorgabe, m_vecPlatzierungsverlauf, m_iInvestiertesPrivatgeld, m_iVorgabeSystem, m_iVorgabeWert1,
      m_iVorgabeWert2);
    // The trainer's trust and satisfaction never fall below 0, and the counts of targets only rise from 0.
    a.Pruefe(m_iZufriedenheit >= 0 && m_iVertrauen >= 0 && m_iAnzahlVorgaben0 >= 0 && m_iAnzahlVorgaben1 >= 0);
    // The premium promised for the next match is paid when he names it, which may be in a later week. An older
    // savegame has none: nothing is promised. The owner never promises less than nothing.
    if (MitVersion(a, VERSION_MIT_VORGELEGTEM)) a(m_iPraemie);
    a.Pruefe(m_iPraemie >= 0);
}

void CEigenerVerein::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CEigenerVerein::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

} // namespace NSpielkern_dll
