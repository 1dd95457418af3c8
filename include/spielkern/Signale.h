#pragma once

#include <cstdint>

/// What the library tells the front end. The data records are in spielkern/signale/.
enum class Signal : std::int32_t {
    /// Asks the front end for the display text of a key; data: CLokaToolStr.
    Textanfrage = 1,
    /// A new player of the first team may be given a shirt number of the manager's choice; packet: i32 player ID, i32
    /// team ID. Sent only to a manager whose start record set m_u8Startwert; the player has already been given the
    /// lowest free number from 13 up, which SpielerBefehl::SetzeRueckennummer replaces.
    RueckennummerWaehlen = 3,
    /// A new game is being set up; no data.
    NeuesSpielBeginnt = 4,
    /// Progress of the world creation; data: CInitWorldProgress.
    WeltFortschritt = 5,
    /// The new game is set up; data: the 32-bit result, 0 or 6.
    NeuesSpielFertig = 6,
    /// The game has been ended; no data.
    SpielBeendet = 7,
    /// A savegame is being loaded; no data.
    LadenBeginnt = 8,
    /// Progress of a load; data: CSavegameProgress.
    LadeFortschritt = 9,
    /// The load has ended; data: the 32-bit LoadGame_e.
    LadenFertig = 10,
    /// A save has begun; sent from the save thread, no data.
    SpeichernBeginnt = 11,
    /// Progress of a save; sent from the save thread, data: CSavegameProgress.
    SpeicherFortschritt = 12,
    /// The save has ended; data: SSpeicherErgebnis, whose first 32 bits are 0 saved or 2 failed.
    SpeichernFertig = 13,
    /// An interview waits for the manager (IUser::GetInterviews), at the end of a day on which a match of his team
    /// has given him one; packet without payload. Answer: UserBefehl::InterviewAntwort with the i32 answer 0 to 2.
    InterviewWartet = 15,
    /// The matches of the addressed managers are over; packet: list of match IDs.
    NachDemSpiel = 16,
    /// The weekly pause for the managers; packet without payload.
    Wochenmenue = 17,
    /// The pause before the match of a manager; packet without payload.
    Spieltagsmenue = 18,
    /// A week has ended; packet without payload.
    Wochenwechsel = 19,
    /// A club asks for a friendly; packet: SFreundschaftsspielAnfrage. Answer: u32, not 0 accepts.
    Freundschaftsspielanfrage = 21,
    /// A sponsor appointment went well; packet: u8 1, contract ID, kind, float amount.
    SponsorenterminErfolg = 22,
    /// A sponsor refused; packet: u8 0, contract ID, kind, float 0.
    SponsorenterminAbgelehnt = 23,
    /// The manager is without a club; packet without payload.
    OhneVerein = 24,
    /// A dismissed manager has an agreed next contract; packet without payload. Answer: u32, not 0 takes it up now.
    NaechsterVertragWartet = 25,
    /// A facility is proposed for the grounds of an owned club; packet: SBauvorschlag.
    GelaendeVorschlag = 26,
    /// The first team of a manager has changed league; packet: SLigawechselSignal.
    LigawechselUser = 27,
    /// The board is ready to extend the contract of the manager; packet without payload.
    VertragsverlaengerungMoeglich = 28,
    /// A job interview; packet: manager-contract ID. Answer: the contract ID.
    Vereinsverhandlung = 29,
    /// A contract is offered to the manager; packet: its ID. Answer: the contract ID.
    Trainervertragsangebot = 30,
    /// The re-grading report of a manager; packet: two maps from player ID to report codes.
    AufAbwertung = 31,
    /// A manager has run out of private money and lost his lifestyle; packet without payload.
    LebensstilVerloren = 32,
    /// The result of an autograph signing; packet: u32 level 0 to 5.
    Autogrammstunde = 33,
    /// A player is invited to a trial; packet: SProbetrainingEinladung. Answer: u32, not 0 accepts.
    ProbetrainingEinladung = 34,
    /// An invited player has answered; packet: player ID, code.
    ProbetrainingSpielerAntwort = 35,
    /// The club of an invited player has answered; packet: player ID, team ID, code.
    ProbetrainingVereinAntwort = 36,
    /// A day has begun; packet: the u32 day number.
    Tageswechsel = 37,
    /// Players failed the test of a whole squad; packet: list of player IDs.
    DopingprobeKader = 38,
    /// Players of the manager have tested positive; packet: list of player IDs.
    DopingPositiv = 39,
    /// The match that a manager follows is about to start; packet: match ID.
    SpielBeginnt = 40,
    /// The results of the day can be shown; packet: list of match IDs.
    Spieltagsergebnisse = 41,
    /// The tables after the matches of the day can be shown; packet: list of match IDs.
    Spieltagstabellen = 42,
    /// The live matches kick off; packet without payload.
    LiveBeginnt = 43,
    /// The live matches are over; packet without payload.
    LiveBeendet = 44,
    /// Every live match is paused or over; packet: u32 -1.
    LiveSteht = 45,
    /// One live match is over; packet: the match ID.
    LiveSpielBeendet = 46,
    /// A live match has reached a new minute; packet: SLiveMinuteSignal.
    LiveMinute = 47,
    /// The live matches were paused or resumed; packet: u8.
    LivePause = 48,
    /// An injured player has been operated on; packet: SOperationSignal.
    Operation = 49,
    /// The general meeting elects a president; packet: club ID, 12 zero bytes. Answer: u32, 1 president, 2 challenger.
    Jahreshauptversammlung = 50,
    /// Outcome of the general meeting; packet: SVersammlungsergebnis.
    JahreshauptversammlungErgebnis = 51,
    /// The captain has left the first team of the manager; packet without payload. TeamBefehl::SetzeKapitaen names
    /// the next.
    KapitaenWaehlen = 52,
    /// The coaching exam; packet: the question sheet. Answer: u32 correct answers.
    Trainerpruefung = 53,
    /// Verdict of the sports court; packet: SSportgerichtUrteil. Answer: u8, 0 appeals.
    SportgerichtUrteil = 54,
    /// As SportgerichtUrteil, already reduced by one match; packet: SSportgerichtUrteil. Answer: u8, 0 appeals.
    SportgerichtUrteilGemildert = 55,
    /// The appeal has shortened the ban; packet: SSportgerichtUrteil.
    BerufungErfolgreich = 56,
    /// The appeal was rejected; packet: SSportgerichtUrteil.
    BerufungAbgewiesen = 57,
    /// The verdict is final; packet: SSportgerichtUrteil.
    SportgerichtRechtskraeftig = 58,
    /// An appeal hearing is fixed; packet: player ID, CDatum.
    BerufungAngesetzt = 59,
    /// A manager has passed a course; packet: u32 course kind.
    FortbildungBestanden = 60,
    /// A manager has failed a course; packet: u32 course kind.
    FortbildungNichtBestanden = 61,
    /// Topics of a talk with a player; packet: player ID, list of topics. Answer: u32 topic.
    EinzelgespraechThemen = 62,
    /// Outcome of a talk with a player; packet: u8 success, player ID, topic.
    EinzelgespraechErgebnis = 63,
    /// A training session had no coach to lead it; packet: its CDatum.
    TrainingAusgefallen = 64,
    /// The association confers; packet: SVerbandstagung.
    Verbandstagung = 65,
    /// The association has voted; packet: league ID.
    VerbandstagungEnde = 66,
    /// An advertising offer is negotiated; packet: offer ID. Answer: SSponsorAntwort.
    Sponsorverhandlung = 67,
    /// Asks the front end to format an amount of money; data: SBetragText.
    BetragAlsText = 68,
    /// A manager visits an injured player; packet: the player ID.
    Krankenbesuch = 69,
    /// A dismissed player is paid off; packet: player ID, amount.
    Spielerabfindung = 70,
    /// A player was injured in training; packet: STrainingsverletzungSignal.
    Trainingsverletzung = 71,
    /// The team bonuses of the season; packet: list of (kind, float amount). Answer: u32 0 to 4.
    Mannschaftspraemien = 72,
    /// The verdict of the board on the season; packet: the 20-byte review.
    Saisonbewertung = 73,
    /// The season ends for a manager too new to be judged; packet without payload.
    SaisonendeOhneBewertung = 74,
    /// The season opens for the managers; packet without payload. Answer: any u32 goes on.
    SaisonstartUser = 75,
    /// A competition has drawn its next round; packet: the competition ID.
    PokalAuslosung = 76,
    /// All draws of the day have been announced; packet without payload.
    PokalAuslosungenEnde = 77,
    /// Outcome of the coaching exam; packet: SPruefungsergebnis.
    TrainerpruefungErgebnis = 78,
    /// Courses for the next quarter can be booked; packet without payload.
    FortbildungAngeboten = 79,
    /// How the squad took the bonuses; packet: i8 change of motivation.
    MannschaftspraemienReaktion = 80,
    /// The five-year ranking has rolled over; packet without payload.
    FuenfJahresWertung = 81,
    /// An appointment that the weekly routine of the manager has set; packet without payload.
    Vereinstermin = 82,
    /// A country gains or loses European places; packet: SStartplaetzeSignal.
    StartplaetzeGeaendert = 83,
    /// Outcome of a fan-club meeting; packet: u32 length, then the text key with its terminator.
    Fanclubtreffen = 84,
    /// The sports gala of a country; packet: country ID.
    Sportgala = 85,
    /// A player of the manager is player of the year; packet: player ID.
    SpielerDesJahres = 86,
    /// A player of the manager is top scorer; packet: player ID.
    Torschuetzenkoenig = 87,
    /// An offer for the name of the stadium; packet: SStadionnameAngebot. Answer: u8 option or 0xFF.
    StadionnameAngebot = 88,
    /// The naming partner offers to renew; packet: SStadionnameAngebot. Answer: u8, 0xFF refuses.
    StadionnameVerlaengerung = 89,
    /// Players leave for an international; packet: list of SNationalspielerAbstellung.
    AbstellungLaenderspiel = 90,
    /// Players leave for a tournament; packet: list of SNationalspielerAbstellung.
    AbstellungTurnier = 91,
    /// Players return from a friendly international; packet: list of SFreundschaftsspielBilanz.
    RueckkehrLaenderspiel = 92,
    /// Players return from a competition; packet: list of STurnierBilanz.
    RueckkehrTurnier = 93,
    /// A club offers a job; packet: team ID, u8 cup argument, arguments for, arguments against. Answer: u8, not 0
    /// accepts.
    Vereinsangebot = 94,
    /// An appointment falls due; packet: its reference.
    Terminerinnerung = 95,
    /// A mail has arrived or the mail lists have changed; packet: u32 length, the key.
    NeueEMail = 96,
    /// A season has begun; packet without payload.
    Saisonstart = 97,
    /// A season has ended; packet without payload.
    Saisonende = 98,
    /// The meeting about a new stadium; packet: u32 0.
    StadionneubauTermin = 99,
    /// The meeting about the loan for a new stadium; packet: u32 0.
    StadionneubauKredit = 100,
    /// A new stadium can be paid without a credit; packet without payload.
    StadionneubauBezahlbar = 101,
    /// The appointment of kind ZweiterSondertermin falls due; packet without payload.
    ZweiterSondertermin = 102,
    /// The appointment of kind Sondertermin falls due; packet without payload.
    Sondertermin = 103,
    /// The result of booking a sponsor appointment; packet: u32 result.
    SponsorenterminGebucht = 104,
    /// Half of a new stadium stands; packet without payload.
    StadionneubauHalbzeit = 105,
    /// Three quarters of a new stadium stand; packet without payload.
    StadionneubauRohbau = 106,
    /// A new stadium opens in three weeks; packet without payload.
    StadionneubauEndspurt = 107,
    /// The new stadium is finished; packet: u32 credit for the old one.
    StadionneubauFertig = 108,
    /// A training camp is over; packet: camp ID. Any answer goes on.
    TrainingslagerEnde = 109,
    /// Something happened in a live match; packet: match ID, event type, a random number, the event.
    LiveEreignis = 110,
    /// Loans or contracts in the squads of the manager end with the season; packet without payload.
    VertraegeLaufenAus = 111,
    /// The players revolt against their manager; packet without payload.
    Spielerrevolte = 112,
    /// First screen after the season opening; packet without payload.
    Saisonvorschau = 113,
    /// The board changes the budgets or asks about it; packet: SBudgetaenderung. Answer: the same block.
    Budgetaenderung = 114,
    /// Follows a budget question; packet: SBudgetaenderung.
    BudgetaenderungBestaetigt = 115,
    /// The squad reacts to a new player; packet: SNeuzugangsreaktion.
    Neuzugangsreaktion = 116,
    /// Asks whether the disciplinary list shall be costed anew; packet without payload. Answer: u32, not 0 agrees.
    Strafenkatalog = 117,
    /// The account of a club has changed; no data.
    Vereinsgeld = 118,
    /// The owned club is dissatisfied; packet: club ID.
    EigenerVereinUnzufrieden = 119,
    /// The trust in the coach of the owned club is low; packet: club ID.
    EigenerVereinMisstrauen = 120,
    /// The answer to a vote of confidence; packet: u32 result.
    Vertrauensfrage = 121,
    /// The savegame header needs the name of a team; sent from the save thread, data: std::u16string holding the
    /// team's ID as decimal text, which the slot may replace with the name (gathered before the save).
    Gegnername = 122,
    /// The team of the manager plays a cup final; packet: competition ID.
    Pokalfinale = 123,
    /// The manager leaves a team or takes one over; packet: team ID, u8 1 dismissed (0: he has taken the team over,
    /// which a new manager hears at the start), u8 reason.
    /// The reason when he leaves: 1 dismissed by the board or resigned, 0 contract run out or vote of confidence lost.
    Rausschmiss = 124,
    /// The meeting with the anonymous contact; packet without payload.
    JohnDoe = 125,
    /// Second screen after the season opening; packet without payload.
    Saisonziele = 126,
    /// The mid-season verdict of the board; packet: the 20-byte review.
    Zwischenbewertung = 127,
    /// Cup home matches of the manager's first team may be given prices of their own; packet: competition ID, u8
    /// play-off, list of SHeimspielEintrag. VereinsbestandteileBefehl::Kartenpreise sets them; otherwise the club's
    /// usual prices hold.
    EintrittspreiseFestlegen = 128,
    /// The budgets after a flotation; packet: list of (u32 kind, i64 before, i64 after).
    BoersengangBudgets = 129,
    /// The president demands a result in the next league match; packet without payload.
    PraesidentUltimatum = 130,
    /// The opposition in the club gains ground after a defeat; packet without payload.
    OppositionNachNiederlage = 131,
    /// The opposition in the club gains ground in spring; packet without payload.
    OppositionImFruehjahr = 132,
    /// The opposition leader starts a campaign; packet without payload.
    OppositionKampagneBeginn = 133,
    /// The opposition campaign grows; packet without payload.
    OppositionKampagneStufe1 = 134,
    /// The opposition campaign grows further; packet without payload.
    OppositionKampagneStufe2 = 135,
    /// The manager must take sides in the opposition campaign; packet without payload, again each day until
    /// UserBefehl::AntwortKompetenzepisode answers (i32, not 0 sides with the opposition).
    OppositionKampagneFrage = 136,
    /// The manager has sided with the opposition; packet without payload.
    OppositionUnterstuetzt = 137,
    /// The manager has turned the opposition down; packet without payload.
    OppositionAbgewiesen = 138,
    /// The president proposes a salary waiver; packet without payload. UserBefehl::AntwortGehaltsverzicht answers
    /// (i32, 1 agrees); without an answer nothing changes.
    GehaltsverzichtVorschlag = 139,
    /// The manager has agreed to the salary waiver; packet without payload.
    GehaltsverzichtAngenommen = 140,
    /// The manager has refused the salary waiver; packet without payload.
    GehaltsverzichtAbgelehnt = 141,
    /// The president asks about the slush fund; packet without payload. UserBefehl::AntwortSchwarzeKasse answers
    /// (i32, 1 owns up, anything else denies).
    SchwarzeKasseEntdeckt = 142,
    /// The manager has owned up to the slush fund; packet without payload.
    SchwarzeKasseGestanden = 143,
    /// The manager has denied the slush fund; packet without payload.
    SchwarzeKasseGeleugnet = 144,
    /// The slush fund affair has petered out; packet without payload.
    SchwarzeKasseVersandet = 145,
    /// The season of the owned club ends; packet without payload.
    SaisonendeEigenerVerein = 146,
    /// The season of the owned club starts; packet without payload.
    SaisonstartEigenerVerein = 147,
    /// The president has suspended and listed a scandal-prone player; packet: SSkandalspielerSignal (the player's ID,
    /// what the president adds to the transfer budget).
    SkandalspielerAbgegeben = 148,
    /// The president bets on the derby; packet: the team ID of the opponent.
    DerbyWetteAngeboten = 149,
    /// The derby bet is lost; packet: the team ID of the opponent.
    DerbyWetteVerloren = 150,
    /// A major national-team tournament is over; packet: the competition ID.
    TurnierBeendet = 151,
    /// It is Christmas Eve in the game and for real; packet: u32, 1 when a player was given.
    Weihnachten = 152,
    /// It is the last day of the year in the game and for real; packet without payload.
    Silvester = 153,
    /// The club that the manager owned has left the league system and is sold; packet: club ID, proceeds.
    EigenerVereinAbgestiegen = 154,
    /// A search for sessions has ended; no data.
    SitzungssucheBeendet = 156,
    /// The name of the server; data: CServerStatus with the text.
    ServerName = 157,
    /// A user has logged in; data: CClientLoggedIn, or null when a server without a user of its own has accepted this
    /// client.
    ClientAngemeldet = 158,
    /// A connection to a server could not be made; no data.
    VerbindungFehlgeschlagen = 159,
    /// The state of the server; data: CServerStatus with its ServerZustand_e byte.
    ServerZustand = 160,
    /// Every client has loaded the game; no data.
    AlleBereit = 161,
    /// A user is ready, or no longer; data: a packet with u32 network ID and u8 ready.
    Bereitschaft = 162,
    /// The server writes the game's records in another layout, a savegame version, than this build reads, and cannot be
    /// joined; data: its u32 layout, 0 for a build that names none.
    AndererStand = 163,
    /// The settings of the session; data: SSitzungseinstellungen.
    Sitzungseinstellungen = 165,
    /// A user record was added or changed; data: SNetzwerkUser, which may be null.
    NetzwerkUserGeaendert = 166,
    /// This instance has got its manager; data: the i32 user ID.
    UserIdZugeteilt = 167,
    /// A user has left; data: the u32 network ID.
    NetzwerkUserGegangen = 168,
    /// The server has removed a user who left; no data.
    NetzwerkUserEntfernt = 169,
    /// A chat message; data: the bytes of a CZornaChatMsg.
    Chat = 170,
    /// This client has loaded the game; no data.
    SpielEmpfangen = 171,
    /// A peer has asked all users to report ready; no data.
    BereitschaftErbeten = 172,
    /// The second kind of request to report ready; no data.
    BereitschaftErneutErbeten = 173,
    /// A user has chosen a club; data: SVereinswahl.
    VereinGewaehlt = 174,
    /// A club can be chosen again; data: CClientClubAvailable.
    VereinFrei = 175,
    /// Impatience of the computer side in a fee negotiation; data: u8 0 to 4.
    VerhandlungStimmung = 176,
    /// Reaction of the computer side to an offer; data: u8 0 to 4.
    VerhandlungReaktion = 177,
    /// This client has received the text tables and is in the game; no data.
    TexteEmpfangen = 178,
    /// The matches that the server is computing; data: std::vector<ISpielbericht*>.
    LaufendeSpieleEmpfangen = 179,
    /// The list that the server keeps for this user; data: std::vector<int>.
    UserListeEmpfangen = 180,
    /// The server has removed this client; no data.
    VomServerEntfernt = 181,
    /// The server has refused the log-in; no data.
    AnmeldungAbgelehnt = 182,
    /// Something was sent or received; no data.
    Netzwerkaktivitaet = 183,
    /// The connection to a server stands, and the log-in follows; no data.
    VerbindungAufgebaut = 184,
    /// Two managers haggle over a fee; packet: three IDs, buyer offers, seller offers. Answer: STransferAngebot.
    UserAbloeseverhandlung = 185,
    /// The reply of the buyer; packet: STransferAngebot.
    AngebotKaeufer = 186,
    /// A fee negotiation opens; packet: buyer, seller, player, negotiation, buyer offers, seller offers. Answer:
    /// STransferAngebot.
    Abloeseverhandlung = 187,
    /// The reply of the seller, or the echo of an answer; packet: STransferAngebot.
    AngebotVerkaeufer = 188,
    /// Outcome of a club event; packet: SVeranstaltungsbericht.
    Veranstaltung = 190,
    /// The club agrees to negotiate; packet: negotiation ID.
    TransferanfrageZugestimmt = 191,
    /// The club refuses to sell; packet: negotiation ID, club ID, 12-byte player reference.
    TransferanfrageAbgelehnt = 192,
    /// An appointment of a negotiation falls due; packet: negotiation ID.
    Verhandlungstermin = 193,
    /// The pay talks of a negotiation fall due; packet: negotiation ID.
    Gehaltsverhandlung = 194,
    /// A computer club asks for a player; packet: negotiation ID.
    Transferanfrage = 195,
    /// The club agrees to a loan; packet: negotiation ID.
    LeihanfrageZugestimmt = 196,
    /// The club refuses a loan; packet: negotiation ID.
    LeihanfrageAbgelehnt = 197,
    /// An autosave is due; no data. LogikBefehl::Autosave writes it, to save/autosave_0.sav to autosave_7.sav in
    /// turn in the working folder; without it the week's menu does not come this week.
    AutosaveFaellig = 198,
    /// The session of this instance has ended; data: the u32 network ID.
    SitzungBeendet = 199,
    /// A scripted event shows itself to a manager; data: a packet of kind, key, two lists and values.
    SkriptEreignis = 202,
    /// The header of the savegame that the server has loaded has arrived; no data.
    SpielstandkopfEmpfangen = 203,
    /// The Sunday newspaper is out; packet without payload.
    Zeitung = 204,
    /// The board answers a budget request; packet: list of budget, answer code and two values.
    Budgetantwort = 205,
    /// The result of booking a course; packet: u8 booked, u32 start day, u32 price.
    FortbildungGebucht = 206,
    /// A computer club asks for a player whose fee is settled by his contract; packet: negotiation ID.
    TransferanfrageOhneVerhandlung = 209,
    /// A new issue of the newspaper is ready; no data.
    ZeitungFertig = 210,
};
