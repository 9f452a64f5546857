"""Bakes assets/art/**/ADDRESS.svg to art/ADDRESS.png and lists them all in art/index.tsv."""

import functools
import re
from xml.etree import ElementTree

from oven import ASSETS, BakeError, Copy, Recipe, run

LARGE_PICTURE = 640


@functools.cache
def with_includes(path):
    """The bytes of a drawing and of everything that it includes."""
    if not path.exists():
        raise BakeError(f"{path} is included but does not exist")
    source = path.read_bytes()
    included = re.findall(rb'<xi:include[^>]*?href="([^"]+)"', source)
    return source + b"".join(with_includes((path.parent / name.decode()).resolve()) for name in included)


def root_attributes(path):
    root = re.search(r"<svg\b[^>]*>", path.read_text(encoding="utf-8"))
    attributes = dict(re.findall(r'([\w:-]+)="([^"]*)"', root.group())) if root else {}
    if "width" not in attributes or "height" not in attributes:
        raise BakeError(f"{path} has no width and height")
    return attributes


def check_references(source, drawing):
    """rsvg-convert silently draws nothing for an unknown id, and the first of two that clash."""
    root = ElementTree.fromstring(drawing)
    definitions = {}
    for element in root.iterfind(".//*[@id]"):
        definitions.setdefault(element.get("id"), []).append(element)

    seen = set()
    pending = [child for child in root if not child.tag.endswith("}defs")]
    while pending:
        markup = ElementTree.tostring(pending.pop(), encoding="unicode")
        for name in set(re.findall(r'(?:href="|url\()#([\w-]+)', markup)) - seen:
            seen.add(name)
            meanings = {ElementTree.tostring(element).strip() for element in definitions.get(name, [])}
            if len(meanings) != 1:
                raise BakeError(f"{source}: #{name} has {len(meanings)} definitions")
            pending.append(definitions[name][0])


def render(source, zoom, png):
    # rsvg-convert drops references into other folders, so the includes are expanded first.
    drawing = run("xmllint", "--xinclude", source)
    check_references(source, drawing)
    run("rsvg-convert", "--zoom", zoom, "--output", png, stdin=drawing)


def recipes():
    pictures, index, owners = [], [], {}
    for path in sorted((ASSETS / "art").rglob("*.svg")):
        if any(part.startswith("_") for part in path.relative_to(ASSETS).parts):
            continue
        attributes = root_attributes(path)
        width, height = float(attributes["width"]), float(attributes["height"])
        pivot = attributes.get("data-pivot", f"{width / 2} {height / 2}").split()
        borders = attributes.get("data-slice", "0 0 0 0").split()
        if len(pivot) != 2 or len(borders) != 4:
            raise BakeError(f"{path}: data-pivot takes two numbers and data-slice four")

        # Large pictures are sharp at 1920x1080; small ones also when they swell.
        zoom = attributes.get("data-zoom", 1.5 if max(width, height) >= LARGE_PICTURE else 2)
        target = f"art/{path.stem}.png"
        pictures.append(Recipe(target, [with_includes(path), zoom], functools.partial(render, path, zoom)))

        for address in dict.fromkeys([path.stem, *attributes.get("data-alias", "").split()]):
            if owners.setdefault(address, path) != path:
                raise BakeError(f"{path} and {owners[address]} both claim the address {address}")
            index.append("\t".join(map(str, [address, path.stem, width, height, *pivot, *borders])) + "\n")
    return pictures + [Copy("art/index.tsv", "".join(index).encode())]
