// The walk of the Geneva barcode map's form entries over the open return.
#include "canton/ge/GeBarcodeWriter.h"

#include "canton/ge/GeChecks.h"

#include "core/ActionLog.h"
#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/ValueArrays.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <algorithm>
#include <limits>

namespace canton::ge::barcode {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QChar kBar(0xA6);

// The page groups whose entry is left out while the page has no state.
bool optionalGroup(const QString& group) {
  static const QStringList groups{QStringLiteral("B3L"), QStringLiteral("EAL"), QStringLiteral("EBL"), QStringLiteral("HJA"),
                                  QStringLiteral("VAL"), QStringLiteral("VBL"), QStringLiteral("TRL")};
  return groups.contains(group);
}

int wholeNumber(const QString& text) {
  // The fraction is dropped, so "2.9" gives 2, and the clamp keeps a huge number from wrapping in
  // the cast to int.
  const std::int64_t whole = core::amountOf(text).trunc().raw() / core::Currency::kScale;
  return static_cast<int>(std::clamp<std::int64_t>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The complement of a share: "0.25" gives "0.75". Blank text counts as 0 and so gives "1".
QString oneMinus(const QString& text) { return (core::Currency::fromInt(1) - core::amountOf(text)).toString(); }

// The text between the first and the second bar (to the end without a second); "" without a bar.
QStringView secondField(QStringView text) {
  const qsizetype first = text.indexOf(kBar);
  if (first < 0) return {};
  const qsizetype second = text.indexOf(kBar, first + 1);
  return second < 0 ? text.sliced(first + 1) : text.sliced(first + 1, second - first - 1);
}

// Returns the shared definition itself, not a copy, so changes made through it stay after the
// call. An unknown key throws, which ends the walk or the collecting step that asked.
schedules::Aufstellung& definition(const QString& key) {
  schedules::Aufstellung* found = schedules::scheduleState().gAufstellungen.Item(key);
  if (!found) throw core::Error(core::errc::kSubscriptOutOfRange, QStringLiteral("Aufstellung %1 nicht gefunden").arg(key));
  return *found;
}

}  // namespace

// The layer is held by reference and must outlive the writer.
BarcodeWriter::BarcodeWriter(core::CantonLayer& layer, MapParts parts, StoreForm store)
    : layer_(layer), parts_(std::move(parts)), store_(std::move(store)) {}

void BarcodeWriter::WriteXmlWert(const QString& f, const QString& c, const QString& type, const QString& value,
                                 const QString& conversion, const QString& zeroRule, const QString& m) {
  // The place name is replaced by its code before PrepareValue runs, so the value type shapes the
  // code and not the name.
  QString converted = value;
  if (conversion == QLatin1String("-1")) converted = OrtCodeNummer(value);
  else if (conversion == QLatin1String("-2")) converted = KantonCodeNummer(value);
  const QString v = PrepareValue(type, converted, zeroRule, m);
  const QString mText = NumberText(m);
  // With m at 1 a blank value is still written, as v="". With another m it leaves no trace, which
  // lets the tags around it vanish.
  if (core::isBlank(v) && mText != QLatin1String("1")) return;
  text_ += u"<dr f=\"";
  text_ += f;
  text_ += u"\" c=\"";
  text_ += c;
  text_ += u"\" m=\"";
  text_ += mText;
  text_ += u"\" v=\"";
  text_ += v;
  text_ += u"\"/>\r\n";
}

QString BarcodeWriter::OrtCodeNummer(const QString& name) {
  // The municipalities and the country list stay as they are while one document is built.
  if (const auto known = placeCodes_.constFind(name); known != placeCodes_.cend()) return *known;
  QString code = GemeindeBfsNr(name);
  if (core::isBlank(code)) code = KantonCodeNummer(name);
  if (core::isBlank(code)) {
    code = countries_.LandCode(name);
    // Asked after LandCode, because the file is first tried there. The flag limits the message to
    // one for each writer.
    if (countries_.missing() && !countriesReported_) {
      countriesReported_ = true;
      platform::dialogs().msgBoxVLM(
          QStringLiteral("Die Datei GE/CodeLand.txt fehlt oder kann nicht gelesen werden; die Ländercodes bleiben leer."), 0,
          QString());
    }
  }
  // An empty code is remembered too, so an unknown name does not repeat the three lookups.
  placeCodes_.insert(name, code);
  return code;
}

// Two positions are kept: where the start lines begin and where they end. If the text has not
// grown past the second one by the time of closing, nothing was written inside and the text can be
// cut back to the first.
void BarcodeWriter::open(const QString& startLines, const QString& endLines, bool vanishWhenEmpty) {
  const qsizetype start = text_.size();
  text_ += startLines;
  tags_.push_back({endLines, start, text_.size(), vanishWhenEmpty});
}

void BarcodeWriter::close() {
  const OpenTag tag = tags_.back();
  tags_.pop_back();
  // Cutting the start lines restores the length the enclosing tag saw, so emptiness passes
  // outward: a td without records vanishes, then its tb, then the fh around them. An open tag must
  // exist when this runs.
  if (tag.vanishWhenEmpty && text_.size() == tag.afterStart) text_.truncate(tag.start);
  else text_ += tag.end;
}

// Ends the tags opened since the caller noted the depth, innermost first, so the document stays
// balanced after an error in the middle of a table.
void BarcodeWriter::closeDownTo(std::size_t depth) {
  while (tags_.size() > depth) close();
}

bool BarcodeWriter::scheduleMapAvailable() {
  // The map does not come or go within one document.
  if (scheduleMapFound_) return true;
  // Success is remembered but failure is not, so a later call asks again while the message below
  // appears once.
  if (parts_.available && parts_.available()) return scheduleMapFound_ = true;
  if (!scheduleMapReported_) {
    scheduleMapReported_ = true;
    platform::dialogs().msgBoxVLM(
        QStringLiteral("Die Datei %1 fehlt oder kann nicht gelesen werden; die Aufstellungen fehlen im Barcode.").arg(parts_.file), 0,
        QString());
  }
  return false;
}

void BarcodeWriter::report(int number, const QString& description) {
  const QString text = QString::number(number) + QLatin1Char(' ') + description;
  try {
    core::LogAction(QStringLiteral("Barcode XML"), QString::number(number), description);
  } catch (const core::Error&) {
    // The log folder may be missing; the document goes on without the entry.
  }
  if (core::runState().gInternalMode) platform::dialogs().msgBoxVLM(text, 0, QString());
}

void BarcodeWriter::WriteXmlTabelle(const core::BarcodeMapNode& node) {
  // Counted before the checks, so the messages name the entry's position in the map, starting at
  // 1, even after rejected entries.
  ++entryNumber_;
  const std::optional<MapEntry> entry = MapEntry::of(node);
  if (!entry) {
    report(core::errc::kInvalidArgument, QStringLiteral("Eintrag %1 der Barcode-Map hat keine sieben Kopfelemente").arg(entryNumber_));
    return;
  }
  // This header item decides between a single form and a table of instances, so it must be a
  // number before the walk starts.
  if (!core::isNumeric(entry->header[2])) {
    report(core::errc::kTypeMismatch, QStringLiteral("Eintrag %1 der Barcode-Map hat keine Blattzahl").arg(entryNumber_));
    return;
  }
  WriteXmlTabelle(*entry);
}

// A count below 2 writes one form directly. Otherwise the group header holds one page group per
// instance, separated by bars, and each instance with a state fills its own td. With a count of 3
// and two groups, the third td opens empty and vanishes.
void BarcodeWriter::WriteXmlTabelle(const MapEntry& entry) {
  const std::size_t depth = tags_.size();
  open(QStringLiteral(" <fh id=\"") + entry.header[0] + QStringLiteral("\" desc=\"") + entry.header[3] + QStringLiteral("\">") + kLineEnd +
           QStringLiteral("<fd>") + kLineEnd,
       QStringLiteral("</fd>") + kLineEnd + QStringLiteral("</fh>") + kLineEnd, true);
  try {
    const int sheets = wholeNumber(entry.header[2]);
    const QString group = entry.header[4];
    if (sheets < 2) {
      if (!(optionalGroup(group) && !checks::hasState(group))) {
        // Collecting comes before the form is walked, so its schedule tables are read after the
        // rows were gathered. An error while collecting for H00 or V00 goes to the catch below and
        // the form is left out; for B3L it is shown and the form still follows.
        if (group == QLatin1String("B3L")) SammelAufstellungB3();
        if (group == QLatin1String("H00")) SammelAufstellungHH();
        if (group == QLatin1String("V00")) SammelAufstellungVH();
        WriteXmlFormular(entry, QString());
      }
    } else {
      const QStringList groups = group.split(kBar);
      open(QStringLiteral("<tb>") + kLineEnd, QStringLiteral("</tb>") + kLineEnd, true);
      for (int i = 0; i < sheets; ++i) {
        open(QStringLiteral("<td>") + kLineEnd, QStringLiteral("</td>") + kLineEnd, true);
        const QString sheet = groups.value(i);
        if (!sheet.isEmpty() && checks::hasState(sheet)) WriteXmlFormular(entry, sheet);
        close();
      }
      close();
    }
  } catch (const core::Error& e) {
    report(e.number(), e.description());
  }
  // Normally this ends just the fh element; after an error it also ends a tb or td left open.
  closeDownTo(depth);
}

void BarcodeWriter::readForm(const MapEntry& entry, const QString& group, bool sheet) {
  const QString pageGroup = group.isEmpty() ? entry.header[4] : group;
  const QString formCode = entry.header[5];
  const QString pages = entry.header[6];
  // Reading comes first, then computing, so valueRows finds computed values in the shared value
  // arrays. Call this before walking the rows of an entry.
  layer_.KantonLesen(pageGroup + QLatin1Char(' ') + formCode, pages);
  bool noRedraw = true;
  layer_.KantonKalk(false, false, noRedraw, formCode);
  // The test uses the entry's own group header, not the instance's group. For the form itself the
  // parent update is switched off, for a sheet it stays on.
  if (entry.header[4] == QLatin1String("WJV")) store_(formCode, pageGroup, pages, !sheet);
}

// Errors are caught here as well as in WriteXmlTabelle, so one failing instance does not stop
// those after it. Records written before the error stay in the document.
void BarcodeWriter::WriteXmlFormular(const MapEntry& entry, const QString& group) {
  const std::size_t depth = tags_.size();
  try {
    readForm(entry, group, false);
    QSet<QString> written;
    valueRows(entry, false, written);
  } catch (const core::Error& e) {
    closeDownTo(depth);
    report(e.number(), e.description());
  }
}

// Errors pass through to WriteXmlFormular and end the walk of the form that named the sheet. The
// sheet keeps its own set of written keys, so a schedule already written by the form can appear
// again here.
void BarcodeWriter::WriteXmlBeiblatt(const MapEntry& sheet, const QString& group) {
  const QString pageGroup = group.isEmpty() ? sheet.header[4] : group;
  if (!checks::hasState(pageGroup)) return;
  readForm(sheet, group, true);
  QSet<QString> written;
  valueRows(sheet, true, written);
}

void BarcodeWriter::valueRows(const MapEntry& entry, bool sheet, QSet<QString>& written) {
  for (const QStringList& row : entry.rows) {
    // The first cell routes the row: blank means a page value, eleven characters a schedule, four
    // a sheet. Other lengths are skipped, and so are sheet keys within a sheet, which keeps sheets
    // from nesting.
    const QString key = row.value(0);
    if (core::trimBlanks(key).isEmpty()) {
      WriteXmlSeitenWert(row);
    } else if (key.size() == 11) {
      // Several rows can carry the same schedule key; the first one writes the whole table and the
      // others add nothing.
      if (written.contains(key)) continue;
      written.insert(key);
      scheduleTable(key);
    } else if (key.size() == 4 && !sheet) {
      // Without the schedule map the sheet is passed over and the walk goes on, whereas a loaded
      // map that lacks the sheet ends the form with an error.
      if (!scheduleMapAvailable()) continue;
      const MapEntry* sheetEntry = parts_.sheet ? parts_.sheet(key) : nullptr;
      if (!sheetEntry)
        throw core::Error(core::errc::kSubscriptOutOfRange, QStringLiteral("Beiblatt %1 fehlt in der Barcode-Map").arg(key));
      WriteXmlBeiblatt(*sheetEntry, QString());
    }
  }
}

void BarcodeWriter::WriteXmlSeitenWert(const QStringList& row) {
  const QString index = row.value(8);
  QString value;
  QString m;
  // A numeric cell 8 is an index into the value arrays, with cell 6 choosing the set, cell 7 the
  // array and cell 9 the page. Other text in cell 8 is itself the value.
  if (core::isNumeric(index)) {
    core::ValueArrays& arrays = core::valueArrays(row.value(6) == QLatin1String("1"));
    const QString kind = row.value(7);
    const int page = wholeNumber(row.value(9));
    core::ValueArray* array = kind == QLatin1String("A")   ? &arrays.VA
                              : kind == QLatin1String("N") ? &arrays.VN
                              : kind == QLatin1String("R") ? &arrays.VR
                              : kind == QLatin1String("D") ? &arrays.VD
                                                           : nullptr;
    if (array) value = (*array)(page, wholeNumber(index));
    // Only a row of exactly twelve cells sets m. A number in the last cell points to a share in
    // VD, so 0.25 gives m 0.75; "neg" gives m 1 for a positive amount. Otherwise m stays empty and
    // is written as "0".
    if (row.size() == 12) {
      const QString source = row.value(11);
      if (core::isNumeric(source)) m = oneMinus(arrays.VD(page, wholeNumber(source)));
      else if (source == QLatin1String("neg") && core::amountOf(value) > core::Currency()) m = QStringLiteral("1");
    }
  } else {
    value = index;
  }
  WriteXmlWert(row.value(2), row.value(3), row.value(4), value, row.value(10), QString(), m);
}

void BarcodeWriter::scheduleTable(const QString& key) {
  schedules::Aufstellung& schedule = definition(core::trimBlanks(key));
  if (!schedule.LinkedTo.isEmpty()) {
    schedules::Aufstellung& linked = definition(schedule.LinkedTo);
    schedules::LoadScheduleContent(linked);
    // A linked schedule takes over the content of the one it points to, and this copy stays in the
    // shared definition.
    schedule.Inhalt = linked.Inhalt;
  } else {
    schedules::LoadScheduleContent(schedule);
  }
  // The content's fields, separated by bars or tabs, taken in one pass without copies.
  const QString& content = schedule.Inhalt;
  // The views point into the schedule's content, which must not change until the table is written.
  std::vector<QStringView> fields;
  qsizetype from = 0;
  for (qsizetype i = 0; i < content.size(); ++i) {
    if (content[i] != kBar && content[i] != QLatin1Char('\t')) continue;
    fields.push_back(QStringView(content).sliced(from, i - from));
    from = i + 1;
  }
  fields.push_back(QStringView(content).sliced(from));
  // A row holds at least one field, so a count beyond the fields cannot be rows.
  const int rows = std::min<qsizetype>(wholeNumber(fields.front().toString()), static_cast<qsizetype>(fields.size()));
  const int width = wholeNumber(secondField(schedule.Data).toString());
  if (!scheduleMapAvailable()) return;
  const std::vector<QStringList>* columns = parts_.schedule(core::trimBlanks(key));
  if (!columns || columns->empty() || rows <= 0) return;
  const auto cell = [&](int j, int k) {
    // Field 0 is the row count and field 1 the gap between the two bars, so k counts cells from 1.
    // With "2¦¦a⇥b¦c⇥d¦", where ⇥ is a tab, and width 2, row 2 cell 1 is at 2*1+1+1 = 4, which is
    // "c". Positions outside the content give "".
    const qsizetype at = qsizetype(width) * (j - 1) + 1 + k;
    return at >= 0 && at < static_cast<qsizetype>(fields.size()) ? fields[static_cast<std::size_t>(at)].toString() : QString();
  };
  // The table and its rows do not vanish when empty, so a row without records keeps its place
  // among the td elements.
  open(QStringLiteral("<tb>") + kLineEnd, QStringLiteral("</tb>") + kLineEnd, false);
  for (int j = 1; j <= rows; ++j) {
    open(QStringLiteral("<td>") + kLineEnd, QStringLiteral("</td>") + kLineEnd, false);
    for (const QStringList& column : *columns) {
      QString m;
      // An empty share cell gives m 1, so that record is written even when its value is blank.
      if (column.size() == 11 && core::isNumeric(column.value(10))) m = oneMinus(cell(j, wholeNumber(column.value(10))));
      WriteXmlWert(column.value(1), column.value(2), column.value(3), cell(j, wholeNumber(column.value(5))), column.value(6),
                   column.value(8), m);
    }
    close();
  }
  close();
}

void BarcodeWriter::collect(const QStringList& sources, const QString& target, bool showAndGoOn) {
  // Runs one source, or the final store, under the chosen error rule. When errors are shown, a
  // failing source is skipped and the others still reach the target.
  const auto step = [showAndGoOn](const std::function<void()>& run) {
    try {
      run();
    } catch (const core::Error& e) {
      if (!showAndGoOn) throw;
      platform::dialogs().msgBoxVLM(QString::number(e.number()) + QLatin1Char(' ') + e.description(), 0, QString());
    }
  };
  std::int64_t count = 0;
  QString rows;
  for (const QString& key : sources) {
    step([&] {
      schedules::Aufstellung& source = definition(key);
      schedules::LoadScheduleContent(source);
      const QString& content = source.Inhalt;
      count += wholeNumber(content.section(kBar, 0, 0));
      const qsizetype first = content.indexOf(kBar);
      const qsizetype second = first < 0 ? -1 : content.indexOf(kBar, first + 1);
      // Rows are copied as they stand after the second bar. As each ends with its own bar they can
      // simply be joined: "2¦¦a¦b¦" and "1¦¦c¦" become "3¦¦a¦b¦c¦". Empty content adds 0 and no
      // rows.
      if (second >= 0) rows += content.mid(second + 1);
    });
  }
  step([&] {
    schedules::Aufstellung& collected = definition(target);
    collected.Inhalt = QString::number(count) + kBar + kBar + rows;
    collected.Changed = true;
    bool unchanged = false;
    schedules::AufstellungSpeichern(collected, 0, unchanged, false);
  });
}

// Five schedules are gathered over five sheets: for j = 2, H00HHAVX002 to H04HHAVX002 go into
// H00HHAVX012. The first error leaves the method, so the remaining targets are not collected.
void BarcodeWriter::SammelAufstellungHH() {
  for (int j = 0; j <= 4; ++j) {
    QStringList sources;
    for (int i = 0; i <= 4; ++i) sources << QStringLiteral("H%1HHAVX00%2").arg(i, 2, 10, QLatin1Char('0')).arg(j);
    collect(sources, QStringLiteral("H00HHAVX01%1").arg(j), false);
  }
}

// Works as for HH with V keys: for j = 3, V00VHAVX003 to V04VHAVX003 go into V00VHAVX013.
void BarcodeWriter::SammelAufstellungVH() {
  for (int j = 0; j <= 4; ++j) {
    QStringList sources;
    for (int i = 0; i <= 4; ++i) sources << QStringLiteral("V%1VHAVX00%2").arg(i, 2, 10, QLatin1Char('0')).arg(j);
    collect(sources, QStringLiteral("V00VHAVX01%1").arg(j), false);
  }
}

void BarcodeWriter::SammelAufstellungB3() {
  // The order of the sources is the order of the collected rows: B3L first, then B31 to B39.
  QStringList sources{QStringLiteral("B3LB3AVX000")};
  for (int i = 1; i <= 9; ++i) sources << QStringLiteral("B3%1B3AVX000").arg(i);
  collect(sources, QStringLiteral("B3LB3AVX001"), true);
}

}  // namespace canton::ge::barcode
