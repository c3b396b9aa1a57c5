/*
 * Revalues the securities schedules of the marked returns in two layers. The outer loop opens one
 * return after another, loads its schedules, has each content valued as text and stores the
 * changed ones; the inner function splits a content into lines and cells, values each line and
 * writes the cells back. The price list is opened once for the run, whereas the context is read
 * again after each return is opened, since it describes the open return. A core::Error is caught
 * at the row or at the return, so the run goes on with the next one.
 */
#include "canton/fl/FlSecuritiesRevaluation.h"

#include "canton/fl/FlSecurities.h"
#include "canton/fl/FlSecuritiesPriceList.h"
#include "clients/KundeInit.h"
#include "clients/ReturnHooks.h"
#include "clients/Vertreter.h"
#include "core/ActionLog.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "transfer/BrowserJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QStringList>

namespace canton::fl {
namespace {

constexpr int kExclamation = 48;
constexpr int kCritical = 16;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void logFailure(const QString& what, const core::Error& error) {
  try {
    core::LogAction(what, QString::number(error.number()), error.description());
  } catch (const core::Error&) {
    // A log that cannot be written must not stop the revaluation it reports on.
  }
}

// A value written into a schedule cell: the line's own separators become blanks.
QString cellText(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char('\t') || c == kItemSeparator) c = QLatin1Char(' ');
  return value;
}

// The keys of the securities schedules among the loaded definitions.
QStringList securitiesSchedules() {
  QStringList keys;
  for (const schedules::Aufstellung& definition : schedules::scheduleState().gAufstellungen)
    if (core::POD166(definition.Typ, 1).trimmed() == QLatin1String("W")) keys << definition.key;
  return keys;
}

// The marked return's number and name as the browser shows them.
QString returnLabel(const clients::MarkedRows& rows, int row) {
  QStringList parts;
  // Blank cells are left out so that the label has no stray blank at either end.
  for (int column : {3, 5})
    if (const QString cell = rows.cell(row, column).trimmed(); !cell.isEmpty()) parts << cell;
  return parts.join(QLatin1Char(' '));
}

}  // namespace

ScheduleValuation valueScheduleContent(const QString& content, FlPriceList& list, const ValuationContext& context) {
  schedules::ScheduleContent parsed = schedules::ScheduleContent::parse(content);
  ScheduleValuation valuation;
  for (qsizetype k = 0; k < parsed.lines.size(); ++k) {
    QStringList cells = parsed.lines.at(k).split(QLatin1Char('\t'));
    SecuritiesRow row;
    // A shorter line leaves the rest of the row empty. Cells from 27 on never enter the row and
    // stay in the line as they are.
    for (int i = 0; i < kSecuritiesRowSize && i < cells.size(); ++i) row[i] = cells.at(i);
    // The copy tells a row that was valued from one that changed: a row valued to the same texts
    // is not rewritten and gives no reason to save the schedule.
    const SecuritiesRow before = row;
    try {
      if (!WertschriftBewerten(row, list, context) || row == before) continue;
    } catch (const core::Error& error) {
      // The cells have not been touched yet, so whatever the failed valuation had written into the
      // row is dropped. The index starts at 0 and the reported row at 1.
      valuation.failedRows.push_back(static_cast<int>(k) + 1);
      logFailure(QStringLiteral("WertschriftenNeubewertung ") + QString::number(k + 1), error);
      continue;
    }
    for (int i = 0; i < kSecuritiesRowSize; ++i) {
      // A line grows only as far as its last field with a text: 12 cells and a new value in field
      // 15 alone give 16 cells, with blank ones for 12 to 14.
      if (i >= cells.size() && row[i].isEmpty()) continue;
      while (cells.size() <= i) cells << QString();
      cells[i] = cellText(row[i]);
    }
    parsed.lines[k] = cells.join(QLatin1Char('\t'));
    valuation.changed = true;
  }
  // Without a change the text received is returned and not the parsed one written out again, so it
  // stays the same to the character.
  valuation.content = valuation.changed ? parsed.text() : content;
  return valuation;
}

