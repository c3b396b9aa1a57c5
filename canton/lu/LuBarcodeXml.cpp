// The barcode content of the open return: the records built from the catalogue, the stored
// pages, the schedules and the master data, packed into gBarcodeData and written to the
// symbol file.
#include "canton/lu/LuBarcodeXml.h"

#include "canton/common/TaggedRecordSource.h"
#include "canton/lu/LuCantonLayer.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/BarcodeChunks.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

namespace canton::lu {
namespace {

constexpr int kExclamation = 48;

// Every schedule of the return as its stored row loads; a row whose text is no content
// string loads empty, and is named when its raw text is not.
std::vector<LuBarcodeSchedule> schedulesOfReturn(QStringList& unreadable) {
  std::vector<LuBarcodeSchedule> out;
  const schedules::Aufstellungen& all = schedules::scheduleState().gAufstellungen;
  // The collection counts from 1, so Count() itself is a valid index.
  for (int i = 1; i <= all.Count(); ++i) {
    schedules::Aufstellung& schedule = all.Item(i);
    try {
      // `schedule` is a reference into the shared schedule state, so the members read below are
      // those of the loaded entry.
      schedules::LoadScheduleContent(schedule);
      if (schedule.Inhalt.isEmpty()) {
        // The raw load works on a copy, which keeps the raw text out of the schedule held in the
        // shared state. An empty raw text means there is nothing stored, and the schedule is
        // skipped without being named.
        schedules::Aufstellung raw = schedule;
        schedules::LoadScheduleContentRaw(raw);
        if (!raw.Inhalt.isEmpty()) unreadable << schedule.key;
        continue;
      }
    } catch (const core::Error&) {
      // One failing schedule is named and skipped; the others still load.
      unreadable << schedule.key;
      continue;
    }
    out.push_back({schedule.key, schedule.Inhalt, schedule.Data, schedule.Changed, schedule.Status, schedule.Zustand});
  }
  return out;
}

}  // namespace

QString LuInternalCopyPath() {
  const core::Projekt& p = core::gProjekt();
  // The slash is dropped before the loop below, so "12/345" gives "12345" and not "12_345". With
  // canton LU and year 2016 the name becomes "12345_2015_LU.txt".
  QString number = taggedMasterOfReturn("RegisterNr").remove(QLatin1Char('/')).trimmed();
  for (QChar& c : number)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return platform::tempDir() + QLatin1Char('/') + p.Kanton() + QLatin1Char('/') + number + QLatin1Char('_') +
         QString::number(p.Year() - 1) + QLatin1Char('_') + p.Kanton() + QStringLiteral(".txt");
}

LuBarcodeSource LuBarcodeSourceOfReturn(QStringList& unreadable, QStringList& unreadablePages) {
  const core::Projekt& p = core::gProjekt();
  LuBarcodeSource source;
  source.created = platform::clock::today();
  source.canton = p.Kanton();
  source.taxPeriod = p.Year() - 1;
  source.returnGui = taggedGui("A_SteuerPflV", "SteuerPfVlID");
  source.clientGui = taggedGui("A_SteuerPfl", "SteuerPflID");
  source.printPlace = p.DruckOrt;
  source.printDate = p.DruckDate;
  source.master = taggedMasterOfReturn();
  source.pages = taggedPagesOfReturn(true, unreadablePages);
  source.schedules = schedulesOfReturn(unreadable);
  return source;
}

// Unreadable pages and unreadable schedules are treated differently: pages end the run without
// content, while schedules are only reported and the barcode is built from the rest.
QString WriteBarcodeXml(bool write) {
  QStringList unreadable;
  QStringList unreadablePages;
  const LuBarcodeSource source = LuBarcodeSourceOfReturn(unreadable, unreadablePages);
  // The empty data go through writeTaggedSymbols together with the page names, and no text is
  // built. This comes before the schedule message, which is therefore not shown when pages are
  // unreadable too.
  if (!unreadablePages.isEmpty()) return writeTaggedSymbols({}, unreadablePages, write);
  if (!unreadable.isEmpty())
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("msgBarcodeAufstellungUnlesbar")).arg(unreadable.join(QStringLiteral(", "))),
        kExclamation, core::gProjekt().Caption);
  const QString text = LuBarcodeText(source);
  // Without a temporary folder the path would start at "/" and point to the root of the file
  // system, hence the test for an empty folder.
  if (core::runState().gInternalMode && !platform::tempDir().isEmpty()) writeTaggedCopy(LuInternalCopyPath(), text);
  return writeTaggedSymbols(LuBarcodePacked(text, core::gProjekt().NatJur), {}, write);
}

QString LuCantonLayer::WriteBarcodeXml(bool write) { return lu::WriteBarcodeXml(write); }

}  // namespace canton::lu
