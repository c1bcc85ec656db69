// The failure box: modal, the message as plain text and OK; focus goes back to
// the control that had it, so the user carries on where the failure came from.
import { shownText } from './shownText.js';

const dialog = () => document.getElementById('failure');

export function showFailure(message) {
  const box = dialog();
  document.getElementById('failure-message').textContent = shownText(message);
  if (box.open) return;  // a failure while the box is up: the box shows the latest
  const returnFocusTo = document.activeElement;
  box.addEventListener('close', () => {
    if (returnFocusTo && returnFocusTo.isConnected) returnFocusTo.focus();
  }, { once: true });
  box.showModal();
  document.getElementById('failure-ok').focus();
}

export function setUpFailureDialog() {
  document.getElementById('failure-ok').addEventListener('click', () => dialog().close());
}
