#pragma once

#include "forms/PageContent.h"
#include "forms/PageWindowRules.h"
#include "forms/ScreenDrawing.h"
#include "forms/ShellServices.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace core {
class LinkedField;
}  // namespace core

namespace forms {

class DataCombo;

// The window of the open page, filling the main window's work area. It reads the page, loads
// the form's values through the canton layer, draws into its back buffer and shows pictures,
// option icons and the free texts as child controls.
class Formular final : public QWidget, public DrawSurface {
 public:
  explicit Formular(QWidget* parent = nullptr);
  ~Formular() override;

  // Opens the current page (gTaxForm). False when the page cannot be built: the message
  // names the file, and the window is to be closed without saving (Unload only).
  bool Load();
  void Activate();
  // Leaving the page: stores its zoom and saves the form (QueryUnload), then releases it.
  void QueryUnload();
  void Unload();

  // False when the page was not drawn (the failure has been shown).
  bool Draw_Form(const QString& strScreenPrinter = QString(), bool bolOnlyEingaben = false, bool bolNoEndDoc = false,
                 bool* bolRotate = nullptr, bool* bolClockWise = nullptr, bool* bolA3DruckEin = nullptr, bool bolNoDialog = false,
                 bool blnFromForm = false);
  void CheckForDraw();
  void AdaptScrolls() override;
  // Sizes free-text box i for the current zoom.
  void adaptFPF(int i);
  QLineEdit* movingText(int i) const { return movingText_.at(static_cast<std::size_t>(i)); }
  bool bolDragText() const { return bolDragText_; }
  bool mblnMovingText() const { return mblnMovingText_; }
  // Copies the page's value arrays into the fields; unless `DoNotbolSetBack`, the current
  // field keeps the value and text it had.
  void Ctrl_Refresh(bool DoNotbolSetBack);
  // Moves the input to the field of the code ("A065"); "ONE" only commits the current field.
  void FeldClicken(const QString& strWo);
  // The keys the window's key handling hands on: the result is the key to pass to the input,
  // 0 when consumed.
  int HandleNavigationKey(int keyCode, int shift);
  // Commits the input's text into the current field and the value arrays.
  void EingabeChange();
  // The character to keep, 0 to discard it.
  int Eing_Keypress(int keyAscii);
  // Writes the zoom into the main window's zoom combo.
  void UpdateCombo();
  // Fills the data combo with the securities kinds of the return.
  void ReadArt();
  // Linked fields: recolours them from their link states and redraws the page.
  void LinkedFieldsColorChange();
  // Adapts the stored link states of the current field's links (hidden-value column, bit,
  // page row, clearing when the user typed over the value), then LinkedFieldsAdapt.
  void LinkedFieldsAdaptVD(bool isMainForm, std::int16_t column, std::int16_t bit, std::int16_t page, bool clearing);
  // Keeps the remembered value of every linked numeric field equal to the field.
  void LinkedFieldsAdapt(bool isMainForm, std::int16_t page);
  // The question before a link is switched off by typing: true for Yes.
  bool LinkedFieldsMsg(const core::LinkedField& link);
  // The link check of the field being left: true keeps the input on it.
  bool LinkCheckStays(const Eingaben& field);
  // Ticks the current check box and clears the other boxes of its group.
  void Eing_Checks();
  // Follows the link of the current field (its double click).
  void LinkedFormsLoad();
  // The chooser "Verzweigen zu" for a list of page keys or of menu keys joined by "|".
  void LinkedFieldsRemoteLoad(const QString& list);
  // The options images (numbered from 1).
  void imgOptions_Click(int number);
  void imgOptions_DblClick(int number);
  void imgOptions_MouseMove(int number);
  // The field menu button beside the current field.
  void SSCommand1_Click();
  // The index ("000") of the visible field of the collection under the point (mm of the
  // window), or "".
  QString FindVAVN(const core::KeyedCollection<Eingaben>& colDummy, double x, double y) const;
  // The mouse wheel's handler: the message and its parameters.
  void Maus_After(std::int32_t uMaus, std::int64_t wParam, std::int64_t lParam);
  // The copy mark printed on copies, when the program has one for the language.
  const QImage& PicCOPY() const { return picCopy_; }

