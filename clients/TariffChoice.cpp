/*
 * Picks the tariff of the open return and computes the DA-1 credit, the day bases and the
 * distribution constants by canton. Figures pass through numbered lists of texts that live as long
 * as the process: fnTarifDA1 and DA1Anrechnung read lists 16 and 17, so these must be filled
 * first. The ZH rate and the distribution constants come from text files, whose unreadable lines
 * are skipped and reported. The tax year is the program year minus one, while the file names carry
 * the program year itself.
 */
#include "clients/TariffChoice.h"

#include "clients/Kunde.h"
#include "clients/MasterValues.h"
#include "clients/PersonDetails.h"
#include "clients/StammLookups.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace clients {
namespace {

QHash<int, QStringList>& lists() {
  static QHash<int, QStringList> instance;
  return instance;
}

void message(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, QString()); }

// The lines of a text file; nothing when it is missing or cannot be read, which is reported
// with the file's name.
std::optional<QStringList> readLines(const QString& path) {
  // Carriage returns are dropped so that files with Windows line ends leave no stray character at
  // the end of a line.
  QFile file(platform::resolvePath(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = platform::win1252::decode(file.readAll());
  text.remove(QLatin1Char('\r'));
  return text.split(QLatin1Char('\n'));
}

// Reports the lines that were skipped as not of the expected shape, once per file.
void reportSkipped(const QString& path, const QStringList& numbers) {
  if (numbers.isEmpty()) return;
  message(QStringLiteral("%1: Zeile %2 nicht lesbar, übersprungen.").arg(path, numbers.join(QStringLiteral(", "))));
}

// A missing, empty or non-numeric entry counts as 0, so a divisor has to be tested before use.
double value(int list, int entry) { return RechenWert(list, entry).trimmed().toDouble(); }

QString kanton() { return gKunde().Kanton; }

bool in(const QString& code, std::initializer_list<const char*> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == QLatin1String(c); });
}

QString twoDigitYear() { return QString::number(core::gProjekt().Year() % 100).rightJustified(2, QLatin1Char('0')); }

// A finite number of at most 15 whole digits; nothing for any other text.
std::optional<double> number(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(v) && std::abs(v) < 1e15 ? std::optional<double>(v) : std::nullopt;
}

QString daTariffFile() {
  // The highest step reached wins: 2 gives b2, 7 gives b5. For program year 2024 and a count of 2
  // the name ends in TrfDA1b224.txt.
  const double children = value(16, 13);
  QString variant;
  if (children >= 5) variant = QStringLiteral("b5");
  else if (children >= 4) variant = QStringLiteral("b4");
  else if (children >= 3) variant = QStringLiteral("b3");
  else if (children >= 2) variant = QStringLiteral("b2");
  else if (children >= 1) variant = QStringLiteral("b1");
  else if (master::text(QStringLiteral("ZivilstandID")).trimmed() == QLatin1String("82") ||
           RechenWert(9, 9).trimmed() == QLatin1String("9"))
    variant = QStringLiteral("b");
  else variant = QStringLiteral("a");
  return core::gProjekt().Pfad + QStringLiteral("Stv\\DB\\TrfDA1") + variant + twoDigitYear() + QStringLiteral(".txt");
}

}  // namespace

// Creates an empty list for a new number. The reference points into the shared table and must not
// be used after resetRechenListen.
QStringList& RechenListe(int number) { return lists()[number]; }

QString RechenWert(int number, int entry) {
  const auto it = lists().constFind(number);
  if (it == lists().constEnd() || entry < 0 || entry >= it->size()) return {};
  return it->at(entry);
}

void SetRechenWert(int number, int entry, const QString& value) {
  if (entry < 0) return;
  // Gaps are filled with empty texts: writing entry 6 of an empty list leaves seven entries, the
  // first six "".
  QStringList& list = lists()[number];
  while (list.size() <= entry) list.append(QString());
  list[entry] = value;
}

void resetRechenListen() { lists().clear(); }

std::int16_t TarifCode(double value) {
  if (value > 0) return 3;
  return HasSpouse() ? 2 : 1;
}

