#pragma once

// The two helper dialogs of the main return's profit and capital fields: the profit on 360 days
// (and the taxable capital), and the source of the taxable profit of both columns.
namespace canton::ne {

class NeHelperDialogs {
 public:
  virtual ~NeHelperDialogs() = default;
  virtual void ShowDLGGJVR003_1();
  virtual void ShowDLGGJVR004_1();
};

}  // namespace canton::ne
