/*
 * Keeps a list template in memory for editing and turns it into a printed, previewed or exported
 * list. Load, Open and ChooseCanton fill the columns and the path, the editing methods set
 * "modified", and a successful save clears it. Kind 5 finds its template by canton and language,
 * while the other kinds remember the chosen file in the registry. Druckvorschau prepares the
 * report window and has ListeAufbauen fill the document and, alongside, the export rows; then it
 * writes the CSV file, shows the preview or prints. KundenlisteDrucken runs the same path with a
 * fresh designer of kind 6, unless a replacement is set.
 */
#include "office/ListDesigner.h"

#include "clients/StammLookups.h"
#include "clients/Vertreter.h"
#include "core/CsvCells.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FileDialogs.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfReader.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "office/FristVorlagen.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/Kundenliste.h"
#include "office/ListPrinter.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "printing/frmSeiteEinrichten.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"
#include "shell/HelpDocuments.h"
#include "shell/StandardMenus.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace office {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& body) { platform::dialogs().msgBoxVLM(body, 0, core::gProjekt().Caption); }

// The first language has no digit in the file name: 1 gives "", 2 gives "1", 3 gives "2".
QString suffix(std::int16_t language) { return language > 1 ? QString::number(language - 1) : QString(); }

const char* fileSetting(std::int16_t kind) { return kind == 6 ? "FileNameKundenListe" : "FileNameFaelligListe"; }

QString defaultTemplate(std::int16_t kind) {
  return clients::GetVorlagePfad() + (kind == 6 ? QStringLiteral("VorlageKunden") : QStringLiteral("VorlageFaellig")) +
         SprachZiffer() + QStringLiteral(".grd");
}

// A new template has one default column, which is also the least that DeleteColumn leaves.
ListenSpalten emptyTemplate() { return {ListenSpalte{}}; }

// Keeps the report window's amount format of columns 4 and 6 off while a list is built.
struct PlainColumns {
  // The destructor switches the format on again on whichever return leaves the scope. It sets
  // true, not the value found before.
  printing::BerichtForm& report;
  explicit PlainColumns(printing::BerichtForm& r) : report(r) { report.FormatAmountColumns = false; }
  ~PlainColumns() { report.FormatAmountColumns = true; }
};

// Kind 6 gets plain text, the other kinds RTF groups; this must agree with RichHeaderFooter in
// ListeAufbauen.
QString footer(std::int16_t kind, const ListenOptionen& options) {
  const QString date = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  if (kind == 6) return date + QStringLiteral("|| ") + text("Seite") + QStringLiteral(" %d");
  QString foot;
  if (options.vertreter) {
    const core::Felder& firm = clients::gVertreterFelder();
    // Braces or backslashes in the firm's data would otherwise be read as RTF.
    const auto escaped = [&](const char* column) {
      return QString::fromLatin1(core::RtfEscape(core::feldTextIn(firm, QLatin1String(column))));
    };
    // The label is padded before it is escaped, so that characters added by the escaping do not
    // count towards the 15.
    foot = QStringLiteral("{\\b ") + QString::fromLatin1(core::RtfEscape(core::Rpad(text("Vertreter"), 15))) +
           QStringLiteral("} ") + escaped("VName") + QStringLiteral("{\\par }{\\b ") +
           QString::fromLatin1(core::RtfEscape(core::Rpad(text("Tel"), 15))) + QStringLiteral(" }") + escaped("VTel") +
           QStringLiteral("{\\par }") + date + QLatin1Char('|');
  }
  return foot + QStringLiteral("{\\par }{\\par }|{\\par }{\\par }  ") + text("Seite") + QStringLiteral("  %d");
}

// The function object is created at the first call, so it can be set from other static
// initialisers whatever their order. Empty means that the built-in printing is used.
std::function<void(int, const FristenGrid&)>& replacement() {
  static std::function<void(int, const FristenGrid&)> f;
  return f;
}

}  // namespace

ListDesigner::ListDesigner(std::int16_t kind) : columns(emptyTemplate()), kind_(kind) {
  options = ReadListOptions(kind_, QString());
}

// Looks for the canton's template in the wanted language first, then takes the first that exists
// of no digit, 1 and 2. For language 3 the order is "VorlageFristen2.grd", "VorlageFristen.grd",
// "VorlageFristen1.grd". An empty result means that the canton has none.
QString ListDesigner::CantonTemplate(const QString& kanton, std::int16_t language) {
  const QString base = clients::GetVorlagePfad() + kanton + QStringLiteral("/VorlageFristen");
  const QString own = base + suffix(language) + QStringLiteral(".grd");
  if (shell::fileExists(own)) return own;
  for (const char* s : {"", "1", "2"}) {
    const QString candidate = base + QLatin1String(s) + QStringLiteral(".grd");
    if (shell::fileExists(candidate)) return candidate;
  }
  return {};
}