// Cantons differ in what counts besides a spouse. A code that is in none of the branches keeps
// tariff 1.
std::int16_t TarifNachKanton(double a, double b) {
  const QString k = kanton();
  const bool spouse = HasSpouse();
  const bool single = master::flag(QStringLiteral("Einelternfam"));
  // The last four characters are the year: 12.03.2021 gives 2021, an empty text 0. In SO a
  // separation in 2021 still gives tariff 2 for 2023 (difference 2), but not for 2024.
  const int seit = master::text(QStringLiteral("ZivilstandSeit")).trimmed().right(4).toInt();
  const int year = gKunde().Jahr.trimmed().toInt();
  bool joint = false;
  if (k == QLatin1String("SZ")) joint = spouse;
  else if (in(k, {"NE", "VS", "VD", "TI"})) joint = spouse || single;
  else if (in(k, {"AG", "AI", "AR", "BE", "GL", "GR", "JU", "LU", "NW", "SG", "SH", "TG", "ZH"})) joint = spouse || a >= 1;
  else if (k == QLatin1String("FR")) joint = spouse || a >= 1 || b >= 1;
  else if (k == QLatin1String("BS")) joint = spouse || (single && a >= 1);
  else if (in(k, {"UR", "ZG"})) joint = spouse || (single && (a >= 1 || b >= 1));
  else if (k == QLatin1String("BL")) joint = spouse || single || (IstGetrennt() && seit >= year);
  else if (k == QLatin1String("SO")) joint = spouse || single || (IstGetrennt() && year - seit <= 2);
  return joint ? 2 : 1;
}

QString fnTarifDA1() {
  try {
    if (kanton() == QLatin1String("ZH")) {
      const QString path = daTariffFile();
      const auto lines = readLines(path);
      if (!lines) {
        message(QStringLiteral("Die Tarifdatei %1 wurde nicht gefunden.").arg(path));
        return {};
      }
      const double income = RechenWert(16, 32).remove(QLatin1Char('\t')).trimmed().toDouble();
      QString rate;
      QStringList skipped;
      for (int i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.trimmed().isEmpty()) continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        const auto threshold = parts.size() == 2 ? number(parts.at(0)) : std::nullopt;
        if (!threshold || !number(parts.at(1))) {
          skipped << QString::number(i + 1);
          continue;
        }
        // There is no break, so the last threshold not above the income wins, which relies on
        // ascending lines. With 0, 10000 and 20000, an income of 15000 takes the rate of 10000.
        if (*threshold <= income) rate = parts.at(1).trimmed();
      }
      reportSkipped(path, skipped);
      return rate;
    }
    // Outside ZH the rate is the sum of two quotients, each left out when its divisor is not
    // positive: 50 of 1000 and 30 of 1000 give "8".
    double rate = 0;
    if (value(16, 4) > 0) rate += value(17, 8) / value(16, 4);
    if (value(16, 1) > 0) rate += ((value(17, 3) - value(17, 25)) + (value(17, 4) - value(17, 26))) / value(16, 1);
    return QString::number(100 * rate, 'g', 15);
  } catch (const core::Error& error) {
    message(error.description() + QStringLiteral("Nr. ") + QString::number(error.number()) +
            QStringLiteral(" fnTarifDA1"));
    return {};
  }
}

QString DA1Anrechnung(double a, double b, double c, double d, double e, double f) {
  // Outside ZH, with a = 1000, b = 200, c = 30, d = 20, e = 100, f = 60 and a rate of 8, x is 100
  // and y is 72, so f limits the credit to 60 before rounding. An empty rate counts as 0.
  if (f <= 50) return {};
  const double x = e > 0 ? (c + d) * b / e : 0;
  double y = std::max(0.0, a - x) * fnTarifDA1().toDouble() / 100;
  if (kanton() == QLatin1String("ZH")) {
    // ZH has a further ceiling from list 17, which is held at 0 when the deductions exceed the two
    // sums.
    double cap = value(17, 8) + value(17, 7);
    for (const int entry : {15, 25, 26, 27, 28, 29}) cap -= value(17, entry);
    y = std::min(y, std::max(0.0, cap));
  }
  const QString rounded = core::FNRUND(core::Currency::fromDouble(std::min(f, y)));
  return core::formatPattern(core::Currency::parse(rounded).value_or(core::Currency()), u"#,###0.00");
}

