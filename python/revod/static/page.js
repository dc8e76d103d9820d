// The page of `revod serve`: sends the chosen PDF to /validate, shows the report with the
// explanations from /rules, and renders the page of an occurrence with pdf.js.
"use strict";

const PROFILE_NAMES = {
  "1b": "PDF/A-1b", "1a": "PDF/A-1a", "2b": "PDF/A-2b", "2a": "PDF/A-2a", "2u": "PDF/A-2u",
  "3b": "PDF/A-3b", "3a": "PDF/A-3a", "3u": "PDF/A-3u", "4": "PDF/A-4", "4e": "PDF/A-4e", "4f": "PDF/A-4f",
  "ua1": "PDF/UA-1",
};
const SHOWN_OCCURRENCES = 5;  // of a failure, before a "more" to open
const state = { file: null, data: null, pdf: null, rules: {} };
const $ = (id) => document.getElementById(id);

function element(tag, attributes, ...children) {
  const node = document.createElement(tag);
  Object.assign(node, attributes);
  node.append(...children.filter((child) => child !== null && child !== undefined));
  return node;
}

function showStatus(text, isError) {
  $("status").textContent = text;
  $("status").className = isError ? "error" : "";
}

async function rulesOf(profile) {
  if (!(profile in state.rules)) {
    const response = await fetch(`/rules?profile=${encodeURIComponent(profile)}`);
    const rows = response.ok ? await response.json() : [];
    state.rules[profile] = Object.fromEntries(rows.map((row) => [row.id, row]));
  }
  return state.rules[profile];
}

async function validate(file) {
  state.file = file;
  // pdf.js takes its own copy later: a buffer handed to its worker is gone from this side.
  state.data = new Uint8Array(await file.arrayBuffer());
  state.pdf = null;
  $("viewer").hidden = true;
  $("reports").replaceChildren();
  showStatus(`Validating ${file.name}…`);
  const profile = $("profile").value;
  const query = "details=1" + (profile ? `&profile=${encodeURIComponent(profile)}` : "");
  let response, body;
  try {
    response = await fetch(`/validate?${query}`, {
      method: "POST", headers: { "Content-Type": "application/pdf" }, body: state.data,
    });
    body = await response.json();
  } catch (error) {
    showStatus(`The service did not answer: ${error.message}`, true);
    return;
  }
  if (!response.ok) {
    showStatus(body.error || `The service answered ${response.status}.`, true);
    return;
  }
  const reports = Array.isArray(body) ? body : [body];
  const views = await Promise.all(reports.map((report) => reportView(report, file.name)));
  $("reports").replaceChildren(...views);
  showStatus("");
}

async function reportView(report, name) {
  const rules = await rulesOf(report.profile);
  const verdict = report.valid ? "compliant" : "not-compliant";
  const facts = [`Profile ${PROFILE_NAMES[report.profile] || report.profile}`];
  if (report.checks && !report.error) facts.push(`${report.failures.length} of ${report.checks} checks failed`);
  if (report.document) facts.push(`${report.document.pages} page(s), ${report.document.objects} object(s)`);
  const view = element("section", { className: "report" },
    element("h2", {}, `${name}: `, element("span", { className: `verdict ${verdict}` },
      report.valid ? "compliant" : "not compliant")),
    element("p", {}, facts.join(" · ")));
  if (report.error) {
    view.append(element("p", { className: "error" }, `[${report.error.rule}] ${report.error.message}`));
  }
  for (const failure of report.failures) view.append(failureView(failure, rules[failure.rule] || {}));
  return view;
}

