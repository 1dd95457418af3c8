/*
 * Pins down the byte formats of savegame streams, archive fields, the savegame header and network
 * packets by comparing what is written with literal bytes and sizes and then reading it back. The
 * stream tests make a test pattern, write it to disk, take the finished file as a string, damage
 * it where wanted and put it back under the same name for a reader. That one probe path is shared
 * by the two file helpers and the checksum test, so its content is whatever was written last. The
 * archive, header and packet tests work in memory, where a byte list stands in for the file.
 */
#include "foundation/Archiv.h"
#include "platform/Dateien.h"
#include "spielkern/KleineAbbildung.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/ZornaPacket.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

using NSpielkern_dll::LoadGame_e;

namespace {

// The period of 251 does not divide the chunk length: 65535 is 261 * 251 + 24, so the second chunk
// starts with 24, not 0. Chunks that were swapped or read twice would therefore show up as wrong
// bytes.
Bytes Muster(std::size_t n) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

// Goes through a whole write and hands back the raw file, flag and lengths included. WriteFailed
// is asked after Close, because the last chunk is sent there.
std::string Datei(const Bytes& inhalt, bool packer = true) {
    CSpielstand strom;
    strom.Packer(packer);
    EXPECT_TRUE(strom.Create("save\\probe.sav"));
    strom.Write(inhalt.data(), inhalt.size());
    strom.Close();
    EXPECT_FALSE(strom.WriteFailed());
    return NPlattform::LiesDatei("save/probe.sav").value();
}

// The file is written under a lower-case name with a slash and opened under another spelling, in
// capitals, with a backslash and as wide text; both must reach the same file. A read that succeeds
// has to stop exactly at the end of the content, and the load result must still be there after
// Close.
LoadGame_e LiesDatei(const std::string& datei, Bytes& inhalt) {
    NPlattform::SchreibeDatei("save/probe.sav", datei);
    CSpielstand strom;
    EXPECT_TRUE(strom.Open(u"SAVE\\Probe.sav"));
    strom.Read(inhalt.data(), inhalt.size());
    EXPECT_TRUE(!strom.Ok() || strom.AmEnde());
    strom.Close();
    return strom.LoadError();
}

} // namespace

TEST(Spielstand, AFileIsAFlagAndChunksOrPlainBytes) {
    // The lengths of the strings are given because the bytes contain zeros. Empty content still
    // gets one chunk of length 0 behind the flag; without chunks the flag is 0 and the bytes
    // follow directly.
    EXPECT_EQ(Datei({}), std::string("\1\0\0\0\0", 5));
    EXPECT_EQ(Datei({7, 8}), std::string("\1\2\0\0\0\7\10", 7));
    EXPECT_EQ(Datei({7, 8}, false), std::string("\0\7\10", 3));
}

TEST(Spielstand, ALongRestIsRepeatedInItsChunkAndStillReadsBack) {
    const std::string datei = Datei(Muster(100000));
    // After the first 65535 bytes a rest of 34465 is left. It opens the second chunk and then
    // starts over: 31070 more bytes fill that chunk up to 65535, and the 3395 still missing from
    // the repetition go into a third.
    ASSERT_EQ(datei.size(), 1 + 2 * (4 + 65535) + 4 + 3395u);
    const std::size_t zweiterChunk = 1 + 4 + 65535 + 4;
    EXPECT_EQ(datei.substr(zweiterChunk + 34465, 31070), datei.substr(zweiterChunk, 31070));

    // The sizes lie just below, on and just above one chunk, on two whole chunks (131070), and at
    // rests of different lengths behind one or more full chunks.
    for (const std::size_t n : {65534, 65535, 65536, 90000, 100000, 131070, 300000}) {
        Bytes gelesen(n);
        EXPECT_EQ(LiesDatei(Datei(Muster(n)), gelesen), LoadGame_e::Ok) << n;
        EXPECT_EQ(gelesen, Muster(n)) << n;
    }
}

