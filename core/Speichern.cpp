#include "core/Speichern.h"

#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/PageConflict.h"
#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/SpRetry.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Clock.h"
#include "platform/DbError.h"

#include <functional>
#include <optional>

namespace core {
namespace {

constexpr int kObjectNotSet = 91;

bool returnLocked() {
  try {
    return feldIsTrue(QStringLiteral("RollstuhlEG"));
  } catch (const Error&) {
    return false;
  }
}

// Runs a step until it succeeds or the user cancels its retry; false when cancelled.
bool runStep(const std::function<void()>& step) {
  for (;;) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      if (!SP_Retry(error.number(), error.description())) return false;
    }
  }
}

// The same for a database step.
template <typename Step>
bool runDbStep(Step step) {
  for (;;) {
    const auto result = step();
    if (result.ok()) return true;
    if (!SP_Retry(result.error().number, result.error().description())) return false;
  }
}

// Writes one row of the open return; false when the user cancelled after a failure.
bool writeRow(QChar letter, const QString& table, const QString& plain, const QString& group) {
  for (;;) {
    std::int32_t returnId = 0;
    const auto error = SaveRecForm(letter, table, fnEnDeCr(plain), group, returnId);
    if (!error) return true;
    if (!SP_Retry(error->number(), error->description())) return false;
  }
}

bool isMainFormCode(const QString& formCode) {
  return formCode == QLatin1String("GH") || formCode == QLatin1String("GS");
}

enum class Written { Yes, No, ByOther };

// Writes a page's values, unless another program stored the page after it was read here.
Written writeValues(QChar letter, const QString& plain, const QString& group) {
  for (;;) {
    std::int32_t returnId = 0;
    const auto error = SaveRecForm(letter, QStringLiteral("FORMULARE"), fnEnDeCr(plain), group, returnId);
    if (!error) return Written::Yes;
    if (error->number() == platform::dberr::kChangedByOther) return Written::ByOther;
    if (!SP_Retry(error->number(), error->description())) return Written::No;
  }
}

