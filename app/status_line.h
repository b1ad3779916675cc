#pragma once

#include <utility>

#include <QLabel>
#include <QString>

// The status bar's line: what the last command did, in at most three lines of the status bar's
// width, cut short with "…" where it needs more, with the whole text as its tool tip then. The
// whole text is always its accessible name, so that a screen reader hears each new one as the
// name's change.
class StatusLine final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void Say(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    // The lines shown, and whether they hold every word.
    [[nodiscard]] std::pair<QString, bool> Shown() const;

    QString said_;
};
