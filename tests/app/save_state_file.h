#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// A save state of seeded random bytes in a temporary folder of its own, with byte access by
// 1-based file position.
class SaveStateFile {
public:
    static constexpr qsizetype kSize = qsizetype{272} * 1024;

    explicit SaveStateFile(quint32 seed = 1, qsizetype size = kSize);

    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] QByteArray Bytes() const;
    [[nodiscard]] QByteArray At(qsizetype position, qsizetype count) const;
    void Put(qsizetype position, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
    QString path_;
};

[[nodiscard]] QByteArray LittleEndian32(qint32 value);
[[nodiscard]] QByteArray LittleEndian16(quint16 value);
