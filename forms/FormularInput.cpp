// The page window's input: the edit control and the data combo over the current field, the
// characters and keys typed into them and the commit of their text.
#include "forms/Formular.h"

#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/KeyStrings.h"
#include "core/LinkedFields.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/Variant.h"
#include "forms/CheckBoxGroups.h"
#include "forms/DataCombo.h"
#include "forms/FieldInputRules.h"
#include "forms/KeyCodes.h"
#include "forms/ListFillers.h"
#include "forms/PageCurrentField.h"
#include "forms/VRProp.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"
#include "forms/PastedInput.h"
#include "forms/PrintFlags.h"
#include "forms/ReadArt.h"
#include "forms/ShellServices.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QPointer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace forms {
namespace {

// Places the edit control or the data combo over the current field and turns keys, pasted text and
// clicks into stored values. EingabeMove lays out the input and fills it under placingInput_, so
// that the change handlers do not take that text for typing. A key passes Form_KeyDown, then the
// key handler of its control, then Eing_Keypress for its characters; a change ends in
// EingabeChange, which writes the field and the value store. Text that does not fit waits in
// unstored_. bolComboIsVisible_ decides which control is read.
const QChar kSeparator(0x00FF);

// Turns a zoom in percent into a factor with at most four decimals: 125 gives 1.25.
double zoomFactor(std::int16_t zoom) { return std::nearbyint(zoom / 100.0 * 10000.0) / 10000.0; }

// The return is locked: its master-data flag RollstuhlEG is set.
bool returnLocked() {
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (feld.key.compare(QStringLiteral("RollstuhlEG"), Qt::CaseInsensitive) != 0) continue;
    // The value may be held as a flag, an amount or a text. An amount locks when it is not zero, a
    // text when it reads as an integer other than zero. Without the key the return counts as open.
    if (const auto* flag = feld.Wert.as<bool>()) return *flag;
    if (const auto* number = feld.Wert.as<core::Currency>()) return *number != core::Currency();
    if (const auto* text = feld.Wert.as<QString>()) return text->trimmed().toInt() != 0;
  }
  return false;
}

// Takes off leading blanks and keeps trailing ones: EingabeChange runs on each change, and a blank
// typed after a word must survive until the next word follows. "  ab " gives "ab ".
QString leftTrimmed(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

// A field that a key opens the master-data dialog or the schedule for, which fill it.
bool filledElsewhere(const core::LinkedField& link) {
  // An overwritable link takes typing, so its field is not treated as filled from outside.
  if (link.Overwrite) return false;
  // DIALOG counts whether the link is on or off, a schedule counts only while the link is on.
  return link.RelatedForms.trimmed() == QStringLiteral("DIALOG") || (link.Linked && link.RelatedForms.startsWith(QStringLiteral("AUFSTELLUNG")));
}

}  // namespace

QFont Formular::inputFont(const Eingaben& field, double z) const {
  QFont font(QStringLiteral("Arial"));
  // The size follows the zoom, less 2 points, and stays at 1 or above because Qt takes no font
  // size of zero or less. Size 10 at factor 1.25 gives 10.5.
  font.setPointSizeF(std::max(1.0, field.FontSize * z - 2));
  return font;
}

void Formular::placeCombo(const Eingaben& f, double z) {
  const double sx = state_.sngShiftX;
  const double sy = state_.sngShiftY;
  // The combo is as wide as the wider of its two list columns together and the zoomed field, with
  // 5 added to either. Columns of 30 and 60 over a field of 70 give 95.
  const double width = std::max(cmboEingabe_->columnWidth(0) + cmboEingabe_->columnWidth(1) + 5, (f.X2 - f.X) * z + 5);
  cmboEingabe_->setFont(inputFont(f, z));
  cmboEingabe_->setGeometry(toPixels(QRectF(f.X * z - sx, f.Y * z - sy, width, (f.Y2 - f.Y + 1.5) * z)));
  eingabe_->hide();
  cmboEingabe_->show();
  cmboEingabe_->raise();
  // Pending events run here, so a caller must fetch the current field again before using it.
  QApplication::processEvents();
}

void Formular::EingabeMove() {
  // A failure is shown and the window stays usable.
  const auto show = [](const QString& description, int number) {
    platform::dialogs().msgBoxVLM(description + QStringLiteral(" Nr.:") + QString::number(number) +
                                      QStringLiteral(" EingabeMove"),
                                  0, QString());
  };
  try {
    placeInput();
  } catch (const core::Error& error) {
    show(error.description(), error.number());
  } catch (const platform::DbError& error) {
    show(error.description(), error.number);
  } catch (const std::exception& error) {
    // A plain standard exception carries no number, so 0 is shown.
    show(QString::fromLocal8Bit(error.what()), 0);
  }
}

