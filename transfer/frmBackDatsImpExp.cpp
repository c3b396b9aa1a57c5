/*
 * Lets the user pick a source folder, lists what it holds and passes each ticked entry to a
 * transfer browser of its own. Load must run after mbyteFormtyp is set, since the mode decides the
 * file endings, the captions, the visible controls and the setting the folder is read from.
 * Setting the folder refills the list, whose row 0 holds the captions and whose column 0 holds the
 * ticks; data rows start at 1, and column 1 holds the name that is later joined to the folder. The
 * continue button works through the ticks and closes the dialog, after which the caller runs
 * afterClose.
 */
#include "transfer/frmBackDatsImpExp.h"

#include "clients/DbAccess.h"
#include "core/BackgroundPanel.h"
#include "core/Error.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "shell/frmAuswahlVerzeichnis.h"
#include "transfer/ImportRegister.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString label(const char* key) { return core::PullAmpersand(text(key)); }

// The tick of a list row, drawn as a check box; a click on the row toggles it, not one on
// the box itself (so that a click never toggles twice).
QTableWidgetItem* tickItem() {
  auto* item = new QTableWidgetItem;
  // Without ItemIsUserCheckable Qt does not change the box itself, so clickRow is the one place
  // where a click changes a tick.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setCheckState(Qt::Unchecked);
  return item;
}
// The row must already have its item in column 0; addRow sees to that for the rows from 1 on.
bool ticked(const QTableWidget& list, int row) { return list.item(row, 0)->checkState() == Qt::Checked; }
void setTicked(QTableWidget& list, int row, bool on) { list.item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }

// Yes and No with the question picture, No the default.
constexpr int kStyleYesNoQuestion = 292;

void showError(const core::Error& error) {
  platform::dialogs().msgBoxVLM(QStringLiteral("Errornumber: ") + QString::number(error.number()) +
                                    QStringLiteral("\rDescription: ") + error.description() +
                                    QStringLiteral("\rModule: frmBackDatsImpExp\r"),
                                0, core::gProjekt().Caption);
}

}  // namespace

