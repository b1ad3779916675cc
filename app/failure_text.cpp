#include "app/failure_text.h"

#include <span>

#include <QDir>
#include <QFile>

namespace {

[[nodiscard]] QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

[[nodiscard]] QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Numbers go in as text, so that a file name holding "%2" cannot take their place.
[[nodiscard]] QString Number(std::uint64_t number) {
    return QString::number(number);
}

}  // namespace

QString FailureText::Of(const Process::StateFailure& failure) {
    QString text = WhatFailed(failure);
    if (failure.saving || failure.undoing) {
        text += u' ' + WhatTheFileHolds(failure);
    }
    return text;
}

QString FailureText::WhatFailed(const Process::StateFailure& f) {
    using Process::Failure;
    const QString file = QDir::toNativeSeparators(
        QFile::decodeName(QByteArray(f.file.data(), static_cast<qsizetype>(f.file.size()))));
    const QString reason = QString::fromLocal8Bit(f.code.message());
    switch (f.kind) {
        case Failure::Open:
            return tr("Could not open \"%1\": %2.").arg(file, reason);
        case Failure::Examine:
            return tr("Could not examine \"%1\": %2.").arg(file, reason);
        case Failure::Read:
            return tr("Could not read \"%1\": %2.").arg(file, reason);
        case Failure::Write:
            return tr("Could not write \"%1\": %2.").arg(file, reason);
        case Failure::Flush:
            return tr("Could not save \"%1\" to disk: %2.").arg(file, reason);
        case Failure::Close:
            return tr("Could not close \"%1\": %2.").arg(file, reason);
        case Failure::EndedEarly:
            return tr("\"%1\" ended early: it has no byte at position %2.")
                .arg(file, Number(f.position));
        case Failure::NotRegularFile:
            return tr("\"%1\" is not a regular file, so it cannot be a save state.").arg(file);
        case Failure::TooShort:
            return tr("\"%1\" is too short to be a save state: it has %2 bytes, and a save state "
                      "has at least %3.")
                .arg(file, Number(f.size), Number(f.minimum));
        case Failure::Replaced:
            return (f.undoing ? tr("\"%1\" is no longer the file that was saved: another file has "
                                   "been put at that name since.")
                              : tr("\"%1\" was replaced by another file while it was being saved."))
                .arg(file);
        case Failure::SizeChanged:
            return (f.undoing ? tr("The size of \"%1\" changed from %2 to %3 bytes since it was "
                                   "saved: another program is writing it.")
                              : tr("The size of \"%1\" changed from %2 to %3 bytes while it was "
                                   "being saved: another program is writing it."))
                .arg(file, Number(f.size), Number(f.newSize));
        case Failure::ChangedSinceSave:
            return tr("Could not undo the save of \"%1\": the file has changed since the save, by "
                      "another program: undoing would overwrite that change.")
                       .arg(file) +
                   u' ' + tr("The save's bytes for %1 are no longer there.").arg(PartName(f.part));
        case Failure::GoldRefused: {
            QStringList groups;
            for (const std::string& separator : f.groupSeparators) {
                groups << tr("\"%1\"").arg(Utf8(separator));
            }
            const QString start = tr("Gold must be a whole number from -2147483648 to "
                                     "2147483647, and \"%1\" is not.")
                                      .arg(Utf8(f.text));
            const QString decimal = Utf8(f.decimalSeparator);
            if (groups.isEmpty()) {
                return start + u' ' + tr("It may have \"%1\" before a fraction.").arg(decimal);
            }
            return start + u' ' +
                   tr("It may have \"%1\" before a fraction and %2 between groups of digits.")
                       .arg(decimal, groups.join(tr(" or ")));
        }
        case Failure::HitPointsRefused:
            return (f.box == Process::HitPointBox::Left
                        ? tr("Left hit points must be a number from -32768 to 65535, and \"%1\" "
                             "is not.")
                        : tr("Right hit points must be a number from -32768 to 65535, and \"%1\" "
                             "is not."))
                .arg(Utf8(f.text));
    }
    return {};
}

// The sentences that say what a save or an undo left in the file, each whole for the translators.
struct FailureText::Outcome {
    QString nothing;
    QString everything;
    QString flushedIntoFormerFile;  // %1: parts flushed into the file that was at the name before
    QString flushed;                // %1: parts flushed and closed
    QString notFlushed;             // %1: parts written through a handle that then failed
    QString notWritten;             // %1: parts never written
};

FailureText::Outcome FailureText::SaveOutcome() {
    return {
        tr("Nothing was written."),
        tr("Every part of this save had been written and flushed to disk."),
        tr("%1 had been written and flushed to disk, into the file that was at that name before."),
        tr("%1 had been written and flushed to disk."),
        tr("%1 had been written, but may not be in the file."),
        tr("%1 had not been written."),
    };
}

FailureText::Outcome FailureText::UndoOutcome() {
    return {
        tr("Nothing was put back."),
        tr("Every part of the save had been put back and flushed to disk."),
        tr("%1 had been put back and flushed to disk, into the file that was at that name before."),
        tr("%1 had been put back and flushed to disk."),
        tr("%1 had been put back, but may not be in the file."),
        tr("%1 had not been put back."),
    };
}

// Claims no more than is known: parts flushed and closed are in the file, parts written through a
// handle that then failed may not be. An undo puts the parts of its save back.
QString FailureText::WhatTheFileHolds(const Process::StateFailure& f) {
    const Outcome words = f.undoing ? UndoOutcome() : SaveOutcome();
    if (f.written.empty()) {
        return words.nothing;
    }
    const auto sure = f.WrittenAndFlushed();
    const auto unsure = f.WrittenNotFlushed();
    if (f.unwritten.empty() && unsure.empty()) {
        return words.everything;
    }
    QStringList sentences;
    if (!sure.empty()) {
        sentences << Capitalised(
            (f.kind == Process::Failure::Replaced ? words.flushedIntoFormerFile : words.flushed)
                .arg(List(sure)));
    }
    if (!unsure.empty()) {
        sentences << Capitalised(words.notFlushed.arg(List(unsure)));
    }
    if (!f.unwritten.empty()) {
        sentences << Capitalised(words.notWritten.arg(List(f.unwritten)));
    }
    return sentences.join(u' ');
}

QString FailureText::PartName(Process::SavePart part) {
    using Process::SavePart;
    switch (part) {
        case SavePart::Gold:
            return tr("gold");
        case SavePart::SpellCount:
            return tr("the spell count");
        case SavePart::SpellList:
            return tr("the spell list");
        case SavePart::ItemList:
            return tr("the item list");
        case SavePart::LeftHitPoints:
            return tr("the left hit points");
        case SavePart::RightHitPoints:
            return tr("the right hit points");
    }
    return {};
}

// "gold", "gold and the spell count", "gold, the spell count and the item list"
QString FailureText::List(std::span<const Process::SavePart> parts) {
    QString list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString name = PartName(parts[i]);
        if (i == 0) {
            list = name;
        } else if (i + 1 == parts.size()) {
            list = tr("%1 and %2", "the last two of a list").arg(list, name);
        } else {
            list = tr("%1, %2", "an earlier item of a list").arg(list, name);
        }
    }
    return list;
}