function failureView(failure, row) {
  const count = failure.count > 1 ? element("span", { className: "count" }, ` ×${failure.count}`) : null;
  const view = element("details", { className: "failure", open: true },
    element("summary", {}, element("span", { className: "rule" }, failure.rule), " ", failure.message, count));
  if (row.explanation) view.append(element("p", { className: "explanation" }, row.explanation));
  if (row.clause) view.append(element("p", { className: "clause" }, row.clause));
  const occurrences = failure.occurrences || [];
  const items = occurrences.map((occurrence) => occurrenceView(occurrence, failure.message)).filter(Boolean);
  const unlisted = failure.count - occurrences.length;  // the report lists a bounded number
  if (unlisted > 0) items.push(element("li", {}, `and ${unlisted} more`));
  view.append(element("ul", { className: "occurrences" }, ...items.slice(0, SHOWN_OCCURRENCES)));
  if (items.length > SHOWN_OCCURRENCES) {
    const rest = items.slice(SHOWN_OCCURRENCES);
    view.append(element("details", { className: "more" }, element("summary", {}, `${rest.length} more`),
      element("ul", { className: "occurrences" }, ...rest)));
  }
  return view;
}

// One occurrence: its message where it says more than the failure's, and where it is.
function occurrenceView(occurrence, failureMessage) {
  const text = occurrence.message === failureMessage ? "" : occurrence.message;
  const object = occurrence.object ? `object ${occurrence.object}` : null;
  if (!text && !object && !occurrence.page) return null;
  const item = element("li", { className: "occurrence" }, text, text ? " (" : "at ");
  if (occurrence.page) {
    const button = element("button", { type: "button", className: "page-link" }, `page ${occurrence.page}`);
    button.addEventListener("click", () => showPage(occurrence.page, occurrence.object));
    item.append(button, object ? ", " : "");
  }
  item.append(object || "", text ? ")" : "");
  return item;
}

// pdf.js names an annotation by its object: "12R" for object 12 0, "12R3" for 12 3.
function annotationId(object) {
  const [number, generation] = object.split(" ");
  return generation === "0" ? `${number}R` : `${number}R${generation}`;
}

async function showPage(number, object) {
  if (!window.pdfjsLib) {
    showStatus("Pages cannot be shown: pdf.js (Debian's libjs-pdf) is not installed.", true);
    return;
  }
  const canvas = $("page");
  delete canvas.dataset.page;
  try {
    pdfjsLib.GlobalWorkerOptions.workerSrc = "/pdfjs/pdf.worker.js";
    state.pdf = state.pdf || await pdfjsLib.getDocument({ data: state.data.slice() }).promise;
    const page = await state.pdf.getPage(number);
    const width = page.getViewport({ scale: 1 }).width;
    const viewport = page.getViewport({ scale: Math.min(1.5, 560 / width) });
    canvas.width = Math.ceil(viewport.width);
    canvas.height = Math.ceil(viewport.height);
    const context = canvas.getContext("2d");
    await page.render({ canvasContext: context, viewport }).promise;
    $("viewer-title").textContent = `Page ${number}`;
    if (object) await outlineAnnotation(page, viewport, context, object);
    $("viewer").hidden = false;
    canvas.dataset.page = number;
  } catch (error) {
    showStatus(`Page ${number} could not be shown: ${error.message}`, true);
  }
}

async function outlineAnnotation(page, viewport, context, object) {
  const id = annotationId(object);
  const annotation = (await page.getAnnotations()).find((candidate) => candidate.id === id);
  if (!annotation) return;
  const [x1, y1, x2, y2] = viewport.convertToViewportRectangle(annotation.rect);
  context.strokeStyle = "#e01b24";
  context.lineWidth = 3;
  context.strokeRect(Math.min(x1, x2) - 2, Math.min(y1, y2) - 2, Math.abs(x2 - x1) + 4, Math.abs(y2 - y1) + 4);
  $("viewer-title").textContent += `, annotation ${object} outlined`;
}

$("file").addEventListener("change", () => {
  if ($("file").files.length) validate($("file").files[0]);
});
$("profile").addEventListener("change", () => {
  if (state.file) validate(state.file);
});
const drop = $("drop");
drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
drop.addEventListener("dragleave", () => drop.classList.remove("over"));
drop.addEventListener("drop", (event) => {
  event.preventDefault();
  drop.classList.remove("over");
  if (event.dataTransfer.files.length) validate(event.dataTransfer.files[0]);
});
