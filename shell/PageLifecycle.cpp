#include "shell/PageLifecycle.h"

#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"

#include "core/CalculationEvent.h"
#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/ClearOnExit.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FormPaths.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/VisibleFormKey.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/ReturnServices.h"
#include "shell/StartupServices.h"
#include "shell/clsMonitors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace shell {
namespace {

constexpr int kCritical = 16;
constexpr std::int32_t kWindowCannotUnload = 365;
const QString kMainFormGroup = QStringLiteral("GHS");
const QString kMainFormCode = QStringLiteral("GH");

std::unique_ptr<forms::Formular>& openWindow() {
  static std::unique_ptr<forms::Formular> window;
  return window;
}

QString pagesOf(const QString& key) {
  const core::TaxForm* form = core::gTaxForms().Item(key);
  return form ? form->Pages : QString();
}

void saveMainForm() {
  core::Speichern(true, kMainFormCode, kMainFormGroup, pagesOf(QStringLiteral("GHS GHA")), false, false, false, false);
}

// The current record goes back to its catalogue entry: the zoom and the field left.
void writeBackCurrentPage() {
  const core::TaxForm& current = core::gTaxForm();
  if (current.key.isEmpty()) return;
  if (core::TaxForm* entry = core::gTaxForms().Item(current.key)) {
    entry->Magnification = current.Magnification;
    entry->LastFieldType = current.LastFieldType;
    entry->LastFieldIndex = current.LastFieldIndex;
  }
}

// The values of the open page and of the main form as the page's load left them, with the
// main form's change mark of that moment.
struct LoadedPage {
  QString key;
  core::ValueArrays pages;
  core::ValueArrays mainForm;
  bool mainFormChanged = false;
};

std::optional<LoadedPage>& loadedPage() {
  static std::optional<LoadedPage> page;
  return page;
}

// What the page's load computed is no change of the user's: the page is stored when left
// only if something changes after it.
void rememberLoadedPage() {
  core::ValueStore& store = core::valueStore();
  store.gPageChanged = false;
  loadedPage() = LoadedPage{core::gTaxForm().key, store.pages, store.mainForm, store.gMainFormChanged};
}

bool sameValues(const core::ValueArray& a, const core::ValueArray& b) {
  if (a.lastIndex() != b.lastIndex()) return false;
  for (int page = 0; page < core::kPageRows; ++page)
    if (!std::ranges::equal(a.row(page), b.row(page))) return false;
  return true;
}

bool sameValues(const core::ValueArrays& a, const core::ValueArrays& b) {
  return sameValues(a.VA, b.VA) && sameValues(a.VN, b.VN) && sameValues(a.VR, b.VR) && sameValues(a.VD, b.VD) &&
         sameValues(a.FPF, b.FPF);
}

// True when the open page was only looked at: its values and the main form's are those its
// load left. The calculations and hand-over writers that ran meanwhile changed nothing.
bool leftAsLoaded() {
  const std::optional<LoadedPage>& loaded = loadedPage();
  if (!loaded || core::gTaxForm().key.isEmpty() || loaded->key != core::gTaxForm().key) return false;
  const core::ValueStore& store = core::valueStore();
  return sameValues(store.pages, loaded->pages) && sameValues(store.mainForm, loaded->mainForm);
}

void unloadPageWindow() {
  UnloadBeiblaetter();
  std::unique_ptr<forms::Formular>& window = openWindow();
  if (!window) return;
  window->QueryUnload();
  writeBackCurrentPage();
  window->Unload();
  window.reset();
  if (Menu_Mdi* main = loadedMenuMdi()) main->pageWindowClosed();
}

// Loads the page window of gTaxForm; a page that cannot be built is closed without saving.
void loadPageWindow() {
  Menu_Mdi* main = loadedMenuMdi();
  auto window = std::make_unique<forms::Formular>(main ? main->pageArea() : nullptr);
  forms::Formular& page = *window;
  openWindow() = std::move(window);
  if (main) main->pageWindowOpened(page);
  if (!page.Load()) {
    page.Unload();
    openWindow().reset();
    if (main) main->pageWindowClosed();
    return;
  }
  rememberLoadedPage();
  page.Activate();
}

bool isLzaRefused(const QString& key) {
  const QString kanton = core::gProjekt().Kanton();
  if (key == QLatin1String("LZA LZA") && kanton != QLatin1String("NW") && kanton != QLatin1String("BS")) return true;
  return kanton == QLatin1String("NE") && key.endsWith(QLatin1String("LZA"));
}

void setLastModus() {
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    core::Feld& feld = felder.Item(i);
    if (feld.key.compare(QStringLiteral("LastModus"), Qt::CaseInsensitive) == 0) feld.Wert = QStringLiteral("Formular");
  }
}

