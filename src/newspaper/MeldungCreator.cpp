/*
 * Creates item creators by layout key and composes the wording of short items and headlines. For
 * each part of a definition a random text ID is drawn, its text looked up and set into the drawn
 * template. Each draw calls Zufall, so the order of the draws can affect what is chosen.
 */
#include "newspaper/MeldungCreator.h"

#include "foundation/Random.h"
#include "newspaper/Definitionen.h"
#include "newspaper/Texte.h"

std::uint8_t CMeldungCreator::GetPrioritaet(SMeldungData& daten) { return daten.m_cPrioritaet; }

const CreatorMap& GetCreatorMap() {
    static const CreatorMap creators = [] {
        CreatorMap alle;
        // When two of these functions pass RegisterCreator the same key, emplace keeps the first
        // creator, so the order of the list decides.
        for (auto registriere :
             {RegistriereRubriken, RegistriereNachrichten, RegistriereSchlagzeilen, RegistriereErfolge,
              RegistrierePortraets, RegistriereSpielberichte, RegistriereFancorner})
            registriere(alle);
        return alle;
    }();
    return creators;
}

std::unique_ptr<CMeldungCreator> CreateCreator(const std::string& key) {
    const auto fabrik = GetCreatorMap().find(key);
    if (fabrik == GetCreatorMap().end()) return nullptr;
    std::unique_ptr<CMeldungCreator> creator = fabrik->second();
    // The key is set after construction, so a creator's constructor cannot use GetKey or
    // GetDefault yet.
    creator->m_strKey = key;
    return creator;
}

std::string PickTextId(const SMeldungData& daten, const std::string& teil) {
    const auto ids = daten.m_TextIds.find(teil);
    if (ids == daten.m_TextIds.end() || ids->second.empty()) return {};
    return ids->second[Zufall(ids->second.size())];
}

std::u16string LoseText(const SMeldungData& daten, const std::string& teil) {
    return GetLokaText(PickTextId(daten, teil));
}

std::u16string SetzeKurzmeldung(const SMeldungData& daten, Textfolge folge) {
    constexpr const char* TEILE[] = {"template", "body", "heading"};
    std::array<std::u16string, std::size(TEILE)> texte;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Only the order of the draws changes: in reverse, i = 0 gives teil = 2 and draws the
        // heading first, but each text still lands in its own slot.
        const std::size_t teil = folge == Textfolge::VorlageTextKopf ? i : texte.size() - 1 - i;
        texte[teil] = LoseText(daten, TEILE[teil]);
    }
    return ReplacePlatzhalter(texte[0], {texte[2], texte[1]});
}

std::u16string SetzeSchlagzeile(const SMeldungData& daten) {
    const std::u16string vorlage = LoseText(daten, "template");
    const std::u16string bild = Erweitert(PickTextId(daten, "bgimage"));
    const std::u16string text = LoseText(daten, "body");
    const std::u16string unterzeile = LoseText(daten, "subheading");
    // The heading is drawn last although it is the second value: the other four draws are already
    // done in the locals above.
    return ReplacePlatzhalter(vorlage, {bild, LoseText(daten, "heading"), unterzeile, text});
}
