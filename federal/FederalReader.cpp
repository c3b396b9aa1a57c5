/*
 * Completes the values of a federal form: readFederalForm looks up the step for the form code,
 * which sets default switches among the hidden values (VD) and has place and date put into text
 * fields (VA). The steps work through a Reader, whose chained calls write straight into the
 * caller's arrays. Presets fill gaps and leave stored choices alone, but the form number of RV is
 * drawn anew on each read. The table of steps is built once and shared, so a step gets its form
 * and random generator as arguments.
 */
#include "federal/FederalReader.h"

#include "core/Blanks.h"
#include "core/Globals.h"
#include "core/OrtDatum.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The switches of a form and its signature fields.
class Reader {
 public:
  explicit Reader(core::ValueArrays& form) : form_(form) {}

  // Hidden values from … to (in steps) get the value when empty, or also when blank.
  Reader& preset(int page, int from, int to, int step = 1, const char* value = "1", bool blank = false) {
    // `to` is included: preset(kB, 100, 138, 2, "1", true) visits 100, 102 and so on up to 138,
    // which makes 20 values.
    for (int i = from; i <= to; i += step) {
      QString& hidden = form_.VD(page, i);
      // A stored "0" is not empty and stays, so a switch that was turned off is not turned on
      // again by reading the form.
      if (hidden.isEmpty() || (blank && core::isBlank(hidden))) hidden = QLatin1String(value);
    }
    return *this;
  }
  // The type of the third argument picks the overload: preset(kA, 16, "0") puts "0" into index 16,
  // while preset(kA, 0, 15) fills the range 0 to 15 with "1".
  Reader& preset(int page, int index, const char* value = "1") { return preset(page, index, index, 1, value); }
  // Without `to` a single index is covered.
  Reader& presetBlank(int page, int from, int to = -1) { return preset(page, from, to < 0 ? from : to, 1, "1", true); }

  // The print run's place and date into one field.
  Reader& placeAndDate(int page, int index) {
    // Both locals merely satisfy the call; the combined text goes into the form field passed last.
    QString place;
    QString date;
    core::MakeOrtDatum(place, date, true, form_.VA(page, index));
    return *this;
  }
  // The print run's date alone into the date field and, when given, its place into another.
  Reader& date(int page, int index, int placePage = -1, int placeIndex = -1) {
    QString unused;
    QString place;
    // Binds to the form's own field or, when no place page is given, to a local that is dropped on
    // return. It has to stay a reference, or the place would never reach the form.
    QString& placeField = placePage < 0 ? place : form_.VA(placePage, placeIndex);
    core::MakeOrtDatum(placeField, form_.VA(page, index), false, unused);
    return *this;
  }

  core::ValueArrays& form() { return form_; }

 private:
  core::ValueArrays& form_;
};

using Step = std::function<void(Reader&, QRandomGenerator&)>;