TEST(Spielstand, SmallPiecesFillWholeChunksAndReadBackInOtherPieces) {
    // Records are written a few bytes at a time: a chunk is sent as soon as it is full, and the last one, however
    // short, when the file is closed, so that a file of whole chunks ends with an empty one.
    for (const std::size_t gesamt : {std::size_t{1}, std::size_t{65534}, std::size_t{65535}, std::size_t{65536},
                                     std::size_t{2 * 65535}, std::size_t{200000}}) {
        const Bytes inhalt = Muster(gesamt);
        std::string erwartet(1, '\1');
        // Builds the expected file independently of the writer. With 65535 bytes the first pass
        // appends a full chunk and the second a length of 0, then the loop ends. Since it ends at
        // the first short chunk, beginn never passes gesamt and the subtraction cannot wrap.
        for (std::size_t beginn = 0;; beginn += 65535) {
            const auto laenge = static_cast<std::uint32_t>(std::min<std::size_t>(65535, gesamt - beginn));
            erwartet.append(reinterpret_cast<const char*>(&laenge), 4);
            erwartet.append(inhalt.begin() + static_cast<std::ptrdiff_t>(beginn),
                            inhalt.begin() + static_cast<std::ptrdiff_t>(beginn + laenge));
            if (laenge < 65535) break;
        }

        CSpielstand schreiber;
        ASSERT_TRUE(schreiber.Create("save\\stuecke.sav"));
        // The pieces run from 1 to 9 bytes and start again, 45 bytes a round. The first chunk
        // border, 65535 = 1456 * 45 + 15, falls between two pieces; the second, 131070, cuts
        // through a piece of 8. So both ways of filling a chunk occur.
        for (std::size_t position = 0, n = 1; position < gesamt; position += n, n = n % 9 + 1) {
            n = std::min(n, gesamt - position);
            schreiber.Write(inhalt.data() + position, n);
        }
        schreiber.Close();
        const std::string datei = NPlattform::LiesDatei("save/stuecke.sav").value();
        EXPECT_EQ(datei, erwartet) << gesamt;

        CSpielstand leser;
        ASSERT_TRUE(leser.Open("save/stuecke.sav"));
        Bytes gelesen(gesamt);
        // Rounds of 28 bytes, starting with a piece of 4, give other borders than the writer's. At
        // 131070 = 4681 * 28 + 2 a single read has to take two bytes from one chunk and two from
        // the next.
        for (std::size_t position = 0, n = 4; position < gesamt; position += n, n = n % 7 + 1) {
            n = std::min(n, gesamt - position);
            leser.Read(gelesen.data() + position, n);
        }
        EXPECT_TRUE(leser.Ok()) << gesamt;
        EXPECT_TRUE(leser.AmEnde()) << gesamt;
        EXPECT_EQ(gelesen, inhalt) << gesamt;
        // One byte more than was written is a damaged file.
        std::uint8_t zuViel = 7;
        leser.Read(&zuViel, 1);
        // The variable starts at 7, so the 0 shows that a read which cannot be served clears its
        // target instead of leaving the old value there.
        EXPECT_EQ(zuViel, 0) << gesamt;
        EXPECT_EQ(leser.LoadError(), LoadGame_e::Beschaedigt) << gesamt;
    }
}

TEST(Spielstand, ADamagedFileGivesALoadResult) {
    const std::string datei = Datei(Muster(70000));
    std::string riesig = datei;
    // Byte 3 is the third byte of the first length, which turns 65535 into 0x7fffff, or 8388607,
    // far more than a chunk may hold and than the file contains.
    riesig[3] = 0x7f;
    // The cuts leave nothing at all, the flag with half a length, the first chunk without the next
    // length (1 + 4 + 65535 = 65540), and a last chunk that lacks one byte.
    for (const std::string& kaputt :
         {datei.substr(0, 0), datei.substr(0, 3), datei.substr(0, 65540), datei.substr(0, datei.size() - 1), riesig}) {
        Bytes gelesen(70000);
        EXPECT_EQ(LiesDatei(kaputt, gelesen), LoadGame_e::Beschaedigt) << kaputt.size();
    }
}