frmBackDatsImpExp::frmBackDatsImpExp(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      folderFrame_(new QLabel(this)),
      folder_(new QLineEdit(this)),
      listFrame_(new QLabel(this)),
      list_(new QTableWidget(this)),
      hide_(new QCheckBox(this)) {
  folder_->setReadOnly(true);
  for (QRadioButton*& o : options_) o = new QRadioButton(this);
  for (int i = 0; i < 5; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    // Keeps the Return key from pressing whichever button happens to have the focus.
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->hide();
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { clickRow(row); });
  // A change of this box matters only while export files are listed. It reacts to toggled, so a
  // change made by code counts as well, which is why Load blocks its signals.
  connect(hide_, &QCheckBox::toggled, this, [this] { if (exportMode()) showExportFiles(); });
  // The options react to clicked, not toggled: fillList can check one of them by code without the
  // list being filled a second time.
  connect(options_[0], &QRadioButton::clicked, this, [this] { chooseOption(0); });
  connect(options_[1], &QRadioButton::clicked, this, [this] { chooseOption(1); });
}

frmBackDatsImpExp::~frmBackDatsImpExp() = default;

// Returns a reference to one shared function, so that a caller can put another in its place for
// all dialogs. The default skips exec when Load returns false, because the browser has then
// already closed itself.
frmBackDatsImpExp::BrowserRun& frmBackDatsImpExp::browserRun() {
  static BrowserRun run = [](frmBackDatsImpExpBlaettern& browser) {
    if (browser.Load()) browser.exec();
  };
  return run;
}

QString frmBackDatsImpExp::settingName() const {
  return mbyteFormtyp == 1 ? QStringLiteral("BackupPfad") : mbyteFormtyp == 5 ? QStringLiteral("VERTEC")
                                                                               : QStringLiteral("ExportPfad");
}

// Mode 3 lists export files in any case, mode 1 only while its second option is checked, and mode
// 5 not at all.
bool frmBackDatsImpExp::exportMode() const { return mbyteFormtyp == 3 || (mbyteFormtyp == 1 && options_[1]->isChecked()); }

void frmBackDatsImpExp::Load() {
  core::Projekt& p = core::gProjekt();
  shell::ApplyDialogSkin(*this, *background_);
  try {
    // A failure here is shown, but the dialog still opens and goes on with its set-up.
    EnsureImportData(clients::kundeDb());
  } catch (const core::Error& error) {
    showError(error);
  }
  // The endings take the last two digits of the year, and mode 1 looks for the files of the year
  // before. With the program year 2024, mode 1 gets Z23 and T23 and mode 3 gets Z24 and T24; the
  // padding turns 5 into 05.
  const int year = mbyteFormtyp == 1 ? p.Year() - 1 : p.Year();
  const QString yy = QString::number(year % 100).rightJustified(2, QLatin1Char('0'));
  zipEnding_ = QStringLiteral("Z") + yy;
  plainEnding_ = QStringLiteral("T") + yy;

  const bool takeover = mbyteFormtyp == 1;
  setWindowTitle(takeover ? label("mnuÜbernahmeDatensicherung")
                          : mbyteFormtyp == 5 ? text("Adressenimport aus Vertec") : text("Steuererklärung importieren"));
  buttons_[0]->setText(text("btnAbbrechen"));
  buttons_[1]->setText(text("btnAlleMark"));
  buttons_[2]->setText(text("btnMarkierung"));
  buttons_[3]->setText(text("btnWeiter"));
  buttons_[4]->setText(text("btnAuswahl..."));
  buttons_[1]->setVisible(takeover);
  buttons_[2]->setVisible(takeover);
  folderFrame_->setText(label("Quellenverzeichnis"));
  listFrame_->setText(mbyteFormtyp == 5 ? text("Exportdateien aus Vertec") : QString());
  options_[0]->setText(label("Daten-Sicherung"));
  options_[1]->setText(label("Exportfile"));
  options_[0]->setVisible(takeover);
  options_[1]->setVisible(takeover);
  options_[0]->setChecked(true);
  hide_->setText(text("importierte Exportdateien ausblenden"));
  hide_->setVisible(mbyteFormtyp != 5);
  // The box starts unchecked, so checking it would raise toggled and list export files before a
  // folder is set.
  hide_->blockSignals(true);
  hide_->setChecked(true);
  hide_->blockSignals(false);
  resize(QSize(core::Twips(*this).toPixelsX(6400), core::Twips(*this).toPixelsY(takeover ? 5460 : 5085)));
  // Comes after the captions and the visibility are set, as the layout measures the button texts
  // and leaves out hidden buttons.
  layoutControls();

  QString start = core::ReadRegValue(core::regKeys().gRegKeyKind, settingName(), p.DbPfad);
  // Takes off one closing separator, because the listing code adds its own. A lone slash stays,
  // since it is the root folder itself.
  if (start.endsWith(QLatin1Char('\\')) || (start.endsWith(QLatin1Char('/')) && start.size() > 1)) start.chop(1);
  // Stands last: filling the list needs the endings, the options and the state of the hide box set
  // above.
  setFolder(start);
}

QString frmBackDatsImpExp::folder() const { return folder_->text(); }

void frmBackDatsImpExp::setFolder(const QString& folder) {
  folder_->setText(folder);
  fillList();
}

// Starts the list over with only the caption row; rows added before are gone. A width of 0 hides
// its column, and any other width shows it again, which matters when the same list changes from
// one layout to another. Empty captions leave a list without columns.
void frmBackDatsImpExp::setColumns(const QStringList& captions, const std::vector<int>& widths) {
  list_->clear();
  list_->setRowCount(1);
  list_->setColumnCount(static_cast<int>(captions.size()));
  const core::Twips twips(*this);
  for (int c = 0; c < captions.size(); ++c) {
    list_->setItem(0, c, new QTableWidgetItem(captions.at(c)));
    if (c < static_cast<int>(widths.size())) {
      list_->setColumnWidth(c, twips.toPixelsX(widths[c]));
      list_->setColumnHidden(c, widths[c] == 0);
    }
  }
}

void frmBackDatsImpExp::addRow(const QStringList& cells) {
  const int row = list_->rowCount();
  list_->setRowCount(row + 1);
  list_->setItem(row, 0, tickItem());
  // The cells begin at column 1, because column 0 is taken by the tick.
  for (int c = 0; c < cells.size(); ++c) list_->setItem(row, c + 1, new QTableWidgetItem(cells.at(c)));
}

// Widens each column to its widest cell in the list's font, so that no date is cut; a column
// is never made narrower than its laid-out width.
void frmBackDatsImpExp::fitColumns(const std::vector<int>& columns) {
  const QFontMetrics metrics(list_->font());
  // Allows for the space the style keeps on both sides of a cell's text, plus two pixels. With a
  // focus margin of 2 this gives 2 * (2 + 1) + 2 = 8.
  const int margin = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) + 2;
  for (const int c : columns) {
    int widest = 0;
    for (int r = 0; r < list_->rowCount(); ++r)
      if (const QTableWidgetItem* item = list_->item(r, c)) widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    if (widest + margin > list_->columnWidth(c)) list_->setColumnWidth(c, widest + margin);
  }
}

