# SPDX-License-Identifier: GPL-3.0-or-later
# Orca's customisation for the tests (orca_e2e.sh copies it into a fresh
# settings folder): no speech server, no braille, and every utterance handed
# to the test through the pipe ORCA_E2E_SPEECH_FD, never to a file, since
# Orca reads the password out when the user moves into its box.
import os

import orca.settings
import orca.speech

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
orca.settings.enableSound = False

_pipe = os.fdopen(int(os.environ["ORCA_E2E_SPEECH_FD"]), "w", buffering=1, encoding="utf-8")
_speak = orca.speech._speak


# Wrapped, not read from Orca's "speech" logger: Orca 48 has none.
def _recorded(text, *args, **kwargs):
    _pipe.write(" ".join(str(text).split()) + "\n")
    return _speak(text, *args, **kwargs)


orca.speech._speak = _recorded
