#!/usr/bin/python3
"""Writes the fixture of the parametric sweep test: the parameter sets swept over every distribution type,
ordinary to extreme, and for each the exact distribution function, its complement and the density that scipy
gives at points spread over its quantiles.

Each parameter set is a line "case TYPE P1 P2 P3 P4 EXPECT" (TYPE the place in the type list, EXPECT "ok" for a
generation that must succeed, "refused" for one that must be refused with a message, "any" where either is sound);
the lines "at X CDF SF PDF" after it hold the exact values. Needs python3-scipy (only to regenerate the fixture;
the tests read the committed file).
"""
import math
import os

import numpy as np
from scipy import special, stats

here = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(here, "..", "tests", "fixtures", "parametric")
os.makedirs(folder, exist_ok=True)


class Mirrored:
    """X = c - s Y for a scipy distribution Y."""

    def __init__(self, y, c, s):
        self.y, self.c, self.s = y, c, s

    def cdf(self, x):
        return self.y.sf((self.c - x) / self.s)

    def sf(self, x):
        return self.y.cdf((self.c - x) / self.s)

    def pdf(self, x):
        return self.y.pdf((self.c - x) / self.s) / self.s

    def ppf(self, p):
        return self.c - self.s * self.y.isf(p)

    def isf(self, p):
        return self.c - self.s * self.y.ppf(p)


class Cauchy:
    """scipy's Cauchy takes 0.5 + atan(z) / pi, which loses a far tail; atan(1 / |z|) / pi keeps it."""

    def __init__(self, loc, scale):
        self.loc, self.scale = loc, scale

    def tail(self, z):
        return math.atan(1 / z) / math.pi if z > 0 else 1 - math.atan(-1 / z) / math.pi if z < 0 else 0.5

    def cdf(self, x):
        return self.tail(-(x - self.loc) / self.scale)

    def sf(self, x):
        return self.tail((x - self.loc) / self.scale)

    def pdf(self, x):
        z = (x - self.loc) / self.scale
        return 1 / (math.pi * self.scale * (1 + z * z))

    def ppf(self, p):
        return self.loc - self.scale / math.tan(math.pi * p)

    def isf(self, p):
        return self.loc + self.scale / math.tan(math.pi * p)


class RaisedCosine:
    """F = (w - sin(pi w) / pi) / 2 with w = 1 + z the distance from the lower end; a series keeps it near the end."""

    def __init__(self, m, s):
        self.m, self.s = m, s

    @staticmethod
    def lower(w):
        if w <= 0:
            return 0.0
        if w >= 2:
            return 1.0
        if w < 0.05:
            a = math.pi * w
            # w - sin(pi w) / pi = (a^3 / 3! - a^5 / 5! + ...) / pi
            total, term, k = 0.0, a ** 3 / 6, 3
            while abs(term) > 1e-30 * abs(total + term):
                total += term
                term *= -a * a / ((k + 1) * (k + 2))
                k += 2
            return total / math.pi / 2
        return (w - math.sin(math.pi * w) / math.pi) / 2

    def cdf(self, x):
        return self.lower(1 + (x - self.m) / self.s)

    def sf(self, x):
        return self.lower(1 - (x - self.m) / self.s)

    def pdf(self, x):
        z = (x - self.m) / self.s
        return (1 + math.cos(math.pi * z)) / 2 / self.s if -1 <= z <= 1 else 0.0

    def ppf(self, p):
        lo, hi = self.m - self.s, self.m + self.s
        for _ in range(200):
            mid = (lo + hi) / 2
            if self.cdf(mid) < p:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    def isf(self, p):
        lo, hi = self.m - self.s, self.m + self.s
        for _ in range(200):
            mid = (lo + hi) / 2
            if self.sf(mid) > p:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2


class Student:
    """scipy's t density takes the difference of two log-gammas, which is lost for a huge n; betaln keeps it."""

    def __init__(self, n):
        self.n, self.t = n, stats.t(n)
        self.cdf, self.sf, self.ppf, self.isf = self.t.cdf, self.t.sf, self.t.ppf, self.t.isf

    def pdf(self, x):
        n = self.n
        return math.exp(-(n + 1) / 2 * math.log1p(x * x / n) - math.log(n) / 2 - special.betaln(n / 2, 0.5))


