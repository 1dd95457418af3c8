// Creates a German world and lets one week of it pass: the least that a front end does.
#include <spielkern/Datum.h>
#include <spielkern/IBefehlsHandler.h>
#include <spielkern/ILogik.h>
#include <spielkern/Signale.h>
#include <spielkern/Weltexport.h>
#include <spielkern/befehle/LogikBefehle.h>

#include <cstdio>

int main() {
    ILogik* logik = nullptr;
    if (!SpielkernCreate(&logik)) return 1;
    // Connected first, so that no signal is missed.
    int ergebnis = -1;
    logik->ConnectSignal([&](std::uint32_t signal, void* daten) {
        if (signal == static_cast<std::uint32_t>(Signal::NeuesSpielFertig)) ergebnis = *static_cast<int*>(daten);
        return 0;
    });
    // The world database is written to caches in the working folder once; later runs read them.
    if (!InitExporter()) return 1;
    logik->Init(0, 0, nullptr);
    SSpielstartDaten start;
    start.Laender = {NSpielkern_dll::LaenderTyp::GER};
    logik->GetBefehlsHandler()->Sende(Adressat::System, 0, LogikBefehl::NeuesSpiel, start);
    if (ergebnis != 0) return 1;
    // The front end owns the clock: each Tick that is one interval later lets one game hour pass.
    const CDatum beginn = *logik->GetDatum();
    for (std::uint32_t zeit = 0; *logik->GetDatum() - beginn < 7;) logik->Tick(zeit += logik->GetWochendurchlauf() + 1);
    const CDatum& heute = *logik->GetDatum();
    std::printf("%u clubs, %04d-%02d-%02d\n", logik->GetVereinAnzahl(), heute.GetJahr(), heute.GetMonat(),
                heute.GetTag());
    SpielkernRelease(&logik);
}
