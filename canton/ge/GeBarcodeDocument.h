#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// A decoded Geneva barcode document read back: its elements with their attribute values in
// document order, for the import that places the values by the barcode maps.
namespace canton::ge::barcode {

// An element: its name, its attribute values by position and its element children (text,
// comments and other nodes do not count).
struct DocumentElement {
  QString name;
  QStringList attributes;
  std::vector<DocumentElement> children;
};

// The document: the identity element (the second child of the root "doc": type, name,
// address, postal code, place, register number) and the root's children in order.
struct BarcodeDocumentContent {
  DocumentElement identity;
  std::vector<DocumentElement> elements;
  // The form elements ("fh"), each with its id as attribute 0.
  std::vector<const DocumentElement*> forms() const;
};

// The largest file read as a barcode document.
inline constexpr qint64 kMaxBarcodeDocumentBytes = 16 * 1024 * 1024;

// Reads the bytes: Windows-1252 when the document declares ISO-8859-1 or no encoding (the
// program writes those bytes under that declaration), else as declared; no network, no
// document type, no entity expansion. A failure gives the message naming `shownName`: not
// XML, a document type, no root "doc" or no identity element.
std::variant<BarcodeDocumentContent, QString> ReadBarcodeDocument(const QByteArray& bytes, const QString& shownName);
// The same for a file; a missing, unreadable or too large file gives its message.
std::variant<BarcodeDocumentContent, QString> ReadBarcodeDocumentFile(const QString& path);

}  // namespace canton::ge::barcode