// Columns and path change only after the file was read, so a failed load keeps the template in
// hand. The user has then already seen the message.
bool ListDesigner::LoadFile(const QString& path) {
  const ListTemplateRead read = LoadListTemplate(path);
  if (!read.columns) {
    message(ListTemplateMessage(path, read.reason));
    return false;
  }
  columns = *read.columns;
  path_ = path;
  return true;
}

bool ListDesigner::Load() {
  loading = true;
  // Clears the flag on every way out, an exception included; if it stayed set, SaveListOptions
  // would never store again.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loading};
  language_ = core::gProjekt().Sprachwahl;
  // Other values fall back to language 1, which has no digit in its file names.
  if (language_ < 1 || language_ > 3) language_ = 1;
  path_.clear();
  columns = emptyTemplate();
  if (kind_ == 5) {
    // A canton chosen in the shell goes before the project's own.
    const QString& chosen = shell::commandState().gVorlageKanton;
    kanton_ = chosen.isEmpty() ? core::gProjekt().Kanton() : chosen;
    language_ = clients::GetKantonSprache(kanton_);
    if (language_ < 1 || language_ > 3) language_ = 1;
    const QString file = CantonTemplate(kanton_, language_);
    if (!file.isEmpty()) LoadFile(file);
    options = ReadListOptions(5, kanton_);
    // Succeeds even without a template file: the designer then starts with the one empty column.
    // The other kinds report false in that case.
    return true;
  }
  const QString file = ListenVorlagePfad(QLatin1String(fileSetting(kind_)), defaultTemplate(kind_));
  if (file.trimmed().isEmpty() || !LoadFile(file)) return false;
  options = ReadListOptions(kind_, QString());
  return true;
}

void ListDesigner::ChooseCanton(const QString& kanton) {
  const std::int16_t language = clients::GetKantonSprache(kanton);
  const QString file = CantonTemplate(kanton, language);
  kanton_ = kanton;
  // The language is limited only for the member; the search above takes the value as it came and
  // has its own fallback.
  language_ = language >= 1 && language <= 3 ? language : std::int16_t{1};
  // While this is set SaveListOptions does nothing, so the options being read are not written back
  // halfway.
  loading = true;
  if (!file.isEmpty()) LoadFile(file);
  options = ReadListOptions(5, kanton_);
  loading = false;
}

void ListDesigner::InsertColumn(int current) {
  // A position outside the list means behind the last column.
  if (current < 0 || current > static_cast<int>(columns.size())) current = static_cast<int>(columns.size());
  // The new column takes the width of the one at its place, or of the last when it is appended:
  // with three columns and position 3 it copies index 2. An empty list gives 1000.
  columns.insert(columns.begin() + current, ListenSpalte{QString(), QString(), false, columns.empty() ? 1000 : columns[std::min<std::size_t>(current, columns.size() - 1)].width});
  modified = true;
}

bool ListDesigner::DeleteColumn(int current) {
  // The last remaining column cannot be deleted; false tells the caller that nothing changed.
  if (columns.size() <= 1 || current < 0 || current >= static_cast<int>(columns.size())) return false;
  columns.erase(columns.begin() + current);
  modified = true;
  return true;
}

void ListDesigner::SetField(int column, const QString& field) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  columns[static_cast<std::size_t>(column)].field = field;
  modified = true;
}

// Only writes and reports a failure. Path and "modified" are left to the callers, which change
// them after success.
bool ListDesigner::saveTo(const QString& path) {
  if (const auto failed = SaveListTemplate(path, columns)) {
    message(text("msgListeNichtGespeichert").replace(QStringLiteral("%1"), path) + QStringLiteral("\r\n") + *failed);
    return false;
  }
  return true;
}

// Returns true when the caller may replace the template, false when it must stop and keep it.
bool ListDesigner::AskSaveChanges() {
  if (!modified) return true;
  // An answer other than 6 gives up the changes, so the flag is cleared without saving.
  if (platform::dialogs().msgBoxVLM(text("ÄnderungenSpeichern"), 4 + 32, core::gProjekt().Caption) != 6) {
    modified = false;
    return true;
  }
  // A template without a name gets one in the save dialog; while it is not saved it stays.
  Save();
  // Still set when the save dialog was cancelled or the writing failed.
  return !modified;
}

void ListDesigner::New() {
  if (!AskSaveChanges()) return;
  path_.clear();
  columns = emptyTemplate();
  // Marked as changed at once, so that leaving the new template asks about saving; with the empty
  // path that leads to SaveAs.
  modified = true;
}

void ListDesigner::Open() {
  if (!AskSaveChanges()) return;
  const QString file = core::ChooseGridListFile(false, path_);
  if (file.isEmpty()) {
    path_.clear();
    return;
  }
  if (LoadFile(file) && kind_ != 5)
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(fileSetting(kind_)), file);
}

