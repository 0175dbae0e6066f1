#!/usr/bin/env python3
"""Cross-checks the core's number functions against Python's own float, repr
and decimal, which are an independent implementation of the same rules.

Build the driver first, then run this script:

    g++ -std=c++20 -O2 -Isrc/core tools/numbers_driver.cpp src/core/numbers.cpp \
        -o /tmp/numbers_driver
    python3 tools/check_numbers.py /tmp/numbers_driver --count 1000000

It prints, per function, how many values were compared and the first
mismatches, and exits with 1 when any value differs.
"""

import argparse
import math
import random
import re
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 4000  # enough for any double's exact expansion
sys.set_int_max_str_digits(0)

# White space around a field text: ASCII and Unicode White_Space, plus U+FEFF.
SPACES = (" \t\n\v\f\r\u0085\u00a0\u1680"
          + "".join(chr(c) for c in range(0x2000, 0x200B))
          + "\u2028\u2029\u202f\u205f\u3000\ufeff")
DECIMAL = re.compile(r"[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)")
WHOLE = re.compile(r"[+-]?[0-9]+")
INT64_MIN, INT64_MAX = -2**63, 2**63 - 1


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def from_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def field_core(data):
    """The field text after the first comma became a point, trimmed."""
    text = data.replace(b",", b".", 1).decode("utf-8", "surrogateescape")
    return text.strip(SPACES)


def ref_decimal(data):
    core = field_core(data)
    if not DECIMAL.fullmatch(core):
        return "none"
    return format(bits(float(core)), "x")


def ref_whole(data):
    core = field_core(data)
    if not WHOLE.fullmatch(core):
        return "none"
    value = int(core)
    return str(value) if INT64_MIN <= value <= INT64_MAX else "none"


def ref_round(x, n):
    n = min(max(n, 0), 20)
    if math.isnan(x) or math.isinf(x) or abs(x) >= 1e21 or x == 0:
        return format(bits(x), "x")
    q = Decimal(x).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
    r = float(q)
    if x < 0 and r == 0:
        r = -0.0
    return format(bits(r), "x")


def ref_format(x):
    if math.isnan(x):
        return "NaN"
    if math.isinf(x):
        return "Infinity" if x > 0 else "-Infinity"
    if x == 0:
        return "-0.0" if math.copysign(1, x) < 0 else "0.0"
    shortest = Decimal(repr(x)).normalize()
    if 1e-6 <= abs(x) < 1e21:
        text = format(shortest, "f")
        return text if "." in text else text + ".0"
    return format(shortest, "e")


# ---------------------------------------------------------------- doubles

def boundary_doubles():
    """Neighbourhoods of every limit the functions know about."""
    seeds = [1e-6, 1e21, 1e20, 1e-7, 5e-324, 2.2250738585072014e-308,
             1.7976931348623157e308, 0.5, 1.0, 2.0**53, 2.0**63, 2.0**70]
    seeds += [10.0**k for k in range(-30, 30)]
    out = []
    for s in seeds:
        for sign in (1, -1):
            x = s * sign
            for _ in range(4):
                x = math.nextafter(x, -math.inf)
            for _ in range(9):
                out.append(x)
                x = math.nextafter(x, math.inf)
    return out


def random_double(rng):
    kind = rng.random()
    sign = -1 if rng.random() < 0.5 else 1
    if kind < 0.25:  # any bit pattern: NaNs, infinities, subnormals
        return from_bits(rng.getrandbits(64))
    if kind < 0.55:  # the magnitudes that roundFixed actually rounds
        m = rng.getrandbits(52) | (1 << 52)
        return sign * math.ldexp(m, rng.randint(-90, 72) - 52)
    if kind < 0.75:  # values as people type them
        return sign * float(f"{rng.randint(0, 10**rng.randint(1, 12))}e-{rng.randint(0, 12)}")
    if kind < 0.9:  # exact dyadic fractions: exact ties at some place
        return sign * math.ldexp(rng.randint(0, 2**rng.randint(1, 40)), -rng.randint(1, 40))
    # the doubles next to a decimal tie t.5 * 10^-n
    n = rng.randint(0, 20)
    x = float(f"{rng.randint(0, 10**rng.randint(1, 17))}5e-{n + 1}")
    for _ in range(rng.randint(-2, 2) % 5):
        x = math.nextafter(x, math.inf if rng.random() < 0.5 else -math.inf)
    return sign * x


# ---------------------------------------------------------------- field texts

JUNK = list("0123456789" * 3) + list(".,+-eE xa_\t\n") + [
    "\u00a0", "\u2009", "\u202f", "\ufeff", "\u3000", "\u0085",
    "\u200b", "\u180e", "\u001c", "\u0663", "\uff11", "\u2212"]


def spaces(rng):
    if rng.random() < 0.6:
        return ""
    return "".join(rng.choice(SPACES + "\u200b\u001c") if rng.random() < 0.1
                   else rng.choice(SPACES) for _ in range(rng.randint(1, 3)))


def digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def midpoint_text(rng):
    """The exact decimal halfway between two doubles, or just beside it."""
    x = abs(random_double(rng))
    if not math.isfinite(x):
        x = 1.0
    mid = (Decimal(x) + Decimal(math.nextafter(x, math.inf))) / 2
    text = format(mid, "f")
    choice = rng.randint(0, 3)
    if choice == 1:
        text += ("" if "." in text else ".") + "0" * rng.randint(0, 400) + "1"
    elif choice == 2 and text[-1] != "0":
        text = text[:-1] + str(int(text[-1]) - 1) + "9" * rng.randint(0, 400)
    return text


