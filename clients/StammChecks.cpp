/*
 * Checks and formats the numbers typed into the master data: IBAN, case number, declaration code
 * and old social-security number. The checks themselves only return a result, while FormatIBAN and
 * FormatCodeDeclaration also show a message and give empty text for bad input.
 * StammdatenNummerPruefen collects its reference and period from the open return and leaves the
 * arithmetic to CaseNumberFits, which depends on its arguments alone.
 */
#include "clients/StammChecks.h"

#include "core/FeldValues.h"
#include "core/HasSpouse.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QDate>

#include <array>

namespace clients {
namespace {

void showMessage(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, QString()); }

QString withoutBlanks(const QString& text) {
  QString result = text.trimmed();
  result.remove(QLatin1Char(' '));
  return result;
}

int digit(QChar c) { return c.isDigit() ? c.digitValue() : 0; }

// r = s mod 11, taken as 0 below 2; the digit is right when it equals r or 11 - r.
bool checkDigitFits(int sum, int checkDigit) {
  // Sum 25 leaves 3, so 3 and 8 fit. For a remainder of 0 or 1 only 0 fits, as 11 is no digit.
  int r = sum % 11;
  if (r < 2) r = 0;
  return checkDigit == r || checkDigit == 11 - r;
}

}  // namespace

bool isDigitText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  // Compares with 0 to 9 because QChar::isDigit also accepts the digits of other scripts.
  for (const QChar c : trimmed)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

bool CheckIBAN(const QString& text) {
  const QString iban = withoutBlanks(text);
  if (iban.startsWith(QLatin1String("CH")) && iban.size() != 21) return false;
  if (iban.size() <= 4) return false;
  // The check runs over the text with its first four characters moved to the end.
  const QString moved = iban.mid(4) + iban.left(4);
  // Letters count as two digits, A as 10 (65 - 55) up to Z as 35. Lower-case letters fail.
  QString digits;
  for (const QChar c : moved) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      digits += c;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
      digits += QString::number(c.unicode() - 55);
    else
      return false;
  }
  // Nine digits at a time, the remainder written in front of the next ones.
  QString piece;
  qsizetype next = 0;
  int remainder = 0;
  while (next < digits.size()) {
    // The remainder has at most two digits, so at least seven new ones follow, and nine digits fit
    // the conversion. At the end mid returns just what is left.
    const qsizetype take = 9 - piece.size();
    piece += digits.mid(next, take);
    next += take;
    remainder = static_cast<int>(piece.toLongLong() % 97);
    piece = QString::number(remainder);
  }
  return remainder == 1;
}

void FormatIBAN(QString& text) {
  const QString iban = QString(text).remove(QLatin1Char(' '));
  // Empty text passes without a message and stays empty.
  if (!iban.isEmpty() && !CheckIBAN(iban)) {
    showMessage(core::GetSprachText(QStringLiteral("Ungültige IBAN")));
    text.clear();
    return;
  }
  QStringList groups;
  for (qsizetype i = 0; i < iban.size(); i += 4) groups << iban.mid(i, 4);
  text = groups.join(QLatin1Char(' '));
}

std::int16_t CheckDigitMod10(const QString& text) {
  // Each digit is added to the carry and the table gives the next carry. For "15": 1 gives 9, 9 +
  // 5 = 14 gives 8, and the result is 10 - 8 = 2.
  static constexpr std::array<int, 10> kTable = {0, 9, 4, 6, 8, 2, 7, 1, 3, 5};
  const QString digits = text.trimmed().isEmpty() ? QStringLiteral("00000000") : text;
  int carry = 0;
  for (const QChar c : digits) {
    // Ends with 1 at the first character that is no digit, blanks around the number included.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 1;
    carry = kTable[static_cast<std::size_t>((carry + c.digitValue()) % 10)];
  }
  // The outer modulo turns 10 into 0 when the carry is 0.
  return static_cast<std::int16_t>((10 - carry) % 10);
}

