// Each kind of message that a server reads from its peers, on its own (Pakete.h).

#include "Pakete.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BeginneProzess(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    LiesNachricht(false, daten, groesse);
    return 0;
}
