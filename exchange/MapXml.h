#pragma once

#include "exchange/MapXmlState.h"

#include <libxml/tree.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

// The tax-return XML written from the canton's map: the map's element tree is the tree of
// the document, its leaf texts are value codes. The document grows in gBarcodeData; the
// result of a run is the text of every check message, grouped by element, sheet and
// schedule line, blank when the return passed the value checks and the schema validator.
namespace exchange {

// Loads the schema (the first entry of the Chr(255)-separated list, when the file exists)
// and the map of the build ("<KT>/<KT><yy><NatJur>_map.xml" in the program folder), then
// walks the map from the element named `rootName`, appending the XML to gBarcodeData. With
// a schema loaded, the finished document is validated too. A map or schema that cannot be
// used is reported by a message naming its file, followed by the writer's failure, and
// mapXmlState().documentFailed tells the caller that the document is not to be sent. When a step of the walk fails, its error is
// shown, the walk goes on for the messages, and gBarcodeData is set back to what the caller
// had written, so no incomplete document remains; the result then ends with the failure.
QString BuildMapXml(const QString& rootName, const QString& schemaList, std::int16_t progressFlag);

// Writes one map node and its subtree; appends its messages. A value with characters that
// XML 1.0 forbids is written without them, and a message names its element.
void WriteMapNode(QString& loadedForm, const RowArray& rows, QString& messages, const xmlNode* node,
                  std::int16_t recordIndex, std::int16_t groupIndex, std::int16_t positionIndex,
                  const QString& sheetEntry);
// Appends the copied attributes of the node (namespace declarations, "xml…" and "xsi…"
// attributes, minorVersion, and in GR and SG the ID n − 1) and returns them.
QString WriteMapAttributes(const xmlNode* node, std::int16_t n);

// "1" for a question answered yes, "0" for no, "" when there is no such question.
QString MapQuestionValue(const QString& key);
QString KonfessionCode(std::int32_t number);
QString ZivilstandCode(std::int32_t number);
// Escaping of element and attribute values: blank pairs halved, the five markup characters
// as entities, control characters and the other characters XML 1.0 forbids (lone
// surrogates, U+FFFE, U+FFFF) removed, trimmed.
QString XmlEscape(const QString& text);
// Appends the canton element to a closing "ssk:cantonExtension".
void KantonExtensionSchreiben(const QString& elementName);

// The text as ISO-8859-1 bytes; characters beyond Latin-1 as numeric character references.
QByteArray latin1WithReferences(const QString& text);
// Appends the text to gBarcodeData as ISO-8859-1.
void appendXml(const QString& text);

}  // namespace exchange