void TagesBasisSetzen(const QString& kantonCode) {
  if (kantonCode == QLatin1String("BE") || kantonCode == QLatin1String("BL")) {
    // The real length of the tax year: program year 2025 gives the 366 days of 2024.
    const int days = QDate(core::gProjekt().Year() - 1, 1, 1).daysInYear();
    SetRechenWert(16, 6, QString::number(days));
    SetRechenWert(16, 7, QString::number(days));
    return;
  }
  SetRechenWert(16, 6, QStringLiteral("360"));
  SetRechenWert(16, 7, in(kantonCode, {"FR", "GR", "VD", "VS"}) ? QStringLiteral("365") : QStringLiteral("360"));
}

QString RepartitionsWert(const QString& key, bool nurMitBezeichnung) {
  const QString path = core::gProjekt().Pfad + QStringLiteral("REP_") + twoDigitYear() + QStringLiteral(".TXT");
  const auto lines = readLines(path);
  if (!lines) {
    message(QStringLiteral("Repartitions-Konstanten nicht gefunden.") + QStringLiteral(" (") + path +
            QLatin1Char(')'));
    return QStringLiteral("100");
  }
  QStringList skipped;
  QString result = QStringLiteral("100");
  for (int i = 0; i < lines->size(); ++i) {
    const QString& line = lines->at(i);
    if (line.trimmed().isEmpty()) continue;
    const QStringList parts = line.split(QLatin1Char('|'));
    const auto amount = parts.size() == 3 ? number(parts.at(2)) : std::nullopt;
    if (!amount) {
      skipped << QString::number(i + 1);
      continue;
    }
    if (parts.at(0).trimmed() != key.trimmed()) continue;
    if (nurMitBezeichnung && parts.at(1).trimmed().isEmpty()) continue;
    // Decimals are cut, not rounded: 87.9 gives 87. The first match ends the loop, so unreadable
    // lines after it are not reported.
    result = QString::number(static_cast<qint64>(*amount));
    break;
  }
  reportSkipped(path, skipped);
  return result;
}

bool SteuertypPasst() {
  const core::Projekt& p = core::gProjekt();
  const int type = master::text(QStringLiteral("STETypID")).trimmed().toInt();
  if (p.Kanton() != QLatin1String("BE")) return type == p.STETyp;
  if (p.STETyp == 4 || p.STETyp == 5) return type == 4 || type == 5;
  if (p.STETyp == 59 || p.STETyp == 60) return type == 59 || type == 60;
  return false;
}

bool IstUnterjaehrig() {
  ReturnContext& context = returnContext();
  // A count of 0 triggers the calculation first, because the comparison with the day basis below
  // needs the days.
  if (context.gTageSteuerpflicht == 0) CalcSteuerpflichtFaktor(QString(), QString(), QString());
  const core::Projekt& p = core::gProjekt();
  const std::int32_t basis = core::runState().gTageBasis;
  const QString lastYear = QString::number(p.Year() - 1);
  if (p.Kanton() == QLatin1String("SZ") && !p.Zwischen_Jahr &&
      master::text(QStringLiteral("SteuerpflVonSt")).trimmed().right(4) != lastYear) {
    // For SZ, when the liability did not start in the tax year, the days are counted from 1
    // January to its end. With a basis of 360, a count of 180 means a part year.
    const int days = core::FnAnzahlTage(QStringLiteral("01.01.") + lastYear, master::text(QStringLiteral("SteuerpflBisSt")),
                                        core::Currency::fromInt(basis));
    return basis > days;
  }
  if (context.gTageSteuerpflicht < basis) return true;
  if (p.Kanton() == QLatin1String("ZH")) {
    // In ZH a full count of days is still a part year when this value is positive; contains comes
    // first because the entry may be absent.
    const core::ValueArray& hidden = core::GHVD();
    return hidden.contains(1, 39) && hidden(1, 39).trimmed().toDouble() > 0;
  }
  return false;
}

}  // namespace clients
