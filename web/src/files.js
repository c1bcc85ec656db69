// Measurement files through the browser's own dialogs: its file chooser to open,
// its download (which asks where, as the user has set it) to save.
export function chooseFile(input) {
  return new Promise((resolve) => {
    input.value = '';  // the same file chosen again is a new choice
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.click();
  });
}

// The file's bytes, or a German message why there are none. UTF-16 (with its
// mark, as a spreadsheet's "Unicode-Text" is saved) is the core's to convert;
// anything else must be UTF-8.
export async function readFileBytes(file) {
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    return { failure: `„${file.name}“ lässt sich nicht öffnen: ${error.message}` };
  }
  const utf16 = bytes.length >= 2 && ((bytes[0] === 0xFF && bytes[1] === 0xFE) || (bytes[0] === 0xFE && bytes[1] === 0xFF));
  try {
    if (!utf16) new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return { failure: `„${file.name}“ lässt sich nicht lesen: die Datei ist kein UTF-8-Text` };
  }
  return { bytes };
}

export function offerDownload(text, fileName) {
  const type = /\.csv$/i.test(fileName) ? 'text/csv' : 'text/tab-separated-values';
  const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
