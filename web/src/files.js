// Measurement files through the browser's own dialogs: its file chooser to open,
// its download (which asks where, as the user has set it) to save.
export function chooseFile(input) {
  return new Promise((resolve) => {
    input.value = '';  // the same file chosen again is a new choice
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.click();
  });
}

// The largest file the page opens: half a million rows, far beyond a
// measurement series, and still read in a few seconds.
export const MaxFileBytes = 10 * 1024 * 1024;
const MaxFileText = '10 MB';

// The file's bytes, read in steps that `onProgress` hears of ("„a.csv“ wird
// gelesen: 40 %"), or a German message why there are none. UTF-16 (with its
// mark, as a spreadsheet's "Unicode-Text" is saved) is the core's to convert;
// anything else must be UTF-8.
export async function readFileBytes(file, onProgress) {
  if (file.size > MaxFileBytes)
    return { failure: `„${file.name}“ ist zu groß: die Seite öffnet Dateien bis ${MaxFileText}` };
  const bytes = new Uint8Array(file.size);
  try {
    let at = 0;
    const reader = file.stream().getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      bytes.set(value.subarray(0, Math.max(0, bytes.length - at)), at);
      at += value.length;
      onProgress(`„${file.name}“ wird gelesen: ${Math.floor((100 * Math.min(at, bytes.length)) / Math.max(1, bytes.length))} %`);
    }
    if (at !== bytes.length) throw new Error('die Datei hat sich beim Lesen geändert');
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

// {} once the browser has the file to save, or {failure: why not}: what the
// page can know; where the browser then puts it is the browser's to say.
export async function offerDownload(text, fileName) {
  try {
    const type = /\.csv$/i.test(fileName) ? 'text/csv' : 'text/tab-separated-values';
    const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);  // the browser reads the file after the click
    return {};
  } catch (error) {
    return { failure: error.message };
  }
}
