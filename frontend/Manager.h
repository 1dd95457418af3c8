#pragma once

#include "spielkern/LaenderTyp.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ILogik;
class IUser;
struct SSaison;

/// A mail as the front end shows it: its key and its values.
struct SManagerMail {
    std::string datum;
    std::string key;
    std::vector<std::pair<std::uint32_t, std::int32_t>> werte; ///< Kind and value.
};

/// What one manager's season brought.
struct SManagerSaison {
    std::int32_t userId = -1;
    std::string name;
    std::string verein;
    int platz = 0; ///< In the final table of his first team's league; 0 without one.
    std::string liga;
    std::int64_t kapital = 0;
    std::int64_t einnahmen = 0;
    std::int64_t ausgaben = 0;
    std::int32_t privatvermoegen = 0;
    int mails = 0;
    int interviews = 0;
    int zeitungsmeldungen = 0;
    int skriptereignisse = 0;
    int unbeantwortet = 0;
    int vereinswechsel = 0;
    std::vector<SManagerMail> mailListe;
    std::vector<std::string> schlagzeilen;
};

/// Plays the human managers of a world as a patient front end would: the assistants pick line-up and training,
/// every question gets its neutral answer, requests for his players are turned down, running contracts are offered
/// an extension, and a manager without a club takes the one of the highest division that his pool of offers lets him
/// have. It keeps what each of them has seen.
class CManagerschaft {
public:
    explicit CManagerschaft(ILogik& logik) : m_Logik(logik) {}

    /// Adds a manager of that nationality for a club given by its name, or by a country code and its place in that
    /// country's top league ("GER:5"). False with a message when the club cannot be found or taken.
    bool Fuege(const std::string& verein, NSpielkern_dll::LaenderTyp nationalitaet, std::string& fehler);
    /// After a load: the managers of the savegame.
    void UebernimmAlle();

    /// Answers a signal; call for every signal. Returns what the signal handler returns.
    int Empfange(std::int32_t code, void* daten);
    /// Reads the mails that arrived; call once a game hour.
    void Stunde();
    /// Closes the season for every manager, with the final tables.
    void SchliesseSaison(const SSaison& tabellen);

    bool Leer() const { return m_vIds.empty(); }
    const std::vector<std::vector<SManagerSaison>>& Saisons() const { return m_vSaisons; }
    /// Signals that asked a question which no answer here could meet; counted by code.
    const std::map<std::int32_t, int>& OffeneFragen() const { return m_OffeneFragen; }

private:
    struct SStand {
        int mails = 0;
        int interviews = 0;
        int zeitungsmeldungen = 0;
        int skriptereignisse = 0;
        int unbeantwortet = 0;
        int vereinswechsel = 0;
        int neueMails = 0; ///< Announced, but not read yet: their parameters follow the announcement.
        bool ohneVerein = false;
        bool vertragAnbieten = false;
        std::uint32_t gespraechFuer = 0; ///< The end of his contract for which he has asked for a talk.
        std::uint32_t letzterBlick = 0;  ///< The julian day of his last look at the contracts.
        std::vector<SManagerMail> mailListe;
        std::vector<std::string> schlagzeilen;
    };

    IUser* User(std::int32_t id) const;
    SStand& Stand(std::int32_t id) { return m_Staende[id]; }
    /// The managers whom a packet names; all of them when it names none.
    std::vector<std::int32_t> Empfaenger(const void* daten) const;
    bool Beantworte(std::int32_t code, void* daten);
    void LiesZeitung();
    void LiesMails(IUser& user, SStand& stand);
    void VerlaengereVertraege(IUser& user);
    void FrageNachVertrag(const IUser& user, SStand& stand) const;
    void SucheVerein(IUser& user, SStand& stand);

    ILogik& m_Logik;
    std::vector<std::int32_t> m_vIds;
    std::map<std::int32_t, SStand> m_Staende;
    std::vector<std::vector<SManagerSaison>> m_vSaisons;
    std::map<std::int32_t, int> m_OffeneFragen;
    std::vector<std::int32_t> m_vAbsagen; ///< Negotiations about his players that he turns down.
    bool m_bZeitungFaellig = false;
    int m_iNamen = 0;
};
