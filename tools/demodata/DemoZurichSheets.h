#pragma once

#include <QString>

#include <optional>

namespace platform {
class Database;
}

namespace demodata {

// The Zurich company's annex forms, in its open form-data database with its seeded pages
// written and the Zurich layer installed: DA-2's list of 30 securities, more than its page
// holds, so that the print list offers one continuation sheet; then the participations (the
// continuation sheet first, whose net income the first sheet collects), the acquisition costs,
// two depreciation sheets, the income-statement extract, the holding supplement, two
// real-estate sheets, "Bezugsjahr", the extension request, the power of attorney and DA-2
// computed and saved as leaving their pages in the program does, the main return after them so
// that it takes the participation deduction. The failure, if any.
std::optional<QString> writeZhDemoSheets(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
