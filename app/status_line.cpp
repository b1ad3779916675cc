#include "app/status_line.h"

#include <QResizeEvent>
#include <QTextLayout>

namespace {

constexpr int kLines = 2;

}  // namespace

// The width is the status bar's, not the text's: a long text never widens the fixed window.
StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

// The name comes first, so that the shown text's change does not speak the shortened words too.
void StatusLine::Say(const QString& text) {
    said_ = text;
    setAccessibleName(text);
    Fit();
}

QSize StatusLine::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {0, kLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

QSize StatusLine::minimumSizeHint() const {
    return sizeHint();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void StatusLine::Fit() {
    const QString shown = Shown();
    setText(shown);
    setToolTip(QString(shown).replace(u'\n', u' ') == said_ ? QString() : said_);
}

// The words that fit on the first line, and the rest on the second, as much of it as fits.
QString StatusLine::Shown() const {
    const int width = contentsRect().width();
    QTextLayout layout(said_, font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid()) {
        first.setLineWidth(width);
    }
    layout.endLayout();
    const qsizetype firstLength = first.isValid() ? first.textLength() : said_.size();
    if (firstLength >= said_.size()) {
        return said_;
    }
    return said_.left(firstLength).trimmed() + u'\n' +
           fontMetrics().elidedText(said_.mid(firstLength).trimmed(), Qt::ElideRight, width);
}