// Chooses between the two controls: the combo when the field has a list, from ReadArt or from the
// form's XML, else the edit control. Without a current field both are hidden.
void Formular::placeInput() {
  Eingaben* f = currentField();
  if (f == nullptr) {
    eingabe_->hide();
    cmboEingabe_->hide();
    return;
  }
  // When the page may not yield, the two direct event runs of this method are left out.
  const bool scheduleRecalc = !PageMayYield();
  const double z = zoomFactor(state_.iZoom);
  eingabe_->hide();
  if (!scheduleRecalc) QApplication::processEvents();
  // The events may have changed the current field, so the earlier pointer is not used any further.
  f = currentField();
  if (f == nullptr) return;
  const QString defaults = f->Defaults.toUpper();
  bool combo = false;
  if (core::gProjekt().WHEingabe && defaults.endsWith(QStringLiteral("#A"))) {
    contextButton_->hide();
    ReadArt();
    placeCombo(*f, z);
    combo = true;
  } else {
    // Fields starting with #OR or #C show no context button, unless the XML supplies a list for
    // them, which shows it again below.
    contextButton_->setVisible(!defaults.startsWith(QStringLiteral("#OR")) && !defaults.startsWith(QStringLiteral("#C")));
    core::DropDownRows rows;
    fillers::FillContext context;
    const core::TaxForm& form = core::gTaxForm();
    context.formCode = form.Name;
    context.pageGroup = form.DBField;
    context.isGH = state_.bolIsGH;
    context.iPage = state_.iPage;
    context.fieldIndex = f->Index;
    context.fieldWidth = (f->X2 - f->X) * z;
    // The second letter of the field's name tells the kind: "VA" is looked up as "A".
    if (fillers::FillComboFromXml(form.Name, form.page, f->Name.mid(1, 1), f->Index, core::gProjekt().Sprachwahl, rows, QString(),
                                  context)) {
      cmboEingabe_->setRows(rows, inputFont(*f, z), pixelsPerMm());
      cmboEingabe_->setMaxVisibleItems(10);
      if (core::runState().gInternalMode) {
        QString caption = mstrBaseCaption_ + QLatin1Char(' ') + f->Name + core::FnKey(f->Index);
        for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
          const core::LinkedField& lf = core::gLinkedFields().Item(i);
          // The first link with the field's code names the VD index in the caption, later ones are
          // not looked at.
          if (lf.key != fieldCode(*f)) continue;
          caption += QStringLiteral(" VD") + core::FnKey(lf.IndexOfVD);
          if (!f->DialogName.isEmpty()) caption += QLatin1Char(' ') + f->DialogName.toUpper();
          break;
        }
        setWindowTitle(caption);
      }
      contextButton_->show();
      placeCombo(*f, z);
      combo = true;
    }
  }
  // placeCombo has run events, so the field is fetched once more for both branches below.
  f = currentField();
  if (f == nullptr) return;
  if (!combo) {
    // A narrow field still gets an input 4.5 units wide before zooming: a width of 3 at factor 2
    // gives 9, not 6.
    eingabe_->setGeometry(toPixels(QRectF(f->X * z - state_.sngShiftX, f->Y * z - state_.sngShiftY,
                                          std::max(4.5, static_cast<double>(f->X2 - f->X)) * z, (f->Y2 - f->Y) * z)));
    eingabe_->setFont(inputFont(*f, z));
    eingabe_->show();
    eingabe_->raise();
    {
      // The guard makes inputFocus ignore this focus change. Eingabe_GotFocus is called directly
      // afterwards, so it runs once, even if the control had the focus already.
      const QScopedValueRollback guard(focusByMove_, true);
      eingabe_->setFocus();
    }
    Eingabe_GotFocus();
    cmboEingabe_->hidePopup();
    cmboEingabe_->hide();
    bolComboIsVisible_ = false;
    // Stays set until the method returns, also over the event run below: Eingabe_Change leaves at
    // once and the loaded text is not committed as typed.
    const QScopedValueRollback placing(placingInput_, true);
    const QString shown = shownInput(*f);
    if (!shown.isEmpty()) {
      eingabe_->setText(shown);
      bolIsDrawing_ = false;
      if (!scheduleRecalc) QApplication::processEvents();
      eingabe_->selectAll();
    } else {
      eingabe_->clear();
    }
    return;
  }
  {
    const QScopedValueRollback guard(focusByMove_, true);
    cmboEingabe_->setFocus();
  }
  // From here on activeLine and EingabeChange read the combo. While this is false,
  // cmboEingabe_Change ignores changes of the combo's text.
  bolComboIsVisible_ = true;
  const QScopedValueRollback placing(placingInput_, true);
  if (const QString shown = shownInput(*f); !shown.isEmpty()) {
    cmboEingabe_->setEditText(shown);
    cmboEingabe_->lineEdit()->selectAll();
  } else {
    cmboEingabe_->setEditText(QString());
  }
  comboFocusPending_ = true;
}