void frmBackDatsImpExp::fillList() {
  try {
    if (mbyteFormtyp == 5) {
      // The last two columns have width 0 and so stay hidden; addRow fills them with empty texts
      // to keep the five columns of the export list.
      setColumns({QString(), text("Dateinamen"), text("exportiert am"), QString(), QString()}, {300, 4500, 1000, 0, 0});
      for (const QString& name : ListAddressFiles(folder()))
        addRow({name, FileTime(folder() + QLatin1Char('/') + name).left(10), QString(), QString()});
      fitColumns({2});
      return;
    }
    if (mbyteFormtyp == 3) {
      showExportFiles();
      return;
    }
    // Empties the list before the folder is examined, so that no rows of the previous folder
    // remain if it offers nothing or an error is thrown.
    setColumns({}, {});
    const bool backup = !ListBackupCantons(folder()).empty();
    const bool files = HoldsExportFiles(folder(), {zipEnding_, plainEnding_});
    options_[0]->setEnabled(backup);
    options_[1]->setEnabled(files);
    // If the folder offers both kinds, the backup is preselected and the user can still change to
    // the export files. If it offers neither, both options are disabled and the list stays empty.
    if (backup) {
      options_[0]->setChecked(true);
      hide_->setEnabled(false);
      showBackup();
    } else if (files) {
      options_[1]->setChecked(true);
      hide_->setEnabled(true);
      showExportFiles();
    } else {
      hide_->setEnabled(false);
    }
  } catch (const core::Error& error) {
    showError(error);
  }
}

void frmBackDatsImpExp::showExportFiles() {
  setColumns({QString(), text("Dateinamen"), text("exportiert am"), text("importiert am"), text("Imortiert")},
             {300, 2500, 1000, 1000, 1000});
  listFrame_->setText(text("Exportdateien"));
  // Catches errors itself, because it is also called straight from the hide box and the options,
  // outside the handler in fillList.
  try {
    for (const ExportFileEntry& entry :
         ListExportFiles(clients::kundeDb(), folder(), {zipEnding_, plainEnding_}, hide_->isChecked()))
      addRow({entry.name, entry.exportDatum, entry.importDatum, entry.state});
    fitColumns({2, 3});
  } catch (const core::Error& error) {
    showError(error);
  }
}

void frmBackDatsImpExp::showBackup() {
  setColumns({QString(), text("Kanton"), text("Erstellt am:")}, {300, 1500, 1500});
  listFrame_->setText(text("Kantonsdateien"));
  for (const BackupCanton& canton : ListBackupCantons(folder())) addRow({canton.kanton, canton.erstellt});
  fitColumns({2});
}

