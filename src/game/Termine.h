#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/ITermine.h"

#include <map>

class CEreignisVerwaltung;
class CSerialTabelle;
class CSpielstand;

/// The day parts that an appointment takes: 1 or 3, or 0 or -1 for a kind that is not entered.
std::int32_t GetKalenderKategorie(TerminArt art);

/// A human manager's calendar. Create it with Verwaltung<CTermine>().AddNew(std::make_unique<CTermine>(userId)).
class CTermine final : public CSyncObject, public ITermine {
public:
    explicit CTermine(std::int32_t userId = -1) : m_iUserId(userId) {}
    explicit CTermine(CSpielstand* spielstand) { Load(spielstand); }

    std::int32_t GetId() const override { return m_iZweiteId; }
    std::int32_t GetUserId() const override { return m_iUserId; }
    const STermin* FindTermin(const CDatum& datum, std::int32_t teil) const override;
    bool IstFrei(const CDatum& datum, std::int32_t teil, std::int32_t anzahl) const override;
    bool IstFrei(const STerminPosition& position, std::int32_t anzahl) const override;
    bool Verschieben(const STerminPosition& von, const STerminPosition& nach) override;
    bool VerschiebeTermin(const CDatum& datum, std::int32_t teil, const CDatum& neuesDatum,
                          std::int32_t neuerTeil) override;
    STerminWoche GetWoche(const CDatum& datum) const override;
    bool IstVeraenderbar(const STermin& termin, bool* absagbar) const override;
    void GetTermine(std::vector<const STermin*>& termine, TerminArt art, bool abJahresbeginn) const override;
    /// The front end's entry: only what its manager may enter by hand (DarfEintragen), and only into free slots.
    bool AddTermin(const STerminPosition& position, TerminArt art, std::int32_t referenz = -1,
                   std::int32_t ereignis = -1) override;
    /// The front end's and the manager's calling off, as far as he may: not a fixed day; a meeting in transfer talks
    /// only leaves his calendar, its event carrying the talks on; a match he meant to watch himself leaves his own
    /// list of observations as well. False when nothing was called off.
    bool EntferneTermin(const STerminPosition& position) override;
    void NaechsterFreierTermin(STerminPosition& position) const override;

    /// The game's own booking, by its own rules: enters the appointment over whatever is there. Without a serial,
    /// kinds that need an event get one queued.
    bool BucheTermin(const STerminPosition& position, TerminArt art, std::int32_t referenz = -1,
                     std::int32_t ereignis = -1);
    /// The game's own cancelling of an appointment of any kind, over all its parts, taking its event off the queue.
    bool StreicheTermin(const STerminPosition& position);
    /// Whether the manager enters an appointment of that kind by hand: one that takes a place in his calendar and that
    /// the calendar lets him move, and that the game does not book itself by its own rules.
    bool DarfEintragen(TerminArt art) const;

    void SetId(std::int32_t id) { m_iZweiteId = id; }
    void SetUserId(std::int32_t userId) { Setze(m_iUserId, userId); }

    const STermin* FindTermin(const STerminPosition& position) const {
        return FindTermin(position.datum, position.teil);
    }
    /// The appointment of the current day part.
    const STermin* FindTerminZurTageszeit() const;
    /// The first appointment of a kind from today on, and where it stands.
    const STermin* GetNaechsterTermin(TerminArt art, STerminPosition* position = nullptr) const;
    /// Cancels all appointments of a kind from the current day part on.
    void EntferneTermineVonArt(TerminArt art);
    /// Whether each appointment names no event, one that has taken place, or one of the manager's own queue of the
    /// type that its kind plans: removing or moving it removes or moves the event it names there.
    bool NenntNurSeineEreignisse() const;
    /// Whether an appointment of that kind may name that serial: none (-1), one whose event has taken place, or an
    /// event of the manager's own queue of the type that its kind plans.
    bool NenntSeinEreignis(TerminArt art, std::int32_t serial) const;
    /// Takes over the new serials of the events that carry the appointments out.
    void NummeriereUm(const CSerialTabelle& tabelle);
    // These three leave the events queued.
    /// Empties one slot; false when it was empty.
    bool LoescheEintrag(const STerminPosition& position);
    /// Keeps only the manager's own courses and exams.
    void EntferneVereinstermine();
    /// Drops the appointments before the current day part.
    void EntferneVergangeneTermine();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::Termine, m_iZweiteId}; }

    /// The key of a slot: three per day, in calendar order.
    static std::uint32_t Schluessel(const STerminPosition& position);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    void TrageEin(STerminPosition position, STermin termin);
    void GibFrei(STerminPosition position, const STermin& termin);
    CEreignisVerwaltung* GetEreignisse() const;

    std::int32_t m_iUserId = -1;
    /// The calendar's own ID.
    std::int32_t m_iZweiteId = -1;
    std::map<std::uint32_t, STermin> m_Termine;
};

SPIELKERN_KONKRET(ITermine, CTermine);
