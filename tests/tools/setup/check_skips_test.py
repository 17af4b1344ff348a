"""The skip check fails a run on a skipped test that the list does not allow, and on nothing else."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "check_skips.py")

REPORT = """<?xml version="1.0" encoding="UTF-8"?>
<testsuite tests="3" skipped="{skipped}">
  <testcase name="Suite.Passes" status="run"/>
  <testcase name="Suite.Fails" status="fail"><failure message="Failed"/></testcase>
  {skipping}
</testsuite>
"""


class CheckSkipsTest(unittest.TestCase):
    def run_check(self, skipped_names, allowed_lines):
        with tempfile.TemporaryDirectory() as folder:
            report = os.path.join(folder, "report.xml")
            allowed = os.path.join(folder, "allowed.txt")
            skipping = "".join(f'<testcase name="{name}" status="notrun"><skipped message="m"/></testcase>'
                               for name in skipped_names)
            with open(report, "w", encoding="utf-8") as out:
                out.write(REPORT.format(skipped=len(skipped_names), skipping=skipping))
            with open(allowed, "w", encoding="utf-8") as out:
                out.write("# comment\n" + "".join(line + "\n" for line in allowed_lines))
            return subprocess.run([sys.executable, CHECK, report, allowed], capture_output=True, text=True)

    def test_outcomes(self):
        cases = [  # skipped tests, allowed lines, expected exit status
            ([], [], 0),
            (["Suite.NeedsRoot"], ["Suite.NeedsRoot\tneeds root"], 0),
            (["Suite.NeedsRoot"], [], 1),
            (["Suite.NeedsRoot", "Suite.Other"], ["Suite.NeedsRoot\tneeds root"], 1),
            (["Suite.NeedsRootToo"], ["Suite.NeedsRoot\tneeds root"], 1),
        ]
        for skipped, allowed, status in cases:
            with self.subTest(skipped=skipped, allowed=allowed):
                result = self.run_check(skipped, allowed)
                self.assertEqual(result.returncode, status, result.stderr)
                for name in skipped:
                    if status and not any(line.startswith(name + "\t") for line in allowed):
                        self.assertIn(name, result.stderr)


if __name__ == "__main__":
    unittest.main()
