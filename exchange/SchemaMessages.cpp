#include "exchange/SchemaMessages.h"

#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Texts.h"
#include "core/XmlDocument.h"

#include <libxml/xmlerror.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace exchange {
namespace {

QString text(const char* key) { return core::GetSprachText(QLatin1String(key)); }

// "{urn:…}UID" or "ssk:canton" without its namespace or prefix.
QString localName(QString name) {
  if (const qsizetype brace = name.lastIndexOf(QLatin1Char('}')); brace >= 0) name = name.mid(brace + 1);
  if (const qsizetype colon = name.lastIndexOf(QLatin1Char(':')); colon >= 0) name = name.mid(colon + 1);
  return name;
}

QString captionOf(const SchemaDocument& schema, const QString& element) {
  const QString name = localName(element);
  for (const xmlNode* declaration : schema.named(name, "element"))
    if (const xmlNode* documentation = SchemaDocument::firstBelow(declaration, "annotation", "documentation")) {
      const QString caption = core::XmlDocument::text(documentation).trimmed();
      if (!caption.isEmpty()) return caption;
    }
  return name;
}

QString captured(const QString& message, const char* pattern) {
  const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(message);
  return match.hasMatch() ? match.captured(1) : QString();
}

// The value the validator quotes: "The value 'x' …" or "'x' is not a valid value …".
QString quotedValue(const QString& message) {
  const QString value = captured(message, "The value '([^']*)'");
  return value.isEmpty() ? captured(message, "^Element '[^']*': '([^']*)' is not") : value;
}

// The patterns of the shipped schemas, said in words; another pattern only as a wrong form.
QString patternWords(const QString& message) {
  const QString pattern = captured(message, "pattern '(.*)'\\.?$");
  if (pattern == QLatin1String("CHE[0-9]{9}")) return text("msgSchemaMusterUID");
  if (pattern == QLatin1String("\\d\\d")) return text("msgSchemaMusterZweiZiffern");
  if (pattern == QLatin1String("\\d|\\d\\d")) return text("msgSchemaMusterZiffern");
  if (pattern.contains(QLatin1Char('@'))) return text("msgSchemaMusterEMail");
  return text("msgSchemaForm").arg(quotedValue(message));
}

// Of the elements the validator expected next, the first the schema requires; else the first.
QString missingElement(const SchemaDocument& schema, const QString& message) {
  const QStringList expected =
      captured(message, "Expected is (?:one of )?\\( ([^)]*) \\)").split(QStringLiteral(", "), Qt::SkipEmptyParts);
  for (const QString& name : expected) {
    const std::vector<xmlNode*> declarations = schema.named(localName(name), "element");
    const bool optional = !declarations.empty() && std::all_of(declarations.begin(), declarations.end(), [](const xmlNode* d) {
      return core::XmlDocument::attribute(d, "minOccurs") == QLatin1String("0");
    });
    if (!optional) return name;
  }
  return expected.value(0);
}

void logOriginal(const SchemaDocument::ValidationError& error) {
  // The log is a record: a log that cannot be written does not stop the check.
  try {
    core::LogAction(QStringLiteral("Schema"), QString::number(error.line), error.text);
  } catch (const core::Error&) {
  }
}

}  // namespace

QString SchemaErrorLine(const SchemaDocument& schema, const SchemaDocument::ValidationError& error) {
  logOriginal(error);
  const QString& message = error.text;
  QString element = error.element;
  QString what;
  switch (error.code) {
    case XML_SCHEMAV_CVC_PATTERN_VALID:
      what = patternWords(message);
      break;
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
      what = text("msgSchemaZuLang").arg(quotedValue(message));
      break;
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
    case XML_SCHEMAV_CVC_LENGTH_VALID:
      what = text("msgSchemaUngueltig").arg(quotedValue(message));
      break;
    case XML_SCHEMAV_ELEMENT_CONTENT:
      if (message.contains(QLatin1String("Missing child"))) {
        // The element that is missing, not the one that lacks it.
        if (const QString expected = missingElement(schema, message); !expected.isEmpty()) element = expected;
        what = text("msgSchemaFehlt");
      } else {
        what = text("msgSchemaNichtErwartet");
      }
      break;
    default:
      break;
  }
  if (what.isEmpty()) what = text("msgSchemaFehler");
  // A document that does not parse names no element: its line stands for the field.
  const QString caption = element.isEmpty()
                              ? core::GetSprachText(QStringLiteral("Zeile")) + QLatin1Char(' ') + QString::number(error.line)
                              : captionOf(schema, element);
  return caption + QStringLiteral(": ") + what;
}

}  // namespace exchange
