#pragma once

#include "tests/canton/FederalRecorderFixture.h"

#include "core/CantonLayer.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

namespace canton_testing {

// The option tests of a build: its fixture `Base` with the federal forms recorded; a schedules
// recorder a test installs is taken away after it.
template <class Base>
class OptionsFixture : public FederalRecorderFixture<Base> {
 protected:
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    Base::TearDown();
  }

  // The directive the layer gives the field of the page; the schedule link it leaves empty.
  static QString attribute(const char* page, const char* kind, int index) {
    forms::pageGlobals().gFieldAttribute = QStringLiteral("left over");
    forms::pageGlobals().gScheduleLink = QStringLiteral("left over");
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    EXPECT_TRUE(forms::pageGlobals().gScheduleLink.isEmpty());
    return forms::pageGlobals().gFieldAttribute;
  }
};

}  // namespace canton_testing
