/*
 * Copies or empties the contents behind link keys in the collections of scheduleState().
 * KopieZiffer and DelZiffer walk the item list in a figure definition's Data: an input ("E") is
 * handled with the schedules nested in its ZifferFormat, a schedule ("A") directly. Schedules go
 * through copySchedule or DelAufstellung, which mark the target edited, while inputs are saved at
 * once. The canton hooks are told of groups other than the owner's along the way and of the
 * owner's group last.
 */
#include "schedules/PropertyLinks.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <functional>

namespace schedules {
namespace {

QString part(const QString& text, int n) { return core::POD166(text, static_cast<std::int16_t>(n)); }
QString group(const QString& key) { return key.left(3); }

// A copying step that fails shows its error and the next step runs.
void step(const std::function<void()>& run) {
  try {
    run();
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description(), 0, QString());
  }
}

// Turns a missing key into an exception, so callers can use the reference without a null check.
Aufstellung& schedule(Aufstellungen& all, const QString& key) {
  Aufstellung* found = all.Item(key);
  if (!found) throw core::Error(5, QStringLiteral("Invalid procedure call or argument: ") + key);
  return *found;
}

void markEdited(Aufstellung& target) {
  bool unchanged = true;
  MarkScheduleEdited(target, 0, unchanged);
}

// Copies a schedule's contents to another one; a source outside the owner's group is told to
// the canton hook.
void copySchedule(const QString& from, const QString& to, const QString& owner) {
  ScheduleState& state = scheduleState();
  Aufstellung& source = schedule(state.gAufstellungen, from);
  // Blank contents may not be loaded yet; copying them as they are would blank the target.
  if (source.Inhalt.trimmed().isEmpty()) LoadScheduleContent(source);
  Aufstellung& target = schedule(state.gAufstellungen, to);
  target.Inhalt = source.Inhalt;
  markEdited(target);
  if (group(from) != owner) core::cantonLayer().LiegenschaftKopieren(group(to), group(from));
}

}  // namespace

void KopieAufstellung(const QString& strOriginal, const QString& strKopie) {
  // The source's own group is passed as owner, so copySchedule does not call the canton hook here.
  step([&] { copySchedule(strOriginal, strKopie, group(strOriginal)); });
}

void DelAufstellung(const QString& strOriginal) {
  Aufstellung& target = schedule(scheduleState().gAufstellungen, strOriginal);
  target.Inhalt.clear();
  markEdited(target);
}

void KopieZiffer(const QString& strOriginal, const QString& strKopie, int nestedCount) {
  ScheduleState& state = scheduleState();
  Aufstellung* s = state.gZifferDefs.Item(strOriginal);
  Aufstellung* t = state.gZifferDefs.Item(strKopie);
  if (!s || !t) {
    // Thrown inside step, so the failure is shown as a message and the caller gets a normal
    // return.
    step([] { throw core::Error(5, QStringLiteral("Invalid procedure call or argument")); });
    return;
  }
  const QString owner = group(s->key);
  // Part 1 is the item count; item i has its kind in part 2i+1 and its key in part 2i+2, so item 2
  // uses parts 5 and 6. Text that is no number gives 0 items.
  const int k = part(s->Data, 1).trimmed().toInt();
  for (int i = 1; i <= k; ++i) {
    const QString kind = part(s->Data, 2 * i + 1).trimmed();
    const QString from = part(s->Data, 2 * i + 2).trimmed();
    // Only the key comes from the target definition; the kind is the source's, so both lists must
    // hold their items in the same order.
    const QString to = part(t->Data, 2 * i + 2).trimmed();
    if (kind == QLatin1String("E")) {
      step([&] {
        Aufstellung& input = schedule(state.gEingabeDefs, from);
        if (input.Inhalt.trimmed().isEmpty()) LoadScheduleContentRaw(input);
        Aufstellung& target = schedule(state.gEingabeDefs, to);
        target.Inhalt = input.Inhalt;
        target.Changed = true;
        SaveInputContent(target.key, 0, true);
        if (group(from) != owner) core::cantonLayer().LiegenschaftKopieren(group(to), group(from));
        for (int c = 1; c <= nestedCount; ++c) {
          const QString nested = part(input.ZifferFormat, c);
          if (!nested.startsWith(QLatin1Char('U'))) continue;
          // Dropping two characters leaves the key. Its own step lets the remaining nested
          // schedules be copied when one fails.
          step([&] { copySchedule(nested.mid(2), part(target.ZifferFormat, c).mid(2), owner); });
        }
      });
    } else if (kind == QLatin1String("A")) {
      step([&] { copySchedule(from, to, owner); });
    }
  }
  step([&] { core::cantonLayer().LiegenschaftKopieren(group(t->key), owner); });
}

void DelZiffer(const QString& strOriginal, int nestedCount) {
  ScheduleState& state = scheduleState();
  Aufstellung& s = schedule(state.gZifferDefs, strOriginal);
  const QString owner = group(s.key);
  const int k = part(s.Data, 1).trimmed().toInt();
  auto emptied = [&](const QString& key) {
    // The owner's group is left out because it is reported once, after the loop.
    if (group(key) != owner) core::cantonLayer().LiegenschaftLoeschen(group(key));
  };
  for (int i = 1; i <= k; ++i) {
    const QString kind = part(s.Data, 2 * i + 1).trimmed();
    const QString key = part(s.Data, 2 * i + 2).trimmed();
    if (kind == QLatin1String("E")) {
      Aufstellung& input = schedule(state.gEingabeDefs, key);
      input.Inhalt.clear();
      input.Changed = true;
      SaveInputContent(input.key, 0, true);
      emptied(key);
      for (int c = 1; c <= nestedCount; ++c) {
        const QString nested = part(input.ZifferFormat, c);
        if (!nested.startsWith(QLatin1Char('U'))) continue;
        DelAufstellung(nested.mid(2));
        emptied(nested.mid(2));
      }
    } else if (kind == QLatin1String("A")) {
      DelAufstellung(key);
      emptied(key);
    }
  }
  core::cantonLayer().LiegenschaftLoeschen(owner);
}

}  // namespace schedules
