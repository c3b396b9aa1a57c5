/*
 * Builds the window, keeps its two dots and the import commands in line with the paths typed or
 * picked, and starts the import run. The run works on the window's own thread and returns only
 * when it is over; each log line lets waiting events through so that the window stays alive. The
 * running_ flag therefore holds off a second start, a change of language and closing until the run
 * has ended. Changes of path, by hand or by dialog, reach checkPaths through the text boxes'
 * signals.
 */
#include "import/FormDatenImport.h"

#include "core/Twips.h"
#include "core/WindowPlacement.h"
#include "import/Auswahl.h"
#include "import/ImportRun.h"
#include "import/RegReadValue.h"
#include "import/StatusDot.h"
#include "import/Wildcards.h"
#include "import/frmAbout.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace clientimport {
namespace {

// The dialog's pattern matching without regard to case: "*.mdb" becomes "*.[mM][dD][bB]".
QString caseBlindFilter(const QString& filter) {
  // Labels and patterns alternate between the bars, so only the odd parts are rewritten; a label
  // such as "Textdatei(txt)" stays as it is.
  QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 1; i < parts.size(); i += 2) {
    QString pattern;
    for (QChar c : parts[i])
      pattern += c.isLetter() ? QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']') : QString(c);
    parts[i] = pattern;
  }
  return parts.join(QLatin1Char('|'));
}

bool fileExists(const QString& path) {
  // A folder does not count as found, even when it exists.
  const QFileInfo info(platform::resolvePath(path));
  return !path.isEmpty() && info.isFile();
}

}  // namespace

