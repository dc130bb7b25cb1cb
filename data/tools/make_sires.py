#!/usr/bin/env python3
"""Writes data/Sires.txt, the master sire list delivered with the database.

The list is invented: farm prefixes and bull names are built from our own word and syllable
lists, so no line describes a real bull. The output is deterministic (a fixed seed and our own
generator), so running the script again gives the same file byte for byte:

    python3 data/tools/make_sires.py            # rewrites data/Sires.txt
    python3 data/tools/make_sires.py --check    # fails when data/Sires.txt is out of date

Layout (the association's sire update file): one sire per line, comma-separated, no quoting,
plain ASCII, in the column order of MASTER_SIRES:

    FSTUDCOD,FBREECOD,FSIRECOD,FREGNAAB,FREGNUMB,FSIRCOUN,FSHONAME,FLONNAME,FUSENAME

- FREGNAAB is the 10-character NAAB code: stud code (3 digits), breed, bull number (5 digits);
  FSTUDCOD and FSIRECOD are its stud code and bull number as numbers.
- FREGNUMB for a US sire is an association registration number (8 digits, Holsteins only), a
  national ID of 9 digits with its check digit, or the 12-digit part of an 840 RFID number
  without its leading zeros (10 digits, at least 3,000,000,000); for a sire of another country
  it is a foreign ID, 9 digits from 100,000,000 up.
- A few sires are marketed by two or three studs: the same registration and names under
  several NAAB codes.
- Short and use names are at most 20 characters, long names at most 30, all upper case.
"""

import argparse
import os
import sys

SEED = 0x7A5F0C3D2B19E481
TOTAL_ROWS = 3000
MULTI_STUD_SIRES = 55  # sires that get one more NAAB code (a few of them two more)

MASK64 = (1 << 64) - 1


class Rng:
    """splitmix64: small, fast, and the same on every Python version."""

    def __init__(self, seed):
        self.state = seed & MASK64

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        """An integer from lo to hi inclusive."""
        return lo + self.below(hi - lo + 1)

    def chance(self, percent):
        return self.below(1000) < percent * 10

    def choice(self, items):
        return items[self.below(len(items))]

    def weighted(self, pairs):
        total = sum(w for _, w in pairs)
        r = self.below(total)
        for item, w in pairs:
            if r < w:
                return item
            r -= w
        raise AssertionError("unreachable")


# ----------------------------------------------------------------------------- vocabulary

# Sires per breed (before the extra NAAB codes) and the countries they come from.
BREEDS = [
    ("HO", 1860, [("USA", 70), ("CAN", 10), ("NLD", 5), ("DEU", 4), ("FRA", 3), ("ITA", 3),
                  ("GBR", 2), ("DNK", 1), ("ESP", 1), ("CHE", 1)]),
    ("JE", 430, [("USA", 64), ("DNK", 12), ("NZL", 8), ("CAN", 6), ("AUS", 5), ("GBR", 5)]),
    ("BS", 190, [("USA", 55), ("CHE", 18), ("CAN", 8), ("AUT", 7), ("DEU", 6), ("ITA", 6)]),
    ("WW", 140, [("USA", 60), ("CAN", 14), ("NLD", 11), ("DEU", 10), ("ITA", 5)]),
    ("AY", 110, [("USA", 50), ("CAN", 25), ("FIN", 10), ("GBR", 8), ("SWE", 7)]),
    ("GU", 70, [("USA", 72), ("GBR", 20), ("CAN", 8)]),
    ("MS", 55, [("USA", 62), ("GBR", 18), ("AUS", 10), ("CAN", 10)]),
    ("NR", 20, [("NOR", 65), ("SWE", 20), ("FIN", 15)]),
    ("MO", 15, [("FRA", 100)]),
    ("AN", 35, [("USA", 70), ("CAN", 20), ("AUS", 10)]),
]

# Stud codes with their weight and the breeds they market.
STUDS = [
    (1, 9, "HO JE BS AY GU WW MS"),
    (3, 3, "HO JE"),
    (7, 10, "HO JE BS WW AN"),
    (9, 2, "HO"),
    (11, 9, "HO JE BS AY GU MS WW"),
    (14, 7, "HO JE BS WW AN"),
    (21, 4, "HO JE BS"),
    (29, 10, "HO JE BS AY WW NR MO AN"),
    (35, 3, "HO AY"),
    (54, 2, "HO"),
    (66, 3, "JE"),
    (73, 2, "GU AY"),
    (94, 4, "HO JE"),
    (97, 5, "HO JE BS WW"),
    (117, 2, "HO"),
    (128, 2, "MS AY"),
    (147, 3, "HO WW"),
    (151, 6, "HO JE BS NR"),
    (173, 2, "HO"),
    (181, 2, "BS"),
    (200, 8, "HO JE BS AY WW MO NR"),
    (203, 3, "HO JE"),
    (229, 2, "HO"),
    (250, 5, "HO JE WW"),
]

