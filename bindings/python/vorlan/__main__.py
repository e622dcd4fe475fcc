"""``python -m vorlan`` and the ``vorlan`` console script."""

import os
import signal
import sys


def main() -> int:
    # The command line runs without the GIL, so Python's own SIGINT handler
    # would only run after it ends: the default handler ends the process at
    # once on Ctrl+C instead.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    from vorlan import core

    try:
        code = core.cli.main(sys.argv)
        sys.stdout.flush()
    except BrokenPipeError:
        # The reader went away (`... | head`): no traceback, and no second
        # error when the interpreter flushes the stream at exit.
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, sys.stdout.fileno())
        return 1
    return code


if __name__ == "__main__":
    raise SystemExit(main())
