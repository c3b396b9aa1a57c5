#pragma once

#include "core/Menus.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
class QAction;

namespace core {

// The application object of a build: its identity, folders, user, display and print settings,
// the flags of the open return, and the main window's menu table with the operations that
// build the menus. Exactly one exists (gProjekt).
class Projekt {
 public:
  Projekt();
  ~Projekt();
  Projekt(const Projekt&) = delete;
  Projekt& operator=(const Projekt&) = delete;

  // Identity of the build.
  QString NatJur = QStringLiteral("N");
  const QString& Kanton() const { return kanton_; }
  void setKanton(const QString& kanton);
  QString KtMMF() const { return ktMMF_.isEmpty() ? kanton_ : ktMMF_; }
  void setKtMMF(const QString& prefix) { ktMMF_ = prefix; }
  std::int16_t Year() const { return year_; }
  void setYear(std::int16_t year);
  const QString& YearFmt() const { return yearFmt_; }
  std::int16_t YearShort() const { return yearShort_; }
  bool Zwischen_Jahr = false;
  bool HasZwischTax = false;
  // The build offers the return types whose internal name ends in "S" (the tax-exempt
  // bodies, whose questionnaires come every second year) in odd program years only.
  bool ExemptTypesOddYearsOnly = false;
  // The short build key: canton and two-digit year, "GE15".
  const QString& ProjektKey() const { return projekt_; }
  const QString& ApplicationName() const { return applicationName_; }
  QString Caption;
  QString Version;
  const QString& VersionForms() const { return versionForms_; }
  QString VersionComplete() const;
  QString BarcodeVer;
  std::int16_t Sprachwahl = 0;
  std::int16_t Language = 0;
  std::int16_t STETyp = 0;
  bool Unterj = false;
  bool UJ = false;
  bool VorVersionUJ = false;
  bool TestVersion = false;

  // Folders and files; every folder ends with a separator.
  QString Pfad;
  QString DbPfad;
  const QString& MMFPfad() const { return mmfPfad_; }
  void setMMFPfad(const QString& folder);
  QString VXSPfad;
  QString BmpsPfad() const;
  // Chooses the skin by number; derives the background and button bitmaps with their fall-backs.
  void setSkin(const QString& number);
  const QString& Bgrdpic() const { return bgrdpic_; }
  const QString& Bttnup() const { return bttnup_; }
  const QString& Bttndn() const { return bttndn_; }
  const QString& Bttnov() const { return bttnov_; }
  QString eFilingPfad;
  QString Kursdb;
  QString KundenNr;  // the customer number of the installation, for the support report
  QString PDFWegleitung;
  QString PDFSteuertipp;
  QString FDFWegleitung;
  QString FDFSteuertipp;
  QString kunde_DB;
  QString Proj_DB;
  QString Proj_DB_Temp;
  bool UseTempDB = false;
  bool TempDBInUse = false;

  // Users.
  bool User = false;
  QString Benutzer;
  QString Kennwort;
  QString BGruppen;
  bool Admin = false;
  bool Gesperrt = false;
  bool NoFristenUser = false;
  QString Username;

  // Display and windows.
  QPointer<QMainWindow> hwnd;
  QMenuBar* hMenu() const;
  Menus& menus();
  std::int16_t Magnification = 0;
  std::int16_t StZoomA4Q = 0;
  std::int16_t StZoomA4H = 0;
  bool IsStZoomA4Q = false;
  bool IsStZoomA4H = false;
  bool IsLoadingForm = false;
  bool FB = false;
  bool FD = false;
  std::int16_t NoOfVideos = 0;
  std::int16_t HilfsFormsNoOfLines = 0;
  void SetStartPoints(std::int16_t group, std::int16_t index);
  std::int16_t StartPoints(std::int16_t group) const;

