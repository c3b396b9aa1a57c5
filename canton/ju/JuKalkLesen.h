#pragma once

#include <QString>

#include <array>

// The starting amounts of a company tax window from the main return's hand-over record, as
// several builds read them: the cantonal profit (item 4) and the federal profit (item 6) cut
// down to a multiple of 100, the capital (item 7) to a multiple of 1000, each toward minus
// infinity and then never below 0 (empty when not above 0); the participation deductions of
// the canton and the federation (items 2 and 3) as they stand.
namespace canton::ju {

// VN(0) to VN(4) of the window.
std::array<QString, 5> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::ju
