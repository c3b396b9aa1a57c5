// The page window's field navigation: the move to a field, the keyboard walks along the
// fields' chains and the page changes along the form catalogue.
#include "forms/Formular.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/ClearOnExit.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/DataCombo.h"
#include "forms/KeyCodes.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"
#include "forms/ShellServices.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <cmath>
#include <exception>
#include <optional>

namespace forms {
namespace {

// sideWalk and columnWalk compare a chain's link with this text exactly, trailing blank and small
// letters included. tabWalk and lastFieldOnPage trim the link and ignore its case.
const QString kEndMarker = QStringLiteral("one ");

// The position (from 1) of the open page in the catalogue, scanning from the first or the last
// entry; nothing when the catalogue does not hold it.
std::optional<int> openPagePosition(bool fromLast) {
  const core::TaxForms& forms = core::gTaxForms();
  const QString& key = core::gTaxForm().key;
  const int count = forms.Count();
  for (int n = 0; n < count; ++n) {
    // Keys are compared from the chosen end, so if a key occurs twice the direction decides which
    // entry counts. With five entries the scan visits 1 to 5 or 5 to 1.
    const int position = fromLast ? count - n : n + 1;
    if (forms.Item(position).key == key) return position;
  }
  return std::nullopt;
}

// An upper bound for the steps along a chain. It makes the walks end even if the chain runs in a
// circle or names a field that does not exist.
int walkLimit() {
  const core::TaxForm& form = core::gTaxForm();
  return form.AnzVN + form.AnzVA + 1;
}

}  // namespace

// A code is a letter and a three-digit index: A012 is looked up as 012 in colVA. Any first letter
// other than A leads to colVN. The returned field belongs to content_.
Eingaben* Formular::fieldOf(const QString& code) const {
  if (code.isEmpty()) return nullptr;
  core::KeyedCollection<Eingaben>& fields = code.at(0) == QLatin1Char('A') ? content_->colVA : content_->colVN;
  const QString key = code.right(3);
  return fields.contains(key) ? &fields.item(key) : nullptr;
}

QString Formular::lastFieldOnPage() const {
  const QString& named = pageWindowState().gLastField;
  // The named last field is taken if it exists on this page; otherwise the chain is followed from
  // the first field.
  if (fieldOf(named) != nullptr) return named;
  const Eingaben* field = fieldOf(pageWindowState().gFirstField);
  // Used if gFirstField leads nowhere: the chain begins at the field whose From holds the end
  // marker. Once a field is found, the remaining candidates are passed over.
  for (const auto* fields : {&content_->colVA, &content_->colVN})
    for (const Eingaben& candidate : *fields)
      if (field == nullptr && candidate.From.trimmed().compare(QLatin1String("one"), Qt::CaseInsensitive) == 0) field = &candidate;
  // Without any start the unresolved code goes back to the caller, and FeldClicken ignores it.
  if (field == nullptr) return named;
  QString last = fieldCode(*field);
  // The walk ends at the first ToField that names no field, normally the end marker, and the field
  // before it is the last one.
  for (int step = 0; step < walkLimit(); ++step) {
    const Eingaben* next = fieldOf(field->ToField);
    if (next == nullptr) break;
    field = next;
    last = fieldCode(*field);
  }
  return last;
}

// Tells the walks which linked fields to pass over. A key can have several links and one that
// demands the skip is enough, so the scan goes on after a link that does not.
bool Formular::linkSkip(const QString& code) const {
  for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
    const core::LinkedField& lf = core::gLinkedFields().Item(i);
    if (lf.key != code) continue;
    if (lf.RelatedForms == QStringLiteral("KUNDEN")) return true;
    // The fourth character of RelatedForms decides for a link that may not be overwritten: ABC D
    // has a blank there and is skipped, ABCD is not. A shorter text has no fourth character and is
    // not skipped.
    if (!lf.Overwrite && lf.RelatedForms.mid(3, 1) == QStringLiteral(" ")) return true;
  }
  return false;
}

