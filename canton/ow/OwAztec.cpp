// The Obwalden barcode content: the records of the return's forms, compressed behind the
// prefix the tax office's reader expects, cut into the chunks of the Aztec symbols.
#include "canton/ow/OwAztec.h"
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/TaggedRecordSource.h"
#include "canton/common/TaggedRecords.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "exchange/AztecContent.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/Compression.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/TempDir.h"

#include <QDebug>

namespace canton::ow {
namespace {

// Used for values, form heads and the person record alike, so a ";" or line break in a title or
// name cannot shift the fields behind it.
constexpr TaggedCleaning kClean = TaggedCleaning::SeparatorsAndLineBreaks;
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
// The hidden value of page B with the days of the business year.
constexpr int kDays = 152;
// The payload size from which AztecChunks derives the number of chunks; the "<AZn>;" in front of a
// chunk is not counted in it.
constexpr int kChunk = 750;

// Pads with zeros to three digits, so 10 becomes "010"; a longer number would not be cut.
QString three(int field) { return QString::number(field).rightJustified(3, QLatin1Char('0')); }

// An "N" value: one with a point rounded half away from zero to whole units.
QString whole(const QString& value) {
  // Text without a point goes through untouched, even when it is no number, and so does text that
  // does not parse. Only an amount such as "1234.50" is rewritten, here to "1235".
  if (!value.contains(QLatin1Char('.'))) return value;
  const std::optional<core::Currency> amount = core::Currency::parse(value.trimmed());
  if (!amount) return value;
  // The amount is already whole after the rounding, so dividing the scaled integer by kScale drops
  // nothing.
  return QString::number(core::AufRunden(*amount).raw() / core::Currency::kScale);
}

// The records of one form on its arrays, with the notation of the lists: page, kind, index.
class Writer {
 public:
  // Keeps a reference, not a copy: the arrays must outlive the writer and already hold the
  // computed values.
  explicit Writer(const core::ValueArrays& a) : a_(a) {}

  const QString& va(int page, int i) const { return a_.VA(page, i); }
  const QString& vn(int page, int i) const { return a_.VN(page, i); }
  const QString& vr(int page, int i) const { return a_.VR(page, i); }

  void text(int field, int page, int i) { r.value(1, field, 1, 'A', va(page, i)); }
  void date(int field, int page, int i) { r.value(1, field, 1, 'D', va(page, i)); }
  // The argument order differs from the record's: the second position comes before the first.
  // n(721, v, 3, 2) therefore writes "2;721;3;N;", and a call with one number after the value sets
  // the second position.
  void n(int field, const QString& v, int second = 1, int first = 1, bool exact = false) {
    r.value(first, field, second, 'N', v, exact);
  }
  void neg(int field, const QString& v, int second) { r.negated(1, field, second, v); }
  // Records 995 and 996: the constant 2 and the business year's days, 360 when none are kept.
  void yearRecords() {
    n(995, QStringLiteral("2"));
    const QString days = a_.VD(kB, kDays).trimmed();
    n(996, days.isEmpty() ? QStringLiteral("360") : days);
  }

  // Public, because the content functions also call box() and text() on the records directly.
  AztecRecords r;

