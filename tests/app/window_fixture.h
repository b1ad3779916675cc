#pragma once

#include <memory>
#include <stdexcept>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "app/frm_editor.h"
#include "fake_dialogs.h"
#include "recording_file_system.h"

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

private:
    RecordingFileSystem files_;
    FakeDialogs* dialogs_ = nullptr;  // owned by the window
    std::unique_ptr<frmEditor> window_;
};
