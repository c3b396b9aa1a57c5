/*
 * Turns a column list into an input field and derives the field's display text from its value.
 * Coordinates fills the members column by column and then builds the formats, which setValue uses
 * to write Text. The setters for places and zero display rebuild the formats but do not touch
 * Text, so a value has to be set again to show the change.
 */
#include "forms/Eingaben.h"

#include "core/Blanks.h"
#include "forms/Columns.h"
#include "forms/RecordNumber.h"
#include "forms/ValueFormat.h"

namespace forms {
namespace {

const QString kVA = QStringLiteral("VA");
const QString kVN = QStringLiteral("VN");
const QString kVR = QStringLiteral("VR");

}  // namespace

void Eingaben::Coordinates(const QString& list) {
  Columns columns(list);
  try {
    Name = columns.next(1).toString();
    Index = columnWhole16(columns.next(2), 2);
    X = columnNumber(columns.next(3), 3);
    Y = columnNumber(columns.next(4), 4);
    X2 = columnNumber(columns.next(5), 5);
    Y2 = columnNumber(columns.next(6), 6);
    HAlign = columnWhole32(columns.next(7), 7);
    From = columns.next(8).toString();
    ToField = columns.next(9).toString();
    const auto places = RecordNumber::read(columns.next(10)).places();
    // Places that cannot be given are thrown as a ColumnError, so they end the reading like any
    // other bad column.
    if (!places) throw ColumnError{QStringLiteral("column 10 is out of range")};
    noOfIntegers_ = places->first;
    noOfDigits_ = places->second;
    showNull_ = columnFlag(columns.next(11));
    Visible = columnWhole32(columns.next(12), 12);
  } catch (const ColumnError&) {
    return;
  }
  try {
    // Column 13 is read only to step over it. If another separator follows, column 14 is Defaults
    // and the rest Printable; otherwise the rest is Defaults.
    columns.next(13);
    if (columns.separatorFollows()) {
      Defaults = columns.next(14).toString();
      Printable = columnWhole16(columns.rest(), 15);
    } else {
      Defaults = columns.rest().toString();
    }
  } catch (const ColumnError&) {
    RelatedForm = core::trimBlanks(columns.afterSeparator(12).toString());
  }
  Ziffern = Defaults;
  if (Name == kVA || Name == kVN) BackColor = kInputBlue;
  else if (Name == kVR) BackColor = kComputedGrey;
  BuildFormats();
}

void Eingaben::setNoOfIntegers(std::int16_t places) {
  noOfIntegers_ = places;
  BuildFormats();
}

void Eingaben::setNoOfDigits(std::int16_t places) {
  noOfDigits_ = places;
  BuildFormats();
}

void Eingaben::setShowNull(bool show) {
  showNull_ = show;
  BuildFormats();
}

bool Eingaben::isNumeric() const { return Name == kVN || Name == kVR; }

void Eingaben::BuildFormats() {
  if (noOfDigits_ > 0) {
    const QChar digit = showNull_ ? QLatin1Char('0') : QLatin1Char('#');
    // Two decimals give "#,##0.00" with showNull_ and "#,###.##" without; the edit format is
    // "0.00" in both cases.
    displayFormat_ = (showNull_ ? QStringLiteral("#,##0.") : QStringLiteral("#,###.")) + QString(noOfDigits_, digit);
    editFormat_ = QStringLiteral("0.") + QString(noOfDigits_, QLatin1Char('0'));
    return;
  }
  // These fields get no thousands separator. Defaults is public and read here, so changing it
  // takes effect only at the next rebuild.
  if ((Defaults.startsWith(QLatin1String("##")) && noOfIntegers_ == 8) || (noOfIntegers_ < 5 && Defaults.isEmpty()))
    displayFormat_ = QStringLiteral("###0");
  else if (isNumeric() && showNull_)
    displayFormat_ = QStringLiteral("#,##0");
  else
    displayFormat_ = QStringLiteral("#,###");
  editFormat_ = QStringLiteral("0");
}

void Eingaben::setValue(const QString& value) {
  value_ = value;
  if (Name == kVA) {
    Text = core::trimBlanks(value);
    return;
  }
  if (core::isBlank(value)) {
    // Only Text gets the formatted zero; value_ stays blank.
    Text = isNumeric() && showNull_ ? formatNumber(RecordNumber(), editFormat_) : QString();
    return;
  }
  const RecordNumber number = RecordNumber::read(value);
  if (number.isZero()) {
    // Zero is stored as "0" however it was written.
    value_ = QStringLiteral("0");
    Text = formatNumber(number, editFormat_);
    return;
  }
  if ((!isNumeric() || !showNull_) && noOfDigits_ <= 0)
    Text = formatNumber(number, displayFormat_);
  else
    Text = formatNumber(number, QStringLiteral("###,###,##") + editFormat_);
}

}  // namespace forms
