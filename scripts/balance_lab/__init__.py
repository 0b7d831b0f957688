"""The balance lab: runs the headless game with the autoplay bot at several skills and seeds,
sums up what each level cost and paid, and checks the levels against the game's bounds."""