// Returns true if the field lay outside the view or within 5 mm of its border, even if clamping
// then left the bars where they were. FeldClicken passes the opposite on to the calculation event.
bool Formular::scrollIntoView(const Eingaben& field) {
  const double z = std::nearbyint(state_.iZoom / 100.0 * 10000.0) / 10000.0;
  // The field's edges are multiplied by the zoom because the scroll values and the client size are
  // measured on the zoomed page.
  const double x1 = field.X * z;
  const double y1 = field.Y * z;
  const double x2 = field.X2 * z;
  const double y2 = field.Y2 * z;
  const double w = state_.sngClientX;
  const double h = state_.sngClientY;
  double sx = state_.sngShiftX;
  double sy = state_.sngShiftY;
  bool scrolled = false;
  // With a shift of 0 and a width of 200, a field from 150 to 198 is too near the right border,
  // since 203 exceeds 200; the shift becomes 150 - 10 = 140, before clamping.
  if (x1 - 5 < sx || x2 + 5 > sx + w) {
    sx = std::floor(x1) - 10;
    scrolled = true;
  }
  if (y2 - 5 < sy || y2 + 5 > sy + h) {
    sy = std::floor(y1) - 10;
    scrolled = true;
  }
  sx = std::clamp(sx, 0.0, static_cast<double>(hScroll_->maximum()));
  sy = std::clamp(sy, 0.0, static_cast<double>(vScroll_->maximum()));
  bolNoScrollDraw_ = true;
  hScroll_->setValue(static_cast<int>(std::lround(sx)));
  vScroll_->setValue(static_cast<int>(std::floor(sy)));
  bolNoScrollDraw_ = false;
  // The shifts are read back from the bars, which round and limit them, so that the hit test works
  // with the position really shown.
  state_.sngShiftX = static_cast<float>(std::max(0, hScroll_->value()));
  state_.sngShiftY = static_cast<float>(std::max(0, vScroll_->value()));
  // Waiting events run here, which can lead to another FeldClicken; bolIsDrawing_ makes such a
  // nested call return at once.
  QApplication::processEvents();
  return scrolled;
}

// Every change of field goes through here: finish the old input, check the target, make it
// current, bring it into view, look up its attributes, then recalculate or redraw. A code that
// names no field still finishes the old input, which tabWalk and pageBack use with ONE.
void Formular::FeldClicken(const QString& strWo) {
  if (bolIsDrawing_) return;
  bolIsDrawing_ = true;
  // Releases the flag on every return below; if it stayed set, no later move to a field would
  // work.
  const core::ClearOnExit clear(bolIsDrawing_);
  if (!state_.mblnLoading) EingabeChange();
  // A refused text ends the move before the current field changes. While the page is loading
  // nothing has been typed, so the check is left out.
  if (Eingaben* leaving = currentField(); leaving != nullptr && !state_.mblnLoading && typedInputRefused(*leaving)) return;
  if (const Eingaben* leaving = currentField(); leaving != nullptr && leaving->Name != QStringLiteral("VR")) {
    // A check that throws counts as no objection, so the move goes on; the same holds for the
    // lookups further down.
    try {
      if (LinkCheckStays(*leaving)) return;
    } catch (const std::exception&) {
    }
  }
  Eingaben* target = nullptr;
  try {
    target = fieldOf(strWo);
  } catch (const std::exception&) {
    return;
  }
  // An invisible field cannot become current; the previous one then stays current, although its
  // input has been processed.
  if (target == nullptr || target->Visible == 0) return;
  setCurrentField(target);
  QApplication::processEvents();
  bool scrolled = false;
  try {
    scrolled = scrollIntoView(*target);
  } catch (const std::exception&) {
  }
  const core::TaxForm& form = core::gTaxForm();
  try {
    // Both are emptied before the lookups, so that nothing of the field just left survives if a
    // lookup throws.
    pageGlobals().gFieldAttribute.clear();
    pageGlobals().gScheduleLink.clear();
    core::cantonLayer().OptionCheck(form.Name + form.page, target->Name, target->Index);
  } catch (const std::exception&) {
  }
  try {
    pageSchedules().ScheduleFieldAttribute(form.DBField + form.Name + form.page + target->Name + core::FnKey(target->Index));
  } catch (const std::exception&) {
  }
  helpContext_ = -1;
  // During loading the field is merely made current: there is no calculation, and the changed mark
  // stays for later.
  if (state_.mblnLoading) return;
  try {
    // A changed value calls for the calculation and then for the linked fields, which depend on
    // its results. Without a change a redraw is enough, and forms with a FormStyle of 2 or more do
    // not get one here.
    if (mblnFieldChanged_) {
      core::KantonKalkShown(!scrolled, true, QStringLiteral("FeldClicken"));
      LinkedFieldsAdapt(state_.bolIsGH, state_.iPage);
    } else if (form.FormStyle < 2) {
      Ctrl_Refresh(true);
      Draw_Form();
    }
  } catch (const std::exception&) {
  }
  mblnFieldChanged_ = false;
}

