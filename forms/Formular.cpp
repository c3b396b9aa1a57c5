/*
 * Shows one form page in a window and takes its input. Load takes the page from core::gTaxForm(),
 * reads its layout into content_ and its values into the shared value store, and then draws it.
 * PageDrawing works from content_ and state_ (page index, zoom, shift, client size) into an
 * off-screen image opened by beginPaint and closed by endPaint; paintEvent merely copies that
 * image. Input fields, combo, option pictures and free text boxes are child widgets whose events
 * pass through eventFilter. mblnLoading and bolNoScrollDraw_ hold back draws while sizes or values
 * are half set, and Unload gives back the menu entry and the global window pointer.
 */
#include "forms/Formular.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FNVerh.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ScheduleHooks.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/DataCombo.h"
#include "forms/FormHelpers.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "forms/ShellServices.h"
#include "forms/PagePrinting.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace forms {
namespace {

// A master-data flag: True, or a number other than 0.
bool masterDataFlag(const QString& key) {
  // Items count from 1 and the key's case is ignored. The first match with a value of a known type
  // decides: the text "1" is true, "0" or "abc" false. A missing key is false.
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (feld.key.compare(key, Qt::CaseInsensitive) != 0) continue;
    if (const auto* flag = feld.Wert.as<bool>()) return *flag;
    if (const auto* number = feld.Wert.as<core::Currency>()) return *number != core::Currency();
    if (const auto* text = feld.Wert.as<QString>()) return text->trimmed().toInt() != 0;
  }
  return false;
}

QString pageCode() { return core::gTaxForm().Name + core::gTaxForm().page; }

}  // namespace

// drawing_ is built from the objects behind content_ and painter_, so replacing either means
// building drawing_ anew, as KillClasses and setElementPainter do.
Formular::Formular(QWidget* parent)
    : QWidget(parent),
      content_(std::make_unique<PageContent>()),
      painter_(std::make_unique<ElementPainter>()),
      drawing_(std::make_unique<PageDrawing>(*content_, state_, *this, *painter_)) {
  // paintEvent covers the whole area itself, so Qt need not fill the background first.
  setAutoFillBackground(false);
  hScroll_ = new QScrollBar(Qt::Horizontal, this);
  vScroll_ = new QScrollBar(Qt::Vertical, this);
  lblGap_ = new QLabel(this);
  lblGap_->setAutoFillBackground(true);
  eingabe_ = new QLineEdit(this);
  eingabe_->setObjectName(QStringLiteral("Eingabe"));
  eingabe_->hide();
  eingabe_->setContextMenuPolicy(Qt::NoContextMenu);
  {
    QPalette palette = eingabe_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(0, 0, 0xC0));
    eingabe_->setPalette(palette);
  }
  eingabe_->setFont(QFont(QStringLiteral("Arial"), 8));
  eingabe_->installEventFilter(this);
  connect(eingabe_, &QLineEdit::textChanged, this, [this] { Eingabe_Change(); });
  cmboEingabe_ = new DataCombo(this);
  cmboEingabe_->hide();
  cmboEingabe_->installEventFilter(this);
  // The combo's editable part is a widget of its own that gets the keys and mouse events over the
  // text, so it needs the filter as well as the combo.
  cmboEingabe_->lineEdit()->installEventFilter(this);
  connect(cmboEingabe_, &QComboBox::editTextChanged, this, [this] { cmboEingabe_Change(); });
  connect(cmboEingabe_, &QComboBox::activated, this, [this] { cmboEingabe_Activated(); });
  // The window filters its own events too; the wheel branch of eventFilter depends on it.
  installEventFilter(this);
  contextButton_ = new QToolButton(this);
  contextButton_->hide();
  connect(contextButton_, &QToolButton::clicked, this, [this] { SSCommand1_Click(); });
  // Every mouse move over the page sets the pointer back.
  setMouseTracking(true);
  // Free text box i owns three slots of FPF: x at 3*i, y at 3*i+1, the text at 3*i+2. Box 19 thus
  // uses 57 to 59, and 59 is the AnzFPF that MakeForm sets.
  for (std::size_t i = 0; i < movingText_.size(); ++i) {
    auto* box = new QLineEdit(this);
    box->setFrame(false);
    box->setReadOnly(true);
    box->setFont(QFont(QStringLiteral("Arial"), 10));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0, 255, 0));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    box->setPalette(palette);
    box->hide();
    box->installEventFilter(this);
    const int index = static_cast<int>(i);
    // textEdited comes from the user's typing only, not from setText, so filling the boxes in
    // M_Text_Platz_Form does not mark the page as changed.
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      core::ValueStore& store = core::valueStore();
      store.gPageChanged = true;
      bolDragText_ = false;
      adaptFPF(index);
      core::ValueArray& fpf = core::valueArrays(state_.bolIsGH).FPF;
      if (fpf.contains(state_.iPage, 3 * index + 2)) fpf(state_.iPage, 3 * index + 2) = text;
      if (state_.bolIsGH) store.gMainFormChanged = true;
    });
    // A mouse press makes the box editable; finishing the input locks it again.
    connect(box, &QLineEdit::editingFinished, box, [box] { box->setReadOnly(true); });
    movingText_[i] = box;
  }
  auto scrolled = [this](int) {
    if (!bolNoScrollDraw_) CheckForDraw();
  };
  connect(hScroll_, &QScrollBar::valueChanged, this, scrolled);
  connect(vScroll_, &QScrollBar::valueChanged, this, scrolled);
}

