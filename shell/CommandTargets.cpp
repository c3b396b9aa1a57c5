/*
 * Holds one replaceable implementation for each target interface, together with the defaults that
 * serve until another is installed. Accessor and setter of an interface share one function-local
 * static, created with its default on first use. Setters go through install, which never leaves
 * that static empty, so accessors dereference it without a check. The defaults either do nothing,
 * tell the user that the function is not available, or call the free function that does the work.
 */
#include "shell/CommandTargets.h"

#include "clients/MandateImport.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/TestDaten.h"
#include "shell/frmOptionen.h"

namespace shell {
namespace {

// The printer commands without the printing part: no print dialog opens.
class WithoutPrinting final : public PrintTargets {
 public:
  void ShowPrintDialog(const QString&) override {}
  void PrintModeClick(const QString&) override {}
};

// The tools without the canton layer: no multiplier window opens.
class WithoutCantonTools final : public ToolTargets {
 public:
  void frmSteuerfuss() override {}
};

// Names the class a slot is filled with by default. An interface whose virtual functions all have
// bodies is its own default; PrintTargets and ToolTargets have pure virtual ones and cannot be
// constructed, so the specialisations below name a concrete class. An interface that gains a pure
// virtual function needs such a specialisation too.
template <typename T>
struct Default {
  using type = T;
};
template <>
struct Default<PrintTargets> {
  using type = WithoutPrinting;
};
template <>
struct Default<ToolTargets> {
  using type = WithoutCantonTools;
};

// Each T gets its own static here. It is returned by reference so that install can replace the
// pointer itself.
template <typename T>
std::unique_ptr<T>& slot() {
  static std::unique_ptr<T> instance = std::make_unique<typename Default<T>::type>();
  return instance;
}

template <typename T>
std::unique_ptr<T> install(std::unique_ptr<T> next) {
  // The move leaves the slot null, and the next line fills it again, with the default when next is
  // null. Ownership of the old implementation passes to the caller, so a reference taken earlier
  // from an accessor lives only as long as the caller keeps that pointer.
  auto previous = std::move(slot<T>());
  slot<T>() = next ? std::move(next) : std::make_unique<typename Default<T>::type>();
  return previous;
}

}  // namespace

void TellNotAvailable() {
  constexpr int kInformation = 64;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Funktion nicht verfügbar")), kInformation, QString());
}

CommandState& commandState() {
  static CommandState state;
  return state;
}

void PrintTargets::frmDrucken() {}
QString PrintTargets::StandardPrinterName() { return {}; }
void PrintTargets::SelectPrinter(const QString&) {}
void PrintTargets::DruckSchacht() {}

void TransferTargets::frmBackDatsImpExpBlaettern() {}
void TransferTargets::frmBackDatsImpExp() {}
void TransferTargets::Backup() {}

void OfficeTargets::FAKTURA() {}
void OfficeTargets::Fakt_Def() {}
void OfficeTargets::frmRtfEditor() {}
void OfficeTargets::frmVorlageListe() {}
void OfficeTargets::frmFehlerBericht() { TellNotAvailable(); }
void OfficeTargets::TroubleDate() { TellNotAvailable(); }
void OfficeTargets::Erf_Grd_RemoteLoad(const QString&, bool) { TellNotAvailable(); }
void OfficeTargets::Kund_Exp() {}
void OfficeTargets::Kund_Exp_Kopieren() {}
void OfficeTargets::frmBlaetternFristen() {}
void OfficeTargets::frmFristenBehoerden() {}
void OfficeTargets::frmAuswahlFristen() {}
void OfficeTargets::FEHL_UNT() {}
void OfficeTargets::PrintEmpfangsBriefe(bool) {}

void ToolTargets::frmImportBarcode() {}
void ToolTargets::frmOptionen() { ShowOptionen(); }
// The shell:: qualifier selects the free function. Unqualified, the name would find this member
// first and call itself without end. The same holds for clients:: in the next method.
void ToolTargets::TestTool(const QString& tool, bool random) { shell::TestTool(tool, random); }
void ToolTargets::ImportMandateCsv() { clients::ImportMandateCsv(); }
bool ToolTargets::SteuerberechnungFenster(std::int16_t) { return false; }

bool BarcodeTargets::CheckBarcode(bool) { return false; }
void BarcodeTargets::SaveBarcodeFile() {}

void ClientWindows::Stamm() {}
void ClientWindows::frmSach(bool) {}

PrintTargets& printTargets() { return *slot<PrintTargets>(); }
TransferTargets& transferTargets() { return *slot<TransferTargets>(); }
OfficeTargets& officeTargets() { return *slot<OfficeTargets>(); }
ToolTargets& toolTargets() { return *slot<ToolTargets>(); }
BarcodeTargets& barcodeTargets() { return *slot<BarcodeTargets>(); }
ClientWindows& clientWindows() { return *slot<ClientWindows>(); }

std::unique_ptr<PrintTargets> setPrintTargets(std::unique_ptr<PrintTargets> t) { return install(std::move(t)); }
std::unique_ptr<TransferTargets> setTransferTargets(std::unique_ptr<TransferTargets> t) { return install(std::move(t)); }
std::unique_ptr<OfficeTargets> setOfficeTargets(std::unique_ptr<OfficeTargets> t) { return install(std::move(t)); }
std::unique_ptr<ToolTargets> setToolTargets(std::unique_ptr<ToolTargets> t) { return install(std::move(t)); }
std::unique_ptr<BarcodeTargets> setBarcodeTargets(std::unique_ptr<BarcodeTargets> t) { return install(std::move(t)); }
std::unique_ptr<ClientWindows> setClientWindows(std::unique_ptr<ClientWindows> w) { return install(std::move(w)); }

// The setters' results are dropped, which destroys the implementations installed until now;
// references to them must not be used afterwards. The command state is assigned in place, so
// references to it stay valid and read the initial values, such as -1 for gTemplateKind.
void resetCommandTargets() {
  setPrintTargets(nullptr);
  setTransferTargets(nullptr);
  setOfficeTargets(nullptr);
  setToolTargets(nullptr);
  setBarcodeTargets(nullptr);
  setClientWindows(nullptr);
  commandState() = CommandState{};
}

}  // namespace shell