// While the combo is open, the page, Home, End and arrow keys have no effect here and their code
// is returned unchanged. Tab and Return walk on regardless.
int Formular::HandleNavigationKey(int keyCode, int shift) {
  switch (keyCode) {
    case vk::kTab:
    case vk::kReturn: return tabWalk(shift);
    case vk::kPageUp:
    case vk::kPageDown: {
      if (bolComboIsVisible_) return keyCode;
      QScrollBar* bar = vScroll_;
      const bool up = keyCode == vk::kPageUp;
      // The page scrolls as long as the bar has room, and the form page changes only from the
      // bar's end: at 30 with a page step of 100, Page Up first goes to 0 and the next press opens
      // the previous page.
      if (up ? bar->value() > bar->minimum() : bar->value() < bar->maximum()) {
        bolNoScrollDraw_ = true;
        bar->setValue(up ? std::max(0, bar->value() - bar->pageStep()) : std::min(bar->maximum(), bar->value() + bar->pageStep()));
        bolNoScrollDraw_ = false;
        CheckForDraw();
        return keyCode;
      }
      // The previous page opens at its lower end, so that reading upwards continues where it left
      // off; the next page opens without a new entry field.
      if (up) pageBackToBottom();
      else pageForward(false);
      return 0;
    }
    case vk::kHome:
    case vk::kEnd:
      // Shift with Home or End does not change the field.
      if (!bolComboIsVisible_ && shift != 1)
        FeldClicken(keyCode == vk::kHome ? pageWindowState().gFirstField : lastFieldOnPage());
      return keyCode;
    case vk::kLeft:
    case vk::kRight:
      if (bolComboIsVisible_) return keyCode;
      return sideWalk(keyCode == vk::kLeft, eingabe_->cursorPosition(), eingabe_->selectedText());
    case vk::kUp:
    case vk::kDown:
      if (bolComboIsVisible_) return keyCode;
      return columnWalk(keyCode == vk::kUp);
    case vk::kF12: {
      const QString crlf = QStringLiteral("\r\n");
      platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("KundenNr")) + QStringLiteral(": ") + core::feldTextIn(core::gFelder(), QStringLiteral("STPflNummer")) +
                                        crlf + core::feldTextIn(core::gFelder(), QStringLiteral("Adr1")) + crlf + core::feldTextIn(core::gFelder(), QStringLiteral("NameSt")) + crlf +
                                        core::feldTextIn(core::gFelder(), QStringLiteral("VornameSt")) + crlf + core::feldTextIn(core::gFelder(), QStringLiteral("PLZ")) +
                                        QLatin1Char(' ') + core::feldTextIn(core::gFelder(), QStringLiteral("Ort")),
                                    0, QString());
      return keyCode;
    }
    default: return keyCode;
  }
}

