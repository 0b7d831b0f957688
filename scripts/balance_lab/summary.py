"""From the game's --report files to per-level figures, and the bounds every level must meet.

A run is one report: the bot at one skill and seed playing from a fresh save. Its `levels` and
`levelStats` lists hold every try in order; the level a try belongs to is one more than the
levels won before it (the scene names repeat once the list is played through)."""

from statistics import mean

# The bounds, for the casual player.
WIN_RATE_MIN = 0.60
WIN_RATE_MAX = 0.95
# "Falling gently": from one level to the next the first-try win rate may rise at most this much
# (noise of a few seeds) and drop at most as much; over the game its trend must not rise.
WIN_RATE_MAX_RISE = 0.15
WIN_RATE_MAX_DROP = 0.15
LEVEL_SECONDS_MAX = 90.0
# After each level, the share of casual runs that can buy something within the next two levels.
AFFORD_SHARE_MIN = 0.8
BOUNDED_SKILL = "casual"


def tries_by_level(report, levels):
    """[[(level entry, stats entry), ...] for level 1..levels]: every try of each level."""
    out = [[] for _ in range(levels)]
    stats = report.get("levelStats") or []
    won = 0
    for i, entry in enumerate(report.get("levels", [])):
        if won >= levels:
            break
        out[won].append((entry, stats[i] if i < len(stats) else {}))
        if entry.get("result") == "won":
            won += 1
    return out


def _affords(tries):
    """True when a level's tries bought something or ended with the money for a part."""
    for _, s in tries:
        if s.get("purchases"):
            return True
        left = s.get("cheapestPartLeft")
        if left is not None and s.get("moneyAtEnd", 0) >= left:
            return True
    return False


def _mean(values, default=None):
    values = [v for v in values if v is not None]
    return mean(values) if values else default


def level_figures(reports, levels):
    """Per-level figures over the runs of one skill: a list of dicts, level 1 first."""
    runs = [tries_by_level(r, levels) for r in reports]
    figures = []
    for k in range(levels):
        level_tries = [run[k] for run in runs if run[k]]
        first = [t[0] for t in level_tries]
        won_tries = [t for t in level_tries if t[-1][0].get("result") == "won"]
        stage_count = max((len(s.get("stageSeconds", [])) for tr in level_tries for _, s in tr), default=0)
        losses = [0] * stage_count
        for tr in level_tries:
            for _, s in tr:
                if s.get("failedStage") is not None and s["failedStage"] < stage_count:
                    losses[s["failedStage"]] += 1
        all_tries = [t for tr in level_tries for t in tr]
        # A stage is won by every try that reaches it and goes on; reached by those that start it.
        reached = [sum(1 for _, st in all_tries if len(st.get("stageSeconds", [])) > i) for i in range(stage_count)]
        shots = sum(s.get("shots", 0) for _, s in all_tries)
        hits = sum(s.get("hits", 0) for _, s in all_tries)
        heads = sum(s.get("headHits", 0) for _, s in all_tries)
        later = [run[k + 1:k + 3] for run in runs if run[k] and any(run[k + 1:k + 3])]
        figures.append({
            "level": k + 1,
            "scene": first[0][0]["scene"] if first else None,
            "runs": len(level_tries),
            "firstTryWinRate": _mean([1.0 if e.get("result") == "won" else 0.0 for e, _ in first]),
            "triesToWin": _mean([len(t) for t in won_tries]),
            "neverWon": len(level_tries) - len(won_tries),
            "stageSeconds": [_mean([s["stageSeconds"][i] for _, s in all_tries if len(s.get("stageSeconds", [])) > i])
                             for i in range(stage_count)],
            "levelSeconds": _mean([t[-1][0].get("realSeconds") for t in won_tries]),
            "levelGameSeconds": _mean([t[-1][0].get("gameSeconds") for t in won_tries]),
            "damageTaken": _mean([s.get("damageTaken", 0) for _, s in first]),
            "shots": _mean([s.get("shots", 0) for _, s in first]),
            "accuracy": hits / shots if shots else None,
            "headShotShare": heads / hits if hits else None,
            "coinsEarned": _mean([sum(s.get("coinsEarned", 0) for _, s in t) for t in level_tries]),
            "coinsSpentParts": _mean([sum(s.get("coinsSpentParts", 0) for _, s in t) for t in level_tries]),
            "coinsSpentEvolve": _mean([sum(s.get("coinsSpentEvolve", 0) for _, s in t) for t in level_tries]),
            "moneyAtStart": _mean([s.get("moneyAtStart", 0) for _, s in first]),
            "moneyAtEnd": _mean([t[-1][1].get("moneyAtEnd", 0) for t in won_tries]),
            "lossesByStage": losses,
            "stageWinRate": [(reached[i] - losses[i]) / reached[i] if reached[i] else None for i in range(stage_count)],
            "purchases": [dict(p, level=k + 1, partLevel=p.get("level")) for _, s in all_tries for p in s.get("purchases", [])],
            "affordShare": _mean([1.0 if any(_affords(tr) for tr in nxt if tr) else 0.0 for nxt in later]),
        })
    return figures


def _trend(values):
    """The slope of the least-squares line through (i, values[i])."""
    n = len(values)
    if n < 2:
        return 0.0
    xs = range(n)
    mx, my = mean(xs), mean(values)
    den = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, values)) / den


def out_of_bounds(figures):
    """One line per level (and for the game) outside the bounds, for the bounded skill's figures."""
    problems = []
    rates = []
    for f in figures:
        name = "level %d (%s)" % (f["level"], f["scene"])
        rate = f["firstTryWinRate"]
        if rate is None:
            problems.append("%s: never reached" % name)
            continue
        if not WIN_RATE_MIN <= rate <= WIN_RATE_MAX:
            problems.append("%s: first-try win rate %.0f%%, not within %.0f-%.0f%%"
                            % (name, rate * 100, WIN_RATE_MIN * 100, WIN_RATE_MAX * 100))
        if rates:
            # In whole points: 0.85 - 0.70 is a rise of 15, not of 15.000000000000002.
            step = round(rate - rates[-1], 6)
            if step > WIN_RATE_MAX_RISE:
                problems.append("%s: first-try win rate rises %.0f points over the level before" % (name, step * 100))
            if -step > WIN_RATE_MAX_DROP:
                problems.append("%s: first-try win rate drops %.0f points from the level before" % (name, -step * 100))
        rates.append(rate)
        seconds = f["levelSeconds"]
        if seconds is not None and seconds > LEVEL_SECONDS_MAX:
            problems.append("%s: takes %.0f s, over %.0f s" % (name, seconds, LEVEL_SECONDS_MAX))
        share = f["affordShare"]
        if share is not None and share < AFFORD_SHARE_MIN:
            problems.append("%s: only %.0f%% of players can buy something within the next two levels"
                            % (name, share * 100))
    if _trend(rates) > 0:
        problems.append("the first-try win rate rises over the game (trend %+.3f a level)" % _trend(rates))
    return problems
