#!/usr/bin/env python3
"""Writes the rows of floats_test.cpp's table: each answer's bits by struct, the shortest
round-trip decimal in std::to_chars's form (found by struct round trips), and the exact
decimal by decimal.Decimal. Run it and paste its output when the cases change."""
import decimal
import math
import struct

decimal.getcontext().prec = 2000

CASES = [  # (precision, answer)
    ("Single", "0"), ("Single", "-0"), ("Single", "1e-45"), ("Single", "3.4028235e38"),
    ("Single", "0.1"), ("Single", "1e39"), ("Single", "nan"), ("Single", "-inf"),
    ("Single", "1e-50"), ("Single", "16777217"), ("Single", "-2.5e2"),
    ("Double", "0.1"), ("Double", "-0"), ("Double", "4.9e-324"),
    ("Double", "1.7976931348623157e308"), ("Double", "1e39"), ("Double", "-NaN"),
    ("Double", "Infinity"), ("Double", "1e400"), ("Double", "-1e-400"), ("Double", "100"),
    ("Double", ".5"), ("Double", "5."),
]


def pack(value, single):
    return struct.pack(">f" if single else ">d", value)


def reads_back(text, value, single):
    try:
        return pack(float(text), single) == pack(value, single)
    except OverflowError:
        return False


def shortest(value, single):
    """std::to_chars's plain form: the fewest digits that read back, fixed or scientific,
    whichever is shorter (fixed on a tie)."""
    if math.isnan(value):
        return "-nan" if math.copysign(1, value) < 0 else "nan"
    if math.isinf(value):
        return "-inf" if value < 0 else "inf"
    if value == 0:
        return "-0" if math.copysign(1, value) < 0 else "0"
    digits = next(d for d in range(1, 18) if reads_back("%.*e" % (d - 1, value), value, single))
    mantissa, exponent = ("%.*e" % (digits - 1, value)).split("e")
    sign = "-" if value < 0 else ""
    figures = mantissa.lstrip("-").replace(".", "").rstrip("0") or "0"
    exp = int(exponent)
    sci = sign + figures[0] + ("." + figures[1:] if len(figures) > 1 else "")
    sci += "e" + ("-" if exp < 0 else "+") + "%02d" % abs(exp)
    fixed = sign + format(decimal.Decimal(figures).scaleb(exp - len(figures) + 1), "f")
    return fixed if len(fixed) <= len(sci) else sci


def exactly(value):
    if math.isnan(value):
        return "NaN"
    if math.isinf(value):
        return "-infinity" if value < 0 else "infinity"
    if value == 0:
        return "-0" if math.copysign(1, value) < 0 else "0"
    sign, digits, exponent = decimal.Decimal(value).as_tuple()
    figures = "".join(map(str, digits)).rstrip("0")
    exp = len(digits) - 1 + exponent
    text = ("-" if sign else "") + figures[0] + ("." + figures[1:] if len(figures) > 1 else "")
    return text + "e" + ("-" if exp < 0 else "+") + str(abs(exp))


for precision, answer in CASES:
    single = precision == "Single"
    lower = answer.lower()
    if lower.lstrip("+-") == "nan":
        bits = (0x7FC00000 if single else 0x7FF8000000000000) | (
            (1 << (31 if single else 63)) if lower.startswith("-") else 0)
        value = struct.unpack(">f" if single else ">d",
                              bits.to_bytes(4 if single else 8, "big"))[0]
    else:
        try:
            value = struct.unpack(">f" if single else ">d", pack(float(answer), single))[0]
        except OverflowError:
            value = math.copysign(math.inf, float(answer))
        bits = int.from_bytes(pack(value, single), "big")
    typed = decimal.Decimal(answer)
    note = ""
    if typed.is_finite() and math.isinf(value):
        note = "Overflow: stored as infinity"
    elif typed != 0 and value == 0:
        note = "Underflow: stored as zero"
    print('      {Precision::%s, "%s", "%0*X", "%s", "%s",\n       "%s"},'
          % (precision, answer, 8 if single else 16, bits, shortest(value, single), note,
             exactly(value)))
