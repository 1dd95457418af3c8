#include "platform/Dateien.h"

#include "platform/Modul.h"
#include "platform/Text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace NPlattform {
namespace {

fs::path AlsPfad(std::string_view name) {
    std::string text(name);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool BleibtImOrdner(std::string_view name) {
    const fs::path pfad = AlsPfad(name);
    return !name.empty() && name.find('\0') == name.npos && pfad.is_relative() &&
           std::find(pfad.begin(), pfad.end(), "..") == pfad.end();
}

/// The folder's entry of that name in any letter case; the name as given when there is none.
fs::path Eintrag(const fs::path& ordner, const fs::path& name) {
    std::error_code fehler;
    if (fs::exists(ordner / name, fehler)) return ordner / name;
    fs::path gefunden;
    for (fs::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const fs::path kandidat = it->path().filename();
        if (GleichOhneGrossKlein(kandidat.native(), name.native()) && (gefunden.empty() || kandidat < gefunden))
            gefunden = kandidat;
    }
    return ordner / (gefunden.empty() ? name : gefunden);
}

std::string LoeseAuf(fs::path ordner, std::string_view name) {
    for (const fs::path& teil : AlsPfad(name)) ordner = Eintrag(ordner, teil);
    return ordner;
}

void SichereOrdner(const fs::path& ordner) {
    const int handle = open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

/// The number of the latest file that took each target's place, so that an earlier one cannot put itself over it.
std::mutex g_ErsetzungSperre;
std::map<std::string, std::uint64_t> g_ErsetztVon;
std::atomic<std::uint64_t> g_u64Entwuerfe{0};

/// The same target under every spelling of its folder.
std::string Schluessel(const std::string& ziel) {
    std::error_code fehler;
    const fs::path absolut = fs::absolute(ziel, fehler);
    return fehler ? ziel : absolut.lexically_normal().string();
}

/// Writers of two processes into one folder take turns: a process holds an advisory lock on the folder from the begin
/// of its first file there to the end of its last, so that of two saves to one file the one begun later waits for the
/// earlier and then replaces it, and neither is lost to a rename between the other's begin and end. The writers of
/// one process share the lock; their order is kept by the numbers above. Closing the folder's handle frees it.
struct SOrdnerSperre {
    int handle = -1;
    std::uint32_t schreiber = 0;
    /// One of this process's writers is waiting for the lock; the others wait for it.
    bool wartet = false;
    /// A child of a fork holds no lock of its parent's.
    pid_t prozess = 0;
};
std::mutex g_OrdnerMutex;
std::condition_variable g_OrdnerBewegt;
std::map<std::string, SOrdnerSperre> g_OrdnerSperren;
/// A writer that holds another folder may wait for this one: rather than wait for ever, the file is written without.
constexpr auto kOrdnerWarten = std::chrono::seconds(30);

void SperreOrdner(const std::string& ordner) {
    std::unique_lock sperre(g_OrdnerMutex);
    g_OrdnerBewegt.wait(sperre, [&] {
        const auto eintrag = g_OrdnerSperren.find(ordner);
        return eintrag == g_OrdnerSperren.end() || !eintrag->second.wartet || eintrag->second.prozess != getpid();
    });
    SOrdnerSperre& eintrag = g_OrdnerSperren[ordner];
    if (eintrag.prozess != getpid()) eintrag = SOrdnerSperre{.prozess = getpid()};
    if (eintrag.schreiber++ > 0) return;
    eintrag.wartet = true;
    sperre.unlock();
    int handle = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto bis = std::chrono::steady_clock::now() + kOrdnerWarten;
    while (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0) {
        // A file system without such locks is written as before.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > bis) {
            close(std::exchange(handle, -1));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    sperre.lock();
    SOrdnerSperre& gesperrt = g_OrdnerSperren[ordner];
    gesperrt.handle = handle;
    gesperrt.wartet = false;
    g_OrdnerBewegt.notify_all();
}

void GibOrdnerFrei(const std::string& ordner) {
    const std::lock_guard sperre(g_OrdnerMutex);
    const auto eintrag = g_OrdnerSperren.find(ordner);
    if (eintrag == g_OrdnerSperren.end() || eintrag->second.prozess != getpid() || --eintrag->second.schreiber > 0)
        return;
    if (eintrag->second.handle >= 0) close(eintrag->second.handle);
    g_OrdnerSperren.erase(eintrag);
}

/// The longest name of a folder's entry, and the most that a file written beside its target adds to the target's name:
/// ".tmp", the process and "-" with a number.
constexpr std::size_t kLaengsterName = NAME_MAX;
constexpr std::size_t kAnhang = 4 + 10 + 1 + 20;

/// How the names of the files written beside the target begin: with the target's name, as much of it as leaves room
/// for the rest, so that a target whose name is long but allowed can still be written. It is cut between two
/// characters, never inside one: a name cut inside one is no text, and a writer that takes it as text, as a savegame
/// does, would write to a file of another name.
std::string Entwurfsanfang(const fs::path& ziel) {
    std::string name = ziel.filename().string();
    std::size_t laenge = std::min(name.size(), kLaengsterName - kAnhang);
    if (laenge < name.size())
        while (laenge > 0 && (static_cast<unsigned char>(name[laenge]) & 0xC0) == 0x80) --laenge;
    name.resize(laenge);
    return name + ".tmp";
}

/// The files being written beside their targets in this process, by their names, with the handle each was made with.
/// A writer that opens one of them gets that very file, whatever has taken its name in the folder since: someone who
/// may write the folder cannot put a link there that this process would follow, or a file of his own that it would
/// fill, give away or give its permissions.
/// A device or a pipe written where it stands is held under its own name, by each of its writers.
std::mutex g_EntwuerfeSperre;
std::multimap<std::string, int> g_OffeneEntwuerfe;

/// The file being written under that name, opened anew from its handle; nothing when no file is written under it.
std::optional<Datei> OeffneEntwurf(const std::string& pfad, const char* modus) {
    const std::lock_guard sperre(g_EntwuerfeSperre);
    const auto [anfang, ende] = g_OffeneEntwuerfe.equal_range(pfad);
    if (anfang == ende) return std::nullopt;
    // Of two writers of one device, the one begun later.
    const int handle = fcntl(std::prev(ende)->second, F_DUPFD_CLOEXEC, 0);
    if (handle < 0) return Datei();
    struct stat status {};
    // A device or a pipe is neither emptied nor wound back: it takes the bytes as they come.
    const bool regulaer = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    if (regulaer && ((modus[0] == 'w' && ftruncate(handle, 0) != 0) ||
                     lseek(handle, 0, modus[0] == 'a' ? SEEK_END : SEEK_SET) < 0)) {
        const int fehler = errno;
        close(handle);
        errno = fehler;
        return Datei();
    }
    Datei datei(fdopen(handle, modus));
    if (!datei) {
        const int fehler = errno;
        close(handle);
        errno = fehler;
    }
    return datei;
}

bool GleicheDatei(const struct stat& status, const std::pair<std::uint64_t, std::uint64_t>& kennung) {
    return S_ISREG(status.st_mode) && status.st_dev == kennung.first && status.st_ino == kennung.second;
}

/// Where a file written under this name lands: a symbolic link is followed to the file that it names, as writing in
/// place would follow it, so that the link stays and the file it names takes the new bytes. As the system does for
/// writing in place, a link in a folder where everyone may put files but remove only their own is followed only when
/// it is this process's or the folder owner's: anyone else could have put it there to make the game write where he
/// wants. Nothing, with the system's error kept, when the name is not followed.
std::optional<std::string> FolgeLinks(std::string ziel, int& fehler) {
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat link {};
        if (lstat(ziel.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return ziel;
        const fs::path ordner = fs::path(ziel).parent_path();
        struct stat bei {};
        if (stat(ordner.empty() ? "." : ordner.c_str(), &bei) == 0 && (bei.st_mode & S_ISVTX) &&
            (bei.st_mode & S_IWOTH) && link.st_uid != geteuid() && link.st_uid != bei.st_uid) {
            fehler = EACCES;
            return std::nullopt;
        }
        std::error_code gelesen;
        const fs::path wohin = fs::read_symlink(ziel, gelesen);
        if (gelesen) {
            fehler = gelesen.value();
            return std::nullopt;
        }
        ziel = (wohin.is_absolute() || ordner.empty() ? wohin : ordner / wohin).string();
    }
    fehler = ELOOP;
    return std::nullopt;
}

/// Removes the files that processes which have ended left beside the target, killed while they wrote them.
void RaeumeVerwaisteAuf(const std::string& ziel) {
    const fs::path pfad(ziel);
    const std::string anfang = Entwurfsanfang(pfad);
    std::error_code fehler;
    for (fs::directory_iterator it(pfad.has_parent_path() ? pfad.parent_path() : ".", fehler), ende;
         !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(anfang)) continue;
        // The name is the target's, ".tmp", the process and "-" with a number: nothing else is touched.
        const std::string_view rest = std::string_view(name).substr(anfang.size());
        pid_t prozess = 0;
        std::uint64_t nummer = 0;
        const auto [nachProzess, ok] = std::from_chars(rest.data(), rest.data() + rest.size(), prozess);
        if (ok != std::errc() || prozess <= 0 || nachProzess == rest.data() + rest.size() || *nachProzess != '-')
            continue;
        const auto [nachNummer, gut] = std::from_chars(nachProzess + 1, rest.data() + rest.size(), nummer);
        if (gut != std::errc() || nachNummer != rest.data() + rest.size()) continue;
        if (prozess != getpid() && kill(prozess, 0) != 0 && errno == ESRCH) LoescheDatei(it->path().string());
    }
}

} // namespace

std::string ArbeitsPfad(std::string_view name) { return BleibtImOrdner(name) ? LoeseAuf({}, name) : std::string(); }

std::string ArbeitsPfadZumSchreiben(std::string_view name) {
    return BleibtImOrdner(name) ? AlsPfad(name).string() : std::string();
}

std::string FreierPfad(std::string_view pfad) { return LoeseAuf({}, pfad); }

std::string FreierPfadZumSchreiben(std::string_view pfad) {
    // The file being written beside its target is named by the system's name of it, which may hold any byte that the
    // target's did, a backslash among them: it is taken as it stands.
    {
        const std::lock_guard sperre(g_EntwuerfeSperre);
        if (g_OffeneEntwuerfe.contains(std::string(pfad))) return std::string(pfad);
    }
    return AlsPfad(pfad).string();
}

std::string FindeDatenDatei(std::string_view name, ArchivHandle archiv) {
    if (!BleibtImOrdner(name)) return {};
    std::string pfad = LoeseAuf({}, name);
    if (!DateiExistiert(pfad)) pfad = LoeseAuf(archiv ? archiv : InstallationsOrdner() + "/share/spielkern", name);
    return DateiExistiert(pfad) ? pfad : std::string();
}

namespace {

/// The file opened for reading under the handle, when it is a regular one; else nothing, and the handle is closed.
/// Its kind is taken from the open file, never from its name again, which by then may name another.
Datei AlsLesedatei(int handle, const char* modus) {
    if (handle < 0) return nullptr;
    struct stat status {};
    const int fehler = fstat(handle, &status) != 0                                         ? errno
                       : S_ISDIR(status.st_mode)                                           ? EISDIR
                       : !S_ISREG(status.st_mode)                                          ? EINVAL
                       : fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ? errno
                                                                                           : 0;
    Datei datei(fehler == 0 ? fdopen(handle, modus) : nullptr);
    if (!datei) {
        const int grund = fehler != 0 ? fehler : errno;
        close(handle);
        errno = grund;
    }
    return datei;
}

std::optional<std::string> LiesGanz(std::FILE* datei) {
    const auto info = datei ? GetDateiInfo(datei) : std::nullopt;
    if (!info || info->groesse > kGroessteDatei) return std::nullopt;
    std::optional<std::string> inhalt = Puffer(info->groesse);
    if (inhalt && std::fread(inhalt->data(), 1, inhalt->size(), datei) != inhalt->size()) return std::nullopt;
    return inhalt;
}

} // namespace

Datei OeffneDatei(const std::string& pfad, const char* modus) {
    if (modus[0] != 'r') {
        if (std::optional<Datei> entwurf = OeffneEntwurf(pfad, modus)) return std::move(*entwurf);
        ErzeugeOrdner(fs::path(pfad).parent_path());
        return Datei(std::fopen(pfad.c_str(), modus));
    }
    // What is read is what the name named when it was opened. Opened without waiting, a pipe cannot hold the game up
    // before it is turned away.
    return AlsLesedatei(open(pfad.c_str(), (std::strchr(modus, '+') ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY |
                                               (std::strchr(modus, 'e') ? O_CLOEXEC : 0)),
                        modus);
}

std::optional<std::string> LiesDatei(const std::string& pfad) { return LiesGanz(OeffneDatei(pfad, "rb").get()); }

std::optional<std::string> LiesDateiImOrdner(const std::string& ordner, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
    // Neither the folder nor the file is looked for through a symbolic link, at the moment of the open: what is read
    // is a file that stands in that folder.
    const int verzeichnis = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (verzeichnis < 0) return std::nullopt;
    const int handle = openat(verzeichnis, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    close(verzeichnis);
    return LiesGanz(AlsLesedatei(handle, "rb").get());
}

std::optional<std::string> Puffer(std::uint64_t groesse) {
    try {
        return std::string(groesse, '\0');
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool SchreibeDatei(const std::string& pfad, std::string_view inhalt, int* fehler) {
    const auto gescheitert = [fehler](int nummer) {
        if (fehler) *fehler = nummer;
        return false;
    };
    CEntwurf entwurf(pfad);
    if (entwurf.Pfad().empty()) return gescheitert(entwurf.Fehler());
    Datei datei = OeffneDatei(entwurf.Pfad(), "wb");
    if (!datei) return gescheitert(errno);
    int nummer = inhalt.empty() || std::fwrite(inhalt.data(), inhalt.size(), 1, datei.get()) == 1 ? 0 : errno;
    if (std::fclose(datei.release()) != 0 && nummer == 0) nummer = errno;
    if (nummer != 0) return gescheitert(nummer);
    const Ersetzung ersetzung = entwurf.Uebernimm();
    return ersetzung == Ersetzung::Ersetzt || gescheitert(entwurf.Fehler());
}

CEntwurf::CEntwurf(std::string ziel) : m_strZiel(std::move(ziel)), m_u64Nummer(++g_u64Entwuerfe) {
    if (m_strZiel.empty()) {
        m_iFehler = ENOENT;
        return;
    }
    if (std::optional<std::string> ort = FolgeLinks(m_strZiel, m_iFehler))
        m_strZiel = std::move(*ort);
    else
        return;
    struct stat vorhanden {};
    const bool gibtEs = stat(m_strZiel.c_str(), &vorhanden) == 0;
    const bool datei = gibtEs && S_ISREG(vorhanden.st_mode);
    const bool geraet = gibtEs && !datei && !S_ISDIR(vorhanden.st_mode);
    // The file takes the place of one that this process may not write only where writing it in place would: never.
    if ((datei || geraet) && faccessat(AT_FDCWD, m_strZiel.c_str(), W_OK, AT_EACCESS) != 0) {
        m_iFehler = errno;
        return;
    }
    if (geraet) {
        // A device or a pipe takes the bytes where it stands: it has no place to give up, and must not lose its own.
        // It is opened here, as it was found, and its writer writes to that: a link or a file that takes its name
        // meanwhile is neither followed nor filled.
        const int handle = open(m_strZiel.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        const int fehler = handle < 0                    ? errno
                           : fstat(handle, &status) != 0 ? errno
                           : S_ISREG(status.st_mode)     ? EAGAIN
                           : S_ISDIR(status.st_mode)     ? EISDIR
                                                         : 0;
        if (fehler != 0) {
            if (handle >= 0) close(handle);
            m_iFehler = fehler;
            return;
        }
        m_iHandle = handle;
        m_strPfad = m_strZiel;
        m_bUebernommen = m_bAnOrt = true;
        const std::lock_guard sperre(g_EntwuerfeSperre);
        g_OffeneEntwuerfe.emplace(m_strPfad, m_iHandle);
        return;
    }
    if (datei) {
        m_u32Rechte = vorhanden.st_mode & 07777;
        m_Besitzer = {vorhanden.st_uid, vorhanden.st_gid};
    }
    const fs::path ordner = fs::path(m_strZiel).parent_path();
    ErzeugeOrdner(ordner);
    m_strOrdner = Schluessel(ordner.empty() ? "." : ordner.string());
    SperreOrdner(m_strOrdner);
    RaeumeVerwaisteAuf(m_strZiel);
    // The process and a number of its own make the name unique; O_EXCL makes sure that nobody else has it.
    for (std::uint64_t versuch = m_u64Nummer;; versuch = ++g_u64Entwuerfe) {
        std::string pfad = (fs::path(m_strZiel).parent_path() / Entwurfsanfang(m_strZiel)).string() +
                           std::to_string(getpid()) + "-" + std::to_string(versuch);
        // While it is written, only its writer may read it: its group is not yet the group of the file that it
        // replaces, and may hold others. It takes that file's owner and permissions once it is whole.
        const mode_t rechte = m_u32Rechte != kKeineRechte ? 0600 : 0666;
        const int handle = open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
        if (handle >= 0) {
            struct stat status {};
            if (fstat(handle, &status) != 0) {
                m_iFehler = errno;
                close(handle);
                LoescheDatei(pfad);
                return;
            }
            m_iHandle = handle;
            m_Kennung = {status.st_dev, status.st_ino};
            m_strPfad = std::move(pfad);
            const std::lock_guard sperre(g_EntwuerfeSperre);
            g_OffeneEntwuerfe.emplace(m_strPfad, m_iHandle);
            return;
        }
        if (errno != EEXIST) {
            m_iFehler = errno;
            return;
        }
    }
}

CEntwurf::~CEntwurf() {
    if (m_iHandle >= 0) {
        {
            const std::lock_guard sperre(g_EntwuerfeSperre);
            const auto [anfang, ende] = g_OffeneEntwuerfe.equal_range(m_strPfad);
            const auto eigener = std::find_if(anfang, ende, [&](const auto& e) { return e.second == m_iHandle; });
            if (eigener != ende) g_OffeneEntwuerfe.erase(eigener);
        }
        // Only its own file goes, not one that someone else put in its place.
        struct stat status {};
        if (!m_bUebernommen && lstat(m_strPfad.c_str(), &status) == 0 && GleicheDatei(status, m_Kennung))
            LoescheDatei(m_strPfad);
        close(m_iHandle);
    }
    if (!m_strOrdner.empty()) GibOrdnerFrei(m_strOrdner);
}

Ersetzung CEntwurf::Uebernimm() {
    if (m_strPfad.empty()) return Ersetzung::Fehler;
    if (m_bAnOrt) return Ersetzung::Ersetzt;
    // Its bytes reach the disk before its name does: a machine that stops in between must leave the old file or the
    // new one, not a name without the bytes. All that follows is done to the file that was made, through its handle,
    // never to what its name may lead to by now.
    if (fsync(m_iHandle) != 0 && errno != EINVAL) {
        m_iFehler = errno;
        return Ersetzung::Fehler;
    }
    // Whose the file is, and who may read and write it, stays as it was; set once it is written, since the owner may
    // not write it. Only a process that may give a file away gives it back to its owner; one that may not keeps at
    // least its group where it may. A group that it cannot keep gets no more than everyone else had.
    if (m_u32Rechte != kKeineRechte) {
        auto rechte = static_cast<mode_t>(m_u32Rechte);
        if (fchown(m_iHandle, m_Besitzer.first, m_Besitzer.second) != 0 &&
            fchown(m_iHandle, static_cast<uid_t>(-1), m_Besitzer.second) != 0)
            rechte = (rechte & ~mode_t{070}) | ((rechte & 07) << 3);
        errno = 0;
        fchmod(m_iHandle, rechte);
    }
    // It takes the target's place only if its name still leads to it.
    struct stat status {};
    if (lstat(m_strPfad.c_str(), &status) != 0 || !GleicheDatei(status, m_Kennung)) {
        m_iFehler = ENOENT;
        return Ersetzung::Fehler;
    }
    const std::lock_guard sperre(g_ErsetzungSperre);
    std::uint64_t& letzter = g_ErsetztVon[Schluessel(m_strZiel)];
    if (letzter > m_u64Nummer) return Ersetzung::Ueberholt;
    if (std::rename(m_strPfad.c_str(), m_strZiel.c_str()) != 0) {
        m_iFehler = errno;
        return Ersetzung::Fehler;
    }
    letzter = m_u64Nummer;
    m_bUebernommen = true;
    SichereOrdner(fs::path(m_strZiel).parent_path());
    return Ersetzung::Ersetzt;
}

std::string Fehlertext(int fehler) { return std::generic_category().message(fehler); }

bool SichereDatei(std::FILE* datei) {
    return std::fflush(datei) == 0 && (fsync(fileno(datei)) == 0 || errno == EINVAL);
}

bool ErsetzeDatei(const std::string& neu, const std::string& ziel) {
    if (std::rename(neu.c_str(), ziel.c_str()) != 0) return false;
    SichereOrdner(fs::path(ziel).parent_path());
    return true;
}

bool LoescheDatei(const std::string& pfad) { return unlink(pfad.c_str()) == 0; }

bool ErzeugeOrdner(const std::string& pfad) {
    std::error_code fehler;
    fs::create_directories(pfad, fehler);
    return fs::is_directory(pfad, fehler);
}

bool DateiExistiert(const std::string& pfad) { return GetDateiInfo(pfad).has_value(); }

namespace {

std::optional<SDateiInfo> InfoAus(const struct stat& status) {
    constexpr std::uint64_t SEKUNDEN_VON_1601_BIS_1970 = 11644473600;
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return SDateiInfo{static_cast<std::uint64_t>(status.st_size),
                      (status.st_mtim.tv_sec + SEKUNDEN_VON_1601_BIS_1970) * 10000000 + status.st_mtim.tv_nsec / 100};
}

} // namespace

std::optional<SDateiInfo> GetDateiInfo(const std::string& pfad) {
    struct stat status {};
    return stat(pfad.c_str(), &status) == 0 ? InfoAus(status) : std::nullopt;
}

std::optional<SDateiInfo> GetDateiInfo(std::FILE* datei) {
    struct stat status {};
    return datei && fstat(fileno(datei), &status) == 0 ? InfoAus(status) : std::nullopt;
}

} // namespace NPlattform

struct SArchivDatei {
    NPlattform::Datei datei;
    std::uint32_t laenge = 0;
};

SArchivDatei* arc_CreateFile(ArchivHandle archiv, const char* name) {
    const std::string pfad = NPlattform::FindeDatenDatei(name ? name : "", archiv);
    NPlattform::Datei datei = NPlattform::OeffneDatei(pfad, "rb");
    const auto info = NPlattform::GetDateiInfo(datei.get());
    if (!info || info->groesse > NPlattform::kGroessteDatei) return nullptr;
    return new SArchivDatei{std::move(datei), static_cast<std::uint32_t>(info->groesse)};
}

std::uint32_t arc_FileLength(SArchivDatei* datei) { return datei->laenge; }

std::uint32_t arc_Read(SArchivDatei* datei, void* puffer, std::uint32_t n) {
    return static_cast<std::uint32_t>(std::fread(puffer, 1, n, datei->datei.get()));
}

std::uint32_t arc_Seek(SArchivDatei* datei, std::uint32_t position) {
    std::fseek(datei->datei.get(), std::min(position, datei->laenge), SEEK_SET);
    return static_cast<std::uint32_t>(std::ftell(datei->datei.get()));
}

void arc_ReleaseFile(SArchivDatei* datei) { delete datei; }
