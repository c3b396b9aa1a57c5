/*
 * Shows a report document in a print preview and prints it on the selected printer. One form at
 * most is loaded: LoadBerichtForm creates or rebinds it, Form_Load ties its document to the
 * standard printer, and then ShowPreview or PrintDoc puts the document out. While the document is
 * laid out it calls back into the handlers set by connectEvents, which keep page numbers, switch
 * fonts and apply the stored list set-up. Those handlers depend on shared state outside the form:
 * the template kind, the list print state and the open project.
 */
#include "printing/BerichtForm.h"

#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/DelimitedFields.h"
#include "core/NumberPattern.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "shell/ResizeForms.h"

#include <QGraphicsView>
#include <QImage>
#include <QMainWindow>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <limits>

namespace printing {
namespace {

constexpr std::int16_t kListKind = 5;
// The zoom step of one notch of Ctrl + wheel.
constexpr double kZoomStep = 1.15;

std::unique_ptr<BerichtForm>& instance() {
  static std::unique_ptr<BerichtForm> window;
  return window;
}

std::int16_t templateKind() { return shell::commandState().gTemplateKind; }

// The document as the canton layer draws the foot of a schedule page into it.
class DocumentControl final : public core::ReportControl {
 public:
  explicit DocumentControl(ReportDocument& document) : document_(document) {}

  double FontSize() const override { return document_.font.size; }
  void setFontSize(double points) override { document_.font.size = points; }
  bool FontBold() const override { return document_.font.bold; }
  void setFontBold(bool bold) override { document_.font.bold = bold; }
  double PenWidth() const override { return document_.PenWidth; }
  void setPenWidth(double twips) override { document_.PenWidth = twips; }
  void TextAt(double xMm, double yMm, const QString& text) override { document_.TextAt(xMm, yMm, text); }
  void DrawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) override { document_.DrawLine(x1Mm, y1Mm, x2Mm, y2Mm); }
  void DrawPicture(const QString& path, double xMm, double yMm, double widthMm, double heightMm) override {
    document_.DrawPicture(QImage(path), xMm, yMm, widthMm, heightMm);
  }

 private:
  ReportDocument& document_;
};

// Empty text, "12.5" or a number too large for int gives nothing, which lets callers keep the
// setting they have.
std::optional<std::int32_t> wholeNumber(const QString& field) {
  bool ok = false;
  const int value = field.trimmed().toInt(&ok);
  return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

}  // namespace

ListPrintState& listPrintState() {
  static ListPrintState state;
  return state;
}

// Only plain numbers are reformatted, such as "1234.5", "-3" or ".5". Text like "1,234" or "12 kg"
// does not match the pattern and comes back unchanged, as does a number that Currency cannot
// parse.
QString ReportAmountCell(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
  if (!number.match(text).hasMatch()) return text;
  const std::optional<core::Currency> amount = core::Currency::parse(text.trimmed());
  if (!amount) return text;
  return core::formatPattern(*amount, u"#,##0.00");
}

BerichtForm::BerichtForm(QWidget* parent)
    : QDialog(parent), previewPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("BerichtForm"));
  setWindowTitle(QString());
  setProperty("Tag", QStringLiteral("Ausnahme"));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // 10140 x 9168 twips at 15 twips a pixel.
  resize(676, 611);
  // The preview is laid out on a PDF printer of its own; PrintDoc uses the platform's current
  // printer instead.
  previewPrinter_->setOutputFormat(QPrinter::PdfFormat);
  preview_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
  preview_->setObjectName(QStringLiteral("VSPrinter1"));
  preview_->setGeometry(rect());
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { document_.paint(*printer); });
  // Wheel events arrive at the viewport of the graphics view inside the preview widget, not at
  // this form, so the filter has to sit there.
  if (auto* view = preview_->findChild<QGraphicsView*>()) view->viewport()->installEventFilter(this);
  connectEvents();
}

BerichtForm::~BerichtForm() = default;