Formular::~Formular() {
  // Another window may have registered itself in the meantime, so the pointer is cleared only if
  // it still names this one.
  if (pageWindowState().gPageWindow == this) pageWindowState().gPageWindow = nullptr;
  setCurrentField(nullptr);
}

void Formular::setElementPainter(std::unique_ptr<ElementPainter> painter) {
  painter_ = std::move(painter);
  drawing_ = std::make_unique<PageDrawing>(*content_, state_, *this, *painter_);
}

// An inch has 25.4 mm: at 96 dpi one mm is about 3.78 pixels. Layout sizes are in mm, widget sizes
// in pixels.
double Formular::pixelsPerMm() const { return logicalDpiX() / 25.4; }

QRect Formular::toPixels(const QRectF& mm) const {
  const double f = pixelsPerMm();
  return QRectF(mm.x() * f, mm.y() * f, mm.width() * f, mm.height() * f).toRect();
}

// Opens the current page; false when its layout cannot be read. The order matters: zoom before the
// scroll bars, bolIsGH and iPage before the values are used, the values before the linked fields,
// and the first draw last, with mblnLoading off again.
bool Formular::Load() {
  core::Projekt& p = core::gProjekt();
  core::TaxForm& form = core::gTaxForm();
  PageWindowState& window = pageWindowState();
  ShellServices& shell = shellServices();
  core::CantonLayer& canton = core::cantonLayer();
  if (p.Kanton() == QStringLiteral("GE")) {
    cmboEingabe_->reset();
    shell.ReadPageErrFile(QString());
  }

  // The division by kScale cuts the Currency down to a whole percentage.
  const StandardZoom standard = StandardZoomFor(form.Width, static_cast<std::int32_t>(form.Magnification.raw() / core::Currency::kScale),
                                                p.IsStZoomA4Q, p.StZoomA4Q, p.IsStZoomA4H, p.StZoomA4H);
  // A standard zoom in force replaces the page's own for this opening.
  if (standard.checked) form.Magnification = core::Currency::fromInt(standard.zoom);
  shell.setStandardZoomBox(standard.checked, core::GetSprachText(QStringLiteral("chkAlleForm")) + QStringLiteral(" (") +
                                                 core::GetSprachText(standard.toolTipKey) + QLatin1Char(')'));
  p.Magnification = static_cast<std::int16_t>(form.Magnification.raw() / core::Currency::kScale);
  state_.iZoom = PreviewZoom(p.Magnification);

  const QString copyMark = CopyMarkFile();
  // Without the file picCopy_ becomes a null image, so a mark from an earlier page does not stay
  // behind.
  picCopy_ = QFileInfo::exists(copyMark) ? QImage(copyMark) : QImage();

  const QString freeTextTip =
      core::GetSprachText(QStringLiteral("Frei platzierbares Textfeld (Ctrl-Taste gedrückt halten und Feld mit Maus bewegen)"));
  for (QLineEdit* box : movingText_) {
    box->setToolTip(freeTextTip);
    QFont font = box->font();
    font.setPointSize(10);
    box->setFont(font);
  }
  window.gPageWindow = this;
  // From here to the end of Load resizeEvent draws nothing, since content and values are not
  // complete yet.
  state_.mblnLoading = true;
  shell.ToolTipText();
  // Content and controls of a previous page go first, as the same window may be loaded again.
  KillClasses();
  InitClasses();
  ClearAllVars();
  // Must follow ClearAllVars, which sets both sizes to 0.
  sngHScrollHeight_ = hScroll_->sizeHint().height() / pixelsPerMm();
  lngVScrollWidth_ = std::round(vScroll_->sizeHint().width() / pixelsPerMm());

  canton.MakeLinkedFields(pageCode(), form.IsGH);
  core::scheduleHooks().AddScheduleLinkedFields(pageCode());
  if (p.FD) showMinimized();
  else menuEntry_ = shell.currentMenuEntry();
  p.Magnification = OpeningZoom(p.Magnification);
  // Runs only when no page is open yet: FB is set just below and cleared again by Unload.
  if (!p.FB && !p.FD) shell.MenusTopEnable(0);
  p.FB = true;
  shell.ToolTipText();

  // Ten mm more than the sheet each way: a width of 210 gives a scroll area of 220. AdaptScrolls
  // works with these two, so they are set before it.
  lngAreaWidth_ = form.Width + 10;
  lngAreaHeight_ = form.Height + 10;
  AdaptScrolls();
  const ReadMMFResult read = content_->ReadMMF();
  // An error ends the opening; warnings are shown one by one and the page opens all the same.
  if (read.error) {
    platform::dialogs().msgBoxVLM(*read.error, 0, QString());
    return false;
  }
  for (const QString& warning : read.warnings) platform::dialogs().msgBoxVLM(warning, 0, QString());
  content_->ReadVANoPrint();
  content_->ReadVNNoPrint();
  content_->ReadNullPrint();
  // The entry of an open page is disabled for group 3 only; Unload enables it again.
  if (!p.FD && menuEntry_ && menuEntry_->group == 3) p.MenuEnable(menuEntry_->hMenu, false);

  // Picks the value arrays in core::valueArrays, so it has to be set before loadValues and before
  // the loop over the linked fields.
  state_.bolIsGH = form.IsGH;
  if (form.FormStyle == -1) canton.MakeGrids();
  canton.ErsteLetzteFelder(pageCode());

  CaptionParts parts;
  parts.caption = form.Caption;
  parts.caption2 = form.Caption2;
  parts.internalMode = core::runState().gInternalMode;
  parts.dbField = form.DBField;
  parts.formCode = pageCode();
  if (!parts.internalMode) {
    // A company's second name line ("Apparate- und Behälterbau") is no pair of first names.
    if (p.NatJur != QLatin1String("J")) {
      parts.vornameMann = core::Vorname_Mann();
      parts.couple = core::FNVerh() != 0;
      parts.vornameFrau = core::Vorname_Frau();
      parts.nameFrau = core::NameFrau();
    }
    parts.nameMann = core::NameMann();
    parts.plz = core::feldTextIn(core::gFelder(), QStringLiteral("PLZ"));
    parts.ort = core::feldTextIn(core::gFelder(), QStringLiteral("Ort"));
  }
  mstrBaseCaption_ = PageCaption(parts);
  setWindowTitle(mstrBaseCaption_);
  // Page "A" is 0 and "C" is 2; a form without a page letter uses 0. The value arrays take this
  // index first.
  state_.iPage = static_cast<std::int16_t>(form.page.isEmpty() ? 0 : form.page.at(0).unicode() - 'A');
  core::valueStore().gPageChanged = false;

  loadValues();

  for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
    core::LinkedField& lf = core::gLinkedFields().Item(i);
    if (lf.key.size() < 4) continue;
    // The key's first letter names the array and its last three characters the index: "A012"
    // stands for VA at 12 and for an option of type "VA" with FeldIndex 12. Shorter keys are
    // skipped above.
    const int index = lf.key.right(3).toInt();
    core::ValueArrays& arrays = core::valueArrays(state_.bolIsGH);
    if (lf.key.startsWith(QLatin1Char('A')) && arrays.VA.contains(state_.iPage, index)) lf.Text = arrays.VA(state_.iPage, index);
    // Text that does not parse as an amount counts as 0.
    if (lf.key.startsWith(QLatin1Char('N')) && arrays.VN.contains(state_.iPage, index))
      lf.Value = core::Currency::parse(arrays.VN(state_.iPage, index)).value_or(core::Currency());
    // The first option at the same place takes over the link's settings, with Overwrite as -1 or 0
    // instead of a bool.
    for (Options& option : content_->colOptions) {
      if (option.FeldIndex == index && option.FeldType == QStringLiteral("V") + lf.key.left(1)) {
        option.IndexOfVD = lf.IndexOfVD;
        option.Overwrite = lf.Overwrite ? -1 : 0;
        option.fieldcolS = lf.fieldcolS;
        break;
      }
    }
  }
  LinkedFieldsColorChange();
  window.gEdited = false;
  p.FB = true;
  // Paging back enters the page at its last field, which the page may lack.
  const QString start = StartField(form.LastFieldType, form.LastFieldIndex, window.gFirstField);
  FeldClicken(start == window.gLastField ? lastFieldOnPage() : start);
  SetFormToolbar();
  state_.mblnLoading = false;
  // A window that already has its size gets no resize that would draw it.
  if (!p.FD && isVisible()) CheckForDraw();
  return true;
}

