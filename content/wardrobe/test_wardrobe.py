"""The wardrobe's rules that its recipe writer enforces."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wardrobe  # noqa: E402

COLORS = {"rose": "#f4a7b9", "lilac": "#c8b4e8", "navy": "#56649e", "plum": "#9c6bab", "snow": "#fbfbfd"}


def doc(tops, bottoms, dresses=()):
    def category(name, cloths):
        return {"name": name, "cuts": {}, "colourways": [[cloth, "snow"] for cloth in cloths]}

    return {"categories": [category("top", tops), category("botum", bottoms), category("dress", dresses)]}


class ContrastTest(unittest.TestCase):
    def test_tops_and_bottoms_stand_apart(self):
        cases = [
            ("deep bottoms under pastel tops", doc(["rose", "lilac"], ["navy", "plum"]), None),
            ("the same cloth", doc(["rose"], ["navy", "rose"]), "a rose top and a rose botum"),
            ("two pastels of one lightness", doc(["rose", "lilac"], ["navy", "lilac"]), "a rose top and a lilac botum"),
            ("a light bottom under a deep top", doc(["navy"], ["snow", "navy"]), "a navy top and a navy botum"),
            ("a dress is never worn with a bottom", doc(["rose"], ["navy"], dresses=["navy"]), None),
        ]
        for name, made, fault in cases:
            with self.subTest(name):
                if fault is None:
                    wardrobe.check_contrast(made, COLORS)
                    continue
                with self.assertRaises(ValueError) as raised:
                    wardrobe.check_contrast(made, COLORS)
                self.assertIn(fault, str(raised.exception))

    def test_contrast_is_symmetric_and_one_for_a_colour_with_itself(self):
        self.assertAlmostEqual(wardrobe.contrast("#56649e", "#56649e"), 1.0)
        self.assertAlmostEqual(wardrobe.contrast("#ffffff", "#000000"), 21.0)
        self.assertEqual(wardrobe.contrast("#f4a7b9", "#56649e"), wardrobe.contrast("#56649e", "#f4a7b9"))


if __name__ == "__main__":
    unittest.main()
