#pragma once

#include "import/ImportTexts.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The tool's window: the paths of the export file and of the client database with their
// dots, the import button, the log, and the German and French texts.
namespace clientimport {

class StatusDot;

class FormDatenImport final : public QMainWindow {
  Q_OBJECT
 public:
  FormDatenImport();

  void SetImportLanguage(Language language);
  Language language() const { return language_; }
  // The run of the button; the log lines go on top of the box.
  void cmdImport_Click();
  void WriteImportLog(const QString& line);
  // Where the remembered commune choices are read and written.
  void setWildcardsFolder(const QString& folder) { wildcardsFolder_ = folder; }

  QLabel* Label1;
  QLineEdit* Pfad1;
  StatusDot* Picture1;
  QLabel* Label2;
  QLineEdit* Pfad2;
  StatusDot* Picture2;
  QPushButton* cmdImport;
  QPlainTextEdit* logfile;
  QMenu* mnuDatei;
  QAction* mnuPfad1;
  QAction* mnuPfad2;
  QAction* mnuDatenImport;
  QAction* mnuBeenden;
  QMenu* mnuSprache;
  QAction* mnuF;
  QAction* mnuD;
  QMenu* mnuQue;
  QAction* mnuInfo;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void checkPaths();
  void browse(bool exportFile);
  void setRunning(bool running);

  Language language_ = Language::German;
  QString wildcardsFolder_;
  bool running_ = false;
};

}  // namespace clientimport
