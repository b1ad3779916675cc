// The page's questions and messages, as modal dialogs: each resolves to the answer chosen, or
// 'cancel' on Escape.
const dialog = document.getElementById('question');
const text = document.getElementById('questionText');
const buttons = document.getElementById('questionButtons');

export function ask(question, answers, preferred) {
  text.textContent = question;
  buttons.replaceChildren(
    ...answers.map(([answer, caption]) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.value = answer;
      button.textContent = caption;
      button.addEventListener('click', () => dialog.close(answer));
      return button;
    }),
  );
  dialog.returnValue = 'cancel';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue || 'cancel'), { once: true });
    dialog.showModal();
    buttons.querySelector(`[value="${preferred}"]`)?.focus();
  });
}
