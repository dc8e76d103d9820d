"""The --html page of a run: one self-contained file (styles inline, nothing fetched) with a
summary table, a section per file with its failures and occurrences, and the explanations of
the rules that occur. It is built from the run's records (see records.py), those of an
--output file being resumed included."""

import collections
import html
import json

from revod.jsonl_output import OutputError
from revod.rule_rows import rule_rows
from revod.summary import EXIT_ERROR, TOP_RULES, record_rules
from revod.validation import PROFILES

# By exit code: class name, summary heading, verdict of one file.
_VERDICTS = {0: ("compliant", "Compliant", "compliant"), 2: ("not-compliant", "Not compliant", "not compliant"),
             EXIT_ERROR: ("error", "Errors", "error")}

_STYLE = """
body { font: 15px/1.45 system-ui, sans-serif; margin: 2em auto; max-width: 70em; padding: 0 1em; color: #222; }
table { border-collapse: collapse; margin: .5em 0 1.5em; }
th, td { border: 1px solid #ccc; padding: .25em .6em; text-align: left; vertical-align: top; }
td.number { text-align: right; }
.compliant { color: #176b2c; } .not-compliant { color: #a4161a; } .error { color: #8a5a00; }
section { border-top: 1px solid #ddd; margin-top: 1.5em; }
ul.occurrences { margin: .2em 0; padding-left: 1.2em; font-size: 92%; color: #444; }
dt { font-weight: bold; margin-top: .8em; } code { font-size: 95%; }
"""


def _text(value):
    return html.escape(str(value), quote=True)


def _verdict(record):
    css, _, verdict = _VERDICTS[record["exit_code"]]
    return css, verdict


def _anchor(rule_id):
    return "rule-" + rule_id


class HtmlReport:
    """Takes records as an --output file does (`append` a line, `done`), passing them on to
    that file when there is one, and writes the page when closed."""

    def __init__(self, path, records_output=None):
        self._path = path
        self._records = []
        self.records_output = records_output
        try:
            self._file = open(path, "w", encoding="utf-8")
        except OSError as error:
            raise OutputError(f"{path}: {error.strerror}") from None

    @property
    def done(self):
        return self.records_output.done if self.records_output else set()

    def add(self, record):
        self._records.append(record)

    def append(self, line):
        if self.records_output:
            self.records_output.append(line)
        self.add(json.loads(line))

    def close(self):
        with self._file:
            try:
                self._file.write(render(self._records))
            except OSError as error:
                raise OutputError(f"{self._path}: {error.strerror}") from None


def render(records):
    records = sorted(records, key=lambda record: (record["file"], record.get("profile", "")))
    rows_by_profile = {}
    explained = {}
    for record in records:
        code = record.get("profile")
        if code in PROFILES and code not in rows_by_profile:
            rows_by_profile[code] = {row["id"]: row for row in rule_rows(PROFILES[code])}
        for rule_id in record_rules(record):
            explained.setdefault(rule_id, rows_by_profile.get(code, {}).get(rule_id))
    parts = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">',
             "<title>revod report</title>", f"<style>{_STYLE}</style></head><body>",
             "<h1>Validation report</h1>", _summary(records), _file_table(records),
             *(_file_section(number, record) for number, record in enumerate(records, start=1)),
             _explanations(explained), "</body></html>"]
    return "\n".join(parts) + "\n"


def _summary(records):
    verdicts = collections.Counter(_verdict(record)[0] for record in records)
    files = collections.Counter()
    occurrences = collections.Counter()
    for record in records:
        files.update(set(record_rules(record)))
        for failure in record.get("failures", ()):
            occurrences[failure["rule"]] += failure.get("count", 1)
    lines = ['<table id="summary"><tbody>',
             f'<tr><th>Files</th><td class="number" data-count="files">{len(records)}</td></tr>']
    for css, label, _ in _VERDICTS.values():
        lines.append(f'<tr><th class="{css}">{label}</th><td class="number" data-count="{css}">'
                     f"{verdicts[css]}</td></tr>")
    lines.append("</tbody></table>")
    if files:
        lines += ["<h2>Most frequent rules</h2>", '<table id="rules"><thead><tr><th>Rule</th><th>Files</th>'
                  "<th>Occurrences</th></tr></thead><tbody>"]
        for rule_id, count in sorted(files.items(), key=lambda item: (-item[1], item[0]))[:TOP_RULES]:
            lines.append(f'<tr><td><a href="#{_anchor(rule_id)}">{_text(rule_id)}</a></td>'
                         f'<td class="number">{count}</td><td class="number">{occurrences[rule_id] or count}</td></tr>')
        lines.append("</tbody></table>")
    return "\n".join(lines)