TEST(Spielstand, AFileWithAChecksumTellsAnyChangedByteAndOneWithoutPassesAsWritten) {
    // Asks for the verdict right after opening, without reading any content first.
    const auto pruefe = [](const std::string& datei) {
        NPlattform::SchreibeDatei("save/probe.sav", datei);
        CSpielstand strom;
        EXPECT_TRUE(strom.Open("save/probe.sav"));
        return strom.PruefeSumme();
    };
    using P = CSpielstand::Pruefsumme;
    CSpielstand strom;
    strom.MitPruefsumme();
    ASSERT_TRUE(strom.Create("save\\summe.sav"));
    const Bytes inhalt = Muster(140000);
    strom.Write(inhalt.data(), inhalt.size());
    strom.Close();
    const std::string datei = NPlattform::LiesDatei("save/summe.sav").value();
    // Two full chunks and a last one of 8930 bytes, then "CRC " and the CRC-32 of every byte before it.
    ASSERT_EQ(datei.size(), 1 + 3 * 4 + 140000 + 8u);
    EXPECT_EQ(datei.substr(datei.size() - 8, 4), "CRC ");
    EXPECT_EQ(pruefe(datei), P::Stimmt);

    // Read past its last chunk it is the file that it was without the checksum.
    Bytes gelesen(inhalt.size());
    EXPECT_EQ(LiesDatei(datei, gelesen), LoadGame_e::Ok);
    EXPECT_EQ(gelesen, inhalt);
    const std::string ohne = datei.substr(0, datei.size() - 8);
    // A file without the trailer is reported as having none, not as damaged, as long as its chunks
    // end where the file does. That also holds for the empty savegame, whose five bytes are fewer
    // than the trailer's eight.
    EXPECT_EQ(pruefe(ohne), P::Fehlt);
    EXPECT_EQ(pruefe(Datei({})), P::Fehlt);

    // The flag, a length, the middle of a chunk, the last chunk's length and the checksum: the sum does not match.
    // Changed in its mark, cut or grown, the file neither ends with a checksum nor where its chunks do.
    const std::size_t letzterChunk = 1 + 2 * (4 + 65535);
    // While the mark is intact, a changed byte gives Falsch even where it upsets the chunks: at
    // position 2 the first length drops from 65535 to 65279. At size - 7 the R of the mark becomes
    // an S, so the file counts as one without a checksum, and then its eight extra bytes do not
    // fit the chunks.
    const std::pair<std::size_t, P> stellen[] = {{0, P::Falsch},
                                                 {2, P::Falsch},
                                                 {40000, P::Falsch},
                                                 {letzterChunk, P::Falsch},
                                                 {datei.size() - 1, P::Falsch},
                                                 {datei.size() - 7, P::Unvollstaendig}};
    for (const auto& [stelle, erwartet] : stellen) {
        std::string kaputt = datei;
        // Flipping the lowest bit always changes the byte, and a CRC-32 detects every single-bit
        // error, so the expected verdict does not depend on the content.
        kaputt[stelle] = static_cast<char>(kaputt[stelle] ^ 1);
        EXPECT_EQ(pruefe(kaputt), erwartet) << stelle;
    }
    // One byte fewer or more moves the mark away from its place eight bytes before the end, so it
    // is not recognised and the chunks decide.
    for (const std::string& kaputt : {datei.substr(0, datei.size() - 1), datei + '\0', datei.substr(0, 70000),
                                      ohne.substr(0, ohne.size() - 1), std::string("no savegame")})
        EXPECT_EQ(pruefe(kaputt), P::Unvollstaendig) << kaputt.size();
}

TEST(Spielstand, AFullDiskIsRemembered) {
    CSpielstand strom;
    // Linux lets this device be opened, but writing to it fails with ENOSPC. Create therefore
    // succeeds, and the error must be kept until after Close, whichever call ran into it.
    ASSERT_TRUE(strom.Create("/dev/full"));
    strom.WriteULong(1);
    strom.Close();
    EXPECT_TRUE(strom.WriteFailed());
    EXPECT_EQ(strom.WriteErrno(), ENOSPC);
}

