#pragma once

#include "platform/RecordingPrinter.h"
#include "tests/support/CoreFixture.h"

#include <map>

namespace printing_tests {

// Printers made by name, each a recording printer with the bins the test gives it.
class RecordingCollection final : public platform::PrinterCollection {
 public:
  std::vector<QString> queues;
  std::map<QString, std::vector<platform::PaperBin>> bins;
  std::vector<QString> names() const override;
  QString defaultName() const override { return queues.empty() ? QString() : queues.front(); }
  std::unique_ptr<platform::Printer> open(const QString& name) const override;
};

// The Geneva build's keys, a recording printer "STD" as the current printer, and the queues
// "STD" and "ORIG" beside the PDF printer.
class PrintingFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  platform::RecordingPrinter& recorder();
  RecordingCollection* collection = nullptr;
};

}  // namespace printing_tests