bool WertschriftenNeubewertung(clients::MarkedRows& rows) {
  core::enterProc(QStringLiteral("WertschriftenNeubewertung"));
  platform::Dialogs& dialogs = platform::dialogs();
  const QString caption = core::gProjekt().Caption;
  std::vector<int> marked;
  for (int r = 0; r < rows.rowCount(); ++r)
    if (clients::IsMarkedRow(rows, r)) marked.push_back(r);
  if (marked.empty()) {
    dialogs.msgBoxVLM(text("Es wurden Keine Steuererklärungen ausgewählt!"), 0, caption);
    return false;
  }
  auto opened = FlPriceList::open(core::gProjekt().Kursdb);
  if (const QString* message = std::get_if<QString>(&opened)) {
    dialogs.msgBoxVLM(*message, kCritical, caption);
    return false;
  }
  // The reference points into the variant, which has to live until the last return is valued.
  FlPriceList& list = std::get<FlPriceList>(opened);

  platform::ProgressStart start;
  start.maximum = static_cast<qint32>(marked.size());
  start.title = text("Bitte Warten");
  start.line1 = text("Neubewertung wird vorgenommen");
  start.line2 = text("Dieser Vorgang kann einige Minuten dauern.");
  dialogs.progressStart(start);

  // Keys are kept across the returns instead of pointers: each definition is looked up again once
  // a return is open, and a key without one is skipped.
  const QStringList keys = securitiesSchedules();
  QStringList failures;
  for (int r : marked) {
    const QString label = returnLabel(rows, r);
    // Column 2 holds the number under which the return is opened and its schedules are saved.
    const auto returnId = static_cast<std::int32_t>(rows.cell(r, 2).toLongLong());
    if (!clients::KundeInit(returnId, true)) {
      failures << label;
      continue;
    }
    // Collected apart from the failures until the transaction is through: when the return fails as
    // a whole, only the return is named and not its single rows.
    QStringList failedRows;
    try {
      const ValuationContext context = openReturnContext();
      // An error in loading or saving a schedule leaves this block and ends the work on the
      // return's remaining schedules; a failed row does not, as valueScheduleContent catches it.
      schedules::runInTransaction([&] {
        for (const QString& key : keys) {
          schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
          if (!schedule) continue;
          schedules::LoadScheduleContent(*schedule);
          const ScheduleValuation valued = valueScheduleContent(schedule->Inhalt, list, context);
          // Noted before the unchanged contents are skipped, so that a schedule whose rows all
          // failed is still named.
          for (int row : valued.failedRows)
            failedRows << label + QStringLiteral(": ") + schedule->Titel + QStringLiteral(", ") + text("Zeile") +
                              QLatin1Char(' ') + QString::number(row);
          if (!valued.changed) continue;
          schedule->Inhalt = valued.content;
          bool unchanged = false;
          schedules::AufstellungSpeichern(*schedule, returnId, unchanged, false);
        }
      });
      failures << failedRows;
    } catch (const core::Error& error) {
      logFailure(QStringLiteral("WertschriftenNeubewertung ") + label, error);
      failures << label + QStringLiteral(": ") + error.description();
    }
    dialogs.progressNext(label);
  }
  clients::ClearAll(true);
  dialogs.progressUnload();
  if (!failures.isEmpty())
    dialogs.msgBoxVLM(text("msgNeubewertungFehler") + QStringLiteral("\r\n") + failures.join(QStringLiteral("\r\n")),
                      kExclamation, caption);
  // Failed returns do not change the result; false is kept for a run that stopped before the first
  // return.
  return true;
}

void installWertschriftenNeubewertung() {
  transfer::browserJobs().continueJobs[7] = [](transfer::frmBackDatsImpExpBlaettern& browser) {
    browser.setSuccess(WertschriftenNeubewertung(browser));
  };
}

}  // namespace canton::fl
