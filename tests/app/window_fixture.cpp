#include "window_fixture.h"

#include <QRegularExpression>
#include <QTest>

#include "save_state_layout.h"

void WindowCase::StartCase() {
    QTest::failOnWarning(QRegularExpression(kAnyWarningButOffscreenSizeHints));
    locale_ = QLocale();
    editor_ = std::make_unique<WindowFixture>();
    state_ = std::make_unique<SaveStateFile>();
    // An empty item list: a fill replaces nothing, so that the status lines say no more, unless a
    // case puts items there.
    state_->Put(kItemList, QByteArray(kItemListWidth, '\0'));
    tooShort_ = std::make_unique<SaveStateFile>(3, 100);
}

void WindowCase::EndCase() {
    QLocale::setDefault(locale_);
    editor_.reset();
    state_.reset();
    tooShort_.reset();
}

void WindowCase::PutValues(qint32 gold, quint16 left, quint16 right) const {
    state_->Put(kGold, LittleEndian32(gold));
    state_->Put(kHitPointsLeft, LittleEndian16(left) + LittleEndian16(right));
}
