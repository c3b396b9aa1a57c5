/*
 * Runs the main window: its toolbars, start picture, zoom, page history, menu commands, start and
 * shutdown. Menu choices, tool buttons and history rows are turned into keys that go to
 * RunFormMenus or RunOtherMenus, while TOOLBAR_ENABLE fits the bars to what is open. Most methods
 * work on shared state, namely the Projekt object, the current tax form and the menu state. The
 * first two activations drive the start; closing goes through closeEvent, which decides by the
 * stored close reason whether the window may go and then saves and releases the state.
 */
#include "shell/Menu_Mdi.h"

#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Speichern.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindow.h"
#include "forms/PageWindowState.h"
#include "forms/ToolbarVariants.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/AttributGruppen.h"
#include "shell/CommandTargets.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/PrintModeMenu.h"
#include "shell/RunOtherMenus.h"
#include "shell/HelpDocuments.h"
#include "shell/WebUpdate.h"
#include "shell/StandardMenus.h"
#include "shell/StartWork.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "shell/TerminationSignal.h"
#include "shell/ZoomList.h"
#include "shell/clsMonitors.h"
#include "shell/frmLogo.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace shell {
namespace {

// Owns the one main window. It is empty before menuMdi first builds the window and again after
// unloadMenuMdi.
std::unique_ptr<Menu_Mdi>& loaded() {
  static std::unique_ptr<Menu_Mdi> window;
  return window;
}

// Buttons in the order they stand in the toolbar (8 to 11 stand in the second bar).
constexpr int kToolbarOrder[] = {19, 18, 2, 1, 3, 16, 13, 4, 5, 6, 7, 12, -1, 14, -2, 15, 17, 0, 20, 21};

bool restrictedUser() {
  const core::Projekt& p = core::gProjekt();
  return p.User && !p.Admin;
}

bool isOneOf(const QString& kanton, std::initializer_list<const char*> cantons) {
  for (const char* code : cantons)
    if (kanton == QLatin1String(code)) return true;
  return false;
}

// Pads to two digits for picture file names: 7 gives "07".
QString twoDigitIndex(int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); }

// Appends NatJur to the name, so each NatJur value has its own stored zoom settings.
QString kindKey(const char* name) { return QLatin1String(name) + core::gProjekt().NatJur; }

// readZoomSettings takes any number other than 0 as set, so "-1" and "0" read back as the same
// flags.
QString flagText(bool flag) { return flag ? QStringLiteral("-1") : QStringLiteral("0"); }

// Entry i of a toolbar pattern: three characters each, the first two a number.
bool patternOn(const QString& pattern, int i) { return pattern.mid(3 * i, 2).trimmed().toInt() != 0; }

// A handler's error trap: in internal mode the error is shown with the handler's text;
// otherwise the handler ends silently.
template <typename Body>
void trapped(const char* handler, Body body) {
  // Only core::Error is caught here; any other exception passes on to the caller.
  try {
    body();
  } catch (const core::Error& error) {
    if (!core::runState().gInternalMode) return;
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()) +
                                      QLatin1String(handler) + QStringLiteral(" - nur im Entwicklungsmodus"),
                                  0, QString());
  }
}

}  // namespace

// One entry for each of the buttons 0 to 19. The page buttons 4 to 7 and the history buttons 12
// and 14 are off; entry 13, for example, starts at character 39, reads -1 and is on.
const QString Menu_Mdi::kMainPattern = QStringLiteral("-1 -1 00 -1 00 00 00 00 00 00 00 00 00 -1 00 -1 -1 -1 -1 -1");

// The order of the steps matters: both bars must exist before texts, pictures and visibility are
// set, because those steps use the buttons and actions the bars create.
Menu_Mdi::Menu_Mdi() : panel1_(new QLabel(this)) {
  core::enterProc(QStringLiteral("MDIForm_Load"));
  core::Projekt& p = core::gProjekt();
  setObjectName(QStringLiteral("Menu_Mdi"));
  statusBar()->addWidget(panel1_, 1);
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("MdiArea"));
  area_->setAutoFillBackground(true);
  areaLayout_ = new QVBoxLayout(area_);
  areaLayout_->setContentsMargins(0, 0, 0, 0);
  frmMenu_ = new frmMenu(area_);
  areaLayout_->addWidget(frmMenu_);
  frmMenu_->hide();
  setCentralWidget(area_);
  buildToolbar();
  buildSecondBar();
  // The desktop logs out or shuts down (2); the process is asked to end (3).
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
    // Must be set before close(), since closeEvent reads the reason during that call and clears
    // it.
    setProperty("closeReason", 2);
    close();
  });
  watchTermination(this, [this] {
    setProperty("closeReason", 3);
    close();
  });
  // Each menu action carries its command identifier as data; an action without one gives 0, which
  // menuCommand ignores.
  connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* action) { menuCommand(action->data().toInt()); });

  label1Action_->setVisible(core::runState().gInternalMode);
  label2Action_->setVisible(core::runState().gInternalMode);
  liste10_->setToolTip(core::GetSprachText(QStringLiteral("Eidgenössische Kursliste mit Kursbewertungen")));
  liste11_->setToolTip(core::GetSprachText(QStringLiteral("Erfassungshilfe für Aktien, Obligationen etc.")));
  neubewertung_->setText(core::PullAmpersand(core::GetSprachText(QStringLiteral("cmdNeubewertung"))));
  readZoomSettings();
  testAction_->setVisible(forms::toolbarVariants().testButton);
  grossUpAction_->setVisible(p.GrossUp);
  setWindowTitle(p.Caption);
  // Mode 1 neither shows nor hides the start picture, and form style 0 keeps the second bar
  // hidden. The call covers buttons 0 to 19 only, so button 21 is hidden separately.
  TOOLBAR_ENABLE(kMainPattern, false, 0, 1, 0);
  setToolShown(21, false);
  ohneVStCaption_ = isOneOf(p.Kanton(), {"AG", "BE", "GE", "NE", "SO", "BL", "GR", "TI", "VD"});
  loadPictures();
  // Comes after TOOLBAR_ENABLE, whose request to show button 15 is refused while its guidance
  // property is unset. This call sets the property and shows the button if the document exists.
  ShowWegleitungButton();
  LoadAttributGruppen();
  gMonitors().CenterFormOnMonitor(*this, nullptr, core::runState().gMonitor);
}

