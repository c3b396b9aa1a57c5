#pragma once

#include <QString>

#include <optional>

namespace demodata {

// The Zurich company's annex forms, with its seeded pages written and the Zurich layer
// installed: the participations (the continuation sheet first, whose net income the first
// sheet collects), the acquisition costs, two depreciation sheets, the income-statement
// extract, the holding supplement, two real-estate sheets, "Bezugsjahr", the extension request
// and the power of attorney computed and saved as leaving their pages in the program does, the
// main return after them so that it takes the participation deduction. The failure, if any.
std::optional<QString> writeZhDemoSheets(const QString& dataFolder);

}  // namespace demodata
