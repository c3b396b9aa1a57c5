#pragma once

#include <QStringList>

namespace demodata {

// The demo company's property schedule: its two properties (canton, plot, street, kind,
// place, use, income code and the yields of the last four columns with their result), as
// the schedule window leaves them; the same properties as its form 15.
QStringList grDemoProperties();

}  // namespace demodata
