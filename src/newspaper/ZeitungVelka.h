#pragma once

#include "foundation/Basis.h"
#include "spielkern/IZeitung.h"

#include <map>
#include <memory>
#include <optional>

class CLand;
class CLiga;
class CMeldung;
class CTeam;
class CXmlKnoten;
struct SGroupData;
struct SZeitungData;

/// Names and values, as the definition files give conditions.
using Paare = std::map<std::string, std::string>;

/// The newspaper: its item definitions with their usage, and the current issue.
class CZeitungVelka final : public IZeitung {
public:
    /// The one newspaper, created on first use.
    static CZeitungVelka* GetInstance();
    /// Deletes it; the next use finds an empty one.
    static void Release();

    CZeitungVelka();
    ~CZeitungVelka();

    /// Reads the definition files. Always true: what is missing is left out of the paper.
    bool Init();
    void Clear();
    /// The paper of a new game: as Init left it, its definitions read afresh with no issue written yet, and the season
    /// that Init took. A paper that Init never read stays as it is.
    void Zuruecksetzen();

    void BuildAusgabe() override;
    std::uint32_t GetAnzahlRubriken() const override;
    IMeldung* GetMeldung(std::uint32_t rubrik, std::uint32_t index) const override;
    void GetIndizes(std::uint32_t rubrik, std::vector<std::uint32_t>& indizes) const override;
    std::uint32_t Hash(const std::string& text) const override;
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;

    SZeitungData& GetDaten() const { return *m_pDaten; }
    /// Starts an issue: discards the old one and gathers what can be written about.
    void BeginneAusgabe();
    /// Appends a group's items, with its heading in front, and returns their number. `extra` overrides the
    /// definitions' conditions; the limit -1 is the group's own.
    int RunGruppe(std::uint32_t rubrik, const std::string& name, const Paare& extra = {}, int limit = -1);
    static std::uint32_t ReadFileList();
    bool ReadDefaults(const std::string& datei);
    bool ReadMeldungen(const std::string& datei);
    void ReadAllConditions();

private:
    template <class Archiv>
    void Felder(Archiv& a);

    void ClearRubriken();
    void ClearGruppen();
    int ReadGruppe(const CXmlKnoten& element, SGroupData& gruppe);
    int ReadInclude(const std::string& datei, SGroupData& gruppe, const std::string& creator, const Paare& bedingungen,
                    const Paare& ausschluss);
    int ReadMeldung(const CXmlKnoten& element, SGroupData& gruppe, const std::string& creator, const Paare& bedingungen,
                    const Paare& ausschluss);
    std::unique_ptr<CMeldung> CreateMeldung(SGroupData& gruppe, const Paare& extra);

    void SchreibeAusgabe();
    void SammleThemen();
    void SammleLiga(CLiga* liga);
    void SchreibeNachrichten();
    void SchreibeTitelseite(CLand* heimat, CLiga* liga);
    void SchreibeTeamcheck(CTeam* team);
    void TeamcheckVorDerSaison(CLiga* liga);
    void TeamcheckZumSaisonende(CLand* heimat, int woche);
    void TeamcheckDerTabellenfuehrer();
    std::vector<CTeam*> SammleTeamcheckKandidaten() const;
    void StelleLigaVor();

    void LiesDefinitionen();

    std::unique_ptr<SZeitungData> m_pDaten;
    /// The definitions that the files have given since they were last read.
    int m_iGeleseneDefinitionen = 0;
    /// The text IDs that the files have given since they were last read.
    int m_iGeleseneTextIds = 0;
    /// The conditions and consequences that the definitions read since then hold.
    std::size_t m_iGelesenePaare = 0;
    /// The season that Init took, once it has run.
    std::optional<std::int32_t> m_iSaisonDesInit;
    /// While an issue is being built.
    bool m_bBautAusgabe = false;
};
SPIELKERN_KONKRET(IZeitung, CZeitungVelka);
