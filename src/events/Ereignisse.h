#pragma once

// Every event class. Queue one with PlaneEreignis<T>(datum, ...) or a manager's queue's Plane<T>(datum, ...).

#include "events/AlteEreignisse.h"
#include "events/EhrungsEreignisse.h"
#include "events/EreignisSpielberechnung.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "events/StadionEreignisse.h"
#include "events/TrainingsEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
