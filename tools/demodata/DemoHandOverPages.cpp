#include "tools/demodata/DemoHandOverPages.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <algorithm>

namespace demodata {

bool isComputed(const QString& group) {
  for (const char* computed : {"HJA", "TRL", "EAL", "EBL", "GHS"})
    if (group == QLatin1String(computed)) return true;
  return false;
}

void readComputedForm(const QString& group, const QString& code, const QString& pages) {
  // An allocation sheet allocates the main return's figures, which follow the records before it.
  if (code == QLatin1String("EA") || code == QLatin1String("EB")) {
    core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    core::cantonLayer().KalkForm(QStringLiteral("GH"));
  }
  core::cantonLayer().KantonLesen(group + QLatin1Char(' ') + code, pages);
  // Annex M's own pages only: its iteration over the tax forms is the user's calculation,
  // which needs the client database.
  if (code == QLatin1String("TR"))
    static_cast<canton::ge::GeCantonLayer&>(core::cantonLayer()).KalkTRKern();
  else
    core::cantonLayer().KalkForm(code);
}

const std::vector<SeededForm>& seededForms() {
  static const std::vector<SeededForm> forms = {
      {"QEA", "QE", "A---"},  {"B3L", "B3", "A---"}, {"SJV", "SJ", "A---"}, {"H00", "HH", "A---"},
      {"B00", "B2", "A---"},  {"HJA", "HJ", "ABCD"}, {"TRL", "TR", "ABC-"}, {"EA2", "EA", "AB--"},
      {"EAL", "EA", "AB--"},  {"EBL", "EB", "AB--"}, {"GHS", "GH", "ABCD"}, {"VTA", "VT", "A---"},
  };
  return forms;
}

std::optional<QString> writeDemoHandOver(const std::vector<FormSeed>& seeds) {
  auto previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  // The demo company is a capital company, as its return type says when the program opens it.
  core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  p.Kapital = true;
  std::optional<QString> failure;
  // The annexes read the main return's figures.
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  for (const SeededForm& form : seededForms()) {
    const QString group = QLatin1String(form.group);
    const QString code = QLatin1String(form.code);
    const QString key = group.leftJustified(4) + code;
    if (std::none_of(seeds.begin(), seeds.end(), [&](const FormSeed& seed) { return seed.form == key; })) continue;
    // A computed form is read and calculated as the program does before it saves.
    if (isComputed(group)) {
      readComputedForm(group, code, QLatin1String(form.pages));
    } else {
      core::LesenDB(group + QLatin1Char(' ') + code, QLatin1String(form.pages));
    }
    const bool main = code == QLatin1String("GH");
    core::Speichern(main, code, group, QLatin1String(form.pages), false, true, false, true);
    if (core::valueStore().gPageChanged || (main && core::valueStore().gMainFormChanged))
      failure = QStringLiteral("cannot write the hand-over records of %1").arg(group);
  }
  p.Kapital = kapital;
  core::setCantonLayer(std::move(previous));
  return failure;
}

}  // namespace demodata
