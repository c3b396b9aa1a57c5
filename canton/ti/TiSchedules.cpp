// The Ticino schedules on their forms: the form fields each schedule's lines fill, the copies
// of Allegato 7's two schedules for its continuation sheets, and the header of a printed
// schedule. Keys Ticino does not know get the federal layouts.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/ScheduleHeader.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Texts.h"
#include "schedules/AssistentLesen.h"
#include "schedules/CopyDefinitions.h"
#include "schedules/ScheduleState.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <functional>

namespace canton::ti {
namespace {

constexpr int kElementNotFound = 35601;
const QChar kItem(0xA6);

QString cell(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// "lines¦columns¦¦", then every cell of every line followed by "¦".
QString layout(int lines, int columns, const std::function<QStringList(int)>& line) {
  QString text = QString::number(lines) + kItem + QString::number(columns) + kItem + kItem;
  for (int i = 0; i < lines; ++i)
    for (const QString& target : line(i)) text += target + kItem;
  return text;
}

// Two text fields and four amounts per line (GHD, GMD and Allegato 1).
QStringList textsAndFour(int text, int amount) {
  return {cell('A', text), cell('A', text + 1), cell('N', amount), cell('N', amount + 1), cell('N', amount + 2),
          cell('N', amount + 3)};
}
// Two text fields and three amounts per line (Allegato 2).
QStringList textsAndThree(int text, int amount) {
  return {cell('A', text), cell('A', text + 1), cell('N', amount), cell('N', amount + 1), cell('N', amount + 2)};
}
// Four text fields and one amount per line (Allegato 7).
QStringList fourTextsAndOne(int text, int amount) {
  return {cell('A', text), cell('A', text + 1), cell('A', text + 2), cell('A', text + 3), cell('N', amount)};
}
// The odd text field first, then the even one and the amount (Allegato 9).
QStringList oddTextFirst(int text, int amount) { return {cell('A', text + 1), cell('A', text), cell('N', amount)}; }

const QHash<QString, QString>& layouts() {
  static const QHash<QString, QString> table = {
      {QStringLiteral("GHSGHDVA000"), layout(3, 6, [](int i) { return textsAndFour(2 * i, 16 + 4 * i); })},
      {QStringLiteral("GMSGMDVA000"), layout(3, 6, [](int i) { return textsAndFour(2 * i, 8 + 4 * i); })},
      {QStringLiteral("WJVWJAVA001"), layout(4, 6, [](int i) { return textsAndFour(2 * i + 1, 4 * i); })},
      {QStringLiteral("WJVWJAVA009"), layout(4, 6, [](int i) { return textsAndFour(2 * i + 9, 16 + 4 * i); })},
      // The last line carries the schedule's totals.
      {QStringLiteral("WJVWJAVN072"), layout(11, 6,
                                             [](int i) {
                                               if (i == 10) return QStringList{{}, {}, cell('N', 72), {}, cell('N', 73), cell('N', 74)};
                                               return textsAndFour(2 * i + 17, 32 + 4 * i);
                                             })},
      {QStringLiteral("WJVWJBVA002"), layout(5, 5, [](int i) { return textsAndThree(2 * i + 2, 3 * i); })},
      {QStringLiteral("WJVWJBVA012"), layout(5, 5, [](int i) { return textsAndThree(2 * i + 12, 3 * i + 15); })},
      {QStringLiteral("WJVWJBVA022"), layout(5, 5, [](int i) { return textsAndThree(2 * i + 22, 3 * i + 30); })},
      {QStringLiteral("WJVWJBVA032"), layout(5, 5, [](int i) { return textsAndThree(2 * i + 32, 3 * i + 45); })},
      {QStringLiteral("B00B2BVA006"), layout(4, 5, [](int i) { return fourTextsAndOne(4 * i + 6, i + 2); })},
      {QStringLiteral("B00B2BVA022"), layout(12, 5, [](int i) { return fourTextsAndOne(4 * i + 22, i + 6); })},
      {QStringLiteral("DSLDSAVA003"), layout(13, 3, [](int i) { return oddTextFirst(2 * i + 2, i); })},
      {QStringLiteral("DSLDSAVA029"), layout(10, 3, [](int i) { return oddTextFirst(2 * i + 28, i + 13); })},
  };
  return table;
}

// The schedules of Allegato 7's first sheet that each continuation sheet gets a copy of.
constexpr const char* kSheetSchedules[] = {"B00B2BVA006", "B00B2BVA022"};

}  // namespace

QString TiCantonLayer::AufstellungFeldZiel(const QString& key) {
  const auto found = layouts().constFind(key.left(11));
  if (found != layouts().constEnd()) return *found;
  return core::federalForms().FederalScheduleData(key);
}

void TiCantonLayer::AufstellungenAnlegen() {
  schedules::ScheduleState& state = schedules::scheduleState();
  QStringList missing;
  for (const char* schedule : kSheetSchedules) {
    const QString source = QLatin1String(schedule);
    if (!state.gAufstellungen.Item(source)) {
      missing << source;
      continue;
    }
    for (int n = 1; n <= 9; ++n) {
      const QString sheet = QStringLiteral("B%1").arg(n, 2, 10, QLatin1Char('0'));
      const QString key = sheet + source.mid(3);
      if (!state.gAufstellungen.Item(key)) state.gAufstellungen.Add(key);
      schedules::CopyScheduleDefinition(key, source);
      state.gAufstellungen.Item(key)->RelatedForm = sheet + QStringLiteral(" B2B");
    }
  }
  // A definitions file without one of the schedules: its copies are left out, the rest of the
  // load goes on.
  if (!missing.isEmpty())
    throw core::Error(kElementNotFound, QDir::toNativeSeparators(schedules::cantonDefinitionFile().chosen) +
                                            QStringLiteral(": ") +
                                            core::GetSprachText(QStringLiteral("Element %1 fehlt")).arg(missing.join(QStringLiteral(", "))));
}

void TiCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("Numero DDC: "), QStringLiteral("RegisterNr"));
}

}  // namespace canton::ti
