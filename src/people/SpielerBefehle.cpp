#include "spielkern/befehle/SpielerBefehle.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"

namespace {

constexpr std::int32_t kLeichtesterGrad = 1;
constexpr std::int32_t kSchwersterGrad = 3;

} // namespace

int CSpieler::FuehreBefehlAus(std::uint32_t code, CBefehlsDaten daten) {
    // A manager gives these orders for the players of a club that a manager runs: another club's player is not his
    // to release, fine, prolong or list.
    const CUser* const manager = GetUserObjekt();
    if (static_cast<SpielerBefehl>(code) != SpielerBefehl::OhneWirkung && !manager) return 0;
    // Once he has agreed to move to another club, the contracts of the club that he leaves are no longer his to change,
    // as his own commands hold him: he neither releases a player of it nor prolongs one's contract by its option.
    const bool vertraegeGesperrt = manager && manager->IstVertragZugesagt();
    CVerletzung* verletzung = GetVerletzungObjekt();
    switch (static_cast<SpielerBefehl>(code)) {
    case SpielerBefehl::SetzeRueckennummer:
        if (const auto nummer = daten.Lies<std::uint8_t>()) SetRueckennummer(*nummer);
        return 0;
    case SpielerBefehl::WaehleArzt: {
        const auto arzt = daten.Lies<std::int32_t>();
        if (!arzt || *arzt < VerletzungsArzt::Keiner || *arzt > VerletzungsArzt::Spezialist3) return 0;
        SetVerletzungArztbehandlung(*arzt);
        return 0;
    }
    case SpielerBefehl::VerhaengeStrafe: {
        // The penalty closes an open offence, once; weeks of suspension are counted in a byte, and a fine is never
        // negative.
        const auto strafe = daten.Lies<SDisziplinarVerstoss>();
        if (!strafe || !GetDisziplinarVerstoss() || strafe->iSpiele < 0 || strafe->iSpiele > 255 ||
            strafe->iGeldstrafe < 0)
            return 0;
        return VerhaengeInterneStrafe(*strafe);
    }
    case SpielerBefehl::MeldeVerstoss: {
        // An offence is of grade 1 to 3. One beyond them would stand above every offence that follows while it is
        // open, and leave those without the suspension that their grade proposes.
        const auto grad = daten.Lies<std::int32_t>();
        if (grad && *grad >= kLeichtesterGrad && *grad <= kSchwersterGrad) Disziplinarstrafe(*grad, -1, 0);
        return 0;
    }
    case SpielerBefehl::DopeVerletzten:
        if (verletzung) verletzung->SetDoping(true);
        return 0;
    case SpielerBefehl::OrdneBehandlungAn:
        if (verletzung) verletzung->SetAnordnung(true);
        return 0;
    case SpielerBefehl::PlaneKrankenbesuch: {
        // Only the day number and the hour are taken from the front end; the rest of the date follows from them.
        const auto datum = daten.Lies<CDatum>();
        return datum && PlaneBesuch(CDatum::AusJulianisch(datum->GetJulianisch(), datum->GetOrdnung())) ? 1 : 0;
    }
    case SpielerBefehl::Abfinden: {
        // A negative severance would be booked as an expense of billions. A player on loan is under contract to the
        // club that lent him, and one who has signed his next contract is promised to it: the club may dismiss
        // neither, and a severance would end the other club's contract or bring his move forward. The club pays at
        // least what his contract still owes him: less would release him for a song.
        const auto betrag = daten.Lies<std::int32_t>();
        if (!vertraegeGesperrt && betrag && *betrag >= 0 &&
            static_cast<std::uint32_t>(*betrag) >= BerechneAbfindung(false) && GetVertragLeiheId() == -1 &&
            GetVertragNachfolgeId() == -1)
            Abfinden(static_cast<std::uint32_t>(*betrag));
        return 0;
    }
    case SpielerBefehl::ZieheVereinsoption: {
        // The club prolongs by its option only a contract that gives it one, and only once. The option prolongs the
        // main contract: a borrowing club's option is the one to buy the player, and his main contract is the
        // lending club's to prolong.
        const CSpielerVertrag* const mitOption = GetAktuellerVertrag();
        if (vertraegeGesperrt || !mitOption || !mitOption->GetVereinOption() || GetVertragLeiheId() != -1) return 0;
        VerlaengereVertrag(1, true);
        if (CSpielerVertrag* vertrag = GetAktuellerVertrag()) vertrag->SetVereinOption(false);
        return 0;
    }
    case SpielerBefehl::OhneWirkung: return 0;
    case SpielerBefehl::AufTransferliste: {
        const auto art = daten.Lies<std::int32_t>();
        // Listed only where the game's listing check lets his club list him, whatever the front end sends: not while
        // his manager has agreed to move, not with a follow-up contract or on loan, not while he may not move, not
        // within half a year of signing and not at the end of his career.
        if (art && *art >= TransferArt::Verkauf && *art <= TransferArt::LeiheMitKaufoption && IstListbar())
            SetzeAufTransferliste(*art);
        return 0;
    }
    case SpielerBefehl::VonTransferliste:
        GetLogik()->Transfermarkt().RemoveSpielerCommand(m_iSpielerId, false);
        return 0;
    }
    return 0;
}
