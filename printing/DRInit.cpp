/*
 * Keeps a working copy of one page's print settings, values_, between the stored settings and the
 * page's printer object. LoadValues fills the copy, the choose and set methods change it, and
 * Print, Cancel or Unload write it back to both places. What the user decided is left in the
 * printer object's WhereToPrint: 2 for the form drawing, 1 for the data alone, 0 after Cancel.
 * LoadValues must come before Unload, because a new object counts as already unloaded and stores
 * nothing. Without a window, the same object lives in a static holder that LoadedDRInit fills and
 * UnloadDRInit empties.
 */
#include "printing/DRInit.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/DecimalValue.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/PrinterFonts.h"
#include "platform/SettingsStore.h"
#include "printing/Drucker.h"
#include "printing/PrintFormPage.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

#include <QFileInfo>

#include <cmath>

namespace printing {
namespace {

const QString& root() { return core::regKeys().gRegKeyRoot; }

void write(const QString& key, const QString& name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, key, name, value);
}

// A number shown in a text box, as Str would give it: no trailing zeros.
QString numberText(double value) { return QString::number(value, 'g', 15); }

// Runs a step whose failure must not stop the steps after it. Printer and core errors are
// swallowed; other exceptions still reach the caller. What the action did before it threw stays
// done.
template <typename Action>
void ignoring(Action action) {
  try {
    action();
  } catch (const platform::PrinterError&) {
  } catch (const core::Error&) {
  }
}

bool pageHasOriginal(const core::TaxForm& form) { return !core::cantonLayer().NoOriginalForm(form.Name + form.page); }

// The year is padded to two digits, so 5 becomes "05" in the file name. One existing file of the
// three endings is enough.
bool hasFlagFile(const core::TaxForm& form) {
  const core::Projekt& p = core::gProjekt();
  const QString base = p.VXSPfad + p.KtMMF() + QStringLiteral("%1").arg(p.YearShort(), 2, 10, QLatin1Char('0')) + form.Name + form.page;
  for (const char* ending : {".VAS", ".VNS", ".VRS"})
    if (QFileInfo::exists(platform::resolvePath(base + QLatin1String(ending)))) return true;
  return false;
}

// The refusal of a face the printer lacks, in the user's language.
QString missingFontText() {
  switch (core::gProjekt().Sprachwahl) {
    case 2:
      return QStringLiteral("La police de cractères n'est pas existante. Choisissez dan le dialogue \"Impression de formulaires\" ") +
             QStringLiteral(" le bouton \"Config. de police\" et choisissez une police reconnue par votre imprimante. ") +
             QStringLiteral("Nous recommandons \"BROUGHAM\" ou \"ARIAL\".");
    case 3:
      return QStringLiteral("Il carattere da Lei scelto non è esistente. Scelga nella finestra \"Stampa moduli\" ") +
             QStringLiteral("l'opzione \"config. parametri\" e scelga un carattere riconoscibile dalla vostra stampante.") +
             QStringLiteral(" Noi consigliamo \"BROUGHAM\" oppure \"ARIAL\".");
    default:
      return QStringLiteral(
          "Druckschrift ist nicht vorhanden. Wählen Sie in der Dialogbox \"Formular Druck\" die Schaltfläche \"Schrift\" und wählen "
          "Sie eine Schriftart, welche Ihr Drucker erkennt. Wir empfehlen \"BROUGHAM\" oder \"ARIAL\".");
  }
}

// The holder is returned by reference so that callers can fill it, move the object out or reset
// it.
std::unique_ptr<DRInit>& loaded() {
  static std::unique_ptr<DRInit> instance;
  return instance;
}

}  // namespace

DRInit::DRInit() = default;
DRInit::~DRInit() = default;

// Looked up again on each call: the object of the page being printed wins, and the private one is
// made on first need and then kept. Don't hold on to the reference beyond a method, as the current
// object may change between calls.
core::Drucker& DRInit::drucker() {
  if (core::Drucker* current = core::gDrucker()) return *current;
  if (!own_) own_ = std::make_unique<Drucker>();
  return *own_;
}

QString DRInit::pageName() const {
  const core::TaxForm& form = core::gTaxForm();
  return form.Name + form.page;
}

