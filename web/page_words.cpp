#include "web/page_words.h"

#include <array>
#include <stdexcept>

// lupdate finds the texts below by this mark and collects them into the .ts files; here it only
// marks.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) (text)
#endif

namespace PageWords {
namespace {

struct Text {
    std::string_view key;
    const char* source;
};

constexpr std::array kTexts{
    Text{"savesInPlace",
         QT_TRANSLATE_NOOP("WebPage",
                           "Save writes your values into the file you opened. The browser writes "
                           "a copy of the file and puts it in place of the original, so each save "
                           "is all or nothing; another name for the same file (a hard link) keeps "
                           "the old content.")},
    Text{"savesDownload",
         QT_TRANSLATE_NOOP("WebPage",
                           "This browser cannot write into a file it opened: Save downloads the "
                           "edited file under the same name, to put in place of the original. "
                           "Undo Save needs a browser that writes into the file (Chromium, Chrome "
                           "or Edge).")},
    Text{"staysHere",
         QT_TRANSLATE_NOOP("WebPage",
                           "The file never leaves this page: it is read and written here, on this "
                           "computer.")},
    Text{"undoNeedsInPlace",
         QT_TRANSLATE_NOOP("WebPage",
                           "Undo Save needs a browser that writes into the file it opened "
                           "(Chromium, Chrome or Edge). Here Save downloads a copy instead.")},
    Text{"writeRefused",
         QT_TRANSLATE_NOOP("WebPage", "the browser was not given permission to write it")},
    Text{"commandFailed", QT_TRANSLATE_NOOP("WebPage", "The command failed: %1")},
    // The buttons of the page's questions and the name of its menu bar, which the window has from
    // Qt.
    Text{"saveButton", QT_TRANSLATE_NOOP("WebPage", "Save")},
    Text{"discardButton", QT_TRANSLATE_NOOP("WebPage", "Discard")},
    Text{"cancelButton", QT_TRANSLATE_NOOP("WebPage", "Cancel")},
    Text{"okButton", QT_TRANSLATE_NOOP("WebPage", "OK")},
    Text{"menuBar", QT_TRANSLATE_NOOP("WebPage", "Menu")},
    // The name of the lines on the file's lists, which the window shows as the lists themselves.
    Text{"inventory", QT_TRANSLATE_NOOP("WebPage", "Inventory in the file")},
};

}  // namespace

std::string Say(std::string_view key, std::string_view arg, const Process::Translate& translate) {
    const Process::PhraseBook book("WebPage", translate);
    for (const Text& text : kTexts) {
        if (text.key == key) {
            return book.Say(text.source, {arg});
        }
    }
    throw std::invalid_argument("no page text is known as " + std::string(key));
}

}  // namespace PageWords
