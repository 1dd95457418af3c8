// The commands with which the front end runs a manager.

#include "spielkern/befehle/UserBefehle.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Verhandlung.h"
#include "manager/UserUmfeld.h"
#include "match/Aufstellungsassistent.h"
#include "spielkern/ITransfermarkt.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "training/Training.h"

#include <algorithm>

namespace {

using B = UserBefehl;

std::optional<std::int32_t> DatenWert(const CBefehlsDaten& daten, std::size_t i = 0) {
    return daten.Lies<std::int32_t>(4 * i);
}

/// A zero-terminated UTF-16 text, cut at the end of the data.
std::u16string BreiterText(const CBefehlsDaten& daten, std::size_t offset = 0) {
    std::u16string text;
    for (std::size_t i = offset; i + 1 < daten.Groesse(); i += 2) {
        const auto zeichen = static_cast<char16_t>(daten.Daten()[i] | daten.Daten()[i + 1] << 8);
        if (zeichen == 0) break;
        text += zeichen;
    }
    return text;
}

/// The club text command carries at most this many UTF-16 units, the terminator included.
constexpr int kVereinstextEinheiten = 883;
/// A logo's file name, as many UTF-16 units as a path may have.
constexpr int kLogoEinheiten = 260;

/// A key and its text; a packet that ends early keeps the text read so far.
bool LiesVereinstext(CBefehlsDaten daten, std::uint32_t& schluessel, std::u16string& text) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    if (!paket.UnpackData() || !paket.Pop(schluessel)) return false;
    for (int i = 0; i < kVereinstextEinheiten; ++i) {
        std::uint16_t zeichen = 0;
        if (!paket.Pop(zeichen) || zeichen == 0) break;
        text += static_cast<char16_t>(zeichen);
    }
    return true;
}

/// A logo's file name; none when the packet ends before its terminator.
std::optional<std::u16string> LiesLogo(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    if (!paket.UnpackData()) return std::nullopt;
    std::u16string text;
    for (int i = 0; i < kLogoEinheiten; ++i) {
        std::uint16_t zeichen = 0;
        if (!paket.Pop(zeichen)) return std::nullopt;
        if (zeichen == 0) break;
        text += static_cast<char16_t>(zeichen);
    }
    return text;
}

/// A line-up that the owner gives or suggests to his trainer. Its lists are the players that the club's line-up puts
/// first and leaves out, as the club's own commands for one player are: an ID that names no player, or a player of
/// no squad of the club, is left out, so that a player sold since the front end made its list drops from it.
struct SAufstellungsvorgabe {
    std::vector<ISpieler*> elf;
    std::vector<ISpieler*> bank;
    std::int32_t system = 0;
    std::int32_t wert1 = 0;
    std::int32_t wert2 = 0;
};

std::optional<SAufstellungsvorgabe> LiesAufstellung(CBefehlsDaten daten, const CVerein* verein) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    const auto liste = [&](std::vector<ISpieler*>& spieler) {
        std::uint32_t anzahl = 0;
        if (!paket.Pop(anzahl) || anzahl > paket.GetRest() / 4) return false;
        for (; anzahl > 0; --anzahl) {
            std::uint32_t id = 0;
            if (!paket.Pop(id)) return false;
            CSpieler* const einer = PerId<CSpieler>(static_cast<std::int32_t>(id));
            if (einer && verein && verein->KaderMit(*einer)) spieler.push_back(einer);
        }
        return true;
    };
    SAufstellungsvorgabe vorgabe;
    std::uint32_t system = 0, wert1 = 0, wert2 = 0;
    if (!paket.UnpackData() || !liste(vorgabe.elf) || !liste(vorgabe.bank) || !paket.Pop(system) || !paket.Pop(wert1) ||
        !paket.Pop(wert2))
        return std::nullopt;
    vorgabe.system = static_cast<std::int32_t>(system);
    vorgabe.wert1 = static_cast<std::int32_t>(wert1);
    vorgabe.wert2 = static_cast<std::int32_t>(wert2);
    return vorgabe;
}

std::optional<std::vector<SBlockvorschlag>> LiesBlockbau(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    std::uint32_t anzahl = 0;
    if (!paket.UnpackData() || !paket.Pop(anzahl) || anzahl > paket.GetRest() / sizeof(SBlockvorschlag))
        return std::nullopt;
    std::vector<SBlockvorschlag> bloecke(anzahl);
    for (SBlockvorschlag& block : bloecke)
        if (!paket.Pop(block.iBlock) || !paket.Pop(block.iRaenge) || !paket.Pop(block.iKosten) ||
            !paket.Pop(block.u8Flag) || !paket.Pop(block.u8Reserviert) || !paket.Pop(block.u16Fuellung) ||
            !paket.Pop(block.iPlaetze))
            return std::nullopt;
    return bloecke;
}

/// The manager's picture: its width and height, then a byte a point, row by row.
struct SBild {
    std::uint32_t breite = 0;
    std::uint32_t hoehe = 0;
    std::vector<std::uint8_t> punkte;
};

std::optional<SBild> LiesBild(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    SBild bild;
    if (!paket.UnpackData() || !paket.Pop(bild.breite) || !paket.Pop(bild.hoehe)) return std::nullopt;
    if (bild.breite != 0 && bild.hoehe > paket.GetRest() / bild.breite) return std::nullopt;
    bild.punkte.resize(static_cast<std::size_t>(bild.breite) * bild.hoehe);
    for (std::uint8_t& punkt : bild.punkte)
        if (!paket.Pop(punkt)) return std::nullopt;
    return bild;
}

} // namespace