  // Printing.
  std::int16_t DR_Methode = 0;
  float VXAll = 0;
  float VYAll = 0;
  bool NoHeader = false;
  std::int16_t Minus_Werte = 0;
  std::int16_t DruckKV = 0;
  bool DruckNurLeer = false;
  QString DruckOrt;
  QString DruckDate;
  bool WatermarkCOPY = false;
  bool PDF417 = false;
  std::int16_t ShowDRInit = 0;
  std::int16_t OptimalPrint = 0;
  std::int16_t UnterDR = 0;
  std::int16_t VerschGrp = 0;
  bool shouldPrint = false;
  QString sysdefPrinter;

  // Flags of the open return.
  bool Kapital = false;
  bool Verein = false;
  bool Steuerbefreit = false;
  bool Kollektiv = false;
  bool Ausser = false;
  bool Ausser2 = false;
  bool Korporation = false;
  bool GrossUp = false;
  bool GrossUpUser = false;
  bool Kommentar = false;
  bool WHEingabe = false;
  bool NoAssistent = false;
  bool Kursliste = false;
  bool eFiling = false;
  bool NurVerrechnungssteuer = false;
  bool unfinished = false;
  bool HasOption = false;

  // Menu operations; each adding one returns the new entry's command identifier.
  void MenuInitialize();
  std::int32_t MenuAddTop(const QString& caption);
  std::int32_t MenuAddSMenuWithoutS(const QString& caption);
  std::int32_t MenuAddSMenuWithS(const QString& caption);
  std::int32_t MenuAddBottom(const QString& caption);
  std::int32_t MenuBottomWSM(const QString& caption);
  std::int32_t MenuAddThird(const QString& caption);
  void MenuEnable(std::int32_t commandId, bool enabled);
  void MenuDelete(std::int32_t position);
  void MenuRedraw();
  // The action carrying a command identifier, or none.
  QAction* menuAction(std::int32_t commandId) const;

  // Window placement.
  void CentreForm(QWidget& window) const;
  void CentreScreen(QWidget& window, QWidget* reference = nullptr) const;

  // Per-user settings of the build.
  QString RegRead(const QString& key, const QString& defaultValue) const;
  void RegWrite(const QString& key, const QString& value) const;

  // Environment.
  static QString FN_EnvVar(const QString& name);
  static QString FN_Windir();
  static QString FN_ProgramFiles();
  static QString FN_CommonProgramFiles();
  static QString FN_Computername();
  static QString Null_rem(QString& text);

 private:
  void recomputeNames();
  std::int32_t nextCommandId();
  std::int32_t appendItem(QMenu* menu, const QString& caption, bool separatorOnDash);
  std::int32_t appendSubmenu(QMenu* parent, const QString& caption, QMenu*& current);

  QString kanton_;
  QString ktMMF_;
  std::int16_t year_ = 0;
  QString yearFmt_;
  std::int16_t yearShort_ = 0;
  QString projekt_;
  QString applicationName_;
  QString mmfPfad_;
  QString versionForms_;
  QString bgrdpic_, bttnup_, bttndn_, bttnov_;

  std::unique_ptr<Menus> menus_;
  QHash<std::int16_t, std::int16_t> startPoints_;
  QPointer<QMenuBar> menuBar_;
  QPointer<QMenu> topMenu_, secondMenu_, thirdMenu_;
  QHash<std::int32_t, QPointer<QAction>> actions_;
  std::int32_t lastCommandId_ = 0;
};

Projekt& gProjekt();
// Replaces the application object by a new one (start of a build, and between tests).
void resetProjekt();

// The program version from the build: "21.0.1".
QString programVersion();

// True for a sub-annual return of a natural-person build: by the given return type, else by
// Unterj; never in a legal-entity build.
bool IsUJReturn(std::int16_t steTypId = 0);
// Replaces the return types' own sub-annual test (tests); an empty function restores it.
void setSubAnnualLookup(std::function<bool(std::int16_t)> lookup);

}  // namespace core
