/*
 * Reads, searches, builds and writes XML through libxml2. Text from a file or from memory passes
 * through LiesDokument, and the tree it gives is handed to SetzeDokument, which owns it.
 * CXMLBaseFile works on the raw nodes of that tree, while CXmlKnoten wraps one node for reading.
 * Both point into the tree, so a node is valid only until the next Load, Parse or Create, or until
 * the file object is destroyed.
 */
#include "foundation/Xml.h"

#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "platform/Dateien.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

const xmlChar* AlsXml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const char* AlsChar(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

/// Takes over a text that libxml2 has allocated.
std::optional<std::string> Uebernimm(xmlChar* text) {
    // Null, as for a missing attribute, stays distinct from a text that is present but empty.
    if (!text) return std::nullopt;
    std::string kopie = AlsChar(text);
    xmlFree(text);
    return kopie;
}

/// Whether the document declares entities of its own. A reference to one is expanded wherever its text is read, so
/// that a file of a few hundred kilobytes that refers to a long one many times stands for gigabytes of text. No file
/// that the game reads or writes declares any.
bool DeklariertEntitaeten(const xmlDoc* dokument) {
    // The internal subset holds what the document itself declares; the predefined ones such as
    // &amp; need no entry there.
    const xmlDtd* const dtd = dokument->intSubset;
    return dtd && dtd->entities;
}

xmlDoc* LiesDokument(std::string_view inhalt, const char* name) {
    // Clears an older error, so that the one logged below belongs to this parse.
    xmlResetLastError();
    xmlDoc* const dokument =
        xmlReadMemory(inhalt.data(), static_cast<int>(inhalt.size()), name, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES);
    if (!dokument) {
        const xmlError* const fehler = xmlGetLastError();
        DebugLog("%s:%d: malformed XML: %s", name, fehler ? fehler->line : 0, fehler ? fehler->message : "");
        return nullptr;
    }
    if (DeklariertEntitaeten(dokument)) {
        DebugLog("%s: declares entities, which no data file of the game may", name);
        xmlFreeDoc(dokument);
        return nullptr;
    }
    return dokument;
}

// Gives an empty string for a null document or a failed dump. The buffer belongs to libxml2 and is
// copied before it is freed.
std::string Ausgegeben(xmlDoc* dokument, const char* kodierung, bool eingerueckt) {
    xmlChar* text = nullptr;
    int laenge = 0;
    if (dokument) xmlDocDumpFormatMemoryEnc(dokument, &text, &laenge, kodierung, eingerueckt);
    if (!text) return {};
    std::string kopie(AlsChar(text), laenge);
    xmlFree(text);
    return kopie;
}

// Depth first, in document order: the node itself, its descendants, then its following siblings. A
// search that starts at an inner node can therefore find a match beside it, outside its own
// subtree.
xmlNode* SucheElement(const xmlChar* name, xmlNode* knoten) {
    for (; knoten; knoten = knoten->next) {
        if (knoten->type != XML_ELEMENT_NODE) continue;
        if (xmlStrEqual(knoten->name, name)) return knoten;
        if (xmlNode* const treffer = SucheElement(name, knoten->children)) return treffer;
    }
    return nullptr;
}

} // namespace

CXMLBaseFile::~CXMLBaseFile() { SetzeDokument(nullptr); }

// Frees the previous tree, even when the new one is null; xmlFreeDoc accepts null.
void CXMLBaseFile::SetzeDokument(xmlDoc* dokument) {
    xmlFreeDoc(m_pDokument);
    m_pDokument = dokument;
}

// A file that cannot be read or parsed still discards the document held before; only a null or
// empty path leaves it in place.
bool CXMLBaseFile::Load(const char* pfad) {
    if (!pfad || !*pfad) return false;
    const auto inhalt = GetFileHandler()->ReadAll(pfad);
    SetzeDokument(inhalt ? LiesDokument(*inhalt, pfad) : nullptr);
    return m_pDokument != nullptr;
}

xmlNode* CXMLBaseFile::Node(const xmlChar* name, xmlNode* start) const {
    if (!name || !*name || !m_pDokument) return nullptr;
    return SucheElement(name, start ? start : xmlDocGetRootElement(m_pDokument));
}

// The returned text is a copy that the caller must release with xmlFree.
xmlChar* CXMLBaseFile::Prop(const xmlChar* name, xmlNode* knoten) const {
    return name && knoten ? xmlGetProp(knoten, name) : nullptr;
}

// Overwrites the attribute or adds it. The result is the attribute's name, owned by the tree, or
// null on failure.
const xmlChar* CXMLBaseFile::Prop(xmlNode* knoten, const xmlChar* name, const xmlChar* wert) {
    const xmlAttr* const attribut = knoten && name && wert ? xmlSetProp(knoten, name, wert) : nullptr;
    return attribut ? attribut->name : nullptr;
}

