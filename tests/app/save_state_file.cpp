/*
 * Builds and inspects save-state files for the tests. Each SaveStateFile fills a file with seeded
 * random bytes inside a temporary folder held by a shared_ptr, so a file made with Beside keeps
 * the folder alive for as long as any file in it exists. Byte access takes the 1-based positions
 * of the layout header and subtracts one to get stream offsets. The free helpers act like another
 * program: Touch moves the modification time a minute on, and WriteAsAnotherProgram writes in
 * place and then restores the old access and modification times.
 */
#include "save_state_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include "save_state_layout.h"

namespace {

// Opening always adds binary mode so no newline translation touches the bytes; a failed open
// throws, so callers never work on a closed stream.
[[nodiscard]] std::fstream Open(const std::string& name, std::ios::openmode mode) {
    std::fstream file(name, mode | std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + name);
    }
    return file;
}

}  // namespace

SaveStateFile::SaveStateFile(quint32 seed, qsizetype size)
    : SaveStateFile(std::make_shared<const QTemporaryDir>(), "tolvrane.zst", seed, size) {}

// name_ is built from folder_ after the move, which works because folder_ is declared before name_
// and so is initialized first.
SaveStateFile::SaveStateFile(std::shared_ptr<const QTemporaryDir> folder, const std::string& name,
                             quint32 seed, qsizetype size)
    : folder_(std::move(folder)),
      name_(QFile::encodeName(folder_->path()).toStdString() + '/' + name) {
    // A given seed always yields the same bytes, so two files made with one seed start out equal.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(random.bounded(256));
    }
    Open(name_, std::ios::out).write(bytes.constData(), bytes.size());
}

SaveStateFile SaveStateFile::Beside(const std::string& name, quint32 seed) const {
    return {folder_, name, seed, kSize};
}

QString SaveStateFile::path() const {
    return QFile::decodeName(QByteArray::fromStdString(name_));
}

QByteArray SaveStateFile::Bytes() const {
    std::fstream file = Open(name_, std::ios::in);
    // Reads from the start to end of file, so the result holds the whole file as it is now.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

QByteArray SaveStateFile::At(qsizetype position, qsizetype count) const {
    // Position 1 is the first byte: At(kGold, 4) returns zero-based bytes 3975 to 3978.
    return Bytes().mid(position - 1, count);
}

void SaveStateFile::Put(qsizetype position, const QByteArray& bytes) const {
    std::fstream file = Open(name_, std::ios::in | std::ios::out);
    file.seekp(position - 1);
    file.write(bytes.constData(), bytes.size());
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

void Touch(const QString& path) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (stat(name.constData(), &status) != 0) {
        throw std::runtime_error("cannot stat " + path.toStdString());
    }
    // The first entry is the access time and the second the modification time; both become the old
    // modification second plus 60, with nanoseconds zeroed.
    const timespec times[2]{{status.st_mtim.tv_sec + 60, 0}, {status.st_mtim.tv_sec + 60, 0}};
    if (utimensat(AT_FDCWD, name.constData(), times, 0) != 0) {
        throw std::runtime_error("cannot touch " + path.toStdString());
    }
}

// The write is made in place and the file's old times are put back afterwards, as a program may:
// the editor must see it by the bytes alone.
bool WriteAsAnotherProgram(const QString& path, qsizetype position, const QByteArray& bytes) {
    struct stat before {};
    const QByteArray name = QFile::encodeName(path);
    if (stat(name.constData(), &before) != 0) {
        return false;
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(position - 1) ||
            file.write(bytes) != bytes.size()) {
            return false;
        }
    }
    const timespec times[2]{before.st_atim, before.st_mtim};
    return utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

bool ChangeASpellAsAnotherProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kSpellCount - 1)) {
        return false;
    }
    const QByteArray now = file.read(1);
    file.close();
    // Flipping every bit guarantees the new byte differs from the old one.
    return now.size() == 1 &&
           WriteAsAnotherProgram(path, kSpellCount, QByteArray(1, static_cast<char>(~now[0])));
}
