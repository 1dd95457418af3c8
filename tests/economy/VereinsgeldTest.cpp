// A manager's money in a world that runs: the forecast after a booking, a sponsor signed through the negotiation, a
// merchandise tender won and paid week by week, and an illegal action carried out on its day.
#include "economy/Illegales.h"
#include "manager/User.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IAusschreibung.h"
#include "spielkern/IBoerse.h"
#include "spielkern/ICompound.h"
#include "spielkern/IEMail.h"
#include "spielkern/IIllegales.h"
#include "spielkern/IProperty.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/IWerbevertrag.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

using enum GFTKategorie;

class Vereinsgeld : public TManagerwelt<Vereinsgeld> {};

CTestwelt& Welt() { return *Vereinsgeld::s_pWelt; }

IVereinskapital* Finanzen() {
    IVerein* verein = Welt().Verein();
    IVereinsbestandteileUser* teile = verein ? verein->GetVereinsbestandteileUser() : nullptr;
    return teile ? teile->GetVereinskapital() : nullptr;
}

std::int64_t Gebucht(GFTKategorie kategorie) {
    return Finanzen() ? Finanzen()->GetBetrag(FinanzbuchTyp::FB_IST, kategorie) : 0;
}

bool HatMail(const std::string& anfang) {
    const IUser* user = Welt().User();
    for (std::int32_t i = 0; user && i < user->GetAnzahlEMails(); ++i)
        if (user->GetEMail(i)->GetKey().rfind(anfang, 0) == 0) return true;
    return false;
}

} // namespace

TEST_F(Vereinsgeld, ABookingRedoesTheForecastByItsOwnAmountAndLeavesThePlan) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    welt.Spiele(8);
    IVereinskapital* finanzen = Finanzen();
    ASSERT_NE(finanzen, nullptr);
    IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();

    // The forecast as it stands today, redone without a booking: what time alone has moved is in it.
    std::uint8_t nichts = 0;
    welt.befehle->Sende(Adressat::VereinsbestandteileUser, teile->GetId(), VereinsbestandteileBefehl::PrognoseBerechnen,
                        nichts);
    const std::int64_t prognose = finanzen->GetBilanz(FinanzbuchTyp::FB_PROGNOSE);
    const std::int64_t plan = finanzen->GetBilanz(FinanzbuchTyp::FB_PLAN);
    const std::int64_t ist = finanzen->GetBilanz(FinanzbuchTyp::FB_IST);

    SAnlagenName anlage;
    std::snprintf(anlage.m_acName, sizeof anlage.m_acName, "PROP_TRAININGCOURT");
    const std::int64_t bauVorher = Gebucht(GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    ASSERT_EQ(welt.befehle->Sende(Adressat::Verein, welt.vereinId, VereinBefehl::BaueImVereinsgelaende, anlage), 1);
    const std::int64_t kosten = Gebucht(GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE) - bauVorher;
    ASSERT_GT(kosten, 0);

    // The building costs are carried into the forecast as booked; every estimate is the same as a moment ago.
    EXPECT_EQ(finanzen->GetBilanz(FinanzbuchTyp::FB_IST), ist - kosten);
    EXPECT_EQ(finanzen->GetBilanz(FinanzbuchTyp::FB_PROGNOSE), prognose - kosten);
    EXPECT_EQ(finanzen->GetBilanz(FinanzbuchTyp::FB_PLAN), plan);
}

TEST_F(Vereinsgeld, AWonTenderPaysItsShareOfTheSalesEveryWeek) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    std::vector<std::int32_t> ids;
    welt.logik->GetAusschreibungen(ids, welt.userId);
    ASSERT_FALSE(ids.empty());
    const IAusschreibung* ausschreibung = welt.logik->GetAusschreibung(ids.front());
    ASSERT_NE(ausschreibung, nullptr);

    SGebot gebot;
    gebot.m_iAusschreibungId = ausschreibung->GetId();
    gebot.m_iFestbetrag = static_cast<std::int32_t>(ausschreibung->GetFestbetrag());
    gebot.m_iBeteiligungsbasis =
        static_cast<std::int32_t>(std::max<std::uint32_t>(ausschreibung->GetBeteiligungsbasis(), 52000));
    gebot.m_u8Laufzeit = 2;
    gebot.m_i16Chance = 100;
    gebot.m_fFaktor = 1.0f;
    CZornaPacket paket;
    paket.Push(gebot);
    paket.PackData(0);
    welt.befehle->SendeBefehl(Adressat::Verein, welt.vereinId, static_cast<std::uint32_t>(VereinBefehl::Gebot),
                              const_cast<std::uint8_t*>(paket.GetDaten()), paket.GetGroesse());

    // The agency decides within a week.
    const auto gewonnen = [&] {
        const auto& liste = welt.Verein()->GetGewonneneAusschreibungen();
        return std::ranges::find(liste, gebot.m_iAusschreibungId) != liste.end();
    };
    ASSERT_TRUE(welt.SpieleBis(gewonnen, 10));

    // Each week change books the week's share; three weeks bring three shares.
    std::vector<std::int64_t> stand{Gebucht(GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL_BETEILIGUNG)};
    for (int woche = 0; woche < 3; ++woche) {
        welt.Spiele(7);
        stand.push_back(Gebucht(GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL_BETEILIGUNG));
    }
    for (std::size_t i = 1; i < stand.size(); ++i) EXPECT_GT(stand[i], stand[i - 1]) << "week " << i;
}

