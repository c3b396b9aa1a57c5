/*
 * Fills in paths and settings on the shared project and run state during start-up: the e-filing
 * and PDF folders, the guidance document with the files belonging to it, and the two print scale
 * factors. The steps run in one fixed sequence and take canton, year, language and base folders
 * from the project, so those must be settled beforehand. The version text goes to the main
 * window's status bar last.
 */
#include "shell/ReadReg2.h"

#include "core/Environment.h"
#include "core/Error.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/Dialogs.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/StartupNumbers.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"

#include <QLabel>

namespace shell {
namespace {

constexpr int kCritical = 16;
constexpr double kDefaultPrintScale = 1.28;

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool languageOfGuidance(const QString& kanton) {
  return kanton == QLatin1String("BE") || kanton == QLatin1String("FR") || kanton == QLatin1String("VS");
}

// DbPfad is joined without a separator, so it has to end in one.
void makeEFilingFolders() {
  core::Projekt& p = core::gProjekt();
  p.eFilingPfad = core::GetTmpDir() + QStringLiteral("/eFiling/") + p.Kanton() + twoDigits(p.YearShort()) + p.NatJur +
                  QLatin1Char('/');
  core::CreateFolderTree(p.eFilingPfad);
  const QString pdfYear = p.DbPfad + QStringLiteral("FiskaroPDF/") + QString::number(p.Year() - 1);
  core::CreateFolderTree(pdfYear);
  core::CreateFolderTree(pdfYear + QLatin1Char('/') + p.Kanton());
}

void findGuidance() {
  core::Projekt& p = core::gProjekt();
  QString suffix;
  // Only BE, FR and VS mark the language in the file name: language 2 adds "1" before ".pdf", the
  // others add nothing.
  if (languageOfGuidance(p.Kanton()) && p.Sprachwahl < 3) suffix = p.Sprachwahl == 2 ? QStringLiteral("1") : QString();
  p.PDFWegleitung = p.Pfad + p.Kanton() + QStringLiteral("/ZIF/WEG") + p.Kanton() + twoDigits(p.YearShort()) +
                    p.NatJur + suffix + QStringLiteral(".pdf");
  // An empty path stands for a guidance file that is not there.
  if (!fileExists(p.PDFWegleitung)) p.PDFWegleitung.clear();
}

// The scale factor of the setting; one that is missing or not above 0 is stored as 1.28.
double printScale(const QString& name) {
  const QString key = core::regKeys().gRegKeyKanton;
  double factor = core::numericValue(core::ReadRegValue(key, name, QString()));
  // The negated test also catches NaN, which a test for "factor <= 0" would let through.
  if (!(factor > 0)) {
    factor = kDefaultPrintScale;
    core::WriteRegValue(core::Hive::CurrentUser, key, name, QStringLiteral("1.28"));
  }
  // The default 1.28 gives about 1.2698. The stored setting keeps the uncorrected value, so the
  // correction does not add up over several starts.
  return factor * 125 / 126;
}

void readReg2Steps() {
  core::Projekt& p = core::gProjekt();
  core::enterProc(QStringLiteral("ReadReg2"));
  startupCreateMenuOnline();
  if (p.eFiling) makeEFilingFolders();
  p.PDFSteuertipp.clear();
  findGuidance();
  core::RunState& state = core::runState();
  state.gDrMultX = printScale(QStringLiteral("DR_MultX"));
  state.gDrMultY = printScale(QStringLiteral("DR_MultY"));
  const QString fdfName = p.Kanton() + twoDigits(p.YearShort()) + p.NatJur + QStringLiteral(".fdf");
  p.FDFWegleitung = core::GetTmpDir() + QStringLiteral("/WEG") + fdfName;
  p.FDFSteuertipp = core::GetTmpDir() + QStringLiteral("/TIP") + fdfName;
  trace(QStringLiteral("StatusBar"));
  const QString version = p.Sprachwahl == 3 ? QStringLiteral("Versione: ") : QStringLiteral("Version: ");
  menuMdi().StatusBar1Panel1().setText(version + p.VersionComplete());
}

}  // namespace

// Values set before an error stay in place; the steps after it are skipped.
void ReadReg2() {
  try {
    readReg2Steps();
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(errorText(error.number(), error.description()), kCritical,
                                  QStringLiteral("Sub ReadReg2"));
  }
}

}  // namespace shell
