#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>

#include "app/editor_dialogs.h"
#include "state/editor_values.h"
#include "state/file_stamp.h"
#include "state/file_system.h"
#include "state/save_record.h"
#include "state/state_error.h"

class OpenDialog;
struct Twips;
class QAction;
class QCheckBox;
class QLineEdit;
class QMimeData;

// The editor's one window: three value boxes, the "Have all" boxes and the File, Edit and About
// menu commands, which move values between the controls and the save-state library.
//
// Every control's Qt object name is its name here; a member of a control array adds its index
// after an underscore: Label1_0 and Label1_1, chkItem_0 .. chkItem_6. The client area below the
// menu bar is the central widget "clientArea".
class frmEditor : public QMainWindow {
    Q_OBJECT

public:
    explicit frmEditor(QWidget* parent = nullptr);
    frmEditor(std::unique_ptr<EditorDialogs> dialogs, Process::FileSystem& files,
              QWidget* parent = nullptr);
    ~frmEditor() override;

    // Loads `fileName` as if it had been chosen in the Open dialog, after asking about unsaved
    // edits; a failure is shown in a message box.
    void LoadFile(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateValueBoxes(QWidget& clientArea);
    void CreateItemBoxes(QWidget& clientArea);
    void SetFocusOrder();
    void CreateMenus();
    void WatchEdits();
    [[nodiscard]] QRect Pixels(const Twips& twips) const;

    void mnuFileLoad_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    void mnuFileAbout_Click();
    void mnuEditUndoSave_Click();

    [[nodiscard]] bool MaybeSave();
    [[nodiscard]] bool Save();
    void Write(const std::string& fileName);
    void PutBackLastSave();
    void KeepStampAfterPartialWrite(const Process::StateError& error, const std::string& fileName);
    void KeepForUndo(std::optional<Process::SaveRecord> record);
    [[nodiscard]] bool UnchangedOnDisk(const QString& fileName);
    void Load(const QString& fileName);
    void ShowFileInTitle(const QString& fileName);
    void MarkEdited();

    [[nodiscard]] Process::EditorValues CurrentValues() const;
    void ShowTexts(const Process::EditorValues& values);
    [[nodiscard]] bool RunOnFile(const QString& fileName,
                                 const std::function<void(const std::string& fileName)>& command);
    [[nodiscard]] bool RunBusy(const std::function<void()>& command);

    const std::unique_ptr<EditorDialogs> dialogs_;
    Process::FileSystem& files_;
    // The file as the last successful load or save of this window left it.
    std::optional<Process::FileStamp> stamp_;
    // What the last successful save replaced, until a load, another save or an undo.
    std::optional<Process::SaveRecord> lastSave_;

    QLineEdit* txtGold = nullptr;
    QLineEdit* txtHPL = nullptr;
    QLineEdit* txtHPR = nullptr;
    std::array<QCheckBox*, Process::kItemBoxCount> chkItem{};
    QCheckBox* chkSpell = nullptr;
    OpenDialog* OSdlg = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuEditUndoSave = nullptr;
};
