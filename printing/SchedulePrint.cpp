/*
 * Prints schedules as report tables, or only counts their pages. PrintSchedule takes grids from
 * its caller, while PrintRunSchedule and PrintSupplementSheets build them by the schedule's kind;
 * all go on to PrintScheduleGrids, which loads the report form, hides what is not to be printed,
 * applies the page set-up and opens the document. PrintScheduleBody then sets header and footer,
 * and PrintScheduleGrid adds the tables. The report form is loaded and unloaded within one
 * PrintScheduleGrids call, so its document must not be used afterwards.
 */
#include "printing/SchedulePrint.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/ReportTexts.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/PrintVariants.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"
#include "printing/frmSeiteEinrichten.h"
#include "schedules/PropertyGridBuilder.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QMainWindow>

namespace printing {
namespace {

using schedules::Aufstellung;
using schedules::ScheduleGridModel;
using schedules::ScheduleGrids;

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }

// An empty or non-numeric field counts as 0; callers that need at least one line raise it
// themselves.
int intPart(const QString& text, int n) {
  bool ok = false;
  const int value = part(text, n).trimmed().toInt(&ok);
  return ok ? value : 0;
}

// Width 0 makes the report leave the column out. All three grids are changed together so that
// header, data and totals stay in line; each is checked against its own column count.
void hideColumn(ScheduleGrids& grids, int c) {
  for (ScheduleGridModel* grid : {&grids.data, &grids.header, &grids.totals})
    if (c >= 0 && c < grid->Cols()) grid->column(c).width = 0;
}

// The table only points to the grid, which must live until AddTable returns. The header flag stays
// off, as the headings are printed from a grid of their own.
ReportModelTable tableOf(const ScheduleGridModel& grid, std::vector<bool> hiddenRows) {
  ReportModelTable table;
  table.model = &grid;
  for (int c = 0; c < grid.Cols(); ++c) table.columnWidths.push_back(grid.column(c).width);
  table.hiddenRows = std::move(hiddenRows);
  return table;
}

}  // namespace

// Needs "quer" in the type in any canton. That is enough outside GE; within GE the kind must also
// be L or T, or the key must end in one of the listed codes.
bool ScheduleLandscape(const Aufstellung& schedule, const QString& canton) {
  if (part(schedule.Typ, 4).trimmed() != QLatin1String("quer")) return false;
  if (canton != QLatin1String("GE")) return true;
  const QString kind = part(schedule.Typ, 1).trimmed();
  if (kind == QLatin1String("L") || kind == QLatin1String("T")) return true;
  for (const char* end : {"AICVN036", "WQAVN096", "HCBVN080", "HIAVN072"})
    if (schedule.key.endsWith(QLatin1String(end))) return true;
  return false;
}

// The top margin is only ever raised: 1440 becomes 2150, while 2500 stays. The header distance is
// replaced whatever it was.
void SetScheduleTopMargin(ReportDocument& doc) {
  doc.setup.marginTop = std::max<std::int32_t>(2150, doc.setup.marginTop);
  doc.setup.headerFooterDistance = 1000;
}

// Row 0 and column 0 are left alone. The column's type changes before its cells are rewritten, so
// a second call finds no check-box column and does nothing.
void CheckColumnsToText(ScheduleGridModel& data) {
  for (int c = 1; c < data.Cols(); ++c) {
    if (data.column(c).dataType != schedules::kTypeCheckBox) continue;
    data.column(c).dataType = 8;
    for (int r = 1; r < data.Rows(); ++r) {
      schedules::GridCell& cell = data.cell(r, c);
      cell.text = cell.checked ? QStringLiteral("x") : QString();
      cell.alignment = 4;
    }
  }
}

