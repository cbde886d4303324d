"""Bakes the text sources of the assets into the files that the game loads. See docs/assets.md.

Usage: python3 tools/bake SOURCES OUTPUT
"""

import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sources import SourceError

TOOL = Path(__file__).parent


def digest(*texts):
    return hashlib.sha1("\0".join(texts).encode()).hexdigest()


def stamp_of(sources):
    files = sorted(path for path in [*sources.rglob("*"), *TOOL.glob("*.py")] if path.is_file())
    return digest(*(f"{path} {path.stat().st_mtime_ns} {path.stat().st_size}" for path in files))


def plan(sources):
    """Every job, with a digest of all that its result depends on."""
    # Imported late, as loading them takes longer than finding that nothing has changed.
    import fonts
    import particles
    import pictures
    import sounds

    makers = {pictures: ["sheets", "skeletons"], sounds: ["synth", "wave_form"], particles: [], fonts: []}
    planned, defined = [], {}
    for maker, modules in makers.items():
        code = digest(*((TOOL / f"{name}.py").read_text() for name in [maker.__name__, *modules]))
        for job in maker.jobs(sources):
            for name in job.files:
                if name in defined:
                    raise SourceError(job.place, f'"{name}" is already defined at {defined[name]}')
                defined[name] = job.place
            planned.append((job, digest(code, job.recipe)))
    return planned


def run(job, output):
    try:
        for name, content in zip(job.files, job.make(), strict=True):
            (output / name).write_bytes(content)
    except Exception as error:
        return SourceError(job.place, f"{job.files[0]}: {error}")


def write_ledger(ledger, stamp, files):
    draft = ledger.with_suffix(".new")
    draft.write_text(json.dumps({"stamp": stamp, "files": files}))
    draft.replace(ledger)


def bake(sources, output):
    """Returns the errors."""
    output.mkdir(parents=True, exist_ok=True)
    ledger = output.with_name(output.name + ".ledger")
    before = json.loads(ledger.read_text()) if ledger.exists() else {"stamp": "", "files": {}}
    stamp, present = stamp_of(sources), set(os.listdir(output))
    if stamp == before["stamp"] and present >= before["files"].keys():
        return []

    planned = plan(sources)
    wanted = {name: key for job, key in planned for name in job.files}
    for name in before["files"].keys() - wanted.keys():
        (output / name).unlink(missing_ok=True)
    stale = [job for job, key in planned
             if any(name not in present or before["files"].get(name) != key for name in job.files)]

    # Should the bake be cut short, the ledger must not vouch for what it may have overwritten.
    unfinished = {name: "unfinished" for job in stale for name in job.files}
    write_ledger(ledger, "", wanted | unfinished)

    errors = []
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for done, (job, error) in enumerate(zip(stale, pool.map(lambda job: run(job, output), stale)), 1):
            if error:
                errors.append(error)
                wanted.update(dict.fromkeys(job.files, "failed"))
            if done % 100 == 0 or done == len(stale):
                print(f"Baked {done} of {len(stale)}", flush=True)

    write_ledger(ledger, "" if errors else stamp, wanted)
    return errors


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        errors = bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except SourceError as error:
        errors = [error]
    if errors:
        sys.exit("\n".join(map(str, errors)))


main()