// Also checks the option, so that a call from code leaves the same state as a click. Hiding
// imported files applies to option 1 only.
void frmBackDatsImpExp::chooseOption(int option) {
  options_[option]->setChecked(true);
  hide_->setEnabled(option == 1);
  if (option == 0)
    showBackup();
  else
    showExportFiles();
}

void frmBackDatsImpExp::clickRow(int row) {
  if (row < 0 || row >= list_->rowCount()) return;
  // Mode 3 allows one tick at a time: a click clears all rows and ticks the one clicked, so
  // clicking a ticked row leaves it ticked. A click on the caption row just clears. In the other
  // modes a click toggles its own row.
  if (mbyteFormtyp == 3) {
    for (int r = 1; r < list_->rowCount(); ++r) setTicked(*list_, r, false);
    if (row > 0) setTicked(*list_, row, true);
    return;
  }
  if (row > 0) setTicked(*list_, row, !ticked(*list_, row));
}

void frmBackDatsImpExp::cmdButton_Click(int index) {
  switch (index) {
    case 0:
      reject();
      return;
    case 1:
    case 2:
      // Button 1 ticks and button 2 unticks; row 0 is left out because it holds the captions.
      for (int r = 1; r < list_->rowCount(); ++r) setTicked(*list_, r, index == 1);
      return;
    case 4: {
      const QString chosen = shell::openAuswahlVerzeichnis(text("VerzeichnisImport"), text("VerzeichnisWaehlen"), folder(), true);
      // An empty answer keeps the present folder and its list.
      if (!chosen.isEmpty()) setFolder(chosen);
      return;
    }
    default:
      break;
  }

  // Continue: each ticked entry in the browser, in turn.
  const core::Projekt& p = core::gProjekt();
  blnSteVorj = false;
  const bool files = exportMode();
  // The browser has its own mode numbers: address files open as 18, export files as 3 even when
  // this dialog is in mode 1, and canton databases as 1.
  const std::uint8_t browserMode = mbyteFormtyp == 5 ? 18 : files ? 3 : 1;
  bool any = false;
  try {
    for (int r = 1; r < list_->rowCount(); ++r) {
      if (!ticked(*list_, r)) continue;
      any = true;
      const QString name = list_->item(r, 1)->text();
      QString base = folder();
      if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\'))) base += QLatin1Char('/');
      std::int32_t fileId = 0;
      if (files) {
        // The register row is looked up by name and file time together. If there is none, the
        // error ends the whole run and the dialog stays open; entries already handled have lost
        // their ticks, so a second press takes up only the rest.
        const std::optional<RegisterRow> row = FindRegistered(clients::kundeDb(), name, FileTime(base + name));
        if (!row) throw core::Error(platform::dberr::kNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz."));
        fileId = row->index;
      }
      {
        frmBackDatsImpExpBlaettern browser(this);
        browser.mbyteAktuellerTyp = browserMode;
        browser.mstrFiskaroEndung = plainEnding_;
        browser.mstrFsZipEndung = zipEnding_;
        browser.mlngExportfileID = fileId;
        // With the program year 2024, mode 3 passes 2023 and mode 1 passes 2022. For address files
        // the browser sets the year anew in its Load.
        browser.mintFilterjahr = static_cast<std::int16_t>(mbyteFormtyp == 3 ? p.Year() - 1 : p.Year() - 2);
        browser.mstrAktuelleWahl = base + name;
        browserRun()(browser);
        // Once set, the flag stays set for the rest of the run: one entry with imported data is
        // enough for the question in afterClose.
        if (browserMode != 18 && browser.mintImpDaten() > 0) blnSteVorj = blnSteVorj || mbyteFormtyp == 1;
        setTicked(*list_, r, false);
        if (files) RecordImport(clients::kundeDb(), fileId, browser.mintImpDaten(), browser.mintAnzDaten());
      }
    }
  } catch (const core::Error& error) {
    showError(error);
    return;
  }
  if (!any) {
    platform::dialogs().msgBoxVLM(text("Sie müssen mindestens ein Kästchen ankreuzen"), 0, p.Caption);
    return;
  }
  // The list is rebuilt only after the loop, as the loop counts on fixed row numbers.
  if (mbyteFormtyp == 1) {
    if (options_[0]->isChecked())
      showBackup();
    else
      showExportFiles();
  } else if (mbyteFormtyp == 3) {
    showExportFiles();
  }
  // Only notes that the question is due; accept merely ends the dialog's loop, and afterClose asks
  // once that is over.
  takeoverAsked_ = mbyteFormtyp == 1 && !p.UJ && blnSteVorj;
  accept();
}

void frmBackDatsImpExp::afterClose() {
  if (!takeoverAsked_) return;
  // Cleared before asking, so that another call does not ask again.
  takeoverAsked_ = false;
  const core::Projekt& p = core::gProjekt();
  QString question = text("Übernahme Info");
  question.replace(QLatin1Char('#'), p.Kanton());
  const int answer = platform::dialogs().msgBoxVLM(question, kStyleYesNoQuestion, text("wichtiger Hinweis"));
  // Only Yes starts the carry-over, but the menus and forms are rebuilt after either answer.
  if (answer == core::kBtnJa) shell::RunOtherMenus(QStringLiteral("AktualVorjahr"));
  shell::RebuildMenusAndForms();
}

void frmBackDatsImpExp::done(int result) {
  // Saves the folder once, and on cancel as well as on continue, under the setting of the present
  // mode.
  if (!closed_) {
    closed_ = true;
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, settingName(), folder());
  }
  QDialog::done(result);
}

