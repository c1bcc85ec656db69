// The measurement table: rows of T, k, u(k) and u(T) as typed and a check box
// "Im Fit", held by the core (core.AnalysisTable) and drawn here only as far as
// they are seen: a table of 100,000 rows has some dozens of rows in the page,
// drawn anew as it scrolls. Typing, paste into any cell, new and deleted rows
// and undo go to the core; every change calls `onChange`, and the cells the
// core found bad are marked and say why in their tooltip.
import { shownText } from './shownText.js';

const Columns = [
  { key: 't', header: 'T' },
  { key: 'k', header: 'k' },
  { key: 'uk', header: 'u(k)' },
  { key: 'ut', header: 'u(T)' },
];
const Overscan = 8;  // rows drawn beyond those seen, so a short scroll shows no gap
const PrintedRows = 5000;  // a report prints the table whole up to this many rows

export class MeasurementTable {
  #table;
  #scroller;
  #body;
  #core;
  #onChange;
  #onStatus;
  #onFailure;
  #rowHeight = 0;       // px, measured from a drawn row
  #lastRow = null;      // the row last focused: the one a button acts on when reached by Tab
  #drawScheduled = false;
  #printing = false;

  constructor(table, core, { onChange, onStatus, onFailure }) {
    this.#table = table;
    this.#core = core;
    this.#scroller = table.closest('.table-scroll');
    this.#body = table.tBodies[0];
    this.#onChange = onChange;
    this.#onStatus = onStatus;
    this.#onFailure = onFailure;
    this.#body.addEventListener('focusin', () => { this.#lastRow = this.#focusedCell()?.row ?? this.#lastRow; });
    this.#scroller.addEventListener('scroll', () => this.#scheduleDraw());
    new ResizeObserver(() => this.#scheduleDraw()).observe(this.#scroller);
    this.draw();
  }

  get rowCount() { return this.#core.rowCount(); }

  // For a report: every row up to PrintedRows in the page, and the text saying
  // which rows are printed when there are more; then the rows in view again.
  printing(on) {
    this.#printing = on;
    this.draw();
    const rows = this.rowCount - 1;  // without the row to type into
    return on && rows > PrintedRows ? `Gedruckt sind die Zeilen 1 bis ${PrintedRows} von ${rows}.` : '';
  }

  undo() { if (this.#core.undo()) this.#changed(); }
  redo() { if (this.#core.redo()) this.#changed(); }

  addRow() {
    const at = this.#focusedRow() ?? this.rowCount - 1;
    this.#core.insertRow(at + 1);
    this.#changed();
    this.focusCell(at + 1, 0);
  }

  deleteRow() {
    const at = this.#focusedRow();
    if (at === null) return;  // no row chosen: nothing to delete, no empty undo step
    this.#core.deleteRow(at);
    this.#changed();
    this.focusCell(Math.min(at, this.rowCount - 1), 0);
  }

  // Leaves a row out of the fit or takes it back, as one undo step (a click on
  // its point in the plot does the same).
  setExcluded(row, excluded) {
    const focused = this.#focusedCell();
    this.#core.setExcluded(row, excluded);
    this.#changed();
    if (focused) this.focusCell(focused.row, focused.column);
  }

  toggleExcluded(row) { this.setExcluded(row, !this.#core.row(row).excluded); }

  // A change the core made to its rows (a file opened, units switched): drawn anew.
  changed() { this.#changed(); }

  focusedCellMessage() {
    const cell = this.#focusedCell();
    return cell && cell.column < Columns.length ? this.#core.cellMessage(cell.row, cell.column) : '';
  }

  focusCell(row, column) {
    this.scrollToRow(row);
    this.draw();
    this.#body.querySelector(`tr[data-row="${row}"]`)?.cells[column + 1]?.querySelector('input')?.focus();
  }

  scrollToRow(row) {
    if (!this.#rowHeight) return;
    const top = row * this.#rowHeight;
    const head = this.#table.tHead?.offsetHeight ?? 0;
    if (top < this.#scroller.scrollTop) this.#scroller.scrollTop = top;
    else if (top + this.#rowHeight + head > this.#scroller.scrollTop + this.#scroller.clientHeight)
      this.#scroller.scrollTop = top + this.#rowHeight + head - this.#scroller.clientHeight;
  }

  #changed() {
    this.draw();
    this.#onChange();
  }

  #scheduleDraw() {
    if (this.#drawScheduled) return;
    this.#drawScheduled = true;
    requestAnimationFrame(() => {
      this.#drawScheduled = false;
      this.draw();
    });
  }

  // The rows in view, between two spacers as tall as the rows above and below.
  // Rows that stay in view stay in the page, so the focused cell keeps its focus.
  draw() {
    const count = this.rowCount;
    const height = this.#rowHeight || 30;
    const seen = Math.ceil((this.#scroller.clientHeight || 400) / height) + 2 * Overscan;
    const first = this.#printing ? 0 : Math.max(0, Math.min(count - 1, Math.floor(this.#scroller.scrollTop / height) - Overscan));
    const last = this.#printing ? Math.min(count, PrintedRows) : Math.min(count, first + seen);

    const [top, bottom] = this.#spacers();
    const focused = this.#focusedCell();
    let kept = [...this.#body.querySelectorAll('tr[data-row]')];
    for (const tr of kept) if (Number(tr.dataset.row) < first || Number(tr.dataset.row) >= last) tr.remove();
    kept = kept.filter((tr) => tr.isConnected);
    const from = kept.length ? Number(kept[0].dataset.row) : last;
    const to = kept.length ? from + kept.length : last;
    const made = (start, end) => Array.from({ length: Math.max(0, end - start) }, () => this.#rowElement());
    top.after(...made(first, from));
    bottom.before(...made(to, last));
    [...this.#body.querySelectorAll('tr:not(.spacer)')].forEach((tr, i) => {
      const row = first + i;
      this.#fill(tr, row, focused?.row === row ? focused.column : null);
    });
    top.style.height = `${first * height}px`;
    bottom.style.height = `${(count - last) * height}px`;
    const drawn = this.#body.querySelector('tr[data-row]');
    if (!this.#rowHeight && drawn) this.#rowHeight = drawn.getBoundingClientRect().height || 0;
  }

  // The two spacers, made at the first drawing.
  #spacers() {
    if (!this.#body.firstElementChild) this.#body.append(this.#spacer(), this.#spacer());
    return [this.#body.firstElementChild, this.#body.lastElementChild];
  }

  #spacer() {
    const tr = document.createElement('tr');
    tr.className = 'spacer';
    tr.setAttribute('aria-hidden', 'true');
    return tr;
  }

  // A row's elements, bound to whichever row it shows by its data-row.
  #rowElement() {
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    tr.append(number);
    Columns.forEach((column, index) => {
      const td = document.createElement('td');
      td.dataset.column = String(index);
      const input = document.createElement('input');
      input.type = 'text';
      input.spellcheck = false;
      input.autocomplete = 'off';
      input.addEventListener('focus', () => this.#onStatus(this.#core.cellMessage(Number(tr.dataset.row), index)));
      input.addEventListener('input', () => {
        // Typing fits when it pauses; the whole typing in one cell is one undo step.
        this.#core.typeCell(Number(tr.dataset.row), index, input.value);
        this.#mark(input, this.#core.row(Number(tr.dataset.row)).bad[column.key]);
        this.#onChange({ typing: true });
      });
      input.addEventListener('change', () => this.#core.endTyping());
      input.addEventListener('paste', (event) => this.#paste(event, Number(tr.dataset.row), index));
      td.append(input);
      tr.append(td);
    });
    const fitCell = document.createElement('td');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.addEventListener('change', () => this.setExcluded(Number(tr.dataset.row), !box.checked));
    fitCell.append(box);
    tr.append(fitCell);
    return tr;
  }

  #fill(tr, row, focusedColumn) {
    const data = this.#core.row(row);
    tr.dataset.row = String(row);
    tr.classList.toggle('excluded', data.excluded);
    tr.cells[0].textContent = String(row + 1);
    Columns.forEach((column, index) => {
      const input = tr.cells[index + 1].firstElementChild;
      if (index !== focusedColumn || input.value !== data[column.key]) input.value = data[column.key];
      input.setAttribute('aria-label', `Zeile ${row + 1}, ${column.header}`);
      this.#mark(input, data.bad[column.key]);
    });
    const box = tr.cells[Columns.length + 1].firstElementChild;
    box.checked = !data.excluded;
    box.setAttribute('aria-label', `Zeile ${row + 1}, Im Fit`);
  }

  #mark(input, message) {
    input.classList.toggle('bad', message !== '');
    input.setAttribute('aria-invalid', message !== '' ? 'true' : 'false');
    input.title = shownText(message);
  }

  #focusedCell() {
    const cell = document.activeElement?.closest?.('td');
    if (!cell || !this.#body.contains(cell)) return null;
    return { row: Number(cell.parentElement.dataset.row), column: Number(cell.dataset.column ?? Columns.length) };
  }

  #focusedRow() {
    const row = this.#focusedCell()?.row ?? this.#lastRow;
    return row !== null && row < this.rowCount ? row : null;
  }

  // Anything with a line break or a cell separator is the core's to place;
  // a bare cell the browser pastes into the field itself.
  #paste(event, row, column) {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (!/[\t\n;,]/.test(text)) return;
    event.preventDefault();
    this.#core.endTyping();
    const pasted = this.#core.paste(row, column, text);
    if (pasted.failure) {
      this.#onFailure(`Die eingefügten Zellen lassen sich nicht lesen: ${pasted.failure}`);
      return;
    }
    this.#changed();
    this.#onStatus(pasted.note);
  }
}
