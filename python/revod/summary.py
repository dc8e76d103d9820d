"""The closing summary of a run with --output, over every record of the file."""

import collections

from revod.records import record_rules

EXIT_ERROR = 1
# Exit codes from the least to the most severe: an error hides non-compliance, as in a
# report's own exit code.
SEVERITY = {0: 0, 2: 1, EXIT_ERROR: 2}
TOP_RULES = 10


def worst_exit_code(codes):
    """The exit code for several files: the most severe of theirs, 0 for none."""
    return max(codes, key=SEVERITY.__getitem__, default=0)


class Summary:
    def __init__(self, output_name):
        self._output_name = output_name
        self._exit_codes = collections.Counter()
        self._rules = collections.Counter()
        self.earlier = 0  # records found in the file when the run started

    def add(self, record):
        self._exit_codes[record["exit_code"]] += 1
        self._rules.update(record_rules(record))

    def add_earlier(self, record):
        self.earlier += 1
        self.add(record)

    def exit_code(self):
        return worst_exit_code(self._exit_codes)

    def render(self, seconds):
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
        return "\n".join(lines) + "\n"


def _most_common(counter, count):
    """The `count` most frequent entries, ties by name so that the list is the same each time."""
    return sorted(counter.items(), key=lambda item: (-item[1], item[0]))[:count]
