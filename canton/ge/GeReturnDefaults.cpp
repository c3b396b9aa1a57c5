/*
 * Fills in defaults, limits percentages, fixes signs and derives tick boxes on the pages of tax
 * return forms. Two entry points, AztecInhaltGHOn and ContribuableDefaultsOn, serve forms with
 * different field layouts and share the taxpayer kind rules and the cutting of signature texts.
 * The former works on a copy, the latter directly in the arrays it is given. The address, contact
 * and refund account helpers stand apart and overwrite fields just where a link flag asks for it,
 * apart from the account cells that are rebuilt at each call.
 */
#include "canton/ge/GeReturnDefaults.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeScheduleAccess.h"
#include "canton/ge/GeSheetMath.h"
#include "clients/StammChecks.h"
#include "core/Dates.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

#include <QDate>

#include <algorithm>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const QString kTick = QStringLiteral("ü");
const QString kDateFormat = QStringLiteral("DD.MM.YYYY");
const Currency kHundred = Currency::fromInt(100);

QString tick(bool on) { return on ? kTick : QString(); }

// At most 100; "" for 0.
void atMostHundred(QString& field) { field = plain(std::min(kHundred, amountIn(field))); }
// Minus the absolute value; "" for 0.
void negative(QString& field) {
  const Currency value = amountIn(field);
  field = plain(value < Currency() ? value : -value);
}

// The signature texts of page D are cut to 35 characters.
void signatureTexts(FormFields& f) {
  // Index 28 is skipped: DVA028 holds the account number from refundAccount(), not a signature
  // text.
  for (int index = 24; index <= 32; ++index)
    if (index != 28) f.at(kD, 'A', index) = f.at(kD, 'A', index).left(35);
}

class MainReturnDefaults {
 public:
  MainReturnDefaults(core::ValueArrays& mainForm, const GeCalcInputs& in) : f_(mainForm, QString()), in_(in) {}

  void run() {
    // Has to run first: it can set or clear AVA021 and AVA024, from which annexBoxes() derives two
    // boxes.
    taxpayerKindDefaults(f_, in_.year);
    foundingDate();
    atMostHundred(f_["BVN052"]);
    atMostHundred(f_["BVN054"]);
    negative(f_["CVN031"]);
    negative(f_["CVN032"]);
    if (f_.ticked("CVA002"))
      for (int index = 13; index <= 28; ++index) f_.at(kC, 'N', index).clear();
    for (int index = 42; index <= 46; ++index) atMostHundred(f_.at(kC, 'N', index));
    annexBoxes();
    signatureTexts(f_);
  }

 private:
  bool entered(std::initializer_list<const char*> groups) const {
    return std::any_of(groups.begin(), groups.end(), [&](const char* g) { return in_.hasState(QLatin1String(g)); });
  }
  // Looks at one stored value, where entered() asks whether one of several groups has a state at
  // all.
  bool filled(const char* group, int page, int n) const {
    return !in_.item(QLatin1String(group), page, n).trimmed().isEmpty();
  }

  // AVA049 is ticked for a company founded after 1 July of the fourth year before the tax year.
  void foundingDate() {
    QString& date = f_["AVA050"];
    if (!date.trimmed().isEmpty()) {
      // The check gets a copy because it takes its text by reference. The field then receives the
      // checked form, or is emptied if that is no real calendar date.
      QString typed = date;
      const QString checked = core::Is_Datum(typed, false, QStringLiteral(" "), kDateFormat);
      date = QDate::fromString(checked, QStringLiteral("dd.MM.yyyy")).isValid() ? checked : QString();
    }
    const QDate founded = QDate::fromString(date.trimmed(), QStringLiteral("dd.MM.yyyy"));
    // 1 July itself does not count. For tax year 2020 a founding date of 02.07.2016 sets the tick
    // and 01.07.2016 does not; an empty or unreadable date removes it.
    f_["AVA049"] = tick(founded.isValid() && QDate(in_.year - 4, 7, 1) < founded);
  }