void PrintScheduleGrid(ReportDocument& doc, Aufstellung& schedule, ScheduleGrids& grids) {
  ScheduleGridModel& data = grids.data;
  schedules::ShowColumnTotals(data, grids.totals, schedule);
  // No entry numbers: no number column.
  if (data.Rows() > 1 && data.TextMatrix(1, 0).trimmed().isEmpty()) hideColumn(grids, 0);
  // White cells: the paper's own colour, so nothing is filled.
  for (int r = 0; r < data.Rows(); ++r)
    for (int c = 0; c < data.Cols(); ++c) data.cell(r, c).backColor.reset();
  // Link columns print nothing.
  const int lines = std::max(1, intPart(schedule.Data, 3));
  // Looks at the last line of the headings or first entries: with 1 in the third field and enough
  // rows this is row 1, with 2 it is row 2. A grid with a single row gives -1, and then only the
  // definition decides.
  const int probe = std::min(data.Rows() - 1, 1 + lines) - 1;
  for (int c = 0; c < data.Cols(); ++c)
    if ((probe >= 0 && data.CellData(probe, c).startsWith(QLatin1Char('A'))) || part(schedule.Data, c + 3).startsWith(QLatin1Char('X')))
      hideColumn(grids, c);
  // The report draws no check-box controls: a ticked box prints as "x".
  CheckColumnsToText(data);
  if (core::gProjekt().Kanton() == QLatin1String("GE") && part(schedule.Typ, 1).trimmed() == QLatin1String("W")) {
    if (schedule.key != QLatin1String("D1VD1AVN084")) hideColumn(grids, 1);
    hideColumn(grids, data.Cols() - 2);
    hideColumn(grids, data.Cols() - 3);
    // Still in time for the first page, which starts at the first AddTable below. These margins
    // override the stored page set-up.
    doc.setup.marginLeft = 500;
    doc.setup.marginRight = 500;
  }
  for (int c = 0; c < grids.totals.Cols(); ++c) grids.totals.cell(0, c).backColor.reset();
  doc.AddTable(tableOf(grids.header, {}));
  // Row 0 is left out because the header grid has just been printed in its place; rows hidden by
  // the caller stay out too.
  std::vector<bool> hiddenRows(static_cast<std::size_t>(data.Rows()));
  for (int r = 0; r < data.Rows(); ++r) hiddenRows[static_cast<std::size_t>(r)] = r == 0 || data.rowHidden(r);
  doc.AddTable(tableOf(data, hiddenRows));
  // The totals table is added only if at least one of its cells holds text, so a schedule without
  // totals gets no empty row.
  QString totals;
  for (int c = 0; c < grids.totals.Cols(); ++c) totals += grids.totals.TextMatrix(0, c);
  if (!totals.trimmed().isEmpty()) doc.AddTable(tableOf(grids.totals, {}));
}

void PrintScheduleBody(ReportDocument& doc, Aufstellung& schedule, ScheduleGrids& grids) {
  doc.Zoom = 100;
  doc.headerFont = ReportFont{QStringLiteral("Arial"), 10, true, false};
  doc.font.bold = true;
  // "{}" marks a text that was left unset; it becomes an empty string so that it is not taken for
  // rich text.
  auto shown = [](const QString& text) { return text == QLatin1String("{}") ? QString() : text; };
  // A callback that is set takes the place of Footer, so it is cleared before the canton decides
  // which of the two applies.
  doc.PageFooter = nullptr;
  if (core::gProjekt().Kanton() == QLatin1String("GE")) {
    doc.Header.clear();
    doc.Footer.clear();
    // The footer names the page's sheet of the run, which the page takes when it starts.
    doc.PageFooter = [shown] {
      // Built anew for each page, since the callback runs as a page's footer is drawn. Without a
      // wanted headline the text stays "{}" and the footer is empty.
      core::ReportTexts texts;
      texts.footer = QStringLiteral("{}");
      if (IsHeadlineWanted()) core::cantonLayer().AufstellungFusszeile(texts);
      return shown(texts.footer);
    };
  } else {
    core::ReportTexts texts;
    texts.header = QStringLiteral("{}");
    core::cantonLayer().AufstellungKopfzeile(texts);
    doc.Header = shown(texts.header);
    // Only positive values replace the set-up, so a canton that gives none keeps the margins set
    // before.
    if (texts.headerMargin > 0) doc.setup.headerFooterDistance = texts.headerMargin;
    if (texts.topMargin > 0) doc.setup.marginTop = texts.topMargin;
    // A build with a foot line of its own leaves the footer as it is.
    if (printVariants().supplementPageFooter) {
      // Two bars leave the left and centre sections empty and put the page number on the right.
      if (IsHeadlineWanted()) texts.footer = QStringLiteral("||") + core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" %d");
      doc.Footer = shown(texts.footer);
    }
  }
  // Comes last, because the first table starts the first page, which takes header, margins and
  // fonts as they are then.
  PrintScheduleGrid(doc, schedule, grids);
}