std::int32_t CUser::HandleBefehl(std::uint32_t code, CBefehlsDaten daten) {
    MarkChanged();
    if (code < static_cast<std::uint32_t>(B::TerminEintragen) || code > static_cast<std::uint32_t>(B::Nationalteamwert))
        return 0;
    const auto befehl = static_cast<UserBefehl>(code);
    for (auto gruppe : {&CUser::SpielvorbereitungsBefehl, &CUser::TrainingsplanBefehl, &CUser::KalenderBefehl,
                        &CUser::KarriereBefehl, &CUser::BesitzBefehl, &CUser::PrivatBefehl, &CUser::VertragsBefehl}) {
        if (const std::optional<std::int32_t> ergebnis = (this->*gruppe)(befehl, daten)) return *ergebnis;
    }
    return 0;
}

std::optional<std::int32_t> CUser::SpielvorbereitungsBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto bit = [&](std::uint8_t& feld, int nummer) -> std::int32_t {
        if (const auto d = DatenWert(daten)) {
            feld = static_cast<std::uint8_t>(*d != 0 ? feld | 1 << nummer : feld & ~(1 << nummer));
            MarkChanged();
        }
        return 0;
    };
    const auto wert = [&](auto& feld) -> std::int32_t {
        if (const auto d = DatenWert(daten)) Speichere(feld, static_cast<std::remove_reference_t<decltype(feld)>>(*d));
        return 0;
    };
    // What his club pays at a match is booked as its cost: one below nothing would be paid to the club after every
    // match, so it leaves the sum he set before.
    const auto betrag = [&](std::int32_t& feld) -> std::int32_t {
        if (const auto d = DatenWert(daten); d && *d >= 0) Speichere(feld, *d);
        return 0;
    };
    switch (befehl) {
    case B::Aufstellungsassistent:
        // Switched on, the assistant lines the first team up at once for its current match.
        if (const auto d = DatenWert(daten); d && *d != 0 && !IstAufstellungsassistentAn()) {
            if (CTeam* team = GetProfis()) {
                const CSpielbericht* spiel = team->FindAktuellesSpiel();
                CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, spiel);
                CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), spiel, AufstellungsModus::BesteElf);
            }
        }
        return bit(m_u8Assistenten, 0);
    case B::Taktikassistent:
        // Switched on, the assistant sets the tactics for the next opponent at once.
        if (const auto d = DatenWert(daten); d && *d != 0 && !IstTaktikassistentAn()) {
            if (CTeam* team = GetProfis()) {
                SNaechstesSpiel naechstes;
                const ITeam* gegner = team->GetNaechsterGegner(naechstes, false);
                team->ErstelleAutoTaktik(&m_Taktik, gegner ? gegner->GetId() : -1);
            }
        }
        return bit(m_u8Assistenten, 1);
    case B::Schalter2: return bit(m_u8Assistenten, 2);
    case B::Schalter3: return bit(m_u8Assistenten, 3);
    case B::Schalter6: return bit(m_u8Assistenten, 6);
    case B::Schalter7: return bit(m_u8Assistenten, 7);
    // The assistant picks the formation against the opponent only when the manager's line-up value is 0; by
    // default (1) the team keeps the formation it has.
    case B::AufstellungsModus:
        wert(m_iAufstellungsoption1);
        if (CTeam* team = GetProfis())
            CAufstellungsassistent::Aufstellen(team, m_iAufstellungsoption1, m_iAufstellungsoption3 == 0,
                                               team->FindAktuellesSpiel());
        return 0;
    case B::TeamAufstellen:
        if (const auto d = DatenWert(daten)) {
            // His own teams only: another's line-up is his to leave alone.
            if (CTeam* team = Finde<CTeam>(*d); team && IstSeinTeam(*this, *team)) {
                const CSpielbericht* spiel = team->FindAktuellesSpiel();
                CAufstellungsassistent::Aufstellen(team, m_iAufstellungsoption1, m_iAufstellungsoption3 == 0, spiel);
                CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), spiel, m_iAufstellungsoption2);
            }
        }
        return 0;
    case B::ErsatzbankModus:
        wert(m_iAufstellungsoption2);
        if (CTeam* team = GetProfis())
            CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), team->FindAktuellesSpiel(),
                                                      m_iAufstellungsoption2);
        return 0;
    case B::AufstellungsWert: return wert(m_iAufstellungsoption3);
    case B::AssistentZustand:
        if (const auto d = DatenWert(daten)) SetAssistentZustand(*d);
        return 0;
    case B::AnspracheEinstellung: return wert(m_iAnspracheEinstellung);
    case B::SetAssistentenwert: return wert(m_iAssistentenwert);
    case B::GetAssistentenwert: daten.Antworte(&m_iAssistentenwert, sizeof m_iAssistentenwert); return 0;
    case B::Managerwert: return wert(m_iManagerwert);
    case B::Managerschalter: Speichere(m_u8Managerschalter, !daten.Leer()); return 0;
    // One measure stands before a match: a new one takes the one standing back first, or the first would outlast
    // the match, its players and shifts no longer on the list that the match's end takes back.
    case B::VorbereitungsMassnahme:
        if (const auto d = DatenWert(daten)) {
            NimmMassnahmeZurueck();
            Speichere(m_iMassnahme, static_cast<Massnahme>(*d));
            VorbereitungsMassnahme();
        }
        return 0;
    case B::TaktischeVerschiebung:
        if (const auto d = DatenWert(daten)) {
            NimmMassnahmeZurueck();
            Speichere(m_iMassnahme, static_cast<Massnahme>(*d));
            TaktischeVerschiebung();
        }
        return 0;
    case B::FernsehgeldWunsch: return wert(m_iFernsehgeldWunsch);
    case B::HalbzeitprogrammKosten: return betrag(m_iHalbzeitprogrammKosten);
    case B::Teampraemie: return betrag(m_iTeampraemieProSpieler);
    case B::Siegpraemie: return betrag(m_iSiegpraemieProSpieler);
    case B::Schalter9:
        Speichere(m_u8Assistenten2,
                  static_cast<std::uint8_t>(daten.Leer() ? m_u8Assistenten2 & ~2 : m_u8Assistenten2 | 2));
        return 0;
    case B::Schalter10:
        Speichere(m_u8Assistenten2,
                  static_cast<std::uint8_t>(daten.Leer() ? m_u8Assistenten2 | 4 : m_u8Assistenten2 & ~4));
        return 0;
    case B::Startwert:
        if (const auto d = daten.Lies<std::uint8_t>()) Speichere(m_u8Startwert, *d != 0);
        return 0;
    case B::Nationalteamwert: return wert(m_iNationalteamwert);
    case B::StandardWerte: SetzeStandardWerte(daten); return 0;
    case B::StandardSpieler: SetzeStandardSpieler(daten); return 0;
    default: return std::nullopt;
    }
}