void ListDesigner::Save() {
  // A path whose file has since disappeared is treated like no path, and the user chooses again.
  if (!path_.isEmpty() && shell::fileExists(path_)) {
    if (saveTo(path_)) modified = false;
    return;
  }
  SaveAs();
}

void ListDesigner::SaveAs() {
  const QString file = core::ChooseGridListFile(true, path_.isEmpty() ? defaultTemplate(kind_) : path_);
  // The path is taken over only after the file was written, so a failed save leaves the old name
  // in place.
  if (file.isEmpty() || !saveTo(file)) return;
  path_ = file;
  modified = false;
  if (kind_ != 5)
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(fileSetting(kind_)), file);
}

void ListDesigner::SaveListOptions() {
  if (loading) return;
  // The options of kind 5 belong to the canton and are stored even without a template; the other
  // kinds need a loaded file.
  if (kind_ != 5 && path_.isEmpty()) return;
  // Only a changed template is written; the options are settings of their own.
  if (!path_.isEmpty() && modified && saveTo(path_)) modified = false;
  StoreListOptions(kind_, kanton_, options);
}

void ListDesigner::PageSetup() {
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    message(error);
    return;
  }
  // The stored page settings go into the report first, so that the dialog opens with them.
  options.hoch = ApplyListPageSettings(kind_, kanton_, options.hoch, *report);
  // Leaving the dialog without accepting stores nothing.
  if (!printing::ReportPageSetupDialog(report->VSPrinter1())) return;
  StoreListPageSettings(kind_, kanton_, report->VSPrinter1());
  options.hoch = report->VSPrinter1().setup.orientation == printing::ReportOrientation::Portrait;
}

// Builds the document and the export rows in one pass. Returns false without a usable layout or
// after a database error; only the error is reported here, so the caller checks the layout itself.
bool ListDesigner::ListeAufbauen(printing::ReportDocument& doc, int id, const FristenGrid* grid) {
  const std::optional<ListLayout> layout = ListLayoutFor(columns, options.hoch);
  if (!layout) return false;
  doc.StartDoc();
  doc.Zoom = 100;
  doc.TableBorder = options.trennlinie ? 7 : 3;
  const QString title = kind_ == 6 ? text("Kundenliste") + QLatin1Char(' ') + QString::number(core::gProjekt().Year() - 1)
                                   : text(kind_ == 5 ? "Fristenverlängerungsgesuch" : "Fälligkeitsliste");
  doc.Header = QLatin1Char('|') + title + QLatin1Char('|');
  doc.RichHeaderFooter = kind_ != 6;
  doc.Footer = footer(kind_, options);
  doc.headerFont = doc.font;
  doc.headerFont.size = 14;
  doc.headerFont.bold = true;
  // A size of 0 keeps the document's own.
  if (options.schriftgrad > 0) doc.font.size = options.schriftgrad;
  doc.StartTable(layout->format, layout->headerCells);
  // Starts over with the headings, so a second run does not add to the rows of the first.
  exportRows_.assign(1, layout->headerCells);
  const auto kundenliste = [&](std::int32_t returnId, qint64 fristId) {
    const std::vector<QString> rows = KundenlisteZeilen(layout->rowTemplate, returnId, fristId);
    for (const QString& row : rows) exportRows_.push_back(ListRowCells(row, columns.size()));
    GridDrucken(doc, rows, columns, options);
  };
  try {
    // Id −1 lists all returns of the year. With another id the rows come from the grid, and
    // without a grid only the headings are left.
    if (id == -1) {
      kundenliste(-1, -1);
    } else if (grid) {
      // A marked row that is hidden is skipped. The last grid column passes the deadline's id, so
      // that each row prints its own deadline instead of the return's first.
      for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->isMarked(r) && !grid->isHidden(r))
          kundenliste(grid->cell(r, spalte::ReturnId).trimmed().toInt(), grid->cell(r, grid->columns() - 1).trimmed().toLongLong());
    }
  } catch (const core::Error& failure) {
    // Table and document are closed after an error too, since both were opened before the rows
    // were read.
    doc.EndTable();
    doc.EndDoc();
    message(failure.description());
    return false;
  }
  doc.SetTableHeaderBold(true);
  doc.EndTable();
  doc.EndDoc();
  return true;
}

