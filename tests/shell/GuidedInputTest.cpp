/*
 * Checks that guided input with no steps read falls back on the master-data step alone, counted
 * from 1 and also given as the first step, and that reading again adds no second one.
 */
#include "core/Assistenten.h"
#include "shell/GuidedInput.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

using GuidedInputTest = testing_support::CoreFixture;

TEST_F(GuidedInputTest, WithoutReadStepsTheMasterDataStepIsTheOnlyOne) {
  shell::ReadGuidedInputSteps();
  core::Assistenten& steps = core::gAssistenten();
  ASSERT_EQ(steps.Count(), 1);
  EXPECT_EQ(steps.Item(1).key, QStringLiteral("S|KUNDENSTAMM"));
  EXPECT_EQ(steps.Item(1).Formular, QStringLiteral("GHS GHA")) << "\"to the return\" opens the main return's first page";
  EXPECT_EQ(shell::FirstAssistantStepKey(), QStringLiteral("S|KUNDENSTAMM"));

  // Steps already read stay as they are.
  shell::ReadGuidedInputSteps();
  EXPECT_EQ(steps.Count(), 1);
}