void ReportSchedulePrinting::PrintSchedule(Aufstellung& schedule, ScheduleGrids& grids, const QString& windowName, bool preview,
                                           bool whole) {
  PrintScheduleGrids(schedule, grids, windowName, preview, whole, false);
}

// A marked schedule of a print run, in the unshown window of its kind: counted or printed.
void ReportSchedulePrinting::PrintRunSchedule(const QString& key, QChar kind, bool counting) {
  Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) return;
  // Makes this schedule the current one for the whole program; it stays so after the call.
  schedules::scheduleState().gAufstellung = key;
  const QString letter = part(schedule->Typ, 1).trimmed();
  ScheduleGrids grids;
  // Either the kind asked for or the schedule's own letter leads to the property grid. The other
  // schedules below are printed whole, so rows that fit on the form are not held back.
  if (kind == QLatin1Char('L') || letter == QLatin1String("L")) {
    QStringList rowsBeyond;
    schedules::BuildPropertyGrid(*schedule, grids, rowsBeyond, schedules::BuildOptions());
    PrintScheduleGrids(*schedule, grids, QStringLiteral("frmLiegenschaften"), false, false, counting);
    return;
  }
  const bool securities = letter == QLatin1String("W") || letter == QLatin1String("D");
  schedules::BuildScheduleGrid(*schedule, grids, schedules::BuildOptions());
  PrintScheduleGrids(*schedule, grids, securities ? QStringLiteral("frmWertschriften") : QStringLiteral("frmAufstellung"), false, true,
                     counting);
}

void ReportSchedulePrinting::PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>& rows,
                                                   bool countOnly, bool all) {
  if (rows.empty()) return;
  const QString page = pageName.trimmed();
  // The form key is looked up from the name as given and trimmed afterwards; a schedule may match
  // either this or the page name.
  const QString alternative = PrintFormKey(pageName).trimmed();
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const PrintVariants& variants = printVariants();
  for (schedules::PrintListRow& row : rows) {
    if (!SupplementSheetSelected(row.key, page, alternative, variants.supplementSelection) || !(all || row.mark)) continue;
    // Advances the progress for every selected row, also when its schedule turns out not to be
    // loaded.
    if (forms::printRun().gPdfRun && !countOnly) platform::dialogs().progressNext(QString());
    Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(row.key);
    if (!schedule) continue;
    schedules::scheduleState().gAufstellung = row.key;
    const QString letter = part(schedule->Typ, 1).trimmed();
    schedules::BuildOptions options;
    options.ohneNavigation = true;
    // With all set, unmarked rows are printed too and the grids are built in full.
    options.vollstaendig = all;
    ScheduleGrids grids;
    if (letter == QLatin1String("L")) {
      // Without a real-estate window of its own a build only stamps the list.
      if (variants.realEstateOnSheets) {
        QStringList rowsBeyond;
        schedules::BuildPropertyGrid(*schedule, grids, rowsBeyond, options);
        PrintScheduleGrids(*schedule, grids, QStringLiteral("frmLiegenschaften"), false, false, countOnly);
      }
    } else if (letter == QLatin1String("W") || letter == QLatin1String("D")) {
      if (variants.securitiesOnSheets) {
        schedules::BuildScheduleGrid(*schedule, grids, options);
        PrintScheduleGrids(*schedule, grids, QStringLiteral("frmWertschriften"), false, false, countOnly);
      }
    } else if (letter != QLatin1String("T") && letter != QLatin1String("Z")) {
      schedules::BuildScheduleGrid(*schedule, grids, options);
      PrintScheduleGrids(*schedule, grids, QStringLiteral("frmAufstellung"), false, false, countOnly);
    }
    // Stamped printed whatever its kind, also when nothing was left for a sheet; counting
    // only stamps nothing.
    if (countOnly) continue;
    // The row is captured by reference, so the list must outlive the callback; key and date are
    // copies. The schedule is looked up again by its key, and if it is gone only the row in the
    // list is stamped.
    StampPrinted([&row, today, key = row.key] {
      row.stateText = core::GetSprachText(QStringLiteral("Gedruckt"));
      row.date = today;
      Aufstellung* printed = schedules::scheduleState().gAufstellungen.Item(key);
      if (!printed) return;
      printed->Zustand = QStringLiteral("G") + today;
      bool unchanged = false;
      schedules::AufstellungSpeichern(*printed, 0, unchanged, false);
    });
  }
}