// Brings the values of the current form into the value store. The main form is read once and then
// kept, as other forms build on it; another form's values replace those of the form opened before
// it.
void Formular::loadValues() {
  core::TaxForm& form = core::gTaxForm();
  PageWindowState& window = pageWindowState();
  core::CantonLayer& canton = core::cantonLayer();
  if (window.gMainFormLoaded) {
    // Back on the main form after another form was loaded: it is loaded again and the schedules of
    // its four pages are recalculated, so that changes made there arrive. A page the catalogue
    // lacks is skipped.
    if (state_.bolIsGH && form.Name != window.gLoadedFormName) {
      canton.ParentFormLoad(QStringLiteral("GHS"));
      for (const char* key : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"})
        if (core::TaxForm* page = core::gTaxForms().Item(QString::fromLatin1(key))) core::scheduleHooks().RecalcFormSchedules(*page, false);
      canton.LesenHauptformular();
    }
  } else {
    core::valueStore().mainForm.clear();
    canton.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    // When another form is opened first, the main form is calculated here without being shown. An
    // error in it is reported and the loading goes on.
    if (!state_.bolIsGH) {
      try {
        canton.KalkHauptformular();
      } catch (const core::Error& error) {
        core::ShowCalculationError(error.number(), error.description(), QStringLiteral("KalkHauptformular"));
      }
    }
    window.gMainFormLoaded = true;
  }
  // Reads all pages of the form, not just the open one. The name is remembered for the comparison
  // above when the main form is opened again.
  if (!state_.bolIsGH && form.DBField != QStringLiteral("GHS")) {
    window.gLoadedFormName = form.Name;
    window.gLoadedDBField = form.DBField;
    core::valueStore().pages.clear();
    canton.KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  }
  // The cur members follow only after the reading, so during it they still describe the form shown
  // before.
  form.curName = form.Name;
  form.curDBField = form.DBField;
  form.curPage = form.page;
  form.curPages = form.Pages;
  core::KantonKalkShown(false, true, QStringLiteral("loadValues"));
}

// Turns on the wheel, notes the last main form page visited and sets whether the page takes input.
// The input state is read anew each time, so a change of the master data takes effect at the next
// activation.
void Formular::Activate() {
  const core::TaxForm& form = core::gTaxForm();
  if (!core::runState().gInternalMode) wheelWatched_ = true;
  PageWindowState& window = pageWindowState();
  QApplication::processEvents();
  // DBField was trimmed by MakeForm, so "GHS" can be compared with the first three characters of
  // the key.
  if (core::runState().gMainFormKey.left(3) == form.DBField || state_.bolIsGH) {
    window.gMainFormPage = form.page;
    window.gMainFormVisited = true;
  }
  resetPointer();
  const bool locked = masterDataFlag(QStringLiteral("RollstuhlEG"));
  eingabe_->setEnabled(!locked);
  cmboEingabe_->setEnabled(!locked);
  shellServices().setPnlWVEnabled(!locked);
}

void Formular::QueryUnload() {
  QString text = shellServices().zoomComboText();
  // "125%" is stored as 125.
  text.remove(QLatin1Char('%'));
  const int z = text.trimmed().toInt();
  // Written under the page's code, for example "GHA_Magnification", where MakeForm looks when no
  // standard zoom applies. pageCode() reads the current form, so this has to run before another
  // page becomes current. The catalogue entry gets the same zoom, for a reopening without a new
  // registry read.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, pageCode() + QStringLiteral("_Magnification"),
                      QString::number(z));
  core::gTaxForm().Magnification = core::Currency::fromInt(z);
  shellServices().FormsQueryUnload();
}

