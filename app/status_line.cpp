#include "app/status_line.h"

#include <QResizeEvent>
#include <QTextLayout>

namespace {

// Room for a save's longest line in German or French at the window's default width.
constexpr int kLines = 3;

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
    const auto [shown, whole] = Shown();
    setText(shown);
    setToolTip(whole ? QString() : said_);
}

// The words that fit on each line but the last, and the rest on the last, as much of it as fits.
std::pair<QString, bool> StatusLine::Shown() const {
    const int width = contentsRect().width();
    QTextLayout layout(said_, font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList lines;
    qsizetype rest = 0;
    while (lines.size() < kLines - 1 && rest < said_.size()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        lines << said_.mid(line.textStart(), line.textLength()).trimmed();
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    bool whole = true;
    if (rest < said_.size()) {
        const QString last = said_.mid(rest).trimmed();
        lines << fontMetrics().elidedText(last, Qt::ElideRight, width);
        whole = lines.constLast() == last;
    }
    return {lines.join(u'\n'), whole};
}