QString historyCaption(const core::TaxForm& form) {
  return (form.Caption.trimmed() + QLatin1Char(' ') + form.Caption2.trimmed()).trimmed();
}

// Steps 5 to 10 of opening a page: the page window of the visible page loads and the page
// is recorded in the history.
void openPage(const QString& key) {
  core::Projekt& p = core::gProjekt();
  unloadPageWindow();
  core::gTaxForm() = core::TaxForm{};
  const QString visible = core::GetVisibleFormKey(key);
  if (const core::TaxForm* entry = core::gTaxForms().Item(visible)) core::gTaxForm() = *entry;
  p.IsLoadingForm = true;
  setLastModus();

  if (key == QLatin1String("BBA BBA") || key == QLatin1String("NOA NOA")) {
    LoadBeiblaetter();
  } else if (!isSpecialPageKey(key)) {
    const forms::PageWindowState& window = forms::pageWindowState();
    const core::TaxForm& form = core::gTaxForm();
    // The main form's values that the page just left changed are stored before another
    // form opens; a page that was only looked at stores nothing.
    if (window.gMainFormVisited && form.Name != kMainFormCode && core::valueStore().gMainFormChanged) saveMainForm();
    loadPageWindow();
  }
  QApplication::processEvents();

  if (!pageState().gFromHistory && !key.isEmpty()) {
    if (Menu_Mdi* main = loadedMenuMdi()) {
      main->history().open(key, historyCaption(core::gTaxForm()));
      main->refreshHistory();
    }
  }
}

}  // namespace

PageState& pageState() {
  static PageState state;
  return state;
}

void resetPageState() {
  loadedPage().reset();
  if (openWindow()) {
    openWindow()->Unload();
    openWindow().reset();
  }
  pageState() = PageState{};
}

forms::Formular* pageWindow() { return openWindow().get(); }

bool isSpecialPageKey(const QString& key) {
  static const QStringList keys{"UJA UJA", "UJA UJB", "VCA VCA", "VWA VWA", "VWA VWB", "PVA PVA", "IAS IAA",
                                "IAS IAB", "IAS IAC", "ICS ICA", "ICS ICB", "BBA BBA", "NOA NOA"};
  return keys.contains(key);
}

void RunFormMenus(const QString& key) {
  core::enterProc(QStringLiteral("RunFormMenus"));
  core::Projekt& p = core::gProjekt();
  const core::ClearOnExit loading(p.IsLoadingForm);
  try {
    if (p.FB) {
      if (!isSpecialPageKey(key)) {
        if (const forms::Eingaben* field = forms::currentField()) {
          core::gTaxForm().LastFieldType = field->Name;
          core::gTaxForm().LastFieldIndex = field->Index;
        }
      }
      if (isLzaRefused(key)) return;
      p.IsLoadingForm = true;
      unloadPageWindow();
    } else if (!p.FD) {
      if (!hasOpenReturn() && !FNBlaettern(false)) {
        ClearAll(false);
        return;
      }
      if (isLzaRefused(key)) return;
      if (Menu_Mdi* main = loadedMenuMdi()) main->hideStatusBar();
    }
    if (!otherParts().SwitchProgram(key)) {
      returnServices().forgetOpenReturn();
      return;
    }
    openPage(key);
  } catch (const core::Error& error) {
    if (error.number() == kWindowCannotUnload) return;
    platform::dialogs().msgBoxVLM(QString::number(error.number()) + QStringLiteral(": ") + error.description(), kCritical,
                                  QStringLiteral("Sub RunFormMenus"));
  }
}

