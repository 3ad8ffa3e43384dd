"""Tonalo's About box: the tray tools' About cases, with Tonalo's main action heard while the box waits."""

from test_about import AboutBoxCases
from tonalo_support import TonaloCase


class TonaloAboutTest(AboutBoxCases, TonaloCase):
    tool = "Tonalo"
    version_text = "2.01.0008"
    legal_notice = "Copyright \u00a9 2026 Orvanta. All rights reserved."

    def prepare(self):
        self.seed_sound(1, "long tone.wav", "Long Tone")

    def main_action_done(self, before):
        # Playing: the tray click reached the copy under the waiting box.
        self.ear().wait_sound()