void ListDesigner::Druckvorschau(int id, const FristenGrid* grid) {
  // Checked before the report window is loaded, because ListeAufbauen would return false here
  // without a message.
  const std::optional<ListLayout> layout = ListLayoutFor(columns, options.hoch);
  if (!layout) {
    message(text("msgListeOhneBreite"));
    return;
  }
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    message(error);
    return;
  }
  shell::commandState().gTemplateKind = kind_;
  // Lives until the function returns, so it covers building the list as well as the output that
  // follows.
  const PlainColumns plain(*report);
  printing::ReportDocument& doc = report->VSPrinter1();
  ApplyListPageSettings(kind_, kanton_, options.hoch, *report);
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  // Limited to what a 16-bit number holds: 0 becomes 1 and 40000 becomes 32767.
  doc.Copies = static_cast<std::int16_t>(std::clamp(copies, 1, 32767));
  // Set after the page settings, so that the option has the last word on the orientation.
  doc.setup.orientation = options.hoch ? printing::ReportOrientation::Portrait : printing::ReportOrientation::Landscape;
  // Only kind 6 can go straight to the printer, and only with the preview switched off.
  const bool show = kind_ != 6 || preview;
  if (!ListeAufbauen(doc, id, grid)) return;
  // Id 1 is the CSV export. The document is built for it as well, because the same pass collects
  // the export rows.
  if (id == 1) {
    const QString file = ChooseListCsvFile();
    if (file.isEmpty()) return;
    if (const auto failed = WriteListCsv(file, exportRows_)) {
      message(text("msgListeNichtGespeichert").replace(QStringLiteral("%1"), file) + QStringLiteral("\r\n") + *failed);
      return;
    }
    if (shell::OfficeProgramAvailable()) shell::RunFile(QStringLiteral("excel"), ListCsvOpenArguments(file), 1);
    else shell::RunFile(QStringLiteral("notepad"), {file}, 1);
    return;
  }
  if (show) {
    report->ShowPreview();
    return;
  }
  // A failure with an empty text is passed over without a message.
  if (const auto failed = report->PrintDoc(); failed && !failed->isEmpty()) message(*failed);
}

// Returns the error text, or nothing on success. An empty list of rows writes an empty file.
std::optional<QString> WriteListCsv(const QString& path, const std::vector<QStringList>& rows) {
  QByteArray bytes;
  for (const QStringList& row : rows) {
    QStringList cells;
    cells.reserve(row.size());
    for (const QString& cell : row) cells << core::CsvCell(cell);
    const QString line = cells.join(QLatin1Char(';'));
    // Goes through UTF-16 units: a character outside Windows-1252 becomes "?", and one stored as a
    // surrogate pair becomes two.
    for (const QChar c : line) bytes.append(static_cast<char>(platform::win1252::fromUnicode(c).value_or('?')));
    // A row ends with CR alone, the last one too.
    bytes.append('\r');
  }
  // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
  // export leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // After a short write commit is not called, and the temporary file is discarded.
  if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
  return std::nullopt;
}

// Asks for the export file and remembers its folder for the next time. An empty result means that
// the user cancelled, and then the remembered folder stays.
QString ChooseListCsvFile() {
  const QString key = core::regKeys().gRegKeyKanton;
  platform::FileDialogRequest request;
  request.title = text("mnuKundenListeSpeichern");
  request.initDir = core::ReadRegValue(key, QStringLiteral("KUNDENLISTE"), core::gProjekt().DbPfad + QStringLiteral("FiskaroPDF/"));
  request.fileName = QStringLiteral("Kundenliste.csv");
  request.filter = QStringLiteral("CSV (*.csv)|*.csv|");
  request.defaultExt = QStringLiteral("csv");
  request.flags = core::kFileDialogFlags;
  const std::optional<QString> chosen = platform::dialogs().saveFile(request);
  if (!chosen || chosen->trimmed().isEmpty()) return {};
  QString folder = QFileInfo(*chosen).absolutePath();
  // absolutePath ends with a slash only for a root folder, so the test avoids a double one.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  core::WriteRegValue(core::Hive::CurrentUser, key, QStringLiteral("KUNDENLISTE"), folder);
  return *chosen;
}

// The 59 in the filter is the code of the ";" that WriteListCsv puts between the cells; the two
// have to change together, or a row would land in a single cell.
QStringList ListCsvOpenArguments(const QString& path) {
  // ";" between cells, no text delimiter but '"', Windows-1252, from line 1, standard cells,
  // no special numbers, no formulas evaluated.
  return {QStringLiteral("--calc"),
          QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,1,1,,0,false,false,false,false,false,-1,false"),
          path};
}

void KundenlisteDrucken(int id, const FristenGrid& grid) {
  // A replacement takes over the whole call: no template is loaded and no report window opened.
  if (replacement()) {
    replacement()(id, grid);
    return;
  }
  ListDesigner designer(6);
  if (!designer.Load()) return;
  designer.Druckvorschau(id, &grid);
}

// An empty function brings the built-in printing back.
void setKundenlisteDrucken(std::function<void(int, const FristenGrid&)> r) { replacement() = std::move(r); }

}  // namespace office
