// The page "Barriere" in headless Chromium, by real key and mouse events: the
// help's example of `ardelvik-cli barrier` typed and computed to the same k, the
// κ(T) plot drawn, and a negative viscosity refused at its field.
//   node barrierPage.test.mjs <site folder> <web source folder>
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openSitePage } from './chromium.mjs';

const [site, webSource] = process.argv.slice(2);

let shown;
let page;
before(async () => {
  shown = await openSitePage(site, webSource, '#to-barrier');
  page = shown.page;
  await page.waitForSelector('#barrier-compute');
});
after(async () => { await shown?.close(); });

async function typeInto(selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}

// A closed select takes the option whose text is typed, as a keyboard user picks it.
async function choose(selector, optionText) {
  await page.focus(selector);
  await page.keyboard.type(optionText);
}

const Example = [
  ['#barrier-dG', '17,26'], ['#barrier-T', '25'], ['#barrier-sigma', '3'], ['#barrier-frequency', '986,79'],
  ['#barrier-energyR', '0'], ['#barrier-energyTS', '3,3'], ['#barrier-energyP', '-13,1'],
  ['#barrier-radiusA', '2,59'], ['#barrier-radiusB', '2,71'], ['#barrier-viscosity', '0,891'],
];

test('the help\'s example gives the command line\'s k, and κ(T) is drawn', async () => {
  for (const [selector, text] of Example) await typeInto(selector, text);
  await choose('#barrier-dGUnit', 'kcal');
  await choose('#barrier-molecularity', '2');
  await choose('#barrier-standardState', '1 atm');
  await choose('#barrier-tunnel', 'Eckart');
  await page.click('#barrier-compute');
  const result = await page.$eval('#barrier-result', (element) => element.textContent);
  assert.match(result, /^k = 2,535E\+02 L\/\(mol·s\), Standardzustand 1 mol\/L$/m);
  assert.match(result, /^ΔG‡ = 17,26 kcal\/mol, Standardzustand 1 atm, Molekularität 2$/m);
  assert.match(result, /^T_c = 225,96 K$/m);
  assert.equal(await page.$eval('#barrier-plot', (figure) => figure.dataset.points), '100');
  assert.ok(await page.$('#barrier-plot canvas'), 'uPlot drew its canvas');
  assert.equal(await page.$eval('#barrier-status', (element) => element.textContent), '');
});

test('a negative viscosity is refused at its field, the result before it kept', async () => {
  const before = await page.$eval('#barrier-result', (element) => element.textContent);
  await typeInto('#barrier-viscosity', '-0,5');
  await page.keyboard.press('Enter');  // submits the form, as the button does
  assert.equal(await page.$eval('#barrier-status', (element) => element.textContent),
    'Die Viskosität muss über 0 liegen, nicht -0,5 mPa·s.');
  assert.equal(await page.$eval('#barrier-viscosity', (element) => element.getAttribute('aria-invalid')), 'true');
  assert.equal(await page.$eval('#barrier-result', (element) => element.textContent), before);
  assert.equal(await page.$eval('#barrier-viscosity', (element) => element.value), '-0,5', 'the entry as typed');
});
