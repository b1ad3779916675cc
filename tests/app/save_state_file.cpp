#include "save_state_file.h"

#include <stdexcept>

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

void Open(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode)) {
        throw std::runtime_error("cannot open " + file.fileName().toStdString());
    }
}

}  // namespace

SaveStateFile::SaveStateFile(quint32 seed, qsizetype size)
    : path_(folder_.filePath(QStringLiteral("tolvrane.zst"))) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(random.bounded(256));
    }
    QFile file(path_);
    Open(file, QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray SaveStateFile::Bytes() const {
    QFile file(path_);
    Open(file, QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray SaveStateFile::At(qsizetype position, qsizetype count) const {
    return Bytes().mid(position - 1, count);
}

void SaveStateFile::Put(qsizetype position, const QByteArray& bytes) const {
    QFile file(path_);
    Open(file, QIODevice::ReadWrite);
    file.seek(position - 1);
    file.write(bytes);
}

QByteArray LittleEndian32(qint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray LittleEndian16(quint16 value) {
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}
