/*
 * Turns a barcode document file into a new client with a filled return. The file and its form node
 * are checked first; then a client transaction is opened, the client created, its return opened
 * and a second transaction begun for the form data. Each form element is planned into schedules
 * and page groups, which are saved in that order through the shared schedule state and value
 * arrays. The main form is computed and saved again at the end, and both transactions are
 * committed. A cancelled step or a database error leaves through an exception to one of two
 * handlers, which report it and return 0.
 */
#include "canton/ge/GeBarcodeImport.h"

#include "canton/ge/GeBarcodeClient.h"
#include "canton/ge/GeBarcodeDocument.h"
#include "canton/ge/GeBarcodeImportMap.h"
#include "canton/ge/GeBarcodeImportPlan.h"
#include "canton/ge/GeBarcodeMapEntry.h"
#include "clients/DbAccess.h"
#include "clients/KundeInit.h"
#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/SpRetry.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "shell/SwitchServices.h"

#include <map>
#include <memory>
#include <optional>

namespace canton::ge::barcode {
namespace {

const QChar kBar(0xA6);

// The import ends, everything rolled back: a step the user did not retry.
struct Cancelled {};

// A failure to write the log entry is swallowed, so a skipped value cannot end the import.
void logSkipped(const QString& what, const QString& detail) {
  try {
    core::LogAction(QStringLiteral("Barcode-Import ") + what, QStringLiteral("0"), detail);
  } catch (const core::Error&) {
  }
}

void show(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, core::gProjekt().Caption); }

// Runs a step until it succeeds; a database error is offered again, Cancel ends the import.
void step(const std::function<void()>& run) {
  // The step may run several times, so whatever is passed in must be repeatable from its start. A
  // Cancelled thrown inside the step is no core::Error and passes straight through without a retry
  // question.
  for (;;) {
    try {
      run();
      return;
    } catch (const core::Error& e) {
      if (!core::SP_Retry(e.number(), e.description())) throw Cancelled{};
    }
  }
}

// The width is the second "¦"-separated field of the schedule's data: "x¦5¦y" gives 5. An unknown
// schedule or a field that is no number gives 0, which makes the planner take the width from the
// map's columns.
int scheduleWidth(const QString& key) {
  const schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) return 0;
  return schedule->Data.section(kBar, 1, 1).trimmed().toInt();
}

// The parts of the canton map, each read once per import.
class MapLookups {
 public:
  // The functions capture this object by pointer, so it must outlive them; ShippedImportParts()
  // sees to that.
  ImportParts parts() {
    ImportParts p;
    p.scheduleColumns = [this](const QString& key) -> const std::vector<QStringList>* {
      // The key is entered before the map is read, so a key without a node is remembered as empty
      // and not looked up again. Map nodes do not move, so pointers handed out earlier stay valid
      // as further keys are added.
      auto [at, added] = schedules_.try_emplace(key);
      if (added) {
        const exchange::BarcodeMapLookup found = exchange::ReadBarcodeMapSchedules(key);
        if (found.node) at->second = columnRows(*found.node);
      }
      return at->second ? &*at->second : nullptr;
    };
    p.scheduleWidth = scheduleWidth;
    p.sheet = [this](const QString& key) -> const MapEntry* {
      auto [at, added] = sheets_.try_emplace(key);
      if (added) {
        const exchange::BarcodeMapLookup found = exchange::ReadBarcodeMapBeiblatt(key);
        if (found.node) at->second = MapEntry::of(*found.node);
      }
      return at->second ? &*at->second : nullptr;
    };
    return p;
  }

 private:
  std::map<QString, std::optional<std::vector<QStringList>>> schedules_;
  std::map<QString, std::optional<MapEntry>> sheets_;
};

}  // namespace

ImportParts ShippedImportParts() {
  auto lookups = std::make_shared<MapLookups>();
  ImportParts parts = lookups->parts();
  // The parts keep their lookups alive.
  parts.scheduleColumns = [lookups, columns = parts.scheduleColumns](const QString& key) { return columns(key); };
  return parts;
}

namespace {

bool isMainForm(const QString& formCode) { return formCode == QLatin1String("GH") || formCode == QLatin1String("GS"); }

}  // namespace

// The order matters: the pages are read first, the document's values are put over what was read,
// the calculation then works on them, and the save comes last.
void SaveImportedPageSet(const PageSet& set) {
  core::CantonLayer& layer = core::cantonLayer();
  step([&] { layer.KantonLesen(set.group + QLatin1Char(' ') + set.formCode, set.pageMask); });
  for (const Placement& v : set.values) {
    core::ValueArrays& arrays = core::valueArrays(v.mainArrays);
    // A target other than "A" or "N" falls to the hidden values; ImportEntryOf() lets just "A",
    // "N" and "D" through, so here that means "D".
    core::ValueArray& array = v.target == QLatin1String("A")   ? arrays.VA
                              : v.target == QLatin1String("N") ? arrays.VN
                                                               : arrays.VD;
    // A page or index outside the array comes from the map and not from the user, so it is logged
    // and the rest of the group is still placed.
    if (array.contains(v.page, v.index)) array(v.page, v.index) = v.value;
    else logSkipped(set.group, QStringLiteral("%1 %2/%3").arg(v.target).arg(v.page).arg(v.index));
  }
  step([&] {
    bool noRedraw = true;
    layer.KantonKalk(false, false, noRedraw, set.formCode);
  });
  // Not wrapped in step(): a core::Error coming out of this save goes up to the caller without a
  // retry question from here.
  core::Speichern(isMainForm(set.formCode), set.formCode, set.group, set.pageMask, false, true, false, true);
  // A page still marked as changed after the save counts as not saved, and the whole import ends.
  if (core::valueStore().gPageChanged) throw Cancelled{};
}

