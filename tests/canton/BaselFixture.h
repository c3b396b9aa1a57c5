#pragma once

#include "canton/bs/BsCantonLayer.h"
#include "tests/canton/ProgramYearFixture.h"

namespace canton_testing {

inline constexpr char kBasel[] = "BS";

// The Basel-Stadt build in its program year 2015.
class BaselFixture : public ProgramYearFixture<canton::bs::BsCantonLayer, kBasel> {};

// The return kinds of the build: companies, associations and foundations, tax-exempt bodies,
// and a kind with none of the three (a partnership).
inline constexpr CaseFlags kCompany{.Kapital = true};
inline constexpr CaseFlags kAssociation{.Verein = true};
inline constexpr CaseFlags kExempt{.Steuerbefreit = true};
inline constexpr CaseFlags kNoneOfThem{.Kollektiv = true};

}  // namespace canton_testing