TEST(Spielstand, CallbacksCarryTheChunksWithoutFlagOrLengths) {
    Bytes ablage;
    CSpielstand strom;
    strom.Create(
        [](void* p, int& n, void* ziel) {
            // Each call replaces what the target held, which is enough here because the three
            // bytes fit into one chunk. The callback has no captures; its target arrives through
            // the pointer given to Create.
            static_cast<Bytes*>(ziel)->assign(static_cast<std::uint8_t*>(p), static_cast<std::uint8_t*>(p) + n);
        },
        &ablage);
    strom.WriteString("ab");
    strom.Close();
    EXPECT_EQ(ablage, (Bytes{2, 'a', 'b'}));

    // The source reports how much it delivered through n: the assignment inside the call sets n to
    // 3 and passes the same 3 to memcpy. The stream that was just written and closed is used again
    // for reading.
    strom.Open([](void* p, int& n, void* quelle) { std::memcpy(p, static_cast<Bytes*>(quelle)->data(), n = 3); },
               &ablage);
    EXPECT_EQ(strom.ReadString(), "ab");
    EXPECT_TRUE(strom.AmEnde());
}

TEST(Spielstand, PackagesAreCompressedFrom1025BytesAndCheckedWhenOpened) {
    for (const std::size_t n : {1024, 1025}) {
        CSpielstand strom;
        strom.OpenForNetworkPackage();
        strom.Write(Muster(n).data(), n);
        const Bytes paket = strom.GetNetworkPackage();
        // Byte 4 of the five-byte head tells whether the content is compressed. 1024 bytes go out
        // as they are, 1029 in all; at 1025 the repeating pattern is compressed and the size is no
        // longer n + 5.
        EXPECT_EQ(paket[4], n == 1025);
        EXPECT_EQ(paket.size() == n + 5, n == 1024);
        // A package that is one byte short is refused, and the same stream must still accept the
        // complete one afterwards.
        EXPECT_FALSE(strom.SetNetworkPackage(paket.data(), paket.size() - 1));
        ASSERT_TRUE(strom.SetNetworkPackage(paket.data(), paket.size()));
        Bytes gelesen(n);
        strom.Read(gelesen.data(), n);
        EXPECT_EQ(gelesen, Muster(n));
    }
}

TEST(Spielstand, AWrongTagNamesThePreviousRecordAndTheOneFound) {
    CLesestrom strom({88, 250});
    EXPECT_TRUE(strom.ReadTag(SpielstandTag::Liga));
    EXPECT_FALSE(strom.ReadTag(SpielstandTag::Liga));
    EXPECT_EQ(strom.LoadError(), LoadGame_e::FalscherTag);
    // The first position names the last tag read before the wrong one, the second the tag found in
    // its place. The trailing spaces belong to the text.
    EXPECT_EQ(strom.ErrorPos1(), "CLIGA        ");
    EXPECT_EQ(strom.ErrorPos2(), "<unbekannt>        ");
}

TEST(Spielstand, SomeTagsHaveNoName) {
    // 203 to 205 are real records whose tags were never given a name.
    CLesestrom strom({202, 203});
    EXPECT_FALSE(strom.ReadTag(SpielstandTag::Liga));
    EXPECT_EQ(strom.ErrorPos2(), "CAUSSCHREIBUNG        ");
    // A wrong tag is consumed as well and becomes the previous record for the next error, so 202,
    // found by the first call, now stands in the first position.
    EXPECT_FALSE(strom.ReadTag(SpielstandTag::Liga));
    EXPECT_EQ(strom.ErrorPos1(), "CAUSSCHREIBUNG        ");
    EXPECT_EQ(strom.ErrorPos2(), "<unbekannt>        ");
}

