"""What the asset scripts share: remaking only the outputs whose sources changed, and writing files whole."""

import json
import os
from concurrent.futures import ThreadPoolExecutor


def write_json(target, value):
    """Leaves an unchanged file untouched, and never leaves half a file behind."""
    text = json.dumps(value, ensure_ascii=False, sort_keys=True) + "\n"
    if target.exists() and target.read_text(encoding="utf-8") == text:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_suffix(".tmp")
    draft.write_text(text, encoding="utf-8")
    draft.replace(target)


def remake(stamp_file, digests, output, make, first=None):
    """Runs `make(name)`, in parallel, for each name whose digest differs from the one in `stamp_file` or whose
    `output(name)` is missing, and removes the outputs of names that are gone. `first` orders the names to make.

    Returns how many were made.
    """
    stamps = json.loads(stamp_file.read_text(encoding="utf-8")) if stamp_file.exists() else {}
    for name in stamps.keys() - digests.keys():
        output(name).unlink(missing_ok=True)

    changed = [name for name in digests if stamps.get(name) != digests[name] or not output(name).exists()]
    changed.sort(key=first)
    # Until all of them are made they count as unknown, so that a failed run cannot leave a wrong file trusted.
    write_json(stamp_file, digests | dict.fromkeys(changed))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, changed))
    write_json(stamp_file, digests)
    return len(changed)