// Follows From or ToField until a field may be entered, passing over invisible and linked ones. At
// the end of the chain, Tab goes on to the next page, while Shift+Tab stays. The result is 0 on
// every path.
int Formular::tabWalk(int shift) {
  platform::Dialogs& dialogs = platform::dialogs();
  // Shift held alone or no modifier is accepted; any other combination just beeps.
  if (shift != 0 && shift != 1) {
    dialogs.beep();
    return 0;
  }
  const Eingaben* current = currentField();
  if (current == nullptr) return 0;
  const bool backward = shift == 1;
  // Read from the field where the walk starts, not from the ones passed: with it set, text fields
  // whose Defaults end in #A are left out.
  const bool masterLinked = current->fieldcolS != 0;
  QString c = backward ? current->From : current->ToField;
  for (int step = 0;; ++step) {
    if (step >= walkLimit()) {
      dialogs.beep();
      return 0;
    }
    // An empty link gives a null character, which leaves the loop and ends in the beep at the
    // bottom.
    const QChar kind = c.isEmpty() ? QChar() : c.at(0);
    if (kind != QLatin1Char('A') && kind != QLatin1Char('N')) break;
    const Eingaben* candidate = fieldOf(c);
    if (candidate == nullptr) {
      dialogs.beep();
      return 0;
    }
    bool passed = candidate->Visible == 0;
    if (kind == QLatin1Char('A') && masterLinked && candidate->Defaults.toUpper().endsWith(QStringLiteral("#A"))) passed = true;
    if (!passed) passed = linkSkip(c);
    if (!passed) {
      FeldClicken(c);
      return 0;
    }
    c = backward ? candidate->From : candidate->ToField;
  }
  if (c.trimmed().toUpper() == QStringLiteral("ONE")) {
    // ONE finishes the input of the current field without choosing another, so that the page is
    // not changed before its text has been dealt with.
    FeldClicken(QStringLiteral("ONE"));
    // A refused text keeps the input on its field, on this page.
    if (!backward && !unstored_) {
      dialogs.beep();
      pageForward(true);
    }
    return 0;
  }
  dialogs.beep();
  return 0;
}

// The arrow stays within the text until the caret stands at its edge or the whole text is
// selected; then it looks for a neighbour on the same line.
int Formular::sideWalk(bool left, int caret, const QString& selected) {
  const Eingaben* current = currentField();
  if (current == nullptr) return left ? vk::kLeft : vk::kRight;
  QString t = current->Text;
  // The caret is compared with the length without apostrophes: 1'234 has its right edge at 4.
  t.remove(QLatin1Char('\''));
  const bool atEdge = left ? caret == 0 : caret == t.size();
  if (!atEdge && selected != t.trimmed()) return left ? vk::kLeft : vk::kRight;
  QString c = left ? current->From : current->ToField;
  for (int step = 0; step < walkLimit(); ++step) {
    if (c == kEndMarker) {
      platform::dialogs().beep();
      return 0;
    }
    if (!c.startsWith(QLatin1Char('A')) && !c.startsWith(QLatin1Char('N'))) continue;
    const Eingaben* candidate = fieldOf(c);
    if (candidate == nullptr) continue;
    // Same line means that the vertical extents overlap: 50 to 55 and 54 to 60 do, since 54 <= 55
    // and 60 >= 50. Both side edges must also lie further on, so a field that merely encloses the
    // current one does not count.
    const bool sameLine = candidate->Y <= current->Y2 && candidate->Y2 >= current->Y;
    const bool beside = left ? candidate->X < current->X && candidate->X2 < current->X2
                             : candidate->X > current->X && candidate->X2 > current->X2;
    if (sameLine && beside && !linkSkip(c)) {
      FeldClicken(c);
      return 0;
    }
    c = left ? candidate->From : candidate->ToField;
  }
  // Reached when the steps run out without a match; a code that names no field is ignored by
  // FeldClicken.
  FeldClicken(c);
  return 0;
}