# Farm prefixes: first and second halves joined into one word, with a hyphen or a blank.
FARM_FIRST = [
    "ALDER", "ASHGROVE", "ASPEN", "BARLEY", "BIRCH", "BLUEGATE", "BRAMBLE", "BRIAR", "CEDAR",
    "CLOVER", "COPPER", "CORNER", "COTTON", "CRANE", "CROW", "DEER", "EAGLE", "EMBER", "FALCON",
    "FERN", "FOX", "GOLDEN", "GRANITE", "GREEN", "GROUSE", "HARVEST", "HAWK", "HAZEL", "HEATHER",
    "HERON", "HICKORY", "HOLLY", "HONEY", "IRON", "IVY", "JUNIPER", "KESTREL", "LARCH", "LARK",
    "LAUREL", "LINDEN", "LONE", "MAPLE", "MARSH", "MEADOW", "MILL", "MISTY", "MOSS", "NORTH",
    "OAK", "OTTER", "PEBBLE", "PINE", "PLUM", "POPLAR", "QUAIL", "RAVEN", "RED", "ROBIN", "ROCK",
    "ROSE", "RUSH", "SADDLE", "SAGE", "SILVER", "SOUTH", "SPRUCE", "STONE", "SUMMER", "SUN",
    "SWAN", "THISTLE", "TIMBER", "TWIN", "VALLEY", "WALNUT", "WEST", "WHEAT", "WILLOW", "WINTER",
    "WREN", "YARROW",
]
FARM_SECOND = [
    "ACRES", "BEND", "BROOK", "BURN", "CREEK", "CREST", "DALE", "DOWNS", "FARM", "FIELD",
    "FORD", "GATE", "GLEN", "GROVE", "HAVEN", "HILL", "HOLLOW", "HURST", "KNOLL", "LAND", "LEA",
    "MEAD", "MOOR", "PARK", "POINT", "RIDGE", "RUN", "SIDE", "SPRING", "STEAD", "VALE", "VIEW",
    "WAY", "WELL", "WOOD", "YARD",
]
# Family farms, some with an apostrophe or an ampersand as real prefixes have.
FAMILY_FARMS = [
    "O'KEELAN", "O'DARRIS", "MACCARREN", "D'AVERNE", "R&J", "T&M", "J&L DAIRY", "BRENNICK",
    "HALVERSEN", "KORTMANN", "LINDQVAR", "MERRIFAX", "OSTENBERG", "PELLANDER", "QUINTARD",
    "ROSSWELD", "STAVENHOLT", "TREMAYNE", "VANDERKAMP", "WESTERBY", "ZELLMAN", "ABERNETH",
    "BAUMGARDT", "CARRISTON", "DELAVAN", "EKBERG", "FALLOWAY", "GUNDERMAN", "HOLLENBECK",
]
# Foreign prefixes: a word of our own and the country's usual farm word.
FOREIGN_FARMS = {
    "CAN": (["BELLEVUE", "CHARLOIS", "GRANDPRE", "LAROCHE", "MONTBRUN", "STE-CLAIRE", "VALCOURT",
             "BEAUSOL", "RIVENORD", "LACVERT"], ["", "", " FARMS"]),
    "NLD": (["DELFRIJK", "HOOGVELD", "LANGEWEIJ", "MOLENDAL", "VEENSTRA", "BROEKHUIS", "KLAVERWEI",
             "STERREHOF"], [""]),
    "DEU": (["ALTENHOF", "BERGWIES", "ELBMARSCH", "FELDHEIM", "HAGENBRUCK", "LINDENGRUND",
             "MOORKAMP", "SONNHALDE"], [""]),
    "FRA": (["BELAIR", "CHAMPVERT", "LAFONTAINE", "MONTROUGE", "PRESDOUX", "VALBOIS", "BOISCLAIR"],
            [""]),
    "ITA": (["BORGOVERDE", "CASCINA ALTA", "COLLEROSSO", "PRATOLUNGO", "VALDORIA", "RIVALTA"], [""]),
    "GBR": (["ASHCOMBE", "BRACKENRIGG", "DUNMORE", "GLENAVIE", "HOLMEWOOD", "KIRKLEA",
             "PENWARDEN", "TREVALLA"], [""]),
    "DNK": (["BJERGAARD", "HOLMLUND", "KROGSTRUP", "SKOVGAARD", "VESTERBY", "EGEBJERG"], [""]),
    "ESP": (["CASAVERDE", "LOSPRADOS", "MONTEALTO", "VALDEROSA", "SOTOLUNA"], [""]),
    "CHE": (["ALPENHOF", "BERGMATT", "EGGWALD", "HOCHMATT", "SONNBERG", "TANNEGG"], [""]),
    "AUT": (["ALMHOF", "BERGLEITEN", "HOCHKOGEL", "TALWIES"], [""]),
    "NZL": (["KAIWAHA", "MATARIKO", "ROTOWERA", "TARANUI", "WAIKORO"], [""]),
    "AUS": (["BILLAROO", "COOLANGRA", "MERRIVALE", "WARRANDINE", "YARRABEE"], [""]),
    "FIN": (["HAAPALA", "KOIVULA", "MAKELAN", "SAARELA"], [""]),
    "SWE": (["BJORKHOLM", "EKEBY", "LINDSTORP", "SJOGARD"], [""]),
    "NOR": (["BERGSETH", "FJELLHEIM", "LIABRU", "NORDVANG"], [""]),
}