void DRInit::Load() {
  LoadValues();
  const core::TaxForm& form = core::gTaxForm();
  const forms::PrintRun& run = forms::printRun();
  // Must stand after LoadValues, which clears the flag, and before applyTab, which reads it for
  // the button that prints without flagged values.
  flagFiles_ = hasFlagFile(form);
  // 3: the caption, in the A3 run the page on its sheet.
  values_.caption = core::GetSprachText(QStringLiteral("Formular Druck"));
  if (run.gA3SheetMode)
    values_.caption = run.gPrintRunTitle + QLatin1Char(' ') + core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(": ") +
                      QString::number(run.gPrintRunPage);
  applyTab();
  values_.printCaption = core::GetSprachText(drucker().WhereToPrint == 1 ? QStringLiteral("btnDruckMit") : QStringLiteral("btnDrucken"));
}

void DRInit::LoadValues() {
  const platform::SettingsReadBatch reads;
  const core::TaxForm& form = core::gTaxForm();
  core::Drucker& d = drucker();
  // Arms Unload again, so the object can be loaded and stored more than once.
  unloaded_ = false;
  closeRequested_ = false;
  flagFiles_ = false;
  // 2: the last print method, at least 1.
  int tab = static_cast<int>(forms::DecimalValue(core::ReadRegValue(root(), QStringLiteral("LastPrintMethod"), QStringLiteral("1"))));
  // A stored 2 gives tab 2; 0, 3 or any other number falls back to tab 1.
  values_.tab = tab == 2 ? 2 : 1;
  // 5: the tab the page allows.
  values_.tab1Enabled = true;
  values_.tab2Enabled = true;
  const bool original = pageHasOriginal(form);
  // WhereToPrint 1 with an original form locks the choice to tab 2. A page without an original, or
  // WhereToPrint 2, locks it to tab 1. With WhereToPrint 0 and an original, both tabs stay open
  // and the stored method stands.
  if (d.WhereToPrint == 1 && original) {
    values_.tab = 2;
    values_.tab1Enabled = false;
  } else if (!original || d.WhereToPrint == 2) {
    values_.tab = 1;
    values_.tab2Enabled = false;
  }
  // 6: the page's shifts and the data font.
  QString page = pageName();
  float x = 3.0f;
  float y = 0.0f;
  bool colored = form.Colored;
  // The three local variables are not used afterwards; the shifts shown are taken from the printer
  // object by chooseGroup. After an error, loading goes on with what that object holds.
  ignoring([&] { d.ReadIniInfos(page, x, y, colored); });
  chooseGroup(core::gProjekt().VerschGrp);
  values_.fontName = d.FontName();
  values_.fontSize = QString::number(d.FontSize()).trimmed();
  values_.bold = d.FontBold();
  values_.italic = d.FontItalic();
  // The default "-1" counts as on, so colour is off only for a stored value that reads as zero.
  values_.colour = forms::DecimalValue(core::ReadRegValue(root(), QStringLiteral("Color"), QStringLiteral("-1"))) != 0;
}

void DRInit::applyTab() {
  values_.printCaption = core::GetSprachText(values_.tab == 2 ? QStringLiteral("btnDruckMit") : QStringLiteral("btnDrucken"));
  values_.printEnabled = true;
  values_.printWithoutEnabled = values_.tab == 2 && flagFiles_;
}

void DRInit::chooseTab(int tab) {
  // A request for a locked tab is dropped without notice, so a window has to show the model again
  // afterwards to get back to the right tab.
  if ((tab == 1 && !values_.tab1Enabled) || (tab == 2 && !values_.tab2Enabled)) return;
  values_.tab = tab == 2 ? 2 : 1;
  applyTab();
}

// Any group but 1 becomes 0, in the project too. The shown shifts are replaced by those of the
// printer object, so shifts typed for the former group and not yet stored are gone.
void DRInit::chooseGroup(std::int16_t group) {
  core::Drucker& d = drucker();
  core::gProjekt().VerschGrp = group == 1 ? 1 : 0;
  values_.group = core::gProjekt().VerschGrp;
  values_.left = numberText(values_.group == 1 ? d.VerschX2 : d.VerschX);
  values_.top = numberText(values_.group == 1 ? d.VerschY2() : d.VerschY);
}

