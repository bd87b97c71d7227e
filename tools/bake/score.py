"""Findling's plain-text score format and its small synthesiser.

The format is described in docs/adding_a_sound.md. parse() turns the text into
a Score (raising ScoreError with "file:line: message"); render() turns a Score
into an array of float samples (mono, SAMPLE_RATE).
"""
import array
import math
import random

SAMPLE_RATE = 44100
ENGINE_VERSION = 4        # bump when the sound of an instrument changes

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class ScoreError(Exception):
    pass


class Note:
    __slots__ = ("start", "length", "midi", "inst", "vol", "line")

    def __init__(self, start, length, midi, inst, vol, line):
        self.start, self.length, self.midi, self.inst, self.vol, self.line = start, length, midi, inst, vol, line


class Score:
    def __init__(self):
        self.tempo = 90.0
        self.loop = False
        self.length = None     # beats
        self.gain_db = 0.0
        self.echo = None       # (beats, feedback)
        self.notes = []


def pitch_to_midi(tok):
    """C4 = 60; sharps with '#', flats with 'b'; e.g. F#3, Bb4."""
    if len(tok) < 2 or tok[0].upper() not in NOTE_NAMES:
        raise ValueError(f"bad pitch {tok!r}")
    n = NOTE_NAMES[tok[0].upper()]
    rest = tok[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ValueError(f"bad pitch {tok!r}")
    if not -1 <= octave <= 8:
        raise ValueError(f"pitch {tok!r} out of range")
    return 12 * (octave + 1) + n


def _num(tok, what):
    try:
        if "/" in tok:
            a, b = tok.split("/", 1)
            return float(a) / float(b)
        return float(tok)
    except (ValueError, ZeroDivisionError):
        raise ValueError(f"bad {what} {tok!r}")


def parse(text, name="score"):
    sc = Score()
    sections = {}
    current = None          # (name, list) while inside a section
    for lineno, raw in enumerate(text.splitlines(), 1):
        # '#' starts a comment at a token's start (so F#4 stays a pitch)
        parts = []
        for tok in raw.split():
            if tok.startswith("#"):
                break
            parts.append(tok)
        line = " ".join(parts)
        if not line:
            continue
        tok = line.split()
        where = f"{name}:{lineno}"
        try:
            head = tok[0].lower()
            if head == "tempo":
                sc.tempo = _num(tok[1], "tempo")
                if not 20 <= sc.tempo <= 400:
                    raise ValueError("tempo must be 20..400 beats per minute")
            elif head == "loop":
                if tok[1] not in ("on", "off"):
                    raise ValueError("loop takes on or off")
                sc.loop = tok[1] == "on"
            elif head == "length":
                sc.length = _num(tok[1], "length")
                if sc.length <= 0:
                    raise ValueError("length must be positive")
            elif head == "gain":
                sc.gain_db = _num(tok[1], "gain")
                if sc.gain_db > 0:
                    raise ValueError("gain is in dB and must be 0 or below")
            elif head == "echo":
                d, fb = _num(tok[1], "echo delay"), _num(tok[2], "echo feedback")
                if d <= 0 or not 0 <= fb < 0.9:
                    raise ValueError("echo takes a delay in beats > 0 and a feedback 0..0.9")
                sc.echo = (d, fb)
            elif head == "section":
                if current is not None:
                    raise ValueError("section inside a section (missing 'end')")
                if len(tok) != 2:
                    raise ValueError("section takes one name")
                current = (tok[1], [])
            elif head == "end":
                if current is None:
                    raise ValueError("'end' without 'section'")
                sections[current[0]] = current[1]
                current = None
            elif head == "play":
                if current is not None:
                    raise ValueError("'play' inside a section")
                # play NAME at B [B ...] [transpose N] [volume X]
                secname = tok[1]
                if secname not in sections:
                    raise ValueError(f"unknown section {secname!r}")
                if len(tok) < 4 or tok[2] != "at":
                    raise ValueError("play NAME at BEAT [BEAT ...] [transpose N] [volume X]")
                starts, tr, vmul, i = [], 0, 1.0, 3
                while i < len(tok) and tok[i] not in ("transpose", "volume"):
                    starts.append(_num(tok[i], "beat"))
                    i += 1
                while i < len(tok):
                    if tok[i] == "transpose":
                        tr = int(tok[i + 1])
                    elif tok[i] == "volume":
                        vmul = _num(tok[i + 1], "volume")
                    else:
                        raise ValueError(f"unexpected {tok[i]!r}")
                    i += 2
                if not starts:
                    raise ValueError("play needs at least one start beat")
                for s0 in starts:
                    for n in sections[secname]:
                        sc.notes.append(Note(n.start + s0, n.length, n.midi + tr, n.inst,
                                             n.vol * vmul, n.line))
            else:
                # START LENGTH PITCH[+PITCH...] INSTRUMENT VOLUME
                if len(tok) != 5:
                    raise ValueError("a note is: START LENGTH PITCH INSTRUMENT VOLUME")
                start, length = _num(tok[0], "start"), _num(tok[1], "length")
                if start < 0 or length <= 0:
                    raise ValueError("start must be >= 0 and length > 0")
                inst = tok[3].lower()
                if inst not in INSTRUMENTS:
                    raise ValueError(f"unknown instrument {tok[3]!r} (have: {', '.join(sorted(INSTRUMENTS))})")
                vol = _num(tok[4], "volume")
                if not 0 < vol <= 1:
                    raise ValueError("volume must be in 0..1")
                for p in tok[2].split("+"):
                    note = Note(start, length, pitch_to_midi(p), inst, vol, lineno)
                    (current[1] if current else sc.notes).append(note)
        except IndexError:
            raise ScoreError(f"{where}: missing value in {line!r}")
        except ValueError as e:
            raise ScoreError(f"{where}: {e}")
    if current is not None:
        raise ScoreError(f"{name}: section {current[0]!r} is not closed with 'end'")
    if not sc.notes:
        raise ScoreError(f"{name}: no notes")
    if sc.loop and sc.length is None:
        raise ScoreError(f"{name}: a loop needs 'length BEATS'")
    if sc.loop:
        for n in sc.notes:
            if n.start >= sc.length:
                raise ScoreError(f"{name}:{n.line}: note starts at beat {n.start:g}, after the loop's length {sc.length:g}")
    return sc


# ---------------------------------------------------------------- instruments
# Each instrument: list of partials (ratio, amplitude, decay per second or 0 for
# none), attack seconds, release seconds, sustain decay. Soft by design: no
# sharp attacks, few high partials.

TABLE_SIZE = 2048


def _table(partials):
    t = array.array("f", [0.0] * TABLE_SIZE)
    for k, amp in partials:
        for i in range(TABLE_SIZE):
            t[i] += amp * math.sin(2 * math.pi * k * i / TABLE_SIZE)
    m = max(abs(x) for x in t) or 1
    for i in range(TABLE_SIZE):
        t[i] /= m
    return t


# name: (layers, attack, release); layer = (table harmonics, freq ratio, amp, decay/s, detune cents)
H1 = ((1, 1.0),)
INSTRUMENTS = {
    "sine":    ([(H1, 1.0, 1.0, 0.0, 0)], 0.012, 0.12),
    "flute":   ([(((1, 1.0), (2, 0.18), (3, 0.06)), 1.0, 1.0, 0.3, 0)], 0.06, 0.18),
    "pad":     ([(((1, 1.0), (2, 0.25), (3, 0.08)), 1.0, 0.55, 0.0, -6),
                 (((1, 1.0), (2, 0.25)), 1.0, 0.55, 0.0, 7),
                 (H1, 0.5, 0.25, 0.0, 0)], 0.5, 0.9),
    "bell":    ([(H1, 1.0, 0.8, 1.6, 0),
                 (H1, 2.0, 0.25, 3.5, 3),
                 (H1, 3.01, 0.10, 6.0, 0)], 0.004, 0.5),
    "celesta": ([(((1, 1.0), (2, 0.2)), 1.0, 0.85, 3.0, 0),
                 (H1, 4.0, 0.08, 9.0, 0)], 0.003, 0.25),
    "pluck":   ([(((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1)), 1.0, 0.9, 2.6, 0),
                 (H1, 1.0, 0.2, 0.8, 0)], 0.004, 0.15),
    "marimba": ([(H1, 1.0, 0.9, 4.5, 0),
                 (H1, 3.9, 0.15, 14.0, 0)], 0.003, 0.12),
    "bass":    ([(((1, 1.0), (2, 0.3), (3, 0.08)), 1.0, 1.0, 1.2, 0)], 0.01, 0.15),
    "tick":    ([(H1, 1.0, 1.0, 60.0, 0),
                 (H1, 2.3, 0.4, 90.0, 0)], 0.001, 0.02),
    "brush":   ("noise", 0.004, 0.08),
}
_TABLES = {}


def _layer_table(h):
    if h not in _TABLES:
        _TABLES[h] = _table(h)
    return _TABLES[h]


def render_note(n, sec_per_beat, out, offset, wrap):
    """Add note n into out (array of floats) at sample offset; wrap for loops."""
    voice, attack, release = INSTRUMENTS[n.inst]
    sr = SAMPLE_RATE
    dur = n.length * sec_per_beat
    total = int((dur + release) * sr)
    N = len(out)
    freq = 440.0 * 2 ** ((n.midi - 69) / 12)
    att_n = max(1, int(attack * sr))
    hold_n = max(att_n, int(dur * sr))
    rel_n = max(1, total - hold_n)
    # shared amplitude envelope: raised-cosine attack, hold, raised-cosine release
    env = array.array("f", [0.0] * total)
    for i in range(total):
        if i < att_n:
            e = 0.5 - 0.5 * math.cos(math.pi * i / att_n)
        elif i < hold_n:
            e = 1.0
        else:
            e = 0.5 + 0.5 * math.cos(math.pi * min(1.0, (i - hold_n) / rel_n))
        env[i] = e * n.vol
    if voice == "noise":
        rnd = random.Random(n.midi * 7919 + int(n.start * 1000))
        lp = 0.0
        a = min(0.9, freq / 4000.0)      # pitch sets the brightness
        k = math.exp(-18.0 / sr)
        d = 1.0
        for i in range(total):
            lp += a * (rnd.uniform(-1, 1) - lp)
            j = offset + i
            if j >= N:
                if not wrap:
                    break
                j %= N
            out[j] += lp * env[i] * d * 0.6
            d *= k
        return
    mask = TABLE_SIZE - 1
    for harm, ratio, amp, decay, cents in voice:
        t = _layer_table(harm)
        f = freq * ratio * 2 ** (cents / 1200)
        if f * max(h[0] for h in harm) > sr * 0.45:
            continue
        inc = f * TABLE_SIZE / sr
        k = math.exp(-decay / sr) if decay else 1.0
        ph = 0.0
        d = amp
        for i in range(total):
            j = offset + i
            if j >= N:
                if not wrap:
                    break
                j %= N
            out[j] += t[int(ph) & mask] * env[i] * d
            ph += inc
            d *= k


def render(sc):
    spb = 60.0 / sc.tempo
    sr = SAMPLE_RATE
    if sc.loop:
        N = int(round(sc.length * spb * sr))
    else:
        end = max(n.start + n.length for n in sc.notes) * spb
        tail = max(INSTRUMENTS[n.inst][2] for n in sc.notes)
        if sc.length:
            end = max(end, sc.length * spb)
        N = int((end + tail) * sr) + int(0.02 * sr)
    out = array.array("f", [0.0] * N)
    for n in sc.notes:
        render_note(n, spb, out, int(round(n.start * spb * sr)), sc.loop)
    if sc.echo:
        # three fading repeats of the dry signal; circular for loops
        d = int(sc.echo[0] * spb * sr)
        fb = sc.echo[1]
        if not sc.loop:
            out.extend([0.0] * (d * 3))
            N = len(out)
        dry = array.array("f", out)
        for tap in (1, 2, 3):
            g_tap = fb ** tap
            sh = d * tap
            for i in range(N):
                j = i - sh
                if j >= 0:
                    out[i] += g_tap * dry[j]
                elif sc.loop:
                    out[i] += g_tap * dry[j % N]
    g = 10 ** (sc.gain_db / 20)
    if not sc.loop:
        fade = int(0.01 * sr)
        for i in range(fade):
            out[N - 1 - i] *= i / fade
    for i in range(N):
        out[i] *= g
    return out