void CUser::SetzeStandardWerte(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    std::uint32_t art = 0, einstellungen = 0;
    std::uint8_t einzelschuetze = 0, zweiteListe = 0;
    std::int32_t option2 = 0, option3 = 0;
    if (!paket.UnpackData() || !paket.Pop(art, einzelschuetze, zweiteListe, einstellungen, option2, option3)) return;
    CStandardSituation* standard = GetStandardSituation(static_cast<std::int32_t>(art));
    if (!standard) return;
    // The four setting bytes, in their order; the last two are first set alone, then all four follow the word.
    standard->m_bEinzelschuetze = einzelschuetze != 0;
    standard->m_bZweiteListe = zweiteListe != 0;
    standard->m_u8Wert1 = static_cast<std::uint8_t>(einstellungen);
    standard->m_u8Wert2 = static_cast<std::uint8_t>(einstellungen >> 8);
    standard->m_bEinzelschuetze = (einstellungen >> 16 & 0xFF) != 0;
    standard->m_bZweiteListe = (einstellungen >> 24 & 0xFF) != 0;
    standard->m_aiOptionen[1] = option2;
    standard->m_aiOptionen[2] = option3;
    MarkChanged();
}

void CUser::SetzeStandardSpieler(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    std::uint32_t art = 0, anzahl = 0;
    if (!paket.UnpackData() || !paket.Pop(art, anzahl) || anzahl > paket.GetRest() / 4) return;
    std::vector<int> ids(anzahl);
    for (int& id : ids)
        if (!paket.Pop(id)) return;
    std::uint32_t liste = 0;
    CStandardSituation* standard = GetStandardSituation(static_cast<std::int32_t>(art));
    if (!paket.Pop(liste) || !standard) return;
    const std::array listen = {&standard->m_viSchuetzen, &standard->m_viZiel1, &standard->m_viZiel2};
    if (liste >= listen.size()) return;
    // A list names his first team's players, each once, as the game fills it and keeps it as players come and go:
    // every set piece walks it, and a player of another team or one named again would only lengthen the walk.
    const CTeam* const team = GetProfis();
    for (auto id = ids.begin(); id != ids.end(); ++id)
        if (!team || !team->EnthaeltSpieler(*id) || std::find(ids.begin(), id, *id) != id) return;
    *listen[liste] = std::move(ids);
    MarkChanged();
}

