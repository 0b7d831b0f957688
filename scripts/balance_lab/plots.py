"""The lab's pictures (PNG files, drawn with matplotlib) and the index.html that shows them."""

import html
import os

import matplotlib

matplotlib.use("Agg")  # files only, no window
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator  # noqa: E402

COLOURS = {"novice": "#d9534f", "casual": "#f0ad4e", "expert": "#5cb85c"}
PART_MARKERS = {"MUZZLE": "o", "SCOPE": "s", "MAGAZINE": "^", "LAUNCHER": "D"}


def _levels(figures):
    return [f["level"] for f in figures]


def _save(fig, out, name):
    for ax in fig.axes:
        ax.xaxis.set_major_locator(MaxNLocator(integer=True))
    fig.tight_layout()
    fig.savefig(os.path.join(out, name), dpi=90)
    plt.close(fig)
    return name


def _win_rate(per_skill, out, bounds):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for skill, figures in per_skill.items():
        rates = [f["firstTryWinRate"] * 100 if f["firstTryWinRate"] is not None else None for f in figures]
        ax.plot(_levels(figures), rates, marker="o", label=skill, color=COLOURS.get(skill))
    ax.axhspan(bounds[0] * 100, bounds[1] * 100, color="#f0ad4e", alpha=0.12, label="casual bounds")
    ax.set(xlabel="level", ylabel="first-try win rate (%)", ylim=(-5, 105), title="Levels won on the first try")
    ax.legend()
    return _save(fig, out, "win_rate.png")


def _coins(per_skill, out):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for skill, figures in per_skill.items():
        c = COLOURS.get(skill)
        ax.plot(_levels(figures), [f["coinsEarned"] for f in figures], marker="o", color=c, label=skill + " earned")
        ax.plot(_levels(figures), [(f["coinsSpentParts"] or 0) + (f["coinsSpentEvolve"] or 0) for f in figures],
                linestyle="--", marker="x", color=c, label=skill + " spent")
    ax.set(xlabel="level", ylabel="coins (all tries of the level)", title="Coins earned and spent per level")
    ax.legend(fontsize=8, ncol=2)
    return _save(fig, out, "coins.png")


def _time(per_skill, out, limit):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for skill, figures in per_skill.items():
        ax.plot(_levels(figures), [f["levelSeconds"] for f in figures], marker="o", label=skill, color=COLOURS.get(skill))
    ax.axhline(limit, color="grey", linestyle=":", label="%d s" % limit)
    ax.set(xlabel="level", ylabel="seconds (the winning try)", title="Time per level")
    ax.legend()
    return _save(fig, out, "time.png")


def _losses(per_skill, out):
    fig, axes = plt.subplots(len(per_skill), 1, figsize=(9, 2.6 * len(per_skill)), squeeze=False)
    for ax, (skill, figures) in zip(axes[:, 0], per_skill.items()):
        stages = max((len(f["lossesByStage"]) for f in figures), default=0)
        bottom = [0] * len(figures)
        for s in range(stages):
            counts = [f["lossesByStage"][s] if s < len(f["lossesByStage"]) else 0 for f in figures]
            ax.bar(_levels(figures), counts, bottom=bottom, label="stage %d" % (s + 1))
            bottom = [b + c for b, c in zip(bottom, counts)]
        ax.set(ylabel="lost tries", title="Where %s players lose" % skill)
        ax.legend(fontsize=7, ncol=5)
    axes[-1, 0].set_xlabel("level")
    return _save(fig, out, "losses.png")


def _prices(per_skill, out):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    figures = per_skill.get("casual") or next(iter(per_skill.values()))
    shown = set()
    for f in figures:
        for p in f["purchases"]:
            part = p.get("part")
            label = None if part in shown else part
            shown.add(part)
            ax.scatter(p["level"], p["price"], marker=PART_MARKERS.get(part, "o"), color="#337ab7", alpha=0.35, label=label)
            ax.scatter(p["level"], p["moneyHeld"], marker="_", color="#f0ad4e", alpha=0.5)
    ax.plot(_levels(figures), [f["moneyAtStart"] for f in figures], color="#f0ad4e", label="money held at the level's start")
    ax.set(xlabel="level bought in", ylabel="coins",
           title="Part prices (markers) against the money held when bought (dashes), casual")
    ax.legend(fontsize=8)
    return _save(fig, out, "prices.png")


def write_index(out, per_skill, problems, meta, bounds):
    """Draws every plot into `out` and writes index.html beside them."""
    images = [_win_rate(per_skill, out, bounds["winRate"]), _coins(per_skill, out), _time(per_skill, out, bounds["seconds"]),
              _losses(per_skill, out), _prices(per_skill, out)]
    rows = []
    for skill, figures in per_skill.items():
        for f in figures:
            rate = f["firstTryWinRate"]
            rows.append("<tr><td>%s</td><td>%d</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>" % (
                skill, f["level"], html.escape(str(f["scene"])),
                "-" if rate is None else "%.0f%%" % (rate * 100),
                "-" if f["triesToWin"] is None else "%.2f" % f["triesToWin"],
                "-" if f["levelSeconds"] is None else "%.0f" % f["levelSeconds"],
                "-" if f["coinsEarned"] is None else "%.0f" % f["coinsEarned"]))
    page = ["<!doctype html><meta charset='utf-8'><title>Railshot balance</title>",
            "<style>body{font-family:sans-serif;margin:2em}td,th{padding:2px 8px;text-align:right}</style>",
            "<h1>Railshot balance</h1>",
            "<p>%s</p>" % html.escape(meta),
            "<h2>Out of bounds (casual)</h2>",
            "<ul>%s</ul>" % ("".join("<li>%s</li>" % html.escape(p) for p in problems) or "<li>none</li>")]
    page += ["<p><img src='%s' alt='%s'></p>" % (i, i) for i in images]
    page += ["<h2>Per level</h2><table><tr><th>skill</th><th>level</th><th>scene</th><th>first-try wins</th>"
             "<th>tries to win</th><th>seconds</th><th>coins earned</th></tr>", "".join(rows), "</table>"]
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write("\n".join(page) + "\n")
    return images