void Formular::Unload() {
  core::Projekt& p = core::gProjekt();
  KillClasses();
  state_.iZoom = 0;
  p.FB = false;
  // Enables the entry whatever its group, which changes nothing for entries Load left enabled.
  if (!p.FD && menuEntry_) p.MenuEnable(menuEntry_->hMenu, true);
  PageWindowState& window = pageWindowState();
  if (window.gPageWindow == this) window.gPageWindow = nullptr;
  window.gGuideBookmark.clear();
  window.gHelpContextId = 1000;
}

// Empties the window for another page. The vectors must be cleared along with the labels, because
// placePicture and placeOption go by their size and would otherwise use deleted labels.
void Formular::KillClasses() {
  for (QLabel* label : pictureControls_) delete label;
  for (QLabel* label : optionControls_) delete label;
  pictureControls_.clear();
  optionControls_.clear();
  setCurrentField(nullptr);
  // drawing_ was built on the old content, so both are replaced together; nothing may draw in
  // between.
  content_ = std::make_unique<PageContent>();
  drawing_ = std::make_unique<PageDrawing>(*content_, state_, *this, *painter_);
}

void Formular::InitClasses() {}

void Formular::ClearAllVars() {
  sngHScrollHeight_ = 0;
  lngVScrollWidth_ = 0;
  state_.sngShiftX = 0;
  state_.sngShiftY = 0;
  state_.sngClientX = 0;
  state_.sngClientY = 0;
  mblnPanning_ = false;
  mblnPanVertical_ = false;
}