def random_decimal_text(rng):
    kind = rng.random()
    sign = rng.choice(["", "", "-", "+"])
    if kind < 0.3:
        return "".join(rng.choice(JUNK) for _ in range(rng.randint(0, 10)))
    if kind < 0.75:
        whole = digits(rng, rng.choice([0, 1, 1, 2, 3, rng.randint(0, 25)]))
        point = rng.choice(["", ".", ",", ".", ","])
        frac = digits(rng, rng.randint(0, 25)) if point else ""
        body = whole + point + frac
    elif kind < 0.85:
        body = midpoint_text(rng)
    elif kind < 0.9:  # long texts
        body = digits(rng, rng.randint(1, 3000)) + "." + digits(rng, rng.randint(0, 3000))
    elif kind < 0.95:  # the overflow threshold
        body = digits(rng, rng.randint(300, 320)) + rng.choice(["", ".", "." + digits(rng, 5)])
    else:  # the underflow threshold
        body = "0." + "0" * rng.randint(300, 330) + digits(rng, rng.randint(1, 30))
    return spaces(rng) + sign + body + spaces(rng)


def special_decimal_texts():
    dmax = Decimal(1.7976931348623157e308)
    half_ulp_max = Decimal(2) ** 970
    tiny = Decimal(2) ** -1075
    texts = [format(dmax + half_ulp_max, "f"),
             format(dmax + half_ulp_max - Decimal(10) ** -10, "f"),
             format(dmax + half_ulp_max + Decimal(10) ** -10, "f"),
             format(tiny, "f"), format(tiny, "f") + "1",
             format(tiny - Decimal(10) ** -1100, "f"),
             "", ".", ",", "+", "-", "+.", "-,", "1,5.5", "1.5,5", "1,,5", "-0",
             "0" * 5000 + "1", "0." + "0" * 5000 + "1", "9" * 5000]
    return [t.encode() for t in texts] + [b"\xff12", b"12\xc2", b"\xc212", b"\xe2\x8012"]


def random_whole_text(rng):
    kind = rng.random()
    sign = rng.choice(["", "", "-", "+"])
    if kind < 0.3:
        return "".join(rng.choice(JUNK) for _ in range(rng.randint(0, 10)))
    if kind < 0.6:
        body = str(2**63 + rng.randint(-5, 5))
    elif kind < 0.9:
        body = "0" * rng.choice([0, 0, rng.randint(1, 30)]) + digits(rng, rng.randint(1, 21))
    else:
        body = (digits(rng, rng.randint(1, 5)) + rng.choice([".", ","])
                + digits(rng, rng.randint(0, 2)))
    return spaces(rng) + sign + body + spaces(rng)


# ---------------------------------------------------------------- running

def run(driver, requests, expected, label, report):
    out = subprocess.run([driver], input="\n".join(requests) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    mismatches = 0
    for req, want, got in zip(requests, expected, out):
        if want != got:
            mismatches += 1
            if report[label] < 10:
                print(f"{label}: {req[:160]!r}: expected {want[:80]!r}, got {got[:80]!r}")
            report[label] += 1
    if len(out) < len(requests):
        raise SystemExit(f"{label}: driver answered {len(out)} of {len(requests)}")
    return mismatches


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--count", type=int, default=1_000_000, help="values per function")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--batch", type=int, default=100_000)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    report = {"parseDecimal": 0, "parseWhole": 0, "roundFixed": 0, "formatDouble": 0}
    totals = dict.fromkeys(report, 0)

    def check(label, items, make_request, reference):
        for start in range(0, len(items), args.batch):
            chunk = items[start:start + args.batch]
            requests = [make_request(item) for item in chunk]
            expected = [reference(item) for item in chunk]
            run(args.driver, requests, expected, label, report)
            totals[label] += len(chunk)

    boundaries = boundary_doubles()
    done = 0
    while done < args.count:
        size = min(args.batch, args.count - done)
        first = done == 0
        doubles = (boundaries if first else []) + [random_double(rng) for _ in range(size)]
        check("formatDouble", doubles, lambda x: f"F {bits(x):x}", ref_format)
        rounds = [(x, rng.randint(-3, 23) if rng.random() < 0.05 else rng.randint(0, 20))
                  for x in doubles]
        check("roundFixed", rounds, lambda c: f"R {bits(c[0]):x} {c[1]}",
              lambda c: ref_round(*c))
        texts = (special_decimal_texts() if first else []) + [
            random_decimal_text(rng).encode("utf-8", "surrogatepass") for _ in range(size)]
        check("parseDecimal", texts, lambda t: "D " + t.hex(), ref_decimal)
        wholes = [random_whole_text(rng).encode("utf-8", "surrogatepass") for _ in range(size)]
        check("parseWhole", wholes, lambda t: "W " + t.hex(), ref_whole)
        done += size
        print(f"{done} / {args.count}", file=sys.stderr)

    for label in report:
        print(f"{label}: {totals[label]} values, {report[label]} mismatches")
    sys.exit(1 if any(report.values()) else 0)


if __name__ == "__main__":
    main()
