#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

/// A view of a command's data block, which may be short, empty or unaligned.
class CBefehlsDaten {
public:
    CBefehlsDaten() = default;
    CBefehlsDaten(const void* daten, std::size_t groesse)
        : m_pDaten(static_cast<const std::uint8_t*>(daten)), m_Groesse(daten ? groesse : 0) {}

    /// A block that the command may write its answer into.
    template <class T>
    requires(!std::is_const_v<T>) CBefehlsDaten(T* daten, std::size_t groesse)
        : CBefehlsDaten(static_cast<const void*>(daten), groesse) {
        m_pAntwort = daten;
    }

    /// Overwrites the start of the block, as far as it reaches; a read-only block stays as it is.
    void Antworte(const void* antwort, std::size_t groesse) const {
        if (m_pAntwort) std::memcpy(m_pAntwort, antwort, groesse < m_Groesse ? groesse : m_Groesse);
    }

    /// A view of one plain record, which must outlive the view.
    template <class T>
    static CBefehlsDaten Aus(const T& record) {
        static_assert(std::is_trivially_copyable_v<T>);
        return {&record, sizeof(T)};
    }

    const std::uint8_t* Daten() const { return m_pDaten; }
    std::size_t Groesse() const { return m_Groesse; }
    bool Leer() const { return m_Groesse == 0; }

    /// A copy of the record at that offset; nothing when the block is too short for it. The dates of a record that
    /// names them (NachTagesnummer) are taken by their day numbers and hours.
    template <class T>
    std::optional<T> Lies(std::size_t offset = 0) const {
        static_assert(std::is_trivially_copyable_v<T>);
        if (offset > m_Groesse || m_Groesse - offset < sizeof(T)) return std::nullopt;
        if constexpr (std::is_same_v<T, bool>) {
            return m_pDaten[offset] != 0;
        } else {
            T record{};
            std::memcpy(static_cast<void*>(&record), m_pDaten + offset, sizeof(T));
            if constexpr (requires { NachTagesnummer(record); }) NachTagesnummer(record);
            return record;
        }
    }

    /// The rest of the block from that offset on.
    CBefehlsDaten Ab(std::size_t offset) const {
        return offset < m_Groesse ? CBefehlsDaten(m_pDaten + offset, m_Groesse - offset) : CBefehlsDaten();
    }

private:
    const std::uint8_t* m_pDaten = nullptr;
    std::size_t m_Groesse = 0;
    void* m_pAntwort = nullptr;
};
