#pragma once

#include "tests/canton/CompanyWindowChecks.h"
#include "tests/support/CoreFixture.h"

#include "core/DbState.h"
#include "platform/Database.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <span>

namespace canton_testing {

// A window on a small client database: the project in the test folder with the shipped
// language file, and the client database of the statements `seeds` (openClientDb), closed after
// each test.
class ClientDbWindowFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  }
  void TearDown() override {
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }

  void openClientDb(std::span<const char* const> seeds) { canton_testing::openClientDb(dir(), seeds); }
  static platform::Database& db() { return *core::gKundeDB(); }
};

}  // namespace canton_testing
