/*
 * Holds what instances tell each other about users and servers, and packs chat texts. A server
 * passes each change of a user's ready count on to everyone; a server record is filled by Setup
 * and Password before it is published. A chat text is scrambled and written into its packet by
 * SetText, and unscrambled by the first call of Data. A null text leaves the stored one as it was.
 */
#include "network/Nachrichten.h"
#include "platform/Text.h"

namespace {
/// Every instance scrambles chat texts with the same key, so that any of them can read them.
constexpr char16_t CHAT_SCHLUESSEL = 0x5a3c;
} // namespace

void SNetzwerkUser::SetDisplayName(const char16_t* name) {
    if (name) InFeld(m_awcAnzeigename, name);
}

void SNetzwerkUser::SetLoginName(const char* name) {
    if (name) InFeld(m_acLoginName, name);
}

void SNetzwerkUser::SetBereit(bool bereit) {
    // The count begins where a peer's own record put it, and each of its messages moves it: it stops at the ends of
    // its range rather than pass them.
    if (bereit ? m_iBereit < INT32_MAX : m_iBereit > INT32_MIN) m_iBereit += bereit ? 1 : -1;
    CZorna* const zorna = GetLogik()->GetZorna();
    if (!zorna->IsStarted() || !zorna->IsServer()) return;
    CZornaPacket packet;
    // The others learn only whether the count is above zero: from 0, two calls with true and one
    // with false leave 1, which still means ready.
    packet.Push(m_u32NetzId, m_iBereit > 0);
    NNetz::Melde(Signal::Bereitschaft, packet.GetDaten());
    zorna->Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::Bereitschaft, packet.GetDaten(), packet.GetGroesse());
}

CZornaServer::CZornaServer(std::uint16_t spielPort, std::uint32_t versionMS, std::uint32_t versionLS)
    : m_u16SpielPort(spielPort), m_u32VersionMS(versionMS), m_u32VersionLS(versionLS) {}

bool CZornaServer::Setup(bool dediziert, std::uint16_t maxSpieler, std::uint32_t kennwert, const char* rechner,
                         const char16_t* beschreibung) {
    m_bDediziert = dediziert;
    m_u16MaxSpieler = maxSpieler;
    m_u32Kennwert = kennwert;
    // Whoever hosts without a dedicated server plays too and takes the first place.
    if (!dediziert) ++m_u16Spieler;
    if (!rechner || !*rechner) return false;
    InFeld(m_acRechner, rechner);
    if (beschreibung) InFeld(m_awcBeschreibung, beschreibung);
    return true;
}

void CZornaServer::Password(const char16_t* text, std::uint32_t bytes) {
    // `bytes` leaves out the terminator, so a text as large as the field is refused; the field and
    // its length then keep their old values.
    if (!text || bytes == 0 || bytes >= sizeof m_awcPasswort) return;
    InFeld(m_awcPasswort, {text, bytes / 2});
    m_u32PasswortBytes = bytes;
}

void CZornaServer::ServerVersion(std::uint8_t& major, std::uint8_t& minor, std::uint8_t& build,
                                 std::uint8_t& revision) const {
    major = static_cast<std::uint8_t>(m_u32VersionMS >> 16);
    minor = static_cast<std::uint8_t>(m_u32VersionMS);
    build = static_cast<std::uint8_t>(m_u32VersionLS >> 16);
    revision = static_cast<std::uint8_t>(m_u32VersionLS);
}

void CZornaServer::ServerVersion(char16_t* puffer, std::uint32_t& laenge) const {
    std::uint8_t teile[4] = {};
    ServerVersion(teile[0], teile[1], teile[2], teile[3]);
    const std::u16string text = FormatW(u"%d.%d.%d.%d", teile[0], teile[1], teile[2], teile[3]);
    if (!puffer || laenge <= text.size()) return;
    std::copy_n(text.c_str(), text.size() + 1, puffer);
    laenge = static_cast<std::uint32_t>(text.size());
}

CZornaChatMsg::CZornaChatMsg(const std::uint8_t* bytes) : CZornaPacket(bytes) {
    std::uint32_t laenge = 0;
    if (!Pop(m_bVerwuerfelt, m_u32Absender, laenge)) return;
    // The length is the sender's claim, so the bytes really left limit it as well: with 20 left,
    // at most 10 characters are read.
    m_wstrText.resize(std::min({laenge, MAX_LAENGE, GetRest() / 2}));
    CZornaPacket::PopData(m_wstrText.data(), 2 * m_wstrText.size());
}

void CZornaChatMsg::SetText(const char16_t* text, bool verwuerfeln) {
    // Unscrambles a text that is kept because `text` is null; otherwise it would be scrambled
    // twice.
    Data();
    if (text) m_wstrText = std::u16string_view(text).substr(0, MAX_LAENGE);
    m_bVerwuerfelt = verwuerfeln;
    if (verwuerfeln) {
        char16_t voriges = CHAT_SCHLUESSEL;
        // Each character is mixed with the scrambled one before it, the first with the key: "Hi"
        // (0x48, 0x69) becomes 0x5a74, 0x5a1d. Data therefore has to carry the scrambled character
        // forward, not the restored one.
        for (char16_t& zeichen : m_wstrText) voriges = zeichen ^= voriges;
    }
    Push(m_bVerwuerfelt, m_u32Absender, static_cast<std::uint32_t>(m_wstrText.size()));
    PushData(m_wstrText.data(), 2 * m_wstrText.size());
}

const char16_t* CZornaChatMsg::Data() {
    if (std::exchange(m_bVerwuerfelt, 0)) {
        char16_t voriges = CHAT_SCHLUESSEL;
        for (char16_t& zeichen : m_wstrText) voriges = std::exchange(zeichen, zeichen ^ voriges);
    }
    return m_wstrText.c_str();
}
