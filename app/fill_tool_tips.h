#pragma once

#include <cstddef>

#include <QCoreApplication>
#include <QString>

// What each "Have all" box does to the save state, for its tool tip and its accessible
// description.
class FillToolTips {
    // The texts belong to the window, and are translated with its own.
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    // The item box chkItem(`index`): the slots its fill takes and that it replaces the others.
    [[nodiscard]] static QString ItemBox(std::size_t index);
    [[nodiscard]] static QString SpellBox();
};