// Looks first for a field in the same column along the whole chain, and if the end marker comes
// first, walks again for a field that lies higher or lower.
int Formular::columnWalk(bool up) {
  const Eingaben* current = currentField();
  if (current == nullptr) return 0;
  const float x = current->X;
  const float x2 = current->X2;
  const float y = current->Y;
  const float y2 = current->Y2;
  QString c = up ? current->From : current->ToField;
  bool endReached = false;
  for (int step = 0; step < walkLimit(); ++step) {
    if (c == kEndMarker) {
      endReached = true;
      break;
    }
    if (!c.startsWith(QLatin1Char('A')) && !c.startsWith(QLatin1Char('N'))) continue;
    const Eingaben* candidate = fieldOf(c);
    if (candidate == nullptr) continue;
    // An exactly equal left or right edge makes a column. The vertical position is not compared,
    // so the direction depends on the order of the chain.
    if ((candidate->X == x || candidate->X2 == x2) && !linkSkip(c)) {
      FeldClicken(c);
      return 0;
    }
    c = up ? candidate->From : candidate->ToField;
  }
  // The second walk needs a chain that came to its end; when the steps ran out instead, the last
  // code is handed on as it is.
  if (!endReached) {
    FeldClicken(c);
    return 0;
  }
  c = up ? current->From : current->ToField;
  for (int step = 0; step < walkLimit(); ++step) {
    if (c == kEndMarker) {
      platform::dialogs().beep();
      return 0;
    }
    if (!c.startsWith(QLatin1Char('A')) && !c.startsWith(QLatin1Char('N'))) continue;
    const Eingaben* candidate = fieldOf(c);
    if (candidate == nullptr) continue;
    // A text field must lie clear of the current one, while for a numeric field one edge further
    // on is enough. Going down from 50 to 55, a field at 52 to 57 is taken if numeric and passed
    // over if text.
    bool qualifies = false;
    if (c.startsWith(QLatin1Char('A')))
      qualifies = up ? candidate->Y2 < y && candidate->Y < y2 : candidate->Y > y2 && candidate->Y2 > y;
    else
      qualifies = up ? candidate->Y2 < y2 || candidate->Y < y : candidate->Y2 > y2 || candidate->Y > y;
    if (qualifies && !linkSkip(c)) {
      FeldClicken(c);
      return 0;
    }
    c = up ? candidate->From : candidate->ToField;
  }
  FeldClicken(c);
  return 0;
}

void Formular::pageForward(bool setEntryField) {
  core::TaxForms& forms = core::gTaxForms();
  const std::optional<int> position = openPagePosition(false);
  if (!position || *position >= forms.Count()) return;
  const core::TaxForm& open = forms.Item(*position);
  core::TaxForm& next = forms.Item(*position + 1);
  // Keys with the same first three characters belong together, and the walk forward does not leave
  // that group. A following page meant for printing alone also stops it.
  if (next.key.left(3) != open.key.left(3) || next.OnlyDruck || next.OnlyOriginalDruck) return;
  core::KantonKalkShown(false, false, QStringLiteral("pageForward"));
  if (setEntryField) {
    // ErsteLetzteFelder must run for the next page before gFirstField is read, which until then
    // names the field of the open page. A012 gives index 12 and type VA as the entry field.
    core::cantonLayer().ErsteLetzteFelder(next.Name + next.page);
    const QString& first = pageWindowState().gFirstField;
    next.LastFieldIndex = first.mid(1, 3).toInt();
    next.LastFieldType = QStringLiteral("V") + first.left(1);
  }
  shellServices().LoadToobarForms(next.key);
}

// Unlike pageForward, this does not compare the keys, so it can lead into the preceding group. The
// entry field is the last one of the previous page.
void Formular::pageBack() {
  core::TaxForms& forms = core::gTaxForms();
  const std::optional<int> position = openPagePosition(true);
  if (!position || *position <= 1) return;
  // Finishes the input while the open page is still current.
  FeldClicken(QStringLiteral("ONE"));
  QApplication::processEvents();
  core::TaxForm& previous = forms.Item(*position - 1);
  core::cantonLayer().ErsteLetzteFelder(previous.Name + previous.page);
  const QString& last = pageWindowState().gLastField;
  previous.LastFieldIndex = last.mid(1, 3).toInt();
  previous.LastFieldType = QStringLiteral("V") + last.left(1);
  shellServices().LoadToobarForms(previous.key);
}

void Formular::pageBackToBottom() {
  const std::optional<int> position = openPagePosition(true);
  if (!position || *position <= 1) return;
  shellServices().LoadToobarForms(core::gTaxForms().Item(*position - 1).key);
  // The window is fetched after the load, because the page window may then be another one or
  // absent.
  if (Formular* window = pageWindowState().gPageWindow) window->vScroll()->setValue(window->vScroll()->maximum());
}

}  // namespace forms
