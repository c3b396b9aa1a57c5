/*
 * Provides the small text steps from which the withholding-tax forms build their results, and the
 * drawing of their Aztec symbol. Values go in and out as field texts, with Currency used for the
 * arithmetic between. The plain helpers all end in plainAmount, which turns a zero into an empty
 * field.
 */
#include "federal/WithholdingSteps.h"

#include "core/Blanks.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Environment.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "federal/SharedSteps.h"
#include "forms/Barcodes.h"

#include <QFile>

namespace federal {
void formatSevenDigitNumber(QString& value) {
  // Only the first seven characters count: "12345678" becomes "1234567", and "12" becomes
  // "0000012".
  const QString first = value.left(7);
  if (!core::isNumeric(first)) return;
  value = core::formatPattern(core::amountOf(first), u"0000000");
}

QString taxAt(const QString& amount, float rate) {
  std::int16_t places = 10;
  // The rate is applied within the rounding, so only the product is rounded: 123.45 at 0.35 is
  // 43.2075 and gives 43.20.
  return core::Fn_Fmt(core::RundEs(amount, 1, rate, core::Currency::fromRaw(5000), false), places, 2);
}

void normaliseDate(QString& entry, bool quiet) {
  entry = core::Is_Datum(entry, quiet, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"));
}

QString plainAmount(core::Currency amount) { return amount == core::Currency() ? QString() : amount.toString(); }

QString plainSum(std::span<const QString> row, int from, int to, int step) {
  return plainAmount(core::Fn_GH_Add(row, from, to, step));
}

QString plainDifference(const QString& first, const QString& second, const QString& third) {
  return plainAmount(core::amountOf(first) - core::amountOf(second) - core::amountOf(third));
}

void ShowWithholdingSymbol(const QString& data, PictureSlots* pictures) {
  const int slot = FindPictureSlot(pictures, QStringLiteral("ESTV.wmf"));
  const QString folder = core::GetTmpDir();
  QString file;
  if (!core::isBlank(data) && !folder.isEmpty()) {
    // Removed first, so that a failed rendering never shows the symbol of an earlier state.
    file = folder + QStringLiteral("/EStVAztec.png");
    QFile::remove(file);
    forms::barcodeRoutines().DrawAztecSymbol(data, QString(), QString(), file, true);
  }
  // Checked only after the rendering, so the file is written even when the page has no slot for
  // it.
  if (slot == -1) return;
  // The drawing call returns no result, so the existence of the file tells whether it worked.
  if (!file.isEmpty() && QFile::exists(file))
    pictures->load(slot, file);
  else
    pictures->clear(slot);
  pictures->redraw();
}

}  // namespace federal
