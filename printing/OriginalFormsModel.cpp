#include "printing/OriginalFormsModel.h"

#include "clients/StammdatenSpeichern.h"
#include "core/Error.h"
#include "core/FormPaths.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/DRInit.h"
#include "printing/DruckMitFormCantons.h"
#include "printing/PageStates.h"
#include "printing/PrintDialogModel.h"
#include "schedules/ScheduleSheets.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "shell/Rechner.h"

#include <cmath>

namespace printing {
namespace {

int storedNumber(const QString& name, const char* defaultValue) {
  const QString text = core::ReadRegValue(core::regKeys().gRegKeyRoot, name, QLatin1String(defaultValue));
  return static_cast<int>(std::trunc(shell::leadingNumber(text)));
}

void writeOption(const QString& name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, name, value);
}

QString check(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

bool bilingual() { return isCanton({"BE", "FR", "VS"}); }

}  // namespace

QString TodayText() { return platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

OriginalFormsModel::OriginalFormsModel(OriginalFormsColumns columns, bool a3Duplex) : columns_(columns), a3Duplex_(a3Duplex) {
  table_.resize(0, static_cast<std::int16_t>(columns_.count));
}

void OriginalFormsModel::openCommon() {
  core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  for (schedules::Aufstellung& schedule : schedules::scheduleState().gAufstellungen) schedules::LoadScheduleContent(schedule);
  scheduleRows_.clear();
  schedules::ListOverflowSchedules(scheduleRows_, a3Duplex_ ? schedules::PrintDialog::DruckAufFormEPSON : schedules::PrintDialog::DruckaufForm);
  sprachwahlAtOpening_ = p.Sprachwahl;
  options_ = {};
  if (bilingual()) {
    options_.languageVisible = true;
    options_.language = p.Sprachwahl != 1 ? 1 : 0;
  }
  options_.printSchedules = storedNumber(QStringLiteral("DruckOrgAufst"), "1") == 1;
  options_.leaveEmpty = storedNumber(QStringLiteral("chkLeer"), "0") != 0;
  if (storedNumber(QStringLiteral("FeldLeer"), "0") != 0) p.DruckNurLeer = true;
  setAsk(storedNumber(QStringLiteral("DruckAbfrage"), "0") != 0);
  setPrintAddress(storedNumber(QStringLiteral("KundenAdr"), "0") != 0);
  if (a3Duplex_) options_.turn180 = storedNumber(QStringLiteral("180Grad"), "0") != 0;
}

void OriginalFormsModel::fillPlaceAndDate() {
  core::Projekt& p = core::gProjekt();
  if (options_.leaveEmpty) {
    p.DruckDate.clear();
    p.DruckOrt.clear();
  } else {
    if (p.DruckDate.isEmpty()) p.DruckDate = TodayText();
    if (p.DruckOrt.isEmpty()) p.DruckOrt = MasterText(QStringLiteral("Ort"));
  }
  options_.date = p.DruckDate;
  options_.place = p.DruckOrt;
  options_.fieldEmptyOnly = p.DruckNurLeer;
}

void OriginalFormsModel::showDoneWarning() {
  clientLine_ = core::GetSprachText(QStringLiteral("Kunde")) + QStringLiteral(": ") + MasterText(QStringLiteral("NameSt")) +
                QStringLiteral(", ") + MasterText(QStringLiteral("PLZ")) + QLatin1Char(' ') + MasterText(QStringLiteral("Ort"));
  const QString done = MasterText(QStringLiteral("Erledigt")).trimmed();
  if (done.isEmpty()) return;
  platform::dialogs().beep();
  platform::RtfMessage notice;
  notice.fileName = QStringLiteral("Ausdrk1.rtf");
  notice.caption = core::gProjekt().Caption;
  notice.placeholder = DottedDate(done);
  platform::dialogs().showRtfMessage(notice);
}

void OriginalFormsModel::fillRow(std::vector<GridCell>& row, const core::TaxForm& entry) const {
  QString caption = entry.Caption;
  if (isCanton("GE") && caption.trimmed() == QLatin1String("Feuille A (Revenus)")) caption = QStringLiteral("Feuille A, B + 2 suppl. B (Revenus)");
  QString pageCaption = entry.Caption2;
  if (pageCaption == QLatin1String("(S. 1)") || pageCaption == QLatin1String("(P. 1)") ||
      (a3Duplex_ && pageCaption == core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" 1")))
    pageCaption.clear();
  const ShownState state = StateForList(entry.Zustand);
  row[0] = caption;
  row[1] = pageCaption;
  row[static_cast<std::size_t>(columns_.state)] = state.text;
  row[static_cast<std::size_t>(columns_.date)] = state.date;
  row[static_cast<std::size_t>(columns_.letters)] = entry.Pages;
  row[static_cast<std::size_t>(columns_.group)] = entry.DBField;
  row[static_cast<std::size_t>(columns_.key)] = entry.key;
}

void OriginalFormsModel::setAsk(bool ask) {
  core::Projekt& p = core::gProjekt();
  options_.ask = ask;
  if (!a3Duplex_) gPrintImmediately() = !ask;
  if (ask) p.ShowDRInit = 0;
  else if (p.ShowDRInit == 0) p.ShowDRInit = a3Duplex_ ? 1 : -1;
}

void OriginalFormsModel::setPrintAddress(bool print) {
  options_.printAddress = print;
  core::gProjekt().UnterDR = print ? 0 : -1;
}

void OriginalFormsModel::setLanguage(std::int16_t index) {
  options_.language = index;
  schedules::gPrintLanguageChanged() = true;
}

void OriginalFormsModel::setFieldEmptyOnly(bool on) {
  options_.fieldEmptyOnly = on;
  if (!loading_) core::gProjekt().DruckNurLeer = on;
}

void OriginalFormsModel::setTexts(const QString& date, const QString& place) {
  options_.date = date;
  options_.place = place;
  if (loading_) return;
  core::gProjekt().DruckDate = date;
  core::gProjekt().DruckOrt = place;
}

void OriginalFormsModel::setLeaveEmpty(bool on) {
  options_.leaveEmpty = on;
  if (on) setTexts(QString(), QString());
  else setTexts(TodayText(), MasterText(QStringLiteral("Ort")));
}

void OriginalFormsModel::ApplyFormLanguage() {
  if (!bilingual()) return;
  core::gProjekt().Sprachwahl = options_.language == 0 ? 1 : 2;
  core::SetSteTypAndPaths(false);
}

void OriginalFormsModel::recordPrinted(int row, QChar letter) {
  auto& cells = table_.Cells[static_cast<std::size_t>(row)];
  const QString today = TodayText();
  cells[static_cast<std::size_t>(columns_.state)] = core::GetSprachText(QStringLiteral("Gedruckt"));
  cells[static_cast<std::size_t>(columns_.date)] = today;
  WriteFormState(CellText(cells[static_cast<std::size_t>(columns_.group)]).trimmed(), QString(letter), QStringLiteral("G ") + today);
}

void OriginalFormsModel::writePageStates() {
  for (const auto& row : table_.Cells) {
    const QString state = StateFromList(CellText(row[static_cast<std::size_t>(columns_.state)]),
                                        CellText(row[static_cast<std::size_t>(columns_.date)]).trimmed());
    if (state.isEmpty()) continue;
    const QString letters = CellText(row[static_cast<std::size_t>(columns_.letters)]);
    const QString group = CellText(row[static_cast<std::size_t>(columns_.group)]).trimmed();
    for (int j = 0; j < 4 && j < letters.size(); ++j) {
      if (letters.at(j) == QLatin1Char('-')) continue;
      try {
        WriteFormState(group, QString(letters.at(j)), state);
      } catch (const core::Error&) {
        // A failing step is skipped; the next goes on.
      }
    }
  }
}

void OriginalFormsModel::printPageSchedules(const QString& pageKey) {
  std::vector<schedules::PrintListRow> rows;
  rows.reserve(scheduleRows_.size());
  for (const schedules::ScheduleStateRow& row : scheduleRows_) rows.push_back({row.title, row.key, row.stateText, row.date, false});
  schedules::schedulePrinting().PrintSupplementSheets(pageKey, rows, false, true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    scheduleRows_[i].stateText = rows[i].stateText;
    scheduleRows_[i].date = rows[i].date;
  }
}

void OriginalFormsModel::writeScheduleStates() {
  for (const schedules::ScheduleStateRow& row : scheduleRows_) {
    try {
      schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(row.key);
      if (!schedule) continue;
      schedule->Zustand = StateFromList(row.stateText, row.date);
      bool unchanged = false;
      schedules::AufstellungSpeichern(*schedule, 0, unchanged, false);
    } catch (const core::Error&) {
      // Errors are ignored: the schedule keeps its stored state.
    }
  }
}

void OriginalFormsModel::saveOptions() const {
  writeOption(QStringLiteral("DruckOrgAufst"), options_.printSchedules ? QStringLiteral("1") : QStringLiteral("0"));
  writeOption(QStringLiteral("chkLeer"), check(options_.leaveEmpty));
  writeOption(QStringLiteral("FeldLeer"), check(options_.fieldEmptyOnly));
  writeOption(QStringLiteral("DruckAbfrage"), check(options_.ask));
  writeOption(QStringLiteral("KundenAdr"), check(options_.printAddress));
  if (a3Duplex_) writeOption(QStringLiteral("180Grad"), check(options_.turn180));
}

void OriginalFormsModel::closeCommon() {
  schedules::gPrintLanguageChanged() = false;
  clients::SaveStammdatenZeit();
  if (bilingual()) {
    core::gProjekt().Sprachwahl = sprachwahlAtOpening_;
    core::SetSteTypAndPaths(false);
  }
}

}  // namespace printing