std::optional<std::int32_t> CUser::TrainingsplanBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto plan = [&]() -> CWochentrainingsplan* {
        const auto p = daten.Lies<std::uint8_t>();
        return p ? Element(m_aTrainingsplaene, *p) : nullptr;
    };
    // The command handler keeps these two commands on this machine, so no peer names a file here.
    const auto dateiname = [&](std::size_t offset) {
        std::string name;
        for (std::size_t i = offset; i < daten.Groesse() && daten.Daten()[i] != 0; ++i)
            name += static_cast<char>(daten.Daten()[i]);
        return name;
    };
    switch (befehl) {
    case B::Trainingsassistent:
        if (const auto d = DatenWert(daten)) {
            Speichere(m_u8Assistenten2,
                      static_cast<std::uint8_t>(*d != 0 ? m_u8Assistenten2 | 1 : m_u8Assistenten2 & ~1));
            // The assistant at once picks the week's plan for the first team; switched off, the team keeps none.
            if (CTeam* team = GetProfis()) {
                if (IstTrainingsassistentAn()) {
                    CTraining().WaehleWochenplan(team, Heute(), GetId());
                } else {
                    team->SetWert87(0);
                    team->MarkChanged();
                }
            }
        }
        return 0;
    case B::TrainingsplanLeeren:
        if (CWochentrainingsplan* p = plan()) {
            *p = CWochentrainingsplan();
            MarkChanged();
        }
        return 0;
    case B::TrainingsplanBenennen:
        if (CWochentrainingsplan* p = plan()) {
            if (p->Benenne(BreiterText(daten, 4))) MarkChanged();
        }
        return 0;
    case B::TrainingsplanImportieren: {
        CWochentrainingsplan* p = plan();
        if (!p) return 0;
        const bool ok = p->ImportXML(dateiname(1));
        MarkChanged();
        return ok ? 1 : 0;
    }
    case B::TrainingsplanExportieren: {
        const CWochentrainingsplan* p = plan();
        if (!p) return 0;
        return p->ExportXML(dateiname(4)) ? 1 : 0;
    }
    case B::TrainingsplanEinheit: {
        const auto d = daten.Lies<SUserPlanEinheitBefehl>();
        CWochentrainingsplan* p = plan();
        if (!d || !p || d->tag > 6) return 0;
        int einheit = d->einheit;
        if (einheit == 8) einheit = 0;
        if (einheit == 13) einheit = 1;
        if (einheit == 18) einheit = 2;
        if (einheit > 2) return 0;
        p->SetEinheit(einheit, d->tag, static_cast<TrainingsTyp>(d->trainingsTyp));
        MarkChanged();
        return 0;
    }
    case B::TrainingsplanAnwenden: {
        const auto schluessel = daten.Lies<std::uint8_t>(0);
        const auto quelle = daten.Lies<std::uint8_t>(1);
        CTeam* team = GetProfis();
        if (!schluessel || !quelle || !team || *quelle >= m_aTrainingsplaene.size()) return 0;
        if (auto* ziel = static_cast<CWochentrainingsplan*>(team->FindTrainingsplan(*schluessel))) {
            const CWochentrainingsplan& vorlage = m_aTrainingsplaene[*quelle];
            CWochentrainingsplan::KopiereEinheiten(vorlage, *ziel);
            ziel->SetSonderkennung(vorlage.GetSonderkennung());
            ziel->SetName(vorlage.GetName());
            team->MarkChanged();
        }
        return 0;
    }
    default: return std::nullopt;
    }
}

std::optional<std::int32_t> CUser::KalenderBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    switch (befehl) {
    case B::TerminEintragen: {
        const auto d = daten.Lies<STerminBefehl>();
        CTermine* termine = GetTermineObjekt();
        // A taken slot keeps its appointment: the front end is told it is busy. Nor does he enter what the game books
        // itself, by its own rules, and carries out when its day comes.
        if (!d || !termine) return 0;
        return termine->AddTermin(d->position, static_cast<TerminArt>(d->wert), d->referenz) ? 1 : 0;
    }
    case B::Veranstaltung: {
        const auto d = daten.Lies<STerminBefehl>();
        if (!d) return 0;
        // The day part travels in the date's hour byte; the front end's date is given back with the part's hour.
        const CDatum beginn = BucheVeranstaltung(d->position.datum, static_cast<TerminArt>(d->wert));
        daten.Antworte(&beginn, sizeof beginn);
        return 0;
    }
    case B::TerminEntfernen: {
        const auto d = daten.Lies<STerminPosition>();
        if (CTermine* const termine = GetTermineObjekt(); d && termine) termine->EntferneTermin(*d);
        return 0;
    }
    case B::Probetraining: return DatenWert(daten) ? BucheProbetraining(*DatenWert(daten)) : 0;
    case B::Einzelgespraech:
        if (const auto d = daten.Lies<SEinzelgespraechBefehl>()) return BucheEinzelgespraech(d->spielerId, d->datum);
        return 0;
    case B::Spielbeobachtung:
        if (const auto d = daten.Lies<SDatumseintrag>()) BucheSpielbeobachtung(*d);
        return 0;
    case B::Vereinsverhandlung:
        if (const auto d = daten.Lies<STerminBefehl>()) return BucheVereinsverhandlung(d->position, d->wert, d->sofort);
        return 0;
    case B::Autogrammstunde:
        if (const auto d = daten.Lies<STerminPosition>()) return BucheAutogrammstunde(*d) ? 1 : 0;
        return 0;
    case B::Verbandstermin: return BucheVerbandstermin() ? 1 : 0;
    case B::Fanclubtreffen:
        if (const auto d = daten.Lies<STerminPosition>()) return BucheFanclubTreffen(*d) ? 1 : 0;
        return 0;
    case B::Vertragsgespraech:
        if (const auto d = daten.Lies<STerminPosition>()) return BucheGeschaeftsfuehrerTermin(*d);
        return 0;
    case B::StadionnamenVerkauf: StarteStadionnamenVerkauf(); return 0;
    case B::Sponsorentermin: {
        CZornaPacket paket(daten.Daten(), daten.Groesse());
        STerminPosition position;
        std::int32_t vertragId = -1, wert = 0;
        if (!paket.UnpackData() || !paket.Pop(position) || !paket.Pop(vertragId) || !paket.Pop(wert)) return 0;
        // The booking's result reaches the front end as a signal an hour later.
        BucheSponsorentermin(vertragId, position, wert);
        return -1;
    }
    case B::Fortbildung:
        if (const auto d = DatenWert(daten)) {
            CDatum beginn;
            std::int32_t preis = 0;
            const bool gebucht = BucheFortbildung(*d, beginn, preis);
            SendeAnUser(Signal::FortbildungGebucht, GetId(), static_cast<std::uint8_t>(gebucht), beginn.GetJulianisch(),
                        static_cast<std::uint32_t>(preis));
            return gebucht ? 1 : 0;
        }
        return 0;
    default: return std::nullopt;
    }
}

