"""A benchmark figure and its one printed line, `name: median unit (min, max, runs)` or `name: n/a (why)`,
and a line comparing the medians of two figures."""

import statistics


class Figure:
    def __init__(self, name, unit, digits, values=None, reason="", note=""):
        self.name, self.unit, self.digits = name, unit, digits
        self.values, self.reason, self.note = values, reason, note

    def median(self):
        return statistics.median(self.values) if self.values else None

    def line(self):
        if not self.values:
            return "%s: n/a (%s)" % (self.name, self.reason)
        extra = "; " + self.note if self.note else ""
        runs = len(self.values)
        return "%s: %s %s (min %s, max %s, %d run%s%s)" % (
            self.name, self._number(self.median()), self.unit, self._number(min(self.values)),
            self._number(max(self.values)), runs, "" if runs == 1 else "s", extra)

    def _number(self, value):
        return "%.*f" % (self.digits, value)


class Comparison:
    """`name: value`, the value `combine(median of first, median of second)`; n/a while either has none."""

    def __init__(self, name, digits, combine, first, second):
        self.name, self.digits, self.combine = name, digits, combine
        self.first, self.second = first, second

    def line(self):
        missing = [figure.name for figure in (self.first, self.second) if not figure.values]
        if missing:
            return "%s: n/a (no %s)" % (self.name, " and no ".join(missing))
        return "%s: %.*f" % (self.name, self.digits, self.combine(self.first.median(), self.second.median()))
