#include "schedules/ScheduleEntries.h"

#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleStore.h"

#include "clients/ReturnHooks.h"
#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QCursor>
#include <QGuiApplication>

#include <functional>

namespace schedules {
namespace {

// The busy pointer while an entry moves.
class BusyPointer {
 public:
  BusyPointer() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~BusyPointer() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  bool shown_;
};

// Saves the open page, lets `shift` build the new lines from the old ones when the entry
// exists, marks the schedule edited, and reads and recalculates the open form again.
void moveEntries(Aufstellung& schedule, std::int32_t entry, const std::function<QStringList(const QStringList&, int, int)>& shift) {
  if (refusedForLock(QStringLiteral("ScheduleEntry ") + schedule.key)) return;
  const BusyPointer busy;
  const core::TaxForm& page = core::gTaxForm();
  const QString group = page.DBField;
  const QString name = page.Name;
  const QString pages = page.Pages;
  core::Speichern(page.IsGH, name, group, pages, false, false, false, false);
  // A page that could not be saved keeps what was typed: reading it again would lose it.
  if (core::valueStore().gPageChanged) return;
  const int block = std::max(1, itemNumber(schedule.Data, 3));
  const ScheduleContent content = ScheduleContent::parse(schedule.Inhalt);
  const int entries = (content.count + block - 1) / block;
  if (entries < entry) return;
  ScheduleContent shifted;
  shifted.lines = shift(content.lines, block, std::max(1, itemNumber(schedule.Data, 2)));
  schedule.Inhalt = shifted.text();
  bool unchanged = false;
  MarkScheduleEdited(schedule, 0, unchanged);
  core::cantonLayer().KantonLesen(group + QLatin1Char(' ') + name, pages);
  clients::pageWindow().LinkedFieldsColorChange();
  core::KantonKalkShown(false, false, QStringLiteral("moveEntries"));
}

}  // namespace

void InsertScheduleEntry(Aufstellung& schedule, std::int32_t after) {
  if (after < 0) return;
  moveEntries(schedule, after, [after](const QStringList& lines, int block, int columns) {
    const qsizetype at = std::min<qsizetype>(lines.size(), static_cast<qsizetype>(after) * block);
    QStringList shifted = lines.mid(0, at);
    for (int i = 0; i < block; ++i) shifted << QString(columns - 1, QLatin1Char('\t'));
    return shifted + lines.mid(at);
  });
}

void DeleteScheduleEntry(Aufstellung& schedule, std::int32_t entry) {
  if (entry < 1) return;
  moveEntries(schedule, entry, [entry](const QStringList& lines, int block, int) {
    const qsizetype from = static_cast<qsizetype>(entry - 1) * block;
    return lines.mid(0, from) + lines.mid(from + block);
  });
}

}  // namespace schedules
