#!/usr/bin/env python3
"""Where the main thread's time goes on the way to a Qt Quick program's first frame.

    first_frame_profile.py [--runs N] NAME=COMMAND...

Starts each COMMAND (split at blanks) N times (default 6) under `perf record`
(cpu-clock at 5 kHz, DWARF call graphs) with the software scene graph, on
the X display of DISPLAY, and reads the samples of the main thread up to the
end of its first frame: the first run of QSGSoftwareRenderer::render. Each
sample goes to the first phase below whose functions stand in its call
stack; the table gives the mean milliseconds of main-thread CPU per phase,
the idle time of the main thread before that frame (no sample for over
0.8 ms: waiting for another thread or the X server) and the sum. perf's own
overhead makes every figure larger than in the start-up benchmark; compare
programs measured in one run. Needs linux-perf.
"""
import os
import re
import subprocess
import sys
import tempfile

PHASES = [
    # (name, any of these in the stack; "main" is matched whole)
    ("dynamic linking, before main", None),
    ("QGuiApplication", ["QGuiApplication::QGuiApplication", "createPlatformIntegration"]),
    ("font database", ["QFontDatabase", "QFontconfigDatabase", "FcInit", "FcConfig"]),
    ("pictures decoded on this thread", ["QImageReader", "QQuickPixmap"]),
    ("shadow and face pictures", ["ElevationShadow::picture", "RoundedBox::picture"]),
    ("first frame: render", ["QSGSoftwareRenderer::render", "QBackingStore::flush"]),
    ("first frame: sync", ["syncSceneGraph", "updatePaintNode"]),
    ("first frame: polish", ["polishItems"]),
    ("QML: types", ["QQmlTypeLoader", "QQmlTypeData", "compilationUnit", "QQmlMetaType"]),
    ("QML: objects", ["QQmlObjectCreator", "QQmlComponent", "QQmlIncubat"]),
    ("QML: bindings", ["QQmlBinding", "QQmlJavaScriptExpression", "QV4::"]),
    ("event loop, X", ["processEvents", "xcb"]),
    ("other", []),
]

SAMPLE = re.compile(r"^\s*(\d+)/(\d+)\s+([\d.]+):")
FRAME = re.compile(r"^\s*[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$")


def samples(script):
    current = None
    for line in script.splitlines():
        head = SAMPLE.match(line)
        if head:
            if current:
                yield current
            current = (int(head.group(1)), int(head.group(2)), float(head.group(3)), [])
            continue
        frame = FRAME.match(line)
        if frame and current:
            current[3].append((frame.group(1), frame.group(2)))
    if current:
        yield current


def has(stack, names):
    return any(symbol == "main" if name == "main" else name in symbol for symbol, _ in stack for name in names)


def phase_of(stack):
    if not has(stack, ["main"]) and any("ld-linux" in library for _, library in stack):
        return PHASES[0][0]
    for name, functions in PHASES[1:]:
        if not functions or has(stack, functions):
            return name
    return PHASES[-1][0]


def profile(command, folder):
    data = os.path.join(folder, "perf.data")
    env = dict(os.environ, QT_QUICK_BACKEND="software")
    subprocess.run(["timeout", "-s", "TERM", "0.6", "perf", "record", "-q", "-o", data, "-e", "cpu-clock",
                    "-F", "5000", "--call-graph", "dwarf,16384", "--"] + command.split(),
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script = subprocess.run(["perf", "script", "-i", data, "-F", "tid,pid,time,ip,sym,dso"],
                            capture_output=True, text=True).stdout
    every = list(samples(script))
    if not every:
        return None
    process = every[0][0]
    main = [s for s in every if s[1] == process]
    first = next((i for i, s in enumerate(main) if has(s[3], ["QSGSoftwareRenderer::render"])), None)
    if first is None:
        return None
    end = first
    while end + 1 < len(main) and has(main[end + 1][3], ["QSGSoftwareRenderer", "QBackingStore::flush"]):
        end += 1
    period = 1000.0 / 5000
    spent = {name: 0.0 for name, _ in PHASES}
    idle = 0.0
    for before, after in zip(main[:end], main[1:end + 1]):
        gap = (after[2] - before[2]) * 1000
        if gap > 0.8:
            idle += gap - period
    for sample in main[:end + 1]:
        spent[phase_of(sample[3])] += period
    spent["main thread idle before the frame"] = idle
    return spent


def main():
    arguments = sys.argv[1:]
    runs = 6
    if len(arguments) >= 2 and arguments[0] == "--runs":
        runs = max(1, int(arguments[1]))
        arguments = arguments[2:]
    programs = [a.split("=", 1) for a in arguments if "=" in a and not a.startswith("=")]
    if not programs or len(programs) != len(arguments):
        print(__doc__, file=sys.stderr)
        return 2
    table = {}
    with tempfile.TemporaryDirectory() as folder:
        for name, command in programs:
            results = [r for r in (profile(command, folder) for _ in range(runs)) if r]
            if not results:
                print(f"{name}: no first frame seen", file=sys.stderr)
                return 1
            table[name] = {key: sum(r[key] for r in results) / len(results) for key in results[0]}
    keys = list(next(iter(table.values())).keys())
    print(f"{'main thread to the end of the first frame, ms':<46}" + "".join(f"{n:>14}" for n, _ in programs))
    for key in keys:
        print(f"{key:<46}" + "".join(f"{table[n][key]:>14.1f}" for n, _ in programs))
    print(f"{'sum':<46}" + "".join(f"{sum(table[n].values()):>14.1f}" for n, _ in programs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