QString Formular::shownInput(const Eingaben& f) const {
  // Text that was refused comes back as it was typed, as long as form key and field code both
  // match. Otherwise the field's value is shown.
  if (unstored_ && unstored_->field == core::gTaxForm().key + fieldCode(f)) return unstored_->text;
  return ShownInput(f.Defaults, f.Value().trimmed());
}

void Formular::ReadArt() {
  const Eingaben* f = currentField();
  if (f == nullptr) return;
  const double z = zoomFactor(state_.iZoom);
  // The qualified name is needed: a plain ReadArt() would call this method again.
  const ArtList list = forms::ReadArt();
  core::DropDownRows rows;
  rows.rows = list.rows;
  rows.minWidth0 = (f->X2 - f->X) * z;
  cmboEingabe_->setRows(rows, inputFont(*f, z), pixelsPerMm());
  // At least one row stays visible, even when the list reports none.
  cmboEingabe_->setMaxVisibleItems(std::max(1, list.visibleRows));
}

void Formular::Eingabe_GotFocus() {
  blnKeypressed_ = false;
  mblnMovingText_ = false;
  Eingaben* f = currentField();
  if (f == nullptr) return;
  core::ValueArrays& arrays = core::valueArrays(state_.bolIsGH);
  core::ValueArray* array = f->Name == QStringLiteral("VA") ? &arrays.VA : f->Name == QStringLiteral("VN") ? &arrays.VN : nullptr;
  // The store wins over the field's own copy, for VA and VN fields. This has to happen before the
  // entry value is taken below.
  if (array != nullptr && array->contains(state_.iPage, f->Index) && f->Value().trimmed() != (*array)(state_.iPage, f->Index))
    f->setValue((*array)(state_.iPage, f->Index));
  // EingabeChange measures a change against this value and puts it back into the store when the
  // typed text does not fit.
  mstrEntryValue_ = f->Value().trimmed();
  const bool internal = core::runState().gInternalMode;
  if (internal) setWindowTitle(f->Name + core::FnKey(f->Index) + QLatin1Char(' ') + mstrBaseCaption_);
  for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
    const core::LinkedField& lf = core::gLinkedFields().Item(i);
    if (lf.key != fieldCode(*f)) continue;
    // LinkedFieldsAdaptVD later compares a link's IndexOfVD with SelVD to decide whether the
    // master-data flag is written. The first link with the field's code sets it.
    core::gTaxForm().SelVD = lf.IndexOfVD;
    core::gTaxForm().SelTab = lf.IndexOfTab;
    if (internal) {
      QString caption = windowTitle() + QStringLiteral(" VD") + core::FnKey(lf.IndexOfVD);
      if (!f->DialogName.isEmpty()) caption += QLatin1Char(' ') + f->DialogName.toUpper();
      setWindowTitle(caption);
    }
    break;
  }
}

void Formular::cmboEingabe_GotFocus() {
  // cmboEingabe_Activated sets this flag around its commit; clearing it here keeps a focus that
  // came back to the combo from being tabbed away.
  mblnListPicked_ = false;
  mblnMovingText_ = false;
  contextButton_->hide();
  const Eingaben* f = currentField();
  if (f == nullptr) return;
  mstrEntryValue_ = f->Value().trimmed();
  if (core::runState().gInternalMode) {
    QApplication::processEvents();
    setWindowTitle(mstrBaseCaption_ + QLatin1Char(' ') + f->Name + core::FnKey(f->Index));
  }
}

// Finds the number of characters a field takes, where 0 means no limit. VN fields follow the
// numeric rule, VA fields of the forms VS and PG the federal table, and VA fields in the cantons
// SO and ZG the canton's own. A table result below zero also becomes 0.
int Formular::maxInputLength(const Eingaben& f) const {
  const core::TaxForm& form = core::gTaxForm();
  const QString kanton = core::gProjekt().Kanton();
  if (f.Name == QStringLiteral("VN")) return NumericMaxLength(kanton, form.Name, form.page);
  if (f.Name != QStringLiteral("VA")) return 0;
  if (form.Name == QStringLiteral("VS") || form.Name == QStringLiteral("PG")) {
    const std::int16_t length = FederalFieldMaxLength(form.Name + form.page, f.Name, f.Index);
    return length > 0 ? length : 0;
  }
  if (kanton == QStringLiteral("SO") || kanton == QStringLiteral("ZG")) {
    const std::int16_t length = core::cantonLayer().FeldMaxLaenge(form.Name + form.page, f.Name, f.Index);
    return length > 0 ? length : 0;
  }
  return 0;
}

