#pragma once

#include "canton/zh/ZhCantonLayer.h"
#include "tests/canton/ProgramYearFixture.h"

namespace canton_testing {

inline constexpr char kZurich[] = "ZH";

// The Zurich build in its program year 2015.
class ZurichFixture : public ProgramYearFixture<canton::zh::ZhCantonLayer, kZurich> {};

// The return kinds that change the Zurich menu: companies, associations, and a kind that is
// neither (a partnership).
inline constexpr CaseFlags kZhCompany{.Kapital = true};
inline constexpr CaseFlags kZhAssociation{.Verein = true};
inline constexpr CaseFlags kZhNeither{.Kollektiv = true};

}  // namespace canton_testing