bool Formular::Draw_Form(const QString& strScreenPrinter, bool bolOnlyEingaben, bool bolNoEndDoc, bool* bolRotate, bool* bolClockWise,
                         bool* bolA3DruckEin, bool bolNoDialog, bool blnFromForm) {
  const bool drawn =
      drawing_->Draw_Form(strScreenPrinter, bolOnlyEingaben, bolNoEndDoc, bolRotate, bolClockWise, bolA3DruckEin, bolNoDialog, blnFromForm);
  // The combo takes the focus once the drawing has placed every control.
  if (comboFocusPending_) {
    // Reset before the focus and the popup are handled, so a draw they set off does not open the
    // popup a second time.
    comboFocusPending_ = false;
    if (bolComboIsVisible_ && cmboEingabe_->isVisible()) {
      cmboEingabe_GotFocus();
      cmboEingabe_->showPopup();
    }
  }
  return drawn;
}

// Draws with the window's present size, taken in mm first because it may have changed since the
// last draw. The scroll bars are not laid out here; that is AdaptScrolls.
void Formular::CheckForDraw() {
  state_.sngClientX = static_cast<float>(width() / pixelsPerMm());
  state_.sngClientY = static_cast<float>(height() / pixelsPerMm());
  Draw_Form();
}

// Hands the area, the client size in mm, the zoom and the bars' present state to
// AdaptScrollsLayout and applies its answer to the widgets.
void Formular::AdaptScrolls() {
  state_.sngClientX = static_cast<float>(width() / pixelsPerMm());
  state_.sngClientY = static_cast<float>(height() / pixelsPerMm());
  ScrollBarState h{hScroll_->isVisible(), hScroll_->value(), hScroll_->maximum(), 1, 1};
  ScrollBarState v{vScroll_->isVisible(), vScroll_->value(), vScroll_->maximum(), 1, 1};
  const ScrollLayout layout = AdaptScrollsLayout(lngAreaWidth_, lngAreaHeight_, state_.sngClientX, state_.sngClientY, state_.iZoom, h, v);
  const int barHeight = hScroll_->sizeHint().height();
  const int barWidth = vScroll_->sizeHint().width();
  // With the corner visible each bar ends where the other begins: in a window 800 pixels wide with
  // a bar of 17 the horizontal one is 783 long. Without it they run the full length.
  const int gapWidth = layout.gapVisible ? barWidth : 0;
  const int gapHeight = layout.gapVisible ? barHeight : 0;
  hScroll_->setGeometry(0, height() - barHeight, width() - gapWidth, barHeight);
  vScroll_->setGeometry(width() - barWidth, 0, barWidth, height() - gapHeight);
  lblGap_->setGeometry(width() - barWidth, height() - barHeight, gapWidth, gapHeight);
  lblGap_->setVisible(layout.gapVisible);
  // Setting range and value can emit valueChanged, which would draw the page with one bar still on
  // its old settings.
  bolNoScrollDraw_ = true;
  for (auto [bar, state] : {std::pair{hScroll_, layout.h}, std::pair{vScroll_, layout.v}}) {
    bar->setVisible(state.visible);
    // The range comes before the value, since a scroll bar limits the value to the range it has at
    // that moment.
    bar->setRange(0, state.maximum);
    bar->setSingleStep(state.smallChange);
    bar->setPageStep(state.largeChange);
    bar->setValue(state.value);
  }
  bolNoScrollDraw_ = false;
}