def lognormal3p(p1, p2, g):
    q = -abs(g)
    p = q * q + 2
    r = math.sqrt(q * q + 4)
    w = (r / (2 * q * q) - p / (2 * q * q * q)) ** (1.0 / 3)
    G = 1 / (q * q * w) + w - 1 / q
    if g > 0:
        G = -G
    E = 1 / (G * G) + 1
    s = math.sqrt(math.log(E))
    y = stats.lognorm(s, scale=abs(G) / math.sqrt(E))
    c = p1 + p2 * G
    if g > 0:
        return stats.lognorm(s, loc=c, scale=p2 * abs(G) / math.sqrt(E))
    return Mirrored(y, c, p2)


def distribution(t, p1, p2, p3, p4):
    if t == 0:
        return stats.norm(p1, p2)
    if t == 1:
        s = math.sqrt(math.log1p((p2 / p1) ** 2))
        return stats.lognorm(s, scale=math.exp(math.log(p1) - s * s / 2))
    if t in (2, 3):
        a = math.pi / (math.sqrt(6) * p2)
        return stats.gumbel_r(p1 - 0.577 / a, 1 / a) if t == 2 else stats.gumbel_l(p1 + 0.577 / a, 1 / a)
    if t == 4:
        return RaisedCosine(p1, p2)
    if t == 5:
        return Cauchy(p1, p2)
    if t == 6:
        return stats.gumbel_r(p1, p2)
    if t == 7:
        return stats.laplace(p1, p2)
    if t == 8:
        return stats.logistic(p1, p2)
    if t == 9:
        return stats.weibull_min(p1, scale=p2)
    if t == 10:
        return stats.rayleigh(scale=p1)
    if t == 11:
        return stats.levy(0, p1)
    if t == 12:
        return Student(p1)
    if t == 13:
        return stats.beta(p1, p2)
    if t == 14:
        return stats.beta(p1, p2, loc=p3, scale=p4 - p3)
    if t == 15:
        return stats.gamma(p1, scale=p2)
    if t == 16:
        return stats.f(p1, p2)
    if t == 17:
        return stats.pareto(p2, scale=p1)
    if t == 18:
        return stats.uniform(p1, p2 - p1)
    if t == 19:
        return stats.triang((p3 - p1) / (p2 - p1), loc=p1, scale=p2 - p1)
    if t == 20:
        return stats.expon(scale=p1)
    if t == 21:
        return stats.chi2(p1)
    if t == 22:
        return stats.halflogistic()
    if t == 23:
        return lognormal3p(p1, p2, p3)
    raise ValueError(t)


