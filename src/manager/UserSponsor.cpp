// The manager's personal sponsor.

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "spielkern/IWerbepartner.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

std::int32_t CUser::ErstelleSponsorangebot(SPersoenlichesSponsorangebot& angebot) {
    const CVerein* const verein = GetVereinObjekt();
    CLand* const land = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    const CLiga* const liga = GetProfis() ? GetLiga() : nullptr;
    // The offer draws from the world's generator, which a save being written holds: it waits for the save.
    if (!land || !liga || !GetLogik()->WarteAufSpeichern()) return 0;
    const CWerbepartner* const partner =
        CWerbepartner::WaehlePartner(WerbevertragArt::HAUPTSPONSOR, liga->GetStufe(), land);
    if (!partner) return 0;

    // A sponsor pays for success: international cups count five times, league titles three times.
    int international = 0, pokale = 0, meisterschaften = 0;
    ZaehleErfolge(5, international, pokale, meisterschaften, true);
    std::int64_t betrag = angebot.m_iBetrag;
    betrag += (5 * international + pokale + 3 * meisterschaften) * std::int64_t{100000};
    for (const SPokalbilanz& eintrag : m_vPokalbilanz) {
        const CPokal* const pokal = Finde<CPokal>(eintrag.m_iPokalId);
        if (pokal && pokal->GetLandId() == -1) betrag += 50000;
    }
    const int r = Zufall(41);
    betrag = betrag * (r - 20) / 100;
    if (betrag > 0) betrag = (betrag + 50000) / 100000 * 100000;

    angebot.m_u8Laufzeit = static_cast<std::uint8_t>(Zufall(3) + 2);
    angebot.m_iWertA = Zufall(3) + 1;
    angebot.m_iWertB = Zufall(6) + 4;
    if (Zufall(101) < 30) {
        do angebot.m_iWertC = Zufall(6) + 4;
        while (angebot.m_iWertC == angebot.m_iWertB);
    }
    // Kind 1 wants a young face, kind 4 a manager long in office.
    CDatum vorZehnJahren = Heute();
    vorZehnJahren.AddJahre(-10);
    const bool jung = GetAlter() < 40;
    const bool langeImAmt = GetAngestelltSeit() < vorZehnJahren;
    int art = 0;
    do art = Zufall(6) + 1;
    while ((art == 1 && !jung) || (art == 4 && !langeImAmt));
    angebot.m_iArt = art;
    angebot.m_iPersonId = GetId();
    angebot.m_iPartnerId = partner->GetId();
    // A record of titles from a savegame, or the front end's starting amount, can carry the sum past 32 bits.
    angebot.m_iBetrag = Auf32(betrag);
    return 1;
}

void CUser::SchliessePersoenlichenSponsorvertrag(const SPersoenlichesSponsorangebot& angebot) {
    CWerbevertrag* const vertrag = CWerbevertrag::Create();
    vertrag->SetDatum(Heute());
    vertrag->SetUserId(GetId());
    vertrag->SetWerbepartnerId(angebot.m_iPartnerId);
    vertrag->SetLaufzeit(angebot.m_u8Laufzeit);
    vertrag->SetArt(WerbevertragArt::PERSOENLICHER_SPONSOR);
    vertrag->SetBetrag(angebot.m_iBetrag);
    Speichere(m_iWerbevertragId, vertrag->GetId());
    // An offer can come out below zero; a sponsor never takes money from the manager.
    if (angebot.m_iBetrag > 0) AddPrivatgeld(angebot.m_iBetrag, GFTKategorie::USER);
}
