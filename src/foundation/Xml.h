#pragma once

#include "spielkern/XMLBaseFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An element of a CXmlDatei, valid while that lives. A null element answers as if it were empty. Texts are UTF-8.
class CXmlKnoten {
public:
    explicit CXmlKnoten(_xmlNode* knoten = nullptr) : m_pKnoten(knoten) {}
    explicit operator bool() const { return m_pKnoten != nullptr; }
    _xmlNode* Roh() const { return m_pKnoten; }

    /// The element's name; empty for a null element.
    std::string_view Name() const;
    /// The text of the element and all its descendants.
    std::string Text() const;
    /// The line of the file on which the element begins.
    int Zeile() const;
    /// The attribute's value, or nothing when it is missing.
    std::optional<std::string> Attribut(const char* name) const;
    /// The attribute read like atoi; `vorgabe` when it is missing.
    int Ganzzahl(const char* name, int vorgabe = 0) const;
    /// All attributes, in the file's order.
    std::vector<std::pair<std::string, std::string>> Attribute() const;
    /// The child elements, or those of one name.
    std::vector<CXmlKnoten> Kinder(std::string_view name = {}) const;
    /// The first child element of that name, or a null element.
    CXmlKnoten Kind(std::string_view name) const;

private:
    _xmlNode* m_pKnoten;
};

/// CXMLBaseFile for the library's own readers and writers, which need not see libxml2.
class CXmlDatei : public CXMLBaseFile {
public:
    /// Parses a text; `name` is for the debug line about a malformed one.
    bool Parse(std::string_view inhalt, const char* name);
    /// The document's root element, or a null element.
    CXmlKnoten Wurzel() const;
    /// CXMLBaseFile::Node.
    CXmlKnoten Suche(const char* name, CXmlKnoten start = CXmlKnoten()) const;
};
