// The rules that carry the federal and intercantonal forms into the new year: per form, which
// cells of last year's pages the new pages take, which dates move a year on and which
// schedules follow.
#include "transfer/CarryOverServices.h"

#include "core/Error.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "federal/FederalWriter.h"
#include "federal/SheetSeries.h"

#include <QStringList>

#include <array>

#include <functional>
#include <initializer_list>
#include <set>

namespace transfer {
namespace {

// Row numbers of the pages in the value arrays. A pages mask such as "AB--" names the same pages
// by letter, in the same order.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;
constexpr int D = 3;

const QString kBar = QStringLiteral("¦");

// Pads with a leading zero, so 7 gives "07".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// "N00" … "N49": the prefix and two digits from first to last.
QStringList numbered(const QString& prefix, int first, int last) {
  QStringList names;
  // Both ends are included: "L", 0 and 3 give "L00" to "L03". A first number above the last gives
  // an empty list.
  for (int n = first; n <= last; ++n) names << prefix + twoDigits(n);
  return names;
}

// "BS0" … "BS9", "BSA" …: the prefix and one character each.
QStringList lettered(const QString& prefix, const QString& characters) {
  QStringList names;
  for (const QChar c : characters) names << prefix + c;
  return names;
}

// One form rule at work: fresh page arrays, last year's arrays, and the copy steps.
class Rule {
 public:
  // Keeps a reference to the services, which must outlive the rule. Reading uses the old return's
  // id, saving and schedules the new one's.
  Rule(CarryOverServices& services, std::int32_t oldId, std::int32_t newId)
      : s_(services), oldId_(oldId), newId_(newId) {}

  // The new pages live in the global value store, so only one form can be under construction at a
  // time.
  core::ValueArrays& n() { return core::valueStore().pages; }
  const core::ValueArrays& o() { return s_.oldArrays(); }

  // Both sets are emptied so that no cell of the form or instance handled before slips into this
  // one. A cell that no later step sets is therefore still empty when the page is saved.
  void start() {
    n().clear();
    s_.oldArrays().clear();
  }
  void read(const QString& group, const QString& pages) { s_.LesenDBAlt(group, pages, oldId_); }
  bool recorded(const QString& group, const QString& pages) { return s_.Form_Erfasst(group, pages, oldId_); }
  // No arrays are passed along, so n() must be complete before this call.
  void save(const QString& group, const QString& name, const QString& pages) {
    s_.Speichern_Neu(group, name, pages, newId_);
  }
  // The key joins group, form, page letter, array and a three-digit cell number: "L00LAAVA018" is
  // group L00, form LA, page A, VA cell 18. The mask is handed on unchanged.
  void schedule(const QString& key, const QString& mask) { s_.UebernahmeAufstellung(key, mask, newId_, {}, 0, {}); }

  // Cells first..last of the kind on the page, those in `except` left out.
  static void copy(core::ValueArray& to, const core::ValueArray& from, int page, int first, int last,
                   std::initializer_list<int> except = {}) {
    const std::set<int> skipped(except);
    // Both bounds are included: 7 to 28 without 27 copies 7 to 26 and then 28.
    for (int i = first; i <= last; ++i)
      if (!skipped.count(i)) to(page, i) = from(page, i);
  }
  static void cells(core::ValueArray& to, const core::ValueArray& from, int page, std::initializer_list<int> indexes) {
    for (const int i : indexes) to(page, i) = from(page, i);
  }
  // Changes the cells in place, so they must have been copied into these values beforehand.
  void nextYear(core::ValueArray& values, int page, std::initializer_list<int> indexes) {
    for (const int i : indexes) values(page, i) = s_.NextYear(values(page, i));
  }
  static void clearEvery(core::ValueArray& values, int page, int first, int last, int step) {
    for (int i = first; i <= last; i += step) values(page, i).clear();
  }

  // Whether debt amounts are carried over as well; asked anew for each instance.
  bool debts() { return s_.Checkbox(2); }
  std::int32_t newId() const { return newId_; }
  CarryOverServices& services() { return s_; }

