// The person records that a country keeps from the world database and hands out to generated referees and staff.
// Expected values follow the rules, not the tables of the code.

#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "platform/Text.h"
#include "spielkern/LandDatensatz.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

namespace {

CLand* NeuesLand(int typ) {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = typ;
    datensatz.m_iKontinent = 1;
    land->InitAusWeltdaten(datensatz, 100 + typ);
    return land;
}

SDBPerson Datensatz(int key, int art, int wert, int laenderTyp) {
    SDBPerson satz;
    satz.m_iKey = key;
    satz.m_u8Art = static_cast<std::uint8_t>(art);
    satz.m_u8Kompetenz = static_cast<std::uint8_t>(wert);
    satz.m_u8LaenderTyp = static_cast<std::uint8_t>(laenderTyp);
    satz.m_u32Geburtstag = CDatum(1970, 3, key).GetJulianisch();
    satz.m_wstrVorname = u"Vorname" + std::u16string(1, static_cast<char16_t>(u'0' + key));
    satz.m_wstrNachname = u"Nachname" + std::u16string(1, static_cast<char16_t>(u'0' + key));
    return satz;
}

} // namespace

// A referee takes the first referee record whose value lies in the range, at a competence of 1 to 12, and the
// country of the record's type (his own country's for none). A member of staff takes only a record of his job and
// quality whose type is the country's own. Each record serves once.
TEST(Personenpool, ARecordServesTheFirstRefereeOrStaffMemberItFitsAndOnlyOnce) {
    constexpr int SCHIEDSRICHTER = 25, TRAINER = 16;
    GetLogik()->SetDatum(CDatum(2007, 7, 1));
    CLand* land = NeuesLand(8);
    const CLand* anderes = NeuesLand(1);
    for (const SDBPerson& satz :
         {Datensatz(1, SCHIEDSRICHTER, 0, 0), Datensatz(2, SCHIEDSRICHTER, 13, 1), Datensatz(3, TRAINER, 7, 0),
          Datensatz(4, TRAINER, 7, 8), Datensatz(5, SCHIEDSRICHTER, 6, 8)})
        land->AddDatensatz(satz);

    struct SFall {
        int minimum, maximum;
        int key, kompetenz;
        const CLand* heimat;
    };
    const SFall faelle[] = {{0, 5, 1, 1, land}, {7, 13, 2, 12, anderes}, {0, 13, 5, 6, land}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.key);
        CSchiedsrichter schiedsrichter;
        ASSERT_TRUE(land->BesetzeSchiedsrichter(&schiedsrichter, fall.minimum, fall.maximum));
        EXPECT_EQ(schiedsrichter.GetKompetenz(), fall.kompetenz);
        EXPECT_EQ(schiedsrichter.GetLandId(), fall.heimat->GetId());
        EXPECT_EQ(schiedsrichter.GetVorname(), Datensatz(fall.key, 0, 0, 0).m_wstrVorname);
        EXPECT_EQ(schiedsrichter.GetGeburtsdatum(), CDatum(1970, 3, fall.key).GetJulianisch());
    }
    CSchiedsrichter keiner;
    EXPECT_FALSE(land->BesetzeSchiedsrichter(&keiner, 0, 12));

    CAngestellte trainer;
    trainer.SetAngestellterTyp(AufgabenTyp::Trainer);
    EXPECT_FALSE(land->BesetzeAngestellten(&trainer, 6));
    ASSERT_TRUE(land->BesetzeAngestellten(&trainer, 7));
    EXPECT_EQ(trainer.GetNachname(), Datensatz(4, 0, 0, 0).m_wstrNachname);
    EXPECT_EQ(trainer.GetKompetenz(), 7);
    // The record without a type of its own stays for world creation, which asks for it by its key.
    EXPECT_FALSE(land->BesetzeAngestellten(&trainer, 7));
    SDBPerson genommen;
    EXPECT_TRUE(land->NimmDatensatz(3, genommen));
    EXPECT_EQ(genommen.m_wstrVorname, Datensatz(3, 0, 0, 0).m_wstrVorname);
    EXPECT_FALSE(land->NimmDatensatz(3, genommen));
    GetLogik()->Clear();
}

// A country without agents of its own gets ten, of the country, with a face and an agent's portrait each.
TEST(Personenpool, ACountryMakesUpTenAgentsWithAnAgentsPortrait) {
    CLand* land = NeuesLand(8);
    land->ErzeugeBerater();
    ASSERT_EQ(land->GetBeraterIds().size(), 10u);
    for (const int id : land->GetBeraterIds()) {
        const CBerater* berater = Finde<CBerater>(id);
        ASSERT_NE(berater, nullptr);
        EXPECT_EQ(berater->GetLandId(), land->GetId());
        ASSERT_NE(berater->GetAussehen(), nullptr);
        const std::u16string bild = berater->GetAussehen()->GetBildName();
        const bool portraet = bild.size() == 13 && bild.starts_with(u"berater_") && bild.ends_with(u".kbi") &&
                              bild[8] >= u'0' && bild[8] <= u'7';
        EXPECT_TRUE(portraet) << Verengt(bild);
    }
    GetLogik()->Clear();
}