void Formular::Eingabe_Change() {
  // Text set by placeInput is no typing.
  if (placingInput_) return;
  Eingaben* f = currentField();
  if (f == nullptr) return;
  try {
    const QString code = fieldCode(*f);
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
      const core::LinkedField& lf = core::gLinkedFields().Item(i);
      if (lf.key != code) continue;
      // A value the program writes, and one a schedule or dialog fills, is not typed over.
      if (lf.RelatedForms == QStringLiteral("KUNDEN") || filledElsewhere(lf)) {
        const QString shown = ShownInput(f->Defaults, mstrEntryValue_);
        // The entry value is put back over the typed text. The comparison ends the matter when
        // setting the text leads into this handler again, since both texts are then equal.
        if (eingabe_->text() != shown) eingabe_->setText(shown);
      } else if (!lf.Overwrite && lf.RelatedForms.mid(3, 1) == QStringLiteral(" ")) {
        // A link that is not overwritable and has a blank as the fourth character of RelatedForms
        // ends here: the typed text reaches neither field nor store.
        return;
      }
      // The first link with the field's code decides.
      break;
    }
    mblnMovingText_ = false;
    // A box's tick shows as the check mark character, so the input keeps its font.
    QFont font = eingabe_->font();
    font.setFamily(QStringLiteral("Arial"));
    eingabe_->setFont(font);
    EingabeChange();
  } catch (const core::Error& error) {
    if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(QString::number(error.number()) + QLatin1Char(' ') + error.description() + QStringLiteral(" Eingabe_Change"), 0,
                                    QString());
  }
}

// Commits the text of the visible control in three steps: into the field, then the change flags,
// then the VA or VN array. It runs for each change, not just when the field is left, and commits
// nothing while the return is locked.
void Formular::EingabeChange() {
  if (returnLocked()) return;
  Eingaben* f = currentField();
  if (f == nullptr) return;
  try {
    // Runs inside the input's own key and change handling: other events may run, further
    // typing waits until this character is committed.
    QString text = StoredInput(f->Defaults, bolComboIsVisible_ ? cmboEingabe_->currentText() : eingabe_->text());
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    f = currentField();
    if (f == nullptr) return;
    // Field and store differ on purpose: the field gets the text without leading blanks, a VA cell
    // below gets the text as StoredInput returned it.
    f->setValue(leftTrimmed(text));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    f = currentField();
    if (f == nullptr) return;
    // Measured against the value on entry, so typing a value back to what it was sets no flag.
    // Flags set before stay set.
    const bool changed = mstrEntryValue_ != f->Value().trimmed();
    if (changed) mblnFieldChanged_ = true;
    const bool numeric = f->Name == QStringLiteral("VN");
    // A date that is none yet, or an amount too long, leaves the stored value as it was and
    // stays in the input until it is mended.
    const bool fits = typedInputFits(*f, text);
    // A fitting text ends the wait of an earlier refused one. A refused one is kept under form key
    // and field code, by which shownInput finds it.
    if (fits) unstored_.reset();
    else unstored_ = UnstoredInput{core::gTaxForm().key + fieldCode(*f), text};
    // Grouping marks go and a decimal comma becomes a point: "1'234,50" is read as "1234.50". This
    // follows the lines above so that unstored_ keeps the text as typed.
    if (numeric) text.remove(QLatin1Char('\'')).replace(QLatin1Char(','), QLatin1Char('.'));
    core::ValueStore& store = core::valueStore();
    // The flag belongs to the main form or to the page, whichever the field lies on.
    if (changed) (state_.bolIsGH ? store.gMainFormChanged : store.gPageChanged) = true;
    core::ValueArrays& arrays = core::valueArrays(state_.bolIsGH);
    if (!fits) {
      core::ValueArray& values = numeric ? arrays.VN : arrays.VA;
      // An earlier keystroke may already have been stored, so the cell goes back to the value on
      // entry.
      if (values.contains(state_.iPage, f->Index)) values(state_.iPage, f->Index) = mstrEntryValue_;
    } else if (f->Name == QStringLiteral("VA") && arrays.VA.contains(state_.iPage, f->Index)) {
      arrays.VA(state_.iPage, f->Index) = text;
    } else if (numeric && arrays.VN.contains(state_.iPage, f->Index)) {
      // Field 2 of form VT is asked for as a whole amount.
      const bool wholePart = core::gTaxForm().Name == QStringLiteral("VT") && f->Index == 2;
      arrays.VN(state_.iPage, f->Index) = StoredNumericValue(text, f->NoOfDigits(), wholePart);
    }
    if (f->fieldcolS != 0 && bolComboIsVisible_ && f->fieldcolS <= core::gFelder().Count()) {
      core::Feld& feld = core::gFelder().Item(f->fieldcolS);
      // A choice in the combo turns a master-data flag that is False to True. The links are
      // recoloured because their state may depend on that flag.
      if (const auto* flag = feld.Wert.as<bool>(); flag && !*flag) {
        feld.Wert = core::Variant(true);
        LinkedFieldsColorChange();
      }
    }
  } catch (const core::Error& error) {
    if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(QString::number(error.number()) + QLatin1Char(' ') + error.description() + QStringLiteral(" EingabeChange"), 0,
                                    QString());
  }
}