// The handlers capture this and are stored in the form's own document, so they live no longer than
// the form.
void BerichtForm::connectEvents() {
  ReportEvents& e = document_.events;
  e.NewPage = [this] {
    if (!strAufForm.isEmpty()) ++forms::printRun().gSheetNo;
    if (templateKind() == kListKind && !document_.Footer.trimmed().isEmpty()) {
      ListPrintState& list = listPrintState();
      const QString label = core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral("  ");
      const std::int32_t next = list.gListPageCounter + 1;
      // The footer carries its page number as text, so the old number is replaced in place: with
      // the label "Seite  " and a counter of 3, "Seite  3" becomes "Seite  4". The counter
      // advances even if the footer does not contain that text.
      document_.Footer.replace(label + QString::number(list.gListPageCounter), label + QString::number(next));
      list.gListPageCounter = next;
    }
  };
  e.BeforeHeader = [this] {
    // Kind 4 is included here, whereas footerFontSwitch begins above 4.
    if (strAufForm.isEmpty() && templateKind() >= 4) {
      document_.headerFont.size = 14;
      document_.headerFont.bold = true;
    }
  };
  e.AfterHeader = [this] { applyListPageSetup(); };
  e.BeforeFooter = [this] {
    if (!footerFontSwitch()) return;
    // Saved for AfterFooter, which restores it when strAufForm is empty.
    blnBold = document_.font.bold;
    document_.font.bold = false;
    document_.FooterUsesHeaderFont = true;
    // The footer borrows the header font, so its old values are lost here. Where BeforeHeader
    // applies, it sets size 14 and bold again for the next header.
    document_.headerFont = ReportFont{QStringLiteral("Arial"), 8, false, false};
  };
  e.AfterFooter = [this] {
    // The canton's identification at the foot of every page of a printed schedule.
    if (!strAufForm.isEmpty() && !core::gProjekt().NoHeader) {
      DocumentControl control(document_);
      core::cantonLayer().BerichtKopfzeile(strAufForm, control);
    }
    if (strAufForm.isEmpty() && footerFontSwitch()) {
      document_.FooterUsesHeaderFont = false;
      document_.font.bold = blnBold;
    }
    applyListPageSetup();
  };
  e.BeforeTableCell = [this](int, int column, QString& text) {
    // Only columns 4 and 6 are treated as amounts, and only while FormatAmountColumns is set.
    if (FormatAmountColumns && (column == 4 || column == 6)) text = ReportAmountCell(text);
  };
}

bool BerichtForm::footerFontSwitch() const {
  return templateKind() > 4 || (core::gProjekt().Kanton() == QLatin1String("VD") && !strAufForm.isEmpty());
}

// The stored set-up of list printouts, from the next page on: paper, bin and the margins
// left, right, top and bottom.
void BerichtForm::applyListPageSetup() {
  // A list with its own footer text keeps its set-up, as does one whose grid has not been printed.
  if (templateKind() != kListKind || !listPrintState().gListGridPrinted || !document_.Footer.trimmed().isEmpty()) return;
  const QString stored = core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("Seite1"), QString());
  if (stored.trimmed().isEmpty()) return;
  ReportPageSetup& s = document_.setup;
  // Field 1 is a Windows paper number. QPageSize answers Custom for numbers it does not know, and
  // those leave the paper size alone.
  if (const auto paper = wholeNumber(core::POD166(stored, 1)); paper && QPageSize::id(*paper) != QPageSize::Custom) s.paperSize = static_cast<std::int16_t>(*paper);
  if (const auto bin = wholeNumber(core::POD166(stored, 2))) SetPaperbin1(*bin);
  // The pointers follow the order of the stored fields 4 to 7. Each field is taken on its own, so
  // one that is unreadable leaves just that margin unchanged.
  std::int32_t* margins[] = {&s.marginLeft, &s.marginRight, &s.marginTop, &s.marginBottom};
  for (std::int16_t i = 0; i < 4; ++i)
    if (const auto m = wholeNumber(core::POD166(stored, static_cast<std::int16_t>(4 + i)))) *margins[i] = *m;
}