// The qualified name is needed: a plain logicalDpiY() would call this function itself without end.
int Formular::logicalDpiY() const { return QWidget::logicalDpiY(); }

QPainter* Formular::beginPaint(bool clear) {
  // At least one pixel each way, as an image without area is null and cannot be painted on.
  const QSize size = this->size().expandedTo(QSize(1, 1));
  if (buffer_.size() != size) {
    buffer_ = QImage(size, QImage::Format_RGB32);
    // A new image holds undefined pixels, so it is cleared even if the caller wants to draw over
    // the old picture.
    clear = true;
    // Gives the image the screen's resolution, so fonts in points come out as large as on the
    // window: 96 / 0.0254 makes 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(QWidget::logicalDpiY() / 0.0254));
    buffer_.setDotsPerMeterX(dotsPerMeter);
    buffer_.setDotsPerMeterY(dotsPerMeter);
  }
  if (clear) buffer_.fill(Qt::white);
  // The window owns the painter; the pointer returned is good until endPaint.
  bufferPainter_ = std::make_unique<QPainter>(&buffer_);
  bufferPainter_->setRenderHint(QPainter::Antialiasing, false);
  return bufferPainter_.get();
}

void Formular::endPaint() {
  // The painter must be finished with the image before the repaint reads it.
  bufferPainter_.reset();
  update();
}

void Formular::setScrollsEnabled(bool enabled) {
  hScroll_->setEnabled(enabled);
  vScroll_->setEnabled(enabled);
}

int Formular::hScrollValue() const { return hScroll_->value(); }
int Formular::vScrollValue() const { return vScroll_->value(); }

void Formular::RefreshAfterDraw() {
  EingabeMove();
  // processEvents lets waiting input run in the middle of the work, so it is called only where
  // PageMayYield allows it.
  if (PageMayYield()) QApplication::processEvents();
}

