#pragma once

#include <cstdint>

class CSpielstand;
class CUser;

/// Sends a human manager his anecdote mails, and remembers enough to keep them from repeating too often.
class CEMailSpam final {
public:
    /// Nothing is sent until the record has its owner.
    void SetUser(CUser* user);
    /// Clears what holds for one season; the cooldowns run on.
    void ResetSaison();

    /// The day's mails: birthday, 1 April, a promoted rival, praise or grumbling after a match, a former coach.
    void TaeglicheEMails();
    /// The week's mails: the season's halfway point, a player's new contract, the fans' officer, curiosities and
    /// the rare mails with their cooldowns.
    void WoechentlicheEMails();
    /// The president's verdict on the first half of the season.
    void Bergfest();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    struct SUmfeld;
    static constexpr std::uint8_t kKeinSuperhit = 255;
    /// The weeks from the superhit to the earliest real one.
    static constexpr std::uint8_t kWochenBisEchterSuperhit = 4;

    template <class Archiv>
    void Felder(Archiv& a);
    void Geburtstag(const SUmfeld& umfeld);
    void ErsterApril(const SUmfeld& umfeld);
    void Aufsteiger(const SUmfeld& umfeld);
    void Motzer(const SUmfeld& umfeld);
    void Lob(const SUmfeld& umfeld);
    void ExTrainer(const SUmfeld& umfeld);
    void Saisonmitte(const SUmfeld& umfeld);
    void SpielerFreutSich(const SUmfeld& umfeld);
    void Fanbetreuer(const SUmfeld& umfeld);
    void Kuriositaeten(const SUmfeld& umfeld);
    void SelteneEMails(const SUmfeld& umfeld);
    template <class Versuch>
    void Selten(std::uint16_t& sperre, std::uint16_t wochen, Versuch versuch);

    CUser* m_pUser = nullptr;
    std::int32_t m_iUserId = -1;

    // The weeks until a rare mail may come again.
    std::uint16_t m_u16SperreReturnToSender = 0;
    std::uint16_t m_u16SperreSexy = 0;
    std::uint16_t m_u16SperreLizenz = 0;
    std::uint16_t m_u16SperrePlatzVoll = 0;
    std::uint16_t m_u16SperreFeierNachtrag = 0;
    std::uint16_t m_u16SperreFeier = 0;
    std::uint16_t m_u16SperreLicht = 0;
    std::uint16_t m_u16SperreSuperhit = 0;
    std::uint16_t m_u16SperreEchterSuperhit = 0;
    std::uint16_t m_u16SperreFeuerwehrmann = 0;
    std::uint8_t m_u8SuperhitStatus = kKeinSuperhit; ///< The weeks until the real superhit may follow.
    bool m_bGeburtstagGesendet = false;
    bool m_bCotrainerMail = false;

    // For one season.
    std::uint8_t m_u8SeltenGesendet = 0;
    std::uint8_t m_u8Reserviert = 0;
    bool m_bFreundinGesendet = false;
    bool m_bZieleAngemahnt = false;
    bool m_bAufsteigerGesendet = false;
    /// The fans' officer's second mail of this season has been sent.
    bool m_bFanbetreuer2Gesendet = false;
    std::int32_t m_iFanbetreuerVariante = -1;
};
