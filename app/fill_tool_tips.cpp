/*
 * Gets each fill box's tool-tip text from a FillWords built on QtTranslation, converted from
 * std::string to QString.
 */
#include "app/fill_tool_tips.h"

#include "app/qt_translation.h"
#include "state/words/fill_words.h"

QString FillToolTips::ItemBox(const std::size_t index) {
    return QString::fromStdString(Process::FillWords(QtTranslation).ItemBox(index));
}

QString FillToolTips::SpellBox() {
    return QString::fromStdString(Process::FillWords(QtTranslation).SpellBox());
}