// Decides on one character: the return is the code itself when the input may take it and 0 when it
// must be swallowed. Ticking a check box is done here as a side effect.
int Formular::Eing_Keypress(int keyAscii) {
  // Codes 3 and 22 are copy and paste, 9 and 13 Tab and Return. They are handled as keys and must
  // not arrive as text.
  if (keyAscii == 3 || keyAscii == 9 || keyAscii == 13 || keyAscii == 22) return 0;
  if (keyAscii == 8) return keyAscii;
  // LinkCheckStays switches an overwritable link off only if this is set. It is set before the
  // checks below, so a refused character counts as well.
  blnKeypressed_ = true;
  if (keyAscii == 0 || !StorableCharacter(QChar(keyAscii))) return 0;
  const Eingaben* f = currentField();
  // While mblnMovingText_ is set the rules for amounts and boxes do not apply.
  if (f == nullptr || mblnMovingText_) return keyAscii;
  if (f->Name == QStringLiteral("VN")) {
    const QChar ch(keyAscii);
    if (!IsAmountKey(ch)) return 0;
    // The character replaces the selection: what counts is the text it leaves, which must
    // still read as the one amount it shows (a second "-" or ".", or a "-" behind digits,
    // would be cut off when the amount is read).
    if (!IsAmountInput(TextAfter(*activeLine(), QString(ch)))) return 0;
    return keyAscii;
  }
  if (f->Name == QStringLiteral("VA") && f->Defaults.startsWith(QStringLiteral("#C"))) {
    const core::ValueArray& va = core::valueArrays(state_.bolIsGH).VA;
    // Any storable character ticks an empty box. The character itself is never inserted, and a box
    // that holds something stays as it is.
    if (va.contains(state_.iPage, f->Index) && va(state_.iPage, f->Index).trimmed().isEmpty()) Eing_Checks();
    return 0;
  }
  return keyAscii;
}

void Formular::UpdateCombo() {
  shellServices().setZoomComboText(core::Trm(core::Currency::fromInt(core::gProjekt().Magnification)) + QLatin1Char('%'));
}

void Formular::cmboEingabe_Change() {
  // Text set by placeInput, and changes before the combo counts as visible, are not typing.
  if (placingInput_ || !bolComboIsVisible_) return;
  mblnFieldChanged_ = true;
  mblnMovingText_ = false;
  // An amount longer than the field takes is refused when the field is left, never cut.
  EingabeChange();
}

void Formular::cmboEingabe_Activated() {
  // Without a pick there is nothing to commit and the input does not move on.
  const DataCombo::Pick pick = cmboEingabe_->takePick();
  if (pick == DataCombo::Pick::None) return;
  // The Tab is sent from the event loop, after the combo has finished handling the pick, and after
  // the commit below.
  auto sendTab = [] { QTimer::singleShot(0, [] { core::SendKeyString(QStringLiteral("{TAB}")); }); };
  if (pick == DataCombo::Pick::Mouse) {
    mblnListPicked_ = true;
    mblnMovingText_ = false;
    EingabeChange();
    // EingabeChange runs events. If the combo received the focus during them, cmboEingabe_GotFocus
    // has cleared the flag and no Tab follows.
    if (mblnListPicked_) {
      mblnListPicked_ = false;
      sendTab();
    }
    return;
  }
  EingabeChange();
  sendTab();
}

bool Formular::numericInput() const {
  const Eingaben* f = currentField();
  return f != nullptr && f->Name == QStringLiteral("VN");
}

QLineEdit* Formular::activeLine() const { return bolComboIsVisible_ ? cmboEingabe_->lineEdit() : eingabe_; }

// Tells whether an object belongs to the input: either control, the combo's line, the window
// itself or one of the free text inputs.
bool Formular::isInputChild(QObject* watched) const {
  if (watched == eingabe_ || watched == cmboEingabe_ || watched == cmboEingabe_->lineEdit() || watched == this) return true;
  return std::find(movingText_.begin(), movingText_.end(), watched) != movingText_.end();
}