# Bull names: two syllables of our own (now and then an ending), so that no name is a real
# bull's: an onset, a vowel and a coda, then a plain consonant, a vowel and a final.
ONSETS = ["B", "BR", "CH", "D", "DR", "F", "G", "GR", "H", "J", "K", "KR", "L", "M", "N", "P",
          "PR", "R", "S", "SH", "ST", "T", "TR", "V", "W", "Z"]
VOWELS = [("A", 30), ("E", 20), ("I", 15), ("O", 25), ("U", 8), ("AI", 2)]
CODAS = [("", 25), ("L", 12), ("N", 14), ("R", 18), ("S", 5), ("X", 2), ("M", 5), ("K", 3)]
MIDDLES = ["B", "D", "G", "K", "L", "M", "N", "R", "S", "T", "V", "Z"]
FINALS = [("N", 20), ("R", 18), ("X", 8), ("S", 8), ("L", 10), ("", 14), ("K", 5), ("D", 6),
          ("T", 6), ("M", 5)]
ENDINGS = [("", 80), ("O", 5), ("A", 3), ("ER", 4), ("ON", 3), ("US", 3), ("Y", 2)]
# Substrings a generated name must not contain.
AVOID = ["BULL", "COW", "SEX", "ASS", "DIE", "KIL", "NAZ", "FUK", "FAK", "SUK", "PUT", "TIT",
         "DIK", "NIG", "GAY", "CUM", "POO", "PIS", "XX", "RAP", "HOE", "NUN", "GOD", "FAG", "DAM"]
# Marks after a registered name: embryo transfer, red factor, polled.
MARKS = [("-ET", 45), ("", 40), ("-RED-ET", 4), ("-RED", 4), ("-P-ET", 4), ("-P", 3)]


def bull_word(rng):
    word = rng.choice(ONSETS) + rng.weighted(VOWELS) + rng.weighted(CODAS)
    word += rng.choice(MIDDLES) + rng.weighted(VOWELS) + rng.weighted(FINALS)
    return word + rng.weighted(ENDINGS)


def farm_prefix(rng, country):
    if country in FOREIGN_FARMS:
        words, tails = FOREIGN_FARMS[country]
        if country != "CAN" or rng.chance(70):
            return rng.choice(words) + rng.choice(tails)
    if rng.chance(8):
        return rng.choice(FAMILY_FARMS)
    first, second = rng.choice(FARM_FIRST), rng.choice(FARM_SECOND)
    joint = rng.weighted([("", 70), ("-", 20), (" ", 10)])
    return first + joint + second


# ----------------------------------------------------------------------------- identifiers

def check_digit(raw):
    """The national ID check digit: digits from the right weighted 9, 3, 1, 7, ..."""
    weights = [9, 3, 1, 7]
    total = sum(int(d) * weights[i % 4] for i, d in enumerate(reversed(str(raw))))
    return total % 10


def registration(rng, breed, country, used):
    while True:
        if country == "USA":
            kind = rng.weighted([("corvanta", 25 if breed == "HO" else 0), ("national", 45),
                                 ("rfid", 30)])
            if kind == "corvanta":
                number = rng.between(10_000_000, 49_999_999)
            elif kind == "national":
                # A 9-digit national ID carries a check digit from 100,000,000 to
                # 359,999,999 and from 380,000,000 up.
                raw = rng.weighted([(rng.between(10_000_000, 35_999_999), 60),
                                    (rng.between(38_000_000, 99_999_999), 40)])
                number = raw * 10 + check_digit(raw)
            else:
                number = rng.between(3_000_000_000, 3_249_999_999)
        else:
            number = rng.between(100_000_000, 999_999_999)
        text = str(number)
        if text not in used:
            used.add(text)
            return text