  PageContent& content() { return *content_; }
  const ScreenDrawState& drawState() const { return state_; }
  const QImage& buffer() const { return buffer_; }
  QScrollBar* hScroll() const { return hScroll_; }
  QScrollBar* vScroll() const { return vScroll_; }
  QLabel* gapLabel() const { return lblGap_; }
  QLineEdit* editControl() const { return eingabe_; }
  DataCombo* comboControl() const { return cmboEingabe_; }
  QToolButton* contextButton() const { return contextButton_; }
  bool bolIsDrawing() const { return bolIsDrawing_; }
  bool bolComboIsVisible() const { return bolComboIsVisible_; }
  bool blnKeypressed() const { return blnKeypressed_; }
  void setKeyPressed(bool pressed) { blnKeypressed_ = pressed; }
  bool mblnFieldChanged() const { return mblnFieldChanged_; }
  void setFieldChanged(bool changed) { mblnFieldChanged_ = changed; }
  const QString& mstrEntryValue() const { return mstrEntryValue_; }
  const QString& baseCaption() const { return mstrBaseCaption_; }
  // Element drawing; tests install a recording one.
  void setElementPainter(std::unique_ptr<ElementPainter> painter);

 protected:
  // Shows a generated page's cut caption whole as the tool tip of its field.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // DrawSurface.
  int logicalDpiY() const override;
  QPainter* beginPaint(bool clear) override;
  void endPaint() override;
  void setScrollsEnabled(bool enabled) override;
  int hScrollValue() const override;
  int vScrollValue() const override;
  void RefreshAfterDraw() override;
  void M_Text_Platz_Form() override;
  void placePicture(int number, const QRectF& rect) override;
  QImage copyMarkPicture() const override { return picCopy_; }
  void placeOption(int number, const QString& file, const QRectF& rect, const QString& tag,
                   const QString& toolTip) override;
  void placeContextButton(const QRectF& rect, const QString& iconFile) override;
  void resetPointer() override;

  double pixelsPerMm() const;
  QRect toPixels(const QRectF& mm) const;
  void loadValues();
  void EingabeMove();
  void placeInput();
  void placeCombo(const Eingaben& field, double z);
  QFont inputFont(const Eingaben& field, double z) const;
  // The text the input shows on the field: its value, or the refused text typed there.
  QString shownInput(const Eingaben& field) const;
  void Eingabe_GotFocus();
  void cmboEingabe_GotFocus();
  void Eingabe_Change();
  void cmboEingabe_Change();
  void cmboEingabe_Activated();
  // The window's key-down handling: the key to hand on, 0 when consumed.
  int Form_KeyDown(int keyCode, int shift);
  // The edit control's clipboard keys; true when the key was handled.
  bool Eingabe_KeyDown(int keyCode, int shift);
  bool cmboEingabe_KeyDown(int keyCode, int shift);
  bool inputKeyPress(QObject* watched, QKeyEvent& event);
  bool inputMethod(QObject* watched, QEvent* event);
  bool inputMouse(QObject* watched, QEvent* event);
  // The input getting or losing the focus other than by the placing.
  void inputFocus(QObject* watched, QEvent* event);
  bool isInputChild(QObject* watched) const;
  QLineEdit* activeLine() const;
  // The input is on a numeric field, whose length is checked when it is left, never cut.
  bool numericInput() const;
  void pasteClipboard(QLineEdit* line);
  // The length the edit control holds the current text field to; 0 for none.
  int textLimit() const;
  int maxInputLength(const Eingaben& field) const;
  // Typed input checked before it is stored (FormularTypedInput.cpp): a date field takes only a
  // date, an amount no more characters than the field takes.
  bool isDateField(const Eingaben& field) const;
  int amountLimit(const Eingaben& field) const;
  bool typedInputFits(const Eingaben& field, const QString& text) const;
  // Refuses the typed text of the field being left with its message, the input keeping the
  // focus and the text; a date is written in its normal form. True when refused.
  bool typedInputRefused(Eingaben& field);
  void keepFocus(QLineEdit& line);
  // Navigation.
  int tabWalk(int shift);
  int sideWalk(bool left, int caret, const QString& selected);
  int columnWalk(bool up);
  void pageForward(bool setEntryField);
  void pageBack();
  void pageBackToBottom();
  bool linkSkip(const QString& code) const;
  Eingaben* fieldOf(const QString& code) const;
  // The page's last field as the canton names it (gLastField), or, when the page has no such
  // field, the last field of the page's field order, followed from its first field.
  QString lastFieldOnPage() const;
  bool scrollIntoView(const Eingaben& field);
  // Linked fields, check boxes, the mouse and the branching.
  std::int16_t linkRow(const core::LinkedField& link) const;
  void switchLinkOff(core::LinkedField& link, std::int16_t row, bool textField);
  void toggleSingleBox(Eingaben& field);
  void leftButtonDown(QPointF mm, int shift);
  void rightButtonDown(QPointF mm);
  void panEnd(QPointF mm);
  void testFill();
  void dragFreeText(QLineEdit& box, QPointF position);
  void DragDrop(int index, QPointF mm);
  bool optionEvent(int number, QEvent* event);
  int optionNumber(const QObject* watched) const;
  // The link gate: false when the link stays switched off after the confirmation.
  bool linkGate(bool overwrite, std::int16_t row, std::int16_t column);
  void KillClasses();
  void InitClasses();
  void ClearAllVars();

