// The page's dialogs for Add and Learn: a kind, then one of its items or every missing one; a
// spell the list lacks. Each resolves to the choice, or null when cancelled (Escape, Cancel).
const $ = (id) => document.getElementById(id);

const optionOf = (value, text) => {
  const option = document.createElement('option');
  option.value = String(value);
  option.textContent = text;
  return option;
};

// Shows `dialog` until OK (or Enter outside its buttons) or Cancel (or Escape); `chosen` reads the
// choice. The answer is given before the dialog closes, so that its edit is shown by the time the
// dialog is gone.
function run(dialog, chosen, first) {
  const ok = dialog.querySelector('.ok');
  const cancel = dialog.querySelector('.cancel');
  return new Promise((resolve) => {
    const onOk = () => finish(chosen());
    const onCancel = () => finish(null);
    const onKey = (event) => {
      if (event.key === 'Enter' && event.target.tagName !== 'BUTTON' && !ok.disabled) {
        event.preventDefault();
        onOk();
      }
    };
    function finish(answer) {
      ok.removeEventListener('click', onOk);
      cancel.removeEventListener('click', onCancel);
      dialog.removeEventListener('keydown', onKey);
      dialog.removeEventListener('close', onCancel);
      resolve(answer);
      if (dialog.open) dialog.close();
    }
    ok.addEventListener('click', onOk);
    cancel.addEventListener('click', onCancel);
    dialog.addEventListener('keydown', onKey);
    dialog.addEventListener('close', onCancel);
    dialog.showModal();
    first.focus();
  });
}

// The buttons' captions, from the document's words.
export function showDialogCaptions(ok, cancel) {
  for (const button of document.querySelectorAll('#addItem .ok, #learnSpell .ok')) button.textContent = ok;
  for (const button of document.querySelectorAll('#addItem .cancel, #learnSpell .cancel')) button.textContent = cancel;
}

let lastKind = 0;

// { kind, id } of the item to add, or { kind, missing: true } for every missing one. `kinds` are
// the kinds' names; `choicesOf(kind)` its items, [{ id, name }]; `everyMissing` that choice's name.
export function chooseItem(kinds, choicesOf, everyMissing) {
  const kind = $('selKind');
  const item = $('selItem');
  kind.replaceChildren(...kinds.map((name, index) => optionOf(index, name)));
  kind.value = String(lastKind);
  const fill = () => {
    item.replaceChildren(
      ...choicesOf(Number(kind.value)).map((choice) => optionOf(choice.id, choice.name)),
      optionOf('missing', everyMissing),
    );
  };
  fill();
  kind.addEventListener('change', fill);
  return run($('addItem'), () => {
    lastKind = Number(kind.value);
    return item.value === 'missing'
      ? { kind: lastKind, missing: true }
      : { kind: lastKind, id: Number(item.value) };
  }, kind).finally(() => kind.removeEventListener('change', fill));
}

// The id of the spell to learn, or null; `spells` are [{ id, name }].
export function chooseSpell(spells) {
  const spell = $('selSpell');
  spell.replaceChildren(...spells.map((choice) => optionOf(choice.id, choice.name)));
  $('learnSpell').querySelector('.ok').disabled = spells.length === 0;
  return run($('learnSpell'), () => Number(spell.value), spell);
}
