#pragma once

#include <QString>

#include <vector>

// The faults of one load of the definitions: each goes to the action log at once; at the end
// of the load they are shown together, those of the canton file (and its hook) under the title
// "AssistentLesen", those of the federal sets under an empty title.
namespace schedules {

struct LoadFault {
  QString file;
  QString element;  // "/dataroot/Aufstellungen[1]/*[3], ligne 12", or what failed
  QString key;      // when it could be read
  QString description;
  int number = 0;
};

class LoadReport {
 public:
  void add(bool federal, LoadFault fault);
  // Writes a line to the action log only.
  static void log(int number, const QString& description);
  const std::vector<LoadFault>& canton() const { return canton_; }
  const std::vector<LoadFault>& federal() const { return federal_; }
  // Shows the faults, at most one message box per group.
  void show() const;

 private:
  std::vector<LoadFault> canton_;
  std::vector<LoadFault> federal_;
};

// The message text of the faults: a heading, one line per fault, beyond ten a count of the rest.
QString faultMessage(const std::vector<LoadFault>& faults);

}  // namespace schedules