  std::unique_ptr<PageContent> content_;
  std::unique_ptr<ElementPainter> painter_;
  std::unique_ptr<PageDrawing> drawing_;
  ScreenDrawState state_;
  QImage buffer_;
  std::unique_ptr<QPainter> bufferPainter_;
  QScrollBar* hScroll_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  QLabel* lblGap_ = nullptr;
  QLineEdit* eingabe_ = nullptr;
  DataCombo* cmboEingabe_ = nullptr;
  QToolButton* contextButton_ = nullptr;
  bool blnKeypressed_ = false;
  bool bolComboIsVisible_ = false;
  bool bolIsDrawing_ = false;
  bool mblnFieldChanged_ = false;
  QString mstrEntryValue_;
  bool mblnListPicked_ = false;
  // The control's text is set by the placing, not typed.
  bool placingInput_ = false;
  // The focus is given by the placing, which runs the focus handling itself.
  bool focusByMove_ = false;
  // The combo's focus handling runs after the drawing that placed it.
  bool comboFocusPending_ = false;
  // A typed text the field refuses, kept in the input until it is mended: the page's key and
  // the field's code, and the text.
  struct UnstoredInput {
    QString field;
    QString text;
  };
  std::optional<UnstoredInput> unstored_;
  std::int32_t helpContext_ = -1;
  std::array<QLineEdit*, 20> movingText_{};
  QImage picCopy_;
  bool wheelWatched_ = false;
  bool bolDragText_ = false;
  bool mblnMovingText_ = false;
  QPointF grab_;
  bool mblnPanning_ = false;
  bool mblnPanVertical_ = false;
  QPointF panStart_;
  std::vector<QLabel*> pictureControls_;
  std::vector<QLabel*> optionControls_;
  std::set<QString> missingPictures_;
  std::int32_t lngAreaWidth_ = 0;
  std::int32_t lngAreaHeight_ = 0;
  double sngHScrollHeight_ = 0;
  double lngVScrollWidth_ = 0;
  bool bolNoScrollDraw_ = false;
  std::optional<MenuEntry> menuEntry_;
  QString mstrBaseCaption_;
  // The captions of the page, read at the first tool tip: page code and captions by field.
  std::optional<std::pair<QString, std::map<QString, QString>>> captions_;
};

}  // namespace forms