// Handles the keys that concern the whole window, before the control sees them. The result is 0
// when the key is used up, else what HandleNavigationKey makes of it. In shift, 1 is Shift, 2 Ctrl
// and 4 Alt, added together.
int Formular::Form_KeyDown(int key, int shift) {
  const Eingaben* f = currentField();
  // While the page is being drawn, the keys that would leave the field are dropped.
  if (bolIsDrawing_ && (key == vk::kUp || key == vk::kDown || key == vk::kTab || key == vk::kReturn)) return 0;
  if (key == vk::kTab && (shift & 4) != 0) return 0;
  if (key == vk::kTab && shift == 1 && f != nullptr && f->From.trimmed().toUpper() == QStringLiteral("ONE")) {
    // Going back from a field marked ONE leaves the page, so refused text holds the input here
    // first.
    if (typedInputRefused(*currentField())) return 0;
    pageBack();
    return 0;
  }
  ShellServices& shell = shellServices();
  if (key == vk::kF1 && (shift & 1) == 0) {
    bool taxTips = false;
    shell.JumpToPDFbookmark(taxTips);
  }
  if ((shift & 2) != 0) {
    if (core::runState().gInternalMode) {
      if (key == 'D') shell.RunOtherMenus(QStringLiteral("TESTDATEN"));
      else if (key == 'T') shell.RunOtherMenus(QStringLiteral("TESTDATEN_STAMM"));
      else if (key == 'R') shell.RunOtherMenus(QStringLiteral("TESTDATEN_RANDOM"));
      Ctrl_Refresh(false);
      return 0;
    }
    if (key == 'S') {
      shell.Tool_Click(2);
      return 0;
    }
    if (key == 'P') {
      shell.Tool_Click(1);
      return 0;
    }
  }
  // Covers Ctrl, Alt and both together. A key that is no zoom key goes on to navigation.
  if ((shift & 6) != 0) {
    const ZoomKey zoom = ZoomKeyOf(key, (shift & 2) != 0, (shift & 4) != 0);
    if (zoom.kind == ZoomKey::NotAZoomKey) return HandleNavigationKey(key, shift);
    if (zoom.kind == ZoomKey::Nothing) return 0;
    core::Projekt& p = core::gProjekt();
    int z = zoom.kind == ZoomKey::FitWidth ? shell.FNCalcPassend(core::gTaxForm().Width, true) : p.Magnification + zoom.delta;
    // The floor of 20 applies before LimitZoom: 25 with a step of -10 gives 15 and is raised to
    // 20.
    z = LimitZoom(std::max(20, z));
    p.Magnification = static_cast<std::int16_t>(z);
    UpdateCombo();
    Draw_Form();
    QApplication::processEvents();
    return 0;
  }
  if (!mblnMovingText_ && isInputKey(key) && f != nullptr) {
    // Opening the dialog or the schedule may close this page, or delete its window.
    const QPointer<Formular> self(this);
    // The code is copied because the field may be gone once a dialog or schedule has opened.
    const QString code = fieldCode(*f);
    bool opened = false;
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) {
      const core::LinkedField& lf = core::gLinkedFields().Item(i);
      // Overwritable links are passed over, so their fields take the key as ordinary typing.
      if (lf.key != code || lf.Overwrite) continue;
      opened = filledElsewhere(lf);
      if (lf.RelatedForms.trimmed() == QStringLiteral("DIALOG")) {
        // A caption with a bar goes to LinkedFieldsRemoteLoad, one without it is opened as a form.
        if (lf.Caption.contains(QLatin1Char('|'))) LinkedFieldsRemoteLoad(lf.Caption);
        else shell.OpenForm(lf.Caption);
      } else if (lf.Linked && lf.RelatedForms.startsWith(QStringLiteral("AUFSTELLUNG"))) {
        PageSchedules& schedules = pageSchedules();
        // A schedule known to the assistant under "A|" and its caption is reached as an assistant
        // step, any other is opened directly.
        if (!core::assistentState().gAssistentKeys.contains(QStringLiteral("A|") + lf.Caption)) {
          bool first = true;
          bool second = false;
          bool third = true;
          schedules.OpenSchedule(lf.Caption, first, second, third);
        } else {
          schedules.GotoAssistantStep(QStringLiteral("A|") + lf.Caption, true, true);
        }
      }
      break;
    }
    // The pointer turns null when the window is deleted, and another page may have taken its
    // place. In both cases no member may be touched any more.
    if (!self || pageWindowState().gPageWindow != self) return 0;
    // The key opened what fills the field: it types nothing over the field's value.
    if (opened) return 0;
  }
  return HandleNavigationKey(key, shift);
}

