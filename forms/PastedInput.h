#pragma once

#include <QString>
#include <QStringList>
#include <QValidator>

class QLineEdit;

// Text that reaches a single-line input from the clipboard, and the amount fields outside the
// page window, which take what a page's numeric field takes.
namespace forms {

// A pasted text without what a single-line field cannot keep: control characters and the
// characters the stored texts cannot carry. `removed` names each kind taken out once, in the
// order first met, in the user's language.
struct CleanedPaste {
  QString kept;
  QStringList removed;
};
CleanedPaste CleanPastedText(const QString& text);

// The text of `line` once `inserted` replaces its selection, or goes in at the cursor.
QString TextAfter(const QLineEdit& line, const QString& inserted);

// Pastes the clipboard's text over the selection of `line`, cleaned as above. With `amount` a
// text that would leave no amount in the line, or that holds a control character between
// others, is refused and the line keeps what it held;
// with `maxLength` above 0 the text is cut to what the line then still takes. What was
// removed, cut or refused is told in one message. True when the text went in.
bool PasteInto(QLineEdit& line, bool amount, int maxLength);

// The validator of an amount field: it takes a text that IsAmountInput takes, reads a "," as
// the decimal point and drops control characters at the ends; anything else is refused, so
// the field keeps what it held.
class AmountValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Makes `line` an amount field: the validator, and a paste key that says why a text does not
// go in. A line that is one already is left as it is.
void ServeAsAmountField(QLineEdit& line);

}  // namespace forms
