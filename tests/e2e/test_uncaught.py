"""An exception that nobody catches ends a program of the suite at once (abort's exit code 3) and says on
stderr what was thrown (tests/e2e/win/uncaught)."""

import subprocess

import rig

UNCAUGHT = rig.WIN_BUILD / "tests" / "e2e" / "win" / "uncaught" / "Uncaught.exe"


class Uncaught(rig.RigTestCase):
    def test_the_program_ends_and_names_what_was_thrown(self):
        # (arguments, a word of the thrown type's name, what() or None when it is no std::exception)
        cases = [([], "length_error", "a string of that length"), (["other"], "", None)]
        for args, type_word, what in cases:
            with self.subTest(args=args):
                result = subprocess.run(["wine", str(UNCAUGHT), *args], env=rig.wine_env(), stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 3)
                told = [line for line in result.stderr.splitlines() if not line.startswith(("wine:", "err:"))]
                self.assertTrue(told, result.stderr)
                self.assertRegex(told[0], rf"^terminate called after throwing an instance of '.*{type_word}.*'$")
                self.assertEqual(told[1:2], [f"  what():  {what}"] if what else [], result.stderr)


if __name__ == "__main__":
    import unittest
    unittest.main()