std::optional<std::int32_t> CUser::KarriereBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto d0 = DatenWert(daten);
    const auto gelesen = [&](bool archiv) {
        auto& liste = archiv ? m_vArchiv : m_vEMails;
        if (d0 && *d0 >= 0 && *d0 < Anzahl(liste)) liste[static_cast<std::size_t>(*d0)]->SetStatus(1);
        return 0;
    };
    switch (befehl) {
    case B::EMailGelesen: return gelesen(false);
    case B::ArchivEMailGelesen: return gelesen(true);
    case B::EMailAufbewahrung:
        // The setting names one of the four periods, 0 to 3: the front end reads it back as such.
        if (d0 && *d0 >= 0 && *d0 <= 3) Speichere(m_iEMailAufbewahrung, *d0);
        return 0;
    case B::EMailLoeschen:
        if (d0) EntferneEMailAnPosition(false, *d0);
        return 0;
    case B::ArchivEMailLoeschen:
        if (d0) EntferneEMailAnPosition(true, *d0);
        return 0;
    case B::AlleEMailsLoeschen:
        LoescheEMails(true);
        LoescheEMails(false);
        return 0;
    case B::AngeboteBereinigen: BereinigeJobangebote(); return 0;
    case B::VereinUebernehmen:
        // He takes charge of a club only while he has none, and never of one that another human runs or owns: the
        // club he had, or the other's, would keep a manager who has gone. Nor of one that another has agreed to take
        // over: that one's move would find it taken.
        if (d0 && !GetVereinObjekt() && !FuehrtEinAndererMensch(this, *d0) && !IstEinemAnderenZugesagt(this, *d0))
            VereinUebernehmen(*d0);
        return 0;
    case B::Vertrauensfrage: return StelleVertrauensfrage();
    case B::UmVertrauenBitten: return BitteUmVertrauen();
    case B::EreignisZaehlen:
        if (const auto d1 = DatenWert(daten, 1); d0 && d1) ZaehleEreignis(*d0, *d1);
        return 0;
    case B::EinmaligeMassnahme: return d0 ? EinmaligeMassnahme(*d0) : 0;
    case B::Mannschaftsversprechen: Mannschaftsversprechen(); return 0;
    case B::Ruecktritt:
        if (const auto hart = daten.Lies<std::uint8_t>()) Ruecktritt(*hart != 0);
        return 0;
    case B::InterviewAntwort:
        if (d0) {
            m_Interviews.WendeAntwortAn(*d0);
            m_Interviews.LeereInterview();
        }
        return 0;
    case B::SpielVerlassen:
        AktualisiereKarrierestation();
        Rausschmiss(true, std::nullopt, true);
        // He leaves the game, and his club with it, also where a dismissal is held back: one already on its way, a
        // board that keeps its faith in him, a move agreed early in his contract. Kept there, he would go on coaching
        // it, and a server that takes his person out of the world would leave his bench and his drill behind.
        if (GetVereinObjekt()) VereinVerlassen(true);
        return 0;
    case B::Dopingtest: Dopingtest(); return 0;
    case B::AktionZaehlen: ErhoeheAktionszaehler(); return 0;
    case B::MeldungenLoeschen: LoescheMeldungen(); return 0;
    case B::ZusatzstatusSetzen: return SetZusatzstatus() ? 1 : 0;
    case B::ZusatzstatusLoeschen: LoescheZusatzstatus(); return 0;
    default: return std::nullopt;
    }
}

