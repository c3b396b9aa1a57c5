// The schedule filter of the form print dialog over arbitrary descriptors: the input splits
// at NUL into Typ, Data, Inhalt and LinkedTo (a link to itself, to a loaded schedule or to
// none); the filter always answers.
#include "core/Projekt.h"
#include "printing/ScheduleHasContent.h"
#include "schedules/ScheduleState.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList parts = fuzz::text(data, size).split(QChar(0));
  auto part = [&](int i) { return i < parts.size() ? parts.at(i) : QString(); };
  core::gProjekt().setKanton(QStringLiteral("GR"));
  core::gProjekt().NatJur = QStringLiteral("J");
  schedules::resetScheduleState();
  schedules::Aufstellung& other = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("WJVWJAVN001"));
  other.Typ = part(4);
  other.Data = part(5);
  other.Inhalt = part(6);
  schedules::Aufstellung& s = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("WJVWJAVN002"));
  s.Typ = part(0);
  s.Data = part(1);
  s.Inhalt = part(2);
  s.LinkedTo = part(3);
  fuzz::answer([&] { (void)printing::AufstellungHatInhalt(s); });
  return 0;
}
