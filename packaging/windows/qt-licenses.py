#!/usr/bin/env python3
"""The third-party notices of one Qt module of the kit, as built.

    qt-licenses.py SOURCES BUILD OUT [JOBS]

SOURCES is the module's sources the kit was built from, BUILD a build tree of
them configured as the kit's was (ninja), OUT the folder to write. Qt names
the code it bundles in qt_attribution.json files; a part counts when one of
its files goes into a DLL of the build: compiled, included by what is
compiled, or packed into its resources. What goes in is asked of the build
itself (ninja's graph, and the compiler's list of each object's includes),
so a part the configuration leaves out is left out.

Writes OUT/third-party/<Id>.txt (the part's name, version, copyright and
licence texts) and OUT/third-party.map, one line per DLL and part:
"<dll file name> <Id>"; OUT/dlls.txt names every DLL the module builds.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, *args], check=True, capture_output=True, text=True).stdout


def make_dependencies(text):
    """The files a make rule from `gcc -M` names."""
    body = text.replace("\\\n", " ").split(":", 1)[-1]
    return [token.replace("\\ ", " ") for token in re.findall(r"(?:\\ |[^\s])+", body)]


def includes_of(entry):
    """The files the compiler reads for one entry of the compilation database."""
    arguments = shlex.split(entry["command"])
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if argument in ("-c", "-MD", "-MMD"):
            continue
        kept.append(argument)
    # Generated files that do not exist before a build are Qt's own code:
    # -MG lets the list go on without them.
    result = subprocess.run(kept + ["-M", "-MG", "-w"], cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode != 0:
        return [entry["file"]]
    return [os.path.join(entry["directory"], name) for name in make_dependencies(result.stdout)]


def attributions(sources):
    """Every part qt_attribution.json files name, with the files that are it."""
    for folder, dirs, files in os.walk(sources):
        relative = os.path.relpath(folder, sources)
        # Qt's tests, examples and helper scripts are not built into the kit.
        if relative.split(os.sep)[0] in ("tests", "examples", "util", "coin", ".git"):
            dirs[:] = []
            continue
        if "qt_attribution.json" not in files:
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as stream:
            # Qt's files break strings over lines; the last of two equal keys
            # holds, as in Qt's own scanner.
            data = json.loads(stream.read(), strict=False)
        for part in data if isinstance(data, list) else [data]:
            base = os.path.normpath(os.path.join(folder, part.get("Path", ".")))
            named = [os.path.join(base, name) for name in re.split(r"[\s,]+", part.get("Files", "")) if name]
            named = [name for name in named if os.path.isfile(name)]
            if named:
                members = set(named)
            elif os.path.isfile(base):
                members = {base}
            else:
                members = {os.path.join(top, name) for top, _, names in os.walk(base) for name in names}
            yield folder, part, {os.path.realpath(name) for name in members}


def notice(folder, part):
    lines = [part.get("Name", part["Id"])]
    for label, key in (("Version", "Version"), ("Homepage", "Homepage"), ("Used in Qt", "QtUsage"),
                       ("Licence", "License"), ("SPDX", "LicenseId")):
        if part.get(key):
            lines.append(f"{label}: {part[key]}")
    lines.append("")
    if part.get("Copyright", "").strip():
        lines += [part["Copyright"].strip(), ""]
    if part.get("CopyrightFile") and os.path.isfile(os.path.join(folder, part["CopyrightFile"])):
        with open(os.path.join(folder, part["CopyrightFile"]), encoding="utf-8", errors="replace") as stream:
            lines += [stream.read().strip(), ""]
    for name in part.get("LicenseFiles", part.get("LicenseFile", "").split()):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as stream:
                lines += ["-" * 72, stream.read().rstrip(), ""]
    return "\n".join(lines).rstrip() + "\n"


def main():
    sources, build, out = (os.path.realpath(argument) for argument in sys.argv[1:4])
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    entries = {os.path.normpath(os.path.join(build, entry["output"])): entry
               for entry in json.loads(ninja(build, "-t", "compdb"))
               if re.search(r"(gcc|g\+\+|clang|clang\+\+|cc|c\+\+)(-posix)?$", (entry["command"].split() or [""])[0])}
    # A DLL is listed under its path and, when CMake adds one, an alias of
    # the same name.
    dlls = {}
    for line in ninja(build, "-t", "targets", "all").splitlines():
        name = line.split(":")[0]
        if name.lower().endswith(".dll") and ("/" in name or os.path.basename(name) not in dlls):
            dlls[os.path.basename(name)] = name
    dlls = sorted(dlls.values())
    inputs = {dll: [os.path.normpath(os.path.join(build, name)) for name in ninja(build, "-t", "inputs", dll).split()]
              for dll in dlls}
    objects = sorted({name for names in inputs.values() for name in names if name in entries})
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        read = dict(zip(objects, pool.map(lambda name: includes_of(entries[name]), objects)))
    parts = list(attributions(sources))
    os.makedirs(os.path.join(out, "third-party"), exist_ok=True)
    written, lines = set(), []
    for dll in dlls:
        used = set()
        for name in inputs[dll]:
            used.update(read.get(name, [name]))
        used = {os.path.realpath(name) for name in used}
        for folder, part, members in parts:
            if members & used:
                lines.append(f"{os.path.basename(dll)} {part['Id']}")
                if part["Id"] not in written:
                    with open(os.path.join(out, "third-party", part["Id"] + ".txt"), "w", encoding="utf-8") as stream:
                        stream.write(notice(folder, part))
                    written.add(part["Id"])
    with open(os.path.join(out, "third-party.map"), "w", encoding="utf-8") as stream:
        stream.write("".join(line + "\n" for line in sorted(set(lines))))
    with open(os.path.join(out, "dlls.txt"), "w", encoding="utf-8") as stream:
        stream.write("".join(os.path.basename(dll) + "\n" for dll in dlls))
    print(f"{len(written)} third-party parts in {len(dlls)} DLLs")


if __name__ == "__main__":
    main()
