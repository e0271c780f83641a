#!/usr/bin/python3
"""Writes the raw data of the fit-quality tests and what scipy says about them.

For each sample (a fixed seed each) the file SAMPLE.txt holds the values and SAMPLE.expected the maximum-
likelihood estimates scipy's `fit` finds (with the fixed location and scale of the program's parametrisation),
turned into the parameters P1..P4 of the program's type, and at those parameters the Kolmogorov-Smirnov D, its
asymptotic p-value, the Anderson-Darling A^2, the Cramer-von Mises W^2 and the log-likelihood. The three-
parameter log-normal is fitted through its profile likelihood over the threshold, which scipy's general fit does
not find reliably. heavy-lognormal.txt is a log-normal sample with sigma 1.5 shifted to start at 1.

Needs python3-scipy (only to regenerate the fixtures; the tests read the committed files):
    /usr/bin/python3 scripts/make_fit_quality_fixture.py
"""
import math
import os

import numpy as np
from scipy import optimize, stats

here = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(here, "..", "tests", "fixtures", "rawdata", "fitquality")
os.makedirs(folder, exist_ok=True)


def tight(func, x0, args=(), disp=0):
    """Nelder-Mead to the last digits: scipy's default stops at 1e-4, too coarse for a reference."""
    return optimize.fmin(func, x0, args=args, disp=0, xtol=1e-13, ftol=1e-15, maxiter=200000, maxfun=400000)


def write_sample(name, values):
    texts = ["%.10g" % v for v in values]
    with open(os.path.join(folder, name + ".txt"), "w", newline="") as f:
        f.write("\n".join(texts) + "\n")
    # The values exactly as the program reads them back.
    return np.sort(np.array([float(t) for t in texts]))


def statistics(x, dist):
    n = len(x)
    i = np.arange(1, n + 1)
    ks = stats.kstest(x, dist.cdf, method="asymp").statistic
    p = stats.kstwobign.sf(math.sqrt(n) * ks)
    ad = -n - np.sum((2 * i - 1) * (dist.logcdf(x) + dist.logsf(x[::-1]))) / n
    cvm = stats.cramervonmises(x, dist.cdf).statistic
    loglik = np.sum(dist.logpdf(x))
    return {"ks_d": ks, "ks_p": p, "ad": ad, "cvm": cvm, "loglik": loglik}


def write_expected(name, type_number, parameters, dist, x):
    with open(os.path.join(folder, name + ".expected"), "w") as f:
        f.write("type %d\n" % type_number)
        f.write("parameters %s\n" % " ".join("%.17g" % p for p in parameters))
        for key, value in statistics(x, dist).items():
            f.write("%s %.17g\n" % (key, value))


def lognormal3p(x):
    """The threshold maximising the profile likelihood, then the mean, standard deviation and skewness."""
    lo, rng = x[0], x[-1] - x[0]

    def profile(u):
        l = np.log(x - (lo - rng * math.exp(u)))
        return np.mean(l) + 0.5 * math.log(np.var(l))

    grid = np.linspace(-23, 9, 33)
    best = int(np.argmin([profile(u) for u in grid]))
    u = optimize.minimize_scalar(profile, bracket=(grid[best - 1], grid[best], grid[best + 1]),
                                 tol=1e-14).x
    t = lo - rng * math.exp(u)
    l = np.log(x - t)
    s, scale = math.sqrt(np.var(l)), math.exp(np.mean(l))
    # Checked against scipy's own fit started there.
    s, t, scale = stats.lognorm.fit(x, s, loc=t, scale=scale, optimizer=tight)
    v = s * s
    a = scale * math.exp(v / 2)
    return (t + a, a * math.sqrt(math.expm1(v)), (math.exp(v) + 2) * math.sqrt(math.expm1(v)), 0), \
        stats.lognorm(s, loc=t, scale=scale)