std::optional<std::int32_t> CUser::BesitzBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto d0 = DatenWert(daten);
    // A club is his to run as owner only while it names him as its owner.
    CVerein* const besitz = GetBesitzvereinObjekt() && GetBesitzvereinObjekt()->GetVereinsBesitzer() == GetId()
                                ? GetBesitzvereinObjekt()
                                : nullptr;
    const bool besitzt = besitz != nullptr;
    const auto anTeile = [&](CVerein* verein, VereinsbestandteileBefehl code, bool eigener) -> std::int32_t {
        if (!eigener && m_bVertragZugesagt) return 2;
        CVereinsbestandteileUser* teile = verein ? ::GetVereinsbestandteileUser(verein) : nullptr;
        return teile ? teile->HandleBefehl(code, daten) : 0;
    };
    using VB = VereinsbestandteileBefehl;
    switch (befehl) {
    case B::PersonalSofortEinstellen: return anTeile(GetVereinObjekt(), VB::SofortEinstellen, false);
    case B::PersonalZumSaisonendeEinstellen: return anTeile(GetVereinObjekt(), VB::ZumSaisonendeEinstellen, false);
    case B::PersonalSofortEntlassen: return anTeile(GetVereinObjekt(), VB::SofortEntlassen, false);
    case B::PersonalZumSaisonendeEntlassen: return anTeile(GetVereinObjekt(), VB::ZumSaisonendeEntlassen, false);
    case B::BesitzPersonalSofortEinstellen: return anTeile(besitz, VB::SofortEinstellen, true);
    case B::BesitzPersonalZumSaisonendeEinstellen: return anTeile(besitz, VB::ZumSaisonendeEinstellen, true);
    case B::BesitzPersonalSofortEntlassen: return anTeile(besitz, VB::SofortEntlassen, true);
    case B::BesitzPersonalZumSaisonendeEntlassen: return anTeile(besitz, VB::ZumSaisonendeEntlassen, true);
    case B::Vereinstext: {
        CVereinsbestandteileUser* teile = GetVereinsbestandteile();
        std::uint32_t schluessel = 0;
        std::u16string text;
        if (teile && LiesVereinstext(daten, schluessel, text))
            teile->SetText(static_cast<std::int32_t>(schluessel), text);
        return 0;
    }
    default: break;
    }
    if (!besitzt && befehl != B::VereinAufgeben) {
        switch (befehl) {
        case B::Vorgabe:
        case B::Praemie:
        case B::Investieren:
        case B::Nachschiessen:
        case B::TopSpielerVerkaufen:
        case B::Trainergespraech:
        case B::ArbeitsmarktFuellen:
        case B::AufstellungVorgeben:
        case B::AufstellungVorschlagen:
        case B::Beobachten:
        case B::SpielerVormerken:
        case B::BesitzName:
        case B::BesitzKurzform:
        case B::BesitzAbkuerzung:
        case B::BesitzLogoKlein:
        case B::BesitzLogo:
        case B::TribueneBauen:
        case B::StadionAusbauen:
        case B::Blockbau:
        case B::GelaendeVorschlag:
        case B::ZielBewerten:
        case B::PersonalFortbildung: return 0;
        default: return std::nullopt;
        }
    }
    NSpielkern_dll::CEigenerVerein& eigener = m_EigenerVerein;
    switch (befehl) {
    case B::VereinAufgeben: eigener.VereinAufgeben(false); return 0;
    case B::Vorgabe: return d0 ? eigener.Vorgabe(*d0) : 0;
    case B::Praemie:
        if (d0) eigener.SetPraemie(*d0);
        return 0;
    case B::Investieren:
    case B::Nachschiessen:
        if (d0) eigener.Investieren(*d0);
        return 0;
    case B::TopSpielerVerkaufen: return eigener.SetzeTopSpielerAufTransferliste();
    case B::Trainergespraech: return eigener.Gespraech();
    case B::ArbeitsmarktFuellen: eigener.FuelleArbeitsmarkt(); return 0;
    case B::AufstellungVorgeben:
    case B::AufstellungVorschlagen: {
        const std::optional<SAufstellungsvorgabe> v = LiesAufstellung(daten, eigener.GetVerein());
        if (!v) return 0;
        if (befehl == B::AufstellungVorgeben)
            eigener.AufstellungVorgeben(v->elf, v->bank, v->system, v->wert1, v->wert2);
        else
            eigener.AufstellungVorschlagen(v->elf, v->bank, v->system, v->wert1, v->wert2);
        return 0;
    }
    // Both lists name players of the game by their IDs: an entry for an ID that no player has would stay for good,
    // and the watch list draws for each of its open entries every week.
    case B::Beobachten:
        if (const auto d = daten.Lies<SBeobachtung>(); d && PerId<CSpieler>(d->iSpielerId)) eigener.AddBeobachtung(*d);
        return 0;
    case B::SpielerVormerken:
        if (d0 && PerId<CSpieler>(*d0)) eigener.AddSpielerId(*d0);
        return 0;
    case B::BesitzName:
        if (!daten.Leer()) besitz->SetName(BreiterText(daten));
        return 0;
    case B::PersonalFortbildung: return d0 ? static_cast<std::int32_t>(besitz->StarteFortbildung(*d0)) : 0;
    case B::BesitzKurzform:
        if (!daten.Leer()) besitz->SetKurzform(BreiterText(daten));
        return 0;
    case B::BesitzAbkuerzung:
        if (!daten.Leer()) besitz->SetAbkuerzung(BreiterText(daten));
        return 0;
    case B::BesitzLogoKlein:
    case B::BesitzLogo: {
        const std::optional<std::u16string> datei = LiesLogo(daten);
        if (!datei) return 0;
        if (befehl == B::BesitzLogo)
            besitz->SetLogo(*datei);
        else
            besitz->SetLogoSmall(*datei);
        return 0;
    }
    case B::TribueneBauen:
        if (const auto d1 = DatenWert(daten, 1); d0 && d1) {
            SBauvorschlag vorschlag;
            eigener.VorschlagTribuene(vorschlag, *d0, *d1);
        }
        return 0;
    case B::StadionAusbauen:
        if (d0) eigener.BaueStadion(*d0);
        return 0;
    case B::Blockbau:
        if (const auto bloecke = LiesBlockbau(daten)) eigener.StarteBlockbau(*bloecke);
        return 0;
    case B::GelaendeVorschlag:
        if (d0) {
            SBauvorschlag vorschlag;
            eigener.VorschlagGelaende(vorschlag, *d0);
            SendeAnUser(Signal::GelaendeVorschlag, GetId(), vorschlag);
        }
        return 0;
    case B::ZielBewerten:
        if (d0) eigener.BewerteZiel(*d0);
        return 0;
    default: return std::nullopt;
    }
}

