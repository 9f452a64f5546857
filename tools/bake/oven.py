"""Runs recipes in parallel, and only those whose ingredients have changed."""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = PROJECT / "assets"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vessa-bake"


class BakeError(Exception):
    pass


def run(*command, stdin=None):
    """Runs a tool and returns what it prints."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Recipe:
    """Makes the file `target` by calling `make(path)`. `ingredients` is everything the result depends on."""

    def __init__(self, target, ingredients, make):
        self.target = target
        self.make = make
        digest = hashlib.sha256()
        for ingredient in ingredients:
            digest.update(ingredient if isinstance(ingredient, bytes) else str(ingredient).encode())
            digest.update(b"\0")
        self.key = digest.hexdigest()

    def serve(self, destination):
        cached = CACHE / (self.key + destination.suffix)
        if not cached.exists():
            with tempfile.TemporaryDirectory(dir=CACHE) as folder:
                fresh = Path(folder) / destination.name
                self.make(fresh)
                fresh.rename(cached)
        shutil.copyfile(cached, destination)


class Copy(Recipe):
    """Bytes that need no baking."""

    def __init__(self, target, data):
        super().__init__(target, [data], lambda path: path.write_bytes(data))

    def serve(self, destination):
        self.make(destination)


class Oven:
    def __init__(self, output):
        self.output = output
        self.record = output / ".baked.json"

    def bake(self, recipes):
        CACHE.mkdir(parents=True, exist_ok=True)
        baked = json.loads(self.record.read_text()) if self.record.exists() else {}
        wanted = {recipe.target: recipe.key for recipe in recipes}
        for leftover in baked.keys() - wanted.keys():
            (self.output / leftover).unlink(missing_ok=True)

        stale = [r for r in recipes if baked.get(r.target) != r.key or not (self.output / r.target).exists()]
        # Should the baking stop half-way, nothing that it touched counts as fresh.
        self.record.write_text(json.dumps(wanted | {recipe.target: None for recipe in stale}))
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(self._serve, stale))
        self.record.write_text(json.dumps(wanted))

    def _serve(self, recipe):
        destination = self.output / recipe.target
        destination.parent.mkdir(parents=True, exist_ok=True)
        try:
            recipe.serve(destination)
        except BakeError as error:
            raise BakeError(f"{recipe.target}: {error}") from None
