// The Eyring plot, ln(k/T) against 1/T, with the measured points (those left out
// hollow), the fitted curve and its 95 % confidence band, and below it the
// residuals. Drawn by uPlot: small (about 50 kB) and fast on canvas, with axes,
// ticks and bands of its own, so the page draws no axis itself. Hovering a
// point tells its T and k; clicking it leaves it out of the fit or takes it back.
// The axes' titles are the core's, with k in the unit the fit takes it in.
import uPlot from 'uplot';

const Colour = { point: '#1f5fa8', line: '#b23a1b', band: 'rgba(178, 58, 27, 0.16)' };
const HitRadius = 10;  // px: a point this near the pointer is the one meant

const pointSeries = (label, hollow) => ({
  label,
  stroke: Colour.point,
  paths: () => null,
  points: { show: true, size: 9, width: 2, stroke: Colour.point, fill: hollow ? '#ffffff' : Colour.point },
});
const curveSeries = (label, width) => ({ label, stroke: width ? Colour.line : 'transparent', width, spanGaps: true, points: { show: false } });

function axisValues(getSeparator) {
  return (u, splits) => splits.map((v) => (v == null ? '' : String(Number(v.toPrecision(6))).replace('.', getSeparator())));
}

// A margin round the points, so that none sits half outside on the edge; with no
// points yet, 1/T of 0 to 100 °C.
function xRange(u, min, max) {
  if (min == null || max == null) return [0.00265, 0.00368];
  if (min === max) return [min - 1e-5, max + 1e-5];
  const margin = (max - min) * 0.05;
  return [min - margin, max + margin];
}

function options(size, yLabel, series, getSeparator, bands) {
  const axis = (label) => ({ label, values: axisValues(getSeparator), font: '12px sans-serif', labelFont: '13px sans-serif' });
  return {
    ...size,
    legend: { show: false },
    cursor: { x: false, y: false, points: { show: false }, drag: { x: false, y: false, setScale: false } },
    scales: { x: { time: false, range: xRange } },
    axes: [axis(''), { ...axis(yLabel), size: 64 }],
    series: [{ label: '1/T' }, ...series],
    bands,
  };
}

// At most one point of each series in a square of Bin pixels, far smaller than
// a point is drawn: 100,000 points draw and hover as quickly as the few
// thousand that can be told apart. `points` holds columns (rows, x, y,
// residual, excluded); the answer is the indices kept.
const Bin = 3;
function thinned(points, yOf, width, height) {
  const count = points.x.length;
  const kept = [];
  const columns = Math.ceil(width / Bin) + 1;
  const lines = Math.ceil(height / Bin) + 1;
  if (count <= columns) {
    for (let i = 0; i < count; ++i) if (!Number.isNaN(yOf(i))) kept.push(i);
    return kept;
  }
  let [xLow, xHigh, yLow, yHigh] = [Infinity, -Infinity, Infinity, -Infinity];
  for (let i = 0; i < count; ++i) {
    const y = yOf(i);
    if (Number.isNaN(y)) continue;
    xLow = Math.min(xLow, points.x[i]); xHigh = Math.max(xHigh, points.x[i]);
    yLow = Math.min(yLow, y); yHigh = Math.max(yHigh, y);
  }
  const taken = new Uint8Array(columns * lines * 2);
  const xScale = (columns - 1) / (xHigh - xLow || 1);
  const yScale = (lines - 1) / (yHigh - yLow || 1);
  for (let i = 0; i < count; ++i) {
    const y = yOf(i);
    if (Number.isNaN(y)) continue;
    const bin = (Math.round((points.x[i] - xLow) * xScale) * lines + Math.round((y - yLow) * yScale)) * 2 + points.excluded[i];
    if (taken[bin]) continue;
    taken[bin] = 1;
    kept.push(i);
  }
  return kept;
}

// The plot's rows: every point kept and every curve sample at its own 1/T, in
// increasing 1/T, each series empty where it has no value.
function eyringData(points, kept, curve) {
  const rows = [
    ...kept.map((i) => ({ x: points.x[i], fit: points.excluded[i] ? null : points.y[i], out: points.excluded[i] ? points.y[i] : null })),
    ...(curve ? curve.x.map((x, i) => ({ x, line: curve.fitted[i], upper: curve.upper[i], lower: curve.lower[i] })) : []),
  ].sort((a, b) => a.x - b.x);
  const column = (key) => rows.map((row) => row[key] ?? null);
  return [column('x'), column('fit'), column('out'), column('line'), column('upper'), column('lower')];
}

