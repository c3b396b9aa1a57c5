#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// Watches a window for chosen window messages and hands them to its owner before and after
// the window's own processing. Message 522 stands for the mouse wheel; an empty list
// watches every message. A Before handler that sets the message to 0 swallows it and
// decides the result through retval.
namespace shell {

class Mausrad final : public QObject {
 public:
  using BeforeHandler = std::function<void(std::int32_t& uMaus, std::int32_t& wParam, std::int32_t& lParam, std::int32_t& retval)>;
  using AfterHandler = std::function<void(std::int32_t& uMaus, std::int32_t& wParam, std::int32_t& lParam)>;

  static constexpr std::int32_t kWheel = 522;

  Mausrad() = default;
  ~Mausrad() override { Unscroll(); }

  // Starts watching the window for the messages; stops watching the previous window first.
  void scroll(QWidget* hwnd, const std::vector<std::int32_t>& uMaus);
  // Stops watching.
  void Unscroll();

  BeforeHandler Before;
  AfterHandler After;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  std::vector<std::int32_t> messages_;
  bool delivering_ = false;
};

}  // namespace shell