TEST(Spielstand, TextsKeepTheLengthTheirCountCanHold) {
    // A narrow text counts its length in one byte, a wide one in a signed 16-bit number.
    const Bytes schmal = Geschrieben([](CSpielstand* s) { s->WriteString(std::string(300, 'x')); });
    // 300 does not fit into the count byte: 300 - 256 = 44 is stored, and just as many characters
    // follow. Count and text thus agree, and whatever comes next is read from its right place.
    ASSERT_EQ(schmal.size(), 1 + 44u);
    EXPECT_EQ(schmal[0], 44);
    EXPECT_EQ(Geschrieben([](CSpielstand* s) { s->WriteString(""); }), Bytes{0});
    EXPECT_EQ(CLesestrom(schmal).ReadString(), std::string(44, 'x'));

    EXPECT_EQ(Geschrieben([](CSpielstand* s) { s->WriteWString(u""); }), (Bytes{0, 0}));
    const Bytes breit = Geschrieben([](CSpielstand* s) { s->WriteWString(std::u16string(40000, u'x')); });
    ASSERT_EQ(breit.size(), 2u);
    std::int16_t laenge = 0;
    std::memcpy(&laenge, breit.data(), 2);
    // 40000 - 65536 = -25536. With a negative count no characters are written, so the two bytes
    // are the whole record and it reads back as an empty text.
    EXPECT_EQ(laenge, -25536);
    EXPECT_EQ(CLesestrom(breit).ReadWString(), u"");
}

TEST(Archiv, FieldsHaveTheirWidthsAndBitsTheirPlaces) {
    std::map<int, bool> karte{{2, true}};
    std::u16string text = u"é";
    int klein = -2;
    bool gesetzt = true;
    // One list of fields serves both directions, since the archive passed in decides whether they
    // are written or read. Order and widths therefore cannot differ between the two.
    const auto felder = [&](auto a) {
        a(karte, text, Bits<std::uint8_t>(Bit<1>(gesetzt), Luecke<2>(), Bit<3>(klein)), Fuellung(2));
    };
    const Bytes bytes = Geschrieben([&](CSpielstand* s) { felder(CSchreiber(s)); });
    // A count of 4 bytes, the key in 4, the value in 1, the text with a 2-byte count and one
    // 2-byte character, the bit byte and two filler bytes. Bits are placed from the lowest up:
    // gesetzt in bit 0, a gap in bits 1 and 2, and -2 as 110 in bits 3 to 5.
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 1, 1, 0, 0xe9, 0, 0b110001, 0, 0}));

    // Every variable gets a different value first, so that the check below can pass only if
    // reading replaces them. The three bits 110 must come back as -2, with their sign, and key 5
    // must be gone.
    karte = {{5, false}}, text = u"", klein = 0, gesetzt = false;
    CLesestrom strom(bytes);
    felder(CLeser(&strom));
    EXPECT_TRUE(karte.size() == 1 && karte[2] && text == u"é" && klein == -2 && gesetzt);
}

TEST(Archiv, AKeyThatComesTwiceKeepsTheEntryReadFirst) {
    // Two entries under key 2, then a number that must still be read from its own place.
    CLesestrom strom({2, 0, 0, 0, 2, 0, 0, 0, 1, 2, 0, 0, 0, 0, 7, 0, 0, 0});
    std::map<int, bool> karte;
    int danach = 0;
    CLeser leser(&strom);
    leser(karte, danach);
    EXPECT_EQ(karte, (std::map<int, bool>{{2, true}}));
    EXPECT_EQ(danach, 7);
}

