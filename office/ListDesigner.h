#pragma once

#include "office/ListOptions.h"
#include "office/ListTemplate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace printing {
class ReportDocument;
}

namespace office {

class FristenGrid;

// The list designer's state and commands, without its window: the template of the list
// kind (5 deadline list of a canton, 6 client list, 7 due list), its file, the options and
// the print run.
class ListDesigner {
 public:
  explicit ListDesigner(std::int16_t kind);

  std::int16_t kind() const { return kind_; }
  const QString& kanton() const { return kanton_; }
  const QString& path() const { return path_; }
  // The list language: 1 German, 2 French, 3 Italian (kind 5: the canton's).
  std::int16_t language() const { return language_; }

  ListenSpalten columns;
  ListenOptionen options;
  int copies = 1;
  bool preview = true;  // "Bildschirm", else "Drucker"
  bool modified = false;
  bool loading = false;

  // Loads the kind's template and options. False when the window is not to open: kinds 6
  // and 7 without a template (the file dialog cancelled).
  bool Load();

  // The template file of a canton in its language, else the first existing of "", "1", "2".
  static QString CantonTemplate(const QString& kanton, std::int16_t language);
  // Kind 5: the canton's template and options; a canton without template keeps the shown one.
  void ChooseCanton(const QString& kanton);

  // The template file loaded; a damaged file is reported and changes nothing.
  bool LoadFile(const QString& path);

  // The list column (0 for the first) empty at `current`, the columns from there on one
  // place right.
  void InsertColumn(int current);
  // Removes the list column; refused (false) while it is the only one.
  bool DeleteColumn(int current);
  void SetField(int column, const QString& field);

  // Asks "ÄnderungenSpeichern" when modified: Yes saves (a template without a name through
  // the save dialog), No drops the changes. False while the changes are kept unsaved, so that
  // the caller leaves the design as it is.
  bool AskSaveChanges();
  void New();
  // The open dialog; a chosen file is loaded, a cancel leaves no file name.
  void Open();
  // To the current file when it exists, else through the save dialog.
  void Save();
  void SaveAs();

  // Stores the options of the kind and a changed template (kind 6 and 7 only with a file
  // name); nothing while loading.
  void SaveListOptions();

  // The print run: −1 every return of the year; 0 the marked shown rows of the deadline
  // browser's grid, printed; 1 the same saved as a CSV file.
  void Druckvorschau(int id, const FristenGrid* grid = nullptr);
  // Lays the list of the run out in the document, from its start to its end: title, foot,
  // the table of the filled rows. False when the template has no width or the database
  // failed (said).
  bool ListeAufbauen(printing::ReportDocument& doc, int id, const FristenGrid* grid = nullptr);
  // The page-setup dialog between applying and storing the kind's page settings.
  void PageSetup();

  // The rows of the last run's export copy, heading first.
  const std::vector<QStringList>& exportRows() const { return exportRows_; }

 private:
  bool saveTo(const QString& path);

  std::int16_t kind_;
  QString kanton_;
  QString path_;
  std::int16_t language_ = 1;
  std::vector<QStringList> exportRows_;
};

// The client list's CSV file: Windows-1252, ";" between cells, CR after each row, written
// through a temporary file; why not when it failed.
std::optional<QString> WriteListCsv(const QString& path, const std::vector<QStringList>& rows);
// The save dialog of the client-list file; empty when cancelled.
QString ChooseListCsvFile();
// The arguments that make the spreadsheet program read the file with its columns.
QStringList ListCsvOpenArguments(const QString& path);

// The client list of the deadline browser's marked rows through the client-list template:
// printed (0) or saved as a CSV file (1).
void KundenlisteDrucken(int id, const FristenGrid& grid);
// Tests replace it; none: the real one.
void setKundenlisteDrucken(std::function<void(int, const FristenGrid&)> replacement);

}  // namespace office
