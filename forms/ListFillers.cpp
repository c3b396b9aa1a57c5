#include "forms/ListFillers.h"

#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>

#include <optional>

namespace forms::fillers {
namespace {

const QString kBlank = QStringLiteral(" ");
const QChar kTab = QLatin1Char('\t');
const QChar kTick(252);

QString municipalityQuery(const QString& columns, const QString& extra = {}) {
  return QStringLiteral("SELECT ") + columns +
         QStringLiteral(" FROM VGemeinde INNER JOIN Bezirk ON VGemeinde.BezirkID = Bezirk.BezirkID "
                        "INNER JOIN Kanton ON Bezirk.KantonID = Kanton.KantonID WHERE Kanton.KantonBez = ?") +
         extra + QStringLiteral(" ORDER BY VGemeinde.GmdName");
}

// The rows of a query, or nothing after showing the database's error.
std::optional<platform::SqlRows> query(const QString& sql, const QVariantList& params) {
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return std::nullopt;
  auto rows = db->select(sql, params);
  if (!rows.ok()) {
    platform::dialogs().msgBoxVLM(rows.error().description() + QLatin1Char(' ') + QString::number(rows.error().number), 0,
                                  core::gProjekt().Caption);
    return std::nullopt;
  }
  return std::move(rows).value();
}

QString column(const platform::SqlRows& rows, const QVariantList& row, const QString& name) {
  for (qsizetype i = 0; i < rows.columns.size(); ++i)
    if (rows.columns[i].compare(name, Qt::CaseInsensitive) == 0) return row.value(i).toString();
  return {};
}

QString gemeindeValue(const QString& key) { return core::feldTextIn(core::gGemeindeFelder(), key).trimmed(); }

// The text value of the current page at an index; "" outside the array.
QString pageText(const FillContext& context, int index) {
  const core::ValueArray& va = core::valueArrays(context.isGH).VA;
  return va.contains(context.iPage, index) ? va(context.iPage, index) : QString();
}

int offsetOf(const QString& rest) {
  try {
    return static_cast<int>(core::numericValue(rest));
  } catch (const core::Error&) {
    return 0;
  }
}

// The lines of a text file of the program folder (ANSI), or nothing when it does not exist.
std::optional<QStringList> readLines(const QString& path) {
  QFile file(platform::resolvePath(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList lines = platform::win1252::decode(file.readAll()).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return lines;
}

bool isGE() { return core::gProjekt().Kanton() == QStringLiteral("GE"); }

void ownEntries(const core::ListEntries& entries, core::DropDownRows& list, const FillContext& context) {
  list.clear();
  list.minWidth0 = context.fieldWidth;
  list.addRow(kBlank);
  for (const core::ListEntry& entry : entries) {
    const QString description = entry.description.value_or(QString());
    list.addRow(description.isEmpty() ? entry.value : entry.value + kTab + description);
  }
}

// The lists found only under "CH" are offered where their kind of form is in use.
bool chListOffered(const QString& listName, const FillContext& context) {
  const QString kanton = core::gProjekt().Kanton();
  auto among = [&](std::initializer_list<const char*> codes) {
    for (const char* code : codes)
      if (kanton == QLatin1String(code)) return true;
    return false;
  };
  const QString head = listName.left(2);
  if (head == QStringLiteral("D3")) return context.formCode == QStringLiteral("D3") && !among({"ZH", "GR", "LU"});
  if (head == QStringLiteral("D1")) return context.pageGroup == QStringLiteral("D1L") && !among({"BL", "SO", "SG", "VD", "VS"});
  if (head == QStringLiteral("US")) return context.pageGroup == QStringLiteral("USL");
  if (head == QStringLiteral("D2")) return context.formCode == QStringLiteral("D2") && !among({"ZH", "LU", "GR"});
  if (head == QStringLiteral("ED")) return kanton != QStringLiteral("LU");
  return true;
}

bool fillFromXml(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                 std::int16_t language, core::DropDownRows& list, const QString& canton, const FillContext& context,
                 int depth) {
  try {
    const core::ConfigListFile* file = core::sharedConfigLists();
    if (file == nullptr || language < 1 || language > 3) return false;
    QString lookup = canton.isEmpty() ? core::gProjekt().Kanton() : canton;
    if (lookup == QStringLiteral("BF")) lookup = QStringLiteral("BE");
    const QString name = formCode + QLatin1Char('_') + page + QLatin1Char('_') + kind;
    const QString kindOfTaxpayer = core::KindOfTaxpayer();
    if (const core::ConfigList* found = file->uniqueFieldList(kindOfTaxpayer, lookup, name, fieldIndex))
      return FillCboList(*found, list, language, context, depth);
    if (const core::ConfigList* found = file->uniqueFieldList(kindOfTaxpayer, QStringLiteral("CH"), name, fieldIndex))
      return chListOffered(name, context) && FillCboList(*found, list, language, context, depth);
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

const QStringList& cantonCodes() {
  static const QStringList codes{"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE",
                                 "NW", "OW", "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH"};
  return codes;
}

bool FillComboFromXml(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                      std::int16_t language, core::DropDownRows& list, const QString& canton, const FillContext& context) {
  return fillFromXml(formCode, page, kind, fieldIndex, language, list, canton, context, 0);
}

bool FillCboList(const core::ConfigList& configList, core::DropDownRows& list, std::int16_t language,
                 const FillContext& context, int depth) {
  const core::ListEntries& entries = configList.entriesWithFallback(language);
  if (entries.empty()) return false;
  for (const core::ListEntry& entry : entries)
    if (!entry.description) return false;
  const QString t = entries.front().value;
  const core::Projekt& p = core::gProjekt();
  auto starts = [&](const char* keyword) { return t.startsWith(QLatin1String(keyword)); };
  auto is = [&](const char* keyword) { return t == QLatin1String(keyword); };
  auto rest = [&](const char* keyword) { return t.mid(static_cast<qsizetype>(qstrlen(keyword))); };
  auto nested = [&](const char* form, std::int16_t field) {
    if (depth > 0) return false;
    return fillFromXml(QString::fromLatin1(form), QStringLiteral("A"), QStringLiteral("A"), field, language, list,
                       QStringLiteral("CH"), context, depth + 1);
  };
  if (t.isEmpty()) {
    ownEntries(entries, list, context);
  } else if (is("GemeindeListeBE") || is("LTypListeListe") || is("ZH_Kinder")) {
    // These lists keep the rows the drop-down holds.
  } else if (starts("GemeindeListe")) {
    const QString offset = rest("GemeindeListe");
    const QString canton =
        offset.trimmed().isEmpty() ? QString() : pageText(context, context.fieldIndex + offsetOf(offset)).trimmed();
    if (p.Kanton() == QStringLiteral("NE") && context.pageGroup.mid(1, 2).toInt() >= 70) return false;
    if (p.Kanton() == QStringLiteral("ZG") && canton == QStringLiteral("AU")) FillListFromTextFile(list, false, false, false);
    else FillGemeindeList(list, canton);
  } else if (is("GEAlle")) {
    FillGemeindeBfsList(list, p.Kanton(), true, context);
  } else if (is("TitelArt")) {
    FillTitelArtList(list, context.formCode);
  } else if (starts("GEGemeindeListe")) {
    const QString canton = pageText(context, context.fieldIndex + offsetOf(rest("GEGemeindeListe"))).trimmed();
    if (canton == QStringLiteral("AU")) FillListFromTextFile(list, false, true, false);
    else FillGemeindeBfsList(list, canton, false, context);
  } else if (is("PAYS")) {
    FillListFromTextFile(list, false, false, true);
  } else if (is("LiegSitz")) {
    FillFmList(list, context);
  } else if (is("WAEHRUNG")) {
    FillWaehrungList(list);
  } else if (starts("D1Liste")) {
    return nested("D1", 3);
  } else if (starts("D3Liste")) {
    return nested("D3", 1);
  } else if (starts("D2Liste")) {
    return nested("D2", 2);
  } else if (isGE() && is("TauxCapGE")) {
    core::cantonLayer().FormatKantonListe(list, context.fieldWidth);
  } else if (isGE() && starts("DomicilListe")) {
    const QString offset = rest("DomicilListe");
    if (offset.isEmpty()) {
      list.clear();
      list.addRow(kBlank);
    } else {
      FillDomicilList(list, static_cast<std::int16_t>(context.fieldIndex + offsetOf(offset)), context);
    }
  } else if (isGE() && is("CodeInGE")) {
    FillGemeindeBfsList(list, QStringLiteral("GE"), false, context);
  } else if (isGE() && is("CodeExGE")) {
    FillKantonLandList(list, false);
  } else if (isGE() && is("PartI")) {
    core::cantonLayer().FillTeilListe(list, false);
  } else if (isGE() && is("PartII")) {
    core::cantonLayer().FillTeilListe(list, true);
  } else {
    ownEntries(entries, list, context);
  }
  if (list.minWidth0 < context.fieldWidth) list.minWidth0 = context.fieldWidth;
  return true;
}

void FillGemeindeList(core::DropDownRows& list, const QString& requested) {
  const QString kanton = core::gProjekt().Kanton();
  const QString canton = cantonCodes().contains(requested) ? requested : kanton;
  const bool byPostcode = kanton == QStringLiteral("BE") || kanton == QStringLiteral("NE") || kanton == QStringLiteral("NW") ||
                          kanton == QStringLiteral("ZG");
  QString sql;
  QString nameColumn = QStringLiteral("GmdName");
  QString secondColumn = QStringLiteral("PLZ");
  if (byPostcode) {
    sql = municipalityQuery(QStringLiteral("VGemeinde.VGmdID, VGemeinde.PLZ, VGemeinde.GmdName"));
  } else if (isGE()) {
    sql = municipalityQuery(QStringLiteral("VGemeinde.*"));
    secondColumn = QStringLiteral("BFSNr");
  } else {
    sql = QStringLiteral(
        "SELECT DISTINCT WGemeinde.WGmdName, WGemeinde.WGmdID, WGemeinde.PLZ FROM WGemeinde "
        "INNER JOIN VGemeinde ON WGemeinde.VGmdID = VGemeinde.VGmdID "
        "INNER JOIN Bezirk ON VGemeinde.BezirkID = Bezirk.BezirkID "
        "INNER JOIN Kanton ON Bezirk.KantonID = Kanton.KantonID WHERE Kanton.KantonBez = ? ORDER BY WGemeinde.WGmdName");
    nameColumn = QStringLiteral("WGmdName");
  }
  const std::optional<platform::SqlRows> rows = query(sql, {canton});
  if (!rows) return;
  list.clear();
  if (isGE()) list.addRow(kBlank);
  QString first;
  if (canton == kanton) {
    if (isGE()) {
      first = core::feldTextIn(core::gFelder(), QStringLiteral("Ort")).trimmed();
      if (!first.isEmpty()) list.addRow(first + kTab + core::feldTextIn(core::gFelder(), QStringLiteral("PLZ")).trimmed());
    } else {
      first = gemeindeValue(QStringLiteral("GmdName"));
      if (!first.isEmpty())
        list.addRow(first + kTab + gemeindeValue(byPostcode ? QStringLiteral("PLZ") : QStringLiteral("BFSNr")));
    }
  }
  for (const QVariantList& row : rows->rows) {
    const QString name = column(*rows, row, nameColumn);
    if (name.isEmpty() || (!first.isEmpty() && name == first)) continue;
    list.addRow(name + kTab + column(*rows, row, secondColumn));
  }
}

void FillGemeindeBfsList(core::DropDownRows& list, const QString& requested, bool append, const FillContext& context) {
  const QString canton = cantonCodes().contains(requested) ? requested : core::gProjekt().Kanton();
  const std::optional<platform::SqlRows> rows =
      query(municipalityQuery(QStringLiteral("VGemeinde.VGmdID, VGemeinde.PLZ, VGemeinde.GmdName, VGemeinde.BFSNr"),
                              QStringLiteral(" AND VGemeinde.VGmdID <> 3008")),
            {canton});
  if (!rows) return;
  list.clear();
  list.addRow(kBlank);
  QString clientBfs;
  const QString clientName = gemeindeValue(QStringLiteral("GmdName"));
  if (canton == QStringLiteral("GE") && !clientName.isEmpty()) {
    clientBfs = gemeindeValue(QStringLiteral("BFSNr"));
    list.addRow(clientBfs + kTab + clientName);
  }
  for (const QVariantList& row : rows->rows) {
    const QString name = column(*rows, row, QStringLiteral("GmdName"));
    const QString bfs = column(*rows, row, QStringLiteral("BFSNr")).trimmed();
    if (name.isEmpty() || bfs.isEmpty() || bfs == QStringLiteral("0")) continue;
    if (!clientBfs.isEmpty() && bfs == clientBfs) continue;
    if (bfs == QStringLiteral("6621") && context.formCode == QStringLiteral("HC")) {
      for (const char* quarter : {" - Cité", " - Eaux-Vives", " - Petit-Saconnex", " - Plainpalais"})
        list.addRow(bfs + kTab + name + QString::fromUtf8(quarter));
    } else {
      list.addRow(bfs + kTab + name);
    }
  }
  if (append) FillKantonLandList(list, true);
}

void FillKantonLandList(core::DropDownRows& list, bool append) {
  const std::optional<QStringList> lines = readLines(core::gProjekt().Pfad + QStringLiteral("GE\\CodeLand.txt"));
  if (!lines) return;
  if (!append) {
    list.clear();
    list.addRow(kBlank);
  }
  const QString kanton = core::gProjekt().Kanton();
  for (const QString& code : cantonCodes()) {
    if (code == kanton) continue;
    list.addRow((isGE() ? core::cantonLayer().KantonCodeNummer(code) : QString()) + kTab + code);
  }
  for (const QString& line : *lines) {
    const QString code = line.left(4).trimmed();
    if (code.isEmpty() || code == QStringLiteral("8100")) continue;
    list.addRow(code + kTab + line.mid(5).trimmed());
  }
}

void FillListFromTextFile(core::DropDownRows& list, bool municipalities, bool withCode, bool keepSwitzerland) {
  const core::Projekt& p = core::gProjekt();
  const QString file = municipalities ? QStringLiteral("\\CHGemeinden.txt") : QStringLiteral("\\CodeLand.txt");
  const std::optional<QStringList> lines = readLines(p.Pfad + p.Kanton() + file);
  if (!lines) return;
  list.clear();
  list.addRow(kBlank);
  for (const QString& line : *lines) {
    const QString name = isGE() ? line.mid(5).trimmed() : line;
    const QString code = isGE() ? line.left(4) : QString();
    if (name.isEmpty()) continue;
    if (name == QStringLiteral("Suisse") && !keepSwitzerland) continue;
    list.addRow(withCode ? code + kTab + name : name);
  }
}

void FillWaehrungList(core::DropDownRows& list) {
  const std::int16_t year = core::gProjekt().Year();
  auto read = [&](const QString& condition, const QVariantList& codes) -> std::optional<platform::SqlRows> {
    const QString sql = QStringLiteral("SELECT Whrg FROM Waehrung_Def WHERE Jahr = ? AND ") + condition + QStringLiteral(" ORDER BY Whrg");
    std::optional<platform::SqlRows> rows = query(sql, QVariantList{year - 1} + codes);
    if (rows && rows->rows.empty()) rows = query(sql, QVariantList{year - 2} + codes);
    return rows;
  };
  const std::optional<platform::SqlRows> main = read(QStringLiteral("(Whrg = ? OR Whrg = ?)"), {"USD", "EUR"});
  if (!main) return;
  list.clear();
  list.addRow(kBlank);
  list.addRow(QStringLiteral("CHF"));
  for (const QVariantList& row : main->rows) list.addRow(row.value(0).toString());
  const std::optional<platform::SqlRows> others = read(QStringLiteral("Whrg <> ? AND Whrg <> ? AND Whrg <> ?"), {"USD", "EUR", "CHF"});
  if (!others) return;
  for (const QVariantList& row : others->rows) {
    const QString code = row.value(0).toString().trimmed();
    if (!code.isEmpty()) list.addRow(code + kTab);
  }
}

void FillKantonList(core::DropDownRows& list, bool ownCantonFirst, bool withAbroad) {
  const QString kanton = core::gProjekt().Kanton();
  list.clear();
  list.addRow(kBlank);
  if (ownCantonFirst) list.addRow(kanton + kTab + core::GetSprachText(kanton));
  for (const QString& code : cantonCodes())
    if (code != kanton) list.addRow(code + kTab + core::GetSprachText(code));
  if (withAbroad) list.addRow(QStringLiteral("AU\tÉtranger"));
}

void FillDomicilList(core::DropDownRows& list, std::int16_t index, const FillContext& context) {
  const QString kind = pageText(context, index).trimmed();
  if (kind == QStringLiteral("Ca")) FillKantonList(list, false, false);
  else if (kind == QStringLiteral("Pa")) FillListFromTextFile(list, false, false, false);
  else FillGemeindeList(list, QString());
}

void FillFmList(core::DropDownRows& list, const FillContext& context) {
  if (context.formCode == QStringLiteral("FM")) FillGemeindeList(list, pageText(context, 6).trimmed());
  else if (pageText(context, 4).trimmed() == QString(kTick)) FillListFromTextFile(list, false, false, false);
  else if (pageText(context, 2).trimmed() != QString(kTick)) FillListFromTextFile(list, true, false, false);
  else FillGemeindeList(list, QString());
}

void FillTitelArtList(core::DropDownRows& list, const QString& formCode) {
  const core::Projekt& p = core::gProjekt();
  const std::optional<QStringList> lines =
      readLines(p.Pfad + QStringLiteral("\\") + formCode + QStringLiteral("_TitelArt") + QString::number(p.Sprachwahl) + QStringLiteral(".txt"));
  if (!lines) return;
  list.clear();
  for (const QString& line : *lines) {
    const QString text = line.mid(5);
    if (!text.isEmpty()) list.addRow(text);
  }
}

void FillGemeindeNamenList(core::DropDownRows& list) {
  const std::optional<platform::SqlRows> rows = query(
      municipalityQuery(QStringLiteral("VGemeinde.VGmdID, VGemeinde.PLZ, VGemeinde.GmdName"), QStringLiteral(" AND VGemeinde.VGmdID <> 3008")),
      {core::gProjekt().Kanton()});
  if (!rows) return;
  list.clear();
  if (isGE()) list.addRow(kBlank);
  const QString first = gemeindeValue(QStringLiteral("GmdName"));
  list.addRow(first);
  for (const QVariantList& row : rows->rows) {
    const QString name = column(*rows, row, QStringLiteral("GmdName"));
    if (!name.isEmpty() && name != first) list.addRow(name);
  }
}

}  // namespace forms::fillers
