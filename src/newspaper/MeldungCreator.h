#pragma once

#include "newspaper/Bedingungen.h"

#include <memory>

struct SMeldungData;

/// Writes one kind of item. Each definition has a creator of its own.
class CMeldungCreator {
public:
    virtual ~CMeldungCreator() = default;

    virtual void ReadConditions(CBedingungen) {}
    /// At the start of every issue.
    virtual void Reset() {}
    virtual std::uint8_t GetPrioritaet(SMeldungData& daten);
    /// Chooses what the next item is about, forgetting the last choice; false when there is nothing.
    virtual bool SelectSubject(SMeldungData&) { return true; }
    /// Writes the item about the subject that has just been chosen; false discards it.
    virtual bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) = 0;

    /// The layout key under which the definition files know the creator.
    const std::string& GetKey() const { return m_strKey; }
    const std::string& GetDefault(const std::string& name) const { return GetDefaultString(m_strKey, name); }

private:
    friend std::unique_ptr<CMeldungCreator> CreateCreator(const std::string& key);

    std::string m_strKey;
};

using CreatorMap = std::map<std::string, std::unique_ptr<CMeldungCreator> (*)()>;

const CreatorMap& GetCreatorMap();
/// Null for an unknown layout key.
std::unique_ptr<CMeldungCreator> CreateCreator(const std::string& key);

template <class T>
void RegisterCreator(CreatorMap& creators, const char* key) {
    creators.emplace(key, []() -> std::unique_ptr<CMeldungCreator> { return std::make_unique<T>(); });
}

void RegistriereRubriken(CreatorMap& creators);
void RegistriereNachrichten(CreatorMap& creators);
void RegistriereSchlagzeilen(CreatorMap& creators);
void RegistriereErfolge(CreatorMap& creators);
void RegistrierePortraets(CreatorMap& creators);
void RegistriereSpielberichte(CreatorMap& creators);
void RegistriereFancorner(CreatorMap& creators);

/// A random text ID of that part of the definition; empty, without a draw, when it has none.
std::string PickTextId(const SMeldungData& daten, const std::string& teil);
/// Its display text.
std::u16string LoseText(const SMeldungData& daten, const std::string& teil);
/// Which text of a short item is drawn first; the draws come in this order or in its reverse.
enum class Textfolge {
    VorlageTextKopf,
    KopfTextVorlage
};
/// The template with the heading and the body.
std::u16string SetzeKurzmeldung(const SMeldungData& daten, Textfolge folge = Textfolge::VorlageTextKopf);
/// The template with the picture, the heading, the subheading and the body.
std::u16string SetzeSchlagzeile(const SMeldungData& daten);
