/*
 * Gives the input controls of a computation window their shared behaviour through one event filter
 * and a few signal connections. The window passes in its controls and a callback that computes;
 * leaving a field, typing days or clicking the check box leads back to these callbacks. The free
 * functions check day counts, round amounts and show the matching messages. The control pointers
 * are kept for the filter's lifetime and are not owned here.
 */
#include "canton/common/BerechnungFelder.h"

#include "core/Felder.h"
#include "core/KeyStrings.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/PastedInput.h"
#include "platform/Dialogs.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QAbstractItemView>

#include <algorithm>
#include <cmath>

namespace canton {
namespace {

constexpr std::int16_t kEnter = 13;
constexpr int kExclamation = 48;
// Two years with a leap day: a first business year may run that long, and the windows take
// its days from the business-year dates.
constexpr int kTageHoechstens = 731;

template <typename T>
bool holds(const std::vector<T*>& list, const QObject* object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A focus change that the list's own popup or a change of the active window caused is no
// move of the user between fields.
bool byPopup(const QEvent* event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

}  // namespace

// Blanks around the number are dropped and leading zeros accepted: " 365 " gives 365 and "007"
// gives 7, while "732" and "1000" give nothing.
std::optional<int> GanzeTage(const QString& text) {
  const QString tage = text.trimmed();
  // The limit of three characters also keeps toInt below within the range of int.
  if (tage.isEmpty() || tage.size() > 3) return std::nullopt;
  // Compared with 0 to 9 directly, since QChar::isDigit would also accept the digits of other
  // scripts.
  for (const QChar c : tage)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const int wert = tage.toInt();
  if (wert > kTageHoechstens) return std::nullopt;
  return wert;
}

void TageUngueltigMelden(const QString& feld) {
  // The caption is put in after the translation, so the text in each language has to contain the
  // placeholder <Feld>.
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Anzahl Tage ungültig")).replace(QStringLiteral("<Feld>"), feld),
                                kExclamation, core::gProjekt().Caption);
}

void BetragZuGrossMeldung(const QString& feld) {
  platform::dialogs().msgBoxVLM(
      core::GetSprachText(QStringLiteral("Betrag zu gross für die Berechnung")).replace(QStringLiteral("<Feld>"), feld),
      kExclamation, core::gProjekt().Caption);
}

double AufXStellenRunden(std::optional<double> value, std::int16_t places) {
  if (!value) return 0;
  // With places -2 the scale is 100: 1250 becomes 12.5, then 13 after adding the half and taking
  // the floor, and 1300 in the end. With places 0, -2.5 becomes -2.
  const double scale = std::pow(10.0, std::abs(places));
  const double rounded = places >= 0 ? std::floor(*value * scale + 0.5) / scale : std::floor(*value / scale + 0.5) * scale;
  // Scaling a very large value up can run to infinity even though the value itself is finite.
  if (!std::isfinite(rounded)) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Der Fehler 'Überlauf' trat beim Runden auf."), 0, core::gProjekt().Caption);
    return *value;
  }
  return rounded;
}

BerechnungFelder::BerechnungFelder(QObject* owner, BerechnungFelderControls controls, std::function<void()> kalk,
                                   std::function<void()> getippt)
    : QObject(owner), controls_(std::move(controls)), kalk_(std::move(kalk)), getippt_(std::move(getippt)) {
  // Without a callback for typing, each keystroke in a day field runs the full computation.
  if (!getippt_) getippt_ = kalk_;
  // Positions carry meaning here, so a missing control stays in the list as a null entry instead
  // of being removed.
  for (std::size_t i = 0; i < controls_.txt.size(); ++i) {
    QLineEdit* edit = controls_.txt[i];
    if (!edit) continue;
    edit->installEventFilter(this);
    // Only the day fields compute, at every keystroke.
    if (i <= 1) connect(edit, &QLineEdit::textEdited, this, [this] { getippt_(); });
  }
  for (QLineEdit* edit : controls_.VN) {
    if (!edit) continue;
    // An amount field takes what a page's numeric field takes.
    forms::ServeAsAmountField(*edit);
    edit->installEventFilter(this);
  }
  if (controls_.Cmbo) controls_.Cmbo->installEventFilter(this);
  for (QComboBox* box : controls_.Combo)
    if (box) box->installEventFilter(this);
  // clicked is not emitted by setChecked, so loading the stored state into the box neither
  // computes nor saves.
  if (controls_.SSCheck1) connect(controls_.SSCheck1, &QCheckBox::clicked, this, [this] { mitarbeitGeklickt(); });
}

bool BerechnungFelder::eventFilter(QObject* watched, QEvent* event) {
  const bool isTxt = holds(controls_.txt, watched);
  // The first entry may be read because isTxt already proves that the list is not empty.
  const bool isTage = isTxt && controls_.txt[0] == watched;
  const bool isVN = holds(controls_.VN, watched);
  const bool isCmbo = watched == controls_.Cmbo && controls_.Cmbo;
  if (isEnter(event) && (isTxt || isVN || isCmbo || holds(controls_.Combo, watched))) {
    // Returning true swallows the key, so neither the control nor a default button of the window
    // gets to see Enter.
    core::K_Down(kEnter);
    return true;
  }
  if (event->type() == QEvent::FocusIn && (isTxt || isVN)) {
    // Selected once the edit has taken the focus, which may place the cursor itself.
    auto* edit = static_cast<QLineEdit*>(watched);
    // The edit is the timer's context object, so the call is dropped if the edit is destroyed
    // before it runs.
    QTimer::singleShot(0, edit, [edit] {
      if (!edit->text().isEmpty()) edit->setSelection(0, static_cast<int>(edit->text().size()));
    });
  } else if (event->type() == QEvent::FocusIn && isCmbo && !byPopup(event)) {
    QTimer::singleShot(0, controls_.Cmbo, [box = controls_.Cmbo] {
      // The focus may have moved on before the timer fires, and the list must not drop down for a
      // control already left.
      if (box->hasFocus()) box->showPopup();
    });
  } else if (event->type() == QEvent::FocusOut &&
             (isVN || (isTage && !byPopup(event)) || (isCmbo && !byPopup(event) && !controls_.Cmbo->view()->isVisible()))) {
    kalk_();
  }
  // The event still goes on to the control, which needs it for its own focus handling.
  return QObject::eventFilter(watched, event);
}

void BerechnungFelder::mitarbeitGeklickt() {
  // The computation runs first; the column must be set before the save call at the end, which
  // would otherwise run with the old state.
  kalk_();
  const QString column = QStringLiteral("Mitarbeit");
  const bool ticked = controls_.SSCheck1->isChecked();
  core::Felder& felder = core::gFelder();
  if (felder.Contains(column))
    felder.Item(column).Wert = core::Variant(ticked);
  else
    felder.Add(column, core::Variant(ticked));
  shell::returnServices().StammdatenSpeichern(QString());
}

}  // namespace canton
