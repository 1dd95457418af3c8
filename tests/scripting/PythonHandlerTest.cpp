#include "scripting/PythonHandler.h"
#include "platform/Dateien.h"
#include "scripting/PythonBasis.h"

#include <gtest/gtest.h>

TEST(Skripte, TheLastArgumentStandsInForMissingOnes) {
    NSkript::CArgumente argumente(u"12ab:: -3");
    for (const int erwartet : {12, 0, -3, -3}) EXPECT_EQ(argumente.Zahl(), erwartet);
}

TEST(Skripte, AnEventNameCannotReachAnotherModule) {
    EXPECT_EQ(NSkript::Aufruftext("Team_Streit 1"), "TeamEreignisse:Team_Streit 1");
    for (const char* name : {"os:system id", "os.path_x", "a b_c"}) EXPECT_EQ(NSkript::Aufruftext(name), "");
}

TEST(Skripte, AllKeysAreRegistered) {
    NSkript::Schluessel schluessel;
    for (const auto registriere :
         {NSkript::RegistriereEreignisse, NSkript::RegistriereSpieler, NSkript::RegistriereVerein})
        registriere(schluessel);
    EXPECT_EQ(schluessel.size(), 146u);
}

TEST(Skripte, ScriptsGetRepliesAndTheirErrorsDoNotStopTheNextCall) {
    NPlattform::SchreibeDatei("Skripte/Velka.py", R"(from PythonHandler import GetString as G, SetString as S
def Ende():
    raise SystemExit(3)
def Probe(*argumente):
    antworten = [G("SPIELERFORM"), G("spielerform:1"), G("SPIELERFORM:7"), S("SPIELERFORM:7"), S("KAPITAEN:0")]
    with open("antworten.txt", "w") as datei:
        datei.write(repr((argumente, antworten)))
)");
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    python.Clear();
    python.Init();
    EXPECT_FALSE(python.CallFunction("Unbekannt"));
    EXPECT_TRUE(python.CallFunction("Velka:Ende"));
    EXPECT_TRUE(python.CallFunction("Velka:Probe a  b "));
    EXPECT_EQ(NPlattform::LiesDatei("antworten.txt"), "(('a', 'b', ''), [-1, -1, 'false', -1, 0])");
}