TEST_F(Vereinsgeld, AnIllegalActionIsCarriedOutOnItsDayFromTheBlackFund) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    IUser* user = welt.User();
    NSpielkern_dll::IIllegales* illegales = user->GetIllegales();
    ASSERT_NE(illegales, nullptr);

    // A slander of a rival team of his league: its squad's spirits sink when it works.
    std::vector<ITeam*> teams;
    welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
    ITeam* gegner = nullptr;
    for (ITeam* team : teams)
        if (team && team != welt.Verein()->GetProfis() && !gegner) gegner = team;
    ASSERT_NE(gegner, nullptr);

    const std::int32_t kosten = illegales->GetKosten(IllegalesArt::VERLEUMDUNG_VEREIN) +
                                illegales->GetAnzahlung(IllegalesArt::VERLEUMDUNG_VEREIN);
    if (user->GetPrivatvermoegen() < kosten) static_cast<CUser*>(user)->SetPrivatvermoegen(kosten);
    std::int32_t einzahlung = kosten;
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::SchwarzgeldEinzahlen, einzahlung);
    ASSERT_EQ(illegales->GetSchwarzgeld(), kosten);

    SIllegaleAktion aktion;
    aktion.m_eArt = IllegalesArt::VERLEUMDUNG_VEREIN;
    aktion.m_i32Ziel1 = gegner->GetId();
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::IllegaleAktion, aktion);
    ASSERT_EQ(illegales->GetGeplanteArt(), IllegalesArt::VERLEUMDUNG_VEREIN);
    const auto& aktionen = static_cast<NSpielkern_dll::CIllegales*>(illegales)->GetAktionen();
    ASSERT_EQ(aktionen.size(), 1u);
    EXPECT_EQ(aktionen[0].m_eStatus, IllegalesStatus::GEPLANT);
    EXPECT_EQ(illegales->GetSchwarzgeld(), kosten);

    // The queue carries it out the next day: the fund pays, and the contact reports.
    ASSERT_TRUE(welt.SpieleBis([&] { return aktionen[0].m_eStatus != IllegalesStatus::GEPLANT; }, 3));
    EXPECT_EQ(illegales->GetSchwarzgeld(), kosten - illegales->GetKosten(IllegalesArt::VERLEUMDUNG_VEREIN));
    EXPECT_TRUE(HatMail(aktionen[0].m_eStatus == IllegalesStatus::ERLEDIGT_ERFOLG
                            ? "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_ERFOLG"
                            : "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_MISSERFOLG"));
    EXPECT_EQ(illegales->GetGeplanteArt(), IllegalesArt::KEINE);
}

