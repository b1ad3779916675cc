#include "app/typing_limit.h"

#include <algorithm>

#include <QLineEdit>
#include <QValidator>

namespace {

// QLineEdit validates every change and lets the validator amend one the user made. A text the
// program sets leaves the box unmodified, and is accepted whole, so that the user's next edit is
// judged against it.
class TypingLimitValidator final : public QValidator {
public:
    TypingLimitValidator(int limit, QLineEdit& box)
        : QValidator(&box), box_(box), limit_(limit), lengthBefore_(box.text().size()) {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { lengthBefore_ = text.size(); });
    }

    // The user's insertion ends at the cursor, so the characters past what fits are its last ones.
    State validate(QString& input, int& position) const override {
        const qsizetype excess = input.size() - std::max<qsizetype>(limit_, lengthBefore_);
        if (!box_.isModified() || excess <= 0) {
            return Acceptable;
        }
        if (excess > position) {
            return Invalid;
        }
        input.remove(position - excess, excess);
        position -= static_cast<int>(excess);
        return Acceptable;
    }

private:
    const QLineEdit& box_;
    const int limit_;
    qsizetype lengthBefore_;
};

}  // namespace

void SetTypingLimit(QLineEdit& box, const int limit) {
    box.setValidator(new TypingLimitValidator(limit, box));
}
