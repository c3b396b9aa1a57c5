/*
 * Builds the text of the withholding-tax barcode from the form's values. BuildWithholdingBarcode
 * first fetches the share schedule if the form's switch asks for one, then buildWithholdingBarcode
 * joins the fields in a fixed order. Numbers are padded with zeros and large amounts are capped at
 * nines, because the fields follow each other without separators. The order of the appends is
 * therefore the format itself.
 */
#include "federal/WithholdingBarcode.h"

#include "core/Currency.h"
#include "core/DateText.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <array>

namespace federal {
namespace {

using core::Currency;

Currency amount(const QString& text) {
  try {
    return core::amountOf(text);
  } catch (const core::Error&) {
    // Beyond the amount's range: too large for any field.
    return Currency::fromInt(1'000'000'000'000);
  }
}

// The amount rounded to whole units, with at least `width` digits.
QString padded(Currency value, int width) {
  const Currency whole = core::AufRunden(value);
  const QString digits = whole.toString();
  // The sign stands before the padding and adds one character: -5 at width 5 gives "-00005".
  if (digits.startsWith(QLatin1Char('-'))) return QLatin1Char('-') + digits.mid(1).rightJustified(width, QLatin1Char('0'));
  return digits.rightJustified(width, QLatin1Char('0'));
}

// The leading number of a text, rounded, with at least `width` digits.
QString number(const QString& text, int width) { return padded(amount(text), width); }

// Zeros followed by the plain decimal text, cut to the width; all nines above the limit.
QString cutAmount(Currency value, int width, Currency limit) {
  if (value > limit) return QString(width, QLatin1Char('9'));
  // 1234 at width 9 gives "000001234". Eleven zeros are enough for the widest field used here.
  return (QString(11, QLatin1Char('0')) + value.toString()).right(width);
}

QString nineWide(const QString& text) {
  const Currency value = amount(text);
  if (value > Currency::fromInt(999'999'999)) return QStringLiteral("999999999");
  return padded(value, 9);
}

// "DDMMYY" of a date typed with its year; nothing for an empty field or a text that is no date.
QString dateField(const QString& text) {
  // Requiring two dots rejects a date typed without its year before it is parsed.
  if (text.count(QLatin1Char('.')) != 2) return {};
  const auto date = core::readDate(text);
  return date ? core::formatDate(*date, QStringLiteral("DDMMYY")) : QString();
}

struct ShareLine {
  QString numberField;
  QString amount;
  QString code;
};

// Gives four share lines from the form's fields or, with D(0,20) = "1", from the schedule. Lines
// without a schedule row stay empty, so the barcode still has four.
std::array<ShareLine, 4> shareLines(const core::ValueArrays& form, const std::optional<ShareSchedule>& schedule) {
  std::array<ShareLine, 4> lines;
  if (form.VD(0, 20) != QLatin1String("1")) {
    for (int i = 0; i < 4; ++i) lines[i] = {form.VA(0, 17 + 3 * i), form.VN(0, 1 + 2 * i), form.VA(0, 43 + i)};
    return lines;
  }
  if (!schedule) return lines;
  QString content = schedule->content;
  // Tabs become "¦" so that POD166 can count cells and rows as one run of fields.
  content.replace(QLatin1Char('\t'), QStringLiteral("¦"));
  const int rows = static_cast<int>(core::numericValue(core::POD166(content, 1)));
  const int n = schedule->columns;
  // Field 1 is the row count and row 0 supplies fields 6, 7 and 8. With 8 columns, row 1 supplies
  // 14, 15 and 16.
  for (int r = 0; r < std::min(4, rows); ++r)
    lines[r] = {core::POD166(content, n * r + 6), core::POD166(content, n * r + 7), core::POD166(content, n * r + 8)};
  return lines;
}

}  // namespace

QString buildWithholdingBarcode(const QString& pageKey, const core::ValueArrays& form,
                                const std::optional<ShareSchedule>& schedule) {
  const bool form103 = pageKey == QLatin1String("VSA");
  const QString formNumber = form103 ? QStringLiteral("103") : QStringLiteral("110");
  const QString header = QStringLiteral("100") + form.VA(0, 8) + formNumber + dateField(form.VA(0, 12));
  const auto lines = shareLines(form, schedule);
  const auto flag = [](const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1"); };

  QString text = header + dateField(form.VA(0, 13)) + dateField(form.VA(0, 14));
  text += form103 ? QStringLiteral("212") : QStringLiteral("213");
  text += flag(form.VA(0, 29));
  // Times 100 turns the amount into hundredths: 1234.50 becomes "00000123450".
  text += cutAmount(amount(form.VN(0, 12)) * 100, 11, Currency::fromInt(99'999'999'999));
  text += number(lines[0].numberField, 5);
  text += cutAmount(amount(lines[0].amount), 9, Currency::fromInt(999'999'999));
  text += nineWide(form.VN(0, 8)) + nineWide(form.VN(0, 9));
  text += number(lines[0].code, 4);
  text += flag(form.VA(0, 27));
  text += header;
  for (int i = 1; i < 4; ++i) text += number(lines[i].numberField, 5) + nineWide(lines[i].amount) + number(lines[i].code, 4);
  return text;
}

QString BuildWithholdingBarcode(const QString& pageKey, const core::ValueArrays& form) {
  std::optional<ShareSchedule> schedule;
  // The same switch is tested in shareLines, so a schedule is loaded only when it will be read.
  if (form.VD(0, 20) == QLatin1String("1")) {
    const QString key = pageKey == QLatin1String("VSA") ? QStringLiteral("VSAVSAVA015") : QStringLiteral("PGAPGAVA015");
    if (schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key)) {
      // Loading has to come before Inhalt is read; field 2 of Data gives the number of columns.
      schedules::LoadScheduleContent(*definition);
      schedule = ShareSchedule{definition->Inhalt, static_cast<int>(core::numericValue(core::POD166(definition->Data, 2)))};
    }
  }
  return buildWithholdingBarcode(pageKey, form, schedule);
}

}  // namespace federal
