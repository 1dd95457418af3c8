#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace NPropertySystem {

/// Receives an object's members: each one's descriptor ("m_iId:number#Personen ID") together with its value.
class CSenke {
public:
    struct SMitglied {
        std::string deskriptor;
        std::vector<std::uint8_t> wert;
        /// The value's own name where it is not the descriptor's.
        std::string wertname;
        std::string Name() const { return wertname.empty() ? deskriptor.substr(0, deskriptor.find(':')) : wertname; }
    };

    /// A member whose value is those bytes.
    void Bytes(const char* deskriptor, const void* wert, std::size_t groesse);
    /// A wide text goes as its UTF-16 units, without the terminating zero; any other value as its bytes.
    void operator()(const char* deskriptor, const std::u16string& text) {
        Bytes(deskriptor, text.data(), 2 * text.size());
    }
    template <class T>
    void operator()(const char* deskriptor, const T& wert) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(deskriptor, &wert, sizeof(T));
    }

    /// A member whose value goes by another name than its descriptor's.
    template <class T>
    void Benannt(const char* wertname, const char* deskriptor, const T& wert) {
        (*this)(deskriptor, wert);
        m_vMitglieder.back().wertname = wertname;
    }

    std::vector<SMitglied> m_vMitglieder;
};

/// An object that tools can find by name and inspect. Destroying it removes all its names; a copy has none.
class IProperty {
public:
    /// Hands every described member to the sink, in order.
    virtual void Describe(CSenke& senke) const = 0;

    /// The descriptors, in the order that Describe gives them.
    std::vector<std::string> GetDescriptors() const;
    /// The members' bytes by name.
    std::map<std::string, std::vector<std::uint8_t>> GetValues() const;

protected:
    IProperty() = default;
    IProperty(const IProperty&) {}
    IProperty& operator=(const IProperty&) { return *this; }
    ~IProperty();

private:
    friend class CPropertySystem;
    struct SName {
        const char* muster = nullptr;
        int id = -1;
    };
    // Names are only put together when somebody searches, so that registering costs no allocation.
    SName m_Namen[2];
    IProperty* m_pVoriges = nullptr;
    IProperty* m_pNaechstes = nullptr;
};

class CPropertySystem {
public:
    /// Names the object after a literal pattern such as "Velka.Backend.%s.CSpieler.ID_%d", filled with "ZORNA" and the
    /// ID. Registering again under the same pattern replaces the ID. An object can have two patterns.
    void Register(const char* muster, IProperty* objekt, int id);
    /// The object of that full name, or null.
    IProperty* Finde(std::string_view name) const;

    /// Fills the buffer with the property's value, else with its default, else leaves it as it is.
    bool GetValue(std::string_view name, void* puffer, std::size_t groesse) const;
    /// A name that begins with "Defaults." sets the default of the property named by the rest.
    void SetValue(std::string_view name, const void* wert, std::size_t groesse);

private:
    friend class IProperty;
    void Entferne(IProperty* objekt);

    IProperty* m_pErstes = nullptr;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_Werte;
};

} // namespace NPropertySystem

/// The program's one property system.
NPropertySystem::CPropertySystem& PropertySystem();
