#pragma once

#include "exchange/MapXmlState.h"

#include <libxml/tree.h>

#include <QString>

// The value checks of the tax-return XML against the canton schema: the declaration of a
// map element is looked up by name (and by its parent where names repeat), a required value
// that is missing is reported, and a value is tested against its type and restrictions and
// normalised to the form the schema expects. Element order and repetitions are left to the
// validator that runs on the finished document.
namespace exchange {

// The message for the element's value (empty when it passes); the value is normalised in
// place and the label names the element for the user. Without a loaded schema, and for an
// element the schema does not know, nothing is reported and the label stays empty.
QString CheckMapValue(QString& value, QString& label, const RowArray& rows, const QString& loadedForm,
                      const QString& sheetEntry, const xmlNode* node);
QString CheckAgainstSchema(QString& value, QString& label, const xmlNode* node);
// The checks of the built-in and known types; the message for a value of the wrong kind.
QString CheckBaseType(QString& value, const QString& type);
// The restriction of a declaration (or of its simple type): false when the value fails.
bool CheckRestriction(QString& value, QString& message, const xmlNode* declaration);
// The declaration's attribute, or when that is blank the same attribute of the first
// element of the schema that refers to the name.
QString GetSchemaAttribute(const xmlNode* declaration, const QString& elementName, const SchemaDocument& schema,
                           const char* attribute);

// E-mail addresses as the schema's pattern accepts them: dot-atoms before and behind the "@".
bool IsEmailAddress(const QString& text);
bool IsDotAtom(const QString& text);
bool IsAtomText(const QString& text);

}  // namespace exchange