void LoadToobarForms(const QString& key) {
  core::Projekt& p = core::gProjekt();
  const QString visible = core::GetVisibleFormKey(key);
  const core::TaxForm* form = core::gTaxForms().Item(visible);
  if (form && form->OnlyOriginalDruck && form->Invisible && !p.FD) return;
  if (const std::int32_t id = FindMenu(visible, false)) setCurrentMenu(id);
  RunFormMenus(key);
  if (hasOpenReturn() && menuState().current) p.MenuEnable(menuState().current->hMenu, false);
}

bool FN_Save(bool mainForm) {
  core::enterProc(QStringLiteral("FN_Save"));
  core::ValueStore& store = core::valueStore();
  bool save = store.gPageChanged || (mainForm && store.gMainFormChanged);
  const core::TaxForm& form = core::gTaxForm();
  if (!save && !pageState().gPageClosing && form.Name == form.curName && form.DBField == form.curDBField &&
      !form.Name.isEmpty()) {
    core::cantonLayer().KantonWriteUebergabe(form.Name);
    if (form.Name == kMainFormCode) {
      save = core::Ueb_Read(0, kMainFormGroup).trimmed() != store.gUebergabeGH.trimmed();
    } else {
      const QChar sep(0xFF);
      for (std::int16_t i = 0; i < core::kPageRows && !save; ++i) {
        if (i >= form.Pages.size() || form.Pages.at(i) == QLatin1Char('-')) continue;
        QString stored = core::Ueb_Read(i, form.DBField);
        QString built = store.gUebergabePages.at(static_cast<std::size_t>(i));
        save = stored.remove(sep).trimmed() != built.remove(sep).trimmed();
      }
    }
  }
  store.gPageChanged = false;
  return save;
}

void FormsQueryUnload() {
  core::enterProc(QStringLiteral("FormsQueryUnload"));
  const core::TaxForm& form = core::gTaxForm();
  // A page left as it was loaded keeps its state and stores nothing; only a change mark of
  // the main form from before the page's load still asks for the main form's save.
  if (!core::valueStore().gPageChanged && leftAsLoaded()) {
    core::ValueStore& store = core::valueStore();
    store.gMainFormChanged = loadedPage()->mainFormChanged;
    return;
  }
  if (!FN_Save(form.IsGH)) return;
  platform::dialogs().setBusy(true);
  if (core::SpeichernWithParentUpdate(form.IsGH, form.Name, form.DBField, form.Pages)) core::valueStore().gPageChanged = false;
  platform::dialogs().setBusy(false);
}

