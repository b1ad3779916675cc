#pragma once

#include <QCoreApplication>
#include <QString>

#include "state/state_error.h"

// The user's words for a failure of the save-state library: what failed, the file, the system's
// reason, and for a save or an undo what the file now holds.
class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    [[nodiscard]] static QString Of(const Process::StateFailure& failure);

private:
    [[nodiscard]] static QString WhatFailed(const Process::StateFailure& failure);
    [[nodiscard]] static QString WhatTheFileHolds(const Process::StateFailure& failure);
    struct Outcome;
    [[nodiscard]] static Outcome SaveOutcome();
    [[nodiscard]] static Outcome UndoOutcome();
    [[nodiscard]] static QString PartName(Process::SavePart part);
    [[nodiscard]] static QString List(std::span<const Process::SavePart> parts);
};