# (type, P1, P2, P3, P4, expected outcome), ordinary to extreme; the examples of wrong or refused generations
# found by sweeping morvik-cli generate are among them.
cases = [
    (0, 10, 1, 0, 0, "ok"), (0, 1e12, 1e-3, 0, 0, "ok"), (0, 0, 1e12, 0, 0, "ok"), (0, -5, 1e-6, 0, 0, "ok"),
    (1, 10, 1, 0, 0, "ok"), (1, 10, 10, 0, 0, "ok"), (1, 10, 30, 0, 0, "ok"), (1, 1e9, 1e8, 0, 0, "ok"),
    (1, 1e-6, 1e-7, 0, 0, "ok"),
    (2, 10, 2, 0, 0, "ok"), (2, 1e12, 1e6, 0, 0, "ok"), (3, 10, 2, 0, 0, "ok"), (3, -1e6, 1e-3, 0, 0, "ok"),
    (4, 10, 2, 0, 0, "ok"), (4, 1e6, 1e-3, 0, 0, "ok"),
    (5, 10, 2, 0, 0, "ok"), (5, 0, 1e-6, 0, 0, "ok"), (5, 1e12, 1e9, 0, 0, "ok"),
    (6, 10, 2, 0, 0, "ok"), (6, 1e12, 1e3, 0, 0, "ok"),
    (7, 10, 2, 0, 0, "ok"), (7, 1e-3, 1e-6, 0, 0, "ok"),
    (8, 10, 2, 0, 0, "ok"), (8, 1e9, 1e6, 0, 0, "ok"),
    (9, 10, 1, 0, 0, "ok"), (9, 0.5, 1, 0, 0, "ok"), (9, 1, 1e9, 0, 0, "ok"), (9, 1.5, 1e9, 0, 0, "ok"),
    (9, 0.1, 100, 0, 0, "ok"), (9, 0.1, 1, 0, 0, "ok"), (9, 3, 1e-6, 0, 0, "ok"), (9, 1.01e-11, 1, 0, 0, "any"),
    (10, 1, 0, 0, 0, "ok"), (10, 1e9, 0, 0, 0, "ok"), (10, 1e-6, 0, 0, 0, "ok"),
    (11, 1, 0, 0, 0, "ok"), (11, 1e6, 0, 0, 0, "ok"), (11, 1e7, 0, 0, 0, "ok"), (11, 0.1, 0, 0, 0, "ok"),
    (11, 0.01, 0, 0, 0, "ok"),
    (12, 10, 0, 0, 0, "ok"), (12, 2, 0, 0, 0, "ok"), (12, 1, 0, 0, 0, "ok"), (12, 0.5, 0, 0, 0, "ok"),
    (12, 1e17, 0, 0, 0, "ok"), (12, 1e20, 0, 0, 0, "ok"),
    (13, 10, 1, 0, 0, "ok"), (13, 2, 5, 0, 0, "ok"), (13, 0.1, 10, 0, 0, "ok"), (13, 200, 200, 0, 0, "ok"),
    (13, 0.5, 0.5, 0, 0, "ok"),
    (14, 2, 5, 0, 13000, "ok"), (14, 2, 5, 0, 1e-6, "ok"), (14, 2, 5, 1e6, 1e6 + 5e4, "ok"),
    (14, 3, 0.7, 0, 1000, "ok"), (14, 3201, 20, 1.1, 533220, "ok"), (14, 0.5, 2, -3, 3, "ok"),
    (15, 3, 2, 0, 0, "ok"), (15, 140, 1, 0, 0, "ok"), (15, 400, 1, 0, 0, "ok"), (15, 100, 1e6, 0, 0, "ok"),
    (15, 100, 1e-6, 0, 0, "ok"), (15, 1, 1, 0, 0, "ok"),
    (16, 5, 12, 0, 0, "ok"), (16, 1, 1, 0, 0, "ok"), (16, 200, 200, 0, 0, "ok"), (16, 10, 400, 0, 0, "ok"),
    (16, 5, 500, 0, 0, "ok"), (16, 30, 400, 0, 0, "ok"), (16, 10, 3e22, 0, 0, "ok"), (16, 2, 2, 0, 0, "ok"),
    (17, 1, 3, 0, 0, "ok"), (17, 1, 1, 0, 0, "ok"), (17, 1, 2.5, 0, 0, "ok"), (17, 1e6, 2, 0, 0, "ok"),
    (17, 1e-6, 100, 0, 0, "ok"), (17, 103e9, 1, 0, 0, "ok"),
    (18, 0, 20, 0, 0, "ok"), (18, 1e12, 1e12 + 1, 0, 0, "ok"),
    (19, 0, 20, 5, 0, "ok"), (19, -1e-6, 1e-6, 0, 0, "ok"),
    (20, 1, 0, 0, 0, "ok"), (20, 1e9, 0, 0, 0, "ok"), (20, 1e-6, 0, 0, 0, "ok"),
    (21, 4, 0, 0, 0, "ok"), (21, 1, 0, 0, 0, "ok"), (21, 1.5, 0, 0, 0, "ok"), (21, 230, 0, 0, 0, "ok"),
    (21, 280, 0, 0, 0, "ok"), (21, 400, 0, 0, 0, "ok"), (21, 1e5, 0, 0, 0, "ok"),
    (22, 0, 0, 0, 0, "ok"), (22, 10, 0, 0, 0, "ok"), (22, 1000, 0, 0, 0, "ok"), (22, -5, 0, 0, 0, "ok"),
    (23, 10, 1, 1.1, 0, "ok"), (23, 10, 1, 10, 0, "ok"), (23, 10, 1, -3, 0, "ok"), (23, 1e6, 1e3, 2, 0, "ok"),
    (23, 10, 1, 0.01, 0, "ok"),
]

probabilities = [1e-12, 1e-7, 1e-3, 0.1, 0.5, 0.9, 1 - 1e-3, 1 - 1e-7]
with open(os.path.join(folder, "exact-distributions.txt"), "w") as f:
    for t, p1, p2, p3, p4, expect in cases:
        f.write("case %d %.17g %.17g %.17g %.17g %s\n" % (t, p1, p2, p3, p4, expect))
        d = distribution(t, p1, p2, p3, p4)
        for p in probabilities:
            x = float(d.ppf(p)) if p <= 0.5 else float(d.isf(1 - p))
            if not math.isfinite(x):
                continue
            cdf, sf, pdf = float(d.cdf(x)), float(d.sf(x)), float(d.pdf(x))
            # Points where a quantile could not be found or that fell onto an end of the support are left out.
            if not (math.isfinite(pdf) and 0 < cdf < 1 and 0 < sf < 1) or abs(min(cdf, sf) / min(p, 1 - p) - 1) > 0.1:
                continue
            f.write("at %.17g %.17g %.17g %.17g\n" % (x, cdf, sf, pdf))
