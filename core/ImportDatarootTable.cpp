#include "core/ImportDatarootTable.h"

#include "core/DbState.h"
#include "core/ReferenceFiles.h"
#include "core/ReferenceUpdateLog.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"
#include "platform/RowSet.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <optional>

namespace core {
namespace {

const QString kProc = QStringLiteral("ImportDatarootTable");

bool isChangeDate(const QString& element) {
  return element == QLatin1String("Modifiziert") || element == QLatin1String("Modifziert") ||
         element == QLatin1String("Modified");
}

bool hasTextKey(const QString& table) {
  return table == QLatin1String("WAEHRUNG") || table == QLatin1String("WAEHRUNGNEU");
}

bool isNumber(const QString& text) {
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(number);
}

// A codec refusal: the value, not the database, is at fault.
bool isConversion(const platform::DbError& error) {
  return error.number == platform::dberr::kTypeConversion || error.number == platform::dberr::kNumericOverflow;
}

// A stored date as the row set reads it ("dd.mm.yyyy[ hh:mm:ss]"), or ISO text in a text column.
std::optional<QDateTime> storedDate(const QString& text) {
  for (const char* form : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
    const QDateTime moment = QDateTime::fromString(text.trimmed(), QLatin1String(form));
    if (moment.isValid()) return moment;
  }
  return std::nullopt;
}

class RowImport {
 public:
  RowImport(platform::RowSet& set, const QString& listName, const QString& table)
      : set_(set), listName_(listName), table_(table) {}

  platform::DbResult<void> import(const ReferenceRow& row) {
    if (row.empty()) {
      LogReferenceUpdate(kProc, listName_, platform::dberr::kItemNotFound,
                         QStringLiteral("Eine Zeile von %1 hat keinen Schlüssel.").arg(table_));
      return {};
    }
    const QString& key = row.front().text;
    if (!hasTextKey(table_) && !isNumber(key)) return skipRow(key);
    const QString keyColumn = set_.columns().front().name;
    auto found = set_.findFirst(keyColumn, key);
    if (!found.ok()) return isConversion(found.error()) ? skipRow(key) : platform::DbResult<void>(found.error());
    if (found.value()) {
      if (auto editing = set_.edit(); !editing.ok()) return editing;
    } else {
      if (auto adding = set_.addNew(); !adding.ok()) return adding;
      if (auto keyed = set_.setValue(keyColumn, key); !keyed.ok()) return skipRow(key);
    }
    for (std::size_t i = 1; i < row.size(); ++i) store(row[i]);
    return set_.update();
  }

 private:
  platform::DbResult<void> skipRow(const QString& key) {
    LogReferenceUpdate(
        kProc, listName_, platform::dberr::kTypeConversion,
        QStringLiteral("Der Schlüssel '%1' passt nicht zur Tabelle %2; die Zeile fehlt.").arg(key, table_));
    return {};
  }

  // The table's column of that name, found without regard to case; an element naming none
  // is logged once per file.
  std::optional<QString> column(const QString& name) {
    for (const auto& def : set_.columns())
      if (def.name.compare(name, Qt::CaseInsensitive) == 0) return def.name;
    if (!unknown_.contains(name)) {
      unknown_.insert(name);
      LogReferenceUpdate(kProc, listName_, platform::dberr::kItemNotFound,
                         QStringLiteral("Das Element '%1' ist keine Spalte der Tabelle %2.").arg(name, table_));
    }
    return std::nullopt;
  }

  void skipValue(const QString& column, const QString& text, const QString& description) {
    LogReferenceUpdate(kProc, listName_, platform::dberr::kTypeConversion,
                       QStringLiteral("%1.%2 = '%3': %4").arg(table_, column, text, description));
  }

  void store(const ReferenceElement& element) {
    if (isChangeDate(element.name)) {
      storeChangeDate(element);
      return;
    }
    const auto name = column(element.name);
    if (!name) return;
    if (auto stored = set_.setValue(*name, element.text); !stored.ok())
      skipValue(*name, element.text, stored.error().text);
  }

  void storeChangeDate(const ReferenceElement& element) {
    const auto name = column(table_ == QLatin1String("Fuss_Kt") ? QStringLiteral("Modifziert") : element.name);
    if (!name) return;
    const QDate date = QDate::fromString(element.text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
      skipValue(*name, element.text, QStringLiteral("kein Datum"));
      return;
    }
    auto current = set_.value(*name);
    if (!current.ok()) return;
    const QString text = current->toString();
    if (!text.isEmpty()) {
      const auto stored = storedDate(text);
      if (!stored || QDateTime(date, QTime(0, 0)) <= *stored) return;
    }
    if (auto stored = set_.setValue(*name, date.toString(QStringLiteral("dd.MM.yyyy"))); !stored.ok())
      skipValue(*name, element.text, stored.error().text);
  }

  platform::RowSet& set_;
  const QString& listName_;
  const QString& table_;
  QSet<QString> unknown_;
};

platform::DbError fileError(const QString& text, int number) {
  return platform::dbError(platform::DbErrorKind::Other, text, number);
}

}  // namespace

std::vector<xmlNode*> DatarootRowNodes(const XmlDocument& doc, const QString& table) {
  xmlNode* root = doc.root();
  if (!root || !xmlStrEqual(root->name, reinterpret_cast<const xmlChar*>("dataroot"))) return {};
  return doc.children(root, table.toUtf8().constData());
}

std::vector<ReferenceRow> DatarootRows(const XmlDocument& doc, const QString& table) {
  std::vector<ReferenceRow> rows;
  for (const xmlNode* node : DatarootRowNodes(doc, table)) {
    ReferenceRow row;
    for (const xmlNode* child = node->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE)
        row.push_back({QString::fromUtf8(reinterpret_cast<const char*>(child->name)), XmlDocument::text(child)});
    rows.push_back(std::move(row));
  }
  return rows;
}

platform::DbResult<void> ImportReferenceRows(platform::Database& db, const QString& listName, const QString& table,
                                             const std::vector<ReferenceRow>& rows) {
  auto set = platform::RowSet::open(db, table);
  if (!set.ok()) return set.error();
  RowImport import(set.value(), listName, table);
  for (const ReferenceRow& row : rows) {
    if (auto done = import.import(row); !done.ok()) return done;
    platform::dialogs().progressNext(QString());
  }
  return {};
}

platform::DbResult<void> ImportDatarootTable(const QString& listName, const QString& table) {
  const QString path = ReferenceXmlFile(listName);
  if (!QFileInfo(path).isFile())
    return fileError(QStringLiteral("Die Datei %1 fehlt.").arg(path), platform::dberr::kFileNotFound);
  const auto doc = LoadReferenceXml(path);
  if (!doc)
    return fileError(QStringLiteral("Die Datei %1 ist kein gültiges XML.").arg(path),
                     platform::dberr::kUnrecognizedFormat);
  const std::vector<ReferenceRow> rows = DatarootRows(*doc, table);
  if (rows.empty()) return {};
  if (!gKundeDB())
    return fileError(QStringLiteral("Die Kundendatenbank ist nicht geöffnet."), platform::dberr::kObjectClosed);
  return ImportReferenceRows(*gKundeDB(), listName, table, rows);
}

}  // namespace core
