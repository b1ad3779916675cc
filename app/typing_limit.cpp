#include "app/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// QLineEdit validates every change and undoes a refused one only when the user made it. A text
// the program sets leaves the box unmodified, and is accepted whole, so that the user's next edit
// is judged against it.
class TypingLimitValidator final : public QValidator {
public:
    TypingLimitValidator(int limit, QLineEdit& box)
        : QValidator(&box), box_(box), limit_(limit), lengthBefore_(box.text().size()) {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { lengthBefore_ = text.size(); });
    }

    State validate(QString& input, int& /*position*/) const override {
        const bool userLengthensPastLimit =
            box_.isModified() && input.size() > lengthBefore_ && input.size() > limit_;
        return userLengthensPastLimit ? Invalid : Acceptable;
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