// Handles Delete and the Ctrl shortcuts for whichever control is visible. True means the key is
// used up.
bool Formular::Eingabe_KeyDown(int key, int shift) {
  if (key == vk::kDelete) blnKeypressed_ = true;
  // Ctrl must be held alone: with Shift or Alt added the value is no longer 2.
  if (shift != 2) return false;
  const Eingaben* f = currentField();
  if (key == 'N' && core::runState().gInternalMode && f != nullptr) {
    platform::dialogs().msgBoxVLM(f->Name + QLatin1Char('(') + QString::number(f->Index) + QStringLiteral(")\r\nX=") +
                                      QString::number(f->X),
                                  0, QString());
    return true;
  }
  QLineEdit* line = activeLine();
  QClipboard* clipboard = QApplication::clipboard();
  switch (key) {
    case 'V': pasteClipboard(line); return true;
    case 'X':
      // Without a selection there is nothing to cut (del() would remove the next character).
      if (line->hasSelectedText()) {
        clipboard->setText(line->selectedText());
        line->del();
      }
      return true;
    case 'C': clipboard->setText(line->selectedText()); return true;
    case 'A':
      if (bolComboIsVisible_) line->setSelection(0, static_cast<int>(line->text().size()));
      else line->selectAll();
      return true;
    default: return false;
  }
}

int Formular::textLimit() const {
  const Eingaben* f = currentField();
  // Only a text field's edit control is held to a length; an amount too long is refused when
  // the field is left, never cut.
  if (f == nullptr || bolComboIsVisible_ || f->Name != QStringLiteral("VA")) return 0;
  return maxInputLength(*f);
}

// The length limit goes with the edit control, text pasted into the combo has none.
void Formular::pasteClipboard(QLineEdit* line) { PasteInto(*line, numericInput(), line == eingabe_ ? textLimit() : 0); }

bool Formular::cmboEingabe_KeyDown(int key, int shift) {
  if (shift == 2 && (key == 'A' || key == 'C' || key == 'V' || key == 'X')) return Eingabe_KeyDown(key, shift);
  if (!bolComboIsVisible_ || (key != vk::kLeft && key != vk::kRight)) return false;
  const QLineEdit* line = cmboEingabe_->lineEdit();
  // A result of 0 means sideWalk has used the arrow key. Otherwise the cursor moves in the combo's
  // line as usual.
  return sideWalk(key == vk::kLeft, line->cursorPosition(), line->selectedText()) == 0;
}

bool Formular::inputKeyPress(QObject* watched, QKeyEvent& event) {
  // A key the input did not take reaches the window again; it was handled there.
  if (watched == this && QApplication::focusWidget() != this) return false;
  const int key = virtualKeyOf(event);
  const int shift = shiftStateOf(event.modifiers());
  const bool freeText = std::find(movingText_.begin(), movingText_.end(), watched) != movingText_.end();
  // The window's keys come first. After a 0 nothing more is done, which matters because the window
  // may have been deleted meanwhile.
  if (key != 0 && Form_KeyDown(key, shift) == 0) return true;
  if (watched == eingabe_ && Eingabe_KeyDown(key, shift)) return true;
  if ((watched == cmboEingabe_ || watched == cmboEingabe_->lineEdit()) && cmboEingabe_KeyDown(key, shift)) return true;
  if (watched == this) return false;
  if (!freeText) {
    QLineEdit* line = activeLine();
    // Catches the platform's other key combinations for paste, such as Shift+Insert, so that they
    // pass the same checks as Ctrl+V.
    if (event.matches(QKeySequence::Paste)) {
      pasteClipboard(line);
      return true;
    }
    if (event.matches(QKeySequence::Cut)) {
      if (line->hasSelectedText()) {
        QApplication::clipboard()->setText(line->selectedText());
        line->del();
      }
      return true;
    }
    if (event.matches(QKeySequence::Copy)) {
      QApplication::clipboard()->setText(line->selectedText());
      return true;
    }
  }
  const QString text = event.text();
  // Keys without text and those with Ctrl are left to the control.
  if (text.isEmpty() || (shift & 2) != 0) return false;
  for (QChar ch : text) {
    if (freeText) {
      if (!StorableCharacter(ch)) return true;
      continue;
    }
    // Control characters other than backspace are not checked here.
    if (ch.unicode() < 32 && ch.unicode() != 8) continue;
    // The separator character is handed over as 0, which Eing_Keypress refuses.
    if (Eing_Keypress(ch == kSeparator ? 0 : ch.unicode()) == 0) return true;
  }
  if (!freeText && watched == eingabe_ && text.at(0).isPrint()) {
    // The selection is replaced by the new character and does not count. With a limit of 10, a
    // full text with 3 characters selected leaves 7 and the key is taken; without a selection it
    // is swallowed.
    const int limit = textLimit();
    if (limit > 0 && eingabe_->text().size() - eingabe_->selectedText().size() >= limit) return true;
  }
  return false;
}

