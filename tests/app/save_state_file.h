#pragma once

#include <memory>
#include <string>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// A save state of seeded random bytes in a temporary folder, with byte access by 1-based file
// position. Its name is given in bytes, which need not be text.
class SaveStateFile {
public:
    static constexpr qsizetype kSize = qsizetype{272} * 1024;

    explicit SaveStateFile(quint32 seed = 1, qsizetype size = kSize);
    // Another save state in this one's folder, which stays while either does.
    [[nodiscard]] SaveStateFile Beside(const std::string& name, quint32 seed) const;

    // The path as the system takes it, in bytes.
    [[nodiscard]] const std::string& Name() const { return name_; }
    // The path as text, for a name that is text.
    [[nodiscard]] QString path() const;
    [[nodiscard]] QByteArray Bytes() const;
    [[nodiscard]] QByteArray At(qsizetype position, qsizetype count) const;
    void Put(qsizetype position, const QByteArray& bytes) const;

private:
    SaveStateFile(std::shared_ptr<const QTemporaryDir> folder, const std::string& name,
                  quint32 seed, qsizetype size);

    std::shared_ptr<const QTemporaryDir> folder_;
    std::string name_;
};

[[nodiscard]] QByteArray LittleEndian32(qint32 value);
[[nodiscard]] QByteArray LittleEndian16(quint16 value);

// Moves the modification time of the file at `path` a minute on, as another program's write would.
void Touch(const QString& path);

// Another program's write of `bytes` at the 1-based `position` of the file at `path`, its times
// put back afterwards; false when it could not be made.
[[nodiscard]] bool WriteAsAnotherProgram(const QString& path, qsizetype position,
                                         const QByteArray& bytes);

// Another program's change to the spell count of the file at `path`, a place the editor shows and
// writes, its times put back afterwards; false when it could not be made.
[[nodiscard]] bool ChangeASpellAsAnotherProgram(const QString& path);
