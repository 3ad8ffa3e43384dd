#!/usr/bin/env python3
"""Runs the end-to-end tests under Wine: one Xvfb, one fresh prefix, one wineserver and desktop for the run.

    python3 tests/e2e/run.py                  # every tests/e2e/test_*.py
    python3 tests/e2e/run.py test_glimmet     # a subset: names of files, classes or tests (substring or glob)
    python3 tests/e2e/run.py --counts FILE    # also write "PASSED FAILED" to FILE (scripts/test)

Ends with the line "E2E: N passed, N failed". Options: --keep keeps the run's folder (logs, prefix),
--verbose logs the session's steps, --test-timeout S ends a test that runs longer (default 180 s).
"""

import argparse
import fnmatch
import signal
import sys
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import rig  # noqa: E402
import winsession  # noqa: E402


class TestTimeout(Exception):
    pass


def _on_alarm(signum, frame):
    raise TestTimeout("the test ran past its time limit")


def _on_term(signum, frame):
    raise KeyboardInterrupt()


class Result(unittest.TextTestResult):
    """Per-test time limit and the rig's clean-up between tests; prints each test's time."""

    test_timeout = 180

    def startTest(self, test):
        self._started = time.monotonic()
        signal.signal(signal.SIGALRM, _on_alarm)
        signal.setitimer(signal.ITIMER_REAL, self.test_timeout)
        super().startTest(test)

    def stopTest(self, test):
        signal.setitimer(signal.ITIMER_REAL, 0)
        rig.end_test()  # safety net for tests that do not use RigTestCase
        super().stopTest(test)

    def addSuccess(self, test):
        super().addSuccess(test)
        if self.showAll:
            self.stream.writeln(f"    ({time.monotonic() - self._started:.1f} s)")
            self.stream.flush()


def iter_tests(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from iter_tests(item)
        else:
            yield item


def select(suite, patterns):
    if not patterns:
        return suite
    chosen = unittest.TestSuite()
    for test in iter_tests(suite):
        name = test.id()  # module.Class.method
        if any(p in name or fnmatch.fnmatch(name, p) or fnmatch.fnmatch(name, f"*{p}*") for p in patterns):
            chosen.addTest(test)
    return chosen


def test_id(test):
    """The id of the test itself, for a subtest too."""
    return getattr(test, "test_case", test).id()


def write_counts(path, passed, failed):
    if path:
        Path(path).write_text(f"{passed} {failed}\n")


def main():
    parser = argparse.ArgumentParser(description="Orvanta end-to-end tests under Wine")
    parser.add_argument("patterns", nargs="*", help="run only tests whose id contains or matches one of these")
    parser.add_argument("--counts", help="write 'PASSED FAILED' to this file")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder (prefix, logs)")
    parser.add_argument("--verbose", action="store_true", help="log the session's steps")
    parser.add_argument("--test-timeout", type=float, default=180, help="seconds a test may run")
    options = parser.parse_args()
    winsession.set_verbose(options.verbose)
    Result.test_timeout = options.test_timeout
    signal.signal(signal.SIGTERM, _on_term)

    loader = unittest.TestLoader()
    suite = select(loader.discover(str(HERE), pattern="test_*.py", top_level_dir=str(HERE)), options.patterns)
    total = suite.countTestCases()
    broken = [t for t in iter_tests(suite) if type(t).__name__ == "_FailedTest"]
    if total == 0:
        print("E2E: no tests match", " ".join(options.patterns))
        print("E2E: 0 passed, 0 failed")
        write_counts(options.counts, 0, 0)
        return 0

    started = time.monotonic()
    session = winsession.Session(keep=options.keep)
    passed = failed = 0
    try:
        try:
            session.start()
        except Exception as error:
            print(f"E2E: the Wine session did not start: {error}", file=sys.stderr)
            print(f"E2E: 0 passed, {total} failed")
            write_counts(options.counts, 0, total)
            return 1
        print(f"E2E: Wine session up in {time.monotonic() - started:.1f} s (display {session.display}); "
              f"{total} tests", flush=True)
        rig.attach(session)
        runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=2, resultclass=Result)
        result = runner.run(suite)
        # A test counts once however many of its subtests failed or skipped.
        failed_ids = {test_id(t) for t, _ in result.failures + result.errors}
        failed_ids |= {test_id(t) for t in result.unexpectedSuccesses}
        skipped_ids = {test_id(t) for t, _ in result.skipped} - failed_ids
        failed = len(failed_ids)
        passed = result.testsRun - failed - len(skipped_ids)
        if skipped_ids:
            print(f"E2E: {len(skipped_ids)} skipped")
        if broken:
            print(f"E2E: {len(broken)} test files did not import")
    except KeyboardInterrupt:
        print("\nE2E: interrupted", file=sys.stderr)
        failed = max(failed, 1)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        session.stop()
        if options.keep:
            print(f"E2E: run folder kept at {session.run_dir}")
    print(f"E2E: took {time.monotonic() - started:.1f} s")
    print(f"E2E: {passed} passed, {failed} failed", flush=True)
    write_counts(options.counts, passed, failed)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