def main():
    rng = np.random.default_rng(20261213)
    gumbel_shift = 0.577  # the program's distance of a Gumbel's mean from its location, in scales

    x = write_sample("normal", rng.normal(10.0, 2.0, 1500))
    mu, sigma = stats.norm.fit(x)
    write_expected("normal", 0, (mu, sigma, 0, 0), stats.norm(mu, sigma), x)

    x = write_sample("lognormal", rng.lognormal(1.0, 0.6, 1500))
    s, _, scale = stats.lognorm.fit(x, floc=0, optimizer=tight)
    mean = scale * math.exp(s * s / 2)
    write_expected("lognormal", 1, (mean, mean * math.sqrt(math.expm1(s * s)), 0, 0),
                   stats.lognorm(s, scale=scale), x)

    x = write_sample("gumbel", rng.gumbel(5.0, 1.5, 1500))
    loc, scale = stats.gumbel_r.fit(x, optimizer=tight)
    write_expected("gumbel", 6, (loc, scale, 0, 0), stats.gumbel_r(loc, scale), x)
    with open(os.path.join(folder, "gumbel.catalogue"), "w") as f:
        # Gumbel I (its mean and standard deviation) and Gumbel II (of the mirrored data) from the same fits.
        f.write("gumbel_i %.17g %.17g\n" % (loc + gumbel_shift * scale, scale * math.pi / math.sqrt(6)))
        loc2, scale2 = stats.gumbel_l.fit(x, optimizer=tight)
        f.write("gumbel_ii %.17g %.17g\n" % (loc2 - gumbel_shift * scale2, scale2 * math.pi / math.sqrt(6)))

    x = write_sample("logistic", rng.logistic(3.0, 0.8, 1500))
    loc, scale = stats.logistic.fit(x, optimizer=tight)
    write_expected("logistic", 8, (loc, scale, 0, 0), stats.logistic(loc, scale), x)

    x = write_sample("laplace", rng.laplace(-2.0, 1.3, 1501))
    loc, scale = stats.laplace.fit(x)
    write_expected("laplace", 7, (loc, scale, 0, 0), stats.laplace(loc, scale), x)

    x = write_sample("weibull", 4.0 * rng.weibull(2.5, 1500))
    c, _, scale = stats.weibull_min.fit(x, floc=0, optimizer=tight)
    write_expected("weibull", 9, (c, scale, 0, 0), stats.weibull_min(c, scale=scale), x)

    x = write_sample("rayleigh", rng.rayleigh(2.0, 1500))
    _, scale = stats.rayleigh.fit(x, floc=0)
    write_expected("rayleigh", 10, (scale, 0, 0, 0), stats.rayleigh(scale=scale), x)

    x = write_sample("students", rng.standard_t(5.0, 1500))
    df, _, _ = stats.t.fit(x, floc=0, fscale=1, optimizer=tight)
    write_expected("students", 12, (df, 0, 0, 0), stats.t(df), x)

    x = write_sample("beta", rng.beta(2.0, 5.0, 1500))
    a, b, _, _ = stats.beta.fit(x, floc=0, fscale=1, optimizer=tight)
    write_expected("beta", 13, (a, b, 0, 0), stats.beta(a, b), x)

    x = write_sample("gamma", rng.gamma(3.0, 2.0, 1500))
    a, _, scale = stats.gamma.fit(x, floc=0, optimizer=tight)
    write_expected("gamma", 15, (a, scale, 0, 0), stats.gamma(a, scale=scale), x)

    x = write_sample("snedecor", rng.f(6.0, 12.0, 1500))
    d1, d2, _, _ = stats.f.fit(x, floc=0, fscale=1, optimizer=tight)
    write_expected("snedecor", 16, (d1, d2, 0, 0), stats.f(d1, d2), x)

    x = write_sample("exponential", rng.exponential(3.0, 1500))
    _, scale = stats.expon.fit(x, floc=0)
    write_expected("exponential", 20, (scale, 0, 0, 0), stats.expon(scale=scale), x)

    x = write_sample("chisquare", rng.chisquare(4.0, 1500))
    df, _, _ = stats.chi2.fit(x, floc=0, fscale=1, optimizer=tight)
    write_expected("chisquare", 21, (df, 0, 0, 0), stats.chi2(df), x)

    x = write_sample("lognormal3p", 20.0 + rng.lognormal(1.5, 0.5, 2000))
    parameters, dist = lognormal3p(x)
    write_expected("lognormal3p", 23, parameters, dist, x)

    # The raised cosine on [Mi - s, Mi + s] is scipy's cosine with scale s / pi.
    x = write_sample("raisedcosine", stats.cosine(4.0, 1.0).rvs(1500, random_state=rng))
    loc, scale = stats.cosine.fit(x, optimizer=tight)
    write_expected("raisedcosine", 4, (loc, scale * math.pi, 0, 0), stats.cosine(loc, scale), x)

    y = rng.lognormal(0.0, 1.5, 2000)
    write_sample("heavy-lognormal", y - y.min() + 1)


main()