function residualData(points, kept) {
  const sorted = [...kept].sort((a, b) => points.x[a] - points.x[b]);
  return [sorted.map((i) => points.x[i]), sorted.map((i) => (points.excluded[i] ? null : points.residual[i])),
    sorted.map((i) => (points.excluded[i] ? points.residual[i] : null))];
}

const NoPoints = { rows: [], x: [], y: [], residual: [], excluded: [] };

export class EyringPlot {
  #plot;
  #residuals;
  #points = NoPoints;
  #shown = [[], []];  // the indices drawn in the plot and in the residuals
  #onToggle;
  #onHover;
  #getSeparator;

  constructor(plotElement, residualElement, { onToggle, onHover, getSeparator }) {
    this.#onToggle = onToggle;
    this.#onHover = onHover;
    this.#getSeparator = getSeparator;
    const size = this.#sizes(plotElement);
    this.#plot = new uPlot(options(size.plot, '', [
      pointSeries('Messpunkte', false), pointSeries('ausgelassen', true),
      curveSeries('Anpassung', 2), curveSeries('95-%-Konfidenzband', 0), curveSeries('95-%-Konfidenzband', 0),
    ], getSeparator, [{ series: [4, 5], fill: Colour.band }]), eyringData(NoPoints, [], null), plotElement);
    this.#residuals = new uPlot(options(size.residuals, '', [
      pointSeries('Messpunkte', false), pointSeries('ausgelassen', true),
    ], getSeparator), residualData(NoPoints, []), residualElement);
    plotElement.uplot = this.#plot;
    residualElement.uplot = this.#residuals;
    for (const [shown, chart, yOf] of [[0, this.#plot, (i) => this.#points.y[i]], [1, this.#residuals, (i) => this.#points.residual[i]]]) {
      chart.over.addEventListener('mousemove', (event) => this.#hover(shown, chart, yOf, event));
      chart.over.addEventListener('mouseleave', () => this.#onHover(null));
      chart.over.addEventListener('click', (event) => {
        const point = this.#pointAt(shown, chart, yOf, event);
        if (point !== null) this.#onToggle(this.#points.rows[point]);
      });
    }
    new ResizeObserver(() => this.#resize(plotElement)).observe(plotElement.parentElement);
  }

  // answer.points: columns {rows, x, y, residual, excluded}, answer.curve: samples or absent,
  // answer.xTitle and yTitle: the axes' titles; null: nothing to show.
  update(answer) {
    this.#points = answer?.points ?? NoPoints;
    if (answer) {
      this.#setTitles(this.#plot, answer.xTitle, answer.yTitle);
      this.#setTitles(this.#residuals, answer.xTitle, answer.residualTitle);
    }
    const kept = thinned(this.#points, (i) => this.#points.y[i], this.#plot.width, this.#plot.height);
    const keptResiduals = thinned(this.#points, (i) => this.#points.residual[i], this.#residuals.width, this.#residuals.height);
    this.#shown = [kept, keptResiduals];
    this.#plot.setData(eyringData(this.#points, kept, answer?.curve ?? null));
    this.#residuals.setData(residualData(this.#points, keptResiduals));
  }

  // uPlot draws an axis's label when the axes are drawn; a changed one needs a redraw.
  #setTitles(chart, xTitle, yTitle) {
    if (chart.axes[0].label === xTitle && chart.axes[1].label === yTitle) return;
    chart.axes[0].label = xTitle;
    chart.axes[1].label = yTitle;
    chart.redraw(false, true);
  }

  #sizes(element) {
    const width = Math.max(260, element.parentElement.clientWidth);
    return {
      plot: { width, height: Math.round(Math.min(420, Math.max(220, width * 0.62))) },
      residuals: { width, height: Math.round(Math.min(200, Math.max(130, width * 0.3))) },
    };
  }

  #resize(element) {
    const size = this.#sizes(element);
    this.#plot.setSize(size.plot);
    this.#residuals.setSize(size.residuals);
  }

  // The index of the drawn point nearest the pointer, within HitRadius, or null.
  #pointAt(shown, chart, yOf, event) {
    let nearest = null;
    let distance = HitRadius;
    for (const i of this.#shown[shown]) {
      const y = yOf(i);
      if (Number.isNaN(y)) continue;
      const d = Math.hypot(chart.valToPos(this.#points.x[i], 'x') - event.offsetX, chart.valToPos(y, 'y') - event.offsetY);
      if (d <= distance) {
        nearest = i;
        distance = d;
      }
    }
    return nearest;
  }

  #hover(shown, chart, yOf, event) {
    const point = this.#pointAt(shown, chart, yOf, event);
    chart.over.style.cursor = point !== null ? 'pointer' : '';
    this.#onHover(point === null ? null : this.#points.rows[point]);
  }
}
