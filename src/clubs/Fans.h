#pragma once

#include "foundation/Verwaltung.h"
#include "platform/PropertySystem.h"
#include "spielkern/IFans.h"

#include <array>

class CUser;
enum class FanaktionTyp : std::int32_t;

class CFanClub final : public IFanClub {
public:
    static constexpr std::int32_t ANZAHL_NAMEN = 17;
    static constexpr std::int32_t OFFIZIELLER_NAME = 18;

    /// Founded this year.
    explicit CFanClub(std::int32_t namensIndex);
    explicit CFanClub(CSpielstand* spielstand);

    std::int32_t GetNamensIndex() const override { return m_iNamensIndex; }
    std::uint16_t GetGruendungsjahr() const override { return m_u16Gruendungsjahr; }
    std::int32_t GetId() const override { return m_iId; }
    bool IstOffiziell() const override { return m_bOffiziell; }
    const std::u16string& GetName() const override;
    void LeseNamen(const std::u16string& name) override;

    void SetId(std::int32_t id) { m_iId = id; }
    void Save(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    std::int32_t m_iId = -1;
    std::uint16_t m_u16Gruendungsjahr = 0;
    bool m_bOffiziell = false;
    std::int32_t m_iNamensIndex = -1;
    std::uint32_t m_u32Name = 0xFFFFFFFF;
};
SPIELKERN_KONKRET(IFanClub, CFanClub);

/// A club's supporters. They travel inside the club's records, so every change marks the club.
class CFans final : public IFans, public NPropertySystem::IProperty {
public:
    CFans() = default;
    /// The fans of that club, with nothing else set: no draw, no registration.
    explicit CFans(std::int32_t vereinId) : m_iVereinsId(vereinId) {}
    void Initialisiere(std::int32_t vereinId);

    /// The club whose fans these are.
    std::int32_t GetVereinsId() const { return m_iVereinsId; }

    std::uint32_t GetWerbungsPunkteSumme() const override;
    std::uint32_t GetWerbungsPunkteGesamt() const override;
    std::uint8_t GetWerbungsPunkte() const override { return m_u8WerbungsPunkte; }
    std::int32_t GetZufriedenheitsStufe() const override;
    std::uint8_t GetZufriedenheit() const override { return m_u8Zufriedenheit; }
    std::uint8_t GetZufriedenheitMittel() const override;
    std::uint8_t GetAufkommen() const override { return m_au8Aufkommen[0]; }
    std::int32_t GetAtmosphaereStufe() const override;
    std::uint8_t GetAtmosphaereLang() const override { return m_uiAtmosphaereLang; }
    std::uint8_t GetAtmosphaereKurz() const override { return m_uiAtmosphaereKurz; }
    std::int32_t GetErzRivale() const override { return m_iErzRivale; }
    std::int32_t GetFanFreundschaft() const override { return m_iFanFreundschaft; }
    bool HatTitelSerie() const override { return m_bTitel == ALLE_SAISONS; }
    bool HatAbstiegsSerie() const override { return m_bAbgestiegen == ALLE_SAISONS; }
    bool HatAufstiegsSerie() const override { return m_bAufgestiegen == ALLE_SAISONS; }
    std::int32_t GetImage() const override { return m_Image; }
    bool IstAbgestiegen(std::int32_t saison) const override { return HatSaisonBit(m_bAbgestiegen, saison); }
    bool IstAufgestiegen(std::int32_t saison) const override { return HatSaisonBit(m_bAufgestiegen, saison); }
    bool HatTitel(std::int32_t saison) const override { return HatSaisonBit(m_bTitel, saison); }
    IFanClub* GetOffiziellerFanclub() const override;
    std::int32_t GetAnzahlFanclubs() const override;
    IFanClub* GetFanclub(std::int32_t positionOderId) const override;
    std::uint32_t GetLetztesFanclubtreffen() const override { return m_u32LetztesFanclubtreffen; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);
    void Describe(NPropertySystem::CSenke& senke) const override;

    /// Whether a fan-club meeting has been arranged in this half-year.
    bool GetFanclubTreffen() const { return m_bFanclubTreffen; }
    void SetFanclubTreffen(bool geplant);
    void SetErzRivale(std::int32_t vereinId);
    void SetFanFreundschaft(std::int32_t vereinId);
    std::int8_t GetErzRivalIntensitaet() const { return m_iErzRivalIntensitaet; }
    void SetErzRivalIntensitaet(std::int32_t intensitaet);
    void SetFanFreundschaftIntensitaet(std::int32_t intensitaet);
    void SetAtmosphaereLang(std::uint8_t atmosphaere);
    /// The long-term atmosphere of a level 0 to 5; any other level keeps it, within its bounds.
    void SetzeAtmosphaereStufe(std::int32_t stufe);
    /// For this season and all earlier ones.
    void SetzeAufkommen(std::uint8_t stufe);
    void SetZufriedenheit(std::uint8_t zufriedenheit);
    void AddWerbungsPunkte(std::uint8_t punkte);
    /// Returns the new satisfaction.
    std::uint8_t AddZufriedenheit(std::int32_t aenderung);
    void Fanaktion(FanaktionTyp aktion);