def _file_table(records):
    lines = ["<h2>Files</h2>", '<table id="files"><thead><tr><th>File</th><th>Profile</th><th>Verdict</th>'
             "<th>Rules failed</th></tr></thead><tbody>"]
    for number, record in enumerate(records, start=1):
        css, verdict = _verdict(record)
        lines.append(f'<tr><td><a href="#file-{number}">{_text(record["file"])}</a></td>'
                     f'<td>{_text(record.get("profile", ""))}</td><td class="{css}">{verdict}</td>'
                     f'<td class="number">{len(record_rules(record))}</td></tr>')
    lines.append("</tbody></table>")
    return "\n".join(lines)


def _file_section(number, record):
    css, verdict = _verdict(record)
    lines = [f'<section id="file-{number}">', f"<h2>{_text(record['file'])}</h2>"]
    if "validation_error" in record:
        lines.append(f'<p class="error">Not validated: {_text(record["validation_error"])}</p></section>')
        return "\n".join(lines)
    checks = record.get("checks")
    counted = f", {len(record['failures'])} of {checks} checks failed" if checks and not record.get("error") else ""
    lines.append(f'<p>Profile {_text(record["profile"])}: <strong class="{css}">{verdict}</strong>{counted}</p>')
    error = record.get("error")
    if error:
        lines.append(f'<p class="error">[<a href="#{_anchor(error["rule"])}">{_text(error["rule"])}</a>] '
                     f'{_text(error["message"])}</p>')
    if record["failures"]:
        lines.append("<table><thead><tr><th>Rule</th><th>Category</th><th>Failure</th><th>Count</th></tr></thead>"
                     "<tbody>")
        for failure in record["failures"]:
            lines.append(f'<tr><td><a href="#{_anchor(failure["rule"])}">{_text(failure["rule"])}</a></td>'
                         f'<td>{_text(failure.get("category", ""))}</td><td>{_text(failure["message"])}'
                         f'{_occurrences(failure)}</td><td class="number">{failure.get("count", 1)}</td></tr>')
        lines.append("</tbody></table>")
    lines.append("</section>")
    return "\n".join(lines)


def _occurrences(failure):
    """The occurrences: each one's message where it says more than the failure's, and where it is."""
    items = []
    for occurrence in failure.get("occurrences", ()):
        where = [f"page {occurrence['page']}"] if occurrence.get("page") else []
        where += [f"object {occurrence['object']}"] if occurrence.get("object") else []
        text = "" if occurrence["message"] == failure["message"] else occurrence["message"]
        if text or where:
            place = (f" ({', '.join(where)})" if text else "at " + ", ".join(where)) if where else ""
            items.append(f"<li>{_text(text + place)}</li>")
    unlisted = failure.get("count", 0) - len(failure.get("occurrences", ()))  # the report lists a bounded number
    if unlisted > 0:
        items.append(f"<li>and {unlisted} more</li>")
    return f'<ul class="occurrences">{"".join(items)}</ul>' if items else ""


def _explanations(explained):
    if not explained:
        return ""
    lines = ["<section>", "<h2>The rules that occur</h2>", "<dl>"]
    for rule_id in sorted(explained):
        row = explained[rule_id] or {}
        clause = f" <small>({_text(row['clause'])})</small>" if row.get("clause") else ""
        lines.append(f'<dt id="{_anchor(rule_id)}"><code>{_text(rule_id)}</code>{clause}</dt>')
        lines.append(f"<dd>{_text(row.get('explanation') or row.get('message') or '')}</dd>")
    lines += ["</dl>", "</section>"]
    return "\n".join(lines)
