/*
 * Turns the deadline browser's stored texts into widths, filters, a search column and options, and
 * writes widths and filters back in a form the readers accept. The number of separators is the
 * test of a stored list: one saved for 40 columns is refused when read for 39.
 */
#include "office/FristenEinstellungen.h"

#include "office/FristenSpalten.h"

#include <algorithm>

namespace office {
namespace {

const QChar kSep(0xFF);

}  // namespace

std::vector<int> FristenSpaltenBreiten(const QString& stored, int columns) {
  std::vector<int> widths(columns, 0);
  const auto& info = fristenSpalten();
  if (stored.count(kSep) == columns) {
    const QStringList fields = stored.split(kSep);
    for (int c = 0; c < columns; ++c) widths[c] = fields.value(c).trimmed().toInt();
  } else {
    for (int c = 0; c < std::min(columns, 25); ++c) widths[c] = info[c].width;
  }
  // GespeicherteBreiten writes a width of 0 as 50, so the test here takes in 50; columns 25 to 38
  // are replaced only at 0 and keep a stored 50.
  if (columns > 24 && widths[24] <= 50) widths[24] = 1000;
  for (int c = 25; c < std::min(columns, 39); ++c)
    if (widths[c] == 0) widths[c] = info[c].width;
  return widths;
}

QString GespeicherteBreiten(const std::vector<int>& widths) {
  QString text;
  for (int width : widths) text += QString::number(std::max(50, width)) + kSep;
  return text;
}

std::optional<QStringList> GespeicherteFilter(const QString& stored, int columns) {
  if (stored.isEmpty() || stored.startsWith(QLatin1Char('0')) || stored.count(kSep) != columns ||
      stored.contains(QStringLiteral("(Alle) ") + kSep))
    return std::nullopt;
  QStringList fields = stored.split(kSep);
  QStringList filters;
  for (int c = 0; c < columns; ++c) filters << fields.value(c);
  return filters;
}

QString FilterText(const QStringList& filters) {
  // The leading separator stands for column 0, so 40 columns give 1 + 39 separators, the count
  // GespeicherteFilter expects.
  QString text(kSep);
  for (int c = 1; c < filters.size(); ++c) text += filters.at(c).trimmed() + kSep;
  return text;
}

int SuchSpalte(const QString& stored) {
  bool ok = false;
  const int column = stored.trimmed().toInt(&ok);
  return ok ? std::max(2, column) : 13;
}

bool OptionGesetzt(const QString& stored) { return stored.trimmed() == QLatin1String("1"); }

}  // namespace office
