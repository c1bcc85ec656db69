// The decimal separator of the page: the browser's language decides at first
// ("de" and other comma languages: ","), the user may switch it, and the choice
// is kept for the next visit.
const storageKey = 'ardelvik.separator';

export function separatorOfLanguage(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
  } catch {
    return '.';  // a language tag the browser does not know
  }
}

export function initialSeparator() {
  let kept = null;
  try {
    kept = localStorage.getItem(storageKey);
  } catch {
    // storage refused (private mode, file page): the language decides
  }
  return kept === ',' || kept === '.' ? kept : separatorOfLanguage(navigator.language);
}

export function keepSeparator(separator) {
  try {
    localStorage.setItem(storageKey, separator);
  } catch {
    // not kept; the page still uses it
  }
}
