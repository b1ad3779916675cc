#pragma once

// lupdate finds the library's texts by these marks and collects them into the window's .ts files;
// in the library they only mark, and the text is looked up in a phrase book when it is said.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) (text)
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) (text)
#endif
