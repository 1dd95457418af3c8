#pragma once

#include <cstdint>

/// What the library tells the front end. The data records are in
/// spielkern/signale/.
enum class Signal : std::int32_t {
  /// A new player of the first team awaits his shirt number; data:
  /// SSpielerTeamSignal.
  RueckennummerWaehlen = 3,
  /// An interview is waiting for the manager.
  InterviewWartet = 15,
  /// The captain has left the first team; no data.
  KapitaenWaehlen = 52,
  /// A training session had no coach to lead it; data: its CDatum.
  TrainingAusgefallen = 64,
  /// A player was injured in training; data: STrainingsverletzungSignal.
  Trainingsverletzung = 71,
  /// A competition has drawn its next round; data: the competition ID.
  PokalAuslosung = 76,
  /// All draws of the day have been announced.
  PokalAuslosungenEnde = 77,
  /// The president demands a result in the next league match; no data.
  PraesidentUltimatum = 130,
  /// The opposition in the club gains ground after a defeat; no data.
  OppositionNachNiederlage = 131,
  /// The opposition in the club gains ground in spring; no data.
  OppositionImFruehjahr = 132,
  /// The opposition leader starts a campaign; no data.
  OppositionKampagneBeginn = 133,
  /// The opposition campaign grows; no data.
  OppositionKampagneStufe1 = 134,
  /// The opposition campaign grows further; no data.
  OppositionKampagneStufe2 = 135,
  /// The manager must take sides in the opposition campaign; no data.
  OppositionKampagneFrage = 136,
  /// The manager has sided with the opposition; no data.
  OppositionUnterstuetzt = 137,
  /// The manager has turned the opposition down; no data.
  OppositionAbgewiesen = 138,
  /// The president proposes a salary waiver; no data.
  GehaltsverzichtVorschlag = 139,
  /// The manager has agreed to the salary waiver; no data.
  GehaltsverzichtAngenommen = 140,
  /// The manager has refused the salary waiver; no data.
  GehaltsverzichtAbgelehnt = 141,
  /// The president asks about the slush fund; no data.
  SchwarzeKasseEntdeckt = 142,
  /// The manager has owned up to the slush fund; no data.
  SchwarzeKasseGestanden = 143,
  /// The manager has denied the slush fund; no data.
  SchwarzeKasseGeleugnet = 144,
  /// The slush fund affair has petered out; no data.
  SchwarzeKasseVersandet = 145,
  /// The president has suspended and listed a scandal-prone player; data:
  /// SSkandalspielerSignal.
  SkandalspielerAbgegeben = 148,
  /// The president bets on the derby; data: the team ID of the opponent.
  DerbyWetteAngeboten = 149,
  /// The derby bet is lost; data: the team ID of the opponent.
  DerbyWetteVerloren = 150,
  /// A major national-team tournament is over; data: the competition ID.
  TurnierBeendet = 151,
  /// A new issue of the newspaper is ready.
  ZeitungFertig = 210,
};
