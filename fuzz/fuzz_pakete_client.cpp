// Each kind of message that a client reads from its server, on its own (Pakete.h).

#include "Pakete.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BeginneProzess(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    LiesNachricht(true, daten, groesse);
    return 0;
}
