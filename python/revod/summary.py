"""The closing summary of a run over several files (with --output, over every record of the
file): counts by verdict, time, the most frequent rules, and whether the run was interrupted."""

import collections

EXIT_ERROR = 1
# Exit codes from the least to the most severe: an error hides non-compliance, as in a
# report's own exit code.
SEVERITY = {0: 0, 2: 1, EXIT_ERROR: 2}
TOP_RULES = 10


def record_rules(record):
    """The rule ids a JSON report or record names: its failures', or that of its error."""
    rules = [failure["rule"] for failure in record.get("failures", ())]
    error = record.get("error")
    if isinstance(error, dict):
        rules.append(error["rule"])
    return rules


def worst_exit_code(codes):
    """The exit code for several files: the most severe of theirs, 0 for none."""
    return max(codes, key=SEVERITY.__getitem__, default=0)


class Summary:
    def __init__(self, output_name=None):
        self._output_name = output_name
        self._exit_codes = collections.Counter()
        self._rules = collections.Counter()
        self.earlier = 0  # records found in the file when the run started

    def add(self, exit_code, rules):
        """One more file, with its exit code and the rule ids its report names."""
        self._exit_codes[exit_code] += 1
        self._rules.update(rules)

    def add_record(self, record):
        self.add(record["exit_code"], record_rules(record))

    def add_earlier(self, record):
        self.earlier += 1
        self.add_record(record)

    def exit_code(self):
        return worst_exit_code(self._exit_codes)

    def render(self, seconds, interrupted_total=None):
        """The summary; with interrupted_total, the number of files the run was to do in all,
        a last line says the run was interrupted."""
        files = sum(self._exit_codes.values())
        validated = files - self.earlier
        rate = f"{validated / seconds:.1f}" if seconds > 0 else "-"
        earlier = f" ({self.earlier} already in {self._output_name})" if self.earlier else ""
        lines = [
            f"Files:          {files}{earlier}",
            f"Compliant:      {self._exit_codes[0]}",
            f"Not compliant:  {self._exit_codes[2]}",
            f"Errors:         {self._exit_codes[EXIT_ERROR]}",
            f"Time:           {seconds:.1f} s for {validated} files, {rate} files/s",
        ]
        if self._rules:
            lines.append("Most frequent rules (files):")
            lines += [f"  {count:8}  {rule}" for rule, count in _most_common(self._rules, TOP_RULES)]
        if interrupted_total is not None:
            resume = "; run again with --resume to finish" if self._output_name else ""
            lines.append(f"interrupted: {files:,} of {interrupted_total:,} files done{resume}")
        return "\n".join(lines) + "\n"


def _most_common(counter, count):
    """The `count` most frequent entries, ties by name so that the list is the same each time."""
    return sorted(counter.items(), key=lambda item: (-item[1], item[0]))[:count]
