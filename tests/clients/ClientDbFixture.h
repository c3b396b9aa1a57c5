#pragma once

#include "clients/clsEncolS.h"
#include "clients/clsEncolX.h"
#include "core/SchemaClientDb.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"

#include <optional>

namespace testing_support {

// A fresh client database in the test folder, and column positions that no earlier test
// has set.
class ClientDbFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    clients::gEncolS() = {};
    clients::gEncolX() = {};
    db_.emplace(must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015)));
  }
  void TearDown() override {
    db_.reset();
    CoreFixture::TearDown();
  }

  platform::Database& db() { return *db_; }

 private:
  std::optional<platform::Database> db_;
};

}  // namespace testing_support