void DRInit::setShifts(const QString& left, const QString& top) {
  values_.left = left;
  values_.top = top;
}

void DRInit::setFont(const QString& name, const QString& size, bool bold, bool italic) {
  values_.fontName = name;
  values_.fontSize = size;
  values_.bold = bold;
  values_.italic = italic;
}

// Each value is compared with the printer object before the setter changes it; with the setter
// first, no difference would be found and nothing would reach the settings.
void DRInit::writeFonts() {
  core::Drucker& d = drucker();
  const QString& key = core::regKeys().gRegKeyKanton;
  if (values_.fontName != d.FontName()) write(key, QStringLiteral("Font_Name"), values_.fontName.trimmed());
  d.setFontName(values_.fontName);
  const double size = forms::DecimalValue(values_.fontSize);
  if (size != d.FontSize()) write(key, QStringLiteral("Font_Size"), values_.fontSize.trimmed());
  // The printer object takes whole sizes, with halves going to the even number by default: "10.5"
  // is written to the settings as typed but set as 10.
  d.setFontSize(static_cast<std::int16_t>(std::nearbyint(size)));
  if (values_.bold != d.FontBold()) write(key, QStringLiteral("Font_Bold"), values_.bold ? QStringLiteral("1") : QStringLiteral("0"));
  d.setFontBold(values_.bold);
  if (values_.italic != d.FontItalic())
    write(key, QStringLiteral("Font_Italic"), values_.italic ? QStringLiteral("1") : QStringLiteral("0"));
  d.setFontItalic(values_.italic);
}

void DRInit::writeShifts() {
  core::Drucker& d = drucker();
  const QString& key = core::regKeys().gRegKeyForms;
  const double left = forms::DecimalValue(values_.left);
  const double top = forms::DecimalValue(values_.top);
  const bool second = values_.group == 1;
  const float storedX = second ? d.VerschX2 : d.VerschX;
  const float storedY = second ? d.VerschY2() : d.VerschY;
  // Compared as float because the printer object holds floats: 0.1 as a double differs from 0.1f
  // and would count as changed each time.
  if (static_cast<float>(left) != storedX) write(key, pageName() + (second ? QStringLiteral("_X1") : QStringLiteral("_X")), values_.left.trimmed());
  if (static_cast<float>(top) != storedY) write(key, pageName() + (second ? QStringLiteral("_Y1") : QStringLiteral("_Y")), values_.top.trimmed());
  d.VerschX = static_cast<float>(left);
  d.VerschY = static_cast<float>(top);
}

// The order matters: the printer is selected first, then its orientation and device handle are
// taken, then the fonts go into the printer object before Headline or Initialize work with it.
void DRInit::Print(int button) {
  core::Drucker& d = drucker();
  core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  const bool tab1 = values_.tab == 1;
  // 1 to 3: where the page goes, the printer of the method when no print dialog runs.
  d.WhereToPrint = tab1 ? 2 : 1;
  ignoring([&] { d.setScaleMode(6); });
  if (p.FB && !p.FD) {
    // One guarded block for both calls: if the printer cannot be selected, its colour mode is left
    // alone too, and printing goes on with the printer that is current.
    ignoring([&] {
      if (tab1) {
        SelectPrinter(StandardPrinterName());
        SetPrinterColor(values_.colour);
      } else {
        SelectPrinter(OriginalFormsPrinterName());
        SetPrinterColor(false);
      }
    });
    // A page of 210 by 297 gives 1, one of 297 by 210 gives 2; a square page also gives 2.
    ignoring([&] { d.setOrientation(form.Width < form.Height ? 1 : 2); });
  }
  ignoring([&] { d.sethDC(platform::currentPrinter().hDC()); });
  // 4 and 5.
  write(root(), QStringLiteral("LastPrintMethod"), QString::number(values_.tab));
  writeFonts();
  // 6: with or without the flagged values; the form drawing prints its head line now.
  d.WhereToPrint = 1;
  // applyTab enables button 4 on tab 2 alone, so this branch leads on to the data-only page with
  // WhereToPrint at 1.
  if (button == 4) {
    p.UnterDR = -1;
  } else {
    p.UnterDR = 0;
    if (tab1) {
      d.WhereToPrint = 2;
      ignoring([&] { d.Headline(); });
      closeRequested_ = true;
      // The form drawing ends here; its shifts and colour are stored by Unload, and the data-only
      // steps below are skipped.
      Unload();
      return;
    }
  }
  // 7 to 9: the data-only page.
  ignoring([] { AdjustDataOnlyOrientation(forms::printRun().gA3Paper); });
  ignoring([&] { d.Initialize(); });
  writeShifts();
  // Copies, so that nothing CalcRand does to its arguments reaches the project's values.
  float vx = p.VXAll;
  float vy = p.VYAll;
  ignoring([&] { d.CalcRand(vx, vy); });
  // Before Unload, so that a face put in place of a missing one is the name that gets stored.
  CheckDataFont();
  closeRequested_ = true;
  Unload();
}