// Applies the typing rules to text committed by an input method, which brings no key press for its
// characters.
bool Formular::inputMethod(QObject* watched, QEvent* event) {
  auto* im = static_cast<QInputMethodEvent*>(event);
  const QString commit = im->commitString();
  // Text still being composed passes through unchecked, it is checked when committed.
  if (commit.isEmpty()) return false;
  QString kept;
  const bool freeText = std::find(movingText_.begin(), movingText_.end(), watched) != movingText_.end();
  for (QChar ch : commit) {
    const int code = ch == kSeparator ? 0 : ch.unicode();
    if (freeText ? StorableCharacter(ch) : Eing_Keypress(code) != 0) kept += ch;
  }
  // The characters were each taken alone; together they must still leave one amount.
  if (!freeText && numericInput() && !IsAmountInput(TextAfter(*activeLine(), kept))) kept.clear();
  // If nothing was dropped, the control inserts the text itself. Otherwise the remaining part is
  // inserted here and the event ends.
  if (kept == commit) return false;
  if (auto* line = qobject_cast<QLineEdit*>(watched)) line->insert(kept);
  else if (watched == cmboEingabe_) cmboEingabe_->lineEdit()->insert(kept);
  return true;
}

void Formular::inputFocus(QObject* watched, QEvent* event) {
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  // Switching windows and opening the combo's list leave the field where it is.
  if (focusByMove_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (watched == eingabe_) {
    if (event->type() == QEvent::FocusIn) {
      Eingabe_GotFocus();
    } else {
      // Typing ends when the edit control loses the focus.
      blnKeypressed_ = false;
    }
  } else if (watched == cmboEingabe_ && event->type() == QEvent::FocusIn && bolComboIsVisible_) {
    cmboEingabe_GotFocus();
  }
}

bool Formular::inputMouse(QObject* watched, QEvent* event) {
  if (watched != eingabe_) return false;
  Eingaben* f = currentField();
  switch (event->type()) {
    case QEvent::MouseMove: eingabe_->unsetCursor(); return false;
    // The event is used up, so the control does not select a word on the double click.
    case QEvent::MouseButtonDblClick: LinkedFormsLoad(); return true;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A single check box is toggled by the left button.
      if (mouse->button() == Qt::LeftButton && f != nullptr && f->Defaults.startsWith(QStringLiteral("#C1"))) {
        toggleSingleBox(*f);
        // The box is already switched; the click still goes to the control.
        return false;
      }
      if (mouse->button() != Qt::RightButton || f == nullptr || f->Visible == 0) return false;
      // Name and index are copied because the current field is fetched anew after the call, and
      // the flag list is chosen by the field that was clicked.
      const QString kind = f->Name;
      const std::int16_t index = f->Index;
      VRPropRemoteLoad(kind, index);
      f = currentField();
      const PrintFlags& flags = printFlags();
      const std::vector<bool>* list = kind == QStringLiteral("VN") ? &flags.VNNullPrint
                                      : kind == QStringLiteral("VR") ? &flags.VRNullPrint
                                                                     : nullptr;
      if (f != nullptr && list != nullptr && index >= 0 && static_cast<std::size_t>(index) < list->size())
        f->setShowNull((*list)[static_cast<std::size_t>(index)]);
      return true;
    }
    default: return false;
  }
}

// Copies the stored values of the current page into its VA, VN and VR fields. With false, the
// current field afterwards gets back the value and text it had, so input not yet in the store is
// not lost.
void Formular::Ctrl_Refresh(bool DoNotbolSetBack) {
  Eingaben* current = currentField();
  const QString value = current ? current->Value() : QString();
  const QString text = current ? current->Text : QString();
  const core::TaxForm& form = core::gTaxForm();
  core::ValueArrays& arrays = core::valueArrays(state_.bolIsGH);
  auto copy = [&](core::KeyedCollection<Eingaben>& fields, const core::ValueArray& values, std::int16_t count) {
    // The count is the highest index and is included: a count of 3 visits 0 to 3. Indexes missing
    // among the fields or in the store are skipped.
    for (int i = 0; i <= count; ++i) {
      const QString key = core::FnKey(static_cast<std::int16_t>(i));
      if (!fields.contains(key) || !values.contains(state_.iPage, i)) continue;
      fields.item(key).setValue(values(state_.iPage, i));
    }
  };
  copy(content_->colVA, arrays.VA, form.AnzVA);
  copy(content_->colVN, arrays.VN, form.AnzVN);
  copy(content_->colVR, arrays.VR, form.AnzVR);
  if (!DoNotbolSetBack && current != nullptr) {
    current->setValue(value);
    current->Text = text;
  }
}

}  // namespace forms