void CloseMainForm(bool) {
  core::enterProc(QStringLiteral("CloseMainForm"));
  core::Projekt& p = core::gProjekt();
  Menu_Mdi* main = loadedMenuMdi();
  if (main) main->hideSteuerschuld();
  ReturnServices& returns = returnServices();
  forms::PageWindowState& window = forms::pageWindowState();
  // With the return already closed there is no page to leave: its emptied values would
  // otherwise reach the master data through the hand-over writer.
  if (hasOpenReturn()) {
    returns.SaveCurrentStammdaten();
    FormsQueryUnload();
    const bool mainFormPending = core::valueStore().gMainFormChanged || !leftAsLoaded();
    if (window.gMainFormVisited && mainFormPending && FN_Save(true)) saveMainForm();
    returns.SaveCurrentStammdaten();
  }
  window.gMainFormVisited = false;
  core::valueStore().gMainFormChanged = false;
  if (p.FB) {
    core::TaxForms& forms = core::gTaxForms();
    for (int i = forms.Count(); i >= 1; --i) {
      core::TaxForm& entry = forms.Item(i);
      entry.LastFieldType.clear();
      entry.NotErfasst = false;
      entry.LastFieldIndex = 0;
    }
    core::gTaxForm().LastFieldType.clear();
    core::gTaxForm().LastFieldIndex = 0;
  }
  pageState().gPageClosing = true;
  unloadPageWindow();
  pageState().gPageClosing = false;
  if (main) {
    main->hideSecondBar();
    main->TOOLBAR_ENABLE(Menu_Mdi::kMainPattern, false, 0, p.FB ? 1 : -1, 0);
  }
  MenusTopEnable(0);
  QApplication::processEvents();
}

void ClearAll(bool keepMenu) {
  core::enterProc(QStringLiteral("ClearAll"));
  core::Projekt& p = core::gProjekt();
  if (p.FB) return;
  p.IsLoadingForm = false;
  p.DruckOrt.clear();
  core::TaxForms& printForms = core::gPrintForms();
  while (printForms.Count() > 0) printForms.Remove(1);
  p.ShowDRInit = 0;
  p.UnterDR = 0;
  forms::setCurrentField(nullptr);
  if (!keepMenu) menuState().current.reset();
  core::resetLinkedFields();
  returnServices().releaseReturn(keepMenu);
  loadedPage().reset();
  core::ValueStore& store = core::valueStore();
  store.gUebergabeGH.clear();
  for (QString& page : store.gUebergabePages) page.clear();
  forms::PageWindowState& window = forms::pageWindowState();
  window.gMainFormVisited = false;
  window.gMainFormPage.clear();
  window.gMainFormLoaded = false;
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gBarcodeData.clear();
  globals.gBarcodeMeldung.clear();
  globals.gBarcodeSymbolCount = 0;
  globals.gBarcodeFile.clear();
  if (Menu_Mdi* main = loadedMenuMdi()) {
    main->ToolTipText();
    main->history().clear();
    main->refreshHistory();
    if (core::runState().gInternalMode) main->clearDeveloperLabels();
  }
}

void RebuildMenusAndForms() {
  core::enterProc(QStringLiteral("RebuildMenusAndForms"));
  core::Projekt& p = core::gProjekt();
  Menu_Mdi* main = loadedMenuMdi();
  platform::dialogs().setBusy(true);
  if (main) main->setUpdatesEnabled(false);
  struct Resume {
    Menu_Mdi* main;
    ~Resume() {
      if (main) {
        main->setWindowTitle(core::gProjekt().Caption);
        main->setUpdatesEnabled(true);
      }
      platform::dialogs().setBusy(false);
    }
  } resume{main};
  try {
    if (main) main->showGrossUp(p.GrossUp);
    QString reopen;
    if (p.FB) {
      const core::TaxForm& form = core::gTaxForm();
      reopen = form.DBField + QLatin1Char(' ') + form.Name + form.page;
      CloseMainForm(true);
    }
    p.menus().Clear();
    menuState().current.reset();
    core::TaxForms& forms = core::gTaxForms();
    while (forms.Count() > 0) forms.Remove(1);
    if (QMenuBar* bar = p.hMenu())
      while (!bar->actions().isEmpty() && !p.FD) p.MenuDelete(0);
    core::SetSteTypAndPaths(false);
    core::runState().gMenuCountReset = true;
    startupCreateMenuOnline();
    {
      // Every form page reads its settings while the menu is built: the file is read once.
      const platform::SettingsReadBatch reads;
      core::cantonLayer().MakeMenuFormulare();
    }
    AssistentLesen();
    MenusTopEnable(0);
    if (hasOpenReturn()) returnServices().LoadUebergabeCache();
    if (!reopen.isEmpty()) {
      const core::ClearOnExit loading(p.IsLoadingForm);
      openPage(reopen);
      const core::TaxForm& form = core::gTaxForm();
      core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
      if (forms::Formular* window = pageWindow()) window->LinkedFieldsColorChange();
      core::KantonKalkShown(false, true, QStringLiteral("RebuildMenusAndForms"));
    }
  } catch (const core::Error& error) {
    if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()) +
                                        QStringLiteral(" RebuildMenusAndForms - nur im Entwicklungsmodus"),
                                    0, QString());
  }
}