 private:
  const core::ValueArrays& a_;
};

}  // namespace

// Appends one record per call, so the order of the calls is the order in the barcode. A text "A;B"
// for field 10 becomes "1;010;1;A;A B;" between its marks, since the cleaning runs last, on the
// converted value.
void AztecRecords::value(int first, int field, int second, char type, const QString& value, bool exact) {
  // A blank value leaves the record out altogether, whereas "0" is not blank and is written.
  if (value.trimmed().isEmpty()) return;
  QString written;
  switch (type) {
    case 'N': written = exact ? value : whole(value); break;
    case 'D': written = AztecDatum(value); break;
    case 'Y': written = AztecJahr(value); break;
    case 'B': written = QStringLiteral("1"); break;
    default: written = value; break;
  }
  text_ += QStringLiteral("<WB>") + QString::number(first) + QLatin1Char(';') + three(field) + QLatin1Char(';') +
           QString::number(second) + QLatin1Char(';') + QLatin1Char(type) + QLatin1Char(';') + taggedCleaned(written, kClean) +
           QStringLiteral(";<WE>") + taggedLineEnd();
}

void AztecRecords::negated(int first, int field, int second, const QString& amount) {
  // Subtracting from 0 turns the sign, "1500" into "-1500". The exact flag passes the difference
  // on as FNDiff delivers it, and an empty result drops the record in value().
  value(first, field, second, 'N', core::FNDiff(QStringLiteral("0"), amount), true);
}

void AztecRecords::box(int field, int second, const QString& text) {
  if (!text.trimmed().isEmpty()) value(1, field, second, 'B', text);
}

namespace {

// The date "dd.mm.yyyy" a form's entry reads as; nothing when it reads as none.
std::optional<QString> readDate(const QString& value) {
  QString entry = value.trimmed();
  const QString date = core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"), 1);
  // The length check guarantees the positions that AztecDatum and AztecJahr cut at; the calendar
  // check turns away dates such as 31.02.2024.
  if (date.size() != 10 || !QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid()) return std::nullopt;
  return date;
}

}  // namespace

QString AztecDatum(const QString& value) {
  const std::optional<QString> date = readDate(value);
  // From "05.03.2024" the pieces "2024", "03" and "05" are joined to "20240305".
  return date ? date->mid(6, 4) + date->mid(3, 2) + date->left(2) : value;
}

QString AztecJahr(const QString& value) {
  const std::optional<QString> date = readDate(value);
  return date ? date->right(4) : value;
}

// Only reads the arrays, so the main return has to be computed beforehand, as form() does. The
// records follow the pages A to D.
QString AztecInhalt005(const core::ValueArrays& main) {
  Writer w(main);
  AztecRecords& r = w.r;
  w.text(10, kA, 1);
  // Field numbers rise in twos while the indices rise in ones: 30, 32, 34 and 36 take the values
  // 23 to 26.
  for (int k = 0; k < 4; ++k) w.text(30 + 2 * k, kA, 23 + k);
  r.box(20, 1, w.va(kA, 31));
  r.box(22, 1, w.va(kA, 33));
  r.box(24, 1, w.va(kA, 32));
  // At most one record 875 is written, and its second position names the box. If both boxes are
  // filled the first one wins; if neither is, box() writes nothing.
  if (!w.va(kA, 39).trimmed().isEmpty()) r.box(875, 1, w.va(kA, 39));
  else r.box(875, 3, w.va(kA, 40));
  w.text(38, kA, 34);
  w.text(40, kA, 35);
  for (int k = 0; k < 4; ++k) w.date(50 + 2 * k, kA, 13 + k);
  w.yearRecords();

  w.n(100, w.vn(kB, 0));
  for (int k = 0; k < 8; ++k) w.n(302 + k, w.vn(kB, 1 + k));
  for (int k = 0; k < 4; ++k) w.n(321 + k, w.vn(kB, 9 + k));
  w.n(328, w.vn(kB, 13));
  w.n(339, w.vr(kB, 0));
  for (int k = 0; k < 3; ++k) w.n(342 + k, w.vn(kB, 14 + k));
  w.n(348, w.vn(kB, 17));
  w.n(351, w.vn(kB, 18));
  w.n(352, w.vn(kB, 19));
  w.n(358, w.vn(kB, 20));
  w.n(368, w.vr(kB, 1));
  w.n(369, w.vr(kB, 2));
  w.neg(370, w.vn(kB, 21), 1);
  w.n(371, w.vr(kB, 3));
  w.n(372, w.vn(kB, 22));
  w.n(380, w.vn(kB, 24));
  // Exact: decimals stay, so "12.50" is not rounded to "13".
  w.n(390, w.vn(kB, 25), 1, 1, true);

  w.n(601, w.vn(kC, 0));
  w.n(602, w.vn(kC, 1));
  w.n(603, w.vr(kC, 0));
  for (int k = 0; k < 4; ++k) w.n(610 + k, w.vn(kC, 2 + k));
  // Shares field 610 with the first value of the loop above and is told apart by the second
  // position 2; it keeps its decimals.
  w.n(610, w.vn(kC, 11), 2, 1, true);
  w.n(615, w.vn(kC, 6));
  w.n(616, w.vn(kC, 7));
  for (int k = 0; k < 3; ++k) w.n(617, w.vn(kC, 8 + k), 1 + k);
  w.n(619, w.vr(kC, 1));
  w.n(620, w.vr(kC, 2));
  // Two blocks of the same layout, 18 indices apart: g = 1 reads the VN values from 30 on, g = 2
  // those from 12 on. The computed VR values are ordered differently, 4 and 6 against 3 and 5.
  for (int g = 1; g <= 2; ++g) {
    const bool one = g == 1;
    w.n(700, w.vn(kC, one ? 30 : 12), g);
    for (int k = 0; k < 6; ++k) w.n(701 + k, w.vn(kC, (one ? 32 : 14) + k), g);
    w.n(709, w.vn(kC, one ? 38 : 20), g);
    for (int line = 1; line <= 6; ++line) w.n(721, w.vn(kC, (one ? 38 : 20) + line), line, g);
    w.n(727, w.vn(kC, one ? 45 : 27), g);
    w.n(728, w.vn(kC, one ? 46 : 28), g);
    w.n(729, w.vr(kC, one ? 4 : 3), g);
    w.n(740, w.vn(kC, one ? 47 : 29), g);
    w.n(742, w.vr(kC, one ? 6 : 5), g);
  }
  w.n(744, w.vn(kC, 48));

  // Page D's amounts are written with the opposite sign. Block 1 takes VN 1 to 8, block 2 VN 10 to
  // 17.
  for (int g = 1; g <= 2; ++g) {
    const bool one = g == 1;
    for (int k = 0; k < 7; ++k) w.neg(801 + k, w.vn(kD, (one ? 1 : 10) + k), g);
    w.neg(809, w.vr(kD, one ? 0 : 1), g);
    w.neg(810, w.vn(kD, one ? 8 : 17), g);
    w.neg(819, w.vr(kD, one ? 2 : 3), g);
  }
  for (int g = 1; g <= 2; ++g) {
    r.box(860, g, w.va(kD, 11 + g));
    r.box(862, g, w.va(kD, 13 + g));
  }
  return r.text();
}

QString AztecInhalt007(const core::ValueArrays& pages) {
  Writer w(pages);
  AztecRecords& r = w.r;
  if (!w.va(kA, 43).trimmed().isEmpty()) r.box(875, 1, w.va(kA, 43));
  else r.box(875, 3, w.va(kA, 42));
  w.text(10, kA, 1);
  for (int k = 0; k < 4; ++k) w.text(30 + 2 * k, kA, 22 + k);
  r.box(20, 1, w.va(kA, 37));
  r.box(22, 1, w.va(kA, 38));
  r.box(24, 1, w.va(kA, 39));
  w.text(38, kA, 36);
  w.text(40, kA, 35);
  // Unlike in AztecInhalt005 the dates do not lie side by side, as record 52 comes from index 40;
  // hence single calls instead of a loop.
  w.date(50, kA, 15);
  w.date(52, kA, 40);
  w.date(54, kA, 16);
  w.date(56, kA, 17);
  w.yearRecords();

  // Page B: column 1 the odd index, column 2 the even one below it.
  struct Pair {
    int field;
    // Chooses the array: true reads VR, false VN. The two count their indices separately, so the
    // same even index may occur once for each.
    bool computed;
    int even;  // the even index; column 1 takes even + 1
  };
  // The order of the entries is the order of the records. The table stops at 249 because the three
  // lines of 252 come before 259, where kProfitEnd goes on.
  static constexpr Pair kProfit[] = {{105, false, 0},  {130, false, 2},  {141, false, 4},  {142, false, 6},  {150, false, 8},
                                     {152, false, 10}, {198, false, 12}, {199, true, 0},   {202, false, 14}, {204, false, 16},
                                     {211, false, 18}, {212, false, 20}, {213, false, 22}, {246, false, 24}, {214, false, 26},
                                     {215, false, 28}, {243, false, 30}, {248, false, 32}, {249, true, 2}};
  static constexpr Pair kProfitEnd[] = {{259, true, 4}, {270, false, 44}, {279, true, 6}, {369, true, 8}};
  for (int g = 1; g <= 2; ++g) {
    // Column 1 adds 1 and column 2 adds 0: {105, false, 0} reads VN 1 for column 1 and VN 0 for
    // column 2.
    const int shift = g == 1 ? 1 : 0;
    auto pick = [&](const Pair& p) { return p.computed ? w.vr(kB, p.even + shift) : w.vn(kB, p.even + shift); };
    for (const Pair& p : kProfit) w.n(p.field, pick(p), g);
    for (int line = 1; line <= 3; ++line) w.n(252, w.vn(kB, 34 + 2 * (line - 1) + shift), line, g);
    for (const Pair& p : kProfitEnd) w.n(p.field, pick(p), g);
    // Stays out of the tables because pick() feeds only n(), while this amount is negated; 371 and
    // 372 follow here to keep the record order.
    w.neg(370, w.vn(kB, 40 + shift), g);
    w.n(371, w.vn(kB, 42 + shift), g);
    w.n(372, w.vn(kB, 46 + shift), g);
  }

  // Page C: column 1 the even index, column 2 the odd one.
  static constexpr Pair kCapital[] = {{410, false, 8},  {420, false, 10}, {430, false, 12}, {441, false, 14}, {442, false, 16},
                                      {450, false, 18}};
  static constexpr Pair kCapitalMid[] = {{490, true, 0},   {501, false, 26}, {502, false, 28}, {504, false, 30},
                                         {505, false, 32}, {506, false, 34}, {507, false, 36}};
  static constexpr Pair kCapitalEnd[] = {{530, true, 2}, {741, true, 4}};
  for (int g = 1; g <= 2; ++g) {
    // The shift is turned round against page B: {410, false, 8} reads index 8 for column 1 and 9
    // for column 2.
    const int shift = g == 1 ? 0 : 1;
    auto pick = [&](const Pair& p) { return p.computed ? w.vr(kC, p.even + shift) : w.vn(kC, p.even + shift); };
    for (int line = 1; line <= 4; ++line) w.n(402, w.vn(kC, 2 * (line - 1) + shift), line, g);
    for (const Pair& p : kCapital) w.n(p.field, pick(p), g);
    for (int line = 1; line <= 3; ++line) w.n(481, w.vn(kC, 20 + 2 * (line - 1) + shift), line, g);
    for (const Pair& p : kCapitalMid) w.n(p.field, pick(p), g);
    for (int line = 1; line <= 3; ++line) w.n(521, w.vn(kC, 38 + 2 * (line - 1) + shift), line, g);
    for (const Pair& p : kCapitalEnd) w.n(p.field, pick(p), g);
  }
  // These two exist for column 2 only, so they stand outside the loop with a fixed second
  // position.
  w.n(743, w.vn(kC, 44), 2);
  w.n(744, w.vr(kC, 6), 2);

  // Page D: column 1 the odd index, column 2 the even one.
  for (int g = 1; g <= 2; ++g) {
    const int shift = g == 1 ? 1 : 0;
    for (int k = 0; k < 7; ++k) w.neg(801 + k, w.vn(kD, 2 * k + shift), g);
    w.neg(809, w.vr(kD, shift), g);
    w.neg(810, w.vn(kD, 14 + shift), g);
    w.neg(819, w.vr(kD, 2 + shift), g);
    // Records 841 to 843: column 1 the even index here.
    for (int k = 0; k < 3; ++k) w.n(841 + k, w.vn(kD, 18 + 2 * k + (1 - shift)), g);
  }
  r.box(860, 1, w.va(kD, 6));
  r.box(860, 2, w.va(kD, 7));
  return r.text();
}

// Everything comes from page A of the second arrays. The loop over b writes runs of up to three
// neighbouring fields, each run from neighbouring indices.
QString AztecInhalt089(const core::ValueArrays& pages) {
  Writer w(pages);
  w.text(10, kA, 0);
  for (int k = 0; k <= 16; ++k) w.n(100 + k, w.vn(kA, 58 + k));
  for (int k = 0; k < 3; ++k) w.n(120, w.vn(kA, 75 + k), 1 + k);
  w.n(121, w.vn(kA, 78));
  for (int b = 0; b <= 2; ++b) {
    // The middle one of the three has no records 162, 165, 168 and 175; its indices 10, 13, 16 and
    // 22 are passed over.
    const bool outer = b != 1;
    w.n(131 + b, w.vr(kA, 21 + b));
    w.n(154 + b, w.vn(kA, 6 + b));
    if (outer) {
      w.n(161 + b, w.vn(kA, 9 + b));
      w.n(164 + b, w.vn(kA, 12 + b));
      w.n(167 + b, w.vn(kA, 15 + b));
    }
    w.n(171 + b, w.vn(kA, 18 + b));
    if (outer) w.n(174 + b, w.vn(kA, 21 + b));
    w.n(187 + b, w.vr(kA, 24 + b));
    // Only 190 and 191 are written, with their decimals.
    if (b < 2) w.n(190 + b, w.vr(kA, 33 + b), 1, 1, true);
    w.n(221 + b, w.vn(kA, 24 + b));
    w.n(224 + b, w.vn(kA, 27 + b));
    w.n(227 + b, w.vn(kA, 30 + b));
    w.n(231 + b, w.vn(kA, 33 + b));
    w.n(234 + b, w.vn(kA, 36 + b));
    w.n(237 + b, w.vn(kA, 39 + b));
    w.n(241 + b, w.vn(kA, 42 + b));
    // The same field holds three values, told apart by the second position. For b = 1 and c = 3
    // this is record 245 with index 45 + 6 + 1 = 52.
    for (int c = 1; c <= 3; ++c) w.n(244 + b, w.vn(kA, 45 + 3 * (c - 1) + b), c);
    w.n(280 + b, w.vr(kA, 27 + b));
  }
  w.n(283, w.vn(kA, 54), 1, 1, true);
  w.n(287, w.vn(kA, 56));
  // Record 288 has two parts: the first rounded to whole units, the second, from index 55, with
  // its decimals.
  w.n(288, w.vn(kA, 57), 1);
  w.n(288, w.vn(kA, 55), 2, 1, true);
  return w.r.text();
}

QString AztecFormularSchreiben(const QString& number, const QString& title, const QString& records) {
  // Can only happen for the segment accounts: the two returns always carry record 995 from
  // yearRecords().
  if (records.isEmpty()) return {};
  return taggedRecord("<FB>", {number, QStringLiteral("1"), QStringLiteral("1"), title}, "<FD>", kClean) + records +
         QStringLiteral("<FE>") + taggedLineEnd();
}

QString AztecKopf(const AztecHead& h) {
  // The reader goes by position, so the empty entries hold places and must not be removed.
  const QString head = taggedRecord("00<VB>",
                                    {h.version, QStringLiteral("1"), h.created.toString(QStringLiteral("yyyyMMdd")),
                                     QStringLiteral("5"), h.canton, QStringLiteral("1"), QString::number(h.taxPeriod), QString(),
                                     QString(), QStringLiteral("Fiskaro ") + h.programVersion, QStringLiteral("J")},
                                    "<VE>", kClean);
  // Name, first name and place are cut to 30 characters; street and post code go in at full
  // length. A blank birth date stays an empty field.
  const QString person = taggedRecord("<HB>",
                                      {h.pid, QString(), h.name.left(30), h.firstName.left(30),
                                       h.birthDate.trimmed().isEmpty() ? QString() : AztecDatum(h.birthDate.trimmed()), h.street,
                                       h.postCode, h.place.left(30)},
                                      "<HE>", kClean);
  return head + person;
}

QString AztecSchluss(const QString& working, const QString& pid, const QByteArray& compressed) {
  // The length counts the characters of the uncompressed text, 1234 giving "00001234". With a
  // length of up to eight digits the prefix is 2 + 8 + 1 + 50 = 61 characters long.
  QString final = QStringLiteral("05") + QString::number(working.size()).rightJustified(8, QLatin1Char('0')) +
                  QLatin1Char('1') + pid.trimmed().left(50).leftJustified(50, QLatin1Char(' ')) +
                  exchange::aztecText(compressed);
  // Must come before the end mark is added and needs compressed content of at least two bytes;
  // otherwise it would eat into the PID's padding. WriteBarcodeXml does not get here with an empty
  // result.
  final.chop(2);
  return final + QStringLiteral("<#E>");
}

QStringList AztecChunks(const QString& final) {
  const auto k = static_cast<int>(final.size());
  // Rounds up: 750 characters need one chunk, 751 need two.
  const int count = (k + kChunk - 1) / kChunk;
  QStringList chunks;
  // Leaves before the division by count, which would fail for an empty text.
  if (count == 0) return chunks;
  // The chunks are made about equal instead of filling the first ones. 1600 characters give 3
  // chunks of 533, 533 and 534, the last taking the remainder.
  const int length = k / count;
  for (int i = 1; i <= count; ++i) {
    const int from = (i - 1) * length;
    chunks << QStringLiteral("<AZ%1>;").arg(i) + final.mid(from, i < count ? length : k - from);
  }
  return chunks;
}

namespace {

QString master(const char* key) { return taggedMasterOfReturn(key); }

AztecHead headOfReturn() {
  const core::Projekt& p = core::gProjekt();
  AztecHead h;
  h.version = p.BarcodeVer;
  h.created = platform::clock::today();
  h.canton = p.Kanton();
  // The tax period is the year before the program's year: 2025 gives 2024.
  h.taxPeriod = p.Year() - 1;
  h.programVersion = p.Version;
  h.pid = master("PID");
  h.name = master("NameSt");
  h.firstName = master("VornameSt");
  h.birthDate = master("GeburtsDSt");
  h.street = master("Strasse");
  h.postCode = master("PLZ");
  h.place = master("Ort");
  return h;
}

// A form read and computed, then its records.
QString form(const char* number, const char* title, const char* key, const char* pages, const char* code,
             QString (*records)(const core::ValueArrays&), bool mainForm) {
  core::CantonLayer& layer = core::cantonLayer();
  // Reading, computing and writing must keep this order, because the records come straight from
  // the arrays the calculation filled. mainForm picks both the calculation and the arrays it
  // leaves its values in, so the two cannot diverge.
  layer.KantonLesen(QLatin1String(key), QLatin1String(pages));
  if (mainForm) layer.KalkHauptformular();
  else layer.KalkForm(QLatin1String(code));
  return AztecFormularSchreiben(QLatin1String(number), QString::fromUtf8(title), records(core::valueArrays(mainForm)));
}

// The open page as it was when the content writer started: its value arrays, its hand-over
// records and the current form, which reading the other forms replaces.
class KeptPage {
 public:
  KeptPage()
      : pages_(core::valueStore().pages),
        main_(core::valueStore().mainForm),
        records_(core::valueStore().gUebergabePages),
        mainRecord_(core::valueStore().gUebergabeGH),
        form_(core::gTaxForm()) {}
  // Runs on every way out of the scope, an exception included. The copies are moved back, as they
  // are not needed again.
  ~KeptPage() {
    core::ValueStore& store = core::valueStore();
    store.pages = std::move(pages_);
    store.mainForm = std::move(main_);
    store.gUebergabePages = std::move(records_);
    store.gUebergabeGH = std::move(mainRecord_);
    core::gTaxForm() = std::move(form_);
  }
  // A second copy would write the same state back once more, at a later time.
  KeptPage(const KeptPage&) = delete;
  KeptPage& operator=(const KeptPage&) = delete;