bool StammdatenNummerPruefen(const QString& number) {
  const QString registerNr = core::feldText(QStringLiteral("RegisterNr"));
  const QString pid = core::feldText(QStringLiteral("PID"));
  QString reference = registerNr;
  if (core::gProjekt().NatJur == QLatin1String("N") && !core::HasSpouse()) reference = pid;
  // One number of 11 characters is enough here; CaseNumberFits tests the length of the reference
  // actually chosen.
  if (pid.size() != 11 && registerNr.size() != 11) return false;
  return CaseNumberFits(number, reference, core::gProjekt().YearShort() - 1);
}

bool CaseNumberFits(const QString& number, const QString& reference, int taxPeriod) {
  if (!isDigitText(number) || number.trimmed().size() > 10 || reference.size() < 11) return false;
  const QString d = number.trimmed().rightJustified(10, QLatin1Char('0'));
  // Index 0 stays unused so that the indices match the positions 1 to 8.
  std::array<int, 9> a{};
  for (int i = 0; i < 8; ++i) a[static_cast<std::size_t>(i + 1)] = digit(d[i]);
  // Expects a two-digit year: 5 becomes "05", and of a longer number only the first two digits
  // would count.
  const QString year = QString::number(taxPeriod).rightJustified(2, QLatin1Char('0'));
  a[5] += digit(year[0]);
  a[6] += digit(year[1]);
  // Characters 10 and 11 of the reference. The sums may exceed 9 and enter the weighting
  // unreduced.
  a[7] += digit(reference[9]);
  a[8] += digit(reference[10]);
  const int d9 = digit(d[8]);
  const int d10 = digit(d[9]);
  const int first = 3 * a[1] + 2 * a[2] + 7 * a[3] + 6 * a[4] + 5 * a[5] + 4 * a[6] + 3 * a[7] + 2 * a[8];
  // Includes the first check digit with weight 2, so the second one protects it as well.
  const int second = 4 * a[1] + 3 * a[2] + 2 * a[3] + 7 * a[4] + 6 * a[5] + 5 * a[6] + 4 * a[7] + 3 * a[8] + 2 * d9;
  return checkDigitFits(first, d9) && checkDigitFits(second, d10);
}

QString FormatCodeDeclaration(const QString& text) {
  const QString message = QStringLiteral("Code déclaration pas valide");
  QString code = QString(text).remove(QLatin1Char('-'));
  if (!code.isEmpty() && !isDigitText(code)) {
    showMessage(message);
    return {};
  }
  // Surplus digits are cut off without a message: "123456789" gives "12-345-678".
  code = code.left(8);
  if (code.size() == 8) return code.left(2) + QLatin1Char('-') + code.mid(2, 3) + QLatin1Char('-') + code.mid(5, 3);
  if (!code.trimmed().isEmpty()) showMessage(message);
  return {};
}

QString BirthDateFromAHVNr(const QString& text) {
  const QString number = QString(text).remove(QLatin1Char('.')).trimmed();
  if (number.size() != 11 || !isDigitText(number)) return {};
  int q = digit(number[5]);
  // 5 to 8 stand for the same quarters as 1 to 4.
  if (q >= 5 && q <= 8) q -= 4;
  if (q < 1 || q > 4) return {};
  const int n = number.mid(6, 2).toInt();
  int day = 0;
  int month = 0;
  if (n >= 1 && n <= 31) {
    day = n;
    month = 3 * q - 2;
  } else if (n >= 32 && n <= 62) {
    day = n - 31;
    month = 3 * q - 1;
  } else if (n >= 63 && n <= 93) {
    day = n - 62;
    month = 3 * q;
  } else {
    return {};
  }
  const int year = 1900 + number.mid(3, 2).toInt();
  // Refuses days the month lacks: 62 in quarter 1 would be 31 February.
  if (!QDate::isValid(year, month, day)) return {};
  return QDate(year, month, day).toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace clients
