// The calculator page: the three panels built from the core's panel table, the
// window's tab order within each panel, and its keys on buttons (Enter and
// Space press; the arrow keys move within the panel, wrapping).
import { inputName, resultName } from './accessibleNames.js';
import { showFailure } from './failureDialog.js';

// The window's tab stops of each panel after its inputs, by group box.
const TabOrderAfterInputs = {
  GroupBox1: ['reset', 'compute', 'result'],
  GroupBox2: ['compute', 'reset', 'result'],
  GroupBox3: ['result', 'compute', 'reset'],
};

const ButtonCaptions = { compute: 'Rechnen', reset: 'Rücksetzen' };

function fieldRow(field, { labelText, id, readOnly, accessibleName }) {
  const label = document.createElement('label');
  label.className = 'field-label';
  label.htmlFor = id;
  label.textContent = labelText;
  const equals = document.createElement('span');
  equals.className = 'equals';
  equals.textContent = '=';
  equals.setAttribute('aria-hidden', 'true');
  const input = document.createElement('input');
  input.type = 'text';
  input.id = id;
  input.name = field.field;
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('aria-label', accessibleName);
  if (readOnly) input.readOnly = true;
  else input.inputMode = 'decimal';
  const unit = document.createElement('span');
  unit.className = 'unit';
  unit.textContent = field.unit;
  unit.setAttribute('aria-hidden', 'true');
  return { parts: [label, equals, input, unit], input };
}

function placeRow(parts, row) {
  parts.forEach((part, column) => {
    part.style.gridRow = String(row);
    part.style.gridColumn = String(column + 1);
  });
}

// Every keyboard stop of the panel, in tab order.
const stopsOf = (panelElement) => [...panelElement.querySelectorAll('input, button')];

function moveWithinPanel(button, forward) {
  const stops = stopsOf(button.closest('.panel'));
  const at = stops.indexOf(button);
  stops[(at + (forward ? 1 : -1) + stops.length) % stops.length].focus();
  const target = document.activeElement;
  if (target instanceof HTMLInputElement) target.select();  // entered by keyboard
}

function onButtonKey(event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const forward = { ArrowRight: true, ArrowDown: true, ArrowLeft: false, ArrowUp: false }[event.key];
  if (forward === undefined) return;
  event.preventDefault();
  moveWithinPanel(event.currentTarget, forward);
}

function buildPanel(core, panel, index, getSeparator) {
  const element = document.createElement('fieldset');
  element.className = 'panel';
  element.id = panel.groupBox;
  const legend = document.createElement('legend');
  legend.textContent = panel.title;
  element.append(legend);

  const inputs = panel.inputs.map((field, row) => {
    const { parts, input } = fieldRow(field, { labelText: field.label, id: field.field, accessibleName: inputName(field) });
    placeRow(parts, row + 1);
    element.append(...parts);
    return input;
  });
  const resultRow = fieldRow(panel.result, {
    labelText: panel.result.label, id: panel.result.field, readOnly: true, accessibleName: resultName(panel.result),
  });
  placeRow(resultRow.parts, panel.inputs.length + 1);
  const result = resultRow.input;

  const buttons = {};
  for (const role of ['compute', 'reset']) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = panel[role];
    button.className = `panel-button ${role}`;
    button.textContent = ButtonCaptions[role];
    button.style.gridRow = String(panel.inputs.length + 2);
    button.addEventListener('keydown', onButtonKey);
    buttons[role] = button;
  }
  buttons.compute.addEventListener('click', () => {
    const answer = core.computePanel(index, inputs.map((input) => input.value), getSeparator());
    if (answer.failure) showFailure(answer.failure.message);
    else result.value = answer.result;
  });
  buttons.reset.addEventListener('click', () => {
    for (const input of inputs) input.value = '';
    result.value = '';
  });

  // Document order is tab order; the grid places each where the window shows it.
  const afterInputs = { result: resultRow.parts, compute: [buttons.compute], reset: [buttons.reset] };
  for (const stop of TabOrderAfterInputs[panel.groupBox]) element.append(...afterInputs[stop]);
  return element;
}

export function buildCalculator(core, getSeparator) {
  const container = document.getElementById('panels');
  core.panelTable().forEach((panel, index) => container.append(buildPanel(core, panel, index, getSeparator)));
}
