// The newspaper's definition files, read from the working folder, where data files are looked for first.

#include "newspaper/Definitionen.h"
#include "newspaper/MeldungCreator.h"
#include "platform/Dateien.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Definition files that stand in for the shipped ones while the object lives; the shipped ones are read again after.
class CEigeneDefinitionen {
public:
    CEigeneDefinitionen(const std::string& vorgaben, const std::string& meldungen) {
        EXPECT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad(VORGABEN), vorgaben));
        EXPECT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad(MELDUNGEN), meldungen));
        CZeitungVelka::GetInstance()->Init();
    }
    ~CEigeneDefinitionen() {
        for (const char* datei : {VORGABEN, MELDUNGEN}) NPlattform::LoescheDatei(NPlattform::ArbeitsPfad(datei));
        CZeitungVelka::GetInstance()->Init();
    }
    CEigeneDefinitionen(const CEigeneDefinitionen&) = delete;
    CEigeneDefinitionen& operator=(const CEigeneDefinitionen&) = delete;

private:
    static constexpr const char* VORGABEN = "Zeitung\\Defaults.xml";
    static constexpr const char* MELDUNGEN = "Zeitung\\Meldungen.xml";
};

std::string Meldung(const std::string& typ, const std::string& creator, const std::string& bedingungen = {}) {
    return "<Meldung typ=\"" + typ + "\" creator=\"" + creator +
           "\"><TextIds><Id typ=\"heading\" name=\"ZEITUNG_X\"/>" + "</TextIds><Bedingungen>" + bedingungen +
           "</Bedingungen></Meldung>";
}

} // namespace

// An exclusion names a condition and a value; a definition whose own conditions, or else its creator's defaults, give
// the condition that value is left out, also when the value is empty. The group's own conditions do not count.
TEST(Zeitungsdefinitionen, AnExclusionDropsTheDefinitionsWhoseConditionsOrDefaultsGiveItsValueEvenAnEmptyOne) {
    const std::string leer = "<Paar typ=\"farbe\" wert=\"\"/>";
    const CEigeneDefinitionen dateien(
        "<Defaults><Default creator=\"generic_heading_links\">" + leer + "</Default></Defaults>",
        "<Meldungen><Gruppe name=\"probe\"><Bedingungen>" + leer + "</Bedingungen><AusschlussBedingungen>" + leer +
            "</AusschlussBedingungen>" + Meldung("vorgabe_leer", "generic_heading_links") +
            Meldung("eigene_rot", "generic_heading_links", "<Paar typ=\"farbe\" wert=\"rot\"/>") +
            Meldung("nur_gruppe", "generic_heading_mitte") + Meldung("eigene_leer", "generic_heading_mitte", leer) +
            "</Gruppe></Meldungen>");
    const SGroupData* gruppe = ZeitungsDaten().FindeGruppe("probe");
    ASSERT_NE(gruppe, nullptr);
    std::set<std::string> typen;
    for (const auto& [typ, definitionen] : gruppe->m_Meldungen)
        if (!definitionen.empty()) typen.insert(typ);
    EXPECT_EQ(typen, (std::set<std::string>{"eigene_rot", "nur_gruppe"}));
}