bool SupplementSheetSelected(const QString& key, const QString& page, const QString& printKey, SupplementSelection rule) {
  if (key == QLatin1String("STB")) return false;
  // Under this rule the first three pages take no sheets, and the last takes every key starting
  // with "GHS". Other pages fall through to the comparison below.
  if (rule == SupplementSelection::MainReturnAfterLastPage) {
    if (page == QLatin1String("GHSGHA") || page == QLatin1String("GHSGHB") || page == QLatin1String("GHSGHC")) return false;
    if (page == QLatin1String("GHSGHD")) return key.startsWith(page.left(3));
  }
  // The first six characters name the page: key "D1VD1AVN084" belongs to page "D1VD1A".
  const QString six = key.left(6);
  return six == page || six == printKey;
}

// Works directly on the grids it is given: columns lose their width, rows are hidden and check
// boxes become text, and nothing is put back. A caller that needs them unchanged must pass a copy.
// Every return after the form is loaded has to unload it.
void PrintScheduleGrids(Aufstellung& schedule, ScheduleGrids& grids, const QString& windowName, bool preview, bool whole,
                        bool countOnly, bool cantonTable) {
  QString error;
  BerichtForm* report = LoadBerichtForm(&error);
  if (!report) {
    platform::dialogs().msgBoxVLM(error, 16, schedule.key);
    return;
  }
  ReportDocument& doc = report->VSPrinter1();
  report->strAufForm = windowName;
  const QString canton = core::gProjekt().Kanton();
  // The grid as printed: recomputed, numbered, without mandatory marks.
  ScheduleGridModel& data = grids.data;
  for (int r = 0; r < data.Rows(); ++r)
    for (int c = 0; c < data.Cols(); ++c)
      if (data.cell(r, c).picture == schedules::CellPicture::Mandatory) data.cell(r, c).picture = schedules::CellPicture::None;
  core::cantonLayer().AufstellungUebertrag(schedule.key, &data);
  if (windowName == QLatin1String("frmAufstellung")) schedules::Numerieren(data, schedule);
  // Items that are not numbers are skipped, and column 0 cannot be hidden by this list.
  for (const QString& item : schedule.HiddenCols.split(QChar(0x00A6), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int c = item.trimmed().toInt(&ok);
    if (ok && c > 0 && c < data.Cols()) hideColumn(grids, c);
  }
  doc.Copies = GetCopies();
  report->SetPaperbin1(GetPaperBin0());
  // Such a schedule goes on sheets in full, even when its form has a table that could hold some
  // rows.
  if (part(schedule.Typ, 10).trimmed() == QLatin1String("1")) whole = true;
  int d = intPart(schedule.Data, 1);
  const int n = std::max(1, intPart(schedule.Data, 3));
  bool formTable = part(schedule.Typ, 3).trimmed() == QLatin1String("1");
  // Zurich knows the rows of some form tables better than their definitions.
  if (canton == QLatin1String("ZH") && cantonTable) {
    d = core::cantonLayer().AufstellungDatenZahl(schedule.key, schedule.Data);
    formTable = core::cantonLayer().AufstellungTypZahl(schedule.key, schedule.Typ) == 1;
  }
  if (formTable && !whole) {
    // Only what the form's table cannot hold goes on supplementary sheets.
    if (data.Rows() - 2 <= 1 + d - 1 - n) {
      if (!core::gProjekt().FD)
        platform::dialogs().msgBoxVLM(
            core::GetSprachText(QStringLiteral("Es sind keine Beiblätter vorhanden. Deshalb erfolgt der Ausdruck nur auf dem Formular.")),
            0, QString());
      UnloadBerichtForm();
      return;
    }
    // Hides the rows that the form already shows. With d = 10, n = 1 and 14 grid rows there are 12
    // entries; 12 is more than 9, so rows 1 to 9 are hidden and 10 to 12 go on the sheet, while
    // the last row is the input row.
    if (d > 1)
      for (int r = 1; r <= std::min(data.Rows() - 2, std::max(1, d - n)); ++r) data.setRowHidden(r, true);
    schedules::ShowColumnTotals(data, grids.totals, schedule);
    doc.setup.marginLeft = 1300;
    doc.setup.marginRight = 800;
  } else if (part(schedule.Typ, 1).trimmed() == QLatin1String("L") && (canton == QLatin1String("GE") || canton == QLatin1String("VD"))) {
    // Empty properties print no line.
    for (int r = 1; r < data.Rows(); ++r) {
      // Check-box columns do not count as content, nor does column 0, so a row with nothing but a
      // tick or a number is still hidden.
      bool blank = true;
      for (int c = 1; c < data.Cols() && blank; ++c)
        blank = data.column(c).dataType == schedules::kTypeCheckBox || data.TextMatrix(r, c).trimmed().isEmpty();
      if (blank) data.setRowHidden(r, true);
    }
  }
  if (canton == QLatin1String("ZG") && (schedule.key.startsWith(QLatin1String("WHVWHC")) || schedule.key.startsWith(QLatin1String("WHVWHB")))) {
    doc.setup.marginLeft = 500;
    if (schedule.key.startsWith(QLatin1String("WHVWHB"))) {
      hideColumn(grids, 30);
      hideColumn(grids, 32);
    }
  }
  // A real-estate grid has no input row: its last row is an ordinary one.
  if (part(schedule.Typ, 1).trimmed() != QLatin1String("L")) data.setRowHidden(data.Rows() - 1, true);
  if (windowName == QLatin1String("frmAufstellung")) doc.setup.marginRight = 1000;
  // The stored page set-up of the window replaces the margins above.
  std::int16_t response = 1;
  {
    frmSeiteEinrichten setup(*report, core::gProjekt().hwnd.data());
    setup.Typ = windowName;
    setup.gridWidth = grids.gridWidth;
    // Runs even when the dialog is not shown, so that the stored set-up also applies to previews
    // and unattended output. Response then keeps its starting value 1.
    setup.Form_Load();
    if (!core::gProjekt().FD && !preview) {
      setup.exec();
      response = setup.Response;
      if (response == 2) preview = true;
    }
  }
  // 1 prints and 2 previews; any other answer ends the call before a document is started.
  if (response != 1 && response != 2) {
    UnloadBerichtForm();
    return;
  }
  // Has to follow the stored set-up, which could otherwise bring back a smaller top margin. The
  // canton's header texts may still replace it in PrintScheduleBody.
  SetScheduleTopMargin(doc);
  doc.setup.orientation = ScheduleLandscape(schedule, canton) ? ReportOrientation::Landscape : ReportOrientation::Portrait;
  if (forms::printRun().gPdfRun && !countOnly) PdfPrinterInit();
  // Opens the document without starting a page, so PrintScheduleBody can still change margins and
  // header for page one.
  doc.StartDoc();
  PrintScheduleBody(doc, schedule, grids);
  doc.EndDoc();
  std::optional<QString> failure;
  if (countOnly) {
    // The full layout is made even for counting, as only it tells the number of pages. Two pages
    // raise a count of 3 to 5, unless the key's first three characters name a page outside the
    // numbering.
    forms::PrintRun& run = forms::printRun();
    if (!IsPageOutsideNumbering(schedule.key.left(3)))
      run.gSheetCount = static_cast<std::int16_t>(run.gSheetCount + doc.PageCount());
  } else if (preview) {
    report->ShowPreview();
  } else {
    failure = report->PrintDoc();
  }
  UnloadBerichtForm();
  // An empty reason means the printer has already told the user, so only a text is shown, with the
  // schedule's key below it.
  if (failure && !failure->isEmpty()) platform::dialogs().msgBoxVLM(*failure + QStringLiteral("\n") + schedule.key, 16, QString());
}

}  // namespace printing