# ----------------------------------------------------------------------------- the list

def generate():
    rng = Rng(SEED)
    studs_for = {}
    for stud, weight, breeds in STUDS:
        for b in breeds.split():
            studs_for.setdefault(b, []).append((stud, weight))

    next_number = {}  # (stud, breed) -> next free bull number

    def take_number(stud, breed):
        key = (stud, breed)
        if key not in next_number:
            base = rng.weighted([(rng.between(100, 1900), 70), (rng.between(2000, 9000), 20),
                                 (rng.between(10000, 15000), 10)])
            next_number[key] = base
        number = next_number[key]
        next_number[key] = number + rng.between(1, 9)
        if number > 99999:
            raise SystemExit("bull number overflow for %03d%s" % key)
        return number

    used_regs, used_names = set(), set()
    sires = []  # (breed, country, reg, short, long, use)
    for breed, count, countries in BREEDS:
        for _ in range(count):
            country = rng.weighted(countries)
            reg = registration(rng, breed, country, used_regs)
            while True:
                name = bull_word(rng)
                if 4 <= len(name) <= 10 and name not in used_names and not any(
                        a in name for a in AVOID):
                    break
            used_names.add(name)
            mark = rng.weighted(MARKS)
            if breed not in ("HO", "WW"):
                mark = mark.replace("-RED", "")
            elif breed == "WW" and "-RED" not in mark and rng.chance(50):
                mark = "-RED" + mark
            while True:
                farm = farm_prefix(rng, country)
                long_name = farm + " " + name + mark
                if len(long_name) <= 30:
                    break
            # Now and then the short name keeps the prefix's first word (letters only).
            first = farm.split()[0].split("-")[0]
            if rng.chance(10) and first.isalpha() and len(first) >= 4 and len(first) + 1 + len(name) <= 20:
                short = first + " " + name
            else:
                short = name
            if "-P" in mark and rng.chance(15):
                use = name + "-P"
            elif "-RED" in mark and rng.chance(12):
                use = name + " RED"
            else:
                use = name
            sires.append((breed, country, reg, short, long_name, use))

    extra = TOTAL_ROWS - len(sires)
    rows = []
    codes_of = []  # for each sire, the studs that market it
    for breed, *_ in sires:
        stud = rng.weighted(studs_for[breed])
        codes_of.append([stud])
    # The extra codes: a second stud (a third for every fifth such sire) of the same breed.
    candidates = [i for i, s in enumerate(sires) if len(studs_for[s[0]]) > 2]
    added = 0
    picked = 0
    while added < extra:
        i = rng.choice(candidates)
        breed = sires[i][0]
        studs = codes_of[i]
        wanted = 3 if picked % 5 == 4 and len(studs) == 1 else len(studs) + 1
        while len(studs) < wanted and added < extra:
            other = rng.weighted(studs_for[breed])
            if other not in studs:
                studs.append(other)
                added += 1
        picked += 1
    for (breed, country, reg, short, long_name, use), studs in zip(sires, codes_of):
        for stud in studs:
            number = take_number(stud, breed)
            naab = "%03d%s%05d" % (stud, breed, number)
            rows.append((stud, breed, number, naab, reg, country, short, long_name, use))
    rows.sort(key=lambda r: r[3])
    return rows


def render(rows):
    lines = []
    for stud, breed, number, naab, reg, country, short, long_name, use in rows:
        fields = [str(stud), breed, str(number), naab, reg, country, short, long_name, use]
        for f in fields:
            assert "," not in f and f == f.strip() and f.isascii(), fields
        assert len(short) <= 20 and len(use) <= 20 and len(long_name) <= 30, fields
        assert "#" not in short and short == short.upper(), fields
        lines.append(",".join(fields))
    naabs = [r[3] for r in rows]
    assert len(set(naabs)) == len(naabs)
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "Sires.txt")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=default)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    rows = generate()
    text = render(rows)
    if len(rows) != TOTAL_ROWS:
        raise SystemExit("expected %d rows, made %d" % (TOTAL_ROWS, len(rows)))
    if args.check:
        with open(args.output, "rb") as f:
            same = f.read() == text.encode("ascii")
        print("up to date" if same else "OUT OF DATE: " + args.output)
        return 0 if same else 1
    with open(args.output, "wb") as f:
        f.write(text.encode("ascii"))
    print("%d rows written to %s" % (len(rows), os.path.normpath(args.output)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