// The page state is reset while the window's child widgets still exist; QWidget deletes them only
// after this body has run.
Menu_Mdi::~Menu_Mdi() { resetPageState(); }

// Creates all tool buttons in index order first and places them afterwards, so that the index, and
// not the place in the bar, identifies a button in Tool_Click and in the patterns.
void Menu_Mdi::buildToolbar() {
  pnlToolBar_ = addToolBar(QStringLiteral("pnlToolBar"));
  pnlToolBar_->setObjectName(QStringLiteral("pnlToolBar"));
  pnlToolBar_->setMovable(false);
  pnlToolBar_->setIconSize(QSize(24, 24));
  for (int i = 0; i < kToolCount; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Tool"));
    button->setProperty("Index", i);
    button->setAutoRaise(true);
    // Without a focus policy a click leaves the keyboard focus in the page's edit field.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, i] { Tool_Click(i); });
    tools_[static_cast<std::size_t>(i)] = button;
  }
  cmboHistory_ = new QComboBox(this);
  cmboHistory_->setObjectName(QStringLiteral("cmboHistory"));
  cmboHistory_->setMinimumWidth(220);
  // activated is sent for a user's choice only, so refreshHistory can fill the list and set its
  // row without opening a page.
  connect(cmboHistory_, &QComboBox::activated, this, [this](int row) { historyChosen(row); });
  cmboEnlarge_ = new QComboBox(this);
  cmboEnlarge_->setObjectName(QStringLiteral("cmboEnlarge"));
  cmboEnlarge_->setEditable(true);
  // A typed zoom value takes effect through returnPressed but does not join the list.
  cmboEnlarge_->setInsertPolicy(QComboBox::NoInsert);
  cmboEnlarge_->setMinimumWidth(130);
  cmboEnlarge_->addItems(ZoomEntries(core::gProjekt().Sprachwahl));
  connect(cmboEnlarge_, &QComboBox::activated, this, [this](int row) { zoomChosen(cmboEnlarge_->itemText(row)); });
  connect(cmboEnlarge_->lineEdit(), &QLineEdit::returnPressed, this, [this] { zoomTyped(cmboEnlarge_->currentText()); });
  chkAlleForm_ = new QCheckBox(QStringLiteral("Standard"), this);
  chkAlleForm_->setObjectName(QStringLiteral("chkAlleForm"));
  connect(chkAlleForm_, &QCheckBox::clicked, this, [this](bool checked) { standardToggled(checked); });
  // The value -1 stands for the history list and -2 for the zoom list with its check box. The
  // returned actions are kept because a widget in a QToolBar is shown and hidden through its
  // action, not through the widget itself.
  for (const int index : kToolbarOrder) {
    if (index == -1) historyAction_ = pnlToolBar_->addWidget(cmboHistory_);
    else if (index == -2) {
      enlargeAction_ = pnlToolBar_->addWidget(cmboEnlarge_);
      alleFormAction_ = pnlToolBar_->addWidget(chkAlleForm_);
    } else {
      toolActions_[static_cast<std::size_t>(index)] = pnlToolBar_->addWidget(tools_[static_cast<std::size_t>(index)]);
    }
  }
  test_ = new QPushButton(this);
  test_->setObjectName(QStringLiteral("Test"));
  test_->setFocusPolicy(Qt::NoFocus);
  connect(test_, &QPushButton::clicked, this, [] { barcodeTargets().CheckBarcode(false); });
  testAction_ = pnlToolBar_->addWidget(test_);
  auto* spacer = new QWidget(this);
  // The expanding spacer pushes everything added after it to the right end of the bar.
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  pnlToolBar_->addWidget(spacer);
  label1_ = new QLabel(this);
  label1_->setStyleSheet(QStringLiteral("background: yellow"));
  label2_ = new QLabel(this);
  label2_->setStyleSheet(QStringLiteral("background: pink"));
  label1Action_ = pnlToolBar_->addWidget(label1_);
  label2Action_ = pnlToolBar_->addWidget(label2_);
  cmdGrossUp_ = new QPushButton(QStringLiteral("Gross-up"), this);
  cmdGrossUp_->setObjectName(QStringLiteral("cmdGrossUp"));
  grossUpAction_ = pnlToolBar_->addWidget(cmdGrossUp_);
  steuerschuld_ = new QLabel(core::GetSprachText(QStringLiteral("Steuerschuld")), this);
  steuerschuld_->setObjectName(QStringLiteral("Steuerschuld"));
  steuerschuld_->hide();
  pnlToolBar_->addWidget(steuerschuld_);
}