 private:
  CarryOverServices& s_;
  std::int32_t oldId_;
  std::int32_t newId_;
};

// How a series treats its instances. Read takes every one without asking whether it was recorded,
// and saves it. RecordedAlwaysSaved reads only recorded ones but saves the others too, as empty
// pages. OnlyRecorded neither reads nor saves an unrecorded one.
enum class Instances { Read, RecordedAlwaysSaved, OnlyRecorded };

// Runs the body for each instance: fresh arrays, last year's pages read (for a recorded
// instance where the rule asks), and the instance saved (always, or when recorded).
void eachInstance(Rule& rule, const QStringList& groups, const QString& name, const QString& pages, Instances kind,
                  const std::function<void(const QString&)>& body) {
  for (const QString& group : groups) {
    // Has to come before the recorded check, because an unrecorded instance may still be saved
    // below and must then be empty.
    rule.start();
    const bool recorded = kind == Instances::Read || rule.recorded(group, pages);
    if (kind == Instances::OnlyRecorded && !recorded) continue;
    if (recorded) {
      rule.read(group, pages);
      body(group);
    }
    // Also reached without the body having run: under RecordedAlwaysSaved an unrecorded instance
    // is written with the arrays as start() left them.
    rule.save(group, name, pages);
  }
}

// A rule's failure is shown with its label and noted for the return in progress; the rule's
// remaining instances are left out.
void guarded(const char* label, const std::function<void()>& routine) {
  // Only core::Error is caught; any other exception passes through to the caller. Instances saved
  // before the failure are not undone here.
  try {
    routine();
  } catch (const core::Error& error) {
    core::takeoverServices().reportFailure(error, QLatin1String(label));
  }
}

// "SJ0" … "SJ3" and "SK0" … "SK3": securities with their debt amounts only on request.
void securities(Rule& r, const QString& name) {
  eachInstance(r, lettered(name, QStringLiteral("0123")), name, QStringLiteral("AB--"), Instances::RecordedAlwaysSaved,
               [&](const QString&) {
                 Rule::copy(r.n().VA, r.o().VA, A, 7, 56);
                 // Cells 7 to 56 form ten rows of five. This empties the last cell of each row
                 // (11, 16, up to 56), so it must follow the copy that has just filled them.
                 Rule::clearEvery(r.n().VA, A, 11, 56, 5);
                 Rule::copy(r.n().VA, r.o().VA, B, 0, 51, {50});
                 // The same on page B, whose ten rows start at cell 0: cells 4, 9, up to 49 are
                 // emptied, while cell 51 stays copied.
                 Rule::clearEvery(r.n().VA, B, 4, 49, 5);
                 // Leaves only the body; eachInstance still saves the sheet, just without amounts.
                 if (!r.debts()) return;
                 // The even cells 0 to 18 give ten amounts per page, as many as there are rows.
                 for (int i = 0; i <= 18; i += 2) {
                   r.n().VN(A, i) = r.o().VN(A, i);
                   r.n().VN(B, i) = r.o().VN(B, i);
                 }
               });
}

// "WJ0" … "WJ3" and "WK0" … "WK3".
void sheetsW(Rule& r, const QString& name) {
  eachInstance(r, lettered(name, QStringLiteral("0123")), name, QStringLiteral("AB--"), Instances::RecordedAlwaysSaved,
               [&](const QString&) {
                 // Only VA cells are taken; the VN amounts of these sheets start empty.
                 Rule::copy(r.n().VA, r.o().VA, A, 0, 45);
                 Rule::copy(r.n().VA, r.o().VA, B, 0, 41, {40});
               });
}

void formVS(Rule& r, const QString& name) {
  // The name is "VS" or "PG", so the group becomes "VSA" or "PGA" and the first schedule key
  // "VSAVSAVA015" or "PGAPGAVA015".
  const QString group = name + QLatin1Char('A');
  r.start();
  r.schedule(group + name + QStringLiteral("AVA015"), QStringLiteral("PG¦¦¦¦1¦"));
  r.schedule(group + name + QStringLiteral("BVA000"), QStringLiteral("¦¦1¦"));
  r.read(group, QStringLiteral("ABC-"));
  Rule::copy(r.n().VA, r.o().VA, A, 0, 12);
  // These two cells change places between the years: old 34 goes to new 30 and old 35 to new 31.
  r.n().VA(A, 30) = r.o().VA(A, 34);
  r.n().VA(A, 31) = r.o().VA(A, 35);
  Rule::cells(r.n().VA, r.o().VA, A, {39, 42});
  // Cells 11 and 12 come from the copy of 0 to 12 above, so the year can only be moved on after
  // it.
  r.nextYear(r.n().VA, A, {11, 12});
  r.save(group, name, QStringLiteral("ABC-"));
}

void formBU(Rule& r) {
  r.start();
  r.read(QStringLiteral("BUA"), QStringLiteral("AB--"));
  Rule::cells(r.n().VA, r.o().VA, A, {7, 8, 10});
  // From here on amounts land in a different cell from the one they were read from, so old and new
  // indexes must not be aligned.
  r.n().VN(A, 0) = r.o().VN(A, 13);
  r.n().VN(A, 14) = r.o().VN(A, 15);
  r.n().VN(A, 16) = r.o().VN(A, 17);
  Rule::copy(r.n().VA, r.o().VA, B, 0, 15);
  // Three blocks, 21 VN cells apart. For i = 1, new VN 21 takes old VN 41, new 33 takes old 32,
  // and new 76 takes old VR 9. The last target moves by 13 per block and its VR source by 3.
  for (int i = 0; i <= 2; ++i) {
    r.n().VN(B, 21 * i) = r.o().VN(B, 21 * i + 20);
    r.n().VN(B, 21 * i + 12) = r.o().VN(B, 21 * i + 11);
    r.n().VN(B, 13 * i + 63) = r.o().VR(B, 3 * i + 6);
  }
  r.save(QStringLiteral("BUA"), QStringLiteral("BU"), QStringLiteral("AB--"));
}

void formBK(Rule& r) {
  eachInstance(r, lettered(QStringLiteral("BK"), QStringLiteral("123")), QStringLiteral("BK"), QStringLiteral("A---"),
               Instances::RecordedAlwaysSaved, [&](const QString&) {
                 Rule::copy(r.n().VA, r.o().VA, A, 0, 15);
                 // The same block arithmetic as in formBU, but on page A. For j = 2, VN 42 takes
                 // old VN 62, VN 54 takes old 53, and VN 89 takes old VR 12.
                 for (int j = 0; j <= 2; ++j) {
                   r.n().VN(A, 21 * j) = r.o().VN(A, 21 * j + 20);
                   r.n().VN(A, 21 * j + 12) = r.o().VN(A, 21 * j + 11);
                   r.n().VN(A, 13 * j + 63) = r.o().VR(A, 3 * j + 6);
                 }
               });
}

void formVJ(Rule& r) {
  r.start();
  r.read(QStringLiteral("VJS"), QStringLiteral("ABCD"));
  Rule::copy(r.n().VA, r.o().VA, A, 7, 28, {27});
  Rule::copy(r.n().VA, r.o().VA, B, 0, 2);
  Rule::copy(r.n().VA, r.o().VA, C, 0, 6);
  // Moves the series of pairs up by one place: old VN 2 and 3 become 0 and 1, and at i = 5 old 12
  // and 13 become 10 and 11. Old pair 0 and 1 drops out. The VD cell of each pair moves with it.
  for (int i = 0; i <= 5; ++i) {
    r.n().VN(D, 2 * i) = r.o().VN(D, 2 * i + 2);
    r.n().VN(D, 2 * i + 1) = r.o().VN(D, 2 * i + 3);
    r.n().VD(D, i) = r.o().VD(D, i + 1);
  }
  // The place freed at the end of the series is filled from last year's VR cells 8 and 9 of page
  // B.
  r.n().VN(D, 12) = r.o().VR(B, 8);
  r.n().VN(D, 13) = r.o().VR(B, 9);
  // The last VD cell gets "0" only when the two amounts differ; otherwise it stays empty.
  if (r.n().VN(D, 12) != r.n().VN(D, 13)) r.n().VD(D, 6) = QStringLiteral("0");
  // For AR, old cell 17 moves to 31 and only cells 0 to 5 keep their place; elsewhere 0 to 17 do,
  // without 16.
  if (core::gProjekt().Kanton() == QLatin1String("AR")) {
    r.n().VA(D, 31) = r.o().VA(D, 17);
    Rule::copy(r.n().VA, r.o().VA, D, 0, 5);
  } else {
    Rule::copy(r.n().VA, r.o().VA, D, 0, 17, {16});
  }
  r.save(QStringLiteral("VJS"), QStringLiteral("VJ"), QStringLiteral("ABCD"));
}

// Each salary certificate is saved, then its hand-over record stored beside it.
void formLA(Rule& r) {
  const QString kanton = core::gProjekt().Kanton();
  const QString pages = QStringLiteral("A---");
  // The value returned is used as the highest number, itself included.
  for (const QString& group : numbered(QStringLiteral("L"), 0, federal::salaryCertificateCount(kanton))) {
    r.start();
    if (r.recorded(group, pages)) {
      r.read(group, pages);
      Rule::copy(r.n().VA, r.o().VA, A, 0, 17, {3, 4, 5});
      r.n().VA(A, 23) = r.o().VA(A, 23);
      Rule::copy(r.n().VA, r.o().VA, A, 28, 37, {30, 31});
      // The schedule keys all name group L00, so they are handed on once, with the first
      // certificate, and only if that one was recorded.
      if (group == QLatin1String("L00")) {
        for (const char* key : {"L00LAAVN000", "L00LAAVA018", "L00LAAVA019", "L00LAAVA020", "L00LAAVN006",
                                "L00LAAVA021", "L00LAAVA024", "L00LAAVA025"})
          r.schedule(QLatin1String(key), QStringLiteral("¦1¦"));
        for (const char* key : {"L00LAAVA026", "L00LAAVA028"}) r.schedule(QLatin1String(key), kBar);
        r.schedule(QStringLiteral("L00LAAVN002"), QStringLiteral("¦¦1¦1¦1¦"));
      }
    }
    r.save(group, QStringLiteral("LA"), pages);
    std::array<QString, core::kPageRows> records;
    // Builds the record from the arrays just saved, so nothing may clear n() between the save and
    // this call. Only page A, records[0], is used.
    federal::writeFederalForm(QStringLiteral("LA"), r.n(), kanton, records);
    std::int32_t id = r.newId();
    // A failure is thrown so that guarded reports it and stops the series; the page of this
    // certificate has already been saved by then.
    if (const auto failure =
            core::SaveRecForm(QStringLiteral("A"), QStringLiteral("UEBERGABE"), core::fnEnDeCr(records[0]), group, id))
      throw *failure;
  }
}

}  // namespace

// Handles one group per call and does nothing for a group it doesn't list. For a series, the name
// of its first instance stands for all: "SJ0" carries over SJ0 to SJ3. The two flags are not used.
void CarryOverServices::EG_Formulare(const QString& group, std::int32_t oldReturnId, std::int32_t newReturnId, bool,
                                     bool) {
  Rule r(*this, oldReturnId, newReturnId);
  const QString kanton = core::gProjekt().Kanton();
  const auto is = [&group](const char* name) { return group == QLatin1String(name); };
  // For forms with one instance: the page is read without asking whether it was recorded, and
  // saved in any case. The body runs between the two, so it finds last year's cells loaded.
  const auto single = [&](const char* dbField, const char* name, const char* pages, const std::function<void()>& body) {
    r.start();
    r.read(QLatin1String(dbField), QLatin1String(pages));
    body();
    r.save(QLatin1String(dbField), QLatin1String(name), QLatin1String(pages));
  };
  if (is("D3L")) {
    single("D3L", "D3", "AB--", [&] {
      r.n().VA(B, 13) = r.o().VA(B, 13);
      r.schedule(QStringLiteral("D3LD3AVN054"), QStringLiteral("¦¦1¦1¦¦1¦¦"));
    });
  } else if (is("KKA")) {
    guarded("KK", [&] {
      single("KKA", "KK", "ABCD", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 7, 13);
        Rule::cells(r.n().VA, r.o().VA, A, {14, 17, 20, 23, 26});
        Rule::copy(r.n().VA, r.o().VA, B, 0, 4);
        Rule::copy(r.n().VA, r.o().VA, C, 1, 5);
        Rule::copy(r.n().VA, r.o().VA, D, 0, 14, {7});
      });
    });
  } else if (is("VJS")) {
    guarded("VJ", [&] { formVJ(r); });
  } else if (is("RVA")) {
    guarded("RV", [&] {
      single("RVA", "RV", "AB--", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 9, 78, {66});
        r.schedule(QStringLiteral("RVARVAVA009"), QStringLiteral("¦¦¦¦NY¦1¦"));
      });
    });
  } else if (is("DA2")) {
    guarded("D2", [&] {
      single("DA2", "D2", "AB--", [&] {
        // Leaves out every sixth cell from 3 to 75 (3, 9, 15 and so on) and copies the rest of 0
        // to 80.
        for (int i = 0; i <= 80; ++i)
          if (i < 3 || (i - 3) % 6 != 0 || i > 75) r.n().VA(A, i) = r.o().VA(A, i);
        r.schedule(QStringLiteral("DA2D2AVN065"), QStringLiteral("¦¦¦1¦1¦1¦1¦1¦¦1¦¦"));
        Rule::copy(r.n().VA, r.o().VA, B, 0, 15, {14});
      });
    });
  } else if (is("WJ0")) {
    guarded("WJ", [&] { sheetsW(r, QStringLiteral("WJ")); });
  } else if (is("WK0")) {
    guarded("WK", [&] { sheetsW(r, QStringLiteral("WK")); });
  } else if (is("SJ0")) {
    guarded("SJ", [&] { securities(r, QStringLiteral("SJ")); });
  } else if (is("SK0")) {
    guarded("SK", [&] { securities(r, QStringLiteral("SK")); });
  } else if (is("MA0")) {
    // Not wrapped in guarded, since MA does that itself; 0 asks for its default number of sheets.
    MA(oldReturnId, newReturnId, 0);
  } else if (is("G2A")) {
    guarded("G2", [&] {
      single("G2A", "G2", "ABC-", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 0, 36, {26});
        r.nextYear(r.n().VA, A, {9, 10});
        r.schedule(QStringLiteral("G2AG2BVA000"), QStringLiteral("¦¦1¦"));
      });
    });
  } else if (is("VSA") || is("PGA")) {
    guarded("VS", [&] { formVS(r, group.left(2)); });
  } else if (is("VTA")) {
    guarded("VT", [&] {
      // The further sheets are Y01 to Y09 in GE and SG, V01 to V09 elsewhere; VTA comes first in
      // both cases.
      const bool y = kanton == QLatin1String("GE") || kanton == QLatin1String("SG");
      eachInstance(r, QStringList{QStringLiteral("VTA")} + numbered(y ? QStringLiteral("Y") : QStringLiteral("V"), 1, 9),
                   QStringLiteral("VT"), QStringLiteral("A---"), Instances::Read, [&](const QString&) {
                     Rule::copy(r.n().VA, r.o().VA, A, 0, 24, {4, 5, 8, 20, 21});
                     Rule::copy(r.n().VA, r.o().VA, A, 27, 30);
                     r.n().VN(A, 2) = r.o().VN(A, 2);
                   });
    });
  } else if (is("BLA")) {
    guarded("BL", [&] {
      single("BLA", "BL", "AB--", [&] {
        r.n().VA(B, 8) = r.o().VA(B, 8);
        Rule::copy(r.n().VA, r.o().VA, A, 0, 19, {17});
        Rule::copy(r.n().VD, r.o().VD, A, 100, 115);
      });
    });
  } else if (is("BS0")) {
    guarded("BS", [&] {
      // One character per sheet, so OW has ten, ZG twelve and the other cantons sixteen.
      const QString last = kanton == QLatin1String("OW")   ? QStringLiteral("0123456789")
                           : kanton == QLatin1String("ZG") ? QStringLiteral("0123456789AB")
                                                           : QStringLiteral("0123456789ABCDEF");
      eachInstance(r, lettered(QStringLiteral("BS"), last), QStringLiteral("BS"), QStringLiteral("A---"),
                   Instances::RecordedAlwaysSaved, [&](const QString&) { Rule::copy(r.n().VA, r.o().VA, A, 0, 14, {13}); });
    });
  } else if (is("EPA")) {
    guarded("EP", [&] { single("EPA", "EP", "A---", [&] { Rule::copy(r.n().VA, r.o().VA, A, 0, 25, {10, 11, 22}); }); });
  } else if (is("ZIA")) {
    guarded("ZI", [&] {
      single("ZIA", "ZI", "A---", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 7, 50, {49});
        r.schedule(QStringLiteral("ZIAZIAVN043"), QStringLiteral("¦¦¦NY¦1¦1¦1¦"));
      });
    });
  } else if (is("ABA")) {
    guarded("AB", [&] {
      const QStringList groups =
          QStringList{QStringLiteral("ABA")} +
          lettered(QStringLiteral("AB"), kanton == QLatin1String("TG") ? QStringLiteral("1") : QStringLiteral("123456789"));
      eachInstance(r, groups, QStringLiteral("AB"), QStringLiteral("AB--"), Instances::Read, [&](const QString&) {
        // Five rows with different widths: VA advances by 4 cells, VN by 5. For j = 4, VA 16 to 18
        // and VN 20 to 22 are taken; VA 19 is left behind.
        for (int j = 0; j <= 4; ++j) {
          Rule::cells(r.n().VA, r.o().VA, B, {4 * j, 4 * j + 1, 4 * j + 2});
          Rule::cells(r.n().VN, r.o().VN, B, {5 * j, 5 * j + 1, 5 * j + 2});
        }
        Rule::cells(r.n().VA, r.o().VA, B, {21, 22});
      });
    });
  } else if (is("BUA")) {
    // One group starts two forms, each guarded on its own, so a core::Error in BU does not keep BK
    // from being carried over.
    guarded("BU", [&] { formBU(r); });
    guarded("BK", [&] { formBK(r); });
  } else if (is("AWA")) {
    guarded("AW", [&] {
      single("AWA", "AW", "A---", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 0, 11, {10});
        r.n().VN(A, 0) = r.o().VN(A, 13);
      });
    });
  } else if (is("L00")) {
    guarded("LA", [&] { formLA(r); });
  } else if (is("N00")) {
    guarded("NA", [&] {
      // N00 to N09 in TG, N00 to N49 elsewhere. Unrecorded sheets are skipped entirely, so no
      // empty ones are created.
      eachInstance(r, numbered(QStringLiteral("N"), 0, kanton == QLatin1String("TG") ? 9 : 49), QStringLiteral("NA"),
                   QStringLiteral("A---"), Instances::OnlyRecorded,
                   [&](const QString&) { Rule::copy(r.n().VA, r.o().VA, A, 4, 11, {10}); });
    });
  } else if (is("M8A")) {
    guarded("M8", [&] {
      eachInstance(r, QStringList{QStringLiteral("M8A")} + numbered(QStringLiteral("M"), 1, 9), QStringLiteral("M8"),
                   QStringLiteral("A---"), Instances::Read, [&](const QString&) {
                     Rule::copy(r.n().VA, r.o().VA, A, 0, 22, {19, 20});
                     Rule::cells(r.n().VN, r.o().VN, A, {0, 1});
                   });
    });
  } else if (is("TTL")) {
    guarded("TT", [&] {
      single("TTL", "TT", "AB--", [&] {
        Rule::copy(r.n().VA, r.o().VA, A, 6, 24);
        Rule::copy(r.n().VA, r.o().VA, B, 0, 30);
      });
    });
  } else if (is("BBA")) {
    NOTIZEN(oldReturnId, newReturnId, QStringLiteral("BBA"));
  }
}

void CarryOverServices::MA(std::int32_t oldReturnId, std::int32_t newReturnId, int highest) {
  Rule r(*this, oldReturnId, newReturnId);
  guarded("MA", [&] {
    // The argument is the highest sheet digit, with 0 standing for 4: 0 gives MA0 to MA4, 3 gives
    // MA0 to MA3. Anything above 9 still ends at MA9.
    eachInstance(r, lettered(QStringLiteral("MA"), QStringLiteral("0123456789").left((highest == 0 ? 4 : highest) + 1)),
                 QStringLiteral("MA"), QStringLiteral("A---"), Instances::RecordedAlwaysSaved, [&](const QString&) {
                   Rule::copy(r.n().VA, r.o().VA, A, 0, 19, {17});
                   r.nextYear(r.n().VA, A, {12, 13});
                 });
  });
}

}  // namespace transfer
