/*
 * Fills the catalogue entry of a form page from the builders' arguments, the canton layer's field
 * counts and the registry, and answers what depends on the open page. MakeForm writes one entry in
 * core::gTaxForms(); the toolbar functions and InitHilfsFormGrid read the current entry,
 * core::gTaxForm(), so the right page has to be current when they are called. Schacht and zoom
 * come from stored settings with fallbacks, so a page without settings of its own still gets both.
 */
#include "forms/FormHelpers.h"

#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "forms/ShellServices.h"
#include "forms/ToolbarVariants.h"

#include <QRegularExpression>
#include <QStringList>

namespace forms {
namespace {

// Form codes for which MakeForm keeps the counts passed in and does not ask AnzahlFelder.
const QStringList kUncountedForms = {QStringLiteral("IA"), QStringLiteral("IC"), QStringLiteral("UJ"), QStringLiteral("VC"),
                                     QStringLiteral("VW"), QStringLiteral("BB"), QStringLiteral("PV")};
// Forms of a single page: they get no page number as second caption.
const QStringList kSinglePages = {QStringLiteral("A---"), QStringLiteral("-B--"), QStringLiteral("--C-"), QStringLiteral("---D")};

// The build's key of the previous year: the year segment one less.
QString previousYearKey(const QString& key) {
  // Every page of a catalogue asks with the same key: the last answer is kept.
  thread_local QString lastKey;
  // Key and result are written together, so the result belongs to lastKey; each thread keeps its
  // own pair and needs no lock.
  thread_local QString lastResult;
  if (key == lastKey && !key.isEmpty()) return lastResult;
  QString result = key;
  // Only a year between backslashes counts, and only the first one: "\2021\" becomes "\2020\". A
  // key without such a segment comes back unchanged.
  static const QRegularExpression year(QStringLiteral("\\\\(\\d{4})\\\\"));
  const QRegularExpressionMatch match = year.match(key);
  if (match.hasMatch())
    result.replace(match.capturedStart(1), 4, QString::number(match.captured(1).toInt() - 1));
  lastKey = key;
  lastResult = result;
  return result;
}

// Text that is no whole number gives 0, as does an empty one.
std::int32_t wholeNumber(const QString& text) { return text.trimmed().toInt(); }

}  // namespace

QString PageAbbreviation() { return core::gProjekt().Sprachwahl == 1 ? QStringLiteral("S. ") : QStringLiteral("P. "); }

QStringList PageColumnCaptions() {
  QStringList captions;
  for (int page = 1; page <= 4; ++page) captions << PageAbbreviation() + QString::number(page);
  return captions;
}

void MakeForm(const MakeFormArgs& args) {
  core::enterProc(QStringLiteral("MakeForm"));
  const core::Projekt& p = core::gProjekt();
  // The key uses DBField with its trailing blank: "GHS " + "GH" + "A" gives "GHS GHA", the form in
  // which loadValues looks the page up. The field form.DBField is trimmed further down.
  core::TaxForm& form = core::gTaxForms().Add(args.DBField + args.formCode + args.pageLetter);
  form.AnzFPF = 59;
  form.AnzVA = args.AnzVA;
  form.AnzVD = args.AnzVD;
  form.AnzVN = args.AnzVN;
  form.AnzVR = args.AnzVR;
  form.OnlyDruck = args.OnlyDruck;
  form.OnlyOriginalDruck = args.OnlyOriginalDruck;
  form.HiddenDruck = args.HiddenDruck;
  const QString pageCode = args.formCode + args.pageLetter;
  // The canton layer's counts replace those of the arguments, except AnzVD, which it does not
  // supply here. A page it has no counts for gets -1 in all three.
  if (!kUncountedForms.contains(args.formCode)) {
    const auto counts = core::cantonLayer().AnzahlFelder(pageCode);
    form.AnzVA = counts ? (*counts)[0] : std::int16_t{-1};
    form.AnzVN = counts ? (*counts)[1] : std::int16_t{-1};
    form.AnzVR = counts ? (*counts)[2] : std::int16_t{-1};
  }
  form.Caption = core::PullAmpersand(args.caption);
  if (!args.caption2.isEmpty()) {
    form.Caption2 = core::PullAmpersand(args.caption2);
  } else if (!kSinglePages.contains(args.pages) && !args.pageLetter.isEmpty()) {
    // Page "B" gives 'B' - 'A' + 1 = 2, so "(S. 2)" in German.
    form.Caption2 = QLatin1Char('(') + PageAbbreviation() + QString::number(args.pageLetter.at(0).unicode() - 'A' + 1) + QLatin1Char(')');
  }
  form.CaptionDU = args.takeoverCaption.trimmed().isEmpty() ? form.Caption : args.takeoverCaption;
  form.Colored = args.colored != 0;
  form.DBField = args.DBField.trimmed();
  form.curDBField = form.DBField;
  form.Height = args.height;
  form.Width = args.width;
  form.Name = args.formCode;
  form.curName = args.formCode;
  form.page = args.pageLetter;
  form.curPage = args.pageLetter;
  form.Pages = args.pages;
  form.curPages = args.pages;
  form.DialogForm = args.dialogForm;
  form.FormStyle = args.formStyle;

  // Schacht is looked up under this year's key, then under the previous year's, so that a setting
  // survives the change of year; without either it is 3.
  const QString buildKey = core::regKeys().gRegKeyKanton;
  QString schacht = core::ReadRegValue(buildKey, form.key, QString());
  if (schacht.isEmpty()) schacht = core::ReadRegValue(previousYearKey(buildKey), form.key, QString());
  form.Schacht = wholeNumber(schacht.isEmpty() ? QStringLiteral("3") : schacht);

  std::int32_t zoom;
  // A width of exactly 220 belongs to the StZoomA4H side. Where the matching standard zoom is off,
  // the page's own zoom counts, stored under a name such as "GHA_Magnification" by
  // Formular::QueryUnload.
  if (args.width > 220 && p.IsStZoomA4Q) zoom = p.StZoomA4Q;
  else if (args.width <= 220 && p.IsStZoomA4H) zoom = p.StZoomA4H;
  else {
    // The fitting zoom, which measures the screen, is worked out only when none is stored.
    QString stored = core::ReadRegValue(buildKey, pageCode + QStringLiteral("_Magnification"), QString());
    if (stored.isEmpty()) stored = QString::number(shellServices().FNCalcPassend(args.width, true));
    zoom = wholeNumber(stored);
  }
  form.Magnification = core::Currency::fromInt(zoom);
  form.DatenUebernahme = args.takeover;
  form.MenuIndex = args.menuIndex;
  form.Invisible = core::runState().gMenuEntryHidden != 0;
  form.IsGH = args.formCode == QStringLiteral("GH") || args.formCode == QStringLiteral("GS");
}

QString FormToolbarFlags() {
  const core::TaxForm& form = core::gTaxForm();
  auto flag = [](bool usable) { return usable ? QStringLiteral("-1 ") : QStringLiteral("00 "); };
  // The string holds 20 flags, 60 characters: 4 fixed, 4 for the pages, 4 depending on FormStyle,
  // 1 fixed, 1 for the form code and 6 fixed. The button of the page already open is off, as is
  // that of a page the form lacks.
  QString flags = QStringLiteral("-1 -1 00 -1 ");
  for (std::int16_t page = 0; page < 4; ++page) {
    const QString letter = core::HasThisPage(page, form.Pages);
    flags += flag(!letter.isEmpty() && letter != form.page);
  }
  for (int i = 0; i < 4; ++i) flags += flag(form.FormStyle != 0);
  flags += flag(true);
  flags += flag(form.Name != QStringLiteral("GH"));
  for (int i = 0; i < 6; ++i) flags += flag(true);
  return flags;
}

bool SecondToolbarFlag() {
  const QString& kanton = core::gProjekt().Kanton();
  const QString& name = core::gTaxForm().Name;
  return (kanton == QStringLiteral("GR") && name == QStringLiteral("DU")) || (kanton == QStringLiteral("VD") && name == QStringLiteral("PQ")) ||
         (kanton == QStringLiteral("GE") && name == QStringLiteral("WQ"));
}

void SetFormToolbar() {
  const core::TaxForm& form = core::gTaxForm();
  ShellServices& shell = shellServices();
  shell.TOOLBAR_ENABLE(FormToolbarFlags(), form.FormStyle < 2, SecondToolbarFlag(), 0, form.FormStyle);
  if (toolbarVariants().testButton) shell.showTestButton();
}

void InitHilfsFormGrid() {
  const core::TaxForm& form = core::gTaxForm();
  const QString code = form.Name + form.page;
  // On other pages the grids stay as they are; on these two a fresh Grids replaces them whole, so
  // members not set here fall back to their defaults.
  if (code != QStringLiteral("BBA") && code != QStringLiteral("NOA")) return;
  Grids grids;
  grids.NoOfLines = core::gProjekt().HilfsFormsNoOfLines;
  grids.VAsFirst = 0;
  grids.VAsLast = 599;
  pageGrids() = grids;
}

}  // namespace forms