    /// Null when there already is one.
    CFanClub* GruendeOffiziellenFanclub(const std::u16string& name);
    /// Null when all names are taken.
    CFanClub* GruendeFanclub();
    void EntferneFanclub();
    /// Founds or dissolves fan clubs by promotion, relegation, the attendance trend and the supporter level.
    void AktualisiereFanclubs();
    /// Holds the meeting; the caller adds the result to the board's trust.
    std::int8_t Fanclubtreffen(CUser* user);

    /// Returns how far the match-day atmosphere lies above the long-term one.
    std::int32_t VorHeimspiel();
    /// Three wins or three defeats in a row move the long-term atmosphere by one.
    void NachHeimspiel();
    /// The fans' officer's work of the week; the supporter level is reviewed once its month has come.
    void Fanbetreuung();
    /// The supporter level rises or falls by advertising, satisfaction and series of seasons.
    void PruefeAufkommen();
    /// The fans' satisfaction moves with the club's image.
    void PruefeImage();
    /// Files the half-year's advertising points and allows a new fan-club meeting.
    void Halbjahr();
    /// Moves the atmosphere towards 80, the season records on by a season, the fan clubs with them, and draws the
    /// month of the next supporter-level review.
    void Saisonende();

private:
    enum class Feld {
        Treffen,
        Zufriedenheit,
        ZufriedenheitMin,
        ZufriedenheitMax,
        Werbung,
        Aufkommen,
        AtmosphaereKurz,
        AtmosphaereLang,
        AtmosphaereBonus,
        AtmosphaereMin,
        AtmosphaereMax,
        Ueberpruefung,
        RivalIntensitaet,
        FreundschaftIntensitaet,
        Rivale,
        Freundschaft,
        LetztesTreffen,
        Image,
        Aufgestiegen,
        Abgestiegen,
        Titel,
        Werbungsverlauf,
        Fanclubs,
    };
    static constexpr std::uint8_t ALLE_SAISONS = 0xFF;
    static bool HatSaisonBit(std::uint8_t bits, std::int32_t saison) {
        return saison >= 0 && saison < 8 && (bits >> saison & 1) != 0;
    }

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    void MarkChanged(std::initializer_list<Feld> felder = {});
    /// Reads the fan clubs and holds them to those that a club founds.
    template <class Archiv>
    void FanclubFelder(Archiv& a);
    template <class Archiv>
    void PruefeUeberpruefung(Archiv& a) const;
    template <class T, class W>
    void Setze(T& feld, W wert, Feld bit);
    CVerein* GetVerein() const;
    std::int32_t GetSpieltagsstimmung() const;
    void VermerkeSaison(CVerein* verein);

    std::int32_t m_iVereinsId = -1;
    CDVTemplateMap<CFanClub> m_Fanclubs;
    std::vector<std::uint8_t> m_vWerbungsverlauf; ///< The points of earlier half-years, latest first.
    std::uint32_t m_u32Maske = 0;
    bool m_bFanclubTreffen = false;
    std::uint8_t m_u8Zufriedenheit = 0;
    std::uint8_t m_u8ZufriedenheitMin = 0;
    std::uint8_t m_u8ZufriedenheitMax = 0;
    std::uint8_t m_u8WerbungsPunkte = 0;
    std::array<std::uint8_t, 8> m_au8Aufkommen{}; ///< This season's first.
    std::uint8_t m_uiAtmosphaereKurz = 0;
    std::uint8_t m_uiAtmosphaereLang = 0;
    std::uint8_t m_uiAtmosphaereBonusNaechstesHeimspiel = 0;
    std::uint8_t m_uiAtmosphaereMin = 0;
    std::uint8_t m_uiAtmosphaereMax = 0;
    std::int8_t m_iAufkommenUeberpruefung = -1; ///< The month of the next turnout review.
    std::int8_t m_iErzRivalIntensitaet = 0;
    std::int8_t m_iFanFreundschaftIntensitaet = 0;
    std::int32_t m_iErzRivale = -1;
    std::int32_t m_iFanFreundschaft = -1;
    std::uint32_t m_u32LetztesFanclubtreffen = 0;
    std::int32_t m_Image = 0;
    // One bit for each of the last eight seasons.
    std::uint8_t m_bAufgestiegen = 0;
    std::uint8_t m_bAbgestiegen = 0;
    std::uint8_t m_bTitel = 0;
};
SPIELKERN_KONKRET(IFans, CFans);