namespace {

void saveSchedule(const ScheduleContent& content) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(content.key);
  if (!schedule) {
    logSkipped(content.key, QStringLiteral("Aufstellung fehlt"));
    return;
  }
  // The content is replaced as a whole, so a repeated run after a database error gives the same
  // result.
  step([&] {
    schedule->Inhalt = content.content;
    bool unchanged = false;
    schedules::MarkScheduleEdited(*schedule, 0, unchanged);
  });
}

}  // namespace

std::int32_t DeCodierungBC(const QString& path) { return DeCodierungBC(path, SaveImportedPageSet); }

std::int32_t DeCodierungBC(const QString& path, const SavePageSet& save) {
  auto read = ReadBarcodeDocumentFile(path);
  if (const QString* problem = std::get_if<QString>(&read)) {
    show(*problem);
    return 0;
  }
  const BarcodeDocumentContent& document = std::get<BarcodeDocumentContent>(read);
  // The document type, attribute 0 of the identity element, chooses the form node. Up to here
  // nothing is open or changed, so a bad file or a missing node leaves the user's open return
  // alone.
  const exchange::BarcodeMapLookup formNode = exchange::ReadBarcodeFormNode(ImportFormNodeName(document.identity.attributes.value(0)));
  if (!formNode.node) {
    show(formNode.problem);
    return 0;
  }

  shell::switchServices().closeMainForm();
  std::int32_t returnId = 0;
  try {
    platform::Database& kunden = clients::kundeDb();
    // Both transactions are local to this block. An exception destroys the form data one first and
    // then this one, before the handler closes the main form and tells the user.
    auto clientTransaction = clients::take(platform::Transaction::begin(kunden));
    std::optional<BarcodeClient> client;
    // A missing return type is no database error: its message is shown once and Cancelled leaves
    // the step, followed by the general message of the handler.
    step([&] {
      auto made = CreateBarcodeClient(document);
      if (const QString* problem = std::get_if<QString>(&made)) {
        show(*problem);
        throw Cancelled{};
      }
      client = std::get<BarcodeClient>(made);
    });
    returnId = client->steuerPfVlId;
    if (!clients::KundeInit(returnId, true) || !core::formDataDatabase()) throw Cancelled{};
    auto formTransaction = clients::take(core::FormDataBatch::begin(*core::formDataDatabase()));

    // The main form's arrays are shared by the forms of this import, so they are emptied once
    // before the loop and not per form; clearing them later would lose values already placed by
    // other forms.
    core::valueArrays(true).clear();
    const ImportParts parts = ShippedImportParts();
    std::optional<PageSet> mainForm;
    for (const DocumentElement* form : document.forms()) {
      const QString formId = form->attributes.value(0).trimmed();
      const std::optional<ImportFormEntry> entry = FindImportFormEntry(*formNode.node, formId);
      if (!entry) {
        logSkipped(formId, QStringLiteral("Formular fehlt in der Barcode-Map"));
        continue;
      }
      const FormImportPlan plan = PlanFormImport(*form, *entry, parts);
      for (const QString& skipped : plan.skipped) logSkipped(formId, skipped);
      // The schedules first: the form's calculation takes their totals.
      for (const ScheduleContent& content : plan.schedules) saveSchedule(content);
      for (const PageSet& set : plan.pages) {
        save(set);
        // The first page group of a "GH" or "GS" form is remembered without its values, since the
        // second pass computes from the arrays, where they already are.
        if (isMainForm(set.formCode) && !mainForm) mainForm = PageSet{set.group, set.formCode, set.pageMask, {}};
      }
    }
    // The main form once more: the other forms' values in its arrays and its totals.
    if (mainForm) {
      step([&] {
        bool noRedraw = true;
        core::cantonLayer().KantonKalk(false, false, noRedraw, mainForm->formCode);
      });
      core::Speichern(true, mainForm->formCode, mainForm->group, mainForm->pageMask, false, true, false, true);
      // After this last save the main form's own change flag must be down too, not just the
      // page's.
      if (core::valueStore().gPageChanged || core::valueStore().gMainFormChanged) throw Cancelled{};
    }
    // Reached only when every save has passed. Cancelling this commit also leaves the client
    // transaction uncommitted, so no client remains without its forms.
    step([&] { clients::check(formTransaction.commit()); });
    step([&] { clients::check(clientTransaction.commit()); });
  } catch (const Cancelled&) {
    shell::switchServices().closeMainForm();
    show(QStringLiteral("Der Barcode-Import wurde abgebrochen; es wurde nichts gespeichert."));
    return 0;
  } catch (const core::Error& e) {
    shell::switchServices().closeMainForm();
    show(QStringLiteral("Der Barcode-Import wurde abgebrochen; es wurde nichts gespeichert.\n") +
         QString::number(e.number()) + QLatin1Char(' ') + e.description());
    return 0;
  }
  shell::switchServices().closeMainForm();
  return returnId;
}

}  // namespace canton::ge::barcode