// The new document has no root yet; the first CreateNode supplies it.
bool CXMLBaseFile::Create(const xmlChar* version) {
    if (!version) return false;
    SetzeDokument(xmlNewDoc(version));
    return m_pDokument != nullptr;
}

bool CXMLBaseFile::CreateNode(const xmlChar* name, xmlNode* eltern, xmlNode** erzeugt, const xmlChar* inhalt) {
    // The raw variant takes the content as plain text, so an & in it is escaped on output rather
    // than read as a reference.
    xmlNode* const knoten = m_pDokument && name ? xmlNewDocRawNode(m_pDokument, nullptr, name, inhalt) : nullptr;
    if (!knoten) return false;
    // Without a parent the node goes under the root, or becomes the root if there is none: of two
    // such calls after Create, the first makes the root and the second its child.
    if (!eltern) eltern = xmlDocGetRootElement(m_pDokument);
    if (eltern)
        xmlAddChild(eltern, knoten);
    else
        xmlDocSetRootElement(m_pDokument, knoten);
    if (erzeugt) *erzeugt = knoten;
    return true;
}

// Unlike the setter Prop, xmlNewProp does not look for an existing attribute of that name, so each
// name should be given once per node.
bool CXMLBaseFile::CreateProp(const xmlChar* name, const xmlChar* wert, xmlNode* knoten, xmlAttr** erzeugt) {
    xmlAttr* const attribut = m_pDokument && knoten ? xmlNewProp(knoten, name, wert) : nullptr;
    if (attribut && erzeugt) *erzeugt = attribut;
    return attribut != nullptr;
}

bool CXMLBaseFile::Save(const char* dateiname) const {
    // With a null encoding libxml2 uses the one recorded in the document. An empty result, as when
    // no document is loaded, writes no file.
    const std::string text = Ausgegeben(m_pDokument, nullptr, false);
    return dateiname && !text.empty() && NPlattform::SchreibeDatei(NPlattform::FreierPfadZumSchreiben(dateiname), text);
}

bool CXmlDatei::Parse(std::string_view inhalt, const char* name) {
    SetzeDokument(LiesDokument(inhalt, name));
    return m_pDokument != nullptr;
}

CXmlKnoten CXmlDatei::Wurzel() const { return CXmlKnoten(xmlDocGetRootElement(m_pDokument)); }
CXmlKnoten CXmlDatei::Suche(const char* name, CXmlKnoten start) const {
    return CXmlKnoten(Node(AlsXml(name), start.Roh()));
}

std::string_view CXmlKnoten::Name() const { return m_pKnoten ? AlsChar(m_pKnoten->name) : ""; }
// Joins the text of all descendants, not just the node's own.
std::string CXmlKnoten::Text() const { return Uebernimm(xmlNodeGetContent(m_pKnoten)).value_or(""); }
int CXmlKnoten::Zeile() const { return static_cast<int>(xmlGetLineNo(m_pKnoten)); }
std::optional<std::string> CXmlKnoten::Attribut(const char* name) const {
    return Uebernimm(xmlGetProp(m_pKnoten, AlsXml(name)));
}

int CXmlKnoten::Ganzzahl(const char* name, int vorgabe) const {
    const auto text = Attribut(name);
    // The default stands in only for a missing attribute; one that is present goes to LiesGanzzahl
    // whatever it holds.
    return text ? LiesGanzzahl(*text) : vorgabe;
}

std::vector<std::pair<std::string, std::string>> CXmlKnoten::Attribute() const {
    std::vector<std::pair<std::string, std::string>> attribute;
    for (const xmlAttr* attribut = m_pKnoten ? m_pKnoten->properties : nullptr; attribut; attribut = attribut->next) {
        // A value can consist of several nodes in the tree, so it is fetched through Attribut,
        // which joins them.
        attribute.emplace_back(AlsChar(attribut->name), Attribut(AlsChar(attribut->name)).value_or(""));
    }
    return attribute;
}

// Direct child elements only, in document order; an empty name takes them all.
std::vector<CXmlKnoten> CXmlKnoten::Kinder(std::string_view name) const {
    std::vector<CXmlKnoten> kinder;
    for (xmlNode* kind = xmlFirstElementChild(m_pKnoten); kind; kind = xmlNextElementSibling(kind)) {
        if (name.empty() || name == AlsChar(kind->name)) kinder.emplace_back(kind);
    }
    return kinder;
}

// The first direct child of that name, or an empty node. Here an empty name matches nothing,
// unlike in Kinder.
CXmlKnoten CXmlKnoten::Kind(std::string_view name) const {
    xmlNode* kind = xmlFirstElementChild(m_pKnoten);
    while (kind && name != AlsChar(kind->name)) kind = xmlNextElementSibling(kind);
    return CXmlKnoten(kind);
}
