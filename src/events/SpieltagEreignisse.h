#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/TeamDaten.h"

class CSpielbericht;
class CTeam;

/// A matchday of a league, or a round of a cup: the competition creates its match records.
class CEreignisSpieltag final
    : public TEreignis<CEreignisSpieltag, EreignisTyp::Spieltag, SpielstandTag::EreignisSpieltag> {
public:
    CEreignisSpieltag() = default;
    CEreignisSpieltag(const CDatum& datum, std::int32_t wettbewerbId, bool liga)
        : TEreignis(datum), m_iWettbewerbId(wettbewerbId), m_bLiga(liga) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    std::int32_t GetWettbewerbId() const { return m_iWettbewerbId; }
    bool GetLiga() const { return m_bLiga; }

    /// Queues the competition's next matchday on that day.
    void PlaneNaechsten(const CDatum& tag) const;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iWettbewerbId, m_bLiga);
    }

private:
    std::int32_t m_iWettbewerbId = -1;
    bool m_bLiga = false;
};

/// After a matchday or a round: tables, premiums, the next draw.
class CEreignisNachSpieltag final
    : public TEreignis<CEreignisNachSpieltag, EreignisTyp::NachSpieltag, SpielstandTag::EreignisNachSpieltag> {
public:
    CEreignisNachSpieltag() = default;
    CEreignisNachSpieltag(const CDatum& datum, std::int32_t wettbewerbId, bool liga)
        : TEreignis(datum), m_iWettbewerbId(wettbewerbId), m_bLiga(liga) {}

    bool Execute() override;

    std::int32_t GetWettbewerbId() const { return m_iWettbewerbId; }
    bool GetLiga() const { return m_bLiga; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_bLiga, m_iWettbewerbId);
    }

private:
    std::int32_t m_iWettbewerbId = -1;
    bool m_bLiga = false;
};

/// Starts an edition of a competition and, unless it is held once, queues the next.
class CEreignisPokalstarten final
    : public TEreignis<CEreignisPokalstarten, EreignisTyp::Pokalstarten, SpielstandTag::EreignisPokalstarten> {
public:
    CEreignisPokalstarten() = default;
    CEreignisPokalstarten(const CDatum& datum, std::int32_t pokalId, bool einmalig = false)
        : TEreignis(datum), m_iPokalId(pokalId), m_bEinmalig(einmalig) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    std::int32_t GetPokalId() const { return m_iPokalId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iPokalId, m_bEinmalig);
    }

private:
    std::int32_t m_iPokalId = -1;
    bool m_bEinmalig = false;
};

/// A league's weekly doping round or, given a team, the test of its whole squad.
class CEreignisDopingpruefung final
    : public TEreignis<CEreignisDopingpruefung, EreignisTyp::Dopingpruefung, SpielstandTag::EreignisDopingpruefung> {
public:
    CEreignisDopingpruefung() = default;
    CEreignisDopingpruefung(const CDatum& datum, std::int32_t ligaId, std::int32_t teamId = -1)
        : TEreignis(datum), m_iLigaId(ligaId), m_iTeamId(teamId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_iLigaId);
    }

private:
    std::int32_t m_iLigaId = -1;
    std::int32_t m_iTeamId = -1;
};

/// A national team nominates and calls up its squad; for a home match it also chooses the stadium.
class CEreignisNationalteamBerufen final
    : public TEreignis<CEreignisNationalteamBerufen, EreignisTyp::NationalteamBerufen, kOhneTag> {
public:
    CEreignisNationalteamBerufen() = default;
    CEreignisNationalteamBerufen(const CDatum& datum, KaderTyp kaderTyp, bool heimspiel,
                                 NSpielkern_dll::LaenderTyp land, NominierungTyp nominierung, std::int32_t wettbewerbId)
        : TEreignis(datum), m_eKaderTyp(kaderTyp), m_bHeimspiel(heimspiel), m_eLand(land), m_eNominierung(nominierung),
          m_iWettbewerbId(wettbewerbId) {}

    bool Execute() override;

    KaderTyp GetKaderTyp() const { return m_eKaderTyp; }
    bool IstHeimspiel() const { return m_bHeimspiel; }
    NSpielkern_dll::LaenderTyp GetLand() const { return m_eLand; }
    std::int32_t GetWettbewerbId() const { return m_iWettbewerbId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a.Tag(SpielstandTag::EreignisNationalteamBerufen);
        a(Als<std::int32_t>(m_eKaderTyp), m_eNominierung, m_iWettbewerbId, m_eLand, m_bHeimspiel);
    }

private:
    KaderTyp m_eKaderTyp{};
    bool m_bHeimspiel = false;
    NSpielkern_dll::LaenderTyp m_eLand{};
    NominierungTyp m_eNominierung{};
    std::int32_t m_iWettbewerbId = -1;
};

