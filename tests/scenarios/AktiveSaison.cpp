// A manager who acts, for a season and the start of the next: written against the public headers alone, as a front
// end's author would write it. He lines his team up, borrows a player until 30 June, sells a player for whom a club
// asks and turns down the other requests, extends a contract, builds a gym, extends the stadium, books a training
// camp, buys a player, signs sponsors, answers interviews, sits the coaching exam and changes club; after each step
// the effect is looked for in the world and in the books. Prints every check and exits with 1 after a failed one.
#include "../../frontend/Sitzung.h"

#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IAngestellter.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ICompound.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPerson.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/IStadion.h"
#include "spielkern/ITaktik.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainingslager.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/IVerhandlung.h"
#include "spielkern/IWerbeangebot.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/Interview.h"
#include "spielkern/Pruefungsbogen.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/SpielSignale.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

int g_iFehler = 0;

void Pruefe(bool bedingung, const char* was) {
    std::printf("%s %s\n", bedingung ? "ok  " : "FAIL", was);
    if (!bedingung) ++g_iFehler;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::string ordner = argc > 1 ? argv[1] : "aktive_saison";
    std::filesystem::create_directories(ordner);
    std::filesystem::current_path(ordner);
    setenv("QUARVEL_RANDOM_SEED", "3", 1);

    CSitzung sitzung;
    std::string fehler;
    if (!sitzung.Bereite(fehler) || !sitzung.NeuesSpiel({static_cast<NSpielkern_dll::LaenderTyp>(12)}, fehler)) {
        std::printf("FAIL %s\n", fehler.c_str());
        return 1;
    }
    ILogik& logik = sitzung.Logik();
    IBefehlsHandler& befehle = *logik.GetBefehlsHandler();

    // His club: the first computer club with a league.
    IVerein* verein = nullptr;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !verein; ++i) {
        IVerein* kandidat = logik.GetVerein(static_cast<std::int32_t>(i));
        if (kandidat && kandidat->IstComputer() && kandidat->GetProfis() && kandidat->GetProfis()->GetLiga())
            verein = kandidat;
    }
    if (!verein) return std::puts("FAIL no club to take"), 1;
    spielstart_user start;
    start.Init(static_cast<NSpielkern_dll::LaenderTyp>(12), NSpielkern_dll::SchwierigkeitTyp::Normal, verein->GetId());
    start.m_iVereinsId = verein->GetId();
    std::u16string vorname = u"Greta", nachname = u"Lindner";
    std::copy(vorname.begin(), vorname.end(), start.m_wszVorname);
    std::copy(nachname.begin(), nachname.end(), start.m_wszNachname);
    start.m_u8Startwert = 1;
    const std::int32_t id = befehle.SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    IUser* user = logik.GetUser(id);
    Pruefe(user && user->GetVerein() == verein, "he takes the club that he chose");
    if (!user) return 1;
    Pruefe(!verein->IstComputer() && verein->GetUserId() == id, "the club knows its manager");

    // Every question of the season gets an answer; interviews are answered and counted.
    int interviews = 0;
    int sponsoren = 0;
    int pruefungen = 0;
    int richtigBeantwortet = -1;
    // The live matches that stand still (at half time) until he lets them go on; and whether all are over.
    std::set<std::int32_t> angehalten;
    bool liveVorbei = false;
    int liveSpiele = 0;
    // The purchase: the talks with the player's club, and the fee haggling, which he answers at once.
    std::int32_t kaufVerhandlung = -1;
    int vereinsantwort = 0; // 1 the club will talk, -1 it refuses
    bool feeAngenommen = false;
    bool feeAbgebrochen = false;
    // The sale: the player he puts on the transfer list; the first request of a club for one of his players, about
    // which he agrees to talk; the player he sells and the fee that he accepts.
    std::int32_t gelistetId = -1;
    std::int32_t anfrage = -1;
    std::int32_t anfrageSpieler = -1;
    bool anfrageBeantworten = false;
    // The requests about his other players, which he refuses for good. Those of other clubs about the player he sells
    // he leaves unanswered: the player still goes to the club with which he agreed the fee.
    std::vector<std::int32_t> absagen;
    std::set<std::int32_t> abgelehnt;
    int unbeantwortet = 0;
    std::int32_t verkaufId = -1;
    std::int32_t kaeuferId = -1;
    std::int64_t verkaufAbloese = -1;
    // The loan: the talks about a player whom he asks for, and the club's answer (1 yes, -1 no).
    std::int32_t leihVerhandlung = -1;
    int leihantwort = 0;
    sitzung.BeiSignal = [&](std::int32_t code, void* daten) {
        switch (static_cast<Signal>(code)) {
        case Signal::LiveSteht: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t spielId = -1;
            if (paket.Pop(spielId)) angehalten.insert(spielId);
            break;
        }
        case Signal::LiveBeginnt: ++liveSpiele; break;
        case Signal::LiveBeendet: liveVorbei = true; break;
        case Signal::Transferanfrage: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t verhandlung = -1;
            NVerhandlung::IVerhandlung* v = paket.Pop(verhandlung) ? logik.GetVerhandlungById(verhandlung) : nullptr;
            if (!v || user->GetVerein() != verein) break;
            const std::int32_t spielerId = static_cast<int>(v->GetDaten()->spieler);
            const ISpieler* gefragt = logik.GetSpieler(spielerId);
            if (!gefragt || gefragt->GetVerein() != verein) break;
            if (anfrage == -1) {
                anfrage = verhandlung;
                anfrageSpieler = spielerId;
                anfrageBeantworten = true;
            } else if (spielerId == anfrageSpieler) {
                ++unbeantwortet;
            } else {
                absagen.push_back(verhandlung);
                abgelehnt.insert(spielerId);
            }
            break;
        }
        case Signal::LeihanfrageZugestimmt:
        case Signal::LeihanfrageAbgelehnt: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t verhandlung = -1;
            if (paket.Pop(verhandlung) && verhandlung == leihVerhandlung)
                leihantwort = static_cast<Signal>(code) == Signal::LeihanfrageZugestimmt ? 1 : -1;
            break;
        }
        case Signal::TransferanfrageZugestimmt:
        case Signal::TransferanfrageAbgelehnt: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t verhandlung = -1;
            if (paket.Pop(verhandlung) && verhandlung == kaufVerhandlung)
                vereinsantwort = static_cast<Signal>(code) == Signal::TransferanfrageZugestimmt ? 1 : -1;
            break;
        }
        case Signal::Abloeseverhandlung: {
            // The selling club names its price; he offers a tenth less.
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t kaeufer = -1, verkaeufer = -1, spielerId = -1, verhandlung = -1;
            std::uint32_t anzahl = 0;
            if (!paket.Pop(kaeufer, verkaeufer, spielerId, verhandlung, anzahl)) break;
            STransferAngebot angebot;
            for (std::uint32_t i = 0; i < anzahl; ++i) paket.Pop(angebot);
            if (verkaeufer == verein->GetId() && (verhandlung == anfrage || spielerId == gelistetId) && anzahl > 0 &&
                verkaufAbloese < 0) {
                // A club bids for his player: he takes the bid as it stands.
                verkaufId = spielerId;
                STransferAngebot zusage = angebot;
                zusage.vereinId = verein->GetId();
                zusage.NimmAn();
                verkaufAbloese = zusage.abloese;
                kaeuferId = kaeufer;
                befehle.Antworte(zusage);
                break;
            }
            if (verhandlung != kaufVerhandlung) break;
            std::vector<STransferAngebot> forderungen(paket.Pop(anzahl) ? anzahl : 0);
            for (STransferAngebot& forderung : forderungen) paket.Pop(forderung);
            STransferAngebot gebot;
            gebot.vereinId = kaeufer;
            gebot.abloese = forderungen.empty() ? 0 : forderungen.back().abloese / 10 * 9;
            gebot.nachzahlung = STransferAngebot::kOhne;
            gebot.SetProzente(STransferAngebot::kOhne);
            gebot.SetRaten(STransferAngebot::kOhne);
            befehle.Antworte(gebot);
            break;
        }
        case Signal::AngebotVerkaeufer: {
            // The seller's reply: he takes the price that it names.
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            STransferAngebot antwort;
            if (kaufVerhandlung == -1 || feeAngenommen || feeAbgebrochen || !paket.Pop(antwort)) break;
            if (antwort.IstAbgebrochen()) {
                feeAbgebrochen = true;
            } else if (antwort.IstAngenommen()) {
                feeAngenommen = true;
            } else {
                feeAngenommen = true;
                STransferAngebot zusage = antwort;
                zusage.vereinId = verein->GetId();
                zusage.NimmAn();
                befehle.Antworte(zusage);
            }
            break;
        }
        case Signal::Sponsorverhandlung: {
            // He signs what the firm offers.
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            std::int32_t angebotId = -1;
            const IWerbeangebot* angebot = paket.Pop(angebotId) ? logik.GetWerbeangebot(angebotId) : nullptr;
            SSponsorAntwort antwort;
            if (angebot) {
                antwort.m_iBetrag = static_cast<std::int32_t>(angebot->GetBetrag());
                antwort.m_u8Laufzeit = angebot->GetLaufzeit();
                antwort.m_iLigaPraemie = angebot->GetLigaPraemie();
                antwort.m_iIntPokalPraemie = angebot->GetIntPokalPraemie();
                antwort.m_iPokalPraemie = angebot->GetPokalPraemie();
                antwort.m_iZusatzleistung = angebot->GetZusatzleistung();
                antwort.m_u8Zielplatz = angebot->GetZielplatz();
                antwort.m_iManagerHandgeld = angebot->GetManagerHandgeld();
                antwort.m_bAngenommen = 1;
                ++sponsoren;
            } else {
                antwort.m_bAbgelehnt = 1;
            }
            befehle.Antworte(antwort);
            break;
        }
        case Signal::InterviewWartet:
            if (user->GetInterviews() && !user->GetInterviews()->m_strFrage.empty()) {
                std::int32_t antwort = 0;
                befehle.Sende(Adressat::User, id, UserBefehl::InterviewAntwort, antwort);
                interviews += user->GetInterviews()->m_strFrage.empty();
            }
            break;
        case Signal::Trainerpruefung: {
            // He knows the answers.
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            STrainerpruefungBogen bogen;
            std::uint32_t richtige = 0;
            if (paket.Pop(bogen)) {
                for (const STrainerpruefungFrage& frage : bogen.m_aFragen)
                    richtige += frage.m_u8Richtig != STrainerpruefungFrage::kKeineAntwort;
                ++pruefungen;
            }
            befehle.Antworte(richtige);
            break;
        }
        case Signal::TrainerpruefungErgebnis: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            SPruefungsergebnis ergebnis;
            if (paket.Pop(ergebnis)) richtigBeantwortet = ergebnis.richtige;
            break;
        }
        case Signal::Mannschaftspraemien: befehle.Antworte(std::uint32_t{2}); break;
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert: befehle.Antworte(std::uint8_t{1}); break;
        case Signal::Jahreshauptversammlung: befehle.Antworte(Wahlempfehlung::Niemand); break;
        case Signal::StadionnameAngebot:
        case Signal::StadionnameVerlaengerung: befehle.Antworte(std::uint8_t{0xFF}); break;
        case Signal::Budgetaenderung: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            SBudgetaenderung block;
            if (paket.Pop(block)) befehle.Antworte(block);
            break;
        }
        case Signal::SaisonstartUser:
        case Signal::TrainingslagerEnde:
        case Signal::Freundschaftsspielanfrage:
        case Signal::ProbetrainingEinladung: befehle.Antworte(std::uint32_t{0}); break;
        case Signal::Vereinsangebot: befehle.Antworte(std::uint8_t{0}); break;
        default: break;
        }
    };

    // The books of the running season, asked for afresh each time: a new season opens new books.
    const auto gebucht = [&](GFTKategorie kategorie) -> std::int64_t {
        IVereinsbestandteileUser* teile = user->GetVerein() ? user->GetVerein()->GetVereinsbestandteileUser() : nullptr;
        return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST, kategorie) : 0;
    };

    // Each hour: the request that he answers by agreeing to talk about the fee; whether the player he sold has gone,
    // and what his books gained in that hour.
    struct SVerkauf {
        bool gegangen = false;
        const IVerein* nach = nullptr;
        std::int64_t einnahme = 0; ///< The transfer income booked in the hour in which he left.
        std::uint32_t abloese = 0; ///< The fee in his new contract, and its instalments.
        int raten = 0;
    } verkauft;
    int verlorenBisSeptember = -1; // Counted on 1 September while he still runs the club.
    // The offer of two players of his, made once the listing check lets him list two (asked once a day).
    std::function<void()> biete;
    bool angeboten = false;
    std::uint32_t gefragtAm = 0;
    const auto weiter = [&] {
        const bool dabei = user->GetVerein() == verein;
        if (dabei && verlorenBisSeptember == -1 && logik.GetDatum()->GetMonat() == 9) {
            verlorenBisSeptember = 0;
            for (const std::int32_t spielerId : abgelehnt) {
                const ISpieler* spieler = logik.GetSpieler(spielerId);
                verlorenBisSeptember += spieler && spieler->GetVerein() != verein;
            }
        }
        const std::int64_t vorher = dabei ? gebucht(GFTKategorie::GFT_TRANSFER_ERTRAG) : 0;
        sitzung.Stunde();
        if (!angeboten && biete && dabei && logik.GetDatum()->GetJulianisch() != gefragtAm) biete();
        if (std::exchange(anfrageBeantworten, false))
            befehle.Sende(Adressat::Verhandlung, anfrage, VerhandlungsBefehl::PlaneAbloesegespraech);
        for (const std::int32_t verhandlung : std::exchange(absagen, {}))
            befehle.Sende(Adressat::Verhandlung, verhandlung, VerhandlungsBefehl::AbbrechenUndAblehnen, verhandlung);
        const ISpieler* spieler = verkaufId == -1 || verkauft.gegangen ? nullptr : logik.GetSpieler(verkaufId);
        if (!spieler || !spieler->GetVerein() || spieler->GetVerein() == verein) return;
        verkauft.gegangen = true;
        verkauft.nach = spieler->GetVerein();
        if (dabei && user->GetVerein() == verein)
            verkauft.einnahme = gebucht(GFTKategorie::GFT_TRANSFER_ERTRAG) - vorher;
        if (const ISpielerVertrag* vertrag = spieler->GetHauptvertrag()) {
            verkauft.abloese = vertrag->GetHauptzahlung();
            verkauft.raten = vertrag->GetAbloeseraten();
        }
    };

    // Line-up: the assistant's mode lines the first team up at once.
    ITeam* profis = verein->GetProfis();
    std::int32_t modus = 1;
    befehle.Sende(Adressat::User, id, UserBefehl::AufstellungsModus, modus);
    int aufgestellt = 0;
    for (int i = 0; i < profis->GetAnzahlSpieler(); ++i)
        aufgestellt += profis->IstAufgestellt(profis->GetSpieler(static_cast<std::uint32_t>(i))->GetId());
    Pruefe(aufgestellt >= 11, "the first team is lined up");

    // Tactics: the team plays a more attacking game.
    const int spielweise = user->GetAktiveTaktik()->GetSpielweise();
    std::int32_t neueSpielweise = spielweise == 2 ? 1 : 2;
    befehle.Sende(Adressat::Team, profis->GetId(), TeamBefehl::TaktikSpielweise, neueSpielweise);
    Pruefe(user->GetAktiveTaktik()->GetSpielweise() == neueSpielweise, "the tactic has the new style of play");

    // Two players offered, one for sale and one on loan, from the end of the squad among those whom the listing
    // check lets him list, as a front end asks it first: in a new game's first half-season that may be none, and he
    // offers them once the check lets him. One whom it refuses he cannot offer.
    const auto gelistet = [&](const ISpieler* gesucht) {
        std::vector<ISpieler*> liste;
        logik.GetTransferlistenSpieler(liste);
        return std::find(liste.begin(), liste.end(), gesucht) != liste.end();
    };
    const auto listbar = [](ISpieler* spieler) {
        std::uint32_t entschaedigung = 0;
        const std::int32_t code = spieler->PruefeTransferliste(entschaedigung);
        return code == NVerhandlung::Listbar::OhneEntschaedigung || code == NVerhandlung::Listbar::MitEntschaedigung;
    };
    ISpieler* gesperrt = nullptr;
    for (int i = 0; i < profis->GetAnzahlSpieler() && !gesperrt; ++i) {
        ISpieler* kandidat = profis->GetSpieler(static_cast<std::uint32_t>(i));
        if (!listbar(kandidat) && !gelistet(kandidat)) gesperrt = kandidat;
    }
    if (gesperrt) {
        std::int32_t gesperrtId = gesperrt->GetId();
        Pruefe(befehle.Sende(Adressat::User, id, UserBefehl::AufTransferliste, gesperrtId) == 0 && !gelistet(gesperrt),
               "a player whom the listing check refuses cannot be offered");
    }
    biete = [&] {
        gefragtAm = logik.GetDatum()->GetJulianisch();
        std::vector<ISpieler*> frei;
        for (int i = profis->GetAnzahlSpieler() - 1; i >= 0 && frei.size() < 2; --i) {
            ISpieler* kandidat = profis->GetSpieler(static_cast<std::uint32_t>(i));
            if (listbar(kandidat) && !gelistet(kandidat)) frei.push_back(kandidat);
        }
        if (frei.size() < 2) return;
        angeboten = true;
        gelistetId = frei[0]->GetId();
        std::int32_t leiheId = frei[1]->GetId();
        Pruefe(befehle.Sende(Adressat::User, id, UserBefehl::AufTransferliste, gelistetId) == 1 && gelistet(frei[0]),
               "a player is on the transfer list");
        Pruefe(befehle.Sende(Adressat::User, id, UserBefehl::AufLeihliste, leiheId) == 1 && gelistet(frei[1]),
               "a player is offered on loan");
    };
    biete();
    if (!angeboten) std::printf("     no two players of his may be listed yet\n");
    ISpieler* fremder = nullptr;
    for (std::uint32_t i = 0; !fremder && i < 1000; ++i) {
        ISpieler* kandidat = logik.GetSpieler(static_cast<std::int32_t>(i));
        if (kandidat && kandidat->GetVerein() && kandidat->GetVerein() != verein && !gelistet(kandidat))
            fremder = kandidat;
    }
    if (fremder) {
        std::int32_t fremderId = fremder->GetId();
        Pruefe(befehle.Sende(Adressat::User, id, UserBefehl::AufTransferliste, fremderId) == 0 && !gelistet(fremder),
               "another club's player cannot be offered");
    }

    // He borrows a player until 30 June: a reserve of another club of his league, asked for on loan; once that club
    // agrees he concludes the loan and closes the talks, and the player joins his team at once.
    ISpieler* geliehen = nullptr;
    const ITeam* verleiher = nullptr;
    {
        const std::uint32_t heute = logik.GetDatum()->GetJulianisch();
        std::vector<ITeam*> liga;
        profis->GetLiga()->GetTeams(liga);
        int gefragt = 0;
        for (const ITeam* team : liga) {
            if (geliehen || gefragt >= 6 || !team || team == profis || !team->GetVerein() ||
                !team->GetVerein()->IstComputer())
                continue;
            // His club's weakest player who is fit and has a year of his contract left.
            ISpieler* kandidat = nullptr;
            for (int i = 0; i < team->GetAnzahlSpieler(); ++i) {
                ISpieler* s = team->GetSpieler(static_cast<std::uint32_t>(i));
                const ISpielerVertrag* vertrag = s ? s->GetVertrag() : nullptr;
                if (!vertrag || s->GetVerletzung() || s->GetLeihvertrag() || vertrag->GetDatumBis() < heute + 400)
                    continue;
                if (!kandidat || s->GetGrundStaerke() < kandidat->GetGrundStaerke()) kandidat = s;
            }
            if (!kandidat) continue;
            ++gefragt;
            SVerhandlungsBeginn beginn;
            beginn.spielerId = kandidat->GetId();
            beginn.abgebendesTeam = team->GetId();
            beginn.aufnehmendesTeam = profis->GetId();
            leihVerhandlung = befehle.Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
            leihantwort = 0;
            NVerhandlung::STransferangebot anfrage;
            anfrage.art = 1;
            befehle.Sende(Adressat::Verhandlung, leihVerhandlung, VerhandlungsBefehl::SendeTransferangebot, anfrage);
            for (int stunde = 0; stunde < 24 * 10 && leihantwort == 0; ++stunde) weiter();
            if (leihantwort == 1) {
                geliehen = kandidat;
                verleiher = team;
                befehle.Sende(Adressat::Verhandlung, leihVerhandlung, VerhandlungsBefehl::SchliesseLeiheAb);
            }
            befehle.Sende(Adressat::Verhandlung, leihVerhandlung, VerhandlungsBefehl::Abbrechen, leihVerhandlung);
        }
        std::printf("     %d clubs asked for a player on loan\n", gefragt);
    }
    Pruefe(geliehen != nullptr, "a club lends him a player");
    if (geliehen) {
        const ISpielerVertrag* leihvertrag = geliehen->GetLeihvertrag();
        const CDatum heute = *logik.GetDatum();
        const int endjahr = heute.GetMonat() >= 7 ? heute.GetJahr() + 1 : heute.GetJahr();
        Pruefe(geliehen->GetVerein() == verein && profis->EnthaeltSpieler(geliehen->GetId()) &&
                   !verleiher->EnthaeltSpieler(geliehen->GetId()),
               "the borrowed player has joined his team");
        Pruefe(leihvertrag && leihvertrag->GetTeam() == profis &&
                   leihvertrag->GetDatumBis() == CDatum(endjahr, 6, 30).GetJulianisch() &&
                   geliehen->GetVertrag() == leihvertrag,
               "he plays under a loan contract until 30 June");
        Pruefe(geliehen->GetHauptvertrag() && geliehen->GetHauptvertrag()->GetTeam() == verleiher,
               "his own contract stays with the club that lent him");
        Pruefe(!logik.GetVerhandlungById(leihVerhandlung), "the loan talks are closed");
    }

    // A contract extended by two seasons ends two years later.
    ISpieler* spieler = profis->GetSpieler(0);
    const std::uint32_t bisher = spieler->GetVertrag()->GetDatumBis();
    const std::array<std::int32_t, 3> verlaengerung{spieler->GetId(), 2, 0};
    const std::int32_t ergebnis = befehle.Sende(Adressat::User, id, UserBefehl::VertragVerlaengern, verlaengerung);
    Pruefe(ergebnis == 1 || ergebnis == 5, "the extension is answered");
    if (ergebnis == 1) Pruefe(spieler->GetVertrag()->GetDatumBis() > bisher, "the extended contract ends later");

    // A training court on the club grounds, a kind that they may hold many of: built at once, and paid for.
    const std::int64_t bauVorher = gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    const std::int64_t kapitalVorher = verein->GetVereinskapital();
    SAnlagenName anlage;
    std::snprintf(anlage.m_acName, sizeof anlage.m_acName, "PROP_TRAININGCOURT");
    const std::int32_t gebaut =
        befehle.Sende(Adressat::Verein, verein->GetId(), VereinBefehl::BaueImVereinsgelaende, anlage);
    Pruefe(gebaut == 1, "the training court is built");
    Pruefe(verein->GetVereinsgelaende()->GetCompound()->HasProperty("PROP_TRAININGCOURT"),
           "the club grounds hold the training court");
    Pruefe(gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE) != bauVorher,
           "the building is in the books");
    Pruefe(verein->GetVereinskapital() < kapitalVorher, "the building is paid from the club's money");

    // The stadium grows by a section where one can be added; the works begin at once.
    IStadion* stadion = verein->GetStadion(true);
    const std::int64_t stadionVorher = gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU);
    const int plaetzeVorher = stadion ? stadion->GetKapazitaet(false) : 0;
    SSektionBauenBefehl sektion;
    bool moeglich = false;
    for (int block = 0; stadion && block < 14 && !moeglich; ++block) {
        for (int rang = 0; rang < 3 && !moeglich; ++rang) {
            int preis = 0, gebaut = 0;
            std::uint8_t wochen = 0;
            if (stadion->BerechneSektion(block, rang, 1, true, -1, &preis, &wochen, &gebaut) == BauErgebnis::Ok) {
                sektion = {static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(rang), 1, 1, -1, 0};
                moeglich = true;
            }
        }
    }
    Pruefe(moeglich, "a section can be added to the stadium");
    if (moeglich) {
        const std::int32_t ergebnis =
            befehle.Sende(Adressat::Verein, verein->GetId(), VereinBefehl::SektionBauen, sektion);
        Pruefe(ergebnis == static_cast<std::int32_t>(BauErgebnis::Ok), "the section is begun");
        Pruefe(stadion->GetKapazitaet(false) > plaetzeVorher, "the stadium will hold more");
        Pruefe(gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU) != stadionVorher,
               "the stadium works are in the books");
    }

    // A training camp of five days, a week from now.
    const std::int64_t lagerVorher = gebucht(GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER);
    const std::int32_t lagerAnzahl = user->GetAnzahlTrainingslager();
    Pruefe(logik.GetListenEintrag(0) != nullptr, "training camps are on offer");
    STrainingslagerBefehl lager{0, *logik.GetDatum() + 7, *logik.GetDatum() + 12};
    befehle.Sende(Adressat::Team, profis->GetId(), TeamBefehl::BucheTrainingslager, lager);
    Pruefe(gebucht(GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER) != lagerVorher, "the camp is in the books");
    Pruefe(user->GetAnzahlTrainingslager() == lagerAnzahl + 1, "the camp is on his list");

    // He watches his next match live: at half time he brings on a substitute and plays a more defensive game.
    {
        std::int32_t live = static_cast<std::int32_t>(SpielAnzeige::Live);
        befehle.Sende(Adressat::User, id, UserBefehl::SetAssistentenwert, live);
        ISpielbericht* gesehen = nullptr;
        std::int32_t raus = -1, rein = -1;
        bool gewechselt = false, halbzeitGesehen = false, taktikGeaendert = false;
        // Every live match of the day stands at its half time until he lets it go on.
        for (int stunde = 0; stunde < 24 * 40 && !liveVorbei; ++stunde) {
            weiter();
            std::vector<ISpielbericht*> laufend;
            logik.SendeBefehl50000E3(laufend);
            for (ISpielbericht* spiel : laufend)
                if (spiel->GetTeam1Id() == profis->GetId() || spiel->GetTeam2Id() == profis->GetId()) gesehen = spiel;
            if (angehalten.empty()) continue;
            angehalten.clear();
            if (gesehen && !halbzeitGesehen && gesehen->GetAbschnitt() == 1 && gesehen->GetMinute() == 46) {
                halbzeitGesehen = true;
                IAufstellung* aufstellung = profis->GetAufstellung();
                std::vector<int> bank;
                aufstellung->GetErsatzspielerIds(bank);
                for (int platz = IAufstellung::kElf - 1; platz > 0 && raus == -1; --platz)
                    raus = aufstellung->GetSpieler(platz);
                rein = bank.empty() ? -1 : bank.front();
                SLiveWechsel wechsel;
                wechsel.spielerA = raus;
                wechsel.spielerB = rein;
                wechsel.spielId = gesehen->GetId();
                wechsel.ergebnis = -1;
                befehle.Sende(Adressat::Spielberechnung, 0, LiveBefehl::Wechsel, wechsel);
                gewechselt = wechsel.ergebnis == 0;
                std::int32_t zurueck = spielweise;
                befehle.Sende(Adressat::Team, profis->GetId(), TeamBefehl::TaktikSpielweise, zurueck);
                taktikGeaendert = user->GetAktiveTaktik()->GetSpielweise() == spielweise;
                befehle.Sende(Adressat::Spielberechnung, 0, LiveBefehl::TeamsAktualisieren);
            }
            befehle.Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
        }
        Pruefe(liveSpiele > 0 && gesehen != nullptr, "he watches a match of his team live");
        Pruefe(halbzeitGesehen, "the live match waits for him at half time");
        Pruefe(gewechselt, "the substitution at half time is allowed");
        Pruefe(taktikGeaendert, "the tactic changes at half time");

        if (gesehen) {
            bool gefunden = false;
            for (int i = 0; i < gesehen->GetAnzahlWechsel(-1, -1, true); ++i) {
                const NSpielberechnung::CSpielerAuswechslung* w = gesehen->GetWechsel(i, true);
                gefunden |= w && w->m_iSpielerRausId == raus && w->m_iSpielerReinId == rein &&
                            w->WechselGrund() == NSpielberechnung::WechselGrund_e::Angeordnet && w->m_u8Minute == 46;
            }
            Pruefe(gefunden, "the report has his substitution in minute 46");
            Pruefe(gesehen->IsErgebnisFest() && gesehen->GetLetztesEreignis() &&
                       gesehen->GetLetztesEreignis()->EreignisTyp() == NSpielberechnung::SpielEreignisse_e::SpielEnde,
                   "the live match is played to the final whistle");
            Pruefe(gesehen->GetEinsatzminuten(raus) == 46 && gesehen->GetEinsatzminuten(rein) >= 44,
                   "the substitute has played the second half in place of the player he replaced");
        }
        // The rest of the season is shown as results.
        std::int32_t ergebnis = static_cast<std::int32_t>(SpielAnzeige::Ergebnis);
        befehle.Sende(Adressat::User, id, UserBefehl::SetAssistentenwert, ergebnis);
    }

    const auto sponsorgeld = [&] {
        std::int64_t summe = 0;
        for (const GFTKategorie kategorie : {GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR,
                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR,
                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG,
                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER})
            summe += gebucht(kategorie);
        return summe;
    };

    // He buys a player whom another club of his country offers: a request to the club, the fee haggled over, then
    // a salary offer above the player's demand. A club may refuse to talk, and a player may turn even a good offer
    // down (he weighs it by chance, and against a rival's bid); then no fee is paid, and he tries the next one.
    {
        std::set<const ISpieler*> versucht;
        bool gekauft = false;
        for (int versuch = 0; versuch < 3 && !gekauft; ++versuch) {
            ISpieler* kauf = nullptr;
            std::vector<ISpieler*> liste;
            logik.GetTransferlistenSpieler(liste);
            for (ISpieler* kandidat : liste) {
                const IVerein* anderer = kandidat ? kandidat->GetVerein() : nullptr;
                if (kauf || versucht.contains(kandidat) || !anderer || anderer == verein || !anderer->IstComputer() ||
                    !kandidat->GetTeam() || anderer->GetLand() != verein->GetLand() || kandidat->GetVerletzung() ||
                    kandidat->GetMarktwert(true, 0) * 4 >
                        static_cast<std::uint64_t>(std::max<std::int64_t>(verein->GetVereinskapital(), 0)))
                    continue;
                kauf = kandidat;
            }
            Pruefe(kauf != nullptr, "another club offers a player whom he can afford");
            if (!kauf) break;
            versucht.insert(kauf);
            const IVerein* verkaeufer = kauf->GetVerein();
            const std::int64_t aufwandVorher = gebucht(GFTKategorie::GFT_TRANSFER_AUFWAND);
            vereinsantwort = 0;
            feeAngenommen = feeAbgebrochen = false;
            SVerhandlungsBeginn beginn;
            beginn.spielerId = kauf->GetId();
            beginn.abgebendesTeam = kauf->GetTeam()->GetId();
            beginn.aufnehmendesTeam = profis->GetId();
            kaufVerhandlung = befehle.Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
            Pruefe(logik.GetVerhandlungById(kaufVerhandlung) != nullptr, "the talks about the player are opened");
            NVerhandlung::STransferangebot anfrage;
            befehle.Sende(Adressat::Verhandlung, kaufVerhandlung, VerhandlungsBefehl::SendeTransferangebot, anfrage);
            for (int stunde = 0; stunde < 24 * 10 && vereinsantwort == 0; ++stunde) weiter();
            // Talks that lead nowhere he breaks off before he asks about another player.
            const auto abbrechen = [&](const char* was) {
                std::printf("     %s; he tries another player\n", was);
                if (logik.GetVerhandlungById(kaufVerhandlung))
                    befehle.Sende(Adressat::Verhandlung, kaufVerhandlung, VerhandlungsBefehl::Abbrechen,
                                  kaufVerhandlung);
            };
            if (vereinsantwort != 1) {
                abbrechen("the club will not talk");
                continue;
            }
            for (int stunde = 0; stunde < 24 * 25 && !feeAngenommen && !feeAbgebrochen; ++stunde) weiter();
            NVerhandlung::IVerhandlung* verhandlung = logik.GetVerhandlungById(kaufVerhandlung);
            const std::uint32_t abloese = verhandlung ? verhandlung->GetZahlungsbedingungen()->abloese : 0;
            if (!feeAngenommen || abloese == 0) {
                abbrechen("the clubs do not agree on a fee");
                continue;
            }
            NVerhandlung::SVertragsbedingungen vertrag;
            vertrag.jahre = 2;
            vertrag.vertragsende = static_cast<std::uint8_t>(NVerhandlung::VertragsEnde::Regulaer);
            befehle.Sende(Adressat::Verhandlung, kaufVerhandlung, VerhandlungsBefehl::SetzeVertragsbedingungen,
                          vertrag);
            NVerhandlung::SWechselbedingungen wechsel;
            wechsel.ersteMannschaft = 1;
            befehle.Sende(Adressat::Verhandlung, kaufVerhandlung, VerhandlungsBefehl::SetzeWechselbedingungen, wechsel);
            // He offers a quarter more than the player demands, which the screens grade as their best offer.
            NVerhandlung::SGehaltsangebot gehalt;
            gehalt.gehalt = static_cast<std::uint32_t>(std::max(kauf->GetGehaltsforderung(0), 1)) / 4 * 5;
            gehalt.haltung = 6;
            befehle.Sende(Adressat::Verhandlung, kaufVerhandlung, VerhandlungsBefehl::SendeGehaltsangebot, gehalt);
            // The money moves in the hour in which he signs.
            std::int64_t kapitalVorher = 0, verkaeuferVorher = 0;
            for (int stunde = 0; stunde < 24 * 40 && logik.GetVerhandlungById(kaufVerhandlung); ++stunde) {
                kapitalVorher = verein->GetVereinskapital();
                verkaeuferVorher = verkaeufer->GetVereinskapital();
                weiter();
            }
            Pruefe(!logik.GetVerhandlungById(kaufVerhandlung), "the player has decided");
            if (const ISpielerVertrag* spaeter = kauf->GetNachfolgevertrag();
                kauf->GetVerein() != verein && spaeter && spaeter->GetVerein() == verein) {
                // Signed, but he comes only when his new contract starts, in a later transfer window.
                std::printf("     the player has signed to join on day %u\n", spaeter->GetDatumAb());
                break;
            }
            if (kauf->GetVerein() != verein) {
                // Turned down: he stays where he is, or goes to the rival; no fee is booked.
                std::printf("     the player turns the offer down; he tries another player\n");
                Pruefe(gebucht(GFTKategorie::GFT_TRANSFER_AUFWAND) == aufwandVorher,
                       "a player who says no costs no fee");
                continue;
            }
            gekauft = true;
            Pruefe(kauf->GetTeam() == profis, "the player has joined his team");
            Pruefe(kauf->GetVertrag() && kauf->GetVertrag()->GetGrundgehalt() == gehalt.gehalt,
                   "the player is paid what he was offered");
            Pruefe(gebucht(GFTKategorie::GFT_TRANSFER_AUFWAND) != aufwandVorher, "the fee is in his books");
            std::printf("     fee %u; his club's money %lld -> %lld, the seller's %lld -> %lld\n", abloese,
                        static_cast<long long>(kapitalVorher), static_cast<long long>(verein->GetVereinskapital()),
                        static_cast<long long>(verkaeuferVorher),
                        static_cast<long long>(verkaeufer->GetVereinskapital()));
            Pruefe(verein->GetVereinskapital() < kapitalVorher, "the fee is paid from the club's money");
            Pruefe(verkaeufer->GetVereinskapital() > verkaeuferVorher, "the selling club is paid");
        }
        Pruefe(gekauft, "a player has joined his club");
    }

    // A firm that came to talk while a sponsor's place was free has signed; its first payment is in the books.
    if (sponsoren > 0) Pruefe(sponsorgeld() > 0, "the signed sponsor's money is in his books");

    // He hires a scout from the job market of his country, who watches a player of another club of his league.
    if (!verein->GetAngestellter(AufgabenTyp::Spielerbeobachter)) {
        const IAngestellter* bewerber = nullptr;
        for (std::uint32_t i = 0; i < logik.GetAngestellteAnzahl() && !bewerber; ++i) {
            const IAngestellter* frei = logik.GetAngestellter(static_cast<std::int32_t>(i));
            if (frei && !frei->GetVerein() && frei->GetAngestellterTyp() == AufgabenTyp::Spielerbeobachter &&
                frei->GetPerson()->GetLand() == verein->GetLand())
                bewerber = frei;
        }
        if (bewerber) {
            std::int32_t bewerberId = bewerber->GetPerson()->GetId();
            befehle.Sende(Adressat::User, id, UserBefehl::PersonalSofortEinstellen, bewerberId);
        }
        Pruefe(verein->GetAngestellter(AufgabenTyp::Spielerbeobachter) != nullptr, "he hires a scout");
    }
    const IAngestellter* scout = verein->GetAngestellter(AufgabenTyp::Spielerbeobachter);
    ISpieler* beobachtet = nullptr;
    std::vector<ITeam*> gegner;
    profis->GetLiga()->GetTeams(gegner);
    for (const ITeam* team : gegner)
        if (team && team != profis && team->GetAnzahlSpieler() > 0 && !beobachtet) beobachtet = team->GetSpieler(0);
    Pruefe(scout && beobachtet, "he has a scout and a player to watch");
    if (scout && beobachtet) {
        SSpielerAuftrag auftrag{beobachtet->GetId(), scout->GetPerson()->GetId()};
        befehle.Sende(Adressat::Verein, verein->GetId(), VereinBefehl::Spielerbeobachtung, auftrag);
        const SScoutbericht* bericht =
            verein->GetVereinsbestandteileUser()->GetScoutbericht(scout->GetPerson()->GetId());
        Pruefe(bericht && bericht->m_iZiel == beobachtet->GetId(), "the scout is on his way");
        // The report comes within weeks, and the scout is free again.
        const std::int32_t scoutId = scout->GetPerson()->GetId();
        const auto unterwegs = [&] {
            const SScoutbericht* b = verein->GetVereinsbestandteileUser()->GetScoutbericht(scoutId);
            return b && b->m_iZiel == beobachtet->GetId();
        };
        for (int stunde = 0; stunde < 24 * 40 && unterwegs(); ++stunde) weiter();
        Pruefe(!unterwegs(), "the scout has reported");
    }

    // The season and the first weeks of the next; his salary reaches his private money.
    const std::int32_t geld = user->GetPrivatvermoegen();
    const std::uint32_t ziel = logik.GetDatum()->GetJulianisch() + 380;
    for (int stunde = 0; stunde < 24 * 420 && logik.GetDatum()->GetJulianisch() < ziel; ++stunde) weiter();
    Pruefe(logik.GetDatum()->GetJulianisch() >= ziel, "the season runs on");
    if (geliehen) {
        const ISpieler* zurueck = logik.GetSpieler(geliehen->GetId());
        Pruefe(zurueck && !zurueck->GetLeihvertrag() && !profis->EnthaeltSpieler(zurueck->GetId()) &&
                   zurueck->GetVerein() != verein,
               "the loan has ended with the season and the player has gone back");
    }
    // A club has bought a player of his: the fee that he accepted is in the player's new contract, and the money
    // (its first instalment) came into his books in the hour the player left.
    std::printf("     sale: %s", verkaufAbloese < 0 ? "no club bid for a player of his\n" : "");
    if (verkaufAbloese >= 0)
        std::printf("accepted %lld, the player %s, fee %u in %d instalments, %lld booked\n",
                    static_cast<long long>(verkaufAbloese), verkauft.gegangen ? "has left" : "stayed", verkauft.abloese,
                    verkauft.raten, static_cast<long long>(verkauft.einnahme));
    Pruefe(angeboten, "he offers two players once the listing check lets him");
    Pruefe(anfrage != -1, "a club asks for one of his players");
    std::printf("     %zu players asked for and refused, %d of them gone by 1 September\n", abgelehnt.size(),
                verlorenBisSeptember);
    if (verlorenBisSeptember >= 0) Pruefe(verlorenBisSeptember == 0, "the players he refused to sell have stayed");
    Pruefe(verkaufAbloese > 0, "he talks with the club about the fee and accepts its bid");
    std::printf("     %d requests of other clubs for the player he sold left unanswered\n", unbeantwortet);
    Pruefe(verkauft.gegangen && verkauft.nach != verein && verkauft.nach->GetId() == kaeuferId,
           "the player he sold has gone to the club with which he agreed the fee");
    Pruefe(verkauft.abloese == verkaufAbloese, "the new contract holds the fee he accepted");
    Pruefe(verkauft.einnahme > 0 && verkauft.einnahme == verkauft.abloese / std::max(verkauft.raten, 1),
           "the fee is in his books");
    Pruefe(pruefungen > 0, "he sits the coaching exam");
    Pruefe(richtigBeantwortet == 5, "the exam counts his five right answers");
    std::printf("     %s\n", user->GetVerein() == verein ? "he is still at his club"
                             : user->GetVerein()         ? "he has moved to another club"
                                                         : "the board has dismissed him");
    Pruefe(user->GetPrivatvermoegen() > geld, "his salary has been paid");
    Pruefe(user->GetAnzahlEMails() + user->GetAnzahlArchivEMails() > 0, "he has mail");
    std::printf("     %d interviews answered\n", interviews);
    Pruefe(interviews > 0, "he has given an interview");

    // He changes club. Still at his first, he resigns, leaves with the next events and takes a club from his pool of
    // offers; the season may have moved him already.
    if (user->GetVerein() == verein) {
        const std::int32_t entlassungen = user->GetKarrierezaehler2();
        std::uint8_t hart = 0;
        befehle.Sende(Adressat::User, id, UserBefehl::Ruecktritt, hart);
        for (int stunde = 0; stunde < 24 * 14 && user->GetVerein(); ++stunde) weiter();
        Pruefe(user->GetKarrierezaehler2() == entlassungen + 1, "a resignation counts as a dismissal");
        Pruefe(user->GetVerein() == nullptr, "after resigning he has no club");
    }
    // Without a club he waits for a club that would have him; his pool of offers is filled week by week.
    for (int stunde = 0; stunde < 24 * 120 && !user->GetVerein(); ++stunde) {
        if (stunde % 24 == 0) {
            std::vector<std::int32_t> angebote;
            user->WaehleZufallsvereine(angebote);
            for (const std::int32_t neuer : angebote) {
                std::int32_t wahl = neuer;
                befehle.Sende(Adressat::User, id, UserBefehl::VereinUebernehmen, wahl);
                if (user->GetVerein()) break;
            }
        }
        if (!user->GetVerein()) weiter();
    }
    Pruefe(verein->IstComputer(), "his old club is a computer club again");
    Pruefe(user->GetVerein() && user->GetVerein() != verein, "he manages another club");
    Pruefe(user->GetVerein() && user->GetVerein()->GetUserId() == id, "the new club knows its manager");
    const auto& stationen = user->GetKarrierestationen();
    Pruefe(stationen.size() >= 2 && stationen.front().m_iVereinId == verein->GetId() &&
               stationen.back().m_iVereinId == user->GetVereinsId(),
           "his career lists both clubs");
    // Sponsors come to talk while a slot of his team is free; should he lose this club too, he takes the next.
    for (int stunde = 0; stunde < 24 * 240 && sponsoren == 0; ++stunde) {
        if (!user->GetVerein() && stunde % 24 == 0) {
            std::vector<std::int32_t> angebote;
            user->WaehleZufallsvereine(angebote);
            for (std::int32_t wahl : angebote)
                if (!user->GetVerein()) befehle.Sende(Adressat::User, id, UserBefehl::VereinUebernehmen, wahl);
        }
        weiter();
    }
    // A firm talks only while a slot of the team is free; with every slot taken none may come in this run.
    if (sponsoren > 0)
        Pruefe(sponsorgeld() > 0, "the signed sponsors' money is in his books");
    else
        std::printf("     no sponsor came to talk while he had a club\n");
    return g_iFehler == 0 ? 0 : 1;
}
