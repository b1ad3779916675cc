/*
 * Widens widgets to fit what they hold: a control to its size hint, or a container past its
 * children's right edges plus a margin.
 */
#include "app/caption_fit.h"

#include <algorithm>

#include <QWidget>

void WidenToCaption(QWidget& control) {
    const int needed = control.sizeHint().width();
    if (needed > control.width()) {
        control.resize(needed, control.height());
    }
}

int WidenAroundChildren(QWidget& container, const int margin) {
    // Needed starts at the current width, so growth is never negative and a container is never
    // narrowed.
    int needed = container.width();
    for (const QWidget* child :
         container.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // right() is the last pixel column, so it takes +1 for the end: a child at x 10 and width
        // 30 ends at 40, and with margin 8 it needs 48.
        needed = std::max(needed, child->geometry().right() + 1 + margin);
    }
    const int growth = needed - container.width();
    if (growth > 0) {
        container.setFixedWidth(needed);
    }
    return growth;
}