namespace {

// Runs the small map and a std::map through the same bytes and the same changes and expects equal
// entries in equal order and equal output. The std::map is the reference, so no expected content
// is written out here.
template <class Klein>
void LiestUndSchreibtWieEineStdMap() {
    using Gross = std::map<std::uint8_t, std::uint16_t>;
    // Keys out of order and one twice: the first of the two is kept, and the map reads on at the right place.
    const Bytes fremd{5, 0, 0, 0, 9, 1, 0, 3, 2, 0, 9, 7, 0, 0, 4, 0, 200, 5, 0};
    const auto gleich = [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; };
    for (const std::size_t anzahl : {0u, 1u, 2u, 3u, 4u, 5u}) {
        Bytes eingabe = fremd;
        // Adjusts the count and cuts the list to match, at three bytes an entry. With 3 entries
        // the keys 9, 3, 9 leave two, and key 9 keeps the value 1, not 7.
        eingabe[0] = static_cast<std::uint8_t>(anzahl);
        eingabe.resize(4 + 3 * anzahl);
        // What the maps held before is forgotten.
        Klein klein;
        klein[1] = 1;
        Gross gross{{1, 1}};
        CLesestrom ks(eingabe), gs(eingabe);
        Lies(&ks, klein);
        Lies(&gs, gross);
        ASSERT_EQ(klein.size(), gross.size()) << anzahl;
        EXPECT_TRUE(std::equal(klein.begin(), klein.end(), gross.begin(), gross.end(), gleich)) << anzahl;
        EXPECT_EQ(Geschrieben([&](CSpielstand* s) { Schreibe(s, klein); }),
                  Geschrieben([&](CSpielstand* s) { Schreibe(s, gross); }))
            << anzahl;

        // Copies and moves keep the entries; new keys go to their place, an old one is found again.
        Klein kopie = klein;
        Klein bewegt = std::move(kopie);
        // Depending on anzahl, 9 and 0 are already there or new. With two entries read, 9 is found
        // again and 0 goes in front of 3 and 9, which takes a map with room for two beyond its
        // room.
        ++bewegt[9];
        ++gross[9];
        ++bewegt[0];
        ++gross[0];
        EXPECT_TRUE(std::equal(bewegt.begin(), bewegt.end(), gross.begin(), gross.end(), gleich)) << anzahl;
        // Neither 4 nor 6 is ever a key. Once 3 and 9 are held, both lie in the gap between them,
        // where the search must not take the neighbouring entry for a hit.
        EXPECT_EQ(bewegt.find(4) != bewegt.end(), gross.contains(4)) << anzahl;
        EXPECT_EQ(bewegt.find(6), bewegt.end());
    }
}

} // namespace

TEST(Archiv, ASmallMapIsWrittenAndReadAsAStdMapOfItsTypesWithinItsRoomAndBeyond) {
    LiestUndSchreibtWieEineStdMap<TKleineAbbildung<std::uint8_t, std::uint16_t, 2>>();
    // With no room inside, every entry lies on the heap.
    LiestUndSchreibtWieEineStdMap<TKleineAbbildung<std::uint8_t, std::uint16_t, 0>>();
}

TEST(Archiv, ASmallMapLoadsAsManyEntriesAsItCountsAndFailsTheLoadOfMore) {
    // Every key of the type once: one entry more than the map can count.
    Bytes eingabe{0, 0, 1, 0};
    // The counter is wider than the key type; a 16-bit one would wrap to 0 after 0xffff and the
    // loop would never end. Each entry takes three bytes, the low key byte first.
    for (unsigned schluessel = 0; schluessel <= 0xffff; ++schluessel)
        eingabe.insert(eingabe.end(),
                       {static_cast<std::uint8_t>(schluessel), static_cast<std::uint8_t>(schluessel >> 8),
                        static_cast<std::uint8_t>(schluessel % 7)});
    using Klein = TKleineAbbildung<std::uint16_t, std::uint8_t, 0>;
    Klein zuViele;
    CLesestrom alle(eingabe);
    EXPECT_FALSE(Lies(&alle, zuViele));

    // All but the last: the map holds every one of them, in order.
    eingabe[2] = 0;
    // The count is now 0x0000ffff, or 65535, and cutting three bytes removes the entry with key
    // 0xffff, so the highest key left is 0xfffe.
    eingabe[0] = eingabe[1] = 0xff;
    eingabe.resize(eingabe.size() - 3);
    Klein voll;
    CLesestrom fast(eingabe);
    ASSERT_TRUE(Lies(&fast, voll));
    ASSERT_EQ(voll.size(), 0xffffu);
    EXPECT_EQ(std::prev(voll.end())->first, 0xfffe);
    EXPECT_EQ(voll.find(40000)->second, 40000 % 7);
    EXPECT_EQ(voll.max_size(), voll.size());
    // A key more does not fit, and the map stays as it was.
    EXPECT_THROW(voll[0xffff], std::length_error);
    EXPECT_EQ(voll.size(), 0xffffu);
}

