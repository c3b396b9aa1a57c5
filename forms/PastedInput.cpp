/*
 * Brings clipboard text into single-line inputs and keeps amount fields to amounts. PasteInto
 * cleans the text, checks or cuts it, changes the line and only then shows its message.
 * ServeAsAmountField gives a line a validator for what is typed and a key filter that sends the
 * paste key through PasteInto, so that a refusal is explained to the user.
 */
#include "forms/PastedInput.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/FieldInputRules.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace forms {
namespace {

constexpr int kExclamation = 48;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// How the user is told of a character taken out of a pasted text.
QString removedName(QStringView character) {
  const QChar ch = character.front();
  // Tabs and line breaks are named in words before the general case, which can only give a control
  // character's code number.
  if (ch == QLatin1Char('\t')) return text("Einfügen Tabulator");
  if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) return text("Einfügen Zeilenumbruch");
  if (IsControlCharacter(ch)) return text("Einfügen Steuerzeichen").replace(QStringLiteral("%s"), QString::number(ch.unicode()));
  return QLatin1Char('"') + character.toString() + QLatin1Char('"');
}

void tell(const QString& message, int style) { platform::dialogs().msgBoxVLM(message, style, core::gProjekt().Caption); }

// The paste key of an amount field outside the page window.
class AmountPasteKey final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the paste key is taken over. It is swallowed even when the line is read-only or the
    // paste is refused, so the line's own paste does not run after it.
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
      return QObject::eventFilter(watched, event);
    if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly()) PasteInto(*line, true, 0);
    return true;
  }
};

}  // namespace

QString TextAfter(const QLineEdit& line, const QString& inserted) {
  QString after = line.text();
  if (line.hasSelectedText()) after.replace(line.selectionStart(), line.selectedText().size(), inserted);
  else after.insert(line.cursorPosition(), inserted);
  return after;
}

CleanedPaste CleanPastedText(const QString& pasted) {
  CleanedPaste result;
  result.kept.reserve(pasted.size());
  for (qsizetype i = 0; i < pasted.size(); ++i) {
    const QChar ch = pasted[i];
    // A character beyond the first plane comes as two halves: it is kept or named whole.
    const qsizetype length = ch.isHighSurrogate() && i + 1 < pasted.size() && pasted[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView character = QStringView(pasted).mid(i, length);
    // Together with the loop's own step this passes over both halves of a pair.
    i += length - 1;
    // Only single units can be kept, so a pair such as an emoji always ends up in the removed
    // list, quoted as one character.
    if (length == 1 && !IsControlCharacter(ch) && StorableCharacter(ch)) {
      result.kept += ch;
      continue;
    }
    const QString name = removedName(character);
    if (!result.removed.contains(name)) result.removed.push_back(name);
  }
  return result;
}

bool PasteInto(QLineEdit& line, bool amount, int maxLength) {
  const QString clip = QApplication::clipboard()->text();
  CleanedPaste paste = CleanPastedText(clip);
  // Taking out a control character between digits would join two numbers into another one.
  if (amount && (ControlCharacterInside(clip) || !IsAmountInput(TextAfter(line, paste.kept)))) {
    tell(text("Einfügen kein Betrag"), kExclamation);
    return false;
  }
  QStringList said;
  if (!paste.removed.isEmpty())
    said.push_back(text("Zeichen beim Einfügen entfernt").replace(QStringLiteral("%s"), paste.removed.join(QStringLiteral(", "))));
  if (maxLength > 0) {
    // Selected text counts as free room because the paste replaces it: a limit of 10 with 8
    // characters, 3 of them selected, leaves 5. A line already over the limit gives 0, not a
    // negative length.
    const qsizetype room = std::max<qsizetype>(0, maxLength - (line.text().size() - line.selectedText().size()));
    if (paste.kept.size() > room) {
      paste.kept.truncate(room);
      said.push_back(text("Einfügen gekürzt").replace(QStringLiteral("%s"), QString::number(maxLength)));
    }
  }
  if (line.hasSelectedText()) line.del();
  line.insert(paste.kept);
  if (!said.isEmpty()) tell(said.join(QStringLiteral("\n\n")), 0);
  return true;
}

// The answer is Acceptable or Invalid, never Intermediate, so a half-typed text must itself pass
// IsAmountInput. The text and cursor are written back only on acceptance.
QValidator::State AmountValidator::validate(QString& input, int& pos) const {
  if (ControlCharacterInside(input)) return Invalid;
  QString cleaned;
  cleaned.reserve(input.size());
  int cursor = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar ch = input[i];
    if (IsControlCharacter(ch)) {
      // Each character dropped before the cursor pulls it back by one, so it stays beside the same
      // digit.
      if (i < pos) --cursor;
      continue;
    }
    cleaned += ch == QLatin1Char(',') ? QLatin1Char('.') : ch;
  }
  if (!IsAmountInput(cleaned)) return Invalid;
  input = cleaned;
  pos = cursor;
  return Acceptable;
}

void ServeAsAmountField(QLineEdit& line) {
  // The validator marks a line as already served; without this test a second call would stack
  // another paste filter on it. The line is parent of both objects and deletes them.
  if (dynamic_cast<const AmountValidator*>(line.validator()) != nullptr) return;
  line.setValidator(new AmountValidator(&line));
  line.installEventFilter(new AmountPasteKey(&line));
}

}  // namespace forms
