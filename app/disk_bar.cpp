/*
 * Lays out the notice bar: a wrapping plain-text label that takes the spare width, then Reload and
 * Keep, whose clicks are passed on as the bar's own signals. Show fills the bar from a DiskNotice,
 * or hides and clears it.
 */
#include "app/disk_bar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DiskBar::DiskBar(const QString& reloadCaption, const QString& keepCaption, QWidget* parent)
    : QFrame(parent),
      words_(new QLabel(this)),
      reload_(new QPushButton(reloadCaption, this)),
      keep_(new QPushButton(keepCaption, this)) {
    setObjectName(QStringLiteral("diskBar"));
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::AlternateBase);
    setAutoFillBackground(true);
    words_->setObjectName(QStringLiteral("lblNotice"));
    words_->setTextFormat(Qt::PlainText);  // a file name is never markup
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reload_->setObjectName(QStringLiteral("cmdReload"));
    reload_->setAccessibleName(reloadCaption);
    keep_->setObjectName(QStringLiteral("cmdKeepMyValues"));
    keep_->setAccessibleName(keepCaption);

    auto* const layout = new QHBoxLayout(this);
    layout->addWidget(words_, 1);
    layout->addWidget(reload_, 0, Qt::AlignVCenter);
    layout->addWidget(keep_, 0, Qt::AlignVCenter);
    connect(reload_, &QPushButton::clicked, this, &DiskBar::ReloadClicked);
    connect(keep_, &QPushButton::clicked, this, &DiskBar::KeepClicked);
    // Starting hidden makes the first Show count as new words and raise the alert.
    hide();
}

// A screen reader hears new words as an alert; the same words again, as the bar is updated in
// place, are not repeated.
void DiskBar::Show(const std::optional<Process::DiskNotice>& notice) {
    if (!notice) {
        hide();
        words_->clear();
        return;
    }
    const QString words = QString::fromStdString(notice->words);
    // This must be worked out before setText replaces the label's text.
    const bool anew = isHidden() || words_->text() != words;
    words_->setText(words);
    // The words go on the label, the bar and both buttons, so a screen reader on any of them hears
    // the notice.
    words_->setAccessibleName(words);
    setAccessibleName(words);
    for (QPushButton* const button : {reload_, keep_}) {
        button->setAccessibleDescription(words);
    }
    // Keep is always shown; Reload only when the notice says there is a file to reload.
    reload_->setVisible(notice->canReload);
    show();
    if (anew) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