void OpenForm(const QString&) {
  core::enterProc(QStringLiteral("OpenForm"));
  core::Assistenten& steps = core::gAssistenten();
  if (steps.Count() == 0) return;
  otherParts().GotoAssistantStep(steps.Item(1).key, false, false);
}

bool FNBlaettern(bool flag) {
  core::enterProc(QStringLiteral("FNBlaettern"));
  otherParts().showBrowser(flag);
  return hasOpenReturn();
}

void RunForm(const std::function<void()>& showModal, bool keepPage) {
  core::enterProc(QStringLiteral("RunForm"));
  core::Projekt& p = core::gProjekt();
  if (!p.FB) {
    showModal();
    return;
  }
  if (keepPage) {
    const core::TaxForm& form = core::gTaxForm();
    core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
    returnServices().StammdatenSpeichern(QString());
    showModal();
    return;
  }
  CloseMainForm(false);
  ClearAll(false);
  core::cantonLayer().ClearAllKanton();
  showModal();
  ClearAll(false);
  core::cantonLayer().ClearAllKanton();
}

void SteuerberechnungOeffnen() {
  core::enterProc(QStringLiteral("SteuerberechnungOeffnen"));
  core::Projekt& p = core::gProjekt();
  std::int16_t steTypId = p.STETyp;
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (feld.key.compare(QStringLiteral("SteTypID"), Qt::CaseInsensitive) != 0) continue;
    if (const auto* number = feld.Wert.as<core::Currency>()) steTypId = static_cast<std::int16_t>(number->raw() / core::Currency::kScale);
    else if (const auto* text = feld.Wert.as<QString>()) steTypId = static_cast<std::int16_t>(text->trimmed().toInt());
  }
  const std::int16_t kind = core::SetJurPersTyp(steTypId);
  // The canton layer names the page to open; the other builds show their computation window,
  // and with no page open the return is released afterwards.
  const std::optional<QString> page = core::cantonLayer().SteuerberechnungFormKey(kind);
  if (page && !page->isEmpty()) {
    RunFormMenus(*page);
  } else if (toolTargets().SteuerberechnungFenster(kind) && !p.FB) {
    ClearAll(false);
    core::cantonLayer().ClearAllKanton();
  }
  core::SetJurPersTyp(p.STETyp);
}

std::int16_t FNCalcPassendFor(std::int32_t pageWidth, double availableTwips) {
  const double factor = pageWidth > 220 ? 55.0 : 78.0;
  return static_cast<std::int16_t>(std::floor(availableTwips * factor / 9600.0 + 0.99));
}

std::int16_t FNCalcPassend(std::int32_t pageWidth, bool useMonitor) {
  core::enterProc(QStringLiteral("FNCalcPassend"));
  double available = 0;
  if (useMonitor) {
    const QWidget* reference = pageWindow() ? static_cast<const QWidget*>(pageWindow()) : loadedMenuMdi();
    clsMonitors& monitors = gMonitors();
    monitors.Refresh();
    available = monitors.getMonitorWidth(reference);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const double dpi = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
    available = screen->geometry().width() * 1440.0 / dpi;
  }
  return FNCalcPassendFor(pageWidth, available);
}

}  // namespace shell
