#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "clients/StammChecks.h"
#include "core/Blanks.h"
#include "core/DateText.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

namespace canton::ge {
namespace {

using namespace handover;
using namespace checks;

const QString kTick(QChar(252));
const core::Currency kZero;

bool blank(const QString& text) { return core::isBlank(text); }
// A column the master data lacks (no return's data read) counts as blank.
bool masterBlank(const char* column) {
  const QString name = QLatin1String(column);
  return !core::gFelder().Contains(name) || blank(core::feldText(name));
}

// Writes a line into the main form's hidden values.
void mainLine(bool on, int line, int page, const QString& amount = {}) { setLine(on, line, page, true, amount); }

// The register number: nine digits once the dots are removed.
bool wrongRegister(const QString& text) {
  QString digits = text;
  digits.remove(QLatin1Char('.'));
  if (digits.size() != 9) return true;
  for (QChar ch : digits)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return true;
  return false;
}

// The lines of page A that both main returns share, over the checked values.
void sharedLines(const core::ValueArrays& v) {
  const core::ValueArray& a = v.VA;
  // The period is the year before the project's: for 2024 the bounds are 1 January and 31 December
  // 2023.
  const int period = core::gProjekt().Year() - 1;
  const QDate first(period, 1, 1);
  const QDate last(period, 12, 31);
  mainLine(wrongRegister(a(kA, 15)), 0, kA);
  mainLine(blank(a(kA, 16)), 1, kA);
  mainLine(blank(a(kA, 18)), 2, kA);
  mainLine((a(kA, 46) == QLatin1String("Ca") || a(kA, 46) == QLatin1String("Pa")) && (a(kA, 23) + a(kA, 24)).isEmpty(),
           3, kA);
  mainLine(a(kA, 23) == kTick && a(kA, 25).isEmpty(), 4, kA);
  // A text that is no date makes its comparison false.
  const std::optional<QDate> from = core::readDate(a(kA, 31));
  const std::optional<QDate> to = core::readDate(a(kA, 32));
  // A start before the period passes; one after its last day, or after the end date given, does
  // not. The end date itself must lie within the period.
  mainLine(from && ((to && *from > *to) || *from > last), 5, kA);
  mainLine(to && (*to < first || *to > last), 6, kA);
  mainLine(false, 7, kA);
  mainLine(false, 8, kA);
}

void masterLines(int first) {
  mainLine(masterBlank("NameSt"), first, kA);
  mainLine(masterBlank("Strasse"), first + 1, kA);
  mainLine(masterBlank("PLZ"), first + 2, kA);
  mainLine(masterBlank("Ort"), first + 3, kA);
}

// The bank account lines of page D.
void accountLines(const core::ValueArray& d) {
  const QString& account = d(kD, 10);
  // Drops the two leading characters, the country code of an IBAN, and expects 19 more, as in a
  // Swiss one; spaces do not count. An empty account leaves rest empty and raises none of the
  // lines here.
  QString rest = account.mid(2);
  rest.remove(QLatin1Char(' '));
  const bool given = !blank(account);
  mainLine(!rest.isEmpty() && rest.size() != 19, 0, kD);
  mainLine(given && !clients::CheckIBAN(account), 1, kD);
  mainLine(given && blank(d(kD, 11)), 2, kD);
  mainLine(given && blank(d(kD, 12)), 3, kD);
  mainLine(given && blank(d(kD, 13)), 4, kD);
}

}  // namespace

void GeCantonLayer::CheckFormGH() {
  loadMessages("GH");
  const core::ValueArrays& v = core::valueStore().mainForm;
  const auto n = [&](int page, int i) { return amt(v.VN(page, i)); };
  const auto r = [&](int page, int i) { return amt(v.VR(page, i)); };
  const auto nBlank = [&](int page, int i) { return blank(v.VN(page, i)); };
  sharedLines(v);
  const core::Currency s = annexTotal(false);
  mainLine(nBlank(kA, 0), 9, kA);
  // Raised when both totals are zero, or when the first is given and lies more than 5 away from
  // the annex total. Either way the message shows the annex total.
  const bool a10 = (n(kA, 0) == kZero && n(kA, 1) == kZero) || (!nBlank(kA, 0) && differsByMoreThan5(v.VN(kA, 0), s));
  mainLine(a10, 10, kA, a10 ? s.toString() : QString());
  mainLine(nBlank(kA, 1), 11, kA);
  const QString result = podA("SJV", 9);
  const bool a12 = !nBlank(kA, 1) && differsByMoreThan5(v.VN(kA, 1), amt(result));
  mainLine(a12, 12, kA, a12 ? result : QString());
  masterLines(13);

  mainLine(nBlank(kB, 0), 0, kB);
  mainLine(n(kB, 30) - n(kC, 7) > kZero, 1, kB);
  mainLine(n(kB, 31) - n(kC, 7) > kZero, 2, kB);
  mainLine(n(kB, 32) - n(kC, 8) > kZero, 3, kB);
  mainLine(n(kB, 33) - n(kC, 8) > kZero, 4, kB);
  mainLine(false, 5, kB);
  mainLine(false, 6, kB);
  mainLine(n(kB, 47) > kZero, 7, kB);
  // A negative entry may not exceed the value it reduces: with 100 in computed item 10 and -150 in
  // item 47 the sum is -50 and the line is raised; -80 leaves 20 and passes.
  mainLine(r(kB, 10) + n(kB, 47) < kZero && n(kB, 47) != kZero, 8, kB);
  mainLine(n(kB, 48) > kZero, 9, kB);
  mainLine(r(kB, 10) + n(kB, 48) < kZero && n(kB, 48) != kZero, 10, kB);
  mainLine(r(kB, 11) - n(kB, 51) < kZero && n(kB, 51) != kZero, 11, kB);
  mainLine(false, 12, kB);

  for (int line = 0; line <= 2; ++line) mainLine(false, line, kC);
  mainLine(n(kC, 31) > kZero, 3, kC);
  mainLine(n(kC, 31) + n(kC, 47) < kZero && n(kC, 31) != kZero, 4, kC);
  mainLine(n(kC, 32) > kZero, 5, kC);
  mainLine(n(kC, 32) + n(kC, 48) < kZero && n(kC, 32) != kZero, 6, kC);
  mainLine(n(kC, 34) > kZero, 7, kC);
  mainLine(n(kC, 34) + r(kC, 4) < kZero && n(kC, 34) != kZero, 8, kC);
  mainLine(n(kC, 37) - r(kC, 5) > kZero && n(kC, 37) != kZero, 9, kC);
  // Two upper bounds share this line: item 36 if it is given, and computed item 5. An entry of 80
  // against bounds of 60 and 100 breaks the first and raises it.
  mainLine((n(kC, 39) != kZero && !nBlank(kC, 36) && n(kC, 39) - n(kC, 36) > kZero) ||
               (n(kC, 39) - r(kC, 5) > kZero && n(kC, 39) != kZero),
           10, kC);

  accountLines(v.VD);
  const bool hj = hasState(QStringLiteral("HJA"));
  // The tick in VA item 10 and the state of HJA must agree; the bank account has the same index
  // but stands in VD.
  mainLine(v.VA(kD, 10).isEmpty() && hj, 5, kD);
  mainLine(v.VA(kD, 10) == kTick && !hj, 6, kD);
}

void GeCantonLayer::CheckFormVE() {
  loadMessages("VE");
  const core::ValueArrays& v = core::valueStore().pages;
  const auto n = [&](int page, int i) { return amt(v.VN(page, i)); };
  const auto r = [&](int page, int i) { return amt(v.VR(page, i)); };
  // The limit tests below run for an entry that is given, even if it amounts to zero, whereas
  // those of CheckFormGH skip zero amounts.
  const auto given = [&](int page, int i) { return !blank(v.VN(page, i)); };
  sharedLines(v);
  masterLines(9);

  mainLine(n(kB, 44) > kZero, 0, kB);
  mainLine(n(kB, 45) > kZero, 1, kB);
  mainLine(n(kB, 47) > kZero, 2, kB);
  mainLine(given(kB, 47) && r(kB, 10) + n(kB, 47) < kZero, 3, kB);
  mainLine(n(kB, 48) > kZero, 4, kB);
  mainLine(given(kB, 48) && r(kB, 10) + n(kB, 48) < kZero, 5, kB);
  mainLine(given(kB, 49) && r(kB, 15) - n(kB, 49) < kZero, 6, kB);
  mainLine(given(kB, 51) && r(kB, 15) - n(kB, 51) < kZero, 7, kB);
  mainLine(false, 8, kB);

  mainLine(n(kC, 36) > kZero, 0, kC);
  mainLine(given(kC, 36) && n(kC, 36) + r(kC, 4) < kZero, 1, kC);
  mainLine(n(kC, 37) > kZero, 2, kC);
  mainLine(given(kC, 37) && n(kC, 37) + r(kC, 5) < kZero, 3, kC);
  mainLine(n(kC, 39) > kZero, 4, kC);
  mainLine(given(kC, 39) && n(kC, 39) + r(kC, 8) < kZero, 5, kC);
  // The computed limit counts only when it is positive: with 100, an entry of 130 raises the line;
  // with 0, none does.
  mainLine(r(kC, 9) > kZero && given(kC, 42) && n(kC, 42) - r(kC, 9) > kZero, 6, kC);
  mainLine((given(kC, 41) && n(kC, 44) - n(kC, 41) > kZero) || (n(kC, 44) - r(kC, 9) > kZero && r(kC, 9) > kZero), 7,
           kC);

  accountLines(v.VD);
}

}  // namespace canton::ge