// Needs the buttons made by buildToolbar: 8 to 11 already exist there and are only placed here.
void Menu_Mdi::buildSecondBar() {
  addToolBarBreak();
  pnlWV_ = addToolBar(QStringLiteral("pnlWV"));
  pnlWV_->setObjectName(QStringLiteral("pnlWV"));
  pnlWV_->setMovable(false);
  pnlWV_->setIconSize(QSize(24, 24));
  for (int i = 8; i <= 11; ++i)
    toolActions_[static_cast<std::size_t>(i)] = pnlWV_->addWidget(tools_[static_cast<std::size_t>(i)]);
  liste10_ = new QPushButton(this);
  liste11_ = new QPushButton(this);
  kosten_ = new QPushButton(this);
  neubewertung_ = new QPushButton(this);
  chkOhneVSt_ = new QCheckBox(this);
  for (QPushButton* button : {liste10_, liste11_}) {
    pnlWV_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button] {
      if (const forms::Eingaben* field = forms::currentField(); field && field->fieldcolS != 0 && !core::gProjekt().NoAssistent) {
        if (forms::Formular* page = pageWindow()) page->LinkedFieldsColorChange();
      }
      // Only the first of the two buttons depends on CheckKursliste. If that returns false the
      // click ends here; otherwise both return the keyboard to the page.
      if (button == liste10_ && !CheckKursliste()) return;
      GiveFormsFocus();
    });
  }
  pnlWV_->addWidget(kosten_)->setVisible(false);
  pnlWV_->addWidget(neubewertung_)->setVisible(false);
  ohneVStAction_ = pnlWV_->addWidget(chkOhneVSt_);
  pnlWV_->hide();
}

void Menu_Mdi::loadPictures() {
  const QString folder = core::gProjekt().BmpsPfad();
  // All pictures come from one folder: it is listed once for them.
  const platform::PathLookupBatch lookups;
  auto file = [&](const QString& name) { return platform::resolvePath(folder + name); };
  for (int i = 0; i <= 19; ++i) {
    // Button 7 takes TOOL07.ICO and, where the file exists, TOOL07D.ICO for its disabled state.
    // Without the second file Qt derives the disabled look from the normal picture.
    QIcon icon(file(QStringLiteral("TOOL") + twoDigitIndex(i) + QStringLiteral(".ICO")));
    const QString disabled = file(QStringLiteral("TOOL") + twoDigitIndex(i) + QStringLiteral("D.ICO"));
    if (QFile::exists(disabled)) icon.addFile(disabled, QSize(), QIcon::Disabled);
    Tool(i).setIcon(icon);
  }
  setWindowIcon(QIcon(file(core::gProjekt().Kanton() + QStringLiteral(".ICO"))));
  test_->setIcon(QIcon(file(QStringLiteral("checkbox1.ico"))));
  imgPflichtfeld_ = QPixmap(file(QStringLiteral("Pflichtfeld.ICO")));
  const QPixmap background(file(QStringLiteral("FrmBkgrd.gif")));
  // If the background picture cannot be loaded, the area keeps its plain palette colour.
  if (!background.isNull()) {
    QPalette palette = area_->palette();
    palette.setBrush(QPalette::Window, QBrush(background));
    area_->setPalette(palette);
  }
}

// Reads what saveWindowState writes under the same names. Where no zoom is stored, the default is
// the zoom that fits the page width, 210 for upright and 297 for sideways A4. These defaults are
// worked out on every call, even if stored values exist, and text that is not a number reads as 0.
void Menu_Mdi::readZoomSettings() {
  core::Projekt& p = core::gProjekt();
  const QString key = core::regKeys().gRegKeyRoot;
  auto read = [&](const char* name, const QString& defaultValue) { return core::ReadRegValue(key, kindKey(name), defaultValue); };
  p.IsStZoomA4H = read("IsStZoomA4H_", QStringLiteral("0")).trimmed().toInt() != 0;
  p.IsStZoomA4Q = read("IsStZoomA4Q_", QStringLiteral("0")).trimmed().toInt() != 0;
  p.StZoomA4H = static_cast<std::int16_t>(read("StZoomA4H_", QString::number(FNCalcPassend(210, true))).trimmed().toInt());
  p.StZoomA4Q = static_cast<std::int16_t>(read("StZoomA4Q_", QString::number(FNCalcPassend(297, true))).trimmed().toInt());
}

bool Menu_Mdi::toolShown(int index) const { return toolAction(index)->isVisible(); }

// The last word on visibility: button 17 stays hidden for a restricted user, 15 without a guidance
// document and 21 in every case. Callers can therefore ask for a button without checking these
// conditions themselves.
void Menu_Mdi::setToolShown(int index, bool shown) {
  bool visible = shown;
  if (index == 17 && restrictedUser()) visible = false;
  if (index == 15 && !Tool(15).property("guidance").toBool()) visible = false;
  if (index == 21) visible = false;
  toolAction(index)->setVisible(visible);
}

