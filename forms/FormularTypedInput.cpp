// The page window's checks of typed input: a field that takes a date refuses a text that is no
// date, a numeric field an amount longer than it takes. A refused text stays in the input for
// the user to mend, and the page's values keep what they held before it was typed.
#include "forms/Formular.h"

#include "core/CantonLayer.h"
#include "core/Dates.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/FieldInputRules.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace forms {
namespace {

const QString kDatePattern = QStringLiteral("DD.MM.YYYY");
// The fall-back by which Is_Datum tells that it refused the entry.
const QString kRefused = QStringLiteral("C");

// The date of a typed text in its normal form; nothing when it is no date. With `quiet` a
// refused text shows no message.
std::optional<QString> typedDate(const QString& text, bool quiet) {
  QString entry = text.trimmed();
  const QString result = core::Is_Datum(entry, quiet, kRefused, kDatePattern);
  if (result == kRefused) return std::nullopt;
  return result;
}

}  // namespace

void Formular::keepFocus(QLineEdit& line) {
  // The input stays on its field: its entry value remains the one it got when it came there.
  const QScopedValueRollback guard(focusByMove_, true);
  line.setFocus();
}

bool Formular::isDateField(const Eingaben& field) const {
  const core::TaxForm& form = core::gTaxForm();
  return core::cantonLayer().IsDateField(form.Name + form.page, field.Name, field.Index);
}

int Formular::amountLimit(const Eingaben& field) const {
  if (!bolComboIsVisible_) return maxInputLength(field);
  const core::TaxForm& form = core::gTaxForm();
  return ComboNumericMaxLength(core::gProjekt().Kanton(), field.Ziffern, field.NoOfIntegers(), field.NoOfDigits(), form.Name, form.page);
}

bool Formular::typedInputFits(const Eingaben& field, const QString& text) const {
  if (text.trimmed().isEmpty() || text.trimmed() == mstrEntryValue_) return true;
  if (field.Name == QStringLiteral("VN")) return AmountLength(text) <= amountLimit(field);
  if (field.Name == QStringLiteral("VA") && isDateField(field)) return typedDate(text, true).has_value();
  return true;
}

bool Formular::typedInputRefused(Eingaben& field) {
  QLineEdit* line = activeLine();
  const QString text = line->text();
  // What the input got with its focus was stored before: only a typed text is checked.
  if (text.trimmed() == mstrEntryValue_ || text.trimmed().isEmpty()) return false;
  if (field.Name == QStringLiteral("VN")) {
    const int limit = amountLimit(field);
    if (AmountLength(text) <= limit) return false;
    const QString message = core::GetSprachText(QStringLiteral("Betrag zu lang"));
    platform::dialogs().msgBoxVLM(QString(message).replace(QStringLiteral("%s"), LargestAmount(limit, field.NoOfDigits())), 48,
                                  core::gProjekt().Caption);
    keepFocus(*line);
    return true;
  }
  if (field.Name != QStringLiteral("VA") || !isDateField(field)) return false;
  const std::optional<QString> date = typedDate(text, false);
  if (!date) {
    keepFocus(*line);
    return true;
  }
  if (*date != text) {
    {
      const QScopedValueRollback placing(placingInput_, true);
      line->setText(*date);
    }
    EingabeChange();
  }
  return false;
}

}  // namespace forms
