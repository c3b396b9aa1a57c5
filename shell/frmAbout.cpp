/*
 * Builds a fixed-size modal box from the project's canton, year, version and language, and offers
 * to start the system information tool. The constructor lays out the controls on one background
 * panel, in twips converted to this dialog's pixels, and takes its heading from TitleText. The
 * second button runs StartSysInfo, which looks up the tool's location through GetKeyValue and
 * starts it as a separate process, or shows a message when that fails. ShowAbout owns the dialog
 * for the length of one modal run.
 */
#include "shell/frmAbout.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"

#include <QFrame>
#include <QLabel>
#include <QProcess>

namespace shell {
namespace {

constexpr int kWidthTwips = 7824;
constexpr int kHeightTwips = 4920;
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The canton as the title names it: the language variants of the bilingual builds show the
// canton itself.
QString titleCanton(const QString& code) {
  // Only these three codes are replaced, for example "FG" by "FR"; others pass through as they
  // are. Just the title uses the result, while the icon file is named by the unchanged code.
  if (code == QLatin1String("FG")) return QStringLiteral("FR");
  if (code == QLatin1String("VG")) return QStringLiteral("VS");
  if (code == QLatin1String("BF")) return QStringLiteral("BE");
  return code;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  const core::Projekt& p = core::gProjekt();
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Info"));
  const core::Twips t(*this);
  setFixedSize(t.toPixelsX(kWidthTwips), t.toPixelsY(kHeightTwips));
  const QString icon = platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"));
  setWindowIcon(QIcon(icon));

  panel_ = new core::BackgroundPanel(this);
  // The panel fills the dialog, so the fixed size has to be set before rect() is read. The
  // controls that follow are its children and draw on top of its picture.
  panel_->setGeometry(rect());
  if (!p.Bgrdpic().isEmpty()) panel_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  imgIcon_ = new QLabel(panel_);
  imgIcon_->setGeometry(t.toPixelsX(240), t.toPixelsY(240), t.toPixelsX(456), t.toPixelsY(456));
  imgIcon_->setScaledContents(true);
  imgIcon_->setPixmap(QPixmap(icon));
  lblTitle_ = new QLabel(TitleText(), panel_);
  lblTitle_->setGeometry(t.toPixelsX(1050), t.toPixelsY(240), t.toPixelsX(6500), t.toPixelsY(1200));
  lblTitle_->setStyleSheet(QStringLiteral("color: #000080; background: transparent; font-size: 10pt; font-weight: bold"));
  lblTitle_->setWordWrap(true);
  lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription_ = new QLabel(panel_);
  lblDescription_->setGeometry(t.toPixelsX(1050), t.toPixelsY(1500), t.toPixelsX(6500), t.toPixelsY(1300));
  lblDescription_->setStyleSheet(QStringLiteral("background: transparent"));
  lblDescription_->setText(QStringLiteral("Fiskaro ") + QString::number(p.Year()));
  auto* line = new QFrame(panel_);
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(t.toPixelsX(240), t.toPixelsY(2900), t.toPixelsX(7300), 2);
  lblCopyright_ = new QLabel(panel_);
  lblCopyright_->setGeometry(t.toPixelsX(240), t.toPixelsY(3000), t.toPixelsX(7300), t.toPixelsY(700));
  lblCopyright_->setStyleSheet(QStringLiteral("background: transparent"));
  lblCopyright_->setWordWrap(true);
  lblCopyright_->setText(QStringLiteral("© Fiskaro"));

  close_ = new core::SkinnedButton(panel_);
  close_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  close_->setGeometry(t.toPixelsX(6000), t.toPixelsY(3950), t.toPixelsX(1500), t.toPixelsY(375));
  sysInfo_ = new core::SkinnedButton(panel_);
  // Language 2 gets the French caption, 3 the Italian one, and other values fall to the German
  // one.
  const QString sysInfoCaption = p.Sprachwahl == 2   ? QStringLiteral("Info Système")
                                 : p.Sprachwahl == 3 ? QStringLiteral("System Info")
                                                     : QStringLiteral("Systeminfo");
  sysInfo_->setText(sysInfoCaption);
  sysInfo_->setGeometry(t.toPixelsX(240), t.toPixelsY(3950), t.toPixelsX(1500), t.toPixelsY(375));
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(sysInfo_, &QPushButton::clicked, this, [this] { StartSysInfo(); });
  // Centring is done only when the project holds a main window.
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
}

QString frmAbout::TitleText() {
  const core::Projekt& p = core::gProjekt();
  const QString canton = titleCanton(p.Kanton());
  const QString label = p.Sprachwahl == 2 ? QStringLiteral("Canton : ") : p.Sprachwahl == 3 ? QStringLiteral("Cantone : ")
                                                                                            : QStringLiteral("Kanton : ");
  const QString version = p.Sprachwahl == 3 ? QStringLiteral("Versione: ") : QStringLiteral("Version: ");
  // The title names the year before the project's: with Year() 2024 it reads "Steuererklärung
  // 2023", while the description label shows 2024.
  return QStringLiteral("Fiskaro\n ") + label + canton + QStringLiteral(" ") + core::GetSprachText(QStringLiteral("Steuererklärung")) +
         QStringLiteral(" ") + QString::number(p.Year() - 1) + QStringLiteral(" ") + version + p.VersionComplete();
}

bool frmAbout::GetKeyValue(bool machine, const QString& keyName, const QString& valueName, QString& value) {
  // Emptied first, so that a caller who gets false does not go on with an older text.
  value.clear();
  const platform::Hive hive = machine ? platform::Hive::LocalMachine : platform::Hive::CurrentUser;
  // The separate existence test tells a value that is present but empty, which returns true, from
  // a missing one.
  if (!core::RegValueExists(hive, keyName, valueName)) return false;
  value = core::QueryRegValue(hive, keyName, valueName, QString());
  // Drops a single terminating null character stored with the text, which would otherwise end up
  // inside a path built from it.
  if (value.endsWith(QChar(0))) value.chop(1);
  return true;
}

void frmAbout::StartSysInfo() {
  QString command;
  // The first setting gives the complete program path and is used without a file check; if it is
  // wrong, the start below fails and reports it. The second setting gives only a folder, so the
  // program name is appended and the file must exist before it becomes the command.
  if (!GetKeyValue(true, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), command)) {
    QString folder;
    if (GetKeyValue(true, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"), folder) &&
        fileExists(folder + QStringLiteral("/MSINFO32.EXE"))) {
      command = folder + QStringLiteral("/MSINFO32.EXE");
    } else {
      platform::dialogs().msgBoxVLM(core::GetSprachText(kUnavailable), 0, QString());
      return;
    }
  }
  // The program and its empty argument list are passed separately, so spaces in the path do not
  // split it. The tool runs on independently of this process; false means that it could not be
  // started.
  if (!QProcess::startDetached(platform::resolvePath(command), {}))
    platform::dialogs().msgBoxVLM(core::GetSprachText(kUnavailable), 0, QString());
}

void ShowAbout() {
  // The dialog lives on the stack and exec returns once it is closed, so the box is gone when this
  // function ends.
  frmAbout about(loadedMenuMdi());
  about.exec();
}

}  // namespace shell
