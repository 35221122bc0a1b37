"""A benchmark figure and its one printed line, `name: median unit (min, max, runs)` or `name: n/a (why)`."""

import statistics


class Figure:
    def __init__(self, name, unit, digits, values=None, reason="", note=""):
        self.name, self.unit, self.digits = name, unit, digits
        self.values, self.reason, self.note = values, reason, note

    def line(self):
        if not self.values:
            return "%s: n/a (%s)" % (self.name, self.reason)
        extra = "; " + self.note if self.note else ""
        runs = len(self.values)
        return "%s: %s %s (min %s, max %s, %d run%s%s)" % (
            self.name, self._number(statistics.median(self.values)), self.unit, self._number(min(self.values)),
            self._number(max(self.values)), runs, "" if runs == 1 else "s", extra)

    def _number(self, value):
        return "%.*f" % (self.digits, value)