void DRInit::Cancel() {
  // 0 stands for neither print target. The edited values are stored all the same, through Unload.
  drucker().WhereToPrint = 0;
  closeRequested_ = true;
  Unload();
}

bool DRInit::ChooseFont() {
  platform::FontChoice initial;
  initial.name = values_.fontName;
  // An empty or tiny size would be of no use to the font dialog, so it opens with at least 4.
  initial.size = std::max(4.0, forms::DecimalValue(values_.fontSize));
  initial.bold = values_.bold;
  initial.italic = values_.italic;
  const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(initial);
  if (!chosen) return false;
  setFont(chosen->name, numberText(chosen->size), chosen->bold, chosen->italic);
  return true;
}

void DRInit::PrinterSettings() {
  ignoring([] { shell::printTargets().frmDrucken(); });
  // Another printer may be current now, with other faces.
  CheckDataFont();
}

void DRInit::Tip() const {
  platform::RtfMessage message;
  message.fileName = QStringLiteral("Versch.rtf");
  message.caption = core::gProjekt().Caption;
  platform::dialogs().showRtfMessage(message);
}

bool DRInit::CheckDataFont() {
  QString name = values_.fontName;
  // With neither face present, "Arial" is tried, then "Brougham", then "Arial" again; at retries 2
  // the loop ends. A face other than these two fails on its first check. The shown name changes
  // only on success or after the message.
  for (int retries = 0;; ++retries) {
    if (platform::printerFontAvailable(name)) {
      values_.fontName = name;
      return true;
    }
    const QString upper = name.trimmed().toUpper();
    if (retries < 2 && upper == QLatin1String("ARIAL")) name = QStringLiteral("Brougham");
    else if (retries < 2 && upper == QLatin1String("BROUGHAM")) name = QStringLiteral("Arial");
    else break;
  }
  platform::dialogs().msgBoxVLM(missingFontText(), 0, QString());
  values_.fontName.clear();
  return false;
}

void DRInit::Unload() {
  // Print and Cancel run this themselves and ShowDRInit calls it once more; the flag keeps the
  // values from being stored twice.
  if (unloaded_) return;
  unloaded_ = true;
  write(root(), QStringLiteral("LastPrintMethod"), QString::number(values_.tab));
  writeFonts();
  writeShifts();
  write(root(), QStringLiteral("Color"), values_.colour ? QStringLiteral("1") : QStringLiteral("0"));
}

DRInit& LoadedDRInit() {
  std::unique_ptr<DRInit>& instance = loaded();
  // Later calls return the same object with the values of the page it was loaded for, until
  // UnloadDRInit is called.
  if (!instance) {
    instance = std::make_unique<DRInit>();
    instance->LoadValues();
  }
  return *instance;
}

void UnloadDRInit() {
  // Moved out first, so the holder is already empty while the closing steps run, and the object is
  // destroyed on return.
  std::unique_ptr<DRInit> instance = std::move(loaded());
  if (instance) instance->Unload();
}

void resetDRInit() {
  loaded().reset();
  gPrintImmediately() = false;
}

bool& gPrintImmediately() {
  static bool on = false;
  return on;
}

}  // namespace printing
