#pragma once

#include "canton/bs/BsCantonLayer.h"
#include "canton/zh/ZhCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The build of the canton `Kanton` with its layer `Layer`, the shipped language file (German)
// and empty menus and catalogue, in its program year 2015.
template <class Layer, const char* Kanton>
class ProgramYearFixture : public CantonBuildFixture<Layer> {
 protected:
  ProgramYearFixture() : CantonBuildFixture<Layer>(Kanton) {}

  void SetUp() override {
    CantonBuildFixture<Layer>::SetUp();
    core::gProjekt().setYear(2015);
  }

  // The open sheet's series field, as the page window sets it before it asks the tables.
  static void openGroup(const char* group) {
    core::gTaxForm().DBField = QLatin1String(group);
    core::gTaxForm().curDBField = QLatin1String(group);
  }
};

inline constexpr char kBasel[] = "BS";
inline constexpr char kZurich[] = "ZH";

// The Basel-Stadt and the Zurich build in their program year.
class BaselFixture : public ProgramYearFixture<canton::bs::BsCantonLayer, kBasel> {};
class ZurichFixture : public ProgramYearFixture<canton::zh::ZhCantonLayer, kZurich> {};

// The return kinds of the Basel-Stadt build: companies, associations and foundations, tax-exempt
// bodies, and a kind with none of the three (a partnership).
inline constexpr CaseFlags kCompany{.Kapital = true};
inline constexpr CaseFlags kAssociation{.Verein = true};
inline constexpr CaseFlags kExempt{.Steuerbefreit = true};
inline constexpr CaseFlags kNoneOfThem{.Kollektiv = true};

// The return kinds that change the Zurich menu: companies, associations, and a kind that is
// neither (a partnership).
inline constexpr CaseFlags kZhCompany{.Kapital = true};
inline constexpr CaseFlags kZhAssociation{.Verein = true};
inline constexpr CaseFlags kZhNeither{.Kollektiv = true};

}  // namespace canton_testing
