// The mouse on the page window's surface: the hit test, the clicks that choose a field or tick
// a box, the pan drag, the wheel, the field properties, the drop of a free text and the test
// fill by double click.
#include "forms/Formular.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/CheckBoxGroups.h"
#include "forms/HitTest.h"
#include "forms/KeyCodes.h"
#include "forms/PageCurrentField.h"
#include "forms/VRProp.h"
#include "forms/PrintFlags.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace forms {
namespace {

// Maus_After compares its message number with this value and ignores any other message.
constexpr std::int32_t kWheelMessage = 522;

// Millimetres as decimal text with "." and at most four decimals.
QString decimalText(double mm) {
  // The text is rounded to four decimals and has a point at this stage, so cutting zeros from the
  // end cannot touch whole digits: 100 becomes 100.0000, then 100. with a bare point, then 100.
  QString text = QString::number(std::nearbyint(mm * 10000.0) / 10000.0, 'f', 4);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // A tiny negative value such as -0.00001 rounds to -0.0000 and is trimmed to -0, which is
  // written as a plain 0.
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// The code is the letter of the kind followed by the index, as leftButtonDown builds it. One link
// to KUNDEN is enough, even if the same key has other links too.
bool filledFromMasterData(const QString& code) {
  for (const core::LinkedField& link : core::gLinkedFields())
    if (link.key == code && link.RelatedForms == QStringLiteral("KUNDEN")) return true;
  return false;
}

// If the cursor file gives no cursor, the window keeps the pointer it has.
void setPointerFrom(QWidget& window, const QString& file) {
  if (const std::optional<QCursor> cursor = core::LoadCursorFile(core::gProjekt().BmpsPfad() + file)) window.setCursor(*cursor);
}

}  // namespace

// Hands the present zoom and scroll shift to the free function of the same name, so a hit depends
// on state_ being in step with the scroll bars. An empty result means that no field was hit.
QString Formular::FindVAVN(const core::KeyedCollection<Eingaben>& colDummy, double x, double y) const {
  return forms::FindVAVN(colDummy, x, y, PageView{state_.iZoom, state_.sngShiftX, state_.sngShiftY});
}

void Formular::mousePressEvent(QMouseEvent* event) {
  // Pixels are turned into millimetres here once; the hit tests and the pan work in millimetres.
  const QPointF mm = event->position() / pixelsPerMm();
  if (event->button() == Qt::LeftButton) leftButtonDown(mm, shiftStateOf(event->modifiers()));
  else if (event->button() == Qt::RightButton) rightButtonDown(mm);
}

void Formular::mouseReleaseEvent(QMouseEvent* event) {
  // Needs a pan begun by leftButtonDown, so the release after a click on a field does nothing
  // here.
  if (mblnPanning_ && event->button() == Qt::LeftButton) panEnd(event->position() / pixelsPerMm());
}

// The page does not follow the pointer during a pan; panEnd applies the whole distance on release.
void Formular::mouseMoveEvent(QMouseEvent*) { resetPointer(); }

void Formular::mouseDoubleClickEvent(QMouseEvent*) {
  Ctrl_Refresh(false);
  const core::RunState& run = core::runState();
  // Both run flags and the short name in the field KurzBez must agree before testFill may
  // overwrite the values of the page.
  if (!run.gTestMarker || !run.gInternalMode) return;
  if (core::feldTextIn(core::gFelder(), QStringLiteral("KurzBez")).trimmed().toUpper() != QStringLiteral("DATENÜBERNAHME")) return;
  testFill();
}

// Text fields are tested before numeric ones, so where the two overlap the text field gets the
// click. A click that hits neither starts a pan.
void Formular::leftButtonDown(QPointF mm, int shift) {
  const Eingaben* before = currentField();
  // The code is kept as text because a click on a field filled from master data goes back to this
  // field. With no current field it is empty, and FeldClicken then finds no target.
  const QString current = before ? fieldCode(*before) : QString();
  if (const QString index = FindVAVN(content_->colVA, mm.x(), mm.y()); !index.isEmpty()) {
    const QString code = QStringLiteral("A") + index;
    if (filledFromMasterData(code)) {
      FeldClicken(current);
      return;
    }
    FeldClicken(code);
    // The current field is fetched again because FeldClicken has usually moved it since `before`
    // was read.
    Eingaben* f = currentField();
    if (f == nullptr || !f->Defaults.startsWith(QStringLiteral("#C"))) return;
    // Other fields with #C act on a click if they are not ticked yet; a click on one that already
    // holds the tick changes nothing. The fields with #C1 below switch both ways.
    if (!f->Defaults.startsWith(QStringLiteral("#C1"))) {
      if (f->Value() != QString(kTick)) Eing_Checks();
      return;
    }
    toggleSingleBox(*f);
    core::KantonKalkShown(true, true, QStringLiteral("leftButtonDown"));
    return;
  }
  if (const QString index = FindVAVN(content_->colVN, mm.x(), mm.y()); !index.isEmpty()) {
    const QString code = QStringLiteral("N") + index;
    FeldClicken(filledFromMasterData(code) ? current : code);
    return;
  }
  // With Shift held, panEnd moves the vertical bar and leaves the horizontal one where it is.
  mblnPanVertical_ = shift == 1;
  mblnPanning_ = true;
  panStart_ = mm;
  setPointerFrom(*this, mblnPanVertical_ ? QStringLiteral("MoveNS.Cur") : QStringLiteral("Move.Cur"));
}

// The kinds are tried in the order of the table and the first hit ends the search. Text fields
// carry no list of flags, as the null pointer shows, so for them just the properties are loaded.
void Formular::rightButtonDown(QPointF mm) {
  const struct {
    const char* kind;
    core::KeyedCollection<Eingaben>& fields;
    const std::vector<bool>* nullPrint;
  } kinds[] = {{"VA", content_->colVA, nullptr},
               {"VN", content_->colVN, &printFlags().VNNullPrint},
               {"VR", content_->colVR, &printFlags().VRNullPrint}};
  for (const auto& kind : kinds) {
    const QString index = FindVAVN(kind.fields, mm.x(), mm.y());
    if (index.isEmpty()) continue;
    const auto number = static_cast<std::int16_t>(index.toInt());
    VRPropRemoteLoad(QString::fromLatin1(kind.kind), number);
    core::KeyedCollection<Eingaben>& fields = kind.fields;
    // The flag is read after VRPropRemoteLoad returns, so a change made there to the print flags
    // by then reaches the field. An index beyond the list leaves the field's setting as it is.
    if (kind.nullPrint != nullptr && fields.contains(index) && number >= 0 && static_cast<std::size_t>(number) < kind.nullPrint->size())
      fields.item(index).setShowNull((*kind.nullPrint)[static_cast<std::size_t>(number)]);
    return;
  }
}

// Both bars are set under bolNoScrollDraw_, and the calculation event follows once they stand at
// their new values. The scroll values are millimetres, so the pan distance is subtracted directly:
// with the bar at 50, a drag from 100 to 130 gives 20. Results outside the bar's range are
// clamped.
void Formular::panEnd(QPointF mm) {
  bolNoScrollDraw_ = true;
  if (hScroll_->isVisible() && !mblnPanVertical_)
    hScroll_->setValue(std::clamp(static_cast<int>(std::lround(hScroll_->value() - (mm.x() - panStart_.x()))), 0, hScroll_->maximum()));
  if (vScroll_->isVisible())
    vScroll_->setValue(std::clamp(static_cast<int>(std::lround(vScroll_->value() - (mm.y() - panStart_.y()))), 0, vScroll_->maximum()));
  bolNoScrollDraw_ = false;
  core::KantonKalkShown(false, false, QStringLiteral("panEnd"));
  mblnPanning_ = false;
  mblnPanVertical_ = false;
  resetPointer();
}

void Formular::Maus_After(std::int32_t uMaus, std::int64_t wParam, std::int64_t) {
  if (uMaus != kWheelMessage) return;
  // The high word carries the signed wheel movement: 0xFF88 reads as -120 and moves the page down
  // by one single step. The cast to 16 bits is what restores the sign; the size of the movement
  // plays no part.
  const auto delta = static_cast<std::int16_t>(static_cast<std::uint16_t>((wParam >> 16) & 0xFFFF));
  const int step = delta < 0 ? vScroll_->singleStep() : -vScroll_->singleStep();
  vScroll_->setValue(std::clamp(vScroll_->value() + step, vScroll_->minimum(), vScroll_->maximum()));
}

void Formular::testFill() {
  const core::TaxForm& form = core::gTaxForm();
  const std::int16_t row = state_.iPage;
  core::ValueArrays& arrays = core::valueArrays(state_.bolIsGH);
  // Writes into existing cells alone. The loops below include their upper bound, and this test
  // lets them pass over an index the array does not have.
  auto set = [row](core::ValueArray& array, int index, const QString& value) {
    if (array.contains(row, index)) array(row, index) = value;
  };
  for (const Options& option : content_->colOptions) set(arrays.VD, option.IndexOfVD, QStringLiteral("0"));
  // Each text cell shows its own index, as VA12 does for index 12, and each result cell gets 1000
  // plus its index, so that a value on the page can be traced to its cell.
  for (int i = 0; i <= form.AnzVA; ++i) set(arrays.VA, i, QStringLiteral("VA") + QString::number(i));
  for (int i = 0; i <= form.AnzVN; ++i) set(arrays.VN, i, QStringLiteral("1"));
  for (int i = 0; i <= form.AnzVR; ++i) set(arrays.VR, i, QString::number(i + 1000));
  core::KantonKalkShown(false, true, QStringLiteral("testFill"));
  LinkedFieldsAdaptVD(state_.bolIsGH, form.SelVD, 1, row, false);
  LinkedFieldsColorChange();
  core::valueStore().gPageChanged = true;
}

void Formular::dragFreeText(QLineEdit& box, QPointF position) {
  // The grab point is subtracted so that the box stays under the pointer where it was seized
  // instead of jumping to its corner.
  box.move((box.mapToParent(position) - grab_).toPoint());
  box.raise();
}

void Formular::DragDrop(int index, QPointF mm) {
  const double f = pixelsPerMm();
  QLineEdit* box = movingText(index);
  // The grab point is in pixels, the drop position in millimetres, hence the division before the
  // two are combined.
  const double left = mm.x() - grab_.x() / f;
  const double top = mm.y() - grab_.y() / f;
  box->move(static_cast<int>(std::lround(left * f)), static_cast<int>(std::lround(top * f)));
  box->raise();
  // A zoom of zero or less counts as 100, which keeps the division below defined.
  const double zoom = state_.iZoom > 0 ? state_.iZoom : 100;
  core::ValueArray& fpf = core::valueArrays(state_.bolIsGH).FPF;
  // Each free text owns three neighbouring cells: the first takes the horizontal and the second
  // the vertical position. Testing the second before writing covers both.
  if (fpf.contains(state_.iPage, 3 * index + 1)) {
    // The stored position belongs to the unzoomed page: with the bar at 20, a left edge at 40 and
    // a zoom of 150, 60 * 100 / 150 gives 40.
    fpf(state_.iPage, 3 * index) = decimalText((hScroll_->value() + left) * 100.0 / zoom);
    fpf(state_.iPage, 3 * index + 1) = decimalText((vScroll_->value() + top) * 100.0 / zoom);
  }
  core::ValueStore& store = core::valueStore();
  if (state_.bolIsGH) store.gMainFormChanged = true;
  store.gPageChanged = true;
  bolDragText_ = false;
}

}  // namespace forms