  // The boxes are set anew at each run, so a tick made by hand does not last unless its source
  // agrees. DVA010 is the exception and follows its sources only while DVD008 is on. The annex M
  // iteration reads DVA012 to DVA014 to decide which calculations a pass includes.
  void annexBoxes() {
    f_["DVA007"] = tick(entered({"SML"}));
    f_["DVA008"] = tick(entered({"AAL"}));
    f_["DVA009"] = tick(entered({"H00", "H01", "H02", "H03"}));
    if (f_.flag("DVD008")) f_["DVA010"] = tick(!f_.blank("CVN002") || filled("SJV", 0, 1) || filled("WJV", 0, 11));
    f_["DVA011"] = tick(entered({"B00", "B01", "B02", "B03", "B04", "B05"}) ||
                        in_.scheduleRows(QLatin1String(kSecuritiesFirst)) > 0);
    f_["DVA012"] = tick(entered({"B3L"}));
    f_["DVA013"] = tick(f_["AVA021"].trimmed() == kTick);
    f_["DVA014"] = tick(f_["AVA024"].trimmed() == kTick);
    // Comes after the limit on BVN052 in run(), since this box empties the percentage altogether.
    if (f_.ticked("DVA014")) f_["BVN052"].clear();
    f_["DVA015"] = tick(entered({"QEA"}));
    f_["DVA016"] = tick(filled("TRL", 1, 1));
  }

  FormFields f_;
  const GeCalcInputs& in_;
};

}  // namespace

// Gives the date in the form dd.MM.yyyy, or an empty text for blank input and for a date the
// calendar does not have, such as 31.02.2020.
QString normalDate(const QString& entry) {
  if (entry.trimmed().isEmpty()) return {};
  QString typed = entry;
  const QString date = core::Is_Datum(typed, true, QStringLiteral(" "), kDateFormat);
  return QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid() ? date : QString();
}

void letterAddressAndContact(FormFields& f, const GeCalcInputs& in) {
  if (f.flag("AVD000"))
    for (int line = 0; line < 5; ++line) f.at(0, 'A', 6 + line) = in.address(line);
  if (f.flag("AVD001")) {
    // Name and telephone come from the same source: with VerName filled its own VerTel is used,
    // even if that is empty, and never the number of the other contact.
    const QString name = in.master(QStringLiteral("VerName"));
    const bool own = !name.trimmed().isEmpty();
    f["AVA035"] = own ? name : in.master(QStringLiteral("Zustandig"));
    f["AVA036"] = in.master(own ? QStringLiteral("VerTel") : QStringLiteral("TelPrivat"));
  }
}

// With the link on, the account is taken from the master data if it differs from DVA023, and
// emptied if it is the same. With the link off, the typed account stays and is just checked. Page
// D keeps the number without its first two characters in DVA028 and the full one in DVD010.
void refundAccount(FormFields& f, const GeCalcInputs& in, std::string_view link) {
  if (f.flag(link)) {
    const QString iban = in.master(QStringLiteral("IBANNr"));
    const bool differs = f["DVA023"].trimmed() != iban;
    f["DVA028"] = differs ? iban.mid(2) : QString();
    f["DVA029"] = differs ? in.master(QStringLiteral("KontoInhaber")) : QString();
  }
  // Emptied before the test, so that no earlier account remains in the D cells when DVA028 is
  // blank.
  for (int index = 10; index <= 14; ++index) f.at(kD, 'D', index).clear();
  if (!f.blank("DVA028")) {
    // The prefix is always CH, as DVA028 has no country code; typing the code there too would
    // double it and fail the check.
    f["DVD010"] = QStringLiteral("CH") + f["DVA028"].trimmed();
    if (!clients::CheckIBAN(f["DVD010"])) {
      f["DVA028"].clear();
      f["DVD010"].clear();
      platform::dialogs().msgBoxVLM(QStringLiteral("N° IBAN pas valide"), 0, QString());
    }
    // D11 to D14 mirror A29 to A32, hence the offset of 18.
    for (int index = 11; index <= 14; ++index) f.at(kD, 'D', index) = f.at(kD, 'A', index + 18);
  } else {
    for (int index = 29; index <= 32; ++index) f.at(kD, 'A', index).clear();
  }
}

