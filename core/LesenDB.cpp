#include "core/LesenDB.h"

#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/ScheduleHooks.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Dialogs.h"

#include <functional>
#include <vector>

namespace core {
namespace {

void report(int number, const QString& description) {
  platform::dialogs().msgBoxVLM(description + QLatin1Char(' ') + QString::number(number) + QStringLiteral(" LesenDB"),
                                0, QString());
}

// Runs a hook of the canton layer or the schedules; its failure is reported and the load
// goes on.
void runHook(const std::function<void()>& hook) {
  try {
    hook();
  } catch (const Error& error) {
    report(error.number(), error.description());
  }
}

}  // namespace

void LesenDB(const QString& keyPrefix, const QString& pagePattern) {
  enterProc(QStringLiteral("LesenDB"));
  const QString prefix = keyPrefix.left(6);
  ValueStore& store = valueStore();

  if (!store.gParentFormBusy && pagePattern.contains(QLatin1Char('A')))
    runHook([&] { cantonLayer().ParentFormLoad(prefix.left(3)); });

  store.pages.clear();
  store.gUebergabePages = {};

  std::vector<TaxForm*> present;
  for (int i = 0; i < kPageRows; ++i) {
    const QChar letter(u'A' + i);
    if (!pagePattern.contains(letter)) continue;
    const QString key = prefix + letter;
    TaxForm* entry = gTaxForms().Item(key);
    if (!entry) continue;
    present.push_back(entry);

    TaxForm& current = gTaxForm();
    current.curName = entry->Name;
    current.curDBField = entry->DBField;
    current.curPage = entry->page;
    current.curPages = entry->Pages;

    const auto stored = ReadRecForm(letter, entry->DBField, QStringLiteral("FORMULARE"));
    if (!stored.ok()) {
      store.notLoaded.insert(key.toUpper());
      report(stored.error().number, stored.error().description());
      continue;
    }
    store.notLoaded.remove(key.toUpper());
    entry->IsNeu = isBlank(stored.value());
    Parse(stored.value(), store.gFieldSep, static_cast<std::int16_t>(i + 1), valueCounts(*entry),
          valueArrays(entry->IsGH));
  }

  for (TaxForm* entry : present) runHook([&] { scheduleHooks().RecalcFormSchedules(*entry, false); });
}

}  // namespace core