// The count reads as 2147483647 numbers while four bytes are left. It has to be checked against
// the rest before memory is reserved, which the capacity of 0 shows.
TEST(Archiv, ACountThatTheRestCannotHoldFailsTheLoad) {
    CLesestrom strom({0xff, 0xff, 0xff, 0x7f, 1, 2, 3, 4});
    std::vector<int> zahlen;
    EXPECT_FALSE(Lies(&strom, zahlen));
    EXPECT_EQ(zahlen.capacity(), 0u);
}

// Magic, version, the announcement of the checksum, difficulty, date and the count of entries; an older version's
// header has no announcement.
TEST(SavegameHeader, HasTwentyFourBytesAnOlderOneTwentyAndTwentyOneForAnEmptyEntry) {
    CSavegameHeader kopf;
    kopf.m_vEintraege.resize(1);
    kopf.m_iEinstellung = 2;
    Bytes bytes = Gespeichert(kopf);
    EXPECT_EQ(bytes.size(), 45u);
    // The announcement sits between the version and the difficulty, so the difficulty starts at
    // byte 12 here and at byte 8 in the older header.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 16), (Bytes{'C', 'R', 'C', ' ', 2, 0, 0, 0}));
    {
        CSavegameHeader gelesen;
        CLesestrom strom(bytes);
        ASSERT_TRUE(gelesen.Load(&strom));
        EXPECT_TRUE(strom.Ok());
        EXPECT_TRUE(gelesen.m_bEndetMitPruefsumme);
        EXPECT_EQ(gelesen.m_iEinstellung, 2);
        EXPECT_EQ(gelesen.m_vEintraege.size(), 1u);
    }
    // Without its announcement, a header of this version is damaged; an older one reads its difficulty there.
    for (const std::uint32_t version : {CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1, CSavegameHeader::VERSION}) {
        CSavegameHeader alt = kopf;
        alt.m_u32Version = CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1;
        Bytes ohne = Gespeichert(alt);
        EXPECT_EQ(ohne.size(), 41u);
        // Both rounds use the same 41 bytes without the announcement and differ only in the
        // version number at byte 4, so the version alone decides how the rest is read.
        std::memcpy(ohne.data() + 4, &version, 4);
        CSavegameHeader gelesen;
        CLesestrom strom(ohne);
        ASSERT_TRUE(gelesen.Load(&strom));
        // Load returns true in both rounds, even where the announcement is missing. Its result is
        // not the whole verdict: a caller must also ask the stream whether it is still Ok.
        EXPECT_EQ(strom.Ok(), version < CSavegameHeader::VERSION_MIT_PRUEFSUMME) << version;
        EXPECT_FALSE(gelesen.m_bEndetMitPruefsumme);
        if (strom.Ok()) {
            EXPECT_EQ(gelesen.m_iEinstellung, 2);
        }
    }
    // A wrong magic makes Load itself return false. The header still held one entry from above,
    // and it must be emptied rather than keep old entries.
    ++bytes[0];
    CLesestrom strom(bytes);
    EXPECT_FALSE(kopf.Load(&strom));
    EXPECT_TRUE(kopf.m_vEintraege.empty());
}

