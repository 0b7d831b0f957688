"""The balance lab's reading of reports and its bounds (not its plots)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

from balance_lab import summary  # noqa: E402


def report(tries):
    """A report from [(scene, won, stats overrides)]."""
    levels, stats = [], []
    for scene, won, extra in tries:
        levels.append({"scene": scene, "result": "won" if won else "failed", "realSeconds": 40.0, "gameSeconds": 30.0})
        s = {"stageSeconds": [5.0, 6.0], "failedStage": None if won else 1, "shots": 10, "hits": 8, "headHits": 4,
             "coinsEarned": 20, "coinsSpentParts": 10, "coinsSpentEvolve": 0, "moneyAtStart": 0, "moneyAtEnd": 10,
             "purchases": [], "cheapestPartLeft": 30}
        s.update(extra)
        stats.append(s)
    return {"levels": levels, "levelStats": stats}


def figure(level, rate, seconds=40.0, afford=1.0):
    return {"level": level, "scene": "Level_%02d" % level, "firstTryWinRate": rate, "levelSeconds": seconds,
            "affordShare": afford}


class TriesByLevel(unittest.TestCase):
    def test_a_try_belongs_to_the_level_after_those_won_and_repeated_scenes_count_on(self):
        r = report([("A", True, {}), ("B", False, {}), ("B", True, {}), ("A", True, {}), ("C", True, {})])
        tries = summary.tries_by_level(r, 3)
        self.assertEqual([[e["result"] for e, _ in t] for t in tries], [["won"], ["failed", "won"], ["won"]])
        self.assertEqual(tries[2][0][0]["scene"], "A", "the list repeats: the third level is scene A again")

    def test_a_run_stuck_on_a_level_leaves_the_later_ones_unplayed(self):
        tries = summary.tries_by_level(report([("A", True, {}), ("B", False, {}), ("B", False, {})]), 3)
        self.assertEqual([len(t) for t in tries], [1, 2, 0])


class LevelFigures(unittest.TestCase):
    def test_first_try_rate_tries_losses_and_shots_over_runs(self):
        runs = [report([("A", True, {}), ("B", True, {})]),
                report([("A", False, {}), ("A", True, {}), ("B", False, {})])]
        a, b = summary.level_figures(runs, 2)
        self.assertEqual(a["firstTryWinRate"], 0.5)
        self.assertEqual(a["triesToWin"], 1.5)
        self.assertEqual(a["lossesByStage"], [0, 1])
        self.assertEqual(a["stageWinRate"], [1.0, 2 / 3], "three tries reached the second stage, one lost there")
        self.assertEqual(a["accuracy"], 0.8)
        self.assertEqual(a["headShotShare"], 0.5)
        self.assertEqual(a["coinsEarned"], 30, "a level's coins sum over its tries")
        self.assertEqual(b["neverWon"], 1)
        self.assertEqual(b["triesToWin"], 1, "only runs that won the level count")

    def test_a_level_whose_next_two_sell_nothing_is_not_affordable(self):
        poor = {"moneyAtEnd": 5, "cheapestPartLeft": 30}
        bought = {"purchases": [{"part": "MUZZLE", "level": 1, "price": 10, "moneyHeld": 12}]}
        runs = [report([("A", True, {}), ("B", True, poor), ("C", True, poor), ("D", True, bought)]),
                report([("A", True, {}), ("B", True, poor), ("C", True, bought), ("D", True, {})])]
        figures = summary.level_figures(runs, 4)
        self.assertEqual(figures[0]["affordShare"], 0.5)
        self.assertEqual(figures[1]["affordShare"], 1.0)
        self.assertIsNone(figures[3]["affordShare"], "the last level has no next levels to judge")


class Bounds(unittest.TestCase):
    def test_a_gently_falling_game_inside_the_bounds_passes(self):
        rates = [0.95, 0.9, 0.95, 0.85, 0.8, 0.8, 0.75, 0.6, 0.75, 0.6]  # 0.6 to 0.75: a rise of 15, allowed
        self.assertEqual(summary.out_of_bounds([figure(i + 1, r) for i, r in enumerate(rates)]), [])

    def test_each_bound_names_its_level(self):
        cases = [
            ([figure(1, 1.0), figure(2, 0.9)], "level 1 (Level_01): first-try win rate 100%, not within 60-95%"),
            ([figure(1, 0.9), figure(2, 0.55)], "level 2 (Level_02): first-try win rate 55%, not within 60-95%"),
            ([figure(1, 0.65), figure(2, 0.85), figure(3, 0.6)], "level 2 (Level_02): first-try win rate rises 20 points"),
            ([figure(1, 0.9), figure(2, 0.7)], "level 2 (Level_02): first-try win rate drops 20 points"),
            ([figure(1, 0.9, seconds=91)], "level 1 (Level_01): takes 91 s, over 90 s"),
            ([figure(1, 0.9, afford=0.75)], "level 1 (Level_01): only 75% of players can buy something"),
            ([figure(1, 0.7), figure(2, 0.75), figure(3, 0.8)], "the first-try win rate rises over the game"),
            ([figure(1, None)], "level 1 (Level_01): never reached"),
        ]
        for figures, expected in cases:
            with self.subTest(expected=expected):
                problems = summary.out_of_bounds(figures)
                self.assertTrue(any(p.startswith(expected) for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