// The toolbar keeps a button's state in step with its action.
void Menu_Mdi::setToolEnabled(int index, bool enabled) {
  toolAction(index)->setEnabled(enabled);
  Tool(index).setEnabled(enabled);
}

bool Menu_Mdi::historyShown() const { return historyAction_->isVisible(); }
bool Menu_Mdi::testShown() const { return testAction_->isVisible(); }
void Menu_Mdi::showTest() { testAction_->setVisible(true); }
bool Menu_Mdi::zoomShown() const { return enlargeAction_->isVisible(); }
// isHidden reports the bar's own setting; isVisible would also be false while the main window
// itself is not on screen.
bool Menu_Mdi::secondBarShown() const { return !pnlWV_->isHidden(); }
bool Menu_Mdi::startWindowShown() const { return !frmMenu_->isHidden(); }

void Menu_Mdi::pageWindowOpened(forms::Formular& page) {
  areaLayout_->addWidget(&page);
  // Gives the page its full size at once, before it is shown, rather than waiting for the layout's
  // next pass.
  page.setGeometry(area_->rect());
  page.show();
  // A page opened from a dialog (the client browser) takes the keyboard in the main window,
  // so that its menus' Alt keys reach the menu bar even where no window manager hands the
  // activation back when the dialog closes.
  activateWindow();
  // A page titled "Y" under the caption "X" gives "X - [Y]". The connection ends with the page,
  // and pageWindowClosed puts the plain caption back.
  connect(&page, &QWidget::windowTitleChanged, this, [this](const QString& title) {
    setWindowTitle(core::gProjekt().Caption + QStringLiteral(" - [") + title + QLatin1Char(']'));
  });
}

void Menu_Mdi::pageWindowClosed() { setWindowTitle(core::gProjekt().Caption); }

// Rows, selection and both arrow buttons are taken afresh from history_, so this must run after
// each change to it, or the list and the arrows show an old position.
void Menu_Mdi::refreshHistory() {
  cmboHistory_->clear();
  for (const PageHistory::Row& row : history_.rows()) cmboHistory_->addItem(row.caption, row.key);
  cmboHistory_->setCurrentIndex(history_.currentIndex());
  cmboHistory_->setEnabled(history_.listEnabled());
  setToolEnabled(12, history_.backEnabled());
  setToolEnabled(14, history_.forwardEnabled());
}

// Does nothing during a print run. The flag startWindowHidden is -1 once the picture has been
// hidden, so repeated calls do not hide it again; showing it resets the flag and also brings back
// the status bar, which hiding leaves alone.
void Menu_Mdi::menuPicture(bool show) {
  if (core::gProjekt().FD) return;
  MenuBuildState& build = menuState().build;
  if (show) {
    statusBar()->show();
    build.startWindowHidden = 0;
    frmMenu_->show();
    return;
  }
  if (build.startWindowHidden != -1) frmMenu_->hide();
  build.startWindowHidden = -1;
}

// Fits both bars and the start picture to the current state. Mode 0 hides the picture, mode -1
// shows it if no page is open, and other modes leave it as it is. The pattern says which of the
// buttons 0 to 19 are on, and lists shows or hides the history and zoom controls.
void Menu_Mdi::TOOLBAR_ENABLE(const QString& pattern, bool lists, std::int16_t secondBar, std::int16_t mode,
                              std::int32_t formStyle) {
  core::Projekt& p = core::gProjekt();
  if (p.FD) return;
  if (mode == 0) menuPicture(false);
  else if (mode == -1 && !p.FB) menuPicture(true);
  historyAction_->setVisible(lists);
  if (forms::toolbarVariants().testButtonNeedsPage) test_->setEnabled(p.FB);
  const core::TaxForm& form = core::gTaxForm();
  for (int i = 0; i <= 19; ++i) {
    // These buttons stand in the second bar and are shown or hidden with it as a whole.
    if (i >= 8 && i <= 11) continue;
    const bool on = patternOn(pattern, i);
    if (i == 2) setToolShown(2, false);
    if (i >= 4 && i <= 7) {
      if (p.FB) {
        setToolEnabled(i, on);
        const int position = i - 4;
        // Each character of Pages belongs to one page button, and '-' marks a page that does not
        // exist. With Pages "AB-D", button 6 has position 2 and is hidden here, while 4, 5 and 7
        // are shown.
        setToolShown(i, position < form.Pages.size() && form.Pages.at(position) != QLatin1Char('-'));
      } else {
        setToolShown(i, false);
      }
    }
    if (i == 12) setToolEnabled(12, history_.backEnabled());
    if (i == 14) setToolEnabled(14, history_.forwardEnabled());
    if (i == 13 || i == 18 || i == 19) setToolEnabled(i, on);
    // An entry that is on shows its button, subject to setToolShown. One that is off hides only 12
    // and 14 to 19: button 13 stays in place but disabled, the page buttons keep the state set
    // above, and 0, 1 and 3 are left as they were.
    if (on) setToolShown(i, true);
    else if (i >= 12 && i != 13) setToolShown(i, false);
  }
  enlargeAction_->setVisible(lists);
  alleFormAction_->setVisible(lists);
  cmboEnlarge_->setEditText(QString::number(p.Magnification) + QStringLiteral("% "));
  // A secondBar of -1 or 1 makes the bar follow WHEingabe whatever the form style. Otherwise the
  // style decides: 0 and 3 hide it, 2 shows it, -1 follows WHEingabe, and any other style leaves
  // it unchanged.
  if (secondBar == -1 || secondBar == 1) pnlWV_->setVisible(p.WHEingabe);
  else if (formStyle == 0 || formStyle == 3) pnlWV_->hide();
  else if (formStyle == 2) pnlWV_->show();
  else if (formStyle == -1) pnlWV_->setVisible(p.WHEingabe);
  ohneVStAction_->setVisible(false);
}

