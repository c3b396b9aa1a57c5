#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

// The value counts of the federal and intercantonal pages that the canton builds register: the
// highest text, numeric and computed value index of each page code. A build's page table starts
// from them and adds its own pages and the federal pages whose counts it changes.
namespace federal {

using PageCounts = std::array<std::int16_t, 3>;

const QHash<QString, PageCounts>& federalPageCounts();

}  // namespace federal