std::optional<std::int32_t> CUser::PrivatBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto d0 = DatenWert(daten);
    const auto byte0 = daten.Lies<std::uint8_t>();
    switch (befehl) {
    case B::SpracheLernen: return d0 && LerneSprache(*d0) ? 1 : 0;
    case B::Lebensstil:
        if (d0) SetLebensstil(*d0);
        return 0;
    case B::Spende: return d0 && Spende(*d0) ? 1 : 0;
    case B::StiftungGruenden: return d0 && GruendeStiftung(*d0) ? 1 : 0;
    case B::StiftungAufstocken: return StockeStiftungAuf() ? 1 : 0;
    case B::StatussymbolKaufen: return d0 && KaufeStatussymbol(static_cast<Statussymbol>(*d0)) ? 1 : 0;
    case B::Wertepaar:
        if (const auto d1 = DatenWert(daten, 1); d0 && d1) SetWertepaar(*d0, *d1);
        return 0;
    case B::Privatvermoegen:
        if (d0) SetPrivatvermoegen(*d0);
        return 0;
    case B::Faehigkeiten: {
        std::array<std::uint8_t, 6> werte{};
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const auto d = DatenWert(daten, i);
            if (!d) return 0;
            werte[i] = static_cast<std::uint8_t>(*d);
        }
        SetVerhandlungsgeschick(werte[0]);
        SetTrainingsgestaltung(werte[1]);
        SetBlickFuerSpieler(werte[2]);
        SetPsychologie(werte[3]);
        SetAutoritaet(werte[4]);
        SetOeffentlichkeitsarbeit(werte[5]);
        return 0;
    }
    case B::Einstellung1:
    case B::Einstellung2:
    case B::Einstellung3:
        if (byte0) SetEinstellung(static_cast<int>(befehl) - static_cast<int>(B::Einstellung1), *byte0);
        return 0;
    case B::StatusA:
    case B::StatusB:
        if (byte0) SetSchalter(befehl == B::StatusB, *byte0);
        return 0;
    case B::PrivatstatusUmschalten: ToggleSchalter(); return 0;
    case B::Abzweigung:
        if (byte0) m_Illegales.SetAbzweigung(*byte0);
        return 0;
    case B::SchwarzgeldAnVerein:
        if (d0) m_Illegales.UeberweiseAnVerein(*d0);
        return 0;
    case B::SchwarzgeldEinzahlen:
        if (d0) m_Illegales.Einzahlen(*d0);
        return 0;
    case B::IllegalerKontakt:
        if (const auto d = daten.Lies<CDatum>()) m_Illegales.Kontaktiere(*d);
        return 0;
    case B::AntwortKompetenzepisode:
        if (d0) m_PraesiAktivitaeten.AntwortKompetenzepisode(*d0);
        return 0;
    case B::AntwortGehaltsverzicht:
        if (d0) m_PraesiAktivitaeten.AntwortGehaltsverzicht(*d0);
        return 0;
    case B::AntwortSchwarzeKasse:
        if (d0) m_PraesiAktivitaeten.AntwortSchwarzeKasse(*d0);
        return 0;
    case B::IllegaleAktion:
        if (const auto d = daten.Lies<SIllegaleAktion>()) m_Illegales.PlaneAktion(*d);
        return 0;
    case B::Bild:
        if (std::optional<SBild> bild = LiesBild(daten)) {
            m_uiBildBreite = bild->breite;
            m_uiBildHoehe = bild->hoehe;
            Speichere(m_pBild, std::move(bild->punkte));
        }
        return 0;
    default: return std::nullopt;
    }
}

