/*
 * Looks up texts in a table read from the language file on the first request. GetSprachText
 * settles the language number, loads the table if needed and then searches it. The table stays in
 * memory until resetSprachTexts, even when the program folder in the project settings changes.
 */
#include "core/Texts.h"

#include "core/Projekt.h"
#include "core/XmlDocument.h"
#include "platform/Paths.h"

#include <QHash>

#include <optional>

namespace core {
namespace {

// key → language number → the first text in document order.
using TextTable = QHash<QString, QHash<QString, QString>>;

std::optional<TextTable>& table() {
  static std::optional<TextTable> loaded;
  return loaded;
}

std::optional<TextTable> loadTable(const QString& path) {
  const auto doc = XmlDocument::load(path);
  if (!doc) return std::nullopt;
  TextTable texts;
  for (xmlNode* elements : doc->children(doc->root(), "elements")) {
    QHash<QString, QString>& byLanguage = texts[XmlDocument::attribute(elements, "name")];
    for (xmlNode* element : doc->children(elements, "element")) {
      const QString language = XmlDocument::attribute(element, "sprache");
      if (!byLanguage.contains(language)) byLanguage.insert(language, XmlDocument::text(element));
    }
  }
  return texts;
}

}  // namespace

QString GetSprachText(const QString& key, std::int16_t language) {
  const Projekt& p = gProjekt();
  std::int16_t lang = language;
  // Sprachwahl wins when set; otherwise the zero-based Language is moved to numbering from 1, so
  // Language 1 looks for "2".
  if (lang == 0) lang = p.Sprachwahl != 0 ? p.Sprachwahl : static_cast<std::int16_t>(p.Language + 1);
  if (lang == 4) lang = 1;

  // A failed load leaves the table unset, so the next call tries the file again.
  if (!table()) table() = loadTable(platform::resolvePath(p.Pfad + QStringLiteral("SprachWahl.xml")));
  if (!table()) return {};
  const auto entry = table()->constFind(key);
  if (entry == table()->constEnd()) return {};
  return entry->value(QString::number(lang));
}

std::int16_t SprachNr(const QString& letter) {
  if (letter == QLatin1String("d")) return 1;
  if (letter == QLatin1String("f")) return 2;
  if (letter == QLatin1String("i")) return 3;
  return 0;
}

void resetSprachTexts() { table().reset(); }

}  // namespace core
