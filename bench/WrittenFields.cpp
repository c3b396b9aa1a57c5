/*
 * Finds the fields a calculation changed and repeats plain read, add and write work on them.
 */
#include "bench/WrittenFields.h"

namespace bench_fields {

std::vector<Field> writtenFields(const core::ValueArrays& before, const core::ValueArrays& after, int pages) {
  std::vector<Field> fields;
  // Compares texts, so a field rewritten with its old value is not listed.
  for (auto kind : {&core::ValueArrays::VA, &core::ValueArrays::VN, &core::ValueArrays::VR, &core::ValueArrays::VD})
    for (int page = 0; page < pages; ++page)
      for (int i = 0; i <= (before.*kind).lastIndex(); ++i)
        if ((before.*kind)(page, i) != (after.*kind)(page, i)) fields.push_back({kind, {page, i}});
  return fields;
}

void touch(core::ValueArrays& work, const std::vector<Field>& fields) {
  double last = 0;
  for (const auto& [kind, at] : fields) {
    core::ValueArray& values = work.*kind;
    const double a = values(at.first, at.second).toDouble();
    // The modulus keeps the second read at a low index: field 645 reads VN 45.
    const double b = work.VN(at.first, at.second % 100).toDouble();
    // Carrying half of the last result makes each write depend on the one before.
    last = a + b + last * 0.5;
    values(at.first, at.second) = QString::number(last, 'f', 2);
  }
}

}  // namespace bench_fields