// The rules form a chain and depend on their order: kind sets AVA021 and AVA022, AVA022 decides on
// AVA023 and AVA024, and AVA023 decides on AVA025. A blank kind with AVA022 ticked becomes "Co",
// ticks AVA024 and ends with AVA023 and AVA025 empty.
void taxpayerKindDefaults(FormFields& f, int taxYear) {
  if (f.blank("AVA046")) f["AVA046"] = QStringLiteral("Co");
  const QString kind = f["AVA046"];
  if (kind == QLatin1String("Ca")) f["AVA021"] = kTick;
  if (kind == QLatin1String("Ca") || kind == QLatin1String("Pa")) f["AVA022"] = kTick;
  if (kind == QLatin1String("Co") && f.ticked("AVA022")) {
    f["AVA024"] = kTick;
    f["AVA023"].clear();
  }
  if (f.blank("AVA022")) {
    f["AVA023"].clear();
    f["AVA024"].clear();
  }
  if (f["AVA023"].isEmpty()) f["AVA025"].clear();
  const QString year = QString::number(taxYear - 1);
  // Only an empty period is filled, with the calendar year before the tax year: 2020 gives
  // 01.01.2019 to 31.12.2019. Typed dates stay.
  if (f["AVA031"].isEmpty()) f["AVA031"] = QStringLiteral("01.01.") + year;
  if (f["AVA032"].isEmpty()) f["AVA032"] = QStringLiteral("31.12.") + year;
}

void AztecInhaltGHOn(core::ValueArrays& mainForm, const GeCalcInputs& in) {
  // An error in one of the steps leaves the caller's form as it was, because the copy is stored
  // only when the run is complete.
  core::ValueArrays work = mainForm;
  MainReturnDefaults(work, in).run();
  mainForm = std::move(work);
}

// Field numbers here differ from those in MainReturnDefaults: the boxes following AVA021 and
// AVA024 are DVA008 and DVA009, not DVA013 and DVA014. A rule cannot be moved between the two by
// its field code.
void ContribuableDefaultsOn(core::ValueArrays& pages, const GeCalcInputs& in) {
  FormFields f(pages, QString());
  taxpayerKindDefaults(f, in.year);
  if (in.taxExempt) {
    // Both ends of the range are cleared.
    const auto clear = [&](int page, char kind, int first, int last) {
      for (int index = first; index <= last; ++index) f.at(page, kind, index).clear();
    };
    clear(kB, 'A', 0, 2);
    clear(kB, 'N', 0, 53);
    clear(kC, 'A', 0, 5);
    clear(kC, 'N', 0, 48);
    clear(kD, 'A', 0, 11);
    clear(kD, 'N', 0, 13);
    // The totals of pages B and C too: computed from the hand-over records of other sheets,
    // they would otherwise show a profit and capital the taxpayer does not declare.
    for (const int page : {kB, kC}) clear(page, 'R', 0, pages.VR.lastIndex());
    // Set after the clearing and outside its ranges; the other branch removes it again once the
    // exemption ends.
    f["DVA022"] = kTick;
  } else {
    negative(f["BVN044"]);
    negative(f["BVN045"]);
    // A negative total in BVR014 leaves no room for these two entries. The total is read as it
    // stands and is not recalculated here.
    if (amountIn(f["BVR014"]) < Currency()) {
      f["BVN047"].clear();
      f["BVN048"].clear();
    }
    atMostHundred(f["BVN050"]);
    atMostHundred(f["BVN052"]);
    negative(f["CVN036"]);
    negative(f["CVN037"]);
    for (int index = 45; index <= 48; ++index) atMostHundred(f.at(kC, 'N', index));
    bool realEstate = false;
    for (const char* group : {"V00", "V01", "V02", "V03"}) realEstate = realEstate || in.hasState(QLatin1String(group));
    f["DVA007"] = tick(realEstate);
    f["DVA022"].clear();
    // Cleared first and ticked again below, so that a change of taxpayer kind leaves no old tick
    // behind.
    f["DVA009"].clear();
    f["DVA008"].clear();
    if (f.ticked("AVA024")) {
      // Must follow the limit above, which would otherwise be applied to a field that is meant to
      // be empty.
      f["BVN052"].clear();
      f["DVA009"] = kTick;
    }
    if (f.ticked("AVA021")) f["DVA008"] = kTick;
  }
  signatureTexts(f);
}

void GeCantonLayer::AztecInhaltGH(core::ValueArrays& mainForm) { AztecInhaltGHOn(mainForm, currentCalcInputs()); }

}  // namespace canton::ge