const std::map<QString, Step>& steps() {
  static const std::map<QString, Step> table = [] {
    std::map<QString, Step> t;
    t[QStringLiteral("SS")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0, 19); };
    t[QStringLiteral("VJ")] = [](Reader& r, QRandomGenerator&) {
      r.preset(kA, 0).preset(kB, 1, 3);
      r.preset(kB, 100, 138, 2, "1", true).presetBlank(kB, 144);
      r.preset(kD, 0, 9);
      r.placeAndDate(kA, 27).placeAndDate(kD, 16);
    };
    t[QStringLiteral("G2")] = [](Reader& r, QRandomGenerator&) {
      r.date(kA, 26);
      r.presetBlank(kA, 0, 1).presetBlank(kB, 1).presetBlank(kC, 0, 2);
    };
    t[QStringLiteral("EP")] = [](Reader& r, QRandomGenerator&) { r.presetBlank(kA, 0, 1).placeAndDate(kA, 22); };
    t[QStringLiteral("RV")] = [](Reader& r, QRandomGenerator& random) {
      r.date(kA, 66);
      r.preset(kA, 0, 3).preset(kA, 13).preset(kA, 79, 80);
      // Assigned without a check for an existing value, so each read replaces the number and takes
      // six draws from the generator.
      r.form().VA(kA, 77) = drawFormNumber(random);
    };
    t[QStringLiteral("VL")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0); };
    t[QStringLiteral("D2")] = [](Reader& r, QRandomGenerator&) {
      r.preset(kA, 0).preset(kA, 100).preset(kB, 0).placeAndDate(kB, 14);
    };
    t[QStringLiteral("D3")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 1).preset(kB, 0, 1).placeAndDate(kB, 12); };
    const Step securities = [](Reader& r, QRandomGenerator&) {
      r.presetBlank(kA, 0).presetBlank(kA, 80, 82).presetBlank(kB, 80, 83).presetBlank(kB, 85);
      r.date(kB, 42, kB, 40);
    };
    t[QStringLiteral("WJ")] = securities;
    t[QStringLiteral("WK")] = securities;
    t[QStringLiteral("VT")] = [](Reader& r, QRandomGenerator&) { r.date(kA, 21).presetBlank(kA, 1); };
    const Step debts = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0).preset(kB, 1).placeAndDate(kB, 50); };
    t[QStringLiteral("SJ")] = debts;
    t[QStringLiteral("AB")] = [](Reader& r, QRandomGenerator&) {
      r.preset(kA, 0).preset(kB, 0, 5).preset(kB, 36).placeAndDate(kB, 20);
    };
    t[QStringLiteral("BL")] = [](Reader& r, QRandomGenerator&) {
      r.placeAndDate(kA, 17).placeAndDate(kB, 8);
      r.preset(kB, 0).preset(kB, 100).preset(kA, 0, 15).preset(kA, 100, 115).preset(kA, 16, "0");
    };
    t[QStringLiteral("BS")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 100).placeAndDate(kA, 13).preset(kA, 1, 3); };
    const Step withholding = [](Reader& r, QRandomGenerator&) {
      r.date(kA, 38);
      r.presetBlank(kA, 8, 14).presetBlank(kA, 0, 1).presetBlank(kB, 2).presetBlank(kC, 0, 2);
      // VD 15 to 18 are copied to VA 43 to 46, so code 16 lands in 44, replacing what stood there.
      // The presets above skip 15 to 20 on page A, so the switch in VD 20 still has its stored
      // value when it is tested.
      core::ValueArrays& form = r.form();
      // Until the user picks the share lines' titles, they follow the stored codes.
      if (form.VD(kA, 20) != QLatin1String("1"))
        for (int i = 0; i <= 3; ++i) form.VA(kA, 43 + i) = form.VD(kA, 15 + i);
    };
    t[QStringLiteral("VS")] = withholding;
    t[QStringLiteral("PG")] = withholding;
    t[QStringLiteral("AW")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0).preset(kA, 100).placeAndDate(kA, 10); };
    t[QStringLiteral("KK")] = [](Reader& r, QRandomGenerator&) {
      // Page C has mixed defaults: switches 1 and 2 start as "0", 3 to 5 as "1".
      r.preset(kA, 0).preset(kC, 1, 2, 1, "0").preset(kC, 3, 5).preset(kD, 1, 4).placeAndDate(kD, 7);
    };
    t[QStringLiteral("BU")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0, 1).placeAndDate(kA, 9); };
    t[QStringLiteral("SK")] = debts;
    t[QStringLiteral("MA")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0).placeAndDate(kA, 17); };
    t[QStringLiteral("ZI")] = [](Reader& r, QRandomGenerator&) { r.date(kA, 49).preset(kA, 0, 1).preset(kA, 3); };
    t[QStringLiteral("NA")] = [](Reader& r, QRandomGenerator&) { r.preset(kA, 0, 1).placeAndDate(kA, 10); };
    t[QStringLiteral("M8")] = [](Reader& r, QRandomGenerator&) { r.date(kA, 20).presetBlank(kA, 1); };
    return t;
  }();
  return table;
}

}  // namespace

void readFederalForm(const QString& code, core::ValueArrays& form, const QString& canton, QRandomGenerator& random) {
  Reader reader(form);
  // TT is handled before the table because its one preset depends on the canton, which the steps
  // do not receive.
  if (code == QLatin1String("TT")) {
    if (canton == QLatin1String("GE")) reader.presetBlank(kA, 0);
    return;
  }
  // A code without a step leaves the form as it is.
  const auto step = steps().find(code);
  if (step != steps().end()) step->second(reader, random);
}

QString drawFormNumber(QRandomGenerator& random) {
  QString number;
  // The upper bound of bounded is exclusive, so each digit is 1 to 9 and the number is six
  // characters long without a zero.
  for (int i = 0; i < 6; ++i) number += QChar(u'0' + random.bounded(1, 10));
  return number;
}

// Takes the index before the page, the reverse of VA(page, index); both are std::int16_t, so
// swapped arguments would compile. A field that is not blank keeps its content.
void FillDateIfEmpty(core::ValueArrays& form, std::int16_t index, std::int16_t page) {
  QString& field = form.VA(page, index);
  if (core::isBlank(field)) field = core::runState().gDefaultDate;
}

}  // namespace federal
