#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

namespace core {
class BackgroundPanel;
class SkinnedButton;
}

// The page set-up of grid printouts ("Druckeinstellungen"): one stored set-up per kind of
// printout (a supplementary sheet's page key or a schedule window's name), applied to the
// report window's document when the dialog loads; the dialog asks print, preview or cancel.
namespace printing {

class BerichtForm;
class ReportDocument;

// The stored set-up of a kind of printout, as the dialog's load reads it: with its default, a
// stored default written back at once, and a previous year's set-up taken over.
QString ReadGridPageSetup(const QString& typ);
// Applies the seven "¦" fields: paper, bin, orientation, left, right, top, bottom margin;
// a field that is no whole number, or an unknown paper, leaves that setting as it was.
void ApplyGridPageSetup(BerichtForm& report, const QString& setup);
// The right margin made small enough (even negative) for a schedule grid of the width.
void FitScheduleGrid(ReportDocument& document, std::int32_t gridWidth);
// The printer's page set-up dialog on the document's paper, orientation and margins; true
// when the user took a set-up, which the document then has.
bool ReportPageSetupDialog(ReportDocument& document);
// The document's set-up as the seven stored fields.
QString GridPageSetupText(const ReportDocument& document);

class frmSeiteEinrichten final : public QDialog {
  Q_OBJECT

 public:
  enum Button { Drucken = 0, Vorschau = 1, Abbrechen = 2, Seiteeinrichten = 3 };

  explicit frmSeiteEinrichten(BerichtForm& report, QWidget* parent = nullptr);

  // Set by the caller before loading: the kind of printout and, for "frmAufstellung", the
  // width of the schedule grid in twips.
  QString Typ;
  std::int32_t gridWidth = 0;
  // 0 after loading; 1 print, 2 preview, 3 cancel; 0 when closed otherwise.
  std::int16_t Response = 0;

  // Skins the window and applies the stored set-up to the report window's document.
  void Form_Load();
  core::SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

 private:
  void pageSetup();
  void answer(std::int16_t response);

  BerichtForm& report_;
  core::BackgroundPanel* background_ = nullptr;
  std::array<core::SkinnedButton*, 4> buttons_{};
};

}  // namespace printing
