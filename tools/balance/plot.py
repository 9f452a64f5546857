"""Draws survival curves as an SVG picture."""

COLOURS = ["#2f8f6f", "#c8551f", "#2f5fa8", "#8a2f6f", "#77706a"]
INK, GRID = "#2b1d16", "#e4ddd2"
PANEL_WIDTH, HEIGHT = 480, 430
LEFT, RIGHT, TOP, BOTTOM = 56, 456, 44, 300
LEGEND_TOP, LEGEND_PITCH = 358, 22


def text(x, y, words, anchor="middle", extra=""):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}"{extra}>{words}</text>'


def line(points, colour, width=1.0):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>'


def panel(title, curves):
    floors = max(len(shares) for _, shares in curves) - 1

    def x_of(floor):
        return LEFT + (RIGHT - LEFT) * floor / floors

    def y_of(share):
        return BOTTOM - (BOTTOM - TOP) * share / 100

    middle = (LEFT + RIGHT) / 2
    yield text(middle, 26, f"{title}: runs still alive", extra=' font-size="16" font-weight="bold"')
    for share in range(0, 101, 20):
        yield line([(LEFT, y_of(share)), (RIGHT, y_of(share))], GRID)
        yield text(LEFT - 8, y_of(share) + 4, f"{share}%", "end")
    for floor in range(0, floors + 1, 3):
        yield line([(x_of(floor), TOP), (x_of(floor), BOTTOM)], GRID)
        yield text(x_of(floor), BOTTOM + 18, floor)
    yield text(middle, BOTTOM + 36, "floors passed")

    for index, ((label, shares), colour) in enumerate(zip(curves, COLOURS)):
        yield line([(x_of(floor), y_of(share)) for floor, share in enumerate(shares)], colour, 2.5)
        x, y = LEFT - 20 + 210 * (index % 2), LEGEND_TOP + LEGEND_PITCH * (index // 2)
        yield line([(x, y), (x + 18, y)], colour, 3)
        yield text(x + 24, y + 4, label, "start")


def survival_plot(panels):
    """`panels` maps a title to its curves, each a label and the per cent alive after 0, 1, 2... floors."""
    width = PANEL_WIDTH * len(panels)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{HEIGHT}" '
             f'font-family="sans-serif" font-size="12" fill="{INK}">',
             f'<rect width="{width}" height="{HEIGHT}" fill="#fffdf8"/>']
    for index, (title, curves) in enumerate(panels.items()):
        parts += [f'<g transform="translate({PANEL_WIDTH * index})">', *panel(title, curves), "</g>"]
    return "\n".join([*parts, "</svg>\n"])