// The place of a text in the array is the index of its button, so the order must match the cases
// of Tool_Click. Activate calls this each time, which keeps the tips in the current language.
void Menu_Mdi::ToolTipText() {
  using core::GetSprachText;
  const QString page = GetSprachText(QStringLiteral("Seite"));
  const std::array<QString, 20> tips{GetSprachText(QStringLiteral("Beenden")),
                                     GetSprachText(QStringLiteral("Formular Drucken")),
                                     GetSprachText(QStringLiteral("Formular Speichern")),
                                     GetSprachText(QStringLiteral("Rechner")),
                                     page + QStringLiteral(" 1"),
                                     page + QStringLiteral(" 2"),
                                     page + QStringLiteral(" 3"),
                                     page + QStringLiteral(" 4"),
                                     GetSprachText(QStringLiteral("Zeile kopieren")),
                                     GetSprachText(QStringLiteral("Zeile hinschreiben")),
                                     GetSprachText(QStringLiteral("Zeile löschen")),
                                     GetSprachText(QStringLiteral("Zeile einfügen")),
                                     GetSprachText(QStringLiteral("Zurück")),
                                     GetSprachText(QStringLiteral("Hauptformular")),
                                     GetSprachText(QStringLiteral("Vorwärts")),
                                     GetSprachText(QStringLiteral("Wegleitung")),
                                     GetSprachText(QStringLiteral("Stammdaten")),
                                     GetSprachText(QStringLiteral("Fiskaro Webupdate")),
                                     GetSprachText(QStringLiteral("Neue Steuererklärung")),
                                     GetSprachText(QStringLiteral("Steuererklärungen öffnen"))};
  for (int i = 0; i < 20; ++i) Tool(i).setToolTip(core::Rpad(tips[static_cast<std::size_t>(i)], 30).trimmed());
}

void Menu_Mdi::ShowWegleitungButton() {
  const core::Projekt& p = core::gProjekt();
  // Canton BE, year 2009 and a NatJur of "N", for example, give BE/Zif/WegBE09N under Pfad. The
  // file may exist with or without the language suffix before ".pdf"; either one is enough.
  const QString stem = p.Pfad + p.Kanton() + QStringLiteral("/Zif/Weg") + p.Kanton() +
                       QStringLiteral("%1").arg(p.Year() % 100, 2, 10, QLatin1Char('0')) + p.NatJur;
  const bool exists = fileExists(stem + QStringLiteral(".pdf")) || fileExists(stem + languageSuffix() + QStringLiteral(".pdf"));
  // Stored on the button because setToolShown checks it on every later request; it must be set
  // before the next call.
  Tool(15).setProperty("guidance", exists);
  setToolShown(15, exists);
}

void Menu_Mdi::hideSteuerschuld() { steuerschuld_->hide(); }
void Menu_Mdi::hideSecondBar() { pnlWV_->hide(); }
void Menu_Mdi::hideStatusBar() { statusBar()->hide(); }
void Menu_Mdi::showGrossUp(bool show) {
  // A false argument changes nothing; it does not hide the button.
  if (show) grossUpAction_->setVisible(true);
}

void Menu_Mdi::clearDeveloperLabels() {
  label1_->clear();
  label2_->clear();
}

// Acts only on an open page of form style 0; for other styles the focus stays where it is.
void Menu_Mdi::GiveFormsFocus() {
  forms::Formular* page = pageWindow();
  if (!page || core::gTaxForm().FormStyle != 0) return;
  page->activateWindow();
  if (QLineEdit* edit = page->editControl()) edit->setFocus();
}

void Menu_Mdi::openHistoryKey(const QString& key) {
  core::Projekt& p = core::gProjekt();
  // A key outside the forms menu gives 0. The menu marks then stay as they are, but the page is
  // still opened below.
  if (const std::int32_t id = FindMenu(key, false)) {
    // The old entry is enabled before the new one is disabled; if both are the same entry, it
    // rightly ends up disabled.
    if (menuState().current) p.MenuEnable(menuState().current->hMenu, true);
    setCurrentMenu(id);
    p.MenuEnable(id, false);
  }
  PageState& state = pageState();
  // Set only around the call, so that code running inside it can tell a page opened from the
  // history from one opened by the user.
  state.gFromHistory = true;
  RunFormMenus(key);
  state.gFromHistory = false;
  refreshHistory();
}

void Menu_Mdi::historyChosen(int row) {
  history_.choose(row);
  const PageHistory::Row* current = history_.currentRow();
  // A row without a key opens nothing.
  if (current && !current->key.isEmpty()) openHistoryKey(current->key);
}

