#include "core/ValueString.h"

#include "core/Blanks.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

namespace core {
namespace {

constexpr QChar kHeaderSep(0xFE);
constexpr int kKinds = 5;

template <typename Arrays>
auto kindsOf(Arrays& arrays) {
  return std::array{&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD, &arrays.FPF};
}

QStringView withoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
  return QStringView(text).left(end);
}

// A header count: the whole part of the field's numeric value; 0 for a field that is no
// usable number.
qint64 headerCount(const QString& field) {
  double value = 0;
  try {
    value = numericValue(field);
  } catch (const Error&) {
    value = 0;
  }
  constexpr double kLimit = 1e9;
  return static_cast<qint64>(std::clamp(std::trunc(value), -kLimit, kLimit));
}

}  // namespace

ValueCounts valueCounts(const TaxForm& page) { return {page.AnzVA, page.AnzVN, page.AnzVR, page.AnzVD, page.AnzFPF}; }

QString MakeMemo(const QString& separator, bool mainForm, std::int16_t pageIndex, const ValueCounts& counts) {
  enterProc(QStringLiteral("MakeMemo"));
  const auto kinds = kindsOf(valueArrays(mainForm));
  const std::array<std::int16_t, kKinds> count = {counts.AnzVA, counts.AnzVN, counts.AnzVR, counts.AnzVD,
                                                  counts.AnzFPF};

  QString text;
  for (const std::int16_t c : count) text += QString::number(c) + kHeaderSep;
  bool reported = false;
  for (int k = 0; k < kKinds; ++k) {
    for (int index = 0; index <= count[k]; ++index) {
      try {
        text += withoutTrailingBlanks((*kinds[k])(pageIndex, index));
      } catch (const Error& error) {
        if (!reported)
          platform::dialogs().msgBoxVLM(QStringLiteral("MakeMemo") + QStringLiteral(": ") + error.description(), 0,
                                        QString());
        reported = true;
      }
      text += separator;
    }
  }
  return text;
}

void Parse(const QString& stored, const QString& separators, std::int16_t pageNumber, const ValueCounts& counts,
           ValueArrays& arrays) {
  enterProc(QStringLiteral("Parse"));
  const QString headerSep(kHeaderSep);
  std::array<qint64, kKinds> count = {counts.AnzVA, counts.AnzVN, counts.AnzVR, counts.AnzVD, kAnzFPF};
  QStringView body(stored);
  if (!isBlank(Parse_Out(stored, 1, headerSep))) {
    for (int k = 0; k < kKinds; ++k)
      count[k] = headerCount(Parse_Out(stored, static_cast<std::int16_t>(k + 1), headerSep));
    qsizetype fifth = -1;
    for (int k = 0; k < kKinds; ++k) {
      fifth = stored.indexOf(kHeaderSep, fifth + 1);
      if (fifth < 0) break;
    }
    body = fifth < 0 ? QStringView() : body.mid(fifth + 1);
  }

  // Kind k holds the value numbers start[k] .. last[k].
  std::array<qint64, kKinds> start{};
  std::array<qint64, kKinds> last{};
  for (int k = 0; k < kKinds; ++k) {
    start[k] = k == 0 ? 0 : last[k - 1] + 1;
    last[k] = start[k] + count[k];
  }

  const auto kinds = kindsOf(arrays);
  const int row = pageNumber - 1;
  auto store = [&](qint64 number, QStringView value) {
    for (int k = 0; k < kKinds; ++k) {
      if (number > last[k]) continue;
      const qint64 index = number - start[k];
      if (index < 0 || index > kinds[k]->lastIndex() || !kinds[k]->contains(row, 0)) return;
      QString text = value.toString();
      if (kinds[k] == &arrays.VN) text.remove(QLatin1Char('\'')).replace(QLatin1Char(','), QLatin1Char('.'));
      (*kinds[k])(row, static_cast<int>(index)) = std::move(text);
      return;
    }
  };

  const bool oneSeparator = separators.size() == 1;
  const QChar separator = oneSeparator ? separators[0] : QChar();
  qint64 number = 0;
  qsizetype from = 0;
  for (qsizetype i = 0; i < body.size(); ++i) {
    const QChar c = body[i];
    if (oneSeparator ? c != separator : !separators.contains(c)) continue;
    store(number++, body.mid(from, i - from));
    from = i + 1;
  }
}

}  // namespace core
