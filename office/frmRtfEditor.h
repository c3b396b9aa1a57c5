#pragma once

#include "core/RtfReader.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;

// The letter editor: the letter templates of the office tools and the internal notes of the
// open return, by the mode gTemplateKind the caller sets. Its tools are addressed by their
// identifiers ("ID_Bold" …), which are their object names. It saves its document when it
// closes, when another canton is chosen and before another file is opened, but only when
// the document was changed, so that a template made elsewhere is never rewritten unasked.
// Headers and footers of a template are kept as read and written back with it; a template
// with parts the editor cannot show, or one that could not be read, is saved only under
// another name.
namespace office {

class frmRtfEditor final : public QDialog {
  Q_OBJECT
 public:
  explicit frmRtfEditor(QWidget* parent = nullptr);
  ~frmRtfEditor() override;

  // Prepares the tools and loads the mode's document; problems are told as they are met.
  void Form_Load();

  std::int16_t mode() const { return mode_; }
  QTextEdit& RichTextBox1() const { return *box1_; }
  QTextEdit& RichTextBox2() const { return *box2_; }
  QTableWidget& Grid1() const { return *grid_; }
  QTextEdit& cRTB() const { return *current_; }
  QAction& tool(const QString& id) const;
  QComboBox& fontBox() const { return *font_; }
  QComboBox& sizeBox() const { return *size_; }
  QComboBox& cantonBox() const { return *kantone_; }
  QLineEdit& findBox() const { return *find_; }
  QToolBar& toolbar(int number) const;
  const QString& currentPath() const { return path_; }
  const QString& currentCanton() const { return kanton_; }
  const QStringList& history() const { return history_; }

  // Runs the tool of the identifier, as a click on it does.
  void toolClick(const QString& id);
  // Sets the tools from the selection of the box that has the focus.
  void UpdateToolValues();
  void EnableTools(bool enabled);
  // The heading row of the invoice's positions between head and foot (mode 10).
  void GridInit();
  // Saves the mode's document; false (its message shown) when that failed.
  bool SaveEditorDocument();
  void PrintEditorDocument(bool preview);
  void EditorPageSetup();
  void NotizenLaden();
  // Keeps the tool's identifier in the history of the last ten commands.
  void BefehlMerken(const QString& id);
  // Another canton in the canton box (mode 0).
  void cantonChosen(const QString& kanton);
  // True when one of the boxes was changed since it was loaded or saved.
  bool modified() const;

  // Closing saves a changed document; when that fails, the user saves it under another
  // name, discards the changes or goes on editing.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildToolbars();
  QAction* addTool(QToolBar* bar, const char* id, bool checkable = false);
  void loadTemplates();
  // Loads the file into the box; false when it could not be read (told).
  bool loadFile(QTextEdit& box, const QString& path);
  // Why a box was not saved; an empty reason when the user cancelled the choice of a name.
  struct SaveFailure {
    std::size_t box = 0;
    QString path;
    QString reason;
  };
  // Saves the box to its file; where its file is to be kept, under a name the user chooses.
  std::optional<SaveFailure> saveBox(QTextEdit& box);
  // Saves the mode's document; why not, without telling it.
  std::optional<SaveFailure> trySave();
  std::size_t index(const QTextEdit& box) const { return &box == box2_ ? 1 : 0; }
  QString& pathOf(const QTextEdit& box) { return &box == box2_ ? path2_ : path_; }
  void colour(const char* id);
  void paste();
  void copySelection(bool cut);
  void mergeFormat(const std::function<void(QTextCharFormat&)>& change);
  void applyAlignment(Qt::Alignment alignment);
  QString documentRtf(const QTextEdit& box) const;
  void showCaption();

  std::int16_t mode_ = -1;
  QTextEdit* box1_;
  QTextEdit* box2_;
  QTableWidget* grid_;
  QTextEdit* current_;
  std::vector<QToolBar*> bars_;
  QComboBox* font_ = nullptr;
  QComboBox* size_ = nullptr;
  QComboBox* kantone_ = nullptr;
  QLineEdit* find_ = nullptr;
  QToolButton* colourButton_ = nullptr;
  QString path_;
  QString path2_;
  // Per box: the headers and footers of its template, and whether its file must not be
  // overwritten (parts left out, or not read).
  std::array<std::vector<core::RtfHeaderFooter>, 2> headers_;
  std::array<bool, 2> keepFile_{};
  QString kanton_;
  QStringList history_;
  int colourValue_ = 0;
  bool mbUpdating_ = false;
  bool findFocused_ = false;
  bool fontFocused_ = false;
  bool sizeFocused_ = false;
  bool readOnly_ = false;
};

// The dispatcher's letter editor: the window for gTemplateKind, shown modally.
void ShowRtfEditor();

}  // namespace office