std::optional<std::int32_t> CUser::VertragsBefehl(UserBefehl befehl, CBefehlsDaten daten) {
    const auto d0 = DatenWert(daten);
    // He offers only his own club's players, named by their IDs, and only those whom the game's listing check lets
    // him list.
    const auto transfer = [&](TransferArt::Typ art) -> std::int32_t {
        CSpieler* spieler = d0 ? PerId<CSpieler>(*d0) : nullptr;
        const CKader* kader = spieler ? spieler->GetKaderObjekt() : nullptr;
        if (!kader || kader->GetVereinId() == -1 || kader->GetVereinId() != GetVereinId()) return 0;
        if (!spieler->IstListbar()) return 0;
        return spieler->SetzeAufTransferliste(art) ? 1 : 0;
    };
    switch (befehl) {
    case B::VerhandlungsterminPruefen: {
        const auto d = daten.Lies<SVerhandlungsterminBefehl>();
        return d ? PruefeVerhandlungstermin(*d) : 0;
    }
    // While he has agreed to move, the contracts of the club that he leaves are no longer his to change.
    // The club that has a player on loan with the option to buy him keeps him: his loan becomes his contract with it.
    // Only the borrower takes up the option, once the loan has begun, and only a loan that gives it one: a lender's
    // manager, or a borrower whose loan holds no option, would take the player from his club without its word.
    case B::LeihvertragUebernehmen:
        if (m_bVertragZugesagt) return 2;
        if (CSpieler* spieler = d0 ? PerId<CSpieler>(*d0) : nullptr;
            spieler && GetVereinId() != -1 && spieler->GetVereinId() == GetVereinId()) {
            const CSpielerVertrag* const leihe = spieler->GetLeihvertragObjekt();
            if (leihe && leihe->GetVereinOption() && leihe->GetVereinsId() == GetVereinId() &&
                leihe->GetTeamId() == spieler->GetTeamId())
                spieler->UebernehmeLeihvertrag();
        }
        return 0;
    case B::AufVereinsoptionenVerzichten:
        if (m_bVertragZugesagt) return 2;
        if (CVerein* verein = GetVereinObjekt()) verein->TagesschrittTeams();
        return 0;
    // He edits the terms of a contract that a club offers him, before he agrees to it: the contract he works under
    // was settled when he signed it, and the one he has agreed binds him as the club agreed it.
    case B::TrainervertragAendern: {
        if (m_bVertragZugesagt) return 2;
        const auto d = daten.Lies<STrainervertragBefehl>();
        CTrainerVertrag* vertrag = d ? Finde<CTrainerVertrag>(d->vertragId) : nullptr;
        if (!vertrag || !IstAngebotFuerIhn(*vertrag)) return 0;
        // He may ask for any terms, but for none below nothing.
        const auto moeglich = &CTrainerVertrag::IstMoeglicherBetrag;
        if (!moeglich(d->grundgehalt) || !moeglich(d->praemie1) || !moeglich(d->punktPraemie) ||
            !moeglich(d->zielpraemie1))
            return 0;
        // He may ask for the clause of a higher league, or for none; the special contract is the president's to
        // grant when he asks him, and he keeps it only in an offer that holds it already, or in one of the club
        // whose president granted it to him. A clause or a season goal that the game does not know would read as a
        // clause for every club, or as no goal at all.
        using namespace Vertragsklausel;
        const CTrainerVertrag* const laufender = GetLaufenderVertrag();
        const CTeam* const anbieter = vertrag->GetTeamObjekt();
        const bool gewaehrt =
            vertrag->GetStatus() == Sondervertrag ||
            (laufender && laufender->GetStatus() == Sondervertrag && anbieter && laufender->GetTeamObjekt() &&
             laufender->GetTeamObjekt()->GetVereinId() == anbieter->GetVereinId());
        const bool klausel = d->status == Keine || d->status == HoehereLiga || (d->status == Sondervertrag && gewaehrt);
        if (!klausel || d->saisonziel < Zahl(SaisonzielTyp::Unbestimmt) || d->saisonziel > Zahl(SaisonzielTyp::Keines))
            return 0;
        vertrag->SetZusatzwert(d->zusatzwert);
        vertrag->SetStatus(d->status);
        vertrag->SetSaisonziel(static_cast<SaisonzielTyp>(d->saisonziel));
        vertrag->SetZusatzwert2(d->zusatzwert2);
        vertrag->SetGrundgehalt(d->grundgehalt);
        vertrag->SetPraemie1(d->praemie1);
        vertrag->SetPunktPraemie(d->punktPraemie);
        vertrag->SetZielpraemie1(d->zielpraemie1);
        vertrag->SetLaufzeit(d->laufzeit);
        return 0;
    }
    case B::VertragBeenden: return d0 ? BeendeVertragZumSaisonende(*d0) : 0;
    case B::SpielerEntlassen: return d0 ? EntlasseSpieler(*d0) : 0;
    case B::VertragVerlaengern: {
        const auto d1 = DatenWert(daten, 1);
        const auto d2 = daten.Lies<std::uint8_t>(8);
        return d0 && d1 && d2 ? VerlaengereSpielervertrag(*d0, *d1, *d2 != 0) : 0;
    }
    case B::Wunschspieler:
        if (const auto d1 = DatenWert(daten, 1); d0 && d1) return SetzeWunschspieler(*d0, *d1);
        return 0;
    case B::Streichkandidat:
        if (const auto d1 = DatenWert(daten, 1); d0 && d1) return SetzeStreichkandidat(*d0, *d1);
        return 0;
    case B::AufTransferliste: return transfer(TransferArt::Verkauf);
    case B::AufLeihliste: return transfer(TransferArt::Leihe);
    case B::AufLeihlisteLang: return transfer(TransferArt::LeiheMitKaufoption);
    // He agrees to a contract that a club offers him, and turns down one made out to him: another coach's contract,
    // or one offered to another manager, is not his to agree or to refuse. Once he has agreed to move, the agreed
    // contract binds him: taking it back would leave him bound to a move without a contract, and marking another
    // offer would take him to a club whose talks never agreed.
    case B::TrainervertragAnnehmen:
        if (m_bVertragZugesagt) return 2;
        if (CTrainerVertrag* vertrag = d0 ? Finde<CTrainerVertrag>(*d0) : nullptr;
            vertrag && IstAngebotFuerIhn(*vertrag)) {
            Speichere(m_iTrainerVertragId, vertrag->GetId());
            vertrag->SetGueltig(true);
        }
        return 0;
    case B::TrainervertragAblehnen:
        if (m_bVertragZugesagt) return 2;
        if (CTrainerVertrag* vertrag = d0 ? Finde<CTrainerVertrag>(*d0) : nullptr;
            vertrag && IstVertragFuerIhn(*vertrag)) {
            Speichere(m_iTrainerVertragId, -1);
            vertrag->SetGueltig(false);
        }
        return 0;
    default: return std::nullopt;
    }
}

std::int32_t CUser::PruefeVerhandlungstermin(const SVerhandlungsterminBefehl& d) const {
    const CTermine* termine = GetTermineObjekt();
    const CVerein* verein = GetVereinObjekt();
    if (m_bVertragZugesagt) return 2;
    if (!termine || !termine->IstFrei(d.position, 1)) return 3;
    const CSpieler* spieler = Finde<CSpieler>(d.spielerId);
    const CTeam* seines = spieler ? spieler->GetTeamObjekt() : nullptr;
    if (!spieler || !verein || (seines && seines->GetVereinId() == verein->GetId())) return 1;
    const CTeam* kader = Finde<CTeam>(d.fuerProfis ? verein->GetProfisId() : verein->GetAmateureId());
    if (!kader) return 1;
    const CDatum wechsel = NVerhandlung::BerechneWechseldatum(
        d.vertragsArt, spieler, static_cast<NVerhandlung::Wechselzeitpunkt>(d.wechselModus), d.position.datum);
    // A squad may not grow beyond thirty players.
    return kader->ZaehleVerbleibendeSpieler(wechsel) > 30 ? 9 : 1;
}