FormDatenImport::FormDatenImport()
    : Label1(new QLabel(this)),
      Pfad1(new QLineEdit(this)),
      Picture1(new StatusDot(this)),
      Label2(new QLabel(this)),
      Pfad2(new QLineEdit(this)),
      Picture2(new StatusDot(this)),
      cmdImport(new QPushButton(this)),
      logfile(new QPlainTextEdit(this)) {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  // The controls were created as children of the window; moved under the central widget, their
  // positions count from below the menu bar.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Pfad1, Picture1, Label2, Pfad2, Picture2, cmdImport, logfile})
    w->setParent(central);
  // Left, top, width and height in twips, 1440 to the inch: at 96 dpi, 120 twips are 8 pixels.
  // resizeEvent repeats the numbers of the boxes, dots, button and log, so a change here belongs
  // there too.
  core::placeTwips(*Label1, 120, 120, 2475, 255);
  core::placeTwips(*Pfad1, 2520, 120, 3675, 255);
  core::placeTwips(*Picture1, 6240, 120, 255, 255);
  core::placeTwips(*Label2, 120, 480, 2475, 255);
  core::placeTwips(*Pfad2, 2520, 480, 3675, 255);
  core::placeTwips(*Picture2, 6240, 480, 255, 255);
  core::placeTwips(*cmdImport, 120, 840, 6375, 375);
  core::placeTwips(*logfile, 120, 1320, 6375, 2415);
  logfile->setReadOnly(true);
  logfile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  logfile->setLineWrapMode(QPlainTextEdit::NoWrap);

  // Menus and actions are created without text; SetImportLanguage fills them in, and so must run
  // after the last of them exists.
  mnuDatei = menuBar()->addMenu(QString());
  mnuPfad1 = mnuDatei->addAction(QString(), this, [this] { browse(true); });
  mnuPfad2 = mnuDatei->addAction(QString(), this, [this] { browse(false); });
  mnuDatei->addSeparator();
  mnuDatenImport = mnuDatei->addAction(QString(), this, &FormDatenImport::cmdImport_Click);
  mnuDatei->addSeparator();
  mnuBeenden = mnuDatei->addAction(QString(), this, &QWidget::close);
  mnuSprache = menuBar()->addMenu(QString());
  mnuF = mnuSprache->addAction(QString(), this, [this] { SetImportLanguage(Language::French); });
  mnuD = mnuSprache->addAction(QString(), this, [this] { SetImportLanguage(Language::German); });
  mnuF->setCheckable(true);
  mnuD->setCheckable(true);
  mnuQue = menuBar()->addMenu(QString());
  mnuInfo = mnuQue->addAction(QString(), this, [this] {
    frmAbout about(this);
    about.exec();
  });

  connect(Picture1, &StatusDot::clicked, this, [this] { browse(true); });
  connect(Picture2, &StatusDot::clicked, this, [this] { browse(false); });
  connect(Pfad1, &QLineEdit::textChanged, this, &FormDatenImport::checkPaths);
  connect(Pfad2, &QLineEdit::textChanged, this, &FormDatenImport::checkPaths);
  connect(cmdImport, &QPushButton::clicked, this, &FormDatenImport::cmdImport_Click);

  const core::Twips twips(*this);
  resize(twips.toPixelsX(6645), twips.toPixelsY(3840) - menuBar()->sizeHint().height());
  SetImportLanguage(Language::German);
  Pfad1->setText(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Orsa_export.txt")));
  Pfad2->setText(defaultDatabasePath());
  // textChanged is not sent when a text stays the same, as with an empty default path, so the
  // first check is made explicitly.
  checkPaths();
  core::centreOnScreen(*this);
}

void FormDatenImport::SetImportLanguage(Language language) {
  language_ = language;
  const WindowTexts t = windowTexts(language);
  setWindowTitle(t.caption);
  cmdImport->setText(t.cmdImport);
  Label1->setText(t.label1);
  Label2->setText(t.label2);
  mnuDatei->setTitle(t.mnuDatei);
  mnuPfad1->setText(t.mnuPfad1);
  mnuPfad2->setText(t.mnuPfad2);
  mnuDatenImport->setText(t.mnuDatenImport);
  mnuBeenden->setText(t.mnuBeenden);
  mnuSprache->setTitle(t.mnuSprache);
  mnuF->setText(QString::fromUtf8("Français"));
  mnuD->setText(QStringLiteral("Deutsch"));
  mnuQue->setTitle(QStringLiteral("?"));
  mnuInfo->setText(QStringLiteral("Info"));
  // Clicking a checkable action flips its own mark, even when its language is already chosen.
  // Setting both keeps exactly one checked, and setChecked does not trigger the action again.
  mnuF->setChecked(language == Language::French);
  mnuD->setChecked(language == Language::German);
}

void FormDatenImport::checkPaths() {
  Picture1->setFound(fileExists(Pfad1->text()));
  Picture2->setFound(fileExists(Pfad2->text()));
  const bool both = Picture1->found() && Picture2->found();
  // The paths can still be edited during a run; the flag keeps such an edit from enabling the
  // import again.
  cmdImport->setEnabled(both && !running_);
  mnuDatenImport->setEnabled(both && !running_);
}

void FormDatenImport::browse(bool exportFile) {
  const WindowTexts t = windowTexts(language_);
  platform::FileDialogRequest request;
  request.title = exportFile ? t.exportDialogTitle : t.databaseDialogTitle;
  request.fileName = exportFile ? QStringLiteral("Orsa_export.txt") : QStringLiteral("fiskaro.mdb");
  request.filter = caseBlindFilter(exportFile ? t.exportFilter : t.databaseFilter);
  const QLineEdit* box = exportFile ? Pfad1 : Pfad2;
  request.initDir = QFileInfo(platform::resolvePath(box->text())).path();
  const auto chosen = platform::dialogs().openFile(request);
  // Cancel leaves the box as it was. A new path goes in through setText, whose signal updates dot
  // and button.
  if (!chosen) return;
  (exportFile ? Pfad1 : Pfad2)->setText(QDir::toNativeSeparators(*chosen));
}

void FormDatenImport::setRunning(bool running) {
  // Set before checkPaths is called, which reads the flag to enable or disable the import.
  running_ = running;
  mnuBeenden->setEnabled(!running);
  mnuF->setEnabled(!running);
  mnuD->setEnabled(!running);
  checkPaths();
}

void FormDatenImport::cmdImport_Click() {
  // Needed besides the disabled button, since the method is public. The button's state also stands
  // for both files having been found.
  if (running_ || !cmdImport->isEnabled()) return;
  setRunning(true);
  // The paths are taken over once, so later edits in the boxes do not reach the running import.
  const QString database = platform::resolvePath(Pfad2->text());
  const QString folder = wildcardsFolder_;
  const RunPaths paths{platform::resolvePath(Pfad1->text()), database,
                       wildcardsReadPath(folder, QCoreApplication::applicationDirPath()),
                       QDir(folder).filePath(QStringLiteral("wildcards.txt"))};
  AuswahlChooser chooser(database, language_, this);
  try {
    // The qualified name picks the free function; without it the call would mean this method. The
    // result is not needed, because the run shows its own messages.
    clientimport::cmdImport_Click(paths, language_, chooser, [this](const QString& line) { WriteImportLog(line); });
  } catch (...) {
    // Without this an exception would leave the window locked, with closing refused.
    setRunning(false);
    throw;
  }
  setRunning(false);
}

void FormDatenImport::WriteImportLog(const QString& line) {
  QTextCursor cursor(logfile->document());
  // Inserting at the start puts the newest line on top. Repainting and handling events here is
  // what keeps the window responsive during a run, and also what lets clicks arrive in the middle
  // of one.
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(line + QLatin1Char('\n'));
  logfile->repaint();
  QApplication::processEvents();
}

void FormDatenImport::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const core::Twips twips(*this);
  const int minWidth = twips.toPixelsX(4920), minHeight = twips.toPixelsY(3030);
  // The size is raised to the minimum and the layout left to the resize event this causes. That
  // size passes the test, so it does not repeat.
  if (width() < minWidth || height() < minHeight) {
    resize(std::max(width(), minWidth), std::max(height(), minHeight));
    return;
  }
  const QWidget* inner = centralWidget();
  const int w = twips.fromPixelsX(inner->width()) - 100;
  const auto place = [&twips](QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(twips.toPixels(QRect(left, top, width, height)));
  };
  place(*logfile, 120, 1320, w, twips.fromPixelsY(inner->height()) - 1350);
  place(*cmdImport, 120, 840, w - 20, 375);
  // With an inner width of 6645, w is 6545 and the dots start at 6360. The path boxes are then
  // 3770 wide and end at 6290, which leaves 70 before the dots.
  const int dotLeft = 120 + w - 255 - 50;
  place(*Picture1, dotLeft, 120, 255, 255);
  place(*Picture2, dotLeft, 480, 255, 255);
  place(*Pfad1, 2520, 120, w - 2520 - 255, 255);
  place(*Pfad2, 2520, 480, w - 2520 - 255, 255);
}

void FormDatenImport::closeEvent(QCloseEvent* event) {
  // A close request can arrive while the run handles events; accepting it would close the window
  // under the running import.
  if (running_) {
    event->ignore();
  } else {
    event->accept();
  }
}

}  // namespace clientimport