 private:
  core::ValueArrays pages_;
  core::ValueArrays main_;
  decltype(core::ValueStore::gUebergabePages) records_;
  QString mainRecord_;
  core::TaxForm form_;
};

}  // namespace

QString OwAztecText() {
  // Has to stand before the first form() call and needs a name: a temporary would put the page
  // back at once, and the forms read afterwards would replace it.
  const KeptPage kept;
  QString text = AztecKopf(headOfReturn());
  if (core::gProjekt().Kapital) {
    text += form("005", "Steuererklärung", "GHS GH", "ABCD", "GH", AztecInhalt005, true);
    text += form("089", "Spartenrechnung", "SRA SR", "AB--", "SR", AztecInhalt089, false);
  } else {
    text += form("007", "Steuererklärung", "VJS VJ", "ABCD", "VJ", AztecInhalt007, false);
  }
  return text;
}

QString OwInternalCopyPath() {
  QString pid = master("PID");
  // Only ASCII letters and digits and the three signs stay, so "12/34-A" becomes "1234-A" and the
  // PID adds no folder level to the path.
  pid.removeIf([](QChar c) {
    return !(c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-')));
  });
  const core::Projekt& p = core::gProjekt();
  return platform::tempDir() + QLatin1Char('/') + p.Kanton() + QLatin1Char('/') + pid + QLatin1Char('_') +
         QString::number(p.Year() - 1) + QLatin1Char('_') + p.Kanton() + QStringLiteral(".txt");
}

// The name carries neither PID nor period, so all returns of a canton share this one path.
QString OwSettingsCopyPath() { return exchange::barcodeFileFolder() + core::gProjekt().Kanton() + QStringLiteral(".txt"); }

// The answer is empty on success and failure alike; a failure shows in the print run's
// barcodeFailed.
QString WriteBarcodeXml() {
  const QString text = OwAztecText();
  if (core::runState().gInternalMode) {
    // Without a temporary folder neither copy is written, not even the one in the barcode folder.
    // A failed copy is only logged and the barcode goes on.
    for (const QString& path : {OwInternalCopyPath(), OwSettingsCopyPath()})
      if (!platform::tempDir().isEmpty() && !writeTaggedCopy(path, text))
        qWarning() << "the readable barcode copy could not be written:" << path;
  }
  const QByteArray compressed = exchange::fnCompress(text, false);
  if (compressed.isEmpty()) {
    // Empties the store, so that BarcodeAztecData cannot deliver the chunks of an earlier run.
    exchange::setAztecChunks({});
    forms::printRun().barcodeFailed = true;
    return {};
  }
  exchange::setAztecChunks(AztecChunks(AztecSchluss(text, master("PID"), compressed)));
  return {};
}

// The qualifier is needed: the bare name would find this member, not the free function.
QString OwCantonLayer::WriteBarcodeXml(bool) { return ow::WriteBarcodeXml(); }
// Reads the store that WriteBarcodeXml fills, so that has to run first.
QString OwCantonLayer::BarcodeAztecData(std::int16_t n) { return exchange::aztecChunk(n); }

}  // namespace canton::ow