TEST_F(Vereinsgeld, ASponsorsOfferIsAnsweredWithTermsThatTheContractTakes) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    // He signs the offer for one season less than the firm asked, with its other terms.
    std::int32_t angebotId = -1;
    SSponsorAntwort antwort;
    WerbevertragArt art{};
    std::int32_t partnerId = -1;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal != Signal::Sponsorverhandlung || angebotId != -1) return false;
        CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
        const IWerbeangebot* angebot = paket.Pop(angebotId) ? welt.logik->GetWerbeangebot(angebotId) : nullptr;
        if (!angebot) return false;
        art = angebot->GetArt();
        partnerId = angebot->GetWerbepartnerId();
        antwort.m_iBetrag = static_cast<std::int32_t>(angebot->GetBetrag());
        antwort.m_u8Laufzeit = static_cast<std::uint8_t>(angebot->GetLaufzeit() - 1);
        antwort.m_iLigaPraemie = angebot->GetLigaPraemie();
        antwort.m_iIntPokalPraemie = angebot->GetIntPokalPraemie();
        antwort.m_iPokalPraemie = angebot->GetPokalPraemie();
        antwort.m_iZusatzleistung = angebot->GetZusatzleistung();
        antwort.m_u8Zielplatz = angebot->GetZielplatz();
        antwort.m_iManagerHandgeld = angebot->GetManagerHandgeld();
        antwort.m_bAngenommen = 1;
        welt.befehle->Antworte(antwort);
        return true;
    };
    // A firm comes to talk once a contract of his team is in its last three months.
    const bool gekommen = welt.SpieleBis([&] { return angebotId != -1; }, 330);
    welt.Antwort = {};
    ASSERT_TRUE(gekommen);
    ITeam* team = welt.Verein()->GetProfis();
    const auto vertrag = [&]() -> const IWerbevertrag* {
        for (int nummer = 0; nummer < 2; ++nummer) {
            const IWerbevertrag* v = team->GetWerbevertrag(art, nummer);
            if (v && v->GetWerbepartnerId() == partnerId && v->GetBetrag() == antwort.m_iBetrag) return v;
        }
        return nullptr;
    };
    // The slot is still taken this season: the signed offer becomes the contract at the season start.
    const IVereinskapital* alteBuecher = Finanzen();
    ASSERT_TRUE(welt.SpieleBis([&] { return vertrag() != nullptr; }, 100));
    EXPECT_EQ(vertrag()->GetLaufzeit(), antwort.m_u8Laufzeit);

    // The books that a front end holds are those of the new season, and they follow the club's money.
    ASSERT_EQ(welt.User()->GetVerein(), welt.Verein()) << "his contract was extended";
    ASSERT_EQ(Finanzen(), alteBuecher);
    EXPECT_EQ(alteBuecher->GetKapital(), welt.Verein()->GetVereinskapital());
    EXPECT_NE(alteBuecher->GetVorjahr(), nullptr);
}

// Listed, the club's price is noted every day, the last of the day's twenty places at each; a month's last day also
// enters the month history, and the year history waits for 31 December.
TEST_F(Vereinsgeld, AListedClubsPriceHistoriesFillDayByDayAndAtEachMonthsEnd) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    welt.Verein()->GeheAnBoerse();
    const NSpielkern_dll::IBoerse* boerse = welt.Verein()->GetBoerse();
    ASSERT_NE(boerse, nullptr);
    using NSpielkern_dll::Kursverlauf;
    const auto verlauf = [&](Kursverlauf art) { return boerse->GetKursverlauf(art); };
    const auto notiert = [](const std::vector<float>& kurse) {
        return std::ranges::count_if(kurse, [](float k) { return k > 0; });
    };
    ASSERT_EQ(verlauf(Kursverlauf::Tage).size(), 20u);
    ASSERT_EQ(verlauf(Kursverlauf::Monate).size(), 12u);
    ASSERT_EQ(verlauf(Kursverlauf::Jahre).size(), 10u);
    // The flotation notes the first price.
    EXPECT_EQ(notiert(verlauf(Kursverlauf::Tage)), 1);
    EXPECT_GT(verlauf(Kursverlauf::Tage).back(), 0.0f);
    EXPECT_EQ(notiert(verlauf(Kursverlauf::Monate)), 0);

    // The market trades at midnight: each look is taken in the morning.
    const auto morgens = [&] { welt.SpieleBis([&] { return welt.Logik().GetDatum()->GetOrdnung() >= 6; }, 2); };
    morgens();
    int monatsenden = 0;
    const auto jahreVorher = notiert(verlauf(Kursverlauf::Jahre));
    const int jahr = welt.Logik().GetDatum()->GetJahr();
    for (int tag = 1; tag <= 45; ++tag) {
        const std::vector<float> tage = verlauf(Kursverlauf::Tage);
        const std::vector<float> monate = verlauf(Kursverlauf::Monate);
        welt.Spiele(1);
        morgens();
        SCOPED_TRACE(tag);
        // One trading day: the day history moves on by one place.
        const std::vector<float> neu = verlauf(Kursverlauf::Tage);
        EXPECT_TRUE(std::equal(tage.begin() + 1, tage.end(), neu.begin()));
        EXPECT_GT(neu.back(), 0.0f);
        if (verlauf(Kursverlauf::Monate) != monate) {
            ++monatsenden;
            EXPECT_TRUE(std::equal(monate.begin() + 1, monate.end(), verlauf(Kursverlauf::Monate).begin()));
            EXPECT_EQ(verlauf(Kursverlauf::Monate).back(), neu.back());
        }
    }
    // Twenty days noted, not all at one price; a month end in every thirty-one days.
    EXPECT_EQ(notiert(verlauf(Kursverlauf::Tage)), 20);
    EXPECT_GT(std::ranges::max(verlauf(Kursverlauf::Tage)), std::ranges::min(verlauf(Kursverlauf::Tage)));
    EXPECT_GE(monatsenden, 1);
    EXPECT_EQ(notiert(verlauf(Kursverlauf::Monate)), monatsenden);
    EXPECT_EQ(notiert(verlauf(Kursverlauf::Jahre)) - jahreVorher, welt.Logik().GetDatum()->GetJahr() - jahr);
}