/// Marks the yearly date of the friendly internationals; no match is played.
class CEreignisTestlaenderspiele final
    : public TEreignis<CEreignisTestlaenderspiele, EreignisTyp::Testlaenderspiele, kOhneTag> {
public:
    CEreignisTestlaenderspiele() = default;
    CEreignisTestlaenderspiele(const CDatum& datum, KaderTyp kaderTyp) : TEreignis(datum), m_eKaderTyp(kaderTyp) {}

    bool Execute() override { return false; }
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(Als<std::int32_t>(m_eKaderTyp));
    }

private:
    KaderTyp m_eKaderTyp{};
};

/// Looks for friendlies for a league's teams, one team per run. Only a human manager's team is ever asked.
class CEreignisFreundschaftsspieleSuchen final
    : public TEreignis<CEreignisFreundschaftsspieleSuchen, EreignisTyp::FreundschaftsspieleSuchen,
                       SpielstandTag::EreignisFreundschaftsspieleSuchen> {
public:
    CEreignisFreundschaftsspieleSuchen() = default;
    CEreignisFreundschaftsspieleSuchen(const CDatum& datum, std::int32_t ligaId)
        : TEreignis(datum), m_iLigaId(ligaId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    /// Only the manager of the team that the standing request asks about answers it.
    bool NimmtAntwortAn(std::int32_t userId, CBefehlsDaten antwort) const override;
    void NummeriereUm(const CSerialTabelle& tabelle) override {
        m_Anfrage.m_u32EreignisSerial = tabelle.Neu(m_Anfrage.m_u32EreignisSerial, 0u);
    }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iLigaId, m_u32Index, m_Anfrage, m_vKandidaten);
        // The home club pays its guest, as the request's fee says: a fee the other way round is none that a search
        // ever asks, and an agreed friendly would book it as the guest's payment to its host.
        if constexpr (Archiv::LIEST) {
            a.Pruefe(m_Anfrage.m_iGage >= 0);
            m_bGeladen = true;
        }
    }

private:
    void WaehleGegner(std::int32_t teamId);
    /// The manager whom the standing request asks, while it asks him; -1 for none.
    std::int32_t GefragterManager() const;

    std::int32_t m_iLigaId = -1;
    std::uint32_t m_u32Index = 0;
    SFreundschaftsspielAnfrage m_Anfrage;
    std::vector<std::int32_t> m_vKandidaten;
    /// Loaded from a savegame and not run since: a manager whom the standing request asks is asked again.
    bool m_bGeladen = false;
};

/// An agreed friendly. It stands in both teams' fixture lists from its creation until it is played or deleted.
class CEreignisFreundschaftsspiel final : public TEreignis<CEreignisFreundschaftsspiel, EreignisTyp::Freundschaftsspiel,
                                                           SpielstandTag::EreignisFreundschaftsspiel> {
public:
    CEreignisFreundschaftsspiel() = default;
    CEreignisFreundschaftsspiel(const CDatum& datum, std::int32_t heimId, std::int32_t gastId, std::int32_t gage,
                                bool marketingtour = false);
    ~CEreignisFreundschaftsspiel() override;

    bool Execute() override;

    std::int32_t GetHeimId() const { return m_iHeimId; }
    std::int32_t GetGastId() const { return m_iGastId; }

    /// What follows a friendly once it has been applied to the world.
    static void NachDemSpiel(CSpielbericht* spiel);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iHeimId, m_iGastId, m_iGage);
        // The fee goes from the home club to its guest; no friendly is agreed with one that goes the other way, nor
        // one of a team against itself. A friendly that has been played names no team at all.
        if constexpr (Archiv::LIEST) a.Pruefe(m_iGage >= 0 && (m_iHeimId != m_iGastId || m_iHeimId == -1));
    }

private:
    static void NachDemSpielTeam(CTeam* team);

    std::int32_t m_iHeimId = -1;
    std::int32_t m_iGastId = -1;
    std::int32_t m_iGage = 0;
    bool m_bMarketingtour = false;
};
