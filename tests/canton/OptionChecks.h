#pragma once

#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "forms/PageGlobals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

// A build's table of option cases: the directive its table gives a field of an open sheet, or
// the federal table asked for it.
namespace canton_testing {

struct OptionCase {
  const char* sheet;  // the open sheet's key
  const char* kind;
  std::int16_t index;
  const char* directive;  // nullptr: the federal table answers
};

inline void expectDirectives(std::span<const OptionCase> cases) {
  const FederalCallsScope scope;
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.kind + " " + std::to_string(c.index));
    openSheet(c.sheet);
    scope.federal->calls.clear();
    const QString code = QLatin1String(c.sheet).mid(4, 3);
    core::cantonLayer().OptionCheck(code, QLatin1String(c.kind), c.index);
    if (c.directive == nullptr) {
      EXPECT_EQ(scope.federal->calls,
                QStringList{QStringLiteral("FederalFieldAttribute(%1,%2,%3)").arg(code, QLatin1String(c.kind)).arg(c.index)});
      EXPECT_TRUE(forms::pageGlobals().gFieldAttribute.isEmpty());
    } else {
      EXPECT_TRUE(scope.federal->calls.isEmpty());
      EXPECT_EQ(forms::pageGlobals().gFieldAttribute, QLatin1String(c.directive));
    }
  }
}

}  // namespace canton_testing