void Formular::placePicture(int number, const QRectF& rect) {
  // Numbers start at 1. Missing labels are made up to the number asked for and used again by later
  // draws: a first call with 3 creates three, of which only the third is shown.
  while (static_cast<int>(pictureControls_.size()) < number) {
    auto* label = new QLabel(this);
    label->setScaledContents(true);
    pictureControls_.push_back(label);
  }
  QLabel* label = pictureControls_[static_cast<std::size_t>(number - 1)];
  if (number <= content_->imgBilder.count()) label->setPixmap(QPixmap::fromImage(content_->imgBilder(number).image));
  label->setGeometry(toPixels(rect));
  label->show();
}

void Formular::placeOption(int number, const QString& file, const QRectF& rect, const QString& tag,
                           const QString& toolTip) {
  while (static_cast<int>(optionControls_.size()) < number) {
    auto* label = new QLabel(this);
    label->setScaledContents(true);
    // Without tracking the label would report mouse moves only while a button is held.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    optionControls_.push_back(label);
  }
  QLabel* label = optionControls_[static_cast<std::size_t>(number - 1)];
  // An empty file name keeps the picture the label already has; place, tag and tool tip are still
  // renewed.
  if (!file.isEmpty()) {
    const QPixmap picture(platform::resolvePath(core::gProjekt().BmpsPfad() + file));
    // A missing picture is named once for the page.
    if (picture.isNull() && missingPictures_.insert(file).second)
      platform::dialogs().msgBoxVLM(QStringLiteral("Invalid picture 481  Formular_Draw_Form  ") + file, 0, QString());
    label->setPixmap(picture);
  }
  label->setProperty("tag", tag);
  label->setToolTip(toolTip);
  label->setProperty("file", file);
  label->setGeometry(toPixels(rect));
  label->show();
}

void Formular::placeContextButton(const QRectF& rect, const QString& iconFile) {
  // Without an icon the button's place and visibility stay as they are.
  if (iconFile.isEmpty()) {
    contextButton_->setIcon(QIcon());
    return;
  }
  contextButton_->setGeometry(toPixels(rect));
  contextButton_->setIcon(QIcon(platform::resolvePath(core::gProjekt().BmpsPfad() + iconFile)));
  contextButton_->setProperty("file", iconFile);
  contextButton_->show();
  contextButton_->raise();
  // The input stays above the button where a narrow field's widened input reaches it.
  eingabe_->raise();
  cmboEingabe_->raise();
}

void Formular::resetPointer() { unsetCursor(); }

void Formular::M_Text_Platz_Form() {
  const core::ValueArray& fpf = core::valueArrays(state_.bolIsGH).FPF;
  // A slot outside the array reads as empty, and text that is no number counts as 0 for the
  // position.
  auto slot = [&](int index) { return fpf.contains(state_.iPage, index) ? fpf(state_.iPage, index) : QString(); };
  auto number = [](const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
  };
  const double s = state_.iZoom / 100.0;
  for (int i = 0; i < static_cast<int>(movingText_.size()); ++i) {
    QLineEdit* box = movingText(i);
    const QString x = slot(3 * i);
    const QString y = slot(3 * i + 1);
    const QString text = slot(3 * i + 2);
    box->setText(text);
    // Any one of the three slots is enough to show the box, so an empty box with a stored place
    // appears too.
    if (!(x + y + text).trimmed().isEmpty()) {
      const double f = pixelsPerMm();
      // The stored mm are scaled by the zoom, then moved by the shift: x 100 at 150 % with a shift
      // of 20 is 130 mm, or 491 pixels at 96 dpi.
      box->move(static_cast<int>(std::lround((number(x) * s - state_.sngShiftX) * f)),
                static_cast<int>(std::lround((number(y) * s - state_.sngShiftY) * f)));
      box->show();
    }
    adaptFPF(i);
  }
  // The last box carries a hint. If it is empty or still holds the hint in one of the three
  // languages, it gets the hint in the current language; text of the user's own stays.
  QLineEdit* last = movingText(19);
  const QString hintKey = QStringLiteral("Frei platzierbare Textfelder");
  const QString current = last->text().trimmed();
  bool hint = current.isEmpty();
  for (std::int16_t language = 1; language <= 3 && !hint; ++language) hint = current == core::GetSprachText(hintKey, language);
  if (hint) last->setText(core::GetSprachText(hintKey));
}

