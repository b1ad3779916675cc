#pragma once

#include <memory>
#include <stdexcept>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

#include "app/frm_editor.h"
#include "fake_dialogs.h"
#include "recording_file_system.h"
#include "save_state_file.h"

// The window's title while no file is loaded.
inline const QString kAppTitle = QStringLiteral("Tolvrane Save State Editor");

// Every warning Qt logs but one: Qt's offscreen platform says it cannot pass a window's minimum
// size on, which the resizable window's layout sets as its notes come and go.
inline const QString kAnyWarningButOffscreenSizeHints =
    QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)");

// One editor window on fake dialogs and recorded file calls, with its controls found by name.
class WindowFixture {
public:
    WindowFixture() {
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs_ = dialogs.get();
        window_ = std::make_unique<frmEditor>(std::move(dialogs), files_);
    }

    [[nodiscard]] frmEditor& window() { return *window_; }
    [[nodiscard]] FakeDialogs& dialogs() { return *dialogs_; }
    [[nodiscard]] RecordingFileSystem& files() { return files_; }

    template <typename Control = QWidget>
    [[nodiscard]] Control& Find(const QString& name) {
        auto* const control = window_->findChild<Control*>(name);
        if (control == nullptr) {
            throw std::runtime_error("the window has no control " + name.toStdString());
        }
        return *control;
    }
    [[nodiscard]] QLineEdit& Box(const QString& name) { return Find<QLineEdit>(name); }
    [[nodiscard]] QCheckBox& Tick(const QString& name) { return Find<QCheckBox>(name); }

    void Run(const QString& command) { Find<QAction>(command).trigger(); }
    void Load(const QString& path) {
        dialogs_->choices.push_back(path);
        Run(QStringLiteral("mnuFileLoad"));
    }
    void Save() { Run(QStringLiteral("mnuFileSave")); }
    // Puts gold, left and right hit points into their boxes.
    void Type(const QStringList& texts) {
        Box(QStringLiteral("txtGold")).setText(texts.at(0));
        Box(QStringLiteral("txtHPL")).setText(texts.at(1));
        Box(QStringLiteral("txtHPR")).setText(texts.at(2));
    }
    // The gold, left and right hit points the boxes show.
    [[nodiscard]] QStringList Shown() {
        return {Box(QStringLiteral("txtGold")).text(), Box(QStringLiteral("txtHPL")).text(),
                Box(QStringLiteral("txtHPR")).text()};
    }
    // Whether the window has its marker of unsaved edits.
    [[nodiscard]] bool Marked() { return window_->isWindowModified(); }
    // Answers Discard to the question a load asks when there are unsaved edits.
    void LetEditsGo() {
        if (Marked()) {
            dialogs_->answers.push_back(QMessageBox::Discard);
        }
    }

private:
    RecordingFileSystem files_;
    FakeDialogs* dialogs_ = nullptr;  // owned by the window
    std::unique_ptr<frmEditor> window_;
};

// What each case of a window test starts from: a new window, a save state named tolvrane.zst in a
// folder of its own, one too short to load, and the default locale, which a case may change and
// gets back when it ends. A Qt Test class derives from it and calls StartCase() from its init()
// and EndCase() from its cleanup().
class WindowCase {
protected:
    // Also makes any warning Qt logs fail the case.
    void StartCase();
    void EndCase();
    // Stores gold and both hit-point words in the save state.
    void PutValues(qint32 gold, quint16 left, quint16 right) const;

    std::unique_ptr<WindowFixture> editor_;
    std::unique_ptr<SaveStateFile> state_;
    std::unique_ptr<SaveStateFile> tooShort_;

private:
    QLocale locale_;
};