// Turns a button index into its command. Clicks are ignored while a form is loading, since a
// second command would run in the middle of it. After most commands the keyboard goes back to the
// page's edit field.
void Menu_Mdi::Tool_Click(int index) {
  core::Projekt& p = core::gProjekt();
  if (p.IsLoadingForm) return;
  core::TaxForm& form = core::gTaxForm();
  switch (index) {
    case 0:
      RunOtherMenus(QStringLiteral("EXIT"));
      // Returns instead of breaking, so the focus step at the end is skipped after the exit
      // command.
      return;
    case 1: {
      forms::pageGlobals().gBarcodeFile.clear();
      QMenu& menu = printModeMenu(this);
      // popup returns at once; the print mode is chosen later from the event loop, so the barcode
      // file name is cleared before the menu opens.
      menu.popup(Tool(1).mapToGlobal(QPoint(0, Tool(1).height())));
      break;
    }
    case 2:
      if (p.FB) core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, false, false, false);
      else RunOtherMenus(QStringLiteral("BACKUP"));
      break;
    case 3:
      RunOtherMenus(QStringLiteral("Rechner"));
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      if (p.FB) {
        // 61 + 4 is 65, the letter A, so the buttons 4 to 7 give A to D. For form GH with the
        // field GHS, button 5 gives the key "GHS GHB".
        const QString letter(QChar(61 + index));
        // Remembered so that button 13 returns to the page of the main form that was last chosen
        // here.
        if (form.Name == QLatin1String("GH")) forms::pageWindowState().gMainFormPage = letter;
        const QString key = form.DBField + QLatin1Char(' ') + form.Name + letter;
        if (const std::int32_t id = FindMenu(key, false)) {
          if (menuState().current) p.MenuEnable(menuState().current->hMenu, true);
          setCurrentMenu(id);
          p.MenuEnable(id, false);
        }
        RunFormMenus(key);
      } else if (index == 4) {
        RunOtherMenus(QStringLiteral("Kunden"));
      }
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      if (const forms::Eingaben* field = forms::currentField(); field && field->fieldcolS != 0 && !p.NoAssistent) {
        // The bound check keeps a column number beyond the field list from being used as an index.
        if (field->fieldcolS <= core::gFelder().Count()) core::gFelder().Item(field->fieldcolS).Wert = core::Variant(true);
        if (forms::Formular* page = pageWindow()) page->LinkedFieldsColorChange();
      }
      // The grids are made before the line command, which works on them; a form of style 2 then
      // needs its grid redrawn.
      core::cantonLayer().MakeGrids();
      forms::pageGrids().CopyLine(static_cast<std::int16_t>(index));
      if (form.FormStyle == 2) {
        if (forms::PageWindow* window = forms::currentPageWindow()) window->RefreshGrid();
      }
      break;
    case 12:
    case 14: {
      // back and forward change the position in the history, so the list is refreshed even if the
      // key is empty and no page opens.
      const QString key = index == 12 ? history_.back() : history_.forward();
      refreshHistory();
      if (!key.isEmpty()) openHistoryKey(key);
      break;
    }
    case 13: {
      const QString letter = forms::pageWindowState().gMainFormPage;
      const QString mainKey = core::runState().gMainFormKey;
      QString key;
      if (p.NurVerrechnungssteuer) key = QStringLiteral("WM0 WMA");
      else if (mainKey != QLatin1String("GHS GHA")) key = mainKey.left(6) + letter;
      else key = letter.isEmpty() ? QStringLiteral("GHS GHA") : QStringLiteral("GHS GH") + letter;
      LoadToobarForms(key);
      break;
    }
    case 15:
      JumpToPDFbookmark(false);
      break;
    case 16:
      if (core::gAssistenten().Count() > 0) RunOtherMenus(core::gAssistenten().Item(1).key);
      break;
    case 17:
      RunOtherMenus(QStringLiteral("WEBUPDATE"));
      break;
    case 18:
      RunOtherMenus(QStringLiteral("Neukunden"));
      break;
    case 19:
      RunOtherMenus(QStringLiteral("KUNDENDATEN"));
      break;
    case 21:
      RunOtherMenus(QStringLiteral("ENVOI"));
      break;
    default:
      break;
  }
  // The page is looked up again here, because the command may have opened, replaced or closed it.
  // The focus is set only if the edit field can take it.
  forms::Formular* page = pageWindow();
  if (page && (core::gTaxForm().FormStyle == 0 || core::gTaxForm().FormStyle == 1)) {
    QLineEdit* edit = page->editControl();
    if (edit && edit->isEnabled() && edit->isVisible()) edit->setFocus();
  }
}

// Sets the zoom, redraws the open page and, if the standard box is checked, keeps the value as
// standard for the page's orientation. redrawFirst decides whether the standard is stored after
// the redraw, as for typed values, or before it, as for list choices.
void Menu_Mdi::applyZoom(std::int16_t zoom, bool redrawFirst) {
  core::Projekt& p = core::gProjekt();
  p.Magnification = zoom;
  cmboEnlarge_->setEditText(QString::number(zoom) + QLatin1Char('%'));
  forms::Formular* page = pageWindow();
  auto storeStandard = [&] {
    if (!chkAlleForm_->isChecked()) return;
    // 220 lies between the A4 widths 210 and 297, so a wider form counts as sideways.
    if (core::gTaxForm().Width > 220) p.StZoomA4Q = zoom;
    else p.StZoomA4H = zoom;
  };
  if (!redrawFirst) storeStandard();
  if (page) {
    page->Draw_Form();
    if (QLineEdit* edit = page->editControl()) edit->setFocus();
  }
  if (redrawFirst) storeStandard();
}

