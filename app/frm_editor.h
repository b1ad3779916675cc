#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>

#include "app/editor_dialogs.h"
#include "state/files/file_system.h"
#include "state/format/editor_values.h"
#include "state/session/save_session.h"

class ChosenName;
class DiskBar;
class FileWatch;
class OpenDialog;
class StatusLine;
struct Twips;
class QAction;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;

// The editor's one window: three value boxes, the "Have all" boxes, the item and spell lists with
// their buttons, and the File, Edit and About menu commands, which move values between the
// controls and the document's save session.
//
// Every control's Qt object name is its name here; a member of a control array adds its index
// after an underscore: Label1_0 and Label1_1, chkItem_0 .. chkItem_6. Below the menu bar, the bar
// "diskBar" says when another program has changed the file (see DiskBar); under it the client
// area "clientArea", a block of fixed size; below it the lists stand side by side in
// "listsArea" and grow with the window, "lblNextSave" says what the next save leaves in them,
// and the status bar "statusBar" holds the line "lblStatus" that says what the last command did.
class frmEditor : public QMainWindow {
    Q_OBJECT

public:
    explicit frmEditor(QWidget* parent = nullptr);
    frmEditor(std::unique_ptr<EditorDialogs> dialogs, Process::FileSystem& files,
              QWidget* parent = nullptr);
    ~frmEditor() override;

    // Loads the file named by the bytes `fileName` as if it had been chosen in the Open dialog,
    // after asking about unsaved edits; a failure is shown in a message box.
    void LoadFile(const std::string& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateDiskBar(QWidget& editorArea);
    void CreateValueBoxes(QWidget& clientArea);
    void CreateItemBoxes(QWidget& clientArea);
    [[nodiscard]] QWidget* CreateLists(QWidget& editorArea);
    [[nodiscard]] QLayout* CreateItemList(QWidget& listsArea);
    [[nodiscard]] QLayout* CreateSpellList(QWidget& listsArea);
    void CreateListKeys();
    void SetFocusOrder();
    void CreateMenus();
    void CreateStatusLine();
    void WatchEdits();
    void WatchDisk();
    void WatchFile();
    [[nodiscard]] QRect Pixels(const Twips& twips) const;

    void mnuFileLoad_Click();
    void mnuFileReload_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();
    void mnuEditUndoSave_Click();
    void cmdAddItem_Click();
    void cmdRemoveItem_Click();
    void cmdItemUp_Click();
    void cmdItemDown_Click();
    void cmdLearnSpell_Click();
    void cmdForgetSpell_Click();
    void cmdKeepMyValues_Click();
    // The file has been quiet since the watch saw a change: the document looks and says what to
    // show.
    void FileQuiet();

    [[nodiscard]] bool MaybeSave();
    // Asks the document's question with the buttons and default it gives.
    [[nodiscard]] QMessageBox::StandardButton Ask(const Process::Step& question);
    // Asks each of the document's questions in turn until the command is done.
    [[nodiscard]] Process::Step Answered(Process::Step step);
    [[nodiscard]] bool Save();
    void LoadChosen(const ChosenName& chosen);
    void Load(const std::string& fileName);
    void SayNothingLoaded();
    void ShowDocument();
    void ShowLists();
    void EnableListButtons();
    // An edit of a list is done or refused: the document's rows, notes, title and status line,
    // and the selection on the row the document returned.
    void Edited(QListWidget& list, std::optional<std::size_t> select);
    void MoveItem(int by);
    void MarkEdited();
    void SelectForTyping();

    [[nodiscard]] Process::EditorValues CurrentValues() const;
    void ShowValues(const Process::EditorValues& values);
    [[nodiscard]] Process::Step RunBusy(const std::function<Process::Step()>& command);
    void Finish(const Process::Step& step);

    const std::unique_ptr<EditorDialogs> dialogs_;
    Process::SaveSession session_;
    bool showing_ = false;  // the document's texts are being shown, not typed

    QLineEdit* txtGold = nullptr;
    QLineEdit* txtHPL = nullptr;
    QLineEdit* txtHPR = nullptr;
    std::array<QCheckBox*, Process::kItemBoxCount> chkItem{};
    QCheckBox* chkSpell = nullptr;
    OpenDialog* OSdlg = nullptr;
    FileWatch* watch_ = nullptr;
    DiskBar* diskBar = nullptr;
    QAction* mnuFileReload = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuEditUndoSave = nullptr;
    StatusLine* lblStatus = nullptr;
    QListWidget* lstItems = nullptr;
    QPushButton* cmdAddItem = nullptr;
    QPushButton* cmdRemoveItem = nullptr;
    QPushButton* cmdItemUp = nullptr;
    QPushButton* cmdItemDown = nullptr;
    QLabel* lblItemsNote = nullptr;
    QListWidget* lstSpells = nullptr;
    QPushButton* cmdLearnSpell = nullptr;
    QPushButton* cmdForgetSpell = nullptr;
    QLabel* lblSpellsNote = nullptr;
    QLabel* lblNextSave = nullptr;
};
