#include "canton/common/BerechnungFelder.h"
#include "canton/common/frmBerechnungVerein.h"

#include "platform/Dialogs.h"
#include "printing/PrinterDialogs.h"
#include "printing/Printers.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>

#include <exception>

// The field events and the buttons of the association window.
namespace canton {
namespace {

constexpr int kCritical = 16;

struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void frmBerechnungVerein::connectFields() {
  BerechnungFelderControls controls;
  controls.txt.assign(txt.begin(), txt.end());
  controls.VN.assign(VN.begin(), VN.end());
  controls.Cmbo = Cmbo;
  new BerechnungFelder(this, std::move(controls), [this] { Kalk(); }, [this] { tageGetippt(); });

  // Choosing a municipality computes; what that computation raises is ignored.
  connect(Cmbo, &QComboBox::activated, this, [this] {
    try {
      Kalk();
    } catch (const std::exception&) {
    }
  });
  connect(SSDBCombo1, &QComboBox::activated, this, [this] { Kalk(); });

  // A computation that refused its inputs has said why; nothing is printed.
  auto print = [this](bool printOnly) {
    const WaitCursor waiting;
    if (Kalk()) Drucken(printOnly);
  };
  connect(Command1[0], &QPushButton::clicked, this, [print] { print(true); });
  connect(Command1[3], &QPushButton::clicked, this, [print] { print(false); });
  connect(Command1[2], &QPushButton::clicked, this, [] {
    try {
      printing::ShowfrmDrucken();
      printing::SelectPrinter(printing::StandardPrinterName());
    } catch (const std::exception&) {
      platform::dialogs().msgBoxVLM(QStringLiteral("Error while printing report!"), kCritical, QStringLiteral("Printer-Error"));
    }
  });
}

}  // namespace canton