void Menu_Mdi::zoomChosen(const QString& entry) {
  // The fitting zoom is passed as a function, so this method does not work it out itself.
  const std::int16_t zoom = ZoomFromEntry(entry, core::gProjekt().Magnification,
                                          [] { return FNCalcPassend(core::gTaxForm().Width, true); });
  applyZoom(zoom, false);
}

void Menu_Mdi::zoomTyped(const QString& text) { applyZoom(ZoomFromTyped(text), true); }

void Menu_Mdi::standardToggled(bool checked) {
  core::Projekt& p = core::gProjekt();
  const bool wide = core::gTaxForm().Width > 220;
  bool& flag = wide ? p.IsStZoomA4Q : p.IsStZoomA4H;
  // Without a change the stored zoom is left alone. A change in either direction takes over the
  // current magnification as the standard for this orientation.
  if (flag == checked) return;
  flag = checked;
  (wide ? p.StZoomA4Q : p.StZoomA4H) = p.Magnification;
}

// Ignored while a form is loading and for identifiers that are not in the menu table. Entries of
// the forms group open pages; those of all other groups go to RunOtherMenus.
void Menu_Mdi::menuCommand(std::int32_t commandId) {
  core::Projekt& p = core::gProjekt();
  if (p.IsLoadingForm) return;
  const core::Menu* entry = menuEntry(commandId);
  if (!entry) return;
  menuState().current = *entry;
  // Key and group are copied so that they stay valid if the command rebuilds the table that holds
  // the entry.
  const QString key = entry->key;
  const std::int16_t group = entry->Group;
  trapped(" Menu_Mdi SubClass1_WndMessage", [&] {
    if (group == kGroupForms) {
      RunFormMenus(key);
      // Lets pending events, such as painting the new page, run before the menu command returns.
      QApplication::processEvents();
    } else {
      RunOtherMenus(key);
    }
  });
}

// Runs on every activation to set the texts in the current language, and moves the start on by one
// step on the first two: the first shows the start picture, the second removes the logo and begins
// the work. Later activations only refresh the texts.
void Menu_Mdi::Activate() {
  core::enterProc(QStringLiteral("MDIForm_Activate"));
  core::Projekt& p = core::gProjekt();
  core::RunState& run = core::runState();
  ToolTipText();
  unsetCursor();
  if (p.WHEingabe) {
    liste10_->setText(core::PullAmpersand(core::GetSprachText(QStringLiteral("btnKursliste"))));
    liste11_->setText(core::PullAmpersand(core::GetSprachText(QStringLiteral("btnErfassenOhne"))));
    neubewertung_->setText(core::PullAmpersand(core::GetSprachText(QStringLiteral("cmdNeubewertung"))));
    kosten_->setText(core::GetSprachText(QStringLiteral("btnVerwaltungskosten")));
    chkOhneVSt_->setText(ohneVStCaption_ ? core::GetSprachText(QStringLiteral("Die Erträge in Kol. ohne VSt. übertragen!"))
                                         : QString());
  }
  QString caption = core::GetSprachText(QStringLiteral("Steuererklärung"));
  if (p.Sprachwahl == 3) caption += QString(3, QChar(0xA0));
  Tool(13).setText(caption);
  Tool(13).setToolButtonStyle(p.Sprachwahl == 3 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
  if (run.gStartState == 0) {
    run.gStartState = 1;
    menuPicture(true);
  } else if (run.gStartState == 1) {
    // Raised before the work starts: dialogs opened there can activate this window again, and with
    // the state still at 1 the work would start a second time.
    run.gStartState = 2;
    unloadFrmLogo();
    trapped(" MDIForm_Activate", [] { RunStartWork(); });
  }
}

// Returns true only for the call that opens the session; further calls return false until LogOff.
bool Menu_Mdi::LogOn() {
  if (mailSession_) return false;
  mailSession_ = true;
  return true;
}

void Menu_Mdi::LogOff() { mailSession_ = false; }

bool Menu_Mdi::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (!property("activated").toBool()) {
      setProperty("activated", true);
      trace(QStringLiteral("Menu_Mdi.Activate"));
    }
    // Queued, so that Activate, which can run the whole start work, runs from the event loop and
    // not inside the delivery of this event.
    QMetaObject::invokeMethod(this, &Menu_Mdi::Activate, Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

void Menu_Mdi::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!core::gProjekt().FB) menuPicture(true);
  const std::int32_t monitor = gMonitors().getMonitorKey(this);
  // The registry key can still be empty when an early resize arrives; the monitor is then not
  // recorded.
  if (!core::regKeys().gRegKeyRoot.isEmpty())
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("Monitor"),
                        QString::number(monitor));
}

