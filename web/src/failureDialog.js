// The failure box: modal, the message as plain text and OK; focus goes back to
// the control that had it, so the user carries on where the failure came from.
const dialog = () => document.getElementById('failure');

export function showFailure(message) {
  const box = dialog();
  const returnFocusTo = document.activeElement;
  document.getElementById('failure-message').textContent = message;
  box.addEventListener('close', () => {
    if (returnFocusTo && returnFocusTo.isConnected) returnFocusTo.focus();
  }, { once: true });
  box.showModal();
  document.getElementById('failure-ok').focus();
}

export function setUpFailureDialog() {
  document.getElementById('failure-ok').addEventListener('click', () => dialog().close());
}
