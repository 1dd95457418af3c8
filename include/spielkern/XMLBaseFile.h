#pragma once

#include "spielkern/Export.h"

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

/// A libxml2 document, read from the data archive or built and saved. Texts are UTF-8 (libxml2's xmlChar).
class SPIELKERN_API CXMLBaseFile {
public:
    CXMLBaseFile() = default;
    CXMLBaseFile(const CXMLBaseFile&) = delete;
    CXMLBaseFile& operator=(const CXMLBaseFile&) = delete;
    virtual ~CXMLBaseFile();

    /// Reads and parses a data file; false when it is missing or malformed.
    virtual bool Load(const char* pfad);
    /// The first element of that name, depth first from `start` (or the root) and through its later siblings.
    _xmlNode* Node(const unsigned char* name, _xmlNode* start) const;
    /// The attribute's value, to be freed with xmlFree; null when there is none.
    unsigned char* Prop(const unsigned char* name, _xmlNode* knoten) const;
    /// Sets the attribute and returns its name; null on failure.
    const unsigned char* Prop(_xmlNode* knoten, const unsigned char* name, const unsigned char* wert);
    /// Starts a new document of that XML version.
    bool Create(const unsigned char* version);
    /// Adds an element; without a parent it becomes the root, or a child of the root if there is one.
    bool CreateNode(const unsigned char* name, _xmlNode* eltern, _xmlNode** erzeugt, const unsigned char* inhalt);
    bool CreateProp(const unsigned char* name, const unsigned char* wert, _xmlNode* knoten, _xmlAttr** erzeugt);
    bool Save(const char* dateiname) const;
    /// Deletes an object that was made with new.
    void Release() { delete this; }

protected:
    void SetzeDokument(_xmlDoc* dokument);

    _xmlDoc* m_pDokument = nullptr;
};