// The zoom settings go under the root key, where readZoomSettings finds them, and the window's
// state goes under the canton key.
void Menu_Mdi::saveWindowState() {
  const core::Projekt& p = core::gProjekt();
  const QString root = core::regKeys().gRegKeyRoot;
  const QString build = core::regKeys().gRegKeyKanton;
  auto write = [](const QString& key, const QString& name, const QString& value) {
    core::WriteRegValue(platform::Hive::CurrentUser, key, name, value);
  };
  write(root, kindKey("IsStZoomA4H_"), flagText(p.IsStZoomA4H));
  write(root, kindKey("IsStZoomA4Q_"), flagText(p.IsStZoomA4Q));
  write(root, kindKey("StZoomA4H_"), QString::number(p.StZoomA4H));
  write(root, kindKey("StZoomA4Q_"), QString::number(p.StZoomA4Q));
  // A minimized or maximized window writes only its state, so the position and size of the last
  // normal window stay stored.
  if (isMinimized()) {
    write(build, QStringLiteral("MDI_WindowState"), QStringLiteral("Minimized"));
  } else if (isMaximized()) {
    write(build, QStringLiteral("MDI_WindowState"), QStringLiteral("Maximized"));
  } else {
    const core::Twips t(*this);
    write(build, QStringLiteral("MDI_WindowState"), QStringLiteral("Normal"));
    // x() and y() include the window frame, so the size is taken from frameGeometry to match them.
    write(build, QStringLiteral("MDI_Top"), QString::number(t.fromPixelsY(y())));
    write(build, QStringLiteral("MDI_Left"), QString::number(t.fromPixelsX(x())));
    write(build, QStringLiteral("MDI_Width"), QString::number(t.fromPixelsX(frameGeometry().width())));
    write(build, QStringLiteral("MDI_Height"), QString::number(t.fromPixelsY(frameGeometry().height())));
  }
}

// Releases the program's shared state and ends the event loop. It runs from closeEvent after the
// close has been accepted.
void Menu_Mdi::unloadWindow() {
  core::enterProc(QStringLiteral("MDIForm_Unload"));
  const core::Projekt& p = core::gProjekt();
  if (p.User) startupClearLoginDatum();
  const QString build = core::regKeys().gRegKeyKanton;
  const BrowserState browser = otherParts().browserState();
  const std::pair<const char*, QString> values[] = {
      {"Kd_Nr", browser.Kd_Nr}, {"NR", browser.NR}, {"Filter", browser.Filter}, {"Kd_Suchwort", browser.Kd_Suchwort}};
  // Blank values are not written, so what was stored earlier for them remains.
  for (const auto& [name, value] : values)
    if (!value.trimmed().isEmpty()) core::WriteRegValue(platform::Hive::CurrentUser, build, QLatin1String(name), value);
  core::WriteRegValue(platform::Hive::CurrentUser, build, QStringLiteral("Magnification"), QString::number(p.Magnification));
  for (const QString& fdf : {p.FDFSteuertipp, p.FDFWegleitung})
    if (!fdf.isEmpty() && QFile::exists(fdf)) QFile::remove(fdf);
  menuState().current.reset();
  core::resetLinkedFields();
  // Another program's data on the clipboard stays where it is.
  if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && clipboard->ownsClipboard()) clipboard->clear();
  core::gKundeDB().reset();
  core::runState().gMainShown = false;
  // Only tells the event loop to end; the window object itself lives on until unloadMenuMdi.
  QCoreApplication::exit(0);
}

void Menu_Mdi::unload() {
  // Reason 1 lets the window close even while a page is open, where a close by the user would be
  // refused.
  setProperty("closeReason", 1);
  close();
}

// Decides whether the window may close. The reason is 0 for a close by the user, 1 for unload(), 2
// for the desktop session ending and 3 for a request to end the process.
void Menu_Mdi::closeEvent(QCloseEvent* event) {
  core::enterProc(QStringLiteral("MDIForm_QueryUnload"));
  const core::Projekt& p = core::gProjekt();
  QPalette palette = area_->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE8));
  area_->setPalette(palette);
  const int reason = property("closeReason").toInt();
  // Cleared at once, so that a later close by the user is not taken for one of the other reasons.
  setProperty("closeReason", 0);
  // With a page open, a user's close runs the Exit command instead, and the window stays.
  if (reason == 0 && p.FB) {
    if (!p.IsLoadingForm) RunOtherMenus(QStringLiteral("Exit"));
    event->ignore();
    return;
  }
  trapped(" MDIForm_QueryUnload", [&] {
    // For reasons 2 and 3 an open page is left through the Exit command, and the window state is
    // not saved here; in all other cases it is.
    if ((reason == 2 || reason == 3) && p.FB) RunOtherMenus(QStringLiteral("Exit"));
    else saveWindowState();
  });
  event->accept();
  // Has its own trap, so a core::Error while leaving the page or saving does not keep the
  // unloading from running.
  trapped(" MDIForm_Unload", [this] { unloadWindow(); });
}

Menu_Mdi& menuMdi() {
  // The holder is filled only when the constructor has finished. Until then loadedMenuMdi returns
  // null, and code run by the constructor must not call menuMdi, which would build a second
  // window.
  if (!loaded()) loaded() = std::make_unique<Menu_Mdi>();
  return *loaded();
}

Menu_Mdi* loadedMenuMdi() { return loaded().get(); }

// reset() empties the holder before it deletes the window, so loadedMenuMdi already returns null
// while the destructor runs.
void unloadMenuMdi() { loaded().reset(); }

}  // namespace shell