TEST(Packet, APayloadIsCompressedFrom129BytesAndAStoredPacketComesBackAsItWas) {
    for (const std::size_t n : {128, 129}) {
        CZornaPacket paket;
        paket.PushData(Muster(n).data(), n);
        paket.PackData(1);
        const std::uint8_t* kopf = paket.GetDaten();
        std::uint32_t gepackt = 0, nutzlaenge = 0;
        std::memcpy(&gepackt, kopf, 4);
        std::memcpy(&nutzlaenge, kopf + 4, 4);
        // The head has nine bytes: the packed size, the payload's size before packing, and a flag.
        // 128 bytes are stored as they are, 137 in all; from 129 on the packed size counts
        // instead.
        EXPECT_EQ(kopf[8], n == 129) << n;
        EXPECT_EQ(nutzlaenge, n);
        EXPECT_EQ(paket.GetGroesse(), 9 + (n == 129 ? gepackt : n)) << n;

        CZornaPacket geladen;
        CLesestrom strom(Gespeichert(paket));
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_EQ(Bytes(geladen.GetDaten(), geladen.GetDaten() + geladen.GetGroesse()),
                  Bytes(kopf, kopf + paket.GetGroesse()));
        Bytes gelesen(n);
        // Just the pointer is handed over, so the length has to come from the packet's own head.
        CZornaPacket empfangen(paket.GetDaten());
        EXPECT_TRUE(empfangen.PopData(gelesen.data(), n));
        EXPECT_EQ(gelesen, Muster(n));
    }
}

TEST(Packet, ASignalCarriesItsRecipientsInFrontOfItsValues) {
    for (const std::size_t n : {4, 200}) {
        CZornaEvent gesendet(Signal{96});
        // The -1 names no user and must not reach the packet: the receiver below finds 7 and 9.
        for (const int user : {7, -1, 9}) gesendet.AddEmpfaenger(user);
        gesendet.PushData(Muster(n).data(), n);
        gesendet.PackData(1);
        // With two recipients, 16 bytes stand in front of the values. 16 + 4 stays below the limit
        // of 129 bytes, whereas 16 + 200 is compressed and the size is no longer that sum.
        EXPECT_EQ(gesendet.GetNutzdatenGroesse() == 16 + n, n == 4);

        CZornaSignalPacket empfangen(gesendet.GetDaten());
        Bytes werte(n);
        EXPECT_EQ(empfangen.m_aiEmpfaenger, (std::vector{7, 9}));
        EXPECT_EQ(empfangen.GetSignal(), Signal{96});
        EXPECT_TRUE(empfangen.PopData(werte.data(), n));
        EXPECT_EQ(werte, Muster(n));
        // The recipients and the signal were already taken off on receipt, so after the n values
        // nothing is left to pop. A packet given with a size one byte too small counts as having
        // no payload.
        EXPECT_FALSE(empfangen.PopData(werte.data(), 1));
        EXPECT_EQ(CZornaPacket(gesendet.GetDaten(), gesendet.GetGroesse() - 1).GetNutzdatenGroesse(), 0u);
    }
}

TEST(Packet, AReceivedSignalCopiedOrSentOnReadsAsTheWriterPushedIt) {
    for (const std::size_t n : {4, 200}) {
        CZornaEvent gesendet(Signal{96});
        gesendet.AddEmpfaenger(7);
        gesendet.PushData(Muster(n).data(), n);
        gesendet.PackData(1);
        // Being const, the received packet cannot be advanced by a pop. The first copy is read to
        // its end, and the second, made afterwards, must still start at the first value.
        const CZornaSignalPacket empfangen(gesendet.GetDaten());

        CZornaSignalPacket kopie(empfangen);
        Bytes werte(n);
        EXPECT_EQ(kopie.m_aiEmpfaenger, (std::vector{7}));
        EXPECT_TRUE(kopie.PopData(werte.data(), n));
        EXPECT_EQ(werte, Muster(n));
        EXPECT_FALSE(kopie.PopData(werte.data(), 1));

        // Sent on, the recipients and the signal stand once in front of the values.
        CZornaSignalPacket weiter(empfangen);
        weiter.PackData(1);
        CZornaSignalPacket wieder(weiter.GetDaten());
        EXPECT_EQ(wieder.m_aiEmpfaenger, (std::vector{7}));
        EXPECT_EQ(wieder.GetSignal(), Signal{96});
        EXPECT_TRUE(wieder.PopData(werte.data(), n));
        EXPECT_EQ(werte, Muster(n));
        // If packing had put the recipients and the signal in front a second time, the values
        // would be shifted and bytes would be left over here.
        EXPECT_EQ(wieder.GetRest(), 0u);
    }
}