// An unsuitable bin is ignored and the previous one stays: if the printer lists bins 1 and 7, a
// request for 4 changes nothing. A printer that lists no bins gets any number that fits 16 bits.
void BerichtForm::SetPaperbin1(std::int32_t bin) {
  if (bin < 0 || bin > std::numeric_limits<std::int16_t>::max()) return;
  const std::vector<platform::PaperBin> bins = platform::currentPrinter().bins();
  if (!bins.empty() && std::none_of(bins.begin(), bins.end(), [bin](const platform::PaperBin& b) { return b.number == bin; })) return;
  document_.PaperBin = static_cast<std::int16_t>(bin);
}

// Returns the error text, or nothing on success. Whether the selection worked is judged by
// comparing the current printer's name afterwards, and the document's Device is set only when they
// agree.
std::optional<QString> BerichtForm::Form_Load() {
  core::gProjekt().CentreForm(*this);
  const QString name = StandardPrinterName();
  SelectPrinter(name);
  const QString current = platform::currentPrinter().DeviceName();
  if (current != name)
    return core::GetSprachText(QStringLiteral("msgDruckerUnbekannt")).arg(name);
  document_.Device = current;
  return std::nullopt;
}

// Blocks until the dialog is closed. The copy count is raised to at least 1 before the preview is
// redrawn.
void BerichtForm::ShowPreview() {
  previewPrinter_->setCopyCount(std::max<std::int16_t>(1, document_.Copies));
  preview_->updatePreview();
  exec();
}

// The current printer is shared and may have changed since Form_Load, so the document's own device
// is selected again before printing.
std::optional<QString> BerichtForm::PrintDoc() {
  if (platform::currentPrinter().DeviceName() != document_.Device) {
    SelectPrinter(document_.Device);
    if (platform::currentPrinter().DeviceName() != document_.Device)
      return core::GetSprachText(QStringLiteral("msgDruckerUnbekannt")).arg(document_.Device);
  }
  return document_.print(platform::currentPrinter());
}

void BerichtForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The whole screen also where no window manager maximises.
  if (QScreen* shown = screen()) setGeometry(shown->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  // The preview takes its zoom once it is laid out in the shown window and starts at the top
  // of the first page.
  QTimer::singleShot(0, this, [this] {
    // Zoom is a percentage, while the widget wants a factor: 75 becomes 0.75.
    preview_->setZoomFactor(document_.Zoom / 100.0);
    if (auto* view = preview_->findChild<QGraphicsView*>()) {
      view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
      view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
  });
}

void BerichtForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  shell::ResizeFormControls(*this);
  // Done after ResizeFormControls, so that the preview fills the whole form whatever that call did
  // to its geometry.
  preview_->setGeometry(rect());
}

bool BerichtForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      if (wheel->angleDelta().y() > 0) preview_->zoomIn(kZoomStep);
      else if (wheel->angleDelta().y() < 0) preview_->zoomOut(kZoomStep);
      // Consuming the event keeps the view from scrolling as well. A purely horizontal turn with
      // Ctrl is consumed without zooming.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

BerichtForm* LoadBerichtForm(QString* error) {
  // A window left loaded is bound again: the standard printer of a PDF run is the PDF printer.
  std::unique_ptr<BerichtForm>& window = instance();
  // A new form stays in this local until Form_Load succeeds, so a failure destroys it. A form that
  // was already loaded stays loaded when rebinding fails, though the caller gets null.
  std::unique_ptr<BerichtForm> created;
  BerichtForm* form = window.get();
  if (!form) {
    created = std::make_unique<BerichtForm>(core::gProjekt().hwnd.data());
    form = created.get();
  }
  if (const std::optional<QString> failure = form->Form_Load()) {
    if (error) *error = *failure;
    return nullptr;
  }
  if (created) window = std::move(created);
  // The static instance keeps ownership; the pointer is valid until UnloadBerichtForm.
  return window.get();
}

BerichtForm* berichtForm() { return instance().get(); }

void UnloadBerichtForm() {
  if (!instance()) return;
  instance()->strAufForm.clear();
  instance().reset();
}

}  // namespace printing
