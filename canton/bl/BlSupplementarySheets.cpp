// The supplementary sheets EB 01 to EB 05, EB 06, EB 08, EB SR, EB 12, the extension request and
// the power of attorney, each on a copy of the open sheet's arrays.
#include "canton/bl/BlSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Numbers.h"
#include "federal/FederalReader.h"
#include "federal/SharedSteps.h"

namespace canton::bl {
namespace {

const QString kZero = QStringLiteral("0");

// The flags of these sheets are compared trimmed.
bool flag(Sheet& s, int page, int i) { return s.onTrimmed(page, i); }

}  // namespace

void writeSheetHeader(Sheet& s) {
  s.a(kA, 0) = s.master("NameSt");
  s.a(kA, 1) = s.master("RegisterNr");
  s.a(kA, 2) = s.master("BeginnGJahr");
  s.a(kA, 3) = s.master("EndeGJahr");
}

// Eight blocks, each with ten N fields and three R fields. Block k = 1 reads N010 to N015 and
// fills N016 to N019 and R003 to R005. Each line uses results written above it, so the order has
// to stay.
void KalkFormE1On(Sheet& s) {
  writeSheetHeader(s);
  for (int k = 0; k <= 7; ++k) {
    const int n = 10 * k;
    const int r = 3 * k;
    s.r(kA, r) = s.sumN(kA, n, n + 1);
    s.r(kA, r + 1) = s.sumN(kA, n + 2, n + 3);
    // With its flag off, the block keeps the stored value of this field, and the differences below
    // work with that value.
    if (flag(s, kA, k + 1)) s.n(kA, n + 6) = core::FN_Prozent_Von(s.r(kA, r + 1), s.n(kA, n + 5), 9, 0);
    s.n(kA, n + 7) = core::FN_Diff(s.n(kA, n + 4), s.n(kA, n + 6));
    s.n(kA, n + 8) = core::FN_Diff(s.r(kA, r), s.n(kA, n + 4));
    s.n(kA, n + 9) = core::FN_Diff(s.r(kA, r + 1), s.n(kA, n + 6));
    s.r(kA, r + 2) = core::Fn_Max(kZero, core::FN_Diff(s.n(kA, n + 9), s.n(kA, n + 8)));
  }
  // The steps of 10 and 3 pick the same field of each block: N007, N017 up to N077, and R002, R005
  // up to R023.
  s.r(kA, 24) = s.sumN(kA, 7, 77, 10);
  s.r(kA, 25) = s.sumR(kA, 2, 23, 3);
}

void KalkFormE2On(Sheet& s) {
  writeSheetHeader(s);
  // The line differences of the first four lines; the later lines keep what is typed.
  for (int i = 0; i <= 3; ++i) {
    s.n(kA, 5 * i + 2) = core::FN_Diff(s.n(kA, 5 * i), s.n(kA, 5 * i + 1));
    s.n(kA, 5 * i + 4) = core::FN_Diff(s.n(kA, 5 * i + 2), s.n(kA, 5 * i + 3));
  }
  // Both totals run over all twelve lines of five fields, typed or computed, so they come after
  // the differences above.
  s.r(kA, 0) = s.sumN(kA, 2, 57, 5);
  s.r(kA, 1) = s.sumN(kA, 4, 59, 5);
  for (int i = 0; i <= 1; ++i) {
    const int a = 6 * i;
    // Two blocks of six fields, from N060 and from N066. Each flagged step feeds the next one;
    // where a flag is off, the value already in the field is carried on.
    s.r(kA, i + 2) = core::FN_Diff(s.n(kA, 60 + a), s.n(kA, 61 + a));
    if (flag(s, kA, 2)) s.n(kA, 62 + a) = core::Trm(core::AufRunden(s.num(kA, 60 + a) / core::Currency::fromInt(3)));
    if (flag(s, kA, 3)) s.n(kA, 63 + a) = core::Fn_Max(kZero, core::FN_Diff(s.r(kA, i + 2), s.n(kA, 62 + a)));
    if (flag(s, kA, 4)) s.n(kA, 65 + a) = core::FN_Diff(s.n(kA, 63 + a), s.n(kA, 64 + a));
  }
  for (int i = 0; i <= 3; ++i) {
    const int a = 9 * i;
    // Four blocks of nine fields start at N072, N081, N090 and N099; the first two take 5 %, the
    // last two 10 %. With 200 in N074 the first block gets 10 in N077; with 200 in N092 the third
    // gets 20 in N095.
    const std::int64_t rate = i <= 1 ? 5 : 10;
    if (flag(s, kA, 5)) s.n(kA, 74 + a) = core::FN_Diff(s.n(kA, 72 + a), s.n(kA, 73 + a));
    if (flag(s, kA, 6)) s.n(kA, 76 + a) = core::FN_Diff(s.n(kA, 74 + a), s.n(kA, 75 + a));
    // The rate applies to the difference before N075 is taken off, not to N076.
    if (flag(s, kA, 7)) s.n(kA, 77 + a) = core::Trm(s.num(kA, 74 + a) * rate / core::Currency::fromInt(100));
    if (flag(s, kA, 8)) s.n(kA, 78 + a) = core::Fn_Max(kZero, core::FN_Diff(s.n(kA, 76 + a), s.n(kA, 77 + a)));
    if (flag(s, kA, 9)) s.n(kA, 80 + a) = core::FN_Diff(s.n(kA, 78 + a), s.n(kA, 79 + a));
  }
}

void KalkFormEEOn(Sheet& s) { writeSheetHeader(s); }

void KalkFormE3On(Sheet& s) {
  writeSheetHeader(s);
  s.r(kA, 0) = s.sumN(kA, 0, 4);
  s.r(kA, 1) = s.sumN(kA, 5, 9);
  s.r(kA, 2) = s.sumN(kA, 10, 14);
}

void KalkFormE4On(Sheet& s) {
  writeSheetHeader(s);
  s.r(kA, 0) = s.sumN(kA, 0, 10);
  s.r(kA, 1) = s.sumN(kA, 11, 16);
  // Six lines of five fields, the ones AufstellungFeldZiel gives to the seven-column table: line k
  // = 5 is N044 less N045 to N048, into R007. A negative line becomes 0 here, so it cannot reduce
  // the total in R008.
  for (int k = 0; k <= 5; ++k)
    s.r(kA, k + 2) = core::Fn_Max(kZero, core::FN_Diff(s.n(kA, 5 * k + 19), s.sumN(kA, 5 * k + 20, 5 * k + 23)));
  s.r(kA, 8) = s.sumR(kA, 2, 7);
}

namespace {

// Items of the continuation sheets' page-A records summed by value into the fields.
void carryOver(Sheet& s, int page, int firstField, std::initializer_list<int> items) {
  int field = firstField;
  for (const int item : items) {
    // One total per item over the three continuation records, written to consecutive fields: items
    // 1, 2, 3 from field 57 on fill N057, N058 and N059.
    core::Currency total;
    for (const char* group : {"WJ1", "WJ2", "WJ3"}) total += amountIn(s.item(QLatin1String(group), kA, item));
    s.n(page, field++) = core::Trm(total);
  }
}

// The second value of each line follows the first while it is empty.
void secondValues(Sheet& s, int page) {
  // Nineteen lines of three fields. A second value holding only blanks counts as empty. Once
  // filled it no longer follows, so a later change of the first value does not reach it.
  for (int i = 0; i <= 18; ++i)
    if (s.n(page, 3 * i + 1).trimmed().isEmpty()) s.n(page, 3 * i + 1) = s.n(page, 3 * i);
}

}  // namespace

void KalkFormWJOn(Sheet& s) {
  writeSheetHeader(s);
  // Only the first sheet collects amounts from other records; a continuation sheet just completes
  // and totals its own lines.
  const bool first = s.in().group == QLatin1String("WJ0");
  secondValues(s, kA);
  if (first && s.on(kA, 1)) carryOver(s, kA, 57, {1, 2, 3});
  // Column c takes every third field, for c = 1 N001, N004 up to N058. The second values and the
  // carried amounts must be in place before this.
  for (int c = 0; c <= 2; ++c) s.r(kA, 3 + c) = s.sumN(kA, c, 57 + c, 3);
  secondValues(s, kB);
  if (first && s.on(kB, 0)) carryOver(s, kB, 57, {4, 5, 6});
  if (first && s.on(kB, 1)) {
    int field = 60;
    // Item 3 is skipped, yet the target fields stay consecutive: items 1, 2 and 4 go to N060, N061
    // and N062.
    for (const int item : {1, 2, 4}) s.n(kB, field++) = core::Trm(amountIn(s.item(QStringLiteral("DA2"), kA, item)));
  }
  // This line of page B stays empty. secondValues may just have filled N055 from N054, so the
  // clearing comes after it and before the column totals.
  for (const int i : {54, 55, 56}) s.n(kB, i).clear();
  for (int c = 0; c <= 2; ++c) s.r(kB, 6 + c) = s.sumN(kB, c, 60 + c, 3);
}


// EB 12: the client's address and register number, each linked line from its salary
// certificate's record; a list holding amounts asks to be saved when left.
void KalkFormBLOn(Sheet& s, const std::function<QString()>& nameVorname, const std::function<void()>& markChanged) {
  federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BL")), 0, -1, -1, kA);
  // The layer's name function returns empty text while no client is open, so the field is then
  // emptied and the calculation goes on.
  s.a(kA, 5) = nameVorname();
  s.a(kA, 6) = s.master("RegisterNr");
  for (int i = 0; i <= 25; ++i) {
    if (!s.on(kB, i)) continue;
    const QString group = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    QStringList parts;
    // Empty parts are dropped before joining, so the text has no doubled or trailing commas.
    for (int item = 2; item <= 6; ++item)
      if (const QString part = s.item(group, kA, item).trimmed(); !part.isEmpty()) parts << part;
    s.a(kB, i) = parts.join(QStringLiteral(", "));
    s.n(kB, i) = s.item(group, kA, 1);
  }
  if (!s.sumN(kB, 0, 15).isEmpty() || !s.sumN(kA, 0, 15).isEmpty()) markChanged();
}

void KalkFormFROn(Sheet& s) {
  // Set before the flag is tested, so the year before the tax year is refreshed even when the
  // client's data below is left as typed.
  s.a(kA, 31) = QString::number(s.in().year - 1);
  if (!s.on(kA, 0)) return;
  s.a(kA, 3) = s.master("PID");
  s.a(kA, 28) = s.master("NameSt");
  s.a(kA, 29) = s.master("VornameSt");
  s.a(kA, 21) = s.master("Strasse");
  s.a(kA, 30) = s.master("Postfach");
  s.a(kA, 22) = s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
}

void KalkFormVVOn(Sheet& s) {
  federal::FillDateIfEmpty(s.arrays(), 18, kA);
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BL")), 19, kA, 0);
  if (!s.on(kA, 0)) return;
  // The position in this list is the field index: PID goes to A000, EmailSt to A008. The bound of
  // the loop below must match the length of the list.
  const char* columns[] = {"PID", "RegisterNr", "NameSt", "Zustandig", "Strasse", "PLZ", "Ort", "TelGSt", "EmailSt"};
  for (int i = 0; i < 9; ++i) s.a(kA, i) = s.master(columns[i]);
}

// EB SR.
namespace {

core::Currency val(Sheet& s, int i) { return amountIn(s.n(kA, i)); }
QString text(core::Currency c) { return core::RmNull(c.toString()); }

}  // namespace

// The sections run in calculation order, because each reads R fields written by earlier ones.
// Column 0 of the three-column lines belongs to neither segment, column 1 to segment 1 and column
// 2 to segment 2.
void KalkFormSROn(Sheet& s) {
  using core::FnAdd;
  using core::FNDiff;
  federal::FillDateIfEmpty(s.arrays(), 6, kA);
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BL")), 5, kA, 0);
  s.a(kA, 0) = s.master("NameSt") + QLatin1Char(' ') + s.master("VornameSt");
  s.a(kA, 1) = s.master("RegisterNr");
  s.a(kA, 2) = s.master("BeginnGJahr");
  s.a(kA, 3) = s.master("EndeGJahr");
  // Both helpers return references, so they can be assigned to, and a later read sees the new
  // value.
  auto n = [&s](int i) -> QString& { return s.n(kA, i); };
  auto r = [&s](int i) -> QString& { return s.r(kA, i); };

  // 3. The results of the two segments and their shares.
  r(0) = s.sumN(kA, 0, 1);
  r(1) = s.sumN(kA, 2, 3);
  r(2) = s.sumN(kA, 4, 5);
  r(5) = FNDiff(FnAdd({n(0), n(2)}), n(4));
  r(6) = FNDiff(FnAdd({n(1), n(3)}), n(5));
  r(3) = FNDiff(FnAdd({r(0), r(1)}), r(2));
  for (int i = 0; i <= 5; ++i) r(i + 7) = s.sumN(kA, 3 * i + 6, 3 * i + 8);
  // In each column the first five lines count positive and the sixth is taken off; for c = 1 that
  // is N007, N010, N013, N016 and N019 less N022, into R015.
  for (int c = 0; c <= 2; ++c) r(14 + c) = FNDiff(FnAdd({n(6 + c), n(9 + c), n(12 + c), n(15 + c), n(18 + c)}), n(21 + c));
  r(13) = FNDiff(FnAdd({r(7), r(8), r(9), r(10), r(11)}), r(12));
  // R018 to R020 split this total by column. The first section has no column 0, so R018 is R014
  // alone.
  r(17) = FnAdd({r(3), r(13)});
  r(18) = r(14);
  r(19) = FnAdd({r(5), r(15)});
  r(20) = FnAdd({r(6), r(16)});
  // Segment 1's share in percent: 300 in R019 and 100 in R020 give 75, and R021 gets the remaining
  // 25. R022 also splits N032 and N044 further down.
  r(22) = core::FN_Prozent(r(19), FnAdd({r(19), r(20)}), 9, 2);
  r(21) = text(core::Currency::fromInt(100) - amountIn(r(22)));

  // 4. The first allocated item.
  n(28) = s.sumN(kA, 29, 31);
  n(32) = FNDiff(n(24), n(28));
  n(34) = core::FN_Prozent_Von(n(32), r(22), 9, 0);
  // Taken as the remainder rather than as a second percentage, so both parts add up to N032
  // whatever the rounding.
  n(35) = FNDiff(n(32), n(34));

  // 5. The flat part of N036: at most 5 % of each part of its base.
  const core::Currency base0 = amountIn(FnAdd({n(6), n(9)}));
  const core::Currency parts[] = {base0, val(s, 16), val(s, 17)};
  const core::Currency base = parts[0] + parts[1] + parts[2];
  const core::Currency flat = val(s, 36);
  // With parts 600, 300 and 100 the limit is 50. An N036 of 40 lies below it and is spread as 24,
  // 12 and 4; an N036 of 80 gives 30, 15 and 5, and the other 30 go to N044 to be split by R022.
  const bool belowFlat = flat < base * 5 / core::Currency::fromInt(100);
  if (s.on(kA, 1)) {
    for (int i = 0; i <= 2; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      // This test comes first because the next branch divides by the base.
      if (base <= core::Currency()) n(41 + i).clear();
      else if (belowFlat) n(41 + i) = core::Trm(flat * parts[k] / base);
      else n(41 + i) = text(parts[k] * 5 / core::Currency::fromInt(100));
    }
  }
  if (belowFlat) {
    // The first part is recomputed as the remainder, so that the three rounded parts add up to
    // N036.
    if (s.on(kA, 1)) n(41) = FNDiff(n(36), FnAdd({n(42), n(43)}));
    // Nothing is left to split in this case. Amounts from an earlier calculation would otherwise
    // still be deducted in R025 and R026.
    n(46).clear();
    n(47).clear();
  } else {
    n(40) = s.sumN(kA, 41, 43);
    n(44) = FNDiff(n(36), n(40));
    n(46) = core::FN_Prozent_Von(n(44), r(22), 9, 0);
    n(47) = FNDiff(n(44), n(46));
  }

  // 6., 7. The results after the allocated items and the share of segment 1, within 0 to 100.
  n(48) = s.sumN(kA, 50, 51);
  n(52) = s.sumN(kA, 54, 55);
  r(23) = FNDiff(r(17), FnAdd({n(24), n(36), n(48), n(52)}));
  for (int c = 0; c <= 2; ++c)
    r(24 + c) = FNDiff(r(18 + c), FnAdd({n(29 + c), n(33 + c), n(37 + c), n(41 + c), n(45 + c), n(49 + c), n(53 + c)}));
  // Segments of opposite sign can give a share outside the range: 150 and -50 give 150, held to
  // 100.
  const double share = core::FnMax(0, core::FnMin(100, core::FN_Prozent(r(25), FnAdd({r(25), r(26)}), 9, 2)));
  r(27) = core::RmNull(share);
  r(28) = core::RmNull(100 - share);

  // 8. The two split items.
  const core::Currency first = amountIn(r(25));
  const core::Currency second = amountIn(r(26));
  for (const auto& [item, flagIndex] : {std::pair{56, 2}, std::pair{60, 6}}) {
    if (s.on(kA, flagIndex)) {
      // The signs are tested because the share alone would mislead: 100 in R025 and -300 in R026
      // give -50, held to 0, yet here the whole item goes to segment 1. Zero counts as positive.
      // Two losses, say -300 and -100, are split by the share, 75 to 25.
      if (first >= core::Currency() && second < core::Currency()) n(item + 2) = n(item);
      else if (first < core::Currency() && second >= core::Currency()) n(item + 2).clear();
      else n(item + 2) = core::FN_Prozent_Von(n(item), r(27), 9, 0);
    }
    n(item + 3) = FNDiff(n(item), n(item + 2));
  }
  // j = 0 is the total, j = 1 the column without segment, j = 2 and 3 the segments; R031 is R025
  // less N058 and N062.
  for (int j = 0; j <= 3; ++j) r(j + 29) = FNDiff(r(j + 23), FnAdd({n(56 + j), n(60 + j)}));

  // 10., 11. The segments' results and the loss offset between them.
  n(64) = r(31);
  n(65) = core::FN_Prozent_Von(r(32), n(71), 9, 0);
  r(33) = s.sumN(kA, 64, 65);
  if (s.on(kA, 3)) {
    const core::Currency one = val(s, 64);
    const core::Currency two = val(s, 65);
    const QString negOne = core::Trm(-one);
    // The offset is limited by the smaller amount, so neither segment passes zero: -80 and 200
    // give 80 here, and N067 becomes -80. For 80 and -200 the larger of -80 and -200 is taken,
    // -80.
    if (one < core::Currency() && two > core::Currency()) n(66) = core::Fn_Min(negOne, n(65));
    else if (two < core::Currency() && one > core::Currency()) n(66) = core::Fn_Max(negOne, n(65));
    else n(66).clear();
  }
  n(67) = FNDiff(QStringLiteral("0"), n(66));
  r(34) = s.sumN(kA, 66, 67);

  // 12. to 14. The loss carried forward, split by the segments' share.
  if (s.on(kA, 4) && s.in().mainForm) n(70) = s.in().mainForm->VR(kD, 2);
  if (s.on(kA, 5)) {
    // The split uses the results after the offset. With 300 and 100, segment 2 gets 25 % of N070
    // in N069, and N068 takes the rest.
    const core::Currency t1 = amountIn(FnAdd({n(64), n(66)}));
    const core::Currency t2 = amountIn(FnAdd({n(65), n(67)}));
    n(69).clear();
    // A share whose base is 0 is left empty rather than divided.
    if (t2 != core::Currency() && t1 == core::Currency()) n(69) = n(70);
    else if (t2 != core::Currency() && t1 + t2 != core::Currency())
      n(69) = core::FN_Prozent_Von(n(70), core::AufRunden(t2 * 100 / (t1 + t2)).toString(), 9, 0);
  }
  n(68) = FNDiff(n(70), n(69));
  r(35) = FnAdd({r(33), r(34), n(70)});
  // The steps of 2 separate the segments: N064, N066 and N068 belong to the first, N065, N067 and
  // N069 to the second.
  r(36) = s.sumN(kA, 64, 68, 2);
  r(37) = s.sumN(kA, 65, 69, 2);
}

// EB 06.
namespace {

// The case of the sheet: 3 when its third box is ticked, else 2 when its second is, else 1.
int hiddenEquityCase(Sheet& s) {
  // The third box wins when several are ticked; case 1 is also the result when none is.
  if (s.a(kA, 9) == QStringLiteral("ü")) return 3;
  if (s.a(kA, 8) == QStringLiteral("ü")) return 2;
  return 1;
}

// The rate in percent of each asset line of page A; line 15 has none.
constexpr int kAssetRates[17] = {100, 85, 85, 85, 85, 90, 80, 60, 50, 70, 85, 50, 70, 70, 80, 0, 70};

// The factor is a fraction, not a percentage: 10000 with 0.0375 gives 375.
QString percentOf(const QString& amount, double factor) { return core::Trm(core::AufRunden(amountIn(amount) * core::Currency::fromDouble(factor))); }

}  // namespace

void KalkFormE6On(Sheet& s) {
  using core::FN_Diff;
  using core::Fn_Max;
  using core::Fn_Min;
  const QString zero = QStringLiteral("0");
  writeSheetHeader(s);
  const int c = hiddenEquityCase(s);
  const QString capital = s.in().mainForm ? s.in().mainForm->VR(kC, 3) : QString();
  // The main form's capital enters only one of the two calculations: N004 in cases 1 and 2, N010
  // in case 3. The other field is emptied if its flag is on.
  if (flag(s, kA, 1)) s.n(kA, 4) = c == 3 ? QString() : capital;
  s.r(kA, 0) = FN_Diff(core::FnAdd({s.n(kA, 0), s.n(kA, 2)}), s.n(kA, 1));
  for (int i = 0; i <= 16; ++i) {
    QString& result = s.n(kA, 2 * i + 14);
    // Amounts and results alternate from N013 on: 1000 in N015 at 85 % gives 850 in N016. A rate
    // of 0 means no result, so the field is emptied instead of showing 0.
    if (kAssetRates[i] == 0) result.clear();
    else result = core::FN_Prozent_Von(s.n(kA, 2 * i + 13), QString::number(kAssetRates[i]), 9, 0);
  }
  s.n(kA, 47) = s.sumN(kA, 14, 46, 2);
  s.n(kA, 3) = core::FNDiff(s.r(kA, 0), s.n(kA, 47));
  s.r(kA, 1) = Fn_Max(zero, core::FNDiff(s.n(kA, 3), s.n(kA, 4)));
  if (flag(s, kA, 3)) s.n(kA, 10) = c == 3 ? capital : QString();
  s.r(kA, 2) = FN_Diff(core::FnAdd({s.n(kA, 6), s.n(kA, 8)}), s.n(kA, 7));
  if (flag(s, kA, 2)) s.n(kA, 9) = core::Trm(amountIn(s.r(kA, 2)) / core::Currency::fromInt(7));
  s.n(kA, 11) = Fn_Max(zero, FN_Diff(s.n(kA, 9), s.n(kA, 10)));
  // The excess goes to one place on page B: here in case 1 (R001) and case 3 (N011), in N041
  // further down in case 2.
  if (flag(s, kB, 1)) s.n(kB, 20) = c == 1 ? s.r(kA, 1) : c == 3 ? s.n(kA, 11) : QString();
  s.r(kB, 0) = s.sumN(kB, 0, 18, 2);
  s.r(kB, 1) = s.sumN(kB, 1, 19, 2);
  s.r(kB, 2) = Fn_Max(zero, FN_Diff(s.r(kB, 0), s.n(kB, 20)));
  s.r(kB, 3) = percentOf(s.r(kB, 2), 0.0375);
  s.r(kB, 4) = Fn_Max(zero, FN_Diff(s.r(kB, 1), s.r(kB, 3)));
  s.r(kB, 5) = s.sumN(kB, 21, 39, 2);
  s.r(kB, 6) = s.sumN(kB, 22, 40, 2);
  if (s.on(kB, 3)) s.n(kB, 41) = c == 2 ? s.r(kA, 1) : QString();
  s.r(kB, 8) = Fn_Max(zero, FN_Diff(s.r(kB, 5), s.n(kB, 41)));
  // Two thirds of N043, so 900 gives 600.
  s.r(kB, 9) = core::FN_Prozent_Von(s.n(kB, 43), QString::number(200.0 / 3, 'g', 15), 9, 0);
  s.r(kB, 10) = FN_Diff(s.r(kB, 9), s.n(kB, 42));
  s.r(kB, 11) = s.r(kB, 10);
  // R008 is divided in two: R011 bears 1.5 % and the rest, R013, 2.25 %. With 10000 in R008 and
  // 4000 in R011 that is 60 plus 135.
  s.r(kB, 13) = FN_Diff(s.r(kB, 8), s.r(kB, 11));
  s.r(kB, 12) = percentOf(s.r(kB, 11), 0.015);
  s.r(kB, 14) = percentOf(s.r(kB, 13), 0.0225);
  s.r(kB, 15) = Fn_Max(zero, FN_Diff(s.r(kB, 6), core::FnAdd({s.r(kB, 12), s.r(kB, 14)})));
  // These limits read totals of page B, so they can only be set at the end.
  if (s.on(kA, 4)) {
    if (c == 1) s.n(kA, 5) = Fn_Max(zero, Fn_Min(s.r(kA, 1), s.r(kB, 0)));
    else if (c == 2) s.n(kA, 5) = Fn_Max(zero, Fn_Min(s.r(kA, 1), s.r(kB, 5)));
    else s.n(kA, 5).clear();
  }
  if (s.on(kA, 5)) s.n(kA, 12) = c == 3 ? Fn_Max(zero, Fn_Min(s.n(kA, 11), s.r(kB, 0))) : QString();
}

// EB 08: the participation deduction of each sheet; the first sheet's percentages over all four.
void KalkFormBEOn(Sheet& s, const std::function<void()>& markChanged) {
  writeSheetHeader(s);
  const bool first = s.in().group == QLatin1String("BE0");
  if (!first) {
    // Continuation sheets take both base amounts from the stored record of the first sheet, not
    // from their own input.
    s.n(kA, 0) = s.item(QStringLiteral("BE0"), kA, 3);
    s.n(kA, 1) = s.item(QStringLiteral("BE0"), kA, 4);
  }
  for (int i = 0; i <= 4; ++i) {
    // A positive amount in N020 to N024 replaces the calculation for its column.
    if (s.num(kB, 20 + i) > core::Currency()) s.r(kB, i) = s.n(kB, 20 + i);
    else s.r(kB, i) = core::FN_Diff(core::FnAdd({s.n(kB, i), s.n(kB, i + 5), s.n(kB, i + 10)}), s.n(kB, 15 + i));
    s.r(kB, i + 5) = core::FN_Diff(s.n(kB, 25 + i), s.r(kB, i));
    s.n(kA, 32 + i) = s.r(kB, i + 5);
  }
  s.r(kA, 0) = s.sumN(kA, 0, 1);
  const core::Currency total = amountIn(s.r(kA, 0));
  auto ratio = [](const QString& part, const QString& whole, std::int16_t places) {
    const core::Currency base = amountIn(whole);
    // No percentage without a base: the result is empty, not 0, and the division is avoided.
    if (base == core::Currency()) return QString();
    std::int16_t n = places;
    return core::Fn_Fmt((amountIn(part) * 100 / base).toString(), n, 3);
  };
  for (int i = 0; i <= 4; ++i) s.r(kA, i + 1) = ratio(s.n(kA, 22 + i), s.r(kA, 0), 6);
  core::Currency deduction;
  for (int i = 0; i <= 4; ++i) {
    s.n(kA, 12 + i) = ratio(s.n(kA, 7 + i), s.n(kA, 2 + i), 9);
    if (s.on(kA, 2))
      s.n(kA, 47 + i) = percentOf((s.num(kA, 27 + i) + s.num(kA, 32 + i) - s.num(kA, 37 + i)).toString(), 0.05);
    if (s.on(kA, 3)) {
      // Emptied first, so no old amount remains when the conditions below fail. With 25 in the
      // column's ratio and 80 in N072 the field gets 20.
      s.n(kA, 52 + i).clear();
      if (total != core::Currency() && s.num(kA, 27 + i) > core::Currency())
        s.n(kA, 52 + i) = core::RmNull(
            core::AufRunden(amountIn(s.r(kA, i + 1)) / core::Currency::fromInt(100) * s.num(kA, 72)).toString());
    }
    s.n(kA, 67 + i) = core::FN_Diff(core::FnAdd({s.n(kA, 27 + i), s.n(kA, 32 + i)}),
                                     core::FnAdd({s.n(kA, 37 + i), s.n(kA, 47 + i), s.n(kA, 52 + i)}));
    // Negative columns are left out and not offset: 100, -40 and 30 give 130.
    if (s.num(kA, 67 + i) > core::Currency()) deduction += s.num(kA, 67 + i);
  }
  s.r(kA, 6) = core::Trm(deduction);
  if (!first) {
    for (const int i : {30, 31, 32, 33}) s.n(kB, i).clear();
    s.r(kB, 11).clear();
    s.r(kB, 13).clear();
    return;
  }
  // The open sheet contributes its fresh R006, the other three their stored records. That is why
  // ParentFormUpdate runs this routine for BE0 after a continuation sheet is saved.
  const QString all = core::FnAdd({s.r(kA, 6), s.item(QStringLiteral("BE1"), kA, 5), s.item(QStringLiteral("BE2"), kA, 5),
                                   s.item(QStringLiteral("BE3"), kA, 5)});
  if (s.on(kB, 3)) s.n(kB, 32) = all;
  if (s.on(kB, 4)) s.n(kB, 33) = all;
  if (flag(s, kB, 1) && s.in().mainForm) s.n(kB, 30) = s.in().mainForm->VN(kB, 51);
  if (flag(s, kB, 2) && s.in().mainForm) s.n(kB, 31) = s.in().mainForm->VR(kB, 6);
  s.r(kB, 11) = ratio(s.n(kB, 32), s.n(kB, 30), 6);
  s.r(kB, 13) = ratio(s.n(kB, 33), s.n(kB, 31), 6);
  if (!s.r(kB, 11).isEmpty() || !s.r(kB, 13).isEmpty()) markChanged();
}

}  // namespace canton::bl
