#pragma once

#include <QByteArray>
#include <QtGlobal>

// Where a save state keeps what the editor shows and fills (1-based file positions), written out
// here rather than taken from the library, so that the tests check the library's positions.
constexpr qsizetype kGold = 3976;
constexpr qsizetype kHitPointsLeft = 5334;
constexpr qsizetype kHitPointsRight = 5336;
constexpr qsizetype kSpellCount = 5349;
constexpr qsizetype kSpellList = 5412;
constexpr qsizetype kItemList = 5428;
constexpr qsizetype kItemListWidth = 96;

// `bytes` with gold and the left and right hit points replaced by the bytes given for them.
[[nodiscard]] inline QByteArray WithValues(QByteArray bytes, const QByteArray& gold,
                                           const QByteArray& left, const QByteArray& right) {
    bytes.replace(kGold - 1, gold.size(), gold);
    bytes.replace(kHitPointsLeft - 1, left.size(), left);
    bytes.replace(kHitPointsRight - 1, right.size(), right);
    return bytes;
}
