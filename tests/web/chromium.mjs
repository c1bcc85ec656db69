// Headless Chromium for the page's tests and the benchmark, driven through the
// DevTools protocol by puppeteer-core (from web/node_modules): a fresh profile
// each time, and nothing that reaches out to the network by itself.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { serveSite } from './siteServer.mjs';

export async function launchChromium(webSource) {
  const puppeteer = createRequire(path.resolve(webSource, 'package.json'))('puppeteer-core');
  const profile = mkdtempSync(path.join(os.tmpdir(), 'ardelvik-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A new page at `url` whose core has loaded, in a browser whose language is
// `locale` (which sets the page's first decimal separator).
export async function openPage(browser, url, { locale = 'de-DE', viewport = { width: 1280, height: 900 } } = {}) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale });
  await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: locale });
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// One page of the built site served from `site`, shown by a click on its link
// in the navigation (`#to-barrier`), for a test of that page alone; `close`
// ends the browser and the server.
export async function openSitePage(site, webSource, link) {
  const server = await serveSite(site);
  const chromium = await launchChromium(webSource);
  const page = await openPage(chromium.browser, server.url);
  await page.click(link);
  const close = async () => {
    await chromium.close();
    server.close();
  };
  return { page, close };
}
