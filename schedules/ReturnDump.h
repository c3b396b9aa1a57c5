#pragma once

#include <QString>

// The tagged dump of the open return, an internal test tool: every stored page of the
// catalogue with its non-blank values, every loaded schedule and the master data, one value
// a line, so that two dumps can be compared line by line.
namespace schedules {

// Form blocks "<FB>group;pages;<FD>" … "<FE>" with lines "<WB>kind;index;page;value;<WE>",
// schedule blocks "<AB>key;…;<AD>" … "<AE>" and the master data "<SB>Stammdaten;<SD>" …
// "<SE>"; lines end with CR LF. Reachable in internal mode only.
QString ReturnDump();

}  // namespace schedules
