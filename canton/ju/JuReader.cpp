// The Jura reader: loads a form's stored values, then switches the empty link flags of its
// linked fields on (a flag the user switched off, "0", stays off) and, while a page prints,
// writes its place and date. On page B of the main return a field that follows another field
// of the page starts linked only while it equals its source. A code no step names is read by
// the federal reader.
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <vector>

namespace canton::ju {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

struct Flags {
  int page;
  int first;
  int last;
  int step = 1;
};

// Where a step puts the print place and date: one line, two fields, or nowhere.
struct PlaceDate {
  int page = -1;
  int place = -1;
  int date = -1;  // -1: one line into `place`
};

struct ReadStep {
  const char* code;
  std::vector<Flags> flags;
  PlaceDate placeDate;
};

const std::vector<ReadStep>& steps() {
  static const std::vector<ReadStep> table = {
      {"AB", {{kA, 0, 0}, {kB, 1, 6}}, {}},
      {"GA", {{kA, 0, 1}, {kB, 1, 2}, {kB, 11, 53, 2}, {kD, 1, 9}}, {kD, 13}},
      {"CA", {{kA, 0, 1}, {kB, 0, 2}}, {kB, 1, 2}},
      {"HJ", {}, {kA, 99, 100}},
      {"F6", {{kA, 0, 1}, {kB, 1, 20}}, {kB, 16, 17}},
      {"IN", {{kA, 0, 24}}, {kA, 15}},
      {"AC", {{kA, 0, 0}}, {kB, 42, 43}},
      {"DD", {{kA, 0, 0}}, {kB, 5, 6}},
      {"BR", {{kA, 0, 0}}, {kB, 11, 12}},
      {"FN", {{kA, 0, 0}}, {kB, 5, 6}},
      {"PA", {{kA, 0, 0}}, {kA, 6, 7}},
      {"P2", {{kA, 0, 0}}, {kA, 5, 6}},
      {"RR", {{kA, 0, 0}}, {kA, 31, 32}},
      {"RL", {{kA, 0, 0}}, {kB, 7, 8}},
      {"LR", {{kA, 0, 0}}, {kA, 39, 40}},
      {"AA", {{kA, 1, 20}}, {kA, 28, 29}},
      {"GC", {{kA, 0, 0}, {kB, 1, 1}, {kC, 1, 1}, {kD, 1, 4}}, {kD, 0, 1}},
  };
  return table;
}

void run(const ReadStep& step, ValueArrays& form) {
  for (const Flags& f : step.flags)
    for (int i = f.first; i <= f.last; i += f.step) SwitchOnBlank(form.VD, f.page, i, i);
  const PlaceDate& at = step.placeDate;
  if (at.page < 0) return;
  if (at.date < 0) {
    PrintPlaceAndDate(form.VA(at.page, at.place));
  } else {
    PrintPlace(form.VA(at.page, at.place));
    PrintDate(form.VA(at.page, at.date));
  }
}

// A flag without a stored state starts linked when its field equals the field it follows.
void linkedWhenEqual(ValueArrays& form, int flag, int source) {
  QString& state = form.VD(kB, flag);
  if (core::isBlank(state) && form.VN(kB, source).trimmed() == form.VN(kB, flag).trimmed()) state = QStringLiteral("1");
}

}  // namespace

void JuCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) {
    LesenHauptformular();
    return;
  }
  for (const ReadStep& step : steps()) {
    if (code == QLatin1String(step.code)) {
      run(step, core::valueStore().pages);
      return;
    }
  }
  core::federalForms().ReadFederalForm(code);
}

void JuCantonLayer::LesenHauptformular() {
  ValueArrays& form = core::valueStore().mainForm;
  core::ValueArray& vd = form.VD;
  PrintPlaceAndDate(form.VA(kD, 21));
  SwitchOnBlank(vd, kA, 0, 1);
  SwitchOnBlank(vd, kB, 1, 8);
  SwitchOnBlank(vd, kB, 150, 151);
  for (int i = 17; i <= 33; ++i) linkedWhenEqual(form, i, i - 17);
  for (int i = 43; i <= 47; ++i) linkedWhenEqual(form, i, i - 8);
  linkedWhenEqual(form, 48, 41);
  SwitchOnBlank(vd, kC, 1, 3);
  SwitchOnBlank(vd, kC, 150, 151);
  // These flags keep a stored blank.
  SwitchOnEmpty(vd, kC, 19, 37);
  SwitchOnEmpty(vd, kC, 45, 53);
  SwitchOnEmpty(vd, kC, 61, 61);
  SwitchOnEmpty(vd, kC, 63, 63);
  SwitchOnBlank(vd, kD, 1, 8);
}

}  // namespace canton::ju
