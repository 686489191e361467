import unittest
from fractions import Fraction

from tests import fixture  # noqa: F401  (puts the baker on the path)

import atlas  # noqa: E402
import palette  # noqa: E402
import score  # noqa: E402
import svg  # noqa: E402
from tools import BakeError  # noqa: E402


class PaletteTest(unittest.TestCase):
    COLORS = {"rose": "#f4a7b9", "rose_shade": "#d97b93", "mint": "#a8e0c8", "mint_shade": "#72bfa0"}

    def test_placeholders_resolve_from_recipe_then_palette(self):
        cases = [
            ("rose", {}, "#f4a7b9"),
            ("rose_shade", {}, "#d97b93"),
            ("dress", {"dress": "mint"}, "#a8e0c8"),
            ("dress_shade", {"dress": "mint"}, "#72bfa0"),
            ("dress_shade", {"dress": "mint", "dress_shade": "#010203"}, "#010203"),
            ("rose", {"rose": "#123456"}, "#123456"),
            ("dress", {}, None),
            ("dress_shade", {"dress": "#abcdef"}, None),
        ]
        for name, overrides, expected in cases:
            with self.subTest(name=name, overrides=overrides):
                self.assertEqual(palette.resolve(name, overrides, self.COLORS), expected)

    def test_substitution_fills_every_placeholder(self):
        text = '<stop stop-color="{{ dress }}"/><path fill="{{dress_shade}}"/>'
        resolved = palette.resolve_all(palette.names_in(text), {"dress": "mint"}, self.COLORS, "x.svg")
        self.assertEqual(palette.substitute(text, resolved), '<stop stop-color="#a8e0c8"/><path fill="#72bfa0"/>')


class SvgShapeTest(unittest.TestCase):
    SOURCE = '<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" ' \
             'viewBox="0 0 400 200"><rect width="10" height="10"/></svg>'

    def shape(self, **kwargs):
        text, size = svg.shaped(self.SOURCE, "x.svg", **kwargs)
        _, attrs = svg.root_attributes(text, "x.svg")
        return size, attrs["viewBox"]

    def test_size_scale_and_crop(self):
        self.assertEqual(self.shape(), ((200, 100), "0 0 400 200"))
        self.assertEqual(self.shape(scale=0.5), ((100, 50), "0 0 400 200"))
        self.assertEqual(self.shape(size=[64, 64]), ((64, 64), "0 0 400 200"))
        # The crop is in viewBox units, which are half a pixel here.
        self.assertEqual(self.shape(crop=[100, 0, 200, 200]), ((100, 100), "100 0 200 200"))
        self.assertEqual(self.shape(crop=[100, 0, 200, 200], size=[32, 32]), ((32, 32), "100 0 200 200"))

    def test_absurd_sizes_fail(self):
        with self.assertRaises(BakeError):
            svg.shaped(self.SOURCE, "x.svg", scale=100)


class ScoreTest(unittest.TestCase):
    def test_notes_chords_rests_and_lengths(self):
        parsed = score.parse("tempo 90\npart piano velocity 80\n  C4:1/2 [E4 G4]:1 | r D#5!110 Bb3:0.25\n")
        notes = [(float(start), float(beats), key, velocity) for start, beats, key, velocity in parsed.parts[0].notes]
        self.assertEqual(notes, [(0, 0.5, 60, 80), (0.5, 1, 64, 80), (0.5, 1, 67, 80), (2.5, 1, 75, 110),
                                 (3.5, 0.25, 58, 80)])
        self.assertEqual(parsed.length_beats, Fraction(15, 4))
        self.assertAlmostEqual(parsed.seconds, 2.5)

    def test_drum_parts_play_on_the_drum_channel(self):
        parsed = score.parse("part bells\n  C5\npart drums\n  kick snare\n")
        data = score.midi(parsed)
        self.assertIn(bytes([0x99, 36]), data)
        self.assertIn(bytes([0x90, 72]), data)
        self.assertIn(bytes([0xC0, 14]), data)

    def test_a_loop_lasts_its_beats(self):
        parsed = score.parse("tempo 120\nbeats 8\nloop\npart harp\n  C4:2\n")
        self.assertTrue(parsed.loop)
        self.assertEqual(parsed.seconds, 4.0)

    def test_mistakes_name_their_line(self):
        cases = [
            ("C4\n", "line 1: notes before the first part"),
            ("part lute\n", "line 1: unknown instrument 'lute'"),
            ("part piano\n  C4:0\n", "line 2: the length 0 is out of range"),
            ("part piano pan 3\n  C4\n", "line 1: pan 3 is out of range"),
            ("part piano\n  C11\n", "line 2: 'C11' is not a note"),
            ("part drums\n  kick A9\n", "line 2: A9 is outside the keyboard"),
            ("part piano\n  r:4\n", "the score has no notes"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(score.ScoreError) as caught:
                    score.parse(text)
                self.assertIn(message, str(caught.exception))


class PackingTest(unittest.TestCase):
    def test_regions_keep_their_distance_and_stay_on_their_page(self):
        sizes = {f"r{i}": (10 + 7 * i % 50, 8 + 13 * i % 40) for i in range(60)}
        pages = atlas.pack(sizes, max_page=(128, 128), padding=2)
        self.assertGreater(len(pages), 1)
        self.assertEqual(sorted(n for _, places in pages for n in places), sorted(sizes))
        for (width, height), places in pages:
            boxes = [(x - 2, y - 2, x + sizes[n][0] + 2, y + sizes[n][1] + 2) for n, (x, y) in places.items()]
            for box in boxes:
                self.assertTrue(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height, box)
            for i, a in enumerate(boxes):
                for b in boxes[i + 1:]:
                    self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3], (a, b))
        self.assertEqual(pages, atlas.pack(dict(reversed(list(sizes.items()))), max_page=(128, 128), padding=2))

    def test_a_region_larger_than_a_page_fails(self):
        with self.assertRaises(ValueError):
            atlas.pack({"huge": (3000, 10)})


if __name__ == "__main__":
    unittest.main()
