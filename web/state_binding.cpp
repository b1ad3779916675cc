// The page's one object of the library: the document, with the page's translation lookup.

#include <emscripten/bind.h>

#include "web/page_document.h"

// Registers the bindings when the module loads. Each .function gives the page a camelCase name for
// a PageDocument method, and the page receives that method's strings, booleans or vals as they
// are.
EMSCRIPTEN_BINDINGS(tolvrane_state) {
    // Known to the page as Document and built with new Document(lookup). Between calls, one object
    // keeps the planned save record and the bytes of the last look, so a save's startSave, looked,
    // saveRanges and written must reach the same Document. As with any embind object, the page
    // frees it with delete().
    emscripten::class_<PageDocument>("Document")
        .constructor<emscripten::val>()
        .function("hasFile", &PageDocument::HasFile)
        .function("title", &PageDocument::Title)
        .function("modified", &PageDocument::Modified)
        .function("status", &PageDocument::Status)
        .function("shown", &PageDocument::Shown)
        .function("canSave", &PageDocument::CanSave)
        .function("canUndo", &PageDocument::CanUndo)
        .function("since", &PageDocument::Since)
        .function("beforeEditsAreLost", &PageDocument::BeforeEditsAreLost)
        .function("show", &PageDocument::Show)
        .function("inventoryLines", &PageDocument::InventoryLines)
        .function("nextSaveLines", &PageDocument::NextSaveLines)
        .function("load", &PageDocument::Load)
        .function("loadCancelled", &PageDocument::LoadCancelled)
        .function("startSave", &PageDocument::StartSave)
        .function("answer", &PageDocument::Answer)
        .function("looked", &PageDocument::Looked)
        .function("saveRanges", &PageDocument::SaveRanges)
        .function("notWritten", &PageDocument::NotWritten)
        .function("written", &PageDocument::Written)
        .function("startUndo", &PageDocument::StartUndo)
        .function("undoRanges", &PageDocument::UndoRanges)
        .function("undone", &PageDocument::Undone)
        .function("abandon", &PageDocument::Abandon)
        .function("writeFailed", &PageDocument::WriteFailed)
        .function("openFailed", &PageDocument::OpenFailed)
        .function("readFailed", &PageDocument::ReadFailed)
        .function("pageSaid", &PageDocument::PageSaid)
        .function("itemBoxTip", &PageDocument::ItemBoxTip)
        .function("spellBoxTip", &PageDocument::SpellBoxTip)
        .function("aboutTitle", &PageDocument::AboutTitle)
        .function("aboutText", &PageDocument::AboutText);
}