TaxForm& catalogueEntry(const QString& key) {
  if (TaxForm* entry = gTaxForms().Item(key)) return *entry;
  throw Error(kObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

struct Form {
  bool main = false;
  QString code;
  QString group;
  QString pattern;
  // The hand-over writer built this save's records, so an empty one is what the page now
  // hands over.
  bool handOverBuilt = false;

  // The catalogue key of a page; the main form's pages are "GHS GHA" to "GHS GHD".
  QString key(QChar letter) const {
    return (code == QLatin1String("GH") ? QStringLiteral("GHS GH") : group + QLatin1Char(' ') + code) + letter;
  }
};

// Writes the page's rows; false when a row stays unwritten.
bool writePage(const Form& form, int index, bool noState) {
  ValueStore& store = valueStore();
  const QChar letter(u'A' + index);
  const QString key = form.key(letter);
  // A page whose stored values could not be read holds nothing worth writing over them.
  if (store.notLoaded.contains(key.toUpper())) return false;
  TaxForm* entry = nullptr;
  if (!runStep([&] { entry = &catalogueEntry(key); })) return false;

  const QString memo = MakeMemo(store.gFieldSep, form.main, static_cast<std::int16_t>(index), valueCounts(*entry));
  switch (writeValues(letter, memo, form.group)) {
    case Written::Yes: break;
    case Written::No: return false;
    case Written::ByOther:
      // Its hand-over record and state are those of the other program's page.
      KeepOtherProgramsPage(*entry, index);
      return false;
  }

  const QString handOver =
      form.main && index == 0 ? store.gUebergabeGH : trimBlanks(store.gUebergabePages[static_cast<std::size_t>(index)]);
  // A record that became empty replaces the stored one, so that no reader goes on taking the
  // old values; a page that never handed anything over gets no row.
  const bool emptied = handOver.isEmpty() && form.handOverBuilt &&
                       !trimBlanks(Ueb_Read(static_cast<std::int16_t>(index), form.group)).isEmpty();
  if (form.main || !handOver.isEmpty() || emptied) {
    setCachedUebergabe(form.group, letter, handOver);
    if (!writeRow(letter, QStringLiteral("UEBERGABE"), handOver, form.group)) return false;
  }

  std::optional<QString> state;
  if (entry->NotErfasst)
    state = QString();
  else if (!noState)
    state = QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  if (!state) return true;
  if (!writeRow(letter, QStringLiteral("ZUSTAND"), *state, form.group)) return false;
  const QString& kanton = gProjekt().Kanton();
  if (form.group == QLatin1String("GHS") && (kanton == QLatin1String("LU") || kanton == QLatin1String("SO")))
    return writeRow(letter, QStringLiteral("ZUSTAND"), *state, QStringLiteral("BCA"));
  return true;
}

// Writes the rows of every page of the pattern in one transaction; false when any row
// stays unwritten. A transaction that is not committed leaves database and caches as before.
bool writePages(const Form& form, bool noState) {
  std::optional<FormDataTransaction> transaction;
  if (platform::Database* db = formDataDatabase()) {
    const bool begun = runDbStep([&]() -> platform::DbResult<void> {
      auto started = FormDataTransaction::begin(*db);
      if (!started.ok()) return started.error();
      transaction.emplace(std::move(started).value());
      return {};
    });
    if (!begun) return false;
  }
  bool complete = true;
  for (int i = 0; i < kPageRows; ++i)
    if (form.pattern.contains(QChar(u'A' + i)) && !writePage(form, i, noState)) complete = false;
  if (transaction && !runDbStep([&] { return transaction->commit(); })) return false;
  return complete;
}

}  // namespace

struct SaveTogether::Batch {
  FormDataBatch batch;
};

SaveTogether::SaveTogether(bool mainForm) : mainForm_(mainForm) {
  platform::Database* db = formDataDatabase();
  if (!db || db->inTransaction()) return;
  // A batch that cannot begin leaves each save its own transaction, which offers its failure.
  auto begun = FormDataBatch::begin(*db);
  if (begun.ok()) batch_ = std::make_unique<Batch>(Batch{std::move(begun).value()});
}

SaveTogether::~SaveTogether() {
  if (!batch_) return;
  batch_.reset();
  valueStore().gPageChanged = true;
  if (mainForm_) valueStore().gMainFormChanged = true;
}

bool SaveTogether::commit() {
  if (!batch_) return true;
  if (runDbStep([&] { return batch_->batch.commit(); })) {
    batch_.reset();
    return true;
  }
  return false;
}

bool SpeichernWithParentUpdate(bool mainForm, const QString& formCode, const QString& group, const QString& pagePattern) {
  SaveTogether together(isMainFormCode(formCode));
  Speichern(mainForm, formCode, group, pagePattern, false, false, false, false);
  cantonLayer().ParentFormUpdate(formCode.left(2), group);
  return together.commit();
}

void Speichern(bool, const QString& formCode, const QString& group, const QString& pagePattern, bool noState,
               bool noParentUpdate, bool noHandOverWriter, bool noCalculation) {
  enterProc(QStringLiteral("Speichern"));
  if (returnLocked()) return;
  Form form{isMainFormCode(formCode), formCode, group, pagePattern};
  const QString code = formCode.left(2);
  const Projekt& p = gProjekt();
  bool complete = true;

  // A calculation given up after its error saves nothing: no half-computed page is stored.
  if (!noCalculation && gTaxForm().DBField == group) {
    const bool computed = runStep([] {
      bool noRedraw = true;
      cantonLayer().KantonKalk(false, false, noRedraw, QString());
    });
    if (!computed) {
      valueStore().gPageChanged = true;
      return;
    }
  }

  SaveTogether together(form.main);
  if (!valueStore().gParentFormBusy && p.FB) {
    for (int i = 0; i < kPageRows; ++i) {
      const QChar letter(u'A' + i);
      if (!pagePattern.contains(letter)) continue;
      complete &= runStep([&] {
        bool unchanged = false;
        scheduleHooks().SavePageSchedules(catalogueEntry(form.key(letter)), 0, unchanged, false);
      });
    }
  }

  if (!noHandOverWriter) {
    form.handOverBuilt = runStep([&] { cantonLayer().KantonWriteUebergabe(code); });
    complete &= form.handOverBuilt;
  }

  complete &= writePages(form, noState);

  if (p.FB && gTaxForm().Name != code && !noParentUpdate)
    complete &= runStep([&] { cantonLayer().ParentFormUpdate(code, group); });
  complete &= together.commit();

  ValueStore& store = valueStore();
  store.gPageChanged = !complete;
  if (form.main) store.gMainFormChanged = !complete;
}

}  // namespace core
