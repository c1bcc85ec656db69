// What the page shows of a text that may be huge (a cell can hold megabytes, and
// a message quotes it): the text itself when it is short, otherwise its
// beginning and end with "…" between, as the window's boxes show it. Only the
// showing is shortened; cells and copies keep the whole text.
const ShownEnd = 300;

export const shownText = (text) => (text.length <= 2 * ShownEnd + 1 ? text : `${text.slice(0, ShownEnd)} … ${text.slice(-ShownEnd)}`);
