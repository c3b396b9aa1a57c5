/*
 * Tests which regional date and number forms core::CheckInternational accepts. InjectedForms
 * replaces the platform's forms with given samples, and the function judges those samples by the
 * kind passed to it. Without an injection the program's own forms apply, and they must pass for
 * the day fixed in SetUp.
 */
#include "core/CheckInternational.h"
#include "platform/Clock.h"
#include "platform/RegionalFormats.h"
#include "tests/support/CoreFixture.h"

namespace {

// Returns the two samples unchanged, so a test can present forms no real setting would give, such
// as empty texts.
class InjectedForms final : public platform::RegionalFormats {
 public:
  InjectedForms(QString date, QString number) : date_(std::move(date)), number_(std::move(number)) {}
  QString todayShortDate() const override { return date_; }
  QString thousand() const override { return number_; }

 private:
  QString date_;
  QString number_;
};

class CheckInternationalTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The fixed day makes today's short date predictable as 10.03.2015.
    platform::clock::fix(QDateTime(QDate(2015, 3, 10), QTime(8, 0)));
  }
  void TearDown() override {
    // nullptr drops the injected forms, which are global and would otherwise reach later tests.
    platform::setRegionalFormats(nullptr);
    CoreFixture::TearDown();
  }
  static void use(const char* date, const char* number) {
    platform::setRegionalFormats(std::make_unique<InjectedForms>(QString::fromUtf8(date), QString::fromUtf8(number)));
  }
};

TEST_F(CheckInternationalTest, RegionalFormsAreChecked) {
  struct Case {
    const char* date;
    const char* number;
    std::int16_t kind;
    bool expected;
  };
  // Kind 0 looks at the date and ignores the number; kind 1 wants a one-character thousands
  // separator and a decimal point. Kinds such as 5 and -1 check nothing and pass, even with empty
  // samples.
  const Case cases[] = {
      {"05.01.2015", "1'000.00", 1, true},
      {"05.01.2015", "1.000,00", 1, false},
      {"05.01.2015", "1,000.00", 1, true},
      {"05.01.2015", "1 000.00", 1, true},
      {"05.01.2015", "1000.00", 1, false},
      {"05.01.2015", "1'0", 1, false},
      {"05.01.2015", "", 0, true},
      {"2015-01-05", "1'000.00", 0, false},
      {"5.1.2015", "1'000.00", 0, false},
      {"05/01/2015", "1'000.00", 0, false},
      {"", "", 0, false},
      {"", "", 5, true},
      {"2015-01-05", "1.000,00", -1, true},
  };
  for (const auto& c : cases) {
    use(c.date, c.number);
    EXPECT_EQ(core::CheckInternational(c.kind), c.expected) << c.date << " " << c.number << " kind " << c.kind;
  }
}

TEST_F(CheckInternationalTest, TheProgramsOwnFormsPass) {
  EXPECT_EQ(platform::regionalFormats().todayShortDate(), QStringLiteral("10.03.2015"));
  EXPECT_EQ(platform::regionalFormats().thousand(), QStringLiteral("1'000.00"));
  EXPECT_TRUE(core::CheckInternational(0));
  EXPECT_TRUE(core::CheckInternational(1));
}

}  // namespace
