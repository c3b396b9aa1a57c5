#pragma once

#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

// The tables of cases of a build's page tables: the counts of a page's values, its first and
// last fields and the lines of its table regions, each answered by the build's own table.
namespace canton_testing {

using Counts = std::array<std::int16_t, 3>;

struct CountCase {
  const char* code;
  std::optional<Counts> counts;  // none: the table does not know the page
};

inline void expectCounts(std::span<const CountCase> cases) {
  for (const CountCase& c : cases) EXPECT_EQ(core::cantonLayer().AnzahlFelder(QLatin1String(c.code)), c.counts) << c.code;
}

struct FirstLastCase {
  const char* code;
  const char* first;
  const char* last;
};

inline void expectFirstAndLast(std::span<const FirstLastCase> cases) {
  const FederalCallsScope scope;
  const forms::PageWindowState& state = forms::pageWindowState();
  for (const FirstLastCase& c : cases) {
    EXPECT_EQ(core::cantonLayer().ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(scope.federal->calls.isEmpty()) << scope.federal->calls.join(' ').toStdString();
}

struct LinesCase {
  const char* code;
  std::int16_t lines, vaPerLine, vnPerLine;
};

inline void expectLines(std::span<const LinesCase> cases) {
  const FederalCallsScope scope;
  for (const LinesCase& c : cases) {
    core::cantonLayer().MakeGrids(QLatin1String(c.code));
    forms::Grids grids = forms::pageGrids();
    grids.PerLinesFind();
    EXPECT_EQ(grids.NoOfLines, c.lines) << c.code;
    EXPECT_EQ(grids.VAsPerLine, c.vaPerLine) << c.code;
    EXPECT_EQ(grids.VNsPerLine, c.vnPerLine) << c.code;
  }
  EXPECT_TRUE(scope.federal->calls.isEmpty()) << scope.federal->calls.join(' ').toStdString();
}

// A table region without hidden values and kinds, on the named page ("" the open one).
struct RegionCase {
  const char* code;
  std::int16_t lines, vaFirst, vaLast, vnFirst, vnLast;
};

inline void expectRegions(std::span<const RegionCase> cases) {
  const FederalCallsScope scope;
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.code);
    core::cantonLayer().MakeGrids(QLatin1String(c.code));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<std::int16_t, 9>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.VDsFirst, g.VDsLast,
                                           g.ArtsFirst, g.ArtsLast}),
              (std::array<std::int16_t, 9>{c.lines, c.vaFirst, c.vaLast, c.vnFirst, c.vnLast, -1, -1, -1, -1}));
  }
  EXPECT_TRUE(scope.federal->calls.isEmpty()) << scope.federal->calls.join(' ').toStdString();
}

// The grid MakeGrids set: lines, the VA and VN runs, the hidden and kind runs.
inline std::array<int, 9> currentGrid() {
  const forms::Grids& g = forms::pageGrids();
  return {g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast};
}

// The region MakeGrids set: lines, VA run and VN run.
inline std::array<int, 5> currentRegion() {
  const forms::Grids& g = forms::pageGrids();
  return {g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast};
}

// The table region of a list page that the field the cursor is in chooses.
struct FieldRegionCase {
  const char* page;
  const char* kind;  // "" no current field
  int index;
  std::array<int, 5> region;  // lines, VA run, VN run
};

// Each case's field made the current one, the page's table region is the case's, without
// hidden values and kinds, whatever the grid held before; no field is current after.
inline void expectFieldRegions(std::span<const FieldRegionCase> cases) {
  forms::Eingaben field;
  for (const FieldRegionCase& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    EXPECT_EQ(currentRegion(), c.region);
    EXPECT_EQ(grids.VDsFirst, -1);
    EXPECT_EQ(grids.ArtsFirst, -1);
    EXPECT_EQ(grids.ArtsLast, -1);
  }
  forms::setCurrentField(nullptr);
}

// The pages printed only as full drawings, and pages that have a pre-printed form.
inline void expectNoOriginalForm(std::initializer_list<const char*> drawn, std::initializer_list<const char*> preprinted) {
  for (const char* code : drawn) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : preprinted) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace canton_testing