void frmBackDatsImpExp::layoutControls() {
  const core::Twips t(*this);
  const bool takeover = mbyteFormtyp == 1;
  const int line = std::max(t.toPixelsY(315), fontMetrics().height() + 8);
  background_->setGeometry(rect());
  folderFrame_->setGeometry(t.toPixelsX(120), t.toPixelsY(60), t.toPixelsX(4500), line);
  folder_->setGeometry(t.toPixelsX(120), t.toPixelsY(420), t.toPixelsX(4560), line);
  buttons_[4]->setGeometry(t.toPixelsX(4800), t.toPixelsY(420), t.toPixelsX(1305), line);
  options_[0]->setGeometry(t.toPixelsX(120), t.toPixelsY(840), t.toPixelsX(2500), line);
  options_[1]->setGeometry(t.toPixelsX(2700), t.toPixelsY(840), t.toPixelsX(2500), line);
  // Without the row of options this box moves up into its place. The list and the buttons move up
  // by 360 twips too, so the list is 2640 twips high in both layouts.
  hide_->setGeometry(t.toPixelsX(120), t.toPixelsY(takeover ? 1200 : 840), t.toPixelsX(5500), line);
  const int listTop = t.toPixelsY(takeover ? 1800 : 1440);
  listFrame_->setGeometry(t.toPixelsX(120), listTop - line, t.toPixelsX(4500), line);
  const int buttonsTop = t.toPixelsY(takeover ? 4560 : 4200);
  list_->setGeometry(t.toPixelsX(120), listTop, t.toPixelsX(6000), buttonsTop - listTop - t.toPixelsY(120));
  // Each button is wide enough for its caption; the window widens when the row needs it.
  int left = t.toPixelsX(120);
  for (int i = 0; i < 4; ++i) {
    // Asks isHidden rather than isVisible, because before the dialog is shown isVisible is false
    // for every button. Button 4 is not in this row; it stands beside the folder.
    if (buttons_[i]->isHidden()) continue;
    const int wide = std::max(t.toPixelsX(1400), buttons_[i]->sizeHint().width());
    buttons_[i]->setGeometry(left, buttonsTop, wide, t.toPixelsY(400));
    left += wide + t.toPixelsX(100);
  }
  // left already includes the gap of 100 twips after the last button; 20 more give the same 120 as
  // on the left side.
  const int needed = left + t.toPixelsX(20);
  if (needed > width()) {
    resize(needed, height());
    background_->setGeometry(rect());
  }
}

}  // namespace transfer