void Formular::adaptFPF(int i) {
  QLineEdit* box = movingText(i);
  QFont font = box->font();
  // Ten points at 100 %, 15 at 150 %, and never below 2.
  font.setPointSizeF(std::max(2.0, state_.iZoom * 10.0 / 100.0));
  box->setFont(font);
  // The text is measured at the unscaled 10 points and the result scaled afterwards, with 10 mm to
  // spare for typing: a text of 40 mm takes 75 mm at 150 %.
  const QFontMetricsF metrics(QFont(QStringLiteral("Arial"), 10), this);
  const double f = pixelsPerMm();
  const double widthMm = (metrics.horizontalAdvance(box->text().trimmed()) / f + 10) * state_.iZoom / 100.0;
  const double heightMm = metrics.height() / f * state_.iZoom / 100.0;
  box->resize(static_cast<int>(std::lround(widthMm * f)), static_cast<int>(std::lround(heightMm * f)));
  // The boxes lie over the page and could cover the scroll bars, so the bars go back on top.
  hScroll_->raise();
  vScroll_->raise();
}

// Sorts the events of the window and its children: first the wheel, then option pictures, then the
// input fields, last the free text boxes. Returning true ends an event here; whatever falls
// through still reaches its widget.
bool Formular::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::Wheel && wheelWatched_) {
    // The vertical wheel only, as one wheel message with its delta in the high word.
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) {
      // The delta is cut to 16 bits with its sign kept as a bit pattern: -120 becomes 0xFF88, and
      // 0xFF880000 after the shift. The clamp keeps a large delta from wrapping round to the other
      // direction.
      const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(delta, -32768, 32767)));
      Maus_After(522, static_cast<std::int64_t>(word) << 16, 0);
    }
    return true;
  }
  if (const int option = optionNumber(watched); option > 0 && optionEvent(option, event)) return true;
  if (isInputChild(watched)) {
    // For keys and input methods the handler's answer is final. Focus events are only noted and go
    // on, since the widget needs them for its cursor.
    if (event->type() == QEvent::KeyPress) return inputKeyPress(watched, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) return inputMethod(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) inputFocus(watched, event);
    if (inputMouse(watched, event)) return true;
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || std::find(movingText_.begin(), movingText_.end(), box) == movingText_.end())
    return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    bolDragText_ = false;
    box->setReadOnly(false);
    // Exactly Ctrl with the left button starts a drag; with Shift held as well it is a plain
    // click. grab_ keeps the point inside the box where it was taken hold of.
    if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ControlModifier) {
      bolDragText_ = true;
      grab_ = mouse->position();
      mblnMovingText_ = true;
    }
  } else if (event->type() == QEvent::MouseMove && bolDragText_) {
    if ((static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) != 0) dragFreeText(*box, static_cast<QMouseEvent*>(event)->position());
  } else if (event->type() == QEvent::MouseButtonRelease) {
    mblnMovingText_ = true;
    if (bolDragText_) {
      const auto index = static_cast<int>(std::find(movingText_.begin(), movingText_.end(), box) - movingText_.begin());
      // The position is relative to the box, so it is mapped to the window and then turned into
      // mm.
      DragDrop(index, box->mapToParent(static_cast<QMouseEvent*>(event)->position()) / pixelsPerMm());
    }
  } else if (event->type() == QEvent::FocusIn) {
    box->selectAll();
  } else if (event->type() == QEvent::FocusOut) {
    box->setReadOnly(true);
  }
  return QWidget::eventFilter(watched, event);
}

void Formular::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image can be smaller than the window until the next draw; the white fill covers the rest.
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, buffer_);
}

void Formular::resizeEvent(QResizeEvent*) {
  // Skipped while loading, for a window run with FD and for one that is no longer the page window.
  // Load makes up for the first of these with its own draw at the end.
  if (!core::gProjekt().FD && !state_.mblnLoading && pageWindowState().gPageWindow == this) CheckForDraw();
}

}  // namespace forms