// A hotel among his investments: charged when ordered, built for its weeks, and then paid on the first of every
// month, the first month for the days since it opened; half of each payment goes to his building budget.
TEST_F(Vereinsgeld, AHotelIsChargedBuiltForItsWeeksAndThenPaysOnEveryFirstOfTheMonth) {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    ASSERT_NE(welt.Verein()->GetInvestmentCompound(), nullptr);
    ICompound* anlagen = welt.Verein()->GetInvestmentCompound()->GetCompound();
    const IPropertyStageDesc* stufe = anlagen->GetStageDescription(NProperty::HOTEL, 0);
    ASSERT_NE(stufe, nullptr);
    ASSERT_EQ(stufe->GetSeasonIncome(), IncomeSeason::AllYear);
    const auto monatlich = static_cast<std::uint32_t>(stufe->GetIncome()) / 12;
    ASSERT_GT(monatlich, 0u);

    const std::int64_t bauVorher = Gebucht(GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    SAnlagenName hotel;
    std::snprintf(hotel.m_acName, sizeof hotel.m_acName, "%s", NProperty::HOTEL);
    ASSERT_EQ(welt.befehle->Sende(Adressat::Verein, welt.vereinId, VereinBefehl::BaueInvestition, hotel), 1);
    EXPECT_EQ(Gebucht(GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE) - bauVorher, stufe->GetPrice());
    const IProperty* gebaut = anlagen->FindProperty(NProperty::HOTEL);
    ASSERT_NE(gebaut, nullptr);
    EXPECT_TRUE(gebaut->IsUnderConstruction());
    const std::uint32_t eroeffnung = welt.Tag() + 7u * stufe->GetConstructionTime();

    // Morning by morning: what the investments earned, and on which days.
    struct SZahlung {
        CDatum tag;
        std::int64_t betrag;
        std::int64_t baubudget;
        std::int64_t haelften; ///< Half of what each of his three areas earned that day.
    };
    constexpr GFTKategorie kGelaende[] = {GFT_ERTRAG_INVESTITIONEN, GFT_ERTRAG_VEREINSGELAENDE,
                                          GFT_ERTRAG_STADIONGELAENDE};
    std::vector<SZahlung> zahlungen;
    const auto baubudget = [&] { return Finanzen()->GetBudgets()[BudgetIndex(BudgetTyp::BUDGET_BAU)]; };
    // The facilities pay at midnight: each look is taken in the morning.
    const auto morgens = [&] { welt.SpieleBis([&] { return welt.Logik().GetDatum()->GetOrdnung() >= 6; }, 2); };
    morgens();
    while (zahlungen.size() < 3 && welt.Tag() < eroeffnung + 130) {
        const std::int64_t vorher = Gebucht(GFT_ERTRAG_INVESTITIONEN);
        const std::int64_t budgetVorher = baubudget();
        std::array<std::int64_t, 3> ertrag{};
        for (std::size_t i = 0; i < ertrag.size(); ++i) ertrag[i] = Gebucht(kGelaende[i]);
        welt.Spiele(1);
        morgens();
        std::int64_t haelften = 0;
        for (std::size_t i = 0; i < ertrag.size(); ++i) haelften += (Gebucht(kGelaende[i]) - ertrag[i]) / 2;
        if (welt.Tag() < eroeffnung) {
            EXPECT_TRUE(gebaut->IsUnderConstruction()) << welt.Tag();
        }
        if (Gebucht(GFT_ERTRAG_INVESTITIONEN) != vorher)
            zahlungen.push_back({*welt.Logik().GetDatum(), Gebucht(GFT_ERTRAG_INVESTITIONEN) - vorher,
                                 baubudget() - budgetVorher, haelften});
    }
    EXPECT_FALSE(gebaut->IsUnderConstruction());
    ASSERT_EQ(zahlungen.size(), 3u);
    for (std::size_t i = 0; i < zahlungen.size(); ++i) {
        SCOPED_TRACE(i);
        const SZahlung& z = zahlungen[i];
        EXPECT_EQ(z.tag.GetTag(), 1);
        EXPECT_GE(z.tag.GetJulianisch(), eroeffnung);
        const CDatum offen = CDatum::AusJulianisch(eroeffnung);
        const auto tage = static_cast<int>(z.tag.GetJulianisch() - eroeffnung);
        const std::uint32_t erwartet =
            i == 0 && tage < offen.TageImMonat()
                ? static_cast<std::uint32_t>(static_cast<double>(monatlich) / offen.TageImMonat() * tage)
                : monatlich;
        EXPECT_EQ(z.betrag, erwartet);
        EXPECT_EQ(z.baubudget, z.haelften);
    }
}
