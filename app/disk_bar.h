#pragma once

#include <optional>

#include <QFrame>

#include "state/document/document.h"

class QLabel;
class QPushButton;

// The bar above the values while the file at the name is not the one the editor shows: the
// document's words for what another program did, Reload where there is a file to load, and Keep
// my values. Hidden while there is no notice. Its label is "lblNotice", its buttons "cmdReload"
// and "cmdKeepMyValues".
class DiskBar final : public QFrame {
    Q_OBJECT

public:
    DiskBar(const QString& reloadCaption, const QString& keepCaption, QWidget* parent);

    void Show(const std::optional<Process::DiskNotice>& notice);
    [[nodiscard]] QPushButton& ReloadButton() const { return *reload_; }
    [[nodiscard]] QPushButton& KeepButton() const { return *keep_; }

signals:
    void ReloadClicked();
    void KeepClicked();

private:
    QLabel* words_ = nullptr;
    QPushButton* reload_ = nullptr;
    QPushButton* keep_ = nullptr;
};
