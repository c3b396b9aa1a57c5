/*
 * Translates field codes into positions in a form's value arrays and reads amounts from the texts
 * found there. The lookups return references into the caller's arrays, so writing through them
 * changes the form itself.
 */
#include "canton/common/FormFields.h"

#include "core/Error.h"
#include "core/NumericValue.h"

namespace canton {
namespace {

core::ValueArray& arrayOf(core::ValueArrays& arrays, char kind) {
  switch (kind) {
    case 'A': return arrays.VA;
    case 'N': return arrays.VN;
    case 'R': return arrays.VR;
    case 'D': return arrays.VD;
    default: throw core::Error(core::errc::kInvalidArgument, QStringLiteral("Feldart ") + QLatin1Char(kind));
  }
}

QString fieldKey(const QString& prefix, int page, char kind, int index) {
  return prefix + QLatin1Char(char('A' + page)) + QLatin1Char('V') + QLatin1Char(kind) +
         QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
}

}  // namespace

// "BVN042" becomes page 1, kind N, index 42. The code must have six characters with digits in the
// last three; the "V" is not looked at.
QString& FormFields::operator[](std::string_view code) {
  const int index = (code[3] - '0') * 100 + (code[4] - '0') * 10 + (code[5] - '0');
  return at(code[0] - 'A', code[2], index);
}

QString FormFields::key(std::string_view code) const {
  return prefix_ + QLatin1String(code.data(), qsizetype(code.size()));
}

QString& FormFields::at(int page, char kind, int index) { return arrayOf(arrays_, kind)(page, index); }

core::Currency FormFields::amount(const QString& text) { return text.isEmpty() ? core::Currency() : core::amountOf(text); }

void FormFields::checkAmounts() const {
  // Only the N and R kinds are parsed; texts and D values are not amounts here.
  for (const char kind : {'N', 'R'}) {
    const core::ValueArray& values = arrayOf(arrays_, kind);
    for (int page = 0; page < core::kPageRows; ++page) {
      for (int index = 0; index <= values.lastIndex(); ++index) {
        const QString& text = values(page, index);
        if (text.isEmpty()) continue;
        try {
          core::amountOf(text);
        } catch (const core::Error& error) {
          // Only an overflow gets the field's key added; other errors pass on unchanged.
          if (error.number() != core::errc::kOverflow) throw;
          throw core::Error(core::errc::kOverflow, fieldKey(prefix_, page, kind, index) + QStringLiteral(": Overflow"));
        }
      }
    }
  }
}

}  // namespace canton
